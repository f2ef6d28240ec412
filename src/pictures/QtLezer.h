#pragma once
// Pictures in the formats Qt's readers know, read by them as the picture
// reader (Beeldlezer.h) reads every picture: the size and the form a reader
// declares from its header, then the read into a cleared picture of that size
// and form, which the reader fills, so that a pixel it leaves unwritten (as
// Qt's PNG reader leaves the transparent colour of a 16-bit picture; the door
// reads a PNG with its own reader, PngLib.h) is transparent black, never
// whatever memory held before.

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace QtLezer {

struct Kop {
    QSize maat; // as stored; invalid when the reader tells none
    QImage::Format vorm = QImage::Format_Invalid; // the form it makes; invalid when it does not tell
    int orientatie = 1; // how the picture is to be shown (Orientatie.h), as the reader tells it
    bool leesbaar = false; // a reader of Qt's takes the bytes for its format
    qint64 lengte = -1; // the most bytes the reader reads: a WebP's RIFF chunk, a GIF's blocks; -1: all there are
};
// The header as Qt's reader of that format reads it (`formaat` as Qt names
// it; nullptr: the format told by the contents), from the bytes or from the
// start of a device (a file: its bytes need not be held beside the picture).
// Qt's WebP and GIF readers take all the bytes their device has, header and
// picture alike: they are given those of the RIFF chunk, or of the GIF's
// blocks up to its trailer, alone, whatever follows.
Kop LeesKop(const QByteArray &bytes, const char *formaat = nullptr);
Kop LeesKop(QIODevice *apparaat, const char *formaat = nullptr);

// The bits a pixel takes in the picture the reader makes: its form's, or 32
// where it does not tell (the readers that do not, of GIF and WebP, make
// 32-bit pictures).
int BitsPerPixel(const Kop &kop);

// The picture of the bytes as stored (not turned), read into a cleared
// picture of the header's size and form (the header read as above, its size
// possibly one's own). While it reads, Qt's limit on one picture stands at
// the bytes of that picture at four bytes a pixel or more, so that a reader
// which makes more than it declares stops, while one that makes its picture
// at 32 bits before its own form reads. Of a reader that tells no size before
// it reads, the picture is read under a limit of `meesteBytes` (none: it is
// not read). The null image when it cannot be read; `geenGeheugen` is set
// when the cleared picture could not be made.
QImage Lees(const QByteArray &bytes, const Kop &kop, const char *formaat = nullptr, bool *geenGeheugen = nullptr,
            qint64 meesteBytes = 0);
QImage Lees(QIODevice *apparaat, const Kop &kop, const char *formaat = nullptr, bool *geenGeheugen = nullptr,
            qint64 meesteBytes = 0);

} // namespace QtLezer
