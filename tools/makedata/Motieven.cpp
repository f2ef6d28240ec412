/*
 * Draws thirty pictures (communication, tools, vehicles, plants, office and household things) as
 * painter paths in one shared design box, each built back to front so that later shapes cover
 * earlier ones. Every shape goes through a Tekenaar. In the coloured style it fills with a
 * vertical gradient and a darker outline; in the line style it draws black cosmetic outlines on
 * white and drops the highlights, so the same motif code gives both looks. Plaats puts a motif
 * anywhere, scaled and turned about the centre of its box. SchrijfBmp encodes an image as BMP in
 * memory and then writes it with MakeData::WriteFile.
 */
#include "Motieven.h"

#include "MakeData.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QtMath>

#include <cmath>

namespace Motieven {

namespace {

// A ronding of 0 or less gives square corners; otherwise both corner radii equal ronding.
QPainterPath afgerond(const QRectF &r, double ronding)
{
    QPainterPath p;
    if (ronding > 0)
        p.addRoundedRect(r, ronding, ronding);
    else
        p.addRect(r);
    return p;
}

QPainterPath cirkel(QPointF m, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(m, rx, ry);
    return p;
}

// The first point starts the path and each further point adds an edge; closeSubpath adds the
// closing edge back to the first point.
QPainterPath veelhoekPad(std::initializer_list<QPointF> punten)
{
    QPainterPath p;
    bool eerste = true;
    for (QPointF q : punten) {
        if (eerste)
            p.moveTo(q);
        else
            p.lineTo(q);
        eerste = false;
    }
    p.closeSubpath();
    return p;
}

// The painter turned about a point for the length of a scope.
class Gedraaid {
public:
    // Saves the painter, moves the origin to om and turns by graden degrees (clockwise on screen),
    // so the drawing code can use coordinates relative to om. The destructor's restore undoes this
    // and anything else changed on the painter since, such as the extra scale in Zaag.
    Gedraaid(QPainter &p, QPointF om, double graden) : p_(p)
    {
        p_.save();
        p_.translate(om);
        p_.rotate(graden);
    }
    ~Gedraaid() { p_.restore(); }
    // Not copyable, so each save is matched by exactly one restore.
    Gedraaid(const Gedraaid &) = delete;
    Gedraaid &operator=(const Gedraaid &) = delete;

private:
    QPainter &p_;
};

// Because y grows with the sine, angles run clockwise on screen: 0 points right and 90 points
// straight down. For example, Klok's hour hand at 210 degrees with radius 28 ends at (75 − 24.2,
// 92 − 14) = (50.8, 78), up and left of the centre. Qt's arc angles, used in Mobiel and Wereldbol,
// run the other way.
QPointF opCirkel(QPointF m, double r, double graden)
{
    const double a = qDegreesToRadians(graden);
    return {m.x() + r * std::cos(a), m.y() + r * std::sin(a)};
}

// Colours shared by several motifs.
const QColor Staal(168, 174, 184);
const QColor Hout(186, 128, 70);
const QColor Goud(224, 182, 64);
const QColor Donker(52, 56, 64);
const QColor Glas(176, 214, 242);
const QColor Wit(250, 250, 250);
const QColor Groen(76, 160, 72);

} // namespace

// Keeps a reference to the painter, so the painter must outlive the Tekenaar.
Tekenaar::Tekenaar(QPainter &p, Stijl stijl, double lijnDikte) : p_(p), stijl_(stijl), lijnDikte_(lijnDikte) {}

// In the line style the pen is cosmetic, so lijnDikte_ stays in device pixels whatever scale
// Plaats applies. The white fill hides whatever was drawn earlier under the shape, which keeps the
// back-to-front order visible without colour. In the coloured style the gradient spans the path's
// bounding box from top to bottom, and the 2.2-wide outline scales with the painter.
void Tekenaar::vlak(const QPainterPath &pad, QColor kleur)
{
    if (lijnwerk()) {
        QPen pen(Qt::black, lijnDikte_);
        pen.setCosmetic(true);
        p_.setPen(pen);
        p_.setBrush(Qt::white);
    } else {
        const QRectF b = pad.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, kleur.lighter(135));
        g.setColorAt(1, kleur.darker(112));
        p_.setBrush(g);
        QPen pen(kleur.darker(240), 2.2);
        pen.setJoinStyle(Qt::RoundJoin);
        p_.setPen(pen);
    }
    p_.drawPath(pad);
}

void Tekenaar::rechthoek(const QRectF &r, QColor kleur, double ronding) { vlak(afgerond(r, ronding), kleur); }

void Tekenaar::ellips(QPointF midden, double rx, double ry, QColor kleur) { vlak(cirkel(midden, rx, ry), kleur); }

void Tekenaar::veelhoek(std::initializer_list<QPointF> punten, QColor kleur) { vlak(veelhoekPad(punten), kleur); }

void Tekenaar::ring(QPointF midden, double rx, double ry, double binnenRx, double binnenRy, QColor kleur)
{
    vlak(cirkel(midden, rx, ry).subtracted(cirkel(midden, binnenRx, binnenRy)), kleur);
}

