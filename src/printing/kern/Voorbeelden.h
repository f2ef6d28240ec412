#pragma once
// The small pictures the printing windows show, drawn here in code.

#include <QImage>

namespace Voorbeelden {

// The print window's preview of the background catalogue: a landscape sheet
// with 8 x 7 captioned thumbnails. 186 x 136 pixels.
QImage Catalogus();
// The print window's preview of the calendar page: title, room for the card
// (which the window paints over it), caption line and twelve month grids.
// 140 x 186 pixels.
QImage Kalender();
// Where the card goes on the calendar preview, in twips of the preview box.
constexpr double KalenderKaartX = 150, KalenderKaartY = 195, KalenderKaartW = 1770, KalenderKaartH = 1095;

// The print settings window's explanation of its six letters: three cards,
// red double arrows for the margins and gaps A to D, green ones across the
// first card for Br and Ho, and a legend. 399 x 266 pixels.
QImage MargeUitleg();

} // namespace Voorbeelden
