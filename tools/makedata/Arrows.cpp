// The arrow sheet "Data/Arrows.arr": 80 pictures of 100 x 100 pixels on
// white, four to a row, twenty rows (a 400 x 2000 bitmap).
//
//   rows  0-1   block arrows in eight directions (red)
//   rows  2-3   line arrows in eight directions (blue)
//   rows  4-5   rounded arrows with a shadow in eight directions (green)
//   rows  6-7   arrows on a disc in eight directions (orange)
//   row   8     double-headed arrows
//   row   9     curved arrows: turn right, turn left, U-turn, round
//   rows 10-12  map pins and push pins in six colours
//   rows 13-15  flags: waving in six colours, striped, with a star, pennants,
//               chequered, in a hole
//   rows 16-19  pointers: hands, cursors, triangles, double chevrons, target
//
// Each picture keeps clear of its cell's outer ring, so no picture touches
// its neighbour. Everything is drawn from fixed numbers: every build writes
// the same file.
#include "MakeData.h"
#include "Vormen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using MakeData::Veelhoek;

constexpr int Cel = 100, PerRij = 4, Rijen = 20;

QColor darker(const QColor &c, int factor = 150) { return c.darker(factor); }
QColor lighter(const QColor &c, int factor = 135) { return c.lighter(factor); }

// Turns the painter about the cell's centre.
void turn(QPainter &p, double degrees)
{
    p.translate(50, 50);
    p.rotate(degrees);
    p.translate(-50, -50);
}

// A shape filled with a gradient across it (light at `from`, dark at `to`) and outlined.
void fill(QPainter &p, const QPainterPath &shape, const QColor &colour, QPointF from, QPointF to, double pen = 2)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, lighter(colour));
    g.setColorAt(1, darker(colour, 125));
    p.setBrush(g);
    p.setPen(QPen(darker(colour, 200), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
}

// The eight directions, clockwise from east; a row shows east, south, west,
// north and the next north-east, south-east, south-west, north-west.
constexpr double Richting[8] = {0, 90, 180, 270, -45, 45, 135, 225};

// ---------------------------------------------------------------- arrows (pointing east, then turned)

void blockArrow(QPainter &p, double angle)
{
    turn(p, angle);
    fill(p, Veelhoek({{12, 40}, {56, 40}, {56, 22}, {88, 50}, {56, 78}, {56, 60}, {12, 60}}), QColor(225, 45, 40),
         {0, 22}, {0, 78});
}

void lineArrow(QPainter &p, double angle)
{
    turn(p, angle);
    p.setPen(QPen(QColor(30, 70, 160), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16, 50), QPointF(82, 50));
    p.drawPolyline(QPolygonF({{62, 29}, {84, 50}, {62, 71}}));
}

QPainterPath roundArrowShape()
{
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(12, 39, 48, 22), 6, 6);
    return shaft.united(Veelhoek({{52, 20}, {88, 50}, {52, 80}}));
}

void roundArrow(QPainter &p, double angle)
{
    // The shadow falls to the lower right whatever the direction.
    QTransform t;
    t.translate(53, 53);
    t.rotate(angle);
    t.translate(-50, -50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 190));
    p.drawPath(t.map(roundArrowShape()));
    turn(p, angle);
    fill(p, roundArrowShape(), QColor(60, 170, 80), {0, 20}, {0, 80});
}

void discArrow(QPainter &p, double angle)
{
    QRadialGradient g(QPointF(42, 40), 50);
    g.setColorAt(0, QColor(255, 190, 90));
    g.setColorAt(1, QColor(225, 110, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(170, 80, 10), 2));
    p.drawEllipse(QPointF(50, 50), 42, 42);
    turn(p, angle);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(Veelhoek({{24, 43}, {52, 43}, {52, 28}, {76, 50}, {52, 72}, {52, 57}, {24, 57}}));
}

void doubleArrow(QPainter &p, double angle)
{
    turn(p, angle);
    fill(p,
         Veelhoek({{10, 50}, {32, 26}, {32, 41}, {68, 41}, {68, 26}, {90, 50}, {68, 74}, {68, 59}, {32, 59}, {32, 74}}),
         QColor(135, 70, 180), {0, 26}, {0, 74});
}