// In the line style, kleur and dikte are ignored in favour of black at lijnDikte_. Both styles use
// round caps and joins.
void Tekenaar::lijn(const QPainterPath &pad, QColor kleur, double dikte)
{
    QPen pen = lijnwerk() ? QPen(Qt::black, lijnDikte_) : QPen(kleur, dikte);
    pen.setCosmetic(lijnwerk());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(pad);
}

// Shorthand for a path with one segment.
void Tekenaar::lijn(QPointF a, QPointF b, QColor kleur, double dikte)
{
    QPainterPath pad(a);
    pad.lineTo(b);
    lijn(pad, kleur, dikte);
}

// Highlights and small details drawn through glans exist only in colour. In the line style nothing
// is drawn, so Zonnebloem's seeds, for example, disappear.
void Tekenaar::glans(const QPainterPath &pad, QColor kleur)
{
    if (lijnwerk())
        return;
    p_.setPen(Qt::NoPen);
    p_.setBrush(kleur);
    p_.drawPath(pad);
}

// ---------------------------------------------------------------- communication

void Telefoon(Tekenaar &t)
{
    const QColor rood(204, 44, 44);
    // The cord is six curves, each ending 12 units lower than the one before, with control points
    // alternately left and right.
    QPainterPath snoer(QPointF(24, 92));
    for (int i = 0; i < 6; ++i)
        snoer.cubicTo(10, 100 + 12 * i, 30, 104 + 12 * i, 16, 110 + 12 * i);
    t.lijn(snoer, QColor(60, 20, 20), 2.5);
    QPainterPath voet;
    voet.moveTo(28, 168);
    voet.lineTo(42, 100);
    voet.quadTo(75, 88, 108, 100);
    voet.lineTo(122, 168);
    voet.closeSubpath();
    t.vlak(voet, rood);
    // The handset: a grip with an ear piece and a mouth piece.
    QPainterPath hoorn = afgerond(QRectF(30, 56, 90, 18), 9);
    // The two ellipses extend the grip into ear and mouth pieces, and the union gives one outline.
    hoorn = hoorn.united(cirkel({30, 80}, 20, 13)).united(cirkel({120, 80}, 20, 13));
    t.vlak(hoorn, rood.darker(120));
    t.glans(afgerond(QRectF(40, 59, 70, 4), 2), QColor(255, 255, 255, 90));
    // The dial with its finger holes.
    t.ellips({75, 136}, 25, 25, QColor(248, 238, 218));
    // Ten holes 30 degrees apart, from -60 to 210 degrees. The positions at 240 and 270 degrees,
    // the top of the dial, stay empty.
    for (int i = 0; i < 10; ++i) {
        const QPointF gat = opCirkel({75, 136}, 17, -60 + 30 * i);
        t.ellips(gat, 3.6, 3.6, Wit);
    }
    t.ellips({75, 136}, 7, 7, rood);
}

void Mobiel(Tekenaar &t)
{
    t.rechthoek(QRectF(44, 14, 62, 154), Donker, 13);
    t.rechthoek(QRectF(51, 32, 48, 96), Glas, 3);
    t.rechthoek(QRectF(65, 21, 20, 4), QColor(30, 30, 34), 2);
    t.ellips({75, 147}, 8, 8, QColor(120, 126, 136));
    // App tiles on the screen.
    const QColor tegels[] = {QColor(232, 84, 72), QColor(80, 170, 90), QColor(250, 190, 50),
                             QColor(70, 130, 220), QColor(160, 90, 200), QColor(40, 180, 190)};
    // Three tiles per row, 13 units apart, in two rows 14 apart.
    for (int i = 0; i < 6; ++i)
        t.rechthoek(QRectF(57 + (i % 3) * 13, 40 + (i / 3) * 14, 10, 10), tegels[i], 2);
    // Waves: it rings.
    for (int r = 10; r <= 26; r += 8) {
        QPainterPath golf;
        // Arcs of radius 10, 18 and 26 around (112, 34). Qt's arc angles run counter-clockwise, so
        // starting at 60 and sweeping -90 draws clockwise down to -30 degrees, right of the phone.
        golf.arcMoveTo(QRectF(112 - r, 34 - r, 2 * r, 2 * r), 60);
        golf.arcTo(QRectF(112 - r, 34 - r, 2 * r, 2 * r), 60, -90);
        t.lijn(golf, QColor(230, 90, 40), 3);
    }
}

void Envelop(Tekenaar &t)
{
    const QColor papier(246, 232, 196);
    // The body first, then the two lower fold lines, then the flap over them, then the seal on the
    // flap.
    t.rechthoek(QRectF(8, 48, 134, 96), papier, 4);
    t.lijn(QPointF(10, 142), QPointF(64, 98), papier.darker(150), 2);
    t.lijn(QPointF(140, 142), QPointF(86, 98), papier.darker(150), 2);
    t.veelhoek({{8, 50}, {75, 108}, {142, 50}}, papier.darker(106));
    // A wax seal on the flap.
    t.ellips({75, 104}, 12, 12, QColor(190, 30, 44));
    t.glans(cirkel({71, 100}, 4, 3), QColor(255, 255, 255, 110));
}

