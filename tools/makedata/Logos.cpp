// The logo sheet "Data/logo.arr": 45 generic symbols of 50 x 50 pixels, nine
// to a row, five rows, 60 pixels apart both ways (a 540 x 300 bitmap on
// white). Each symbol is white on a rounded square of its own colour: mail,
// telephone, web, chat, camera, video, place, calendar, favourite and so on.
// No symbol is anybody's mark. Drawn from fixed numbers: every build writes
// the same file.
#include "MakeData.h"
#include "Vormen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using MakeData::Veelhoek;

// Each symbol gets a 50 × 50 box, and boxes start 60 pixels apart. That gives a sheet of 9 × 60 by
// 5 × 60 = 540 × 300 pixels, with 10-pixel white gaps between tiles.
constexpr int Maat = 50, Stap = 60, PerRij = 9, Rijen = 5;

// The pens and brushes of a symbol: white strokes and fills, with cut-outs in the tile's colour.
struct Tekenaar {
    // Borrowed from generate for one symbol; the painter is already moved to that symbol's box.
    QPainter &p;
    // A copy of the gradient in tile coordinates. A cut-out painted with it matches the tile's
    // shade at the same height as long as the painter is not rotated. The three rotated symbols
    // (telephone, link, pencil) make no cut-outs.
    QBrush ground; // the tile's own gradient

    // A white, round-capped outline with no fill, for lines, rings and open shapes.
    void stroke(double width) const
    {
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    }
    // A fill with no outline, white unless another brush is given.
    void solid(const QBrush &b = Qt::white) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(b);
    }
    // Cut-outs are painted over white parts with the ground brush rather than removed from a path,
    // so order matters. Whatever is drawn after a cut covers it again, as the camera's white lens
    // centre does.
    void cut() const { solid(ground); }
};

