#pragma once
// The four text balloons the balloon window offers, drawn by the program
// itself: a rounded speech balloon, an oval one, a thought cloud and a shout.
// Each is 150 x 100 pixels, a light balloon with a dark outline on white and
// no smoothed edges, so a paste that leaves out the white corner colour keeps
// the whole balloon and nothing of the white round it.

#include <QImage>
#include <QPainterPath>

class QPainter;
class QRectF;

namespace Ballonnen {

constexpr int Aantal = 4;
constexpr int Breedte = 150;
constexpr int Hoogte = 100;

// The balloon's shape in its 150 x 100 frame (the parts a thought cloud
// trails are separate subpaths).
QPainterPath Vorm(int soort);
// Paints balloon `soort` (0..3) into `vak`, its frame scaled to fit, with an
// outline of `pen` pixels.
void Teken(QPainter &p, int soort, const QRectF &vak, double pen);
// The balloon as the window keeps it: 150 x 100, opaque, on white.
QImage Ballon(int soort);

} // namespace Ballonnen
