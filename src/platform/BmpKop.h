#pragma once
// Windows bitmaps as every reader of pictures reads them. What the header says
// about the file's length: a bitmap cut short would be read with its missing
// rows filled from whatever memory held, so every reader asks here first. And
// the reading of whole bitmap files, compressed ones (run lengths of 4 or 8
// bits a pixel) by a decoder of our own that leaves no pixel undefined.

#include <QByteArray>
#include <QImage>

namespace BmpKop {

// The bytes begin as a Windows bitmap does ("BM").
bool IsBmp(const QByteArray &begin);
// For the first bytes of a file (at least its first 54 when it has them) and
// the file's whole length: false when it is a bitmap cut inside its header or
// before the end of the pixel rows its header declares (counted from where
// they begin at the earliest: after the headers and the palette, whatever the
// file says), or when its header declares no possible picture (an info header
// of a length the format does not define, a width or height of 0 or past
// 2^31 - 1, a bit depth no bitmap has). True for any other file, and for a
// compressed bitmap whose header is sound: only its reader can tell its length.
bool Heel(const QByteArray &begin, qint64 lengte);
// The bytes a file must at least be read to answer Heel.
constexpr qint64 KopLengte = 54;

// A whole bitmap file as a picture; the null image when it is no bitmap, is cut
// short or is broken. Every info header the format defines is read (12, 16,
// 40, 52, 56, 64, 108 and 124 bytes), those of OS/2 2.x (16 and 64) as OS/2
// reads them; an OS/2 bitmap of Huffman codes, of rows from the top down or of
// palette indices instead of colours reads as nothing. A compressed bitmap
// gives an indexed picture with its palette; it is cut short when its codes end
// before their end-of-bitmap code.
QImage Lees(const QByteArray &bestand);

} // namespace BmpKop
