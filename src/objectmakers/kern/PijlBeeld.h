#pragma once
// The edits of the arrow window on its square pictures: the quarter turn and
// the reduction to half size.

#include "platform/Surface.h"

namespace PijlBeeld {

// A quarter turn clockwise of the square picture `bron` (its width is the
// side N) into `doel`: pixel (x, y) goes to (N - 1 - y, x), so the top-left
// corner lands top right and the top-right corner bottom right. Pixels of
// doel outside the N x N square stay as they are. bron and doel must differ.
void Kwartslag(const Vb::Surface &bron, Vb::Surface &doel);

// Half size: pixel (x, y) of doel, for x < bron's width / 2 and y < its
// height / 2, becomes the mean of the 2 x 2 block (2x .. 2x + 1, 2y .. 2y + 1)
// of bron, each channel on its own, rounded half to even. A plain area keeps
// its exact colour (a white ground stays white for the paste that leaves the
// background out), and because every block is reduced as a whole, halving
// commutes with the quarter turn and with both mirrors.
void Halveer(const Vb::Surface &bron, Vb::Surface &doel);

} // namespace PijlBeeld
