#pragma once
// The about window's picture: a business card lying on the desk, with a
// pencil beside it.

#include <QImage>

namespace AboutPlaatje {

// The picture, 150 x 150 pixels, the same at every call.
QImage Teken();

} // namespace AboutPlaatje
