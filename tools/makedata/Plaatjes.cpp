// The tile sheet of the separator-line window, "Data/Plaatjes.arr": a 24-bit
// bitmap of 480 x 200 pixels holding 60 tiles of 40 x 40, twelve to a row.
// Twenty motifs, each in three colourings (tile i: motif i mod 20, colouring
// i \ 20). Most are a band across the middle of the tile on a plain ground
// (a line of dots, a wave, a chain, ...); the last three of each colouring
// cover the whole tile. Every tile repeats without a seam: whatever passes
// one edge comes back in at the opposite one.
#include "MakeData.h"
#include "Vormen.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

constexpr int Tegel = 40;
constexpr int Kolommen = 12, Rijen = 5;
constexpr int Motieven = 20;

struct Kleuring {
    QColor grond, inkt, accent;
};

const Kleuring Kleuringen[3] = {
    {QColor(255, 255, 255), QColor(25, 55, 120), QColor(90, 150, 210)},
    {QColor(255, 255, 255), QColor(150, 25, 35), QColor(225, 170, 40)},
    {QColor(248, 244, 228), QColor(35, 105, 60), QColor(200, 110, 40)},
};

QPen pen(const QColor &c, double w, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(c, w, Qt::SolidLine, cap, Qt::RoundJoin);
}

QPainterPath hart(QPointF m, double s)
{
    QPainterPath p;
    p.moveTo(m.x(), m.y() + s * 0.55);
    p.cubicTo(m.x() - s * 0.9, m.y() - s * 0.05, m.x() - s * 0.45, m.y() - s * 0.75, m.x(), m.y() - s * 0.25);
    p.cubicTo(m.x() + s * 0.45, m.y() - s * 0.75, m.x() + s * 0.9, m.y() - s * 0.05, m.x(), m.y() + s * 0.55);
    return p;
}

QPolygonF golf(double midden, double hoogte)
{
    QPolygonF p;
    for (int x = -4; x <= Tegel + 4; ++x)
        p << QPointF(x, midden + hoogte * std::sin(2 * M_PI * x / Tegel));
    return p;
}

