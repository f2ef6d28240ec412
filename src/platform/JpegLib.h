#pragma once
// JPEG files both ways. The bitmap-to-JPEG converter: a Windows bitmap file
// in, a JPEG file out, at a quality from 0 (smallest file) to 100 (best
// picture), on Qt's JPEG writer. And the reading of JPEG files for every
// reader of pictures, on libjpeg itself, bounded in time and memory by what
// the file's header declares.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace JpegLib {

// Converts the bitmap at `bmpPath` into a JPEG file at `jpgPath`. An existing
// file there is replaced only once the new one is complete; the bitmap stays
// where it is. False, and nothing written, when the bitmap is missing, not a
// regular file, not a bitmap or shorter than its header says, when the target
// is a symbolic link, or when the JPEG cannot be written.
bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality);

// The bytes begin as a JPEG stream does (0xFF 0xD8).
bool IsJpeg(const QByteArray &begin);

// The size in pixels a JPEG's frame header declares, read as the decoder reads
// it; invalid for bytes that are no JPEG or whose header cannot be read.
// Comment and application segments are passed over, never kept.
QSize Maat(const QByteArray &jpeg);

// The most scans a JPEG of this many pixels may have to be read. Each scan is
// a pass of the decoder over the whole picture, however few bytes it holds: at
// 2^28 pixels an empty scan costs some 20 ms, so a small file of thousands of
// empty scans would keep a read busy for minutes. A fixed budget of 2^35
// pixel-scans (some three seconds) bounds that for every size, at most 256
// scans for a small picture and never fewer than 32 for a large one. Real
// files have far fewer: ten for a common progressive writer, a few dozen for
// the most searching optimisers.
int MaxScans(qint64 pixels);

// A JPEG decoded whole, as Qt's own JPEG reader decodes it (grey as an 8-bit
// grey picture, colour and CMYK as RGB32; the orientation a camera noted is not
// applied). A stream cut short reads as far as it goes. The
// null image for bytes that are no JPEG, that declare more than `maxPixels`
// pixels (refused from the header, before anything is decoded), that reach a
// scan past the limit for their size (counted by the decoder as it meets
// them), that would need more memory than a picture of their size, or that
// the decoder cannot read.
QImage Lees(const QByteArray &jpeg, qint64 maxPixels);
// The same with a scan limit of one's own choosing (at least one scan).
QImage Lees(const QByteArray &jpeg, qint64 maxPixels, int maxScans);

} // namespace JpegLib
