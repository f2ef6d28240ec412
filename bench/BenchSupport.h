#pragma once
// Every figure is read as a ratio to the baseline: one copy of the 560 x 360 canvas.

#include "platform/Surface.h"

#include <QImage>

namespace BenchSupport {

// A canvas of deterministic random pixels.
Vb::Surface RandomCanvas(unsigned seed = 1);

} // namespace BenchSupport
