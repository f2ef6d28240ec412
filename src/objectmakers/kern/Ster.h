#pragma once
// The star window's figure: a shaded four-pointed star (a regular octagon
// when its thickness equals its reach) in eight facets of two colours, with a
// black outline, the axes through its tips and its diagonals.

#include "platform/Surface.h"

namespace Ster {

// Clears the surface to white and draws the star about its centre, its reach
// half the surface's height: its four inner corners lie on the diagonals
// `dikte` pixels from the centre, its tips `marge` pixels inside the reach;
// the facets take `rechts` and `links` by turns, fanned in lines two pixels
// wide, and the black lines are `lijndikte` pixels wide.
void Teken(Vb::Surface &s, int dikte, int marge, Vb::Color rechts, Vb::Color links, int lijndikte);

} // namespace Ster
