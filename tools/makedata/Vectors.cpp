// The line-art pictures "Vectors/*.vec": black lines on white, 1-bit
// bitmaps, most larger than the window's 442 x 233 view so that they scroll,
// each with several objects to cut out; one smaller than the view.
#include "MakeData.h"
#include "Motieven.h"

#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

using namespace Motieven;

namespace {

// Pen width of every stroke in these pictures; it is also handed to each Tekenaar that raster and
// teken create.
constexpr double Lijn = 2; // pixels

// ---------------------------------------------------------------- ornaments

QPainterPath spiraal(QPointF m, double r0, double slagen, double beginGraden, int richting)
{
    QPainterPath pad;
    // Ninety segments per turn, so 1.6 turns gives 144 segments and 145 points; the curve stays
    // smooth however many turns are asked for.
    const int stappen = int(90 * slagen);
    for (int i = 0; i <= stappen; ++i) {
        const double s = double(i) / stappen;
        // The angle runs from beginGraden through `slagen` full turns; richting of +1 or -1 picks
        // the sense, and in the y-down picture +1 turns clockwise.
        const double a = qDegreesToRadians(beginGraden) + richting * s * slagen * 2 * M_PI;
        // The radius shrinks linearly to a fifth of r0 at the last point, so the line winds
        // inward: with r0 16 it ends 3.2 px from m.
        const double r = r0 * (1 - 0.8 * s);
        const QPointF q(m.x() + r * std::cos(a), m.y() + r * std::sin(a));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    return pad;
}

// A line curving from a to b, pulled toward c.
void kromme(Tekenaar &t, QPointF a, QPointF c, QPointF b)
{
    QPainterPath pad(a);
    // A quadratic curve passes through a and b but only bends toward c, without reaching it.
    pad.quadTo(c, b);
    t.lijn(pad, Qt::black, Lijn);
}

// A leaf of length 2 rx, laid along the direction `graden` at m.
void blaadje(Tekenaar &t, QPointF m, double rx, double ry, double graden)
{
    QPainter &p = t.painter();
    // The leaf is built round the origin along the x axis and moved into place by the painter;
    // restore puts the transform back so later drawing is not turned.
    p.save();
    p.translate(m);
    p.rotate(graden);
    QPainterPath blad;
    blad.moveTo(-rx, 0);
    // Each edge is a quadratic with its control point 2 ry off the axis, and such a curve reaches
    // half that offset at its middle, so the leaf is 2 ry wide.
    blad.quadTo(0, -2 * ry, rx, 0);
    blad.quadTo(0, 2 * ry, -rx, 0);
    t.vlak(blad, Qt::black);
    p.restore();
}

void ster(Tekenaar &t, QPointF m, double r, int punten = 5)
{
    QPainterPath pad;
    // The outline has 2 × punten corners, 180 / punten degrees apart, alternating between the full
    // radius and 0.42 of it; five points give ten corners 36 degrees apart, the first straight up
    // at -90.
    for (int i = 0; i < 2 * punten; ++i) {
        const double a = qDegreesToRadians(-90 + 180.0 * i / punten);
        const double straal = i % 2 ? r * 0.42 : r;
        const QPointF q(m.x() + straal * std::cos(a), m.y() + straal * std::sin(a));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    pad.closeSubpath();
    t.vlak(pad, Qt::black);
}

// A corner flourish in a box of 180 x 180 with the corner at the top left.
void hoekkrul(Tekenaar &t)
{
    // Two nested quarter curves bow toward the corner; the spirals below curl near the two ends of
    // the outer curve.
    kromme(t, {14, 170}, {14, 14}, {170, 14});
    kromme(t, {40, 148}, {40, 40}, {148, 40});
    t.lijn(spiraal({30, 158}, 16, 1.6, 180, -1), Qt::black, Lijn);
    t.lijn(spiraal({158, 30}, 16, 1.6, 270, 1), Qt::black, Lijn);
    for (double s : {0.3, 0.5, 0.7}) {
        // Points and directions along the quadratic curve (14,170) (14,14) (170,14).
        const double u = 1 - s;
        // The quadratic Bézier point u²P0 + 2usP1 + s²P2 of the outer curve; at s 0.5 it is (53,
        // 53).
        const QPointF q(u * u * 14 + 2 * u * s * 14 + s * s * 170, u * u * 170 + 2 * u * s * 14 + s * s * 14);
        // The curve's derivative 2u(P1 − P0) + 2s(P2 − P1); at s 0.5 it is (156, −156), giving -45
        // degrees.
        const QPointF d(2 * u * 0 + 2 * s * 156, 2 * u * -156 + 2 * s * 0);
        const double graden = qRadiansToDegrees(std::atan2(d.y(), d.x()));
        // Each leaf sits 10 px in on both axes from the curve, turned 40 degrees off its
        // direction; at s 0.5 that is (63, 63) at -85 degrees.
        blaadje(t, q + QPointF(10, 10), 11, 4, graden - 40);
    }
    // A small filled diamond right in the corner, centred on (26, 26).
    t.veelhoek({{26, 16}, {36, 26}, {26, 36}, {16, 26}}, Qt::black);
}

void laurier(Tekenaar &t, QPointF m, double r)
{
    for (int kant : {-1, 1}) {
        QPainterPath tak;
        const QRectF cirkel(m.x() - r, m.y() - r, 2 * r, 2 * r);
        // Angles are in the picture's y-down degrees, where 90 is straight down: the left branch
        // runs from 250 (upper left) to 110 (lower left), the right from -70 to 70, so both go top
        // to bottom and leave a 40 degree gap at the top and at the bottom.
        const double begin = kant < 0 ? 250 : -70, eind = kant < 0 ? 110 : 70; // down the left or the right
        // QPainterPath counts arc angles counter-clockwise with y up, so the y-down angles are
        // negated to land on the same points as the cos and sin below.
        tak.arcMoveTo(cirkel, -begin);
        tak.arcTo(cirkel, -begin, -(eind - begin));
        t.lijn(tak, Qt::black, Lijn);
        for (int i = 1; i <= 8; ++i) {
            // Leaves sit at 1/9 to 8/9 of the branch, so none falls on its ends.
            const double a = begin + (eind - begin) * i / 9.0;
            const QPointF op(m.x() + r * std::cos(qDegreesToRadians(a)), m.y() + r * std::sin(qDegreesToRadians(a)));
            // The branch's tangent at this point, turned the same way for both sides by kant.
            const double raak = a + 90 * kant;
            // A pair of leaves 9 px out from and 9 px in from the branch, tilted 30 degrees to
            // opposite sides of the tangent so they spread apart.
            blaadje(t, op + QPointF(std::cos(qDegreesToRadians(a)) * 9, std::sin(qDegreesToRadians(a)) * 9), 10, 4,
                    raak - 30 * kant);
            blaadje(t, op - QPointF(std::cos(qDegreesToRadians(a)) * 9, std::sin(qDegreesToRadians(a)) * 9), 10, 4,
                    raak + 30 * kant);
        }
    }
    // The star fills the gap at the top of the wreath, 4 px below the circle's highest point.
    ster(t, {m.x(), m.y() - r + 4}, 10);
}

void scheidingslijn(Tekenaar &t, double x0, double x1, double y)
{
    // With x0 30 and x1 410 the middle is 220: lines run 54 to 204 and 236 to 386, the diamond
    // spans 208 to 232 and the dots sit at 125 and 315.
    const double midden = (x0 + x1) / 2;
    t.lijn(QPointF(x0 + 24, y), QPointF(midden - 16, y), Qt::black, Lijn);
    t.lijn(QPointF(midden + 16, y), QPointF(x1 - 24, y), Qt::black, Lijn);
    t.veelhoek({{midden, y - 12}, {midden + 12, y}, {midden, y + 12}, {midden - 12, y}}, Qt::black);
    // The end spirals turn in opposite senses so the two ends mirror each other.
    t.lijn(spiraal({x0 + 14, y - 8}, 10, 1.4, 90, 1), Qt::black, Lijn);
    t.lijn(spiraal({x1 - 14, y - 8}, 10, 1.4, 90, -1), Qt::black, Lijn);
    for (double d : {0.25, 0.75})
        t.ellips({x0 + (x1 - x0) * d, y}, 3.5, 3.5, Qt::black);
}

void golflijn(Tekenaar &t, double x0, double x1, double y)
{
    QPainterPath golf(QPointF(x0, y));
    // One wave per whole 40 px of width, truncated: 440 to 690 gives 6 waves of about 41.7 px.
    const int bogen = int((x1 - x0) / 40);
    for (int i = 0; i < bogen; ++i) {
        const double a = x0 + (x1 - x0) * i / bogen, b = x0 + (x1 - x0) * (i + 1) / bogen;
        // Each wave is one cubic whose control points lie 16 px above and then 16 px below the
        // baseline, giving an S that starts and ends on y.
        golf.cubicTo(a + (b - a) / 3, y - 16, a + 2 * (b - a) / 3, y + 16, b, y);
    }
    t.lijn(golf, Qt::black, Lijn);
    for (int i = 0; i < bogen; ++i)
        t.ellips({x0 + (x1 - x0) * (i + 0.25) / bogen, y - 18}, 3, 3, Qt::black);
}

void kader(Tekenaar &t, const QRectF &r)
{
    QPainterPath buiten, binnen;
    buiten.addRoundedRect(r, 18, 18);
    // The inner frame is set 9 px in, with a smaller corner radius so the band between the two
    // stays about as wide at the corners.
    binnen.addRoundedRect(r.adjusted(9, 9, -9, -9), 12, 12);
    t.lijn(buiten, Qt::black, Lijn);
    t.lijn(binnen, Qt::black, Lijn);
    // Four-pointed stars 24 px in from each corner of the outer frame.
    for (QPointF hoek : {r.topLeft() + QPointF(24, 24), r.topRight() + QPointF(-24, 24),
                         r.bottomLeft() + QPointF(24, -24), r.bottomRight() + QPointF(-24, -24)})
        ster(t, hoek, 7, 4);
}

void lint(Tekenaar &t)
{
    // The tails behind, notched, with their folds.
    t.veelhoek({{18, 92}, {92, 92}, {92, 160}, {18, 160}, {42, 126}}, Qt::black);
    // Mirror of the left tail about x 200, the band's middle.
    t.veelhoek({{382, 92}, {308, 92}, {308, 160}, {382, 160}, {358, 126}}, Qt::black);
    // Small triangles where the band meets each tail, showing the fold.
    t.veelhoek({{70, 140}, {92, 160}, {92, 140}}, Qt::black);
    t.veelhoek({{330, 140}, {308, 160}, {308, 140}}, Qt::black);
    QPainterPath band;
    band.moveTo(70, 66);
    // Both long edges bow upward through a control point at x 200, so the band arcs like a banner;
    // the bottom edge follows the top 74 px lower.
    band.quadTo(200, 40, 330, 66);
    band.lineTo(330, 140);
    band.quadTo(200, 114, 70, 140);
    band.closeSubpath();
    t.vlak(band, Qt::black);
    kromme(t, {80, 78}, {200, 54}, {320, 78});
    kromme(t, {80, 128}, {200, 104}, {320, 128});
    ster(t, {200, 22}, 14);
    ster(t, {160, 30}, 8);
    ster(t, {240, 30}, 8);
}

// ---------------------------------------------------------------- the pictures

struct Plaatsing {
    // The scale multiplies the grid's own scale, and the defaults let an entry such as {Hamer}
    // stand for full size, unturned.
    Motief motief;
    double schaal = 1;
    double draai = 0;
};

// Motifs in a grid of `kolommen` columns, each in a cell of its scaled box plus a margin.
QImage raster(const std::vector<Plaatsing> &motieven, int kolommen, double schaal, double marge)
{
    // Rows by rounding up: 8 motifs in 4 columns give 2 rows, 10 in 5 give 2.
    const int rijen = int((motieven.size() + std::size_t(kolommen) - 1) / std::size_t(kolommen));
    const double celB = Breedte * schaal + marge, celH = Motieven::Hoogte * schaal + marge;
    // The extra marge gives the right and bottom edges the same margin as the left and top.
    QImage img(int(std::ceil(kolommen * celB + marge)), int(std::ceil(rijen * celH + marge)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Tekenaar t(p, Tekenaar::Lijnwerk, Lijn);
    for (std::size_t i = 0; i < motieven.size(); ++i) {
        const Plaatsing &m = motieven[i];
        // Cells fill row by row: index 5 in 4 columns is column 1 of row 1.
        const int k = int(i) % kolommen, r = int(i) / kolommen;
        // Smaller motifs sit in the middle of their cell.
        const double extra = (1 - m.schaal) * schaal;
        // The unused part of the box is split evenly: with grid scale 1.2 and motif scale 0.8,
        // extra is 0.24 and the motif moves in by 0.12 of the width and height.
        const QPointF plek(marge + k * celB + Breedte * extra / 2, marge + r * celH + Motieven::Hoogte * extra / 2);
        Plaats(t, m.motief, plek, schaal * m.schaal, m.draai);
    }
    return img;
}

QImage teken(int breedte, int hoogte, const std::function<void(Tekenaar &)> &werk)
{
    // Every picture starts white, so undrawn pixels come out white after the one-bit conversion in
    // generate.
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Tekenaar t(p, Tekenaar::Lijnwerk, Lijn);
    werk(t);
    return img;
}

QImage ornamenten()
{
    return teken(720, 620, [](Tekenaar &t) {
        QPainter &p = t.painter();
        hoekkrul(t);
        // translate(720, 0) then scale(-1, 1) mirrors the flourish into the top right corner of
        // the 720 px wide picture.
        p.save();
        p.translate(720, 0);
        p.scale(-1, 1);
        hoekkrul(t);
        p.restore();
        laurier(t, {360, 120}, 82);
        scheidingslijn(t, 30, 410, 268);
        for (int i = 0; i < 3; ++i)
            ster(t, {480.0 + 90 * i, 268}, 26);
        kader(t, QRectF(30, 330, 360, 200));
        golflijn(t, 440, 690, 360);
        p.save();
        // scale(-1, -1) turns the flourish half round, putting its corner at (700, 600), 20 px in
        // from the bottom right.
        p.translate(700, 600);
        p.scale(-1, -1);
        hoekkrul(t);
        p.restore();
        scheidingslijn(t, 30, 390, 580);
    });
}

struct Lijnwerk {
    // The name becomes the file name "<naam>.vec"; maak draws the picture, and the capture-free
    // lambdas in Platen convert to this plain function pointer.
    const char *naam;
    QImage (*maak)();
};

const Lijnwerk Platen[] = {
    {"Gereedschap",
     [] {
         return raster({{Hamer}, {Moersleutel}, {Kwast}, {Schaar}, {Zaag}, {Sleutel, 0.9}, {Vulpen}, {Gloeilamp}}, 4,
                       1.15, 24);
     }},
    {"Kantoor en communicatie",
     [] {
         return raster({{Telefoon}, {Mobiel}, {Envelop}, {Wereldbol}, {Spreekballon}, {Camera}, {Computer}, {Klok},
                        {Koffer}, {Vulpen, 0.9, -20}},
                       5, 1.0, 24);
     }},
    {"Lint", [] { return teken(400, 200, lint); }},
    {"Natuur",
     [] {
         return raster({{Tulp}, {Zonnebloem}, {Boom}, {Blad}, {Zon}, {Tulp, 0.85, 12}, {Blad, 0.8, -40},
                        {Zonnebloem, 0.8}},
                       4, 1.15, 24);
     }},
    {"Ornamenten", ornamenten},
    {"Thuis", [] { return raster({{Huis}, {Sleutel}, {Koffiekop}, {Hart}, {Gloeilamp}, {Huis, 0.8}}, 3, 1.2, 24); }},
    {"Vervoer", [] { return raster({{Auto}, {Fiets}, {Vrachtwagen}, {Vliegtuig}, {Zeilboot}, {Auto, 0.8}}, 3, 1.3, 24); }},
};

bool generate(const QDir &program)
{
    const QString root = program.filePath(QStringLiteral("Vectors"));
    QDir(root).removeRecursively(); // exactly these pictures, nothing left of an older build
    bool ok = QDir().mkpath(root);
    for (const Lijnwerk &l : Platen) {
        // Drawn without antialiasing, so the picture holds black and white only: one bit a pixel.
        const QImage zwartWit = l.maak().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
        // SchrijfBmp comes before `&& ok`, so every picture is still written after one fails, and
        // ok only records the failure.
        ok = SchrijfBmp(zwartWit, root + QLatin1Char('/') + QLatin1String(l.naam) + QStringLiteral(".vec")) && ok;
    }
    return ok;
}

// Registering as a static object adds this generator to the table before main runs; "Vectors" is
// the name printed if it fails.
const MakeData::Register reg("Vectors", generate);

} // namespace