// An arrowhead at `tip` pointing in `degrees` (0 east, 90 south).
QPainterPath head(QPointF tip, double degrees, double length = 20, double half = 13)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(degrees);
    return t.map(Veelhoek({{0, 0}, {-length, -half}, {-length, half}}));
}

void curvedArrow(QPainter &p, int kind)
{
    const QColor colour(0, 135, 145);
    p.setPen(QPen(colour, 9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    QPainterPath tip;
    switch (kind) {
    case 0: // up, over the top to the right, then down
        line.moveTo(18, 76);
        line.arcTo(QRectF(18, 26, 60, 60), 180, -180);
        line.lineTo(78, 70);
        tip = head({78, 90}, 90);
        break;
    case 1: // the same to the left
        line.moveTo(82, 76);
        line.arcTo(QRectF(22, 26, 60, 60), 0, 180);
        line.lineTo(22, 70);
        tip = head({22, 90}, 90);
        break;
    case 2: // up, over and back down: a U-turn
        line.moveTo(30, 88);
        line.lineTo(30, 44);
        line.arcTo(QRectF(30, 24, 40, 40), 180, -180);
        line.lineTo(70, 62);
        tip = head({70, 82}, 90);
        break;
    default: { // nearly round, clockwise, ending at the upper left
        const QRectF ring(20, 20, 60, 60);
        line.arcMoveTo(ring, 100);
        line.arcTo(ring, 100, -300);
        const double a = 160 * M_PI / 180;
        const QPointF end(50 + 30 * std::cos(a), 50 - 30 * std::sin(a));
        const QPointF along(std::sin(a), std::cos(a)); // the way a clockwise turn goes there
        tip = head(end + 12 * along, std::atan2(along.y(), along.x()) * 180 / M_PI, 18, 12);
        break;
    }
    }
    p.drawPath(line);
    p.setPen(QPen(colour.darker(130), 1.5));
    p.setBrush(colour);
    p.drawPath(tip);
}

// ---------------------------------------------------------------- pins

void mapPin(QPainter &p, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(50, 91), 13, 3.5);
    // A circle round (50, 38) drawn to a point at (50, 90): the tangents meet the circle at -30 and 210 degrees.
    QPainterPath drop;
    drop.moveTo(50, 90);
    drop.lineTo(50 + 26 * std::cos(M_PI / 6), 38 + 26 * std::sin(M_PI / 6));
    drop.arcTo(QRectF(24, 12, 52, 52), -30, 240);
    drop.closeSubpath();
    QRadialGradient g(QPointF(42, 30), 50);
    g.setColorAt(0, lighter(colour, 150));
    g.setColorAt(1, darker(colour, 130));
    p.setBrush(g);
    p.setPen(QPen(darker(colour, 200), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(drop);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 38), 10, 10);
}

void pushPin(QPainter &p, const QColor &colour)
{
    turn(p, 28);
    p.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 56), QPointF(50, 92));
    const QPen outline(darker(colour, 200), 1.5);
    QLinearGradient g(QPointF(30, 0), QPointF(70, 0));
    g.setColorAt(0, lighter(colour, 150));
    g.setColorAt(1, darker(colour, 130));
    p.setBrush(g);
    p.setPen(outline);
    p.drawEllipse(QPointF(50, 52), 24, 7);        // the flange
    p.drawRect(QRectF(41, 24, 18, 27));           // the body
    p.drawEllipse(QPointF(50, 22), 19, 7.5);      // the cap
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(43, 20), 6, 2.5);        // a highlight
}

// ---------------------------------------------------------------- flags

void pole(QPainter &p, double x = 22, double top = 12, double bottom = 92)
{
    QLinearGradient g(QPointF(x, 0), QPointF(x + 5, 0));
    g.setColorAt(0, QColor(200, 200, 200));
    g.setColorAt(1, QColor(110, 110, 110));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRect(QRectF(x, top, 5, bottom - top));
    p.setBrush(QColor(230, 180, 40));
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.drawEllipse(QPointF(x + 2.5, top - 3), 4.5, 4.5);
}

QPainterPath wavingCloth()
{
    QPainterPath cloth;
    cloth.moveTo(27, 16);
    cloth.cubicTo(47, 4, 67, 28, 88, 16);
    cloth.lineTo(88, 58);
    cloth.cubicTo(67, 70, 47, 46, 27, 58);
    cloth.closeSubpath();
    return cloth;
}