// Angles run counter-clockwise on screen because the sine is subtracted from y. For example,
// onCircle((25, 21), 10, -30) gives (33.66, 26), below and right of the centre. That is the same
// point where QPainterPath::arcTo starts an arc at -30 degrees.
QPointF onCircle(QPointF c, double r, double degrees)
{
    const double a = degrees * M_PI / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

using Symbol = void (*)(const Tekenaar &);

void envelope(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawRoundedRect(QRectF(11, 15, 28, 20), 2, 2);
    t.p.drawPolyline(QPolygonF({{12, 17}, {25, 27}, {38, 17}}));
}

void telephone(const Tekenaar &t)
{
    // Rotates by -45 degrees about the box centre (25, 25); the save and restore in generate undo
    // it.
    t.p.translate(25, 25);
    t.p.rotate(-45);
    t.p.translate(-25, -25);
    t.solid();
    // Uniting the three paths gives one outline, so overlapping parts are filled once.
    QPainterPath grip, ear, mouth;
    grip.addRoundedRect(QRectF(12, 24, 26, 6.5), 3, 3);
    ear.addRoundedRect(QRectF(8, 17, 11, 13.5), 4, 4);
    mouth.addRoundedRect(QRectF(31, 17, 11, 13.5), 4, 4);
    t.p.drawPath(grip.united(ear).united(mouth));
}

void globe(const Tekenaar &t)
{
    t.stroke(2);
    t.p.drawEllipse(QPointF(25, 25), 13.5, 13.5);
    t.p.drawEllipse(QPointF(25, 25), 6, 13.5);
    t.p.drawLine(QPointF(11.5, 25), QPointF(38.5, 25));
    t.p.drawLine(QPointF(14, 18), QPointF(36, 18));
    t.p.drawLine(QPointF(14, 32), QPointF(36, 32));
}

// A speech balloon: a rounded box with a tail.
QPainterPath balloon(const QRectF &box, double radius, std::initializer_list<QPointF> tail)
{
    // The tail is a polygon united with the rounded box.
    QPainterPath b;
    b.addRoundedRect(box, radius, radius);
    return b.united(Veelhoek(tail));
}

void chat(const Tekenaar &t)
{
    t.solid();
    t.p.drawPath(balloon(QRectF(10, 12, 30, 21), 8, {{15, 30}, {13, 40}, {24, 31}}));
}

void camera(const Tekenaar &t)
{
    t.solid();
    t.p.drawRoundedRect(QRectF(10, 17, 30, 20), 4, 4);
    t.p.drawRoundedRect(QRectF(18, 13, 12, 6), 2, 2);
    t.cut();
    t.p.drawEllipse(QPointF(25, 27), 6.5, 6.5);
    t.solid();
    t.p.drawEllipse(QPointF(25, 27), 3.5, 3.5);
}

void play(const Tekenaar &t)
{
    t.solid();
    // The pen set after the fill rounds the triangle's corners with a 3-pixel round join.
    t.p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    t.p.drawPath(Veelhoek({{19, 14}, {36, 25}, {19, 36}}));
}

void place(const Tekenaar &t)
{
    t.solid();
    QPainterPath drop;
    const QPointF c(25, 21);
    // From the tip, a straight edge reaches the arc's start at -30 degrees. The arc then sweeps
    // 240 degrees counter-clockwise around (25, 21) to 210 degrees, and closing the subpath draws
    // the other straight edge back to the tip.
    drop.moveTo(25, 40);
    drop.lineTo(onCircle(c, 10, -30));
    drop.arcTo(QRectF(15, 11, 20, 20), -30, 240);
    drop.closeSubpath();
    t.p.drawPath(drop);
    t.cut();
    t.p.drawEllipse(c, 4, 4);
}

void calendar(const Tekenaar &t)
{
    t.stroke(2);
    t.p.drawRoundedRect(QRectF(12, 14, 26, 24), 2, 2);
    t.solid();
    // A filled band over the top of the outline, then the two stroked rings, then a 2 × 3 grid of
    // 4-pixel squares at x 16, 22.5 and 29 and y 24 and 30.
    t.p.drawRect(QRectF(12, 14, 26, 6));
    t.stroke(2.5);
    t.p.drawLine(QPointF(18, 10), QPointF(18, 15));
    t.p.drawLine(QPointF(32, 10), QPointF(32, 15));
    t.solid();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t.p.drawRect(QRectF(16 + 6.5 * c, 24 + 6 * r, 4, 4));
}

void star(const Tekenaar &t)
{
    t.solid();
    t.p.drawPolygon(MakeData::Ster({25, 26.5}, 15, 6.5));
}

void heart(const Tekenaar &t)
{
    t.solid();
    QPainterPath h;
    h.moveTo(25, 38);
    h.cubicTo(10, 28, 8, 19, 13, 14);
    h.cubicTo(18, 9, 24, 12, 25, 17);
    h.cubicTo(26, 12, 32, 9, 37, 14);
    h.cubicTo(42, 19, 40, 28, 25, 38);
    t.p.drawPath(h);
}

void house(const Tekenaar &t)
{
    t.solid();
    t.p.drawPath(Veelhoek({{9, 26}, {25, 11}, {41, 26}}));
    t.p.drawRect(QRectF(15, 24, 20, 15));
    t.cut();
    t.p.drawRect(QRectF(22, 30, 6, 9));
}

void person(const Tekenaar &t)
{
    t.solid();
    t.p.drawEllipse(QPointF(25, 18), 6.5, 6.5);
    QPainterPath body;
    body.moveTo(12, 39);
    body.cubicTo(12, 27, 38, 27, 38, 39);
    body.closeSubpath();
    t.p.drawPath(body);
}

void share(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawLine(QPointF(33, 14), QPointF(16, 25));
    t.p.drawLine(QPointF(16, 25), QPointF(33, 36));
    t.solid();
    for (QPointF c : {QPointF(33, 14), QPointF(16, 25), QPointF(33, 36)})
        t.p.drawEllipse(c, 4.5, 4.5);
}

void link(const Tekenaar &t)
{
    t.p.translate(25, 25);
    t.p.rotate(-45);
    t.p.translate(-25, -25);
    t.stroke(3);
    t.p.drawRoundedRect(QRectF(8, 20, 20, 10), 5, 5);
    t.p.drawRoundedRect(QRectF(22, 20, 20, 10), 5, 5);
}

void search(const Tekenaar &t)
{
    t.stroke(3.5);
    t.p.drawEllipse(QPointF(22, 22), 8.5, 8.5);
    t.stroke(5);
    t.p.drawLine(QPointF(29, 29), QPointF(37, 37));
}

void signal(const Tekenaar &t)
{
    t.solid();
    t.p.drawEllipse(QPointF(25, 25), 3.5, 3.5);
    t.stroke(2.5);
    for (double r : {8.5, 14.5}) {
        const QRectF box(25 - r, 25 - r, 2 * r, 2 * r);
        // drawArc takes sixteenths of a degree. For radii 8.5 and 14.5, the right arc runs from
        // -40 to 40 degrees and the left arc from 140 to 220.
        t.p.drawArc(box, -40 * 16, 80 * 16);
        t.p.drawArc(box, 140 * 16, 80 * 16);
    }
}

void music(const Tekenaar &t)
{
    t.solid();
    t.p.drawEllipse(QPointF(17, 34), 5, 4);
    t.p.drawEllipse(QPointF(33, 31), 5, 4);
    t.p.drawPath(Veelhoek({{20.5, 13}, {37.5, 9}, {37.5, 15}, {20.5, 19}}));
    t.stroke(2.5);
    // Replaces the round cap from stroke with a flat one, so the stems end exactly at their end
    // points instead of half a pen width further. The stroke call still leaves the brush cleared.
    t.p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    t.p.drawLine(QPointF(21.25, 34), QPointF(21.25, 14));
    t.p.drawLine(QPointF(37.25, 31), QPointF(37.25, 11));
}

void cart(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawPolyline(QPolygonF({{9, 13}, {14, 13}, {18, 30}, {36, 30}}));
    t.solid();
    t.p.drawPath(Veelhoek({{15.5, 17}, {40, 17}, {37, 27}, {18, 27}}));
    t.p.drawEllipse(QPointF(20, 35.5), 2.8, 2.8);
    t.p.drawEllipse(QPointF(34, 35.5), 2.8, 2.8);
}

void padlock(const Tekenaar &t)
{
    t.stroke(3.5);
    // The upper half of an ellipse centred at (25, 19) forms the shackle. The two straight legs
    // carry it down into the body, which starts at y 22.
    t.p.drawArc(QRectF(17, 10, 16, 18), 0, 180 * 16);
    t.p.drawLine(QPointF(17, 19), QPointF(17, 23));
    t.p.drawLine(QPointF(33, 19), QPointF(33, 23));
    t.solid();
    t.p.drawRoundedRect(QRectF(13, 22, 24, 17), 3, 3);
    t.cut();
    t.p.drawEllipse(QPointF(25, 29), 2.5, 2.5);
    t.p.drawRect(QRectF(24, 29, 2, 5));
}

void clock(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawEllipse(QPointF(25, 25), 14, 14);
    t.p.drawLine(QPointF(25, 25), QPointF(25, 15));
    t.p.drawLine(QPointF(25, 25), QPointF(32, 29));
}

void gear(const Tekenaar &t)
{
    t.solid();
    QPolygonF poly;
    // Eight teeth, 45 degrees apart, each adding four corners: ±14 degrees at radius 11 and ±8
    // degrees at radius 15.5. The tooth at 0 degrees runs -14° r 11, -8° r 15.5, 8° r 15.5, 14° r
    // 11, for 32 corners in all.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45.0;
        for (double d : {-14.0, -8.0, 8.0, 14.0})
            poly << onCircle({25, 25}, std::abs(d) > 10 ? 11 : 15.5, a + d);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    t.p.drawPath(path);
    t.cut();
    t.p.drawEllipse(QPointF(25, 25), 5, 5);
}

void check(const Tekenaar &t)
{
    t.stroke(5);
    t.p.drawPolyline(QPolygonF({{13, 26}, {21, 34}, {37, 16}}));
}

void bell(const Tekenaar &t)
{
    t.solid();
    QPainterPath body;
    body.moveTo(13, 34);
    body.cubicTo(17, 30, 15, 13, 25, 12);
    body.cubicTo(35, 13, 33, 30, 37, 34);
    body.closeSubpath();
    t.p.drawPath(body);
    t.p.drawEllipse(QPointF(25, 37.5), 3.5, 3.5);
    t.p.drawEllipse(QPointF(25, 11), 2, 2);
}

void bookmark(const Tekenaar &t)
{
    t.solid();
    t.p.drawPath(Veelhoek({{16, 10}, {34, 10}, {34, 40}, {25, 32}, {16, 40}}));
}

void cloud(const Tekenaar &t)
{
    t.solid();
    QPainterPath left, top, right, base;
    left.addEllipse(QPointF(18, 29), 7.5, 7.5);
    top.addEllipse(QPointF(27, 22), 9.5, 9.5);
    right.addEllipse(QPointF(34.5, 29), 6.5, 6.5);
    base.addRect(QRectF(18, 28, 16.5, 8.5));
    t.p.drawPath(left.united(top).united(right).united(base));
}

void download(const Tekenaar &t)
{
    t.solid();
    t.p.drawRect(QRectF(22, 10, 6, 14));
    t.p.drawPath(Veelhoek({{14, 22}, {36, 22}, {25, 33}}));
    t.stroke(3);
    t.p.drawPolyline(QPolygonF({{11, 31}, {11, 38}, {39, 38}, {39, 31}}));
}

void printer(const Tekenaar &t)
{
    t.stroke(2);
    t.p.drawRect(QRectF(17, 10, 16, 9));
    t.solid();
    t.p.drawRoundedRect(QRectF(10, 18, 30, 14), 3, 3);
    t.cut();
    // A slot is cut into the body, the white sheet is laid over it, and two text lines are cut
    // into the sheet.
    t.p.drawRect(QRectF(16, 27, 18, 3));
    t.solid();
    t.p.drawRect(QRectF(17, 28, 16, 11));
    t.cut();
    t.p.drawRect(QRectF(20, 32, 10, 1.5));
    t.p.drawRect(QRectF(20, 35, 7, 1.5));
}

void info(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawEllipse(QPointF(25, 25), 14, 14);
    t.solid();
    t.p.drawEllipse(QPointF(25, 17.5), 2.5, 2.5);
    t.p.drawRoundedRect(QRectF(23, 22, 4, 12), 1.5, 1.5);
}

void question(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawEllipse(QPointF(25, 25), 14, 14);
    t.stroke(3.5);
    QPainterPath q;
    q.arcMoveTo(QRectF(19, 13, 12, 11), 160);
    // Starts at 160 degrees and sweeps 220 degrees clockwise (a negative sweep) to -60 degrees.
    // The stem then drops to (25, 27.5), above the dot.
    q.arcTo(QRectF(19, 13, 12, 11), 160, -220);
    q.lineTo(25, 27.5);
    t.p.drawPath(q);
    t.solid();
    t.p.drawEllipse(QPointF(25, 33), 2.3, 2.3);
}

void plus(const Tekenaar &t)
{
    t.stroke(6);
    t.p.drawLine(QPointF(25, 13), QPointF(25, 37));
    t.p.drawLine(QPointF(13, 25), QPointF(37, 25));
}

void document(const Tekenaar &t)
{
    t.solid();
    t.p.drawPath(Veelhoek({{14, 9}, {29, 9}, {36, 16}, {36, 41}, {14, 41}}));
    t.cut();
    t.p.drawPath(Veelhoek({{29, 9}, {29, 16}, {36, 16}}));
    // The test y < 30 makes the lines at 22 and 27 14 pixels long and the one at 32 only 9.
    for (double y : {22.0, 27.0, 32.0})
        t.p.drawRect(QRectF(18, y, y < 30 ? 14 : 9, 2));
}

void pencil(const Tekenaar &t)
{
    t.p.translate(25, 25);
    t.p.rotate(-45);
    t.p.translate(-25, -25);
    t.solid();
    t.p.drawRect(QRectF(13, 21, 20, 8));
    t.p.drawPath(Veelhoek({{34, 21}, {42, 25}, {34, 29}}));
    t.p.drawRoundedRect(QRectF(7, 21, 5, 8), 1.5, 1.5);
}

void briefcase(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawRoundedRect(QRectF(19.5, 11, 11, 8), 2, 2);
    t.solid();
    t.p.drawRoundedRect(QRectF(10, 17, 30, 21), 3, 3);
    t.cut();
    t.p.drawRect(QRectF(10, 25, 30, 1.5));
    t.p.drawRect(QRectF(22.5, 23.5, 5, 4.5));
}

void mobile(const Tekenaar &t)
{
    t.solid();
    t.p.drawRoundedRect(QRectF(16, 8, 18, 34), 4, 4);
    t.cut();
    t.p.drawRect(QRectF(18.5, 12, 13, 22));
    t.p.drawEllipse(QPointF(25, 38), 1.6, 1.6);
}

void monitor(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawRoundedRect(QRectF(10, 12, 30, 20), 2, 2);
    t.solid();
    t.p.drawRect(QRectF(22, 32, 6, 5));
    t.stroke(2.5);
    t.p.drawLine(QPointF(16, 38), QPointF(34, 38));
}

void atSign(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawEllipse(QPointF(25, 25), 5.5, 5.5);
    QPainterPath a;
    // The tail goes down from (30.5, 19.5) and curves to (37.5, 25). That is the 0-degree point of
    // the 12.5-radius circle around (25, 25), so arcTo continues from there for 300 degrees
    // without a joining line.
    a.moveTo(30.5, 19.5);
    a.lineTo(30.5, 27);
    a.quadTo(30.5, 31.5, 34, 31.5);
    a.quadTo(37.5, 31.5, 37.5, 25);
    a.arcTo(QRectF(12.5, 12.5, 25, 25), 0, 300);
    t.p.drawPath(a);
}

void hash(const Tekenaar &t)
{
    t.stroke(3);
    t.p.drawLine(QPointF(21, 11), QPointF(18, 39));
    t.p.drawLine(QPointF(32, 11), QPointF(29, 39));
    t.p.drawLine(QPointF(12, 20), QPointF(39, 20));
    t.p.drawLine(QPointF(11, 30), QPointF(38, 30));
}

void message(const Tekenaar &t)
{
    t.solid();
    t.p.drawPath(balloon(QRectF(9, 11, 32, 22), 9, {{29, 30}, {37, 40}, {22, 32}}));
    t.cut();
    for (double x : {17.0, 25.0, 33.0})
        t.p.drawEllipse(QPointF(x, 22), 2.4, 2.4);
}

void video(const Tekenaar &t)
{
    t.solid();
    t.p.drawRoundedRect(QRectF(9, 16, 22, 18), 3, 3);
    t.p.drawPath(Veelhoek({{30, 25}, {41, 17}, {41, 33}}));
}

void headphones(const Tekenaar &t)
{
    t.stroke(3.5);
    t.p.drawArc(QRectF(12, 11, 26, 28), 0, 180 * 16);
    t.solid();
    t.p.drawRoundedRect(QRectF(9, 25, 8, 13), 2.5, 2.5);
    t.p.drawRoundedRect(QRectF(33, 25, 8, 13), 2.5, 2.5);
}

void bulb(const Tekenaar &t)
{
    t.solid();
    t.p.drawEllipse(QPointF(25, 20), 10, 10);
    t.p.drawPath(Veelhoek({{18, 25}, {32, 25}, {29, 33}, {21, 33}}));
    t.stroke(2.2);
    t.p.drawLine(QPointF(21, 35.5), QPointF(29, 35.5));
    t.p.drawLine(QPointF(22.5, 39), QPointF(27.5, 39));
}

void flag(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawLine(QPointF(15, 10), QPointF(15, 41));
    t.solid();
    t.p.drawPath(Veelhoek({{16, 11}, {38, 13}, {32, 19.5}, {38, 26}, {16, 24}}));
}

void gift(const Tekenaar &t)
{
    t.solid();
    t.p.drawRect(QRectF(12, 23, 26, 16));
    t.p.drawRect(QRectF(10, 17, 30, 6));
    t.cut();
    t.p.drawRect(QRectF(23.5, 17, 3, 22));
    t.p.drawRect(QRectF(12, 23, 26, 1));
    t.stroke(2);
    t.p.drawEllipse(QPointF(20.5, 13.5), 4.5, 3);
    t.p.drawEllipse(QPointF(29.5, 13.5), 4.5, 3);
}

void photo(const Tekenaar &t)
{
    t.stroke(2.5);
    t.p.drawRoundedRect(QRectF(10, 13, 30, 24), 2, 2);
    t.solid();
    t.p.drawPath(Veelhoek({{12, 35}, {21, 24}, {27, 30}, {31, 26}, {38, 35}}));
    t.p.drawEllipse(QPointF(32, 19.5), 3, 3);
}

void wifi(const Tekenaar &t)
{
    t.stroke(3.5);
    // Three quarter-circle arcs from 45 to 135 degrees share the centre (25, 37), where the dot is
    // drawn.
    for (double r : {7.0, 13.5, 20.0})
        t.p.drawArc(QRectF(25 - r, 37 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    t.solid();
    t.p.drawEllipse(QPointF(25, 37), 2.8, 2.8);
}

// Listed in sheet order, row by row. The static_assert in generate requires exactly PerRij × Rijen
// = 45 entries.
const Symbol Symbolen[] = {
    envelope, telephone, globe,   chat,     camera,   play,     place,      calendar, star,
    heart,    house,     person,  share,    link,     search,   signal,     music,    cart,
    padlock,  clock,     gear,    check,    bell,     bookmark, cloud,      download, printer,
    info,     question,  plus,    document, pencil,   briefcase, mobile,    monitor,  atSign,
    hash,     message,   video,   headphones, bulb,   flag,     gift,       photo,    wifi,
};

// Tile colours, so that no two neighbours in a row or a column share one.
const QColor Kleuren[] = {
    QColor(219, 68, 55),  QColor(66, 133, 244), QColor(15, 157, 88),  QColor(244, 160, 0),  QColor(142, 68, 173),
    QColor(0, 150, 170),  QColor(233, 30, 99),  QColor(96, 125, 139), QColor(255, 112, 67), QColor(57, 73, 171),
    QColor(124, 179, 66),
};

bool generate(const QDir &program)
{
    constexpr int aantal = int(sizeof(Symbolen) / sizeof(Symbolen[0]));
    static_assert(aantal == PerRij * Rijen);
    // The format has no alpha, so the sheet is opaque.
    QImage sheet(PerRij * Stap, Rijen * Stap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < aantal; ++i) {
        // Colour i % 11 is used, with eleven colours. A right neighbour is one index on and the
        // symbol below is nine on; since 11 divides neither 1 nor 9, neighbours never match. For
        // example, house (10) gets colour 10, telephone above it (1) gets colour 1, and person to
        // its right (11) gets colour 0.
        const QColor ground = Kleuren[i % int(sizeof(Kleuren) / sizeof(Kleuren[0]))];
        // The save and restore around each tile undo the translation, the clip, and any rotation
        // or pen a symbol leaves behind.
        p.save();
        p.translate((i % PerRij) * Stap, (i / PerRij) * Stap);
        // Clipping to the 50-pixel box keeps strokes out of the 10-pixel gap between tiles.
        p.setClipRect(QRect(0, 0, Maat, Maat));
        // The tile is inset 2 pixels inside its box, with corner radius 10. Its gradient runs from
        // 18% lighter at the top edge to 12% darker at the bottom edge.
        QLinearGradient g(QPointF(0, 2), QPointF(0, 48));
        g.setColorAt(0, ground.lighter(118));
        g.setColorAt(1, ground.darker(112));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2, 2, 46, 46), 10, 10);
        // Symbol i is drawn over the tile, with the same gradient as ground, which cut() needs.
        Symbolen[i](Tekenaar{p, QBrush(g)});
        p.restore();
    }
    p.end();
    // Returns SaveBmp's result; false means the file was not written.
    return MakeData::SaveBmp(sheet, program.filePath(QStringLiteral("Data/logo.arr")));
}

const MakeData::Register reg("Logos", generate);

} // namespace
