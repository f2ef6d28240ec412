#pragma once
// Shapes the picture generators share.

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>

namespace MakeData {

// A closed polygon through the points.
inline QPainterPath Veelhoek(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A star of `points` points round c, the first pointing up.
inline QPolygonF Ster(QPointF c, double outer, double inner, int points = 5)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

} // namespace MakeData
