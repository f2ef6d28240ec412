#include "Ballonnen.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace Ballonnen {

namespace {

struct Kleuren {
    QColor vulling;
    QColor omlijning;
};

// Light balloons (never the white round them) with a dark outline.
const Kleuren Palet[Aantal] = {
    {QColor(255, 252, 220), QColor(40, 40, 50)},
    {QColor(225, 240, 255), QColor(30, 50, 90)},
    {QColor(246, 246, 246), QColor(60, 60, 70)},
    {QColor(255, 228, 90), QColor(190, 30, 30)},
};

QPainterPath cirkel(double x, double y, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

QPainterPath veelhoek(const QPolygonF &punten)
{
    QPainterPath p;
    p.addPolygon(punten);
    p.closeSubpath();
    return p;
}

// A rounded balloon with its tail down to the left.
QPainterPath rond()
{
    QPainterPath vak;
    vak.addRoundedRect(QRectF(4, 4, 142, 66), 18, 18);
    return vak.united(veelhoek(QPolygonF({{28, 62}, {54, 62}, {12, 95}})));
}

// An oval balloon with its tail down to the right.
QPainterPath ovaal()
{
    QPainterPath ei;
    ei.addEllipse(QRectF(4, 4, 142, 72));
    return ei.united(veelhoek(QPolygonF({{92, 68}, {118, 60}, {140, 95}})));
}

// A thought cloud of bumps with two small bubbles trailing down to the left.
QPainterPath wolk()
{
    struct Bult {
        double x, y, r;
    };
    const Bult bulten[] = {{40, 32, 17}, {62, 21, 17}, {88, 20, 18}, {112, 27, 17}, {126, 43, 16},
                           {110, 58, 17}, {84, 62, 17}, {58, 59, 17}, {37, 49, 16}};
    QPainterPath w;
    w.addEllipse(QPointF(82, 41), 46, 22);
    for (const Bult &b : bulten)
        w = w.united(cirkel(b.x, b.y, b.r));
    w.addPath(cirkel(34, 81, 7));
    w.addPath(cirkel(21, 92, 4));
    return w;
}

// A shout: a star of sixteen uneven spikes.
QPainterPath roep()
{
    QPolygonF ster;
    constexpr int punten = 32;
    for (int k = 0; k < punten; ++k) {
        const double a = (k + 0.5) * 2 * M_PI / punten;
        double rx = 50, ry = 30;
        if (k % 2 == 0) {
            const double f = (k / 2) % 3 == 0 ? 1.0 : ((k / 2) % 3 == 1 ? 0.88 : 0.94);
            rx = 72 * f;
            ry = 47 * f;
        }
        ster << QPointF(75 + rx * std::cos(a), 50 + ry * std::sin(a));
    }
    return veelhoek(ster);
}

} // namespace

QPainterPath Vorm(int soort)
{
    switch (soort) {
    case 1: return ovaal();
    case 2: return wolk();
    case 3: return roep();
    default: return rond();
    }
}

void Teken(QPainter &p, int soort, const QRectF &vak, double pen)
{
    const Kleuren &k = Palet[soort >= 0 && soort < Aantal ? soort : 0];
    p.save();
    p.translate(vak.topLeft());
    p.scale(vak.width() / Breedte, vak.height() / Hoogte);
    QPen lijn(k.omlijning, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    lijn.setCosmetic(true); // the outline keeps its width at any scale
    p.setPen(lijn);
    p.setBrush(k.vulling);
    p.drawPath(Vorm(soort));
    p.restore();
}

QImage Ballon(int soort)
{
    QImage beeld(Breedte, Hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing, false);
    Teken(p, soort, QRectF(0, 0, Breedte, Hoogte), 2);
    return beeld;
}

} // namespace Ballonnen
