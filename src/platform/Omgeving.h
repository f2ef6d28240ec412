#pragma once
// What every program of this tree (the program itself, its tests, its tools
// and its benchmarks) sets up before it makes its application object.

#include <QtGlobal>

namespace Omgeving {

// The most pixels of one picture the program holds: 2^28 (16384 x 16384), a
// gibibyte at four bytes a pixel.
constexpr qint64 MaxPixels = qint64(1) << 28;

// Windows laid out in device pixels, every font hinted by FreeType's
// autohinter, and Qt's picture readers allowed a picture of MaxPixels pixels
// at four bytes a pixel: from the start, so that a picture from the clipboard
// is read alike before and after the first picture file. Call once, before the
// application object is made.
void Inrichten();

} // namespace Omgeving
