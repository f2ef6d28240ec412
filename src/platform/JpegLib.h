#pragma once
// The bitmap-to-JPEG converter: a Windows bitmap file in, a JPEG file out, at
// a quality from 0 (smallest file) to 100 (best picture), on Qt's JPEG writer.
// And what every reader of JPEG files asks first: how many scans a file has.

#include <QByteArray>
#include <QString>

#include <limits>

namespace JpegLib {

// Converts the bitmap at `bmpPath` into a JPEG file at `jpgPath`. An existing
// file there is replaced only once the new one is complete; the bitmap stays
// where it is. False, and nothing written, when the bitmap is missing, not a
// regular file, not a bitmap or shorter than its header says, when the target
// is a symbolic link, or when the JPEG cannot be written.
bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality);

// The scans of a JPEG stream (its start-of-scan markers) as a decoder meets
// them: the marker segments are walked by their lengths, the coded data of each
// scan is skipped to the marker after it, and stray bytes before a marker are
// passed over. Counting stops once past `tot`; 0 for bytes that are no JPEG.
int Scans(const QByteArray &jpeg, int tot = std::numeric_limits<int>::max());
// The most scans a JPEG may have to be read. A common progressive writer makes
// ten, the most searching optimisers a few dozen; but each scan is a pass over
// the whole picture, so a small file of thousands of empty scans declaring a
// large picture would keep the program busy for minutes.
constexpr int MaxScans = 256;

} // namespace JpegLib