void wavingFlag(QPainter &p, const QColor &colour)
{
    pole(p);
    fill(p, wavingCloth(), colour, {27, 0}, {88, 0}, 1.5);
}

// The waving cloth with something drawn on it, clipped to the cloth.
void decoratedFlag(QPainter &p, const QColor &ground, const std::function<void(QPainter &)> &decoration)
{
    wavingFlag(p, ground);
    p.save();
    p.setClipPath(wavingCloth());
    decoration(p);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darker(ground, 200), 1.5));
    p.drawPath(wavingCloth());
}

void pennant(QPainter &p, const QColor &colour)
{
    pole(p);
    fill(p, Veelhoek({{27, 16}, {88, 34}, {27, 52}}), colour, {27, 0}, {88, 0}, 1.5);
}

void holeFlag(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 190, 90));
    p.drawEllipse(QPointF(50, 86), 40, 9);
    p.setBrush(QColor(40, 60, 40));
    p.drawEllipse(QPointF(50, 86), 9, 3);
    p.setPen(QPen(QColor(90, 90, 90), 2.5));
    p.drawLine(QPointF(50, 14), QPointF(50, 86));
    fill(p, Veelhoek({{51, 14}, {84, 24}, {51, 34}}), QColor(230, 40, 40), {51, 0}, {84, 0}, 1.5);
}

// ---------------------------------------------------------------- pointers

// A hand pointing east turned by `angle`, or pointing west (mirrored, so the thumb stays up).
void hand(QPainter &p, double angle, bool mirrored = false)
{
    turn(p, angle);
    if (mirrored) {
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    QPainterPath glove;
    glove.addRoundedRect(QRectF(22, 38, 34, 40), 11, 11);   // the palm
    QPainterPath finger;
    finger.addRoundedRect(QRectF(44, 38, 45, 13), 6.5, 6.5); // the index finger
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(30, 26, 12, 22), 6, 6);
    QPainterPath knuckles;
    knuckles.addRoundedRect(QRectF(46, 50, 17, 10), 5, 5);
    knuckles.addRoundedRect(QRectF(46, 59, 16, 10), 5, 5);
    knuckles.addRoundedRect(QRectF(44, 68, 15, 10), 5, 5);
    glove = glove.united(finger).united(thumb).united(knuckles);
    fill(p, glove, QColor(250, 215, 160), {0, 26}, {0, 78}, 2);
    p.setPen(QPen(QColor(150, 100, 50), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 51), QPointF(56, 51));
    p.drawLine(QPointF(48, 60), QPointF(56, 60));
    p.drawLine(QPointF(47, 69), QPointF(54, 69));
    // The cuff.
    p.setBrush(QColor(60, 110, 200));
    p.setPen(QPen(QColor(30, 60, 120), 1.5));
    p.drawRoundedRect(QRectF(11, 40, 12, 36), 3, 3);
}

void cursor(QPainter &p, const QColor &body, const QColor &edge)
{
    p.setBrush(body);
    p.setPen(QPen(edge, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(Veelhoek({{30, 12}, {30, 80}, {46, 65}, {57, 89}, {67, 85}, {56, 61}, {77, 61}}));
}

void triangle(QPainter &p, double angle)
{
    turn(p, angle);
    fill(p, Veelhoek({{22, 14}, {84, 50}, {22, 86}}), QColor(20, 150, 150), {0, 14}, {0, 86});
}

void chevrons(QPainter &p, double angle)
{
    turn(p, angle);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 120, 20), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{20, 22}, {46, 50}, {20, 78}}));
    p.drawPolyline(QPolygonF({{50, 22}, {76, 50}, {50, 78}}));
}

void target(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 30, 30), 4));
    p.drawEllipse(QPointF(50, 50), 30, 30);
    p.drawEllipse(QPointF(50, 50), 14, 14);
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(50, 10), QPointF(50, 40));
    p.drawLine(QPointF(50, 60), QPointF(50, 90));
    p.drawLine(QPointF(10, 50), QPointF(40, 50));
    p.drawLine(QPointF(60, 50), QPointF(90, 50));
}

