#pragma once
// The polygon window's figure: the outline of a regular polygon, its
// vertices turned one by one about the centre.

#include "platform/Surface.h"

namespace Polygoon {

// Turns (x1, y1) about (x0, y0) by angle on an ellipse whose height is
// ratio times its width; the distance comes back in outR.
void RPoint(float angle, float x0, float y0, float x1, float y1, float &outX, float &outY, float &outR, float ratio);
// Draws the outline of a regular n-gon about (cx, cy) with radius r; the
// first vertex lies at angle from the left of the centre. `angle` grows
// by a full turn.
void RPolygoneRegulier(Vb::Surface &picture, float &angle, float ratio, float cx, float cy, float r, int n,
                       Vb::Color colour);

} // namespace Polygoon