void Wereldbol(Tekenaar &t)
{
    const QPointF m(75, 84);
    // The stand.
    t.rechthoek(QRectF(71, 140, 8, 16), Staal);
    t.veelhoek({{46, 170}, {104, 170}, {94, 154}, {56, 154}}, Staal.darker(120));
    QPainterPath beugel;
    // An arc from 200 to 350 degrees in Qt's counter-clockwise angles, radius 68, so the bracket
    // runs under the globe, 8 units outside its radius of 60.
    beugel.arcMoveTo(QRectF(m.x() - 68, m.y() - 68, 136, 136), 200);
    beugel.arcTo(QRectF(m.x() - 68, m.y() - 68, 136, 136), 200, 150);
    t.lijn(beugel, Staal.darker(150), 4);
    t.ellips(m, 60, 60, QColor(64, 136, 218));
    // Land, kept inside the sea.
    const QPainterPath bol = cirkel(m, 59, 59);
    QPainterPath land1;
    land1.moveTo(40, 44);
    land1.cubicTo(60, 34, 82, 40, 80, 58);
    land1.cubicTo(78, 72, 60, 70, 58, 86);
    land1.cubicTo(56, 100, 40, 98, 34, 86);
    land1.cubicTo(26, 70, 28, 52, 40, 44);
    QPainterPath land2;
    land2.moveTo(92, 80);
    land2.cubicTo(110, 76, 126, 88, 124, 104);
    land2.cubicTo(122, 122, 104, 132, 96, 124);
    land2.cubicTo(88, 114, 84, 94, 92, 80);
    t.vlak(land1.intersected(bol), QColor(92, 176, 84));
    t.vlak(land2.intersected(bol), QColor(92, 176, 84));
    // Meridian and parallels.
    const QColor raster(200, 226, 250);
    // An ellipse 26 wide stands for a meridian. The three straight lines are the equator and two
    // parallels 30 units above and below.
    t.lijn(cirkel(m, 26, 60), raster, 1.4);
    t.lijn(QPointF(m.x() - 60, m.y()), QPointF(m.x() + 60, m.y()), raster, 1.4);
    t.lijn(QPointF(m.x() - 52, m.y() - 30), QPointF(m.x() + 52, m.y() - 30), raster, 1.4);
    t.lijn(QPointF(m.x() - 52, m.y() + 30), QPointF(m.x() + 52, m.y() + 30), raster, 1.4);
    t.glans(cirkel({55, 58}, 12, 8), QColor(255, 255, 255, 70));
}

void Spreekballon(Tekenaar &t)
{
    QPainterPath ballon = afgerond(QRectF(8, 26, 134, 96), 28);
    // The tail triangle is united with the box, so the balloon has one outline.
    ballon = ballon.united(veelhoekPad({{40, 112}, {26, 162}, {74, 118}}));
    t.vlak(ballon, QColor(255, 212, 76));
    for (int i = 0; i < 3; ++i)
        t.ellips({50.0 + 25 * i, 74}, 8, 8, QColor(110, 80, 20));
}

// ---------------------------------------------------------------- trades

void Hamer(Tekenaar &t)
{
    // Turns -32 degrees about (75, 92), so the coordinates below are relative to that point.
    const Gedraaid draai(t.painter(), {75, 92}, -32);
    t.rechthoek(QRectF(-8, -24, 16, 112), Hout, 7);
    t.rechthoek(QRectF(-9, 60, 18, 30), QColor(40, 40, 44), 7);
    QPainterPath kop = afgerond(QRectF(-22, -48, 52, 30), 3);
    // The claw: a split wedge bent back.
    QPainterPath klauw;
    klauw.moveTo(-20, -46);
    klauw.cubicTo(-40, -50, -54, -40, -62, -24);
    klauw.lineTo(-54, -22);
    klauw.cubicTo(-46, -32, -36, -34, -20, -22);
    klauw.closeSubpath();
    // Head and claw are united into one steel outline; the darker face is drawn after as a
    // separate piece.
    t.vlak(kop.united(klauw), Staal);
    t.rechthoek(QRectF(30, -52, 12, 38), Staal.darker(115), 2);
}

void Moersleutel(Tekenaar &t)
{
    const Gedraaid draai(t.painter(), {75, 92}, 38);
    QPainterPath sleutel = afgerond(QRectF(-9, -46, 18, 104), 8);
    // The jaw is a circle with a slot taken out. The eye's hole is subtracted last, so it also
    // cuts through the united shapes.
    QPainterPath bek = cirkel({0, -58}, 25, 25).subtracted(afgerond(QRectF(-9.5, -96, 19, 44), 2));
    QPainterPath oog = cirkel({0, 66}, 19, 19);
    sleutel = sleutel.united(bek).united(oog).subtracted(cirkel({0, 66}, 9, 9));
    t.vlak(sleutel, Staal);
    t.glans(afgerond(QRectF(-4, -40, 3, 90), 1.5), QColor(255, 255, 255, 100));
}