void bullseye(QPainter &p)
{
    const QColor rings[] = {QColor(220, 40, 40), Qt::white, QColor(220, 40, 40), Qt::white, QColor(220, 40, 40)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(rings[i]);
        p.drawEllipse(QPointF(50, 50), 40 - 8 * i, 40 - 8 * i);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 20, 20), 1.5));
    p.drawEllipse(QPointF(50, 50), 40, 40);
}

// ---------------------------------------------------------------- the sheet

using Picture = std::function<void(QPainter &)>;

std::vector<Picture> pictures()
{
    std::vector<Picture> all;
    for (auto style : {blockArrow, lineArrow, roundArrow, discArrow})
        for (double angle : Richting)
            all.push_back([style, angle](QPainter &p) { style(p, angle); });
    for (double angle : {0.0, 90.0, -45.0, 45.0})
        all.push_back([angle](QPainter &p) { doubleArrow(p, angle); });
    for (int kind = 0; kind < 4; ++kind)
        all.push_back([kind](QPainter &p) { curvedArrow(p, kind); });

    const QColor pinColours[] = {QColor(225, 40, 40),  QColor(40, 100, 220),  QColor(40, 170, 70),
                                 QColor(250, 200, 30), QColor(150, 60, 190), QColor(245, 130, 30)};
    for (const QColor &c : pinColours)
        all.push_back([c](QPainter &p) { mapPin(p, c); });
    for (const QColor &c : pinColours)
        all.push_back([c](QPainter &p) { pushPin(p, c); });

    for (const QColor &c : pinColours)
        all.push_back([c](QPainter &p) { wavingFlag(p, c); });
    all.push_back([](QPainter &p) {
        decoratedFlag(p, QColor(40, 100, 220), [](QPainter &q) {
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::white);
            q.drawRect(QRectF(20, 24, 80, 9));
            q.drawRect(QRectF(20, 42, 80, 9));
        });
    });
    all.push_back([](QPainter &p) {
        decoratedFlag(p, QColor(30, 60, 150), [](QPainter &q) {
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 220, 60));
            q.drawPolygon(MakeData::Ster({57, 37}, 14, 6));
        });
    });
    all.push_back([](QPainter &p) { pennant(p, QColor(225, 40, 40)); });
    all.push_back([](QPainter &p) { pennant(p, QColor(40, 100, 220)); });
    all.push_back([](QPainter &p) {
        decoratedFlag(p, QColor(250, 250, 250), [](QPainter &q) {
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(20, 20, 20));
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x)
                    if ((x + y) % 2 == 0)
                        q.drawRect(QRectF(27 + 9 * x, 6 + 9 * y + 0.3 * x * (x - 6), 9, 9));
        });
    });
    all.push_back(holeFlag);

    all.push_back([](QPainter &p) { hand(p, 0); });
    all.push_back([](QPainter &p) { hand(p, 90); });
    all.push_back([](QPainter &p) { hand(p, 0, true); });
    all.push_back([](QPainter &p) { hand(p, 270); });
    all.push_back([](QPainter &p) { cursor(p, QColor(20, 20, 20), Qt::white); });
    all.push_back([](QPainter &p) { cursor(p, Qt::white, QColor(20, 20, 20)); });
    for (double angle : {0.0, 90.0, 180.0, 270.0})
        all.push_back([angle](QPainter &p) { triangle(p, angle); });
    for (double angle : {0.0, 90.0, 180.0, 270.0})
        all.push_back([angle](QPainter &p) { chevrons(p, angle); });
    all.push_back(target);
    all.push_back(bullseye);
    return all;
}

bool generate(const QDir &program)
{
    const std::vector<Picture> all = pictures();
    if (int(all.size()) != PerRij * Rijen)
        return false;
    QImage sheet(PerRij * Cel, Rijen * Cel, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(all.size()); ++i) {
        p.save();
        p.translate((i % PerRij) * Cel, (i / PerRij) * Cel);
        p.setClipRect(QRect(2, 2, Cel - 4, Cel - 4)); // keep the cell's outer ring white
        all[std::size_t(i)](p);
        p.restore();
    }
    p.end();
    return MakeData::SaveBmp(sheet, program.filePath(QStringLiteral("Data/Arrows.arr")));
}

const MakeData::Register reg("Pijlen", generate);

} // namespace
