#pragma once
// The separator window's strips: a strip of tiles turned on its side.

#include "platform/Surface.h"

namespace Stroken {

// Pixel (x, y) of `bron` becomes pixel (y, x) of `doel`: a pattern running
// left to right runs top to bottom, and a tile's top edge becomes its left
// edge. Only what both pictures hold is written; the rest of `doel` stays.
void Transponeer(const Vb::Surface &bron, Vb::Surface &doel);

} // namespace Stroken