void Kwast(Tekenaar &t)
{
    const Gedraaid draai(t.painter(), {75, 96}, 28);
    t.rechthoek(QRectF(-8, 12, 16, 78), QColor(200, 52, 40), 8);
    t.ellips({0, 80}, 3, 3, Wit);
    QPainterPath haren;
    haren.moveTo(-15, -12);
    haren.cubicTo(-18, -40, -10, -62, 0, -74);
    haren.cubicTo(10, -62, 18, -40, 15, -12);
    haren.closeSubpath();
    // The bristles first, then the paint tip over them, then the steel ferrule over their base.
    t.vlak(haren, QColor(96, 64, 40));
    QPainterPath verf;
    verf.moveTo(-12, -46);
    verf.cubicTo(-8, -60, -4, -68, 0, -74);
    verf.cubicTo(4, -68, 8, -60, 12, -46);
    verf.cubicTo(4, -50, -4, -42, -12, -46);
    t.vlak(verf, QColor(56, 118, 222));
    t.rechthoek(QRectF(-15, -14, 30, 28), Staal, 2);
    t.lijn(QPointF(-15, -4), QPointF(15, -4), Staal.darker(160), 1.5);
}

void Schaar(Tekenaar &t)
{
    const QColor greep(232, 92, 40);
    // Arms from the pivot to the rings, then the rings.
    t.veelhoek({{70, 96}, {50, 128}, {59, 133}, {79, 100}}, greep);
    t.veelhoek({{80, 96}, {100, 128}, {91, 133}, {71, 100}}, greep);
    t.ring({46, 148}, 21, 17, 12, 9, greep);
    t.ring({104, 148}, 21, 17, 12, 9, greep);
    // Two blades that cross at the pivot.
    t.veelhoek({{84, 100}, {40, 10}, {34, 14}, {68, 92}}, Staal);
    t.veelhoek({{66, 100}, {110, 10}, {116, 14}, {82, 92}}, Staal);
    t.ellips({75, 94}, 5, 5, Donker);
}

void Zaag(Tekenaar &t)
{
    const Gedraaid draai(t.painter(), {72, 92}, -24);
    // The scale comes after the turn, so it works about the pivot; Gedraaid's restore undoes it as
    // well.
    t.painter().scale(0.9, 0.9); // the handle stays inside the box
    QPainterPath blad;
    blad.moveTo(-72, -18);
    blad.lineTo(48, -26);
    blad.lineTo(48, 22);
    // Teeth along the edge, from the handle to the tip.
    const int tanden = 14;
    // Fourteen teeth along the edge from (48, 22) to (-72, 4). Each spans 120 / 14 ≈ 8.57 units in
    // x, with its point 2 units left of and 7 units below the middle of its span. The first tooth
    // runs from (48, 22) via (41.7, 28.4) to (39.4, 20.7).
    for (int i = 0; i < tanden; ++i) {
        const double x0 = 48 - 120.0 * i / tanden, x1 = 48 - 120.0 * (i + 1) / tanden;
        const double y0 = 22 - 18.0 * i / tanden, y1 = 22 - 18.0 * (i + 1) / tanden;
        blad.lineTo((x0 + x1) / 2 - 2, (y0 + y1) / 2 + 7);
        blad.lineTo(x1, y1);
    }
    blad.closeSubpath();
    t.vlak(blad, QColor(196, 202, 212));
    // The handle is a rounded block with the grip hole subtracted.
    QPainterPath handvat = afgerond(QRectF(38, -40, 48, 68), 16).subtracted(afgerond(QRectF(52, -26, 22, 34), 10));
    t.vlak(handvat, Hout);
    for (int i = 0; i < 3; ++i)
        t.ellips({44, -30.0 + 22 * i}, 2.8, 2.8, Goud);
}

// ---------------------------------------------------------------- transport

void Auto(Tekenaar &t)
{
    const QColor rood(214, 44, 40);
    QPainterPath wagen = afgerond(QRectF(8, 94, 134, 40), 12);
    // The roof outline is united with the lower body; the windows are drawn over it.
    wagen = wagen.united(veelhoekPad({{34, 100}, {50, 62}, {102, 62}, {124, 100}}));
    t.vlak(wagen, rood);
    t.veelhoek({{44, 96}, {56, 68}, {73, 68}, {73, 96}}, Glas);
    t.veelhoek({{78, 96}, {78, 68}, {98, 68}, {114, 96}}, Glas);
    t.lijn(QPointF(75, 100), QPointF(75, 128), rood.darker(170), 1.5);
    t.rechthoek(QRectF(80, 106, 10, 3), rood.darker(170), 1.5);
    t.ellips({137, 108}, 5, 4, QColor(255, 226, 120));
    t.rechthoek(QRectF(6, 104, 8, 6), QColor(250, 120, 60), 2);
    for (double x : {42.0, 110.0}) {
        t.ellips({x, 134}, 17, 17, QColor(40, 40, 46));
        t.ellips({x, 134}, 7, 7, QColor(196, 198, 204));
    }
}

