#pragma once
// The clipart window's strips: five cliparts of 165 x 200 pixels side by
// side, shown scaled down in the strip view, one of them picked there and
// cut out at 1:1.

#include <QImage>
#include <QString>

namespace Clipartstrook {

// A strip: five cells of CelBreedte x CelHoogte side by side.
constexpr int CelBreedte = 165;
constexpr int CelHoogte = 200;
constexpr int AantalCellen = 5;

// The left edge in the strip file of the clipart under (x, y) of the
// strip view: 0, 165, 330, 495 or 660. A press outside every band (each
// lies 5 pixels inside a clipart of the view) gives 0, the first.
int KeuzeOffset(double x, double y);
// The clipart of a strip whose left edge lies at `offset`, 165 x 200
// pixels at 1:1; where the strip does not reach, white.
QImage Knip(const QImage &strip, int offset);
// Whether a strip name passes the first-letter filter ("?" passes all).
bool PastBijFilter(const QString &naam, const QString &filter);

} // namespace Clipartstrook
