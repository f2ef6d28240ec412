#pragma once
// The bitmap-to-JPEG converter: a Windows bitmap file in, a JPEG file out, at
// a quality from 0 (smallest file) to 100 (best picture), on Qt's JPEG writer.

#include <QString>

namespace Bmp2Jpeg {

// Converts the bitmap at `bmpPath` into a JPEG file at `jpgPath`. An existing
// file there is replaced only once the new one is complete; the bitmap stays
// where it is. False, and nothing written, when the bitmap is missing, not a
// regular file, a link, not a bitmap, shorter than its header says or past the
// largest picture the program holds, when the target is a symbolic link, or
// when the JPEG cannot be written.
bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality);

} // namespace Bmp2Jpeg