void Fiets(Tekenaar &t)
{
    const QColor frame(36, 150, 96), band(40, 40, 44);
    const QPointF achter(38, 126), voor(114, 126), trapas(72, 126), zadel(62, 82), stuur(104, 84);
    for (QPointF as : {achter, voor}) {
        // The tyre is a ring, and the spokes, every 45 degrees (22.5 × i × 2), lie on top of it;
        // the hub comes last.
        t.ring(as, 31, 31, 26, 26, band);
        for (int i = 0; i < 8; ++i)
            t.lijn(as, opCirkel(as, 26, 22.5 * i * 2), QColor(150, 150, 156), 1);
        t.ellips(as, 4, 4, Staal);
    }
    // One path with three subpaths, each started by moveTo, so the whole frame is one stroke of
    // one width.
    QPainterPath buizen(achter);
    buizen.lineTo(trapas);
    buizen.lineTo(zadel);
    buizen.lineTo(achter);
    buizen.moveTo(zadel);
    buizen.lineTo(stuur);
    buizen.lineTo(trapas);
    buizen.moveTo(stuur);
    buizen.lineTo(voor);
    t.lijn(buizen, frame, 5);
    QPainterPath stang(stuur);
    stang.lineTo(100, 70);
    stang.lineTo(114, 66);
    t.lijn(stang, band, 4);
    t.lijn(QPointF(zadel.x() - 2, zadel.y() - 2), QPointF(60, 76), band, 4);
    t.rechthoek(QRectF(48, 70, 24, 7), band, 3.5);
    t.lijn(QPointF(62, 136), QPointF(82, 116), band, 3);
    t.ellips(trapas, 6, 6, Staal);
}

void Vrachtwagen(Tekenaar &t)
{
    const QColor laadbak(44, 92, 172), cabine(246, 188, 40);
    t.rechthoek(QRectF(4, 54, 92, 78), laadbak, 3);
    t.glans(afgerond(QRectF(12, 86, 76, 8), 2), QColor(255, 255, 255, 150));
    t.veelhoek({{98, 74}, {126, 74}, {146, 100}, {146, 132}, {98, 132}}, cabine);
    t.veelhoek({{104, 80}, {123, 80}, {138, 100}, {104, 100}}, Glas);
    t.rechthoek(QRectF(140, 114, 8, 6), QColor(255, 226, 120), 2);
    t.rechthoek(QRectF(2, 130, 148, 6), Donker, 2);
    for (double x : {28.0, 72.0, 124.0}) {
        t.ellips({x, 138}, 15, 15, QColor(40, 40, 46));
        t.ellips({x, 138}, 6, 6, QColor(196, 198, 204));
    }
}

void Vliegtuig(Tekenaar &t)
{
    const QColor romp(236, 240, 246), accent(206, 40, 48);
    // The shapes above the body come first, the body covers their bases, and the lower wing and
    // tail piece are drawn last, in front.
    t.veelhoek({{66, 84}, {90, 84}, {78, 40}, {66, 40}}, QColor(200, 206, 216));
    t.veelhoek({{14, 86}, {32, 86}, {20, 46}, {8, 46}}, accent);
    QPainterPath lijf = afgerond(QRectF(8, 80, 130, 28), 14);
    lijf = lijf.united(cirkel({134, 94}, 12, 12));
    t.vlak(lijf, romp);
    t.glans(afgerond(QRectF(14, 98, 118, 4), 2), QColor(206, 40, 48, 200));
    for (int i = 0; i < 7; ++i)
        t.ellips({44.0 + 11 * i, 90}, 3, 3, QColor(60, 110, 180));
    t.veelhoek({{132, 86}, {142, 88}, {144, 94}, {134, 94}}, QColor(60, 110, 180));
    t.veelhoek({{62, 100}, {92, 100}, {74, 150}, {56, 150}}, QColor(210, 214, 222));
    t.veelhoek({{10, 100}, {28, 100}, {20, 118}, {8, 118}}, accent.darker(110));
}

void Zeilboot(Tekenaar &t)
{
    t.lijn(QPointF(75, 18), QPointF(75, 134), QColor(90, 60, 30), 3.5);
    t.veelhoek({{75, 18}, {92, 24}, {75, 30}}, QColor(220, 40, 40));
    t.veelhoek({{79, 30}, {79, 126}, {134, 126}}, Wit);
    t.veelhoek({{71, 40}, {71, 126}, {26, 126}}, QColor(250, 222, 170));
    QPainterPath romp;
    romp.moveTo(16, 132);
    romp.lineTo(134, 132);
    romp.quadTo(124, 156, 110, 160);
    romp.lineTo(40, 160);
    romp.quadTo(24, 152, 16, 132);
    t.vlak(romp, QColor(150, 88, 48));
    // Six waves, each 23 units wide, from x 6 to 144; each dips toward 160 and swells toward 176
    // between points on y 168.
    QPainterPath golf(QPointF(6, 168));
    for (int i = 0; i < 6; ++i)
        golf.cubicTo(6 + 23.0 * i + 8, 160, 6 + 23.0 * i + 15, 176, 6 + 23.0 * (i + 1), 168);
    t.lijn(golf, QColor(60, 140, 220), 3);
}

// ---------------------------------------------------------------- nature

void Tulp(Tekenaar &t)
{
    QPainterPath steel(QPointF(75, 172));
    steel.quadTo(70, 130, 75, 92);
    t.lijn(steel, QColor(60, 130, 50), 5);
    QPainterPath links;
    links.moveTo(73, 164);
    links.cubicTo(50, 150, 34, 124, 36, 100);
    links.cubicTo(56, 116, 70, 136, 73, 164);
    t.vlak(links, Groen);
    QPainterPath rechts;
    rechts.moveTo(76, 154);
    rechts.cubicTo(96, 140, 112, 122, 114, 104);
    rechts.cubicTo(96, 112, 82, 130, 76, 154);
    t.vlak(rechts, Groen);
    QPainterPath bloem;
    // Three straight zigzags make the points of the crown, and the two curves close it into a cup
    // around (75, 100).
    bloem.moveTo(46, 46);
    bloem.lineTo(60, 66);
    bloem.lineTo(75, 36);
    bloem.lineTo(90, 66);
    bloem.lineTo(104, 46);
    bloem.cubicTo(112, 78, 102, 100, 75, 100);
    bloem.cubicTo(48, 100, 38, 78, 46, 46);
    t.vlak(bloem, QColor(232, 62, 92));
    t.lijn(QPointF(75, 62), QPointF(75, 96), QColor(180, 30, 60), 1.5);
}

