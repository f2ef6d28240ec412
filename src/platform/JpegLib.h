#pragma once
// JPEG files both ways. The bitmap-to-JPEG converter: a Windows bitmap file
// in, a JPEG file out, at a quality from 0 (smallest file) to 100 (best
// picture), on Qt's JPEG writer. And the JPEG format as the picture reader
// meets it (Beeldlezer.h): what a file's headers declare, read by libjpeg
// itself, and its decoding on libjpeg, bounded in the work its scans may cost.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace JpegLib {

// Converts the bitmap at `bmpPath` into a JPEG file at `jpgPath`. An existing
// file there is replaced only once the new one is complete; the bitmap stays
// where it is. False, and nothing written, when the bitmap is missing, not a
// regular file, not a bitmap, shorter than its header says or past the
// largest picture the program holds, when the target is a symbolic link, or
// when the JPEG cannot be written.
bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality);

// The bytes begin as a JPEG stream does (0xFF 0xD8).
bool IsJpeg(const QByteArray &begin);

// What a JPEG's headers declare, read by the decoder as it reads them, up to
// the first scan. Comment and application segments are passed over, never
// kept; of the first APP1 segment only the EXIF orientation is read.
struct Kop {
    QSize maat;          // as stored; invalid when the headers cannot be read
    qint64 blokken = 0;  // the blocks of 8 x 8 of all its components together
    int orientatie = 1;  // how a camera noted it is to be shown (EXIF 1 to 8; 1: as stored)
    // The size as shown: width and height change places for orientations 5 to 8.
    QSize getoond() const;
};
Kop LeesKop(const QByteArray &jpeg);

// The fewest bytes a JPEG of these headers can hold: its coded data gives at
// least a bit to every block of every component (a block's first code), so a
// file that declares more blocks than it has bits is no picture.
qint64 MinsteBytes(const Kop &kop);

// What the scans of one read may cost. Each scan is a pass of the decoder
// over the blocks of its components, however few bytes it holds: the dearest
// kind (refining the coefficients of one component with a restart marker at
// every block) costs some 20 to 30 ns a block here, an arithmetically coded
// scan up to ten times that. So the work is counted in blocks passed over,
// those of an arithmetically coded scan ten times, and a read stops past 2^25
// of them (about a second at the dearest), or at its 257th scan whatever the
// picture's size. The ten scans of a common progressive writer take 2^25 for
// a picture of 2^28 pixels with its colour at half resolution (the common
// kind), and for one of 150 megapixels with its colour at full resolution.
// Both are counted by the decoder as it meets the scans, so a scan past
// either stops the read before its data is decoded.
struct Scangrens {
    int scans = 256;
    qint64 werk = qint64(1) << 25;
};

// Why a read gave no picture.
enum class Fout { Geen, Onleesbaar, GeenGeheugen };

// A JPEG decoded whole, as Qt's own JPEG reader decodes it (grey as an 8-bit
// grey picture, colour and CMYK as RGB32), then turned as its orientation
// says. A stream cut short reads as far as it goes. The null image for bytes
// that are no JPEG, that reach a scan past the limit, that the decoder cannot
// read, or for which there is no memory (`fout` tells which). The header's size
// is decoded whatever it is: the picture reader judges it before.
QImage Lees(const QByteArray &jpeg, const Scangrens &grens = {}, Fout *fout = nullptr);

// The same picture row by row as it is stored (not turned), each row as RGB32
// (grey as well), for a reader that keeps only part of it; no picture of the
// whole is made. `rij` gets the row's number and its pixels. False as Lees
// gives the null image.
using Rij = std::function<void(int y, const QRgb *pixels)>;
bool LeesRijen(const QByteArray &jpeg, const Rij &rij, const Scangrens &grens = {}, Fout *fout = nullptr);

// The size a stored picture shows at once it is turned as an orientation
// says: width and height change places for 5 to 8.
QSize Getoond(const QSize &opgeslagen, int orientatie);
// A picture turned and mirrored as an EXIF orientation says (1 to 8, as Qt's
// reader turns it when it applies them; any other value leaves it as it is).
QImage Gedraaid(const QImage &beeld, int orientatie);
// The part of a stored picture of size `opgeslagen` that shows as `getoond`
// once the picture is turned so.
QRect OpgeslagenDeel(const QRect &getoond, const QSize &opgeslagen, int orientatie);

} // namespace JpegLib