// One motif in the tile's own 40 x 40 cell; parts may reach past its edges.
void Motief(QPainter &p, int motief, const Kleuring &k)
{
    switch (motief) {
    case 0: // a double line
        p.fillRect(QRectF(0, 15, Tegel, 2), k.inkt);
        p.fillRect(QRectF(0, 23, Tegel, 2), k.inkt);
        break;
    case 1: // a row of dots
        p.setPen(Qt::NoPen);
        p.setBrush(k.inkt);
        for (int x = 5; x < Tegel; x += 10)
            p.drawEllipse(QPointF(x, 20), 3, 3);
        break;
    case 2: // dash and dot
        p.fillRect(QRectF(2, 18, 16, 4), k.inkt);
        p.setPen(Qt::NoPen);
        p.setBrush(k.accent);
        p.drawEllipse(QPointF(30, 20), 2.5, 2.5);
        break;
    case 3: // a zigzag
        p.setPen(pen(k.inkt, 3));
        p.drawPolyline(QPolygonF({{0, 26}, {10, 14}, {20, 26}, {30, 14}, {40, 26}}));
        break;
    case 4: // a wave
        p.setPen(pen(k.inkt, 3));
        p.drawPolyline(golf(20, 7));
        break;
    case 5: // a twisted rope
        p.setPen(pen(k.inkt, 1.5));
        p.setBrush(k.accent);
        for (int x = 5; x < Tegel; x += 10) {
            p.save();
            p.translate(x, 20);
            p.rotate(-45);
            p.drawEllipse(QPointF(0, 0), 7.5, 3.5);
            p.restore();
        }
        break;
    case 6: // a chain of links
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(k.inkt, 2.5));
        p.drawEllipse(QPointF(10, 20), 8, 5);
        p.drawEllipse(QPointF(30, 20), 8, 5);
        p.setPen(pen(k.accent, 2.5));
        p.drawEllipse(QPointF(0, 20), 5, 3);
        p.drawEllipse(QPointF(20, 20), 5, 3);
        break;
    case 7: // diamonds on a thread
        p.setPen(pen(k.accent, 1));
        p.drawLine(QPointF(0, 20), QPointF(Tegel, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(k.inkt);
        for (int x = 10; x < Tegel; x += 20)
            p.drawPolygon(QPolygonF({{x - 8.0, 20}, {double(x), 12}, {x + 8.0, 20}, {double(x), 28}}));
        break;
    case 8: // stars
        p.setPen(pen(k.inkt, 1));
        p.setBrush(k.accent);
        p.drawPolygon(MakeData::Ster(QPointF(10, 21), 8, 3.5));
        p.drawPolygon(MakeData::Ster(QPointF(30, 21), 8, 3.5));
        break;
    case 9: // hearts
        p.setPen(Qt::NoPen);
        p.setBrush(k.inkt);
        p.drawPath(hart(QPointF(10, 20), 12));
        p.drawPath(hart(QPointF(30, 20), 12));
        break;
    case 10: // chevrons
        p.setPen(pen(k.inkt, 3));
        for (int x = 5; x < Tegel; x += 10)
            p.drawPolyline(QPolygonF({{x - 3.0, 13}, {x + 3.0, 20}, {x - 3.0, 27}}));
        break;
    case 11: // scallops under a line
        p.setPen(pen(k.inkt, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(-2, 15), QPointF(Tegel + 2, 15));
        p.drawArc(QRectF(0, 5, 20, 20), 180 * 16, 180 * 16);
        p.drawArc(QRectF(20, 5, 20, 20), 180 * 16, 180 * 16);
        break;
    case 12: // beads
        p.setPen(pen(k.inkt, 1));
        p.drawLine(QPointF(0, 20), QPointF(Tegel, 20));
        p.setBrush(k.accent);
        p.drawEllipse(QPointF(10, 20), 5, 5);
        p.drawEllipse(QPointF(30, 20), 5, 5);
        p.setBrush(k.inkt);
        p.drawEllipse(QPointF(0, 20), 2, 2);
        p.drawEllipse(QPointF(20, 20), 2, 2);
        break;
    case 13: // a key pattern between two lines
        p.fillRect(QRectF(0, 10, Tegel, 2), k.inkt);
        p.fillRect(QRectF(0, 28, Tegel, 2), k.inkt);
        p.setPen(pen(k.inkt, 2, Qt::SquareCap));
        for (int x = 0; x < Tegel; x += 20)
            p.drawPolyline(QPolygonF(
                {{x + 3.0, 25}, {x + 3.0, 15}, {x + 16.0, 15}, {x + 16.0, 25}, {x + 8.0, 25}, {x + 8.0, 20}, {x + 11.0, 20}}));
        break;
    case 14: // a band of checks
        for (int x = 0; x < Tegel; x += 5)
            for (int r = 0; r < 2; ++r)
                if ((x / 5 + r) % 2 == 0)
                    p.fillRect(QRectF(x, 15 + 5 * r, 5, 5), k.inkt);
        break;
    case 15: // crosses and dots
        p.fillRect(QRectF(4, 18.5, 12, 3), k.inkt);
        p.fillRect(QRectF(8.5, 14, 3, 12), k.inkt);
        p.fillRect(QRectF(24, 18.5, 12, 3), k.inkt);
        p.fillRect(QRectF(28.5, 14, 3, 12), k.inkt);
        p.setPen(Qt::NoPen);
        p.setBrush(k.accent);
        p.drawEllipse(QPointF(0, 20), 1.8, 1.8);
        p.drawEllipse(QPointF(20, 20), 1.8, 1.8);
        break;
    case 16: { // a vine with leaves
        p.setPen(pen(k.inkt, 2));
        p.drawPolyline(golf(20, 5));
        p.setPen(pen(k.inkt, 1));
        p.setBrush(k.accent);
        const struct {
            double x, y, hoek;
        } bladeren[] = {{12, 12, -35}, {32, 28, 145}};
        for (const auto &b : bladeren) {
            p.save();
            p.translate(b.x, b.y);
            p.rotate(b.hoek);
            p.drawEllipse(QPointF(0, 0), 6, 3);
            p.restore();
        }
        break;
    }
    case 17: // diagonal stripes over the whole tile
        p.setPen(pen(k.accent, 3, Qt::FlatCap));
        for (int x = -Tegel; x <= Tegel; x += 10)
            p.drawLine(QPointF(x - 2, -2), QPointF(x + Tegel + 2, Tegel + 2));
        break;
    case 18: // bricks
        p.fillRect(QRectF(0, 0, Tegel, Tegel), QColor((k.accent.red() + 2 * k.grond.red()) / 3,
                                                      (k.accent.green() + 2 * k.grond.green()) / 3,
                                                      (k.accent.blue() + 2 * k.grond.blue()) / 3));
        for (int r = 0; r < 4; ++r) {
            p.fillRect(QRectF(0, 10 * r, Tegel, 1), k.inkt);
            for (int x = (r % 2) * 10; x < Tegel; x += 20)
                p.fillRect(QRectF(x, 10 * r, 1, 10), k.inkt);
        }
        break;
    default: // polka dots
        p.setPen(Qt::NoPen);
        p.setBrush(k.accent);
        for (int y = 5; y < Tegel; y += 10)
            for (int x = (y / 10) % 2 ? 15 : 5; x < Tegel; x += 20)
                p.drawEllipse(QPointF(x, y), 3, 3);
        break;
    }
}

// Tile i: its motif drawn nine times (the cell and its eight neighbours)
// and cut to the cell, so that it continues across every edge.
QImage Tegelbeeld(int i)
{
    const Kleuring &k = Kleuringen[i / Motieven];
    QImage img(Tegel, Tegel, QImage::Format_RGB32);
    img.fill(k.grond);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(QRect(0, 0, Tegel, Tegel));
    for (int dy = -Tegel; dy <= Tegel; dy += Tegel)
        for (int dx = -Tegel; dx <= Tegel; dx += Tegel) {
            p.save();
            p.translate(dx, dy);
            Motief(p, i % Motieven, k);
            p.restore();
        }
    return img;
}

bool Plaatjes(const QDir &programDir)
{
    QImage blad(Kolommen * Tegel, Rijen * Tegel, QImage::Format_RGB32);
    QPainter p(&blad);
    for (int i = 0; i < Kolommen * Rijen; ++i)
        p.drawImage((i % Kolommen) * Tegel, (i / Kolommen) * Tegel, Tegelbeeld(i));
    p.end();
    return MakeData::SaveBmp(blad, programDir.filePath(QStringLiteral("Data/Plaatjes.arr")));
}

const MakeData::Register registratie("Plaatjes", Plaatjes);

} // namespace