void Zonnebloem(Tekenaar &t)
{
    const QPointF hart(75, 68);
    t.lijn(QPointF(75, 100), QPointF(77, 176), QColor(60, 130, 50), 6);
    QPainterPath blad;
    blad.moveTo(77, 150);
    blad.cubicTo(96, 130, 118, 128, 130, 136);
    blad.cubicTo(116, 150, 96, 156, 77, 150);
    t.vlak(blad, Groen);
    // Sixteen petals 22.5 degrees apart, each drawn in a frame turned about the heart and reaching
    // from 18 to 52 units out. The heart, radius 24, is drawn after them and covers their inner
    // ends. Gedraaid restores the painter at the end of each pass.
    for (int i = 0; i < 16; ++i) {
        const Gedraaid draai(t.painter(), hart, 22.5 * i);
        QPainterPath kroonblad;
        kroonblad.moveTo(18, 0);
        kroonblad.cubicTo(30, -10, 46, -6, 52, 0);
        kroonblad.cubicTo(46, 6, 30, 10, 18, 0);
        t.vlak(kroonblad, QColor(250, 196, 36));
    }
    t.ellips(hart, 24, 24, QColor(122, 72, 30));
    // Seeds sit on rings 8, 13 and 18 units out. The ring is chosen by i % 3, which also shifts
    // the angle by 0, 10 or 20 degrees.
    for (int i = 0; i < 12; ++i)
        t.glans(cirkel(opCirkel(hart, 8 + (i % 3) * 5, 30 * i + (i % 3) * 10), 1.8, 1.8), QColor(70, 40, 16));
}

void Boom(Tekenaar &t)
{
    t.veelhoek({{64, 176}, {86, 176}, {82, 112}, {68, 112}}, QColor(132, 84, 44));
    QPainterPath kruin = cirkel({75, 58}, 42, 40);
    kruin = kruin.united(cirkel({42, 88}, 32, 28)).united(cirkel({108, 88}, 32, 28)).united(cirkel({75, 104}, 30, 22));
    t.vlak(kruin, QColor(64, 150, 60));
    for (QPointF appel : {QPointF(56, 70), QPointF(96, 60), QPointF(86, 98), QPointF(44, 98), QPointF(112, 92)})
        t.ellips(appel, 6, 6, QColor(220, 44, 40));
}

void Blad(Tekenaar &t)
{
    QPainterPath blad;
    blad.moveTo(30, 158);
    blad.cubicTo(16, 90, 70, 26, 136, 14);
    blad.cubicTo(134, 86, 96, 150, 30, 158);
    t.vlak(blad, QColor(104, 176, 60));
    QPainterPath nerf(QPointF(30, 158));
    nerf.quadTo(76, 100, 130, 20);
    t.lijn(nerf, QColor(60, 120, 40), 2.5);
    // Five vein pairs at s = i / 6 along the midrib. The point lies on the straight line from (30,
    // 158) to (130, 20), pushed out by a sine bump; for i = 3 it is (30 + 50 + 6, 158 − 69 + 8) =
    // (86, 97). The left veins shrink from (-20, -8) toward (-12, -16) and the right ones from 15
    // to 11 units.
    for (int i = 1; i <= 5; ++i) {
        const double s = i / 6.0;
        const QPointF op(30 + (130 - 30) * s + 6 * std::sin(s * M_PI), 158 + (20 - 158) * s + 8 * std::sin(s * M_PI));
        t.lijn(op, op + QPointF(-22 + 2 * i, -6 - 2 * i), QColor(60, 120, 40), 1.5);
        t.lijn(op, op + QPointF(16 - i, 16 - i), QColor(60, 120, 40), 1.5);
    }
    t.lijn(QPointF(30, 158), QPointF(18, 174), QColor(60, 120, 40), 3);
}

void Zon(Tekenaar &t)
{
    const QPointF m(75, 90);
    for (int i = 0; i < 12; ++i) {
        const double a = 30.0 * i;
        // Each ray is a triangle whose base corners lie 11 degrees either side on the radius-40
        // circle, with its tip at radius 68. The disk drawn next covers the bases.
        t.veelhoek({opCirkel(m, 40, a - 11), opCirkel(m, 68, a), opCirkel(m, 40, a + 11)}, QColor(250, 150, 30));
    }
    t.ellips(m, 40, 40, QColor(255, 212, 50));
    t.glans(cirkel({62, 76}, 12, 9), QColor(255, 255, 255, 90));
}

// ---------------------------------------------------------------- office

