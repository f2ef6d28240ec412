#pragma once
// What the header of a Windows bitmap says about the file's length: a bitmap
// cut short would be read with its missing rows filled from whatever memory
// held, so every reader of pictures asks here first.

#include <QByteArray>

namespace BmpKop {

// The bytes begin as a Windows bitmap does ("BM").
bool IsBmp(const QByteArray &begin);
// For the first bytes of a file (at least its first 54 when it has them) and
// the file's whole length: false when it is a bitmap cut inside its header or
// before the end of the pixel rows its header declares. True for any other
// file, and for a compressed bitmap, whose length only its reader can tell.
bool Heel(const QByteArray &begin, qint64 lengte);
// The bytes a file must at least be read to answer Heel.
constexpr qint64 KopLengte = 54;

} // namespace BmpKop
