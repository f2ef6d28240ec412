#pragma once
// The line-art window's viewport: a picture larger than the view is scrolled
// with two sliders, and a band in the view cuts a part of it out.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Vectorbeeld {

// The viewport's picture area, in pixels.
constexpr int ViewBreedte = 442;
constexpr int ViewHoogte = 233;

// A slider's maximum for a picture extent: 0 and disabled (false) when the
// picture fits the view, otherwise the extent beyond it.
int SchuifMaximum(int beeld, int view, bool &actief);
// What a band cuts out of the viewport: the band's part that shows the
// picture (a picture of beeld pixels scrolled to offset). Empty when the
// band holds none of it.
QRect Uitsnede(const QRect &band, QSize beeld, QPoint offset);

} // namespace Vectorbeeld