void Camera(Tekenaar &t)
{
    QPainterPath lijf = afgerond(QRectF(8, 58, 134, 88), 10);
    lijf = lijf.united(veelhoekPad({{44, 62}, {54, 40}, {96, 40}, {106, 62}}));
    t.vlak(lijf, Donker);
    t.rechthoek(QRectF(110, 48, 20, 10), QColor(210, 44, 40), 3);
    t.rechthoek(QRectF(18, 68, 22, 12), QColor(232, 234, 238), 2);
    t.ellips({75, 104}, 34, 34, QColor(156, 160, 168));
    t.ellips({75, 104}, 24, 24, QColor(30, 40, 72));
    t.ellips({75, 104}, 12, 12, QColor(60, 84, 140));
    t.glans(cirkel({66, 95}, 6, 5), QColor(255, 255, 255, 170));
}

void Computer(Tekenaar &t)
{
    t.veelhoek({{62, 112}, {88, 112}, {96, 138}, {54, 138}}, QColor(150, 154, 162));
    t.rechthoek(QRectF(34, 136, 82, 10), QColor(150, 154, 162), 4);
    t.rechthoek(QRectF(8, 18, 134, 98), Donker, 6);
    t.rechthoek(QRectF(16, 26, 118, 80), QColor(86, 156, 226), 1);
    t.glans(veelhoekPad({{16, 26}, {70, 26}, {30, 106}, {16, 106}}), QColor(255, 255, 255, 50));
    t.rechthoek(QRectF(14, 154, 122, 20), QColor(212, 214, 220), 3);
    // Two rows of ten keys, 11.5 units apart, on the keyboard drawn just before.
    for (int rij = 0; rij < 2; ++rij)
        for (int i = 0; i < 10; ++i)
            t.rechthoek(QRectF(19 + 11.5 * i, 157 + 8 * rij, 9, 6), QColor(244, 244, 246), 1);
}

void Vulpen(Tekenaar &t)
{
    QPainterPath inkt(QPointF(20, 168));
    inkt.cubicTo(50, 150, 70, 176, 100, 160);
    t.lijn(inkt, QColor(40, 70, 160), 3);
    // The ink line is drawn before the turn, so it stays level; the pen below is relative to (75,
    // 86), turned 40 degrees.
    const Gedraaid draai(t.painter(), {75, 86}, 40);
    t.rechthoek(QRectF(-11, -70, 22, 100), QColor(32, 52, 124), 10);
    t.rechthoek(QRectF(-12, -18, 24, 7), Goud, 1.5);
    t.rechthoek(QRectF(9, -66, 5, 44), Goud, 2);
    QPainterPath punt;
    punt.moveTo(-10, 30);
    punt.lineTo(10, 30);
    punt.quadTo(8, 52, 0, 74);
    punt.quadTo(-8, 52, -10, 30);
    t.vlak(punt, Goud);
    t.lijn(QPointF(0, 44), QPointF(0, 68), Goud.darker(190), 1.4);
    t.ellips({0, 44}, 2.5, 2.5, Goud.darker(190));
}

void Koffer(Tekenaar &t)
{
    const QColor leer(142, 86, 46);
    t.vlak(afgerond(QRectF(52, 36, 46, 30), 9).subtracted(afgerond(QRectF(60, 44, 30, 22), 4)), leer.darker(140));
    t.rechthoek(QRectF(8, 58, 134, 100), leer, 8);
    t.lijn(QPointF(10, 96), QPointF(140, 96), leer.darker(170), 2);
    t.rechthoek(QRectF(36, 90, 14, 12), Goud, 2);
    t.rechthoek(QRectF(100, 90, 14, 12), Goud, 2);
}

void Klok(Tekenaar &t)
{
    const QPointF m(75, 92);
    t.ellips(m, 64, 64, QColor(204, 52, 52));
    t.ellips(m, 54, 54, Wit);
    // Twelve ticks. Every third one (i % 3 == 0, at 0, 90, 180 and 270 degrees) starts at radius
    // 40 instead of 45 and is 4 wide instead of 2.
    for (int i = 0; i < 12; ++i)
        t.lijn(opCirkel(m, i % 3 == 0 ? 40 : 45, 30.0 * i), opCirkel(m, 50, 30.0 * i), Donker, i % 3 == 0 ? 4 : 2);
    t.lijn(m, opCirkel(m, 28, 210), Donker, 5);
    t.lijn(m, opCirkel(m, 42, 300), Donker, 3.5);
    t.ellips(m, 5, 5, QColor(204, 52, 52));
}

// ---------------------------------------------------------------- home

void Huis(Tekenaar &t)
{
    // The chimney comes first, so the roof drawn after it covers its base.
    t.rechthoek(QRectF(98, 32, 18, 40), QColor(150, 64, 44));
    t.rechthoek(QRectF(24, 80, 102, 92), QColor(242, 222, 180));
    t.veelhoek({{8, 86}, {75, 24}, {142, 86}}, QColor(184, 62, 42));
    t.rechthoek(QRectF(62, 116, 28, 56), QColor(122, 72, 40), 2);
    t.ellips({84, 146}, 2.5, 2.5, Goud);
    for (double x : {32.0, 96.0}) {
        t.rechthoek(QRectF(x, 96, 24, 24), Glas, 1);
        t.lijn(QPointF(x + 12, 96), QPointF(x + 12, 120), QColor(255, 255, 255), 2);
        t.lijn(QPointF(x, 108), QPointF(x + 24, 108), QColor(255, 255, 255), 2);
    }
}

