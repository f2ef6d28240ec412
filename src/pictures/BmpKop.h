#pragma once
// Windows bitmaps as the picture reader meets them (Beeldlezer.h): what a
// bitmap's headers declare, and the reading of whole bitmap files, compressed
// ones (run lengths of 4 or 8 bits a pixel) by a decoder of our own that
// leaves no pixel undefined, the others by Qt's reader.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace BmpKop {

// The bytes begin as a Windows bitmap does ("BM").
bool IsBmp(const QByteArray &begin);

// What a bitmap's headers declare: its size (rows from the top down or from
// the bottom up alike), and the fewest bytes a file of it can be: all of its
// rows after the headers and the palette (counted from where they begin at the
// earliest, whatever the file says) when they are not compressed, a code of two
// bytes for every 255 pixels (the longest run a code gives) when they are. An
// invalid size for bytes that are no bitmap or whose headers declare no
// possible picture (cut inside the headers, an info header of a length the
// format does not define, a width or height of 0 or past 2^31 - 1, a bit depth
// that does not go with its compression).
struct Kop {
    QSize maat;
    qint64 minsteBytes = 0;
    // How much of the file a reader takes: the headers, masks and palette up
    // to `kopEinde` (a palette of at most 256 colours, all any reader takes),
    // then from `rijenVanaf` (where the file says its rows begin, or the end
    // of the headers when it says earlier) at most `rijBytes` bytes: the rows
    // of an uncompressed bitmap; of a compressed one, its codes as the most
    // wasteful writer writes them (two bytes a pixel, a pair more a row).
    qint64 kopEinde = 0;
    qint64 rijenVanaf = 0;
    qint64 rijBytes = 0;
};
// The headers as far as `begin` holds them (the first 64 KiB of a file hold
// every header the format defines, with its palette).
Kop LeesKop(const QByteArray &begin);
constexpr qint64 KopBytes = qint64(1) << 16;

// Reads of a bitmap file (its first bytes `begin` already read, the device
// standing after them) what a reader takes of it: the whole file only when
// its rows reach its end. Bytes between the palette and the rows (beyond a
// gap any writer leaves) are passed over, and the header then says that the
// rows follow the palette. False when the device cannot be read.
bool LeesNodig(QIODevice *bron, qint64 lengte, const QByteArray &begin, const Kop &kop, QByteArray &uit);

// A whole bitmap file as a picture; the null image when it is no bitmap, is
// cut short or is broken, or when there is no memory for it (then
// `geenGeheugen` is set). Every info header the format defines is read (12,
// 16, 40, 52, 56, 64, 108 and 124 bytes), those of OS/2 2.x (16 and 64) as
// OS/2 reads them; an OS/2 bitmap of Huffman codes, of rows from the top down
// or of palette indices instead of colours reads as nothing. A compressed
// bitmap gives an indexed picture with its palette; it is cut short when its
// codes end before their end-of-bitmap code.
QImage Lees(const QByteArray &bestand, bool *geenGeheugen = nullptr);

} // namespace BmpKop
