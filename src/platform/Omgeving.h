#pragma once
// What every program of this tree (the program itself, its tests, its tools
// and its benchmarks) sets up before it makes its application object.

#include <QtGlobal>

namespace Omgeving {

// Windows laid out in device pixels, every font hinted by FreeType's
// autohinter, and Qt's picture readers allowed a picture of the most pixels
// the program holds (Beeldlezer::MaxPixels) at four bytes a pixel, from the
// start. Call once, before the application object is made.
void Inrichten();

} // namespace Omgeving