void Sleutel(Tekenaar &t)
{
    const Gedraaid draai(t.painter(), {75, 92}, -30);
    // The bow is a circle minus an off-centre hole, united with the shaft and two bits into one
    // gold outline.
    QPainterPath sleutel = cirkel({0, -46}, 27, 27).subtracted(cirkel({0, -50}, 11, 11));
    sleutel = sleutel.united(afgerond(QRectF(-6, -22, 12, 98), 3));
    sleutel = sleutel.united(afgerond(QRectF(4, 50, 16, 9), 1)).united(afgerond(QRectF(4, 64, 11, 9), 1));
    t.vlak(sleutel, Goud);
    t.glans(afgerond(QRectF(-3, -18, 2.5, 88), 1), QColor(255, 255, 255, 120));
}

void Koffiekop(Tekenaar &t)
{
    const QColor kop(58, 118, 204);
    for (int i = 0; i < 3; ++i) {
        QPainterPath damp(QPointF(50.0 + 20 * i, 58));
        damp.cubicTo(42.0 + 20 * i, 46, 58.0 + 20 * i, 36, 50.0 + 20 * i, 20);
        t.lijn(damp, QColor(160, 160, 166), 3);
    }
    t.ellips({75, 160}, 64, 12, QColor(230, 232, 238));
    // The handle ring comes before the cup, so the cup covers its inner half. The coffee surface
    // is drawn last, over the rim.
    t.vlak(cirkel({112, 96}, 22, 22).subtracted(cirkel({112, 96}, 12, 12)), kop);
    QPainterPath beker;
    beker.moveTo(22, 68);
    beker.lineTo(122, 68);
    beker.cubicTo(122, 120, 108, 154, 72, 154);
    beker.cubicTo(36, 154, 22, 120, 22, 68);
    t.vlak(beker, kop);
    t.ellips({72, 68}, 50, 9, QColor(112, 62, 30));
}

void Hart(Tekenaar &t)
{
    QPainterPath hart;
    hart.moveTo(75, 166);
    hart.cubicTo(20, 122, 4, 86, 18, 56);
    hart.cubicTo(32, 26, 70, 28, 75, 60);
    hart.cubicTo(80, 28, 118, 26, 132, 56);
    hart.cubicTo(146, 86, 130, 122, 75, 166);
    t.vlak(hart, QColor(222, 40, 62));
    t.glans(cirkel({42, 62}, 11, 8), QColor(255, 255, 255, 110));
}

void Gloeilamp(Tekenaar &t)
{
    const QPointF m(75, 68);
    // Seven rays from 180 to 360 degrees in opCirkel's clockwise angles: from the left, over the
    // top, to the right.
    for (int i = 0; i < 7; ++i) {
        const double a = 180 + 30.0 * i;
        t.lijn(opCirkel(m, 50, a), opCirkel(m, 64, a), QColor(250, 170, 30), 3);
    }
    QPainterPath glas = cirkel(m, 40, 40).united(veelhoekPad({{56, 100}, {94, 100}, {90, 126}, {60, 126}}));
    t.vlak(glas, QColor(255, 234, 120));
    // Two support wires and the coil between them.
    QPainterPath draad(QPointF(65, 122));
    // Four loops of the coil, each 3.5 units further right and bulging up to y 79, run between the
    // left and right support wires.
    draad.lineTo(68, 88);
    for (int i = 0; i < 4; ++i)
        draad.cubicTo(69 + 3.5 * i, 79, 72.5 + 3.5 * i, 79, 71.5 + 3.5 * i, 88);
    draad.lineTo(85, 122);
    t.lijn(draad, QColor(150, 110, 40), 1.8);
    t.rechthoek(QRectF(60, 124, 30, 30), QColor(170, 174, 182), 3);
    for (int i = 0; i < 3; ++i)
        t.lijn(QPointF(60, 132 + 8.0 * i), QPointF(90, 128 + 8.0 * i), QColor(110, 114, 122), 1.5);
    t.rechthoek(QRectF(67, 154, 16, 9), Donker, 3);
    t.glans(cirkel({62, 56}, 9, 13), QColor(255, 255, 255, 120));
}

// ---------------------------------------------------------------- placing and writing

void Plaats(Tekenaar &t, Motief m, QPointF plek, double schaal, double draai)
{
    QPainter &p = t.painter();
    p.save();
    // Moves to the centre of the scaled box at plek, turns there and scales, then shifts back by
    // half the unscaled box so the motif's centre lands on that point. With draai at 0, the box's
    // top-left lands on plek and the motif covers Breedte × schaal by Hoogte × schaal.
    p.translate(plek + QPointF(Breedte * schaal / 2, Hoogte * schaal / 2));
    p.rotate(draai);
    p.scale(schaal, schaal);
    p.translate(-Breedte / 2, -Hoogte / 2);
    // The motif draws through the same Tekenaar and so keeps its style; the save and restore leave
    // the painter as it was.
    m(t);
    p.restore();
}

bool SchrijfBmp(const QImage &beeld, const QString &pad)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded into memory first; if encoding fails, && skips WriteFile and no file is
    // written.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    return writer.write(beeld) && MakeData::WriteFile(pad, bytes);
}

} // namespace Motieven
