/*
 * Draws the picture-button icons in code at fixed pixel sizes, each chosen by a small index that
 * picks one of several vector sketches. Every icon except the gradient strip goes through draw,
 * which paints with antialiasing on a transparent canvas and then turns the result into an opaque
 * picture. In that picture, uncovered pixels hold the key colour and covered ones hold their full
 * colour. The shared pens, colours and key colour live in the unnamed namespace, and the public
 * functions are independent of each other, so they may be called in any order.
 */
#include "ButtonPictures.h"

#include "modules/Ballonnen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace ButtonPictures {

namespace {

// The key colour: draw writes it only for pixels the sketch leaves mostly uncovered, and moves any
// sketch pixel of exactly this colour one step off it.
const QRgb Key = qRgb(0, 255, 0);

// Draws on a transparent picture and then keys out everything not covered,
// so the button leaves the background visible and no edge turns greenish.
QImage draw(int w, int h, const std::function<void(QPainter &)> &paint)
{
    // Premultiplied ARGB lets the painter blend antialiased edges into transparency, with each
    // pixel's colour channels scaled by its alpha.
    QImage art(w, h, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        // The painter lives in this block so that it is destroyed, and its painting finished,
        // before the pixels are read below.
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing, true);
        paint(p);
    }
    // RGB32 carries no alpha, so the result is opaque and transparency survives only as the key
    // colour.
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = art.pixel(x, y);
            const int a = qAlpha(c);
            // Pixels under alpha 110 count as background, so a faint antialiased fringe becomes
            // key rather than a blend with whatever lay beneath; pixels at or above it are kept
            // fully opaque.
            if (a < 110) {
                out.setPixel(x, y, Key);
                continue;
            }
            // Un-premultiply; never produce the key colour by accident.
            QRgb v = qRgb(qRed(c) * 255 / a, qGreen(c) * 255 / a, qBlue(c) * 255 / a);
            // The division above restores the drawn colour: a premultiplied red of 64 at alpha 128
            // gives 64 * 255 / 128 = 127. A result equal to the key would be keyed out, so it is
            // nudged to green 254.
            if (v == Key)
                v = qRgb(0, 254, 0);
            out.setPixel(x, y, v);
        }
    return out;
}

// Round caps and joins make short strokes and polygon corners in these small icons end smoothly.
QPen pen(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The shared palette of the sketches; Red, Blue and Yellow also appear darkened for outlines and
// strokes.
const QColor Ink(60, 60, 70);
const QColor Blue(40, 110, 190);
const QColor Yellow(245, 200, 60);
const QColor Red(200, 50, 50);
const QColor Paper(250, 250, 245);

} // namespace

// Index 0 to 4 picks new, open, save, print or about; any other value, negative ones included,
// draws the stop sign. All coordinates are pixels on the 38 x 38 canvas.
QImage Menuknop(int index)
{
    return draw(38, 38, [index](QPainter &p) {
        switch (index) {
        case 0: { // new design: a blank card with a folded corner and a spark
            QPolygonF page({{9, 5}, {24, 5}, {31, 12}, {31, 33}, {9, 33}});
            p.setPen(pen(Ink, 1.5));
            p.setBrush(Paper);
            p.drawPolygon(page);
            // The folded corner: a line from the top of the cut down to the corner point and
            // across to the right edge, drawn over the page already filled.
            p.drawPolyline(QPolygonF({{24, 5}, {24, 12}, {31, 12}}));
            // The three strokes of the spark all cross at (20, 23), the midpoint of each.
            p.setPen(pen(Yellow.darker(120), 2));
            p.drawLine(QPointF(15, 19), QPointF(25, 27));
            p.drawLine(QPointF(25, 19), QPointF(15, 27));
            p.drawLine(QPointF(20, 17), QPointF(20, 29));
            break;
        }
        case 1: { // open: a folder
            p.setPen(pen(QColor(150, 110, 30), 1.5));
            p.setBrush(QColor(240, 190, 80));
            p.drawPolygon(QPolygonF({{4, 10}, {14, 10}, {17, 13}, {33, 13}, {33, 31}, {4, 31}}));
            p.setBrush(QColor(250, 215, 120));
            p.drawPolygon(QPolygonF({{8, 17}, {36, 17}, {32, 31}, {4, 31}}));
            break;
        }
        case 2: { // save: a diskette
            p.setPen(pen(QColor(20, 50, 100), 1.5));
            p.setBrush(Blue);
            p.drawPolygon(QPolygonF({{5, 5}, {29, 5}, {33, 9}, {33, 33}, {5, 33}}));
            p.setBrush(Paper);
            // Each part is drawn over the one before, so the dark slot at x 20 sits on the paper
            // rectangle at the top of the diskette.
            p.drawRect(QRectF(10, 5, 16, 11));
            p.setBrush(QColor(220, 225, 235));
            p.drawRect(QRectF(9, 21, 20, 12));
            p.setBrush(QColor(20, 50, 100));
            p.drawRect(QRectF(20, 7, 4, 7));
            break;
        }
        case 3: { // print: a printer with a sheet
            p.setPen(pen(Ink, 1.5));
            p.setBrush(Paper);
            p.drawRect(QRectF(11, 4, 16, 12));
            p.setBrush(QColor(150, 155, 165));
            p.drawRoundedRect(QRectF(4, 14, 30, 14), 3, 3);
            p.setBrush(Paper);
            p.drawRect(QRectF(10, 23, 18, 11));
            p.setPen(pen(QColor(120, 120, 130), 1));
            p.drawLine(QPointF(13, 27), QPointF(25, 27));
            p.drawLine(QPointF(13, 30), QPointF(22, 30));
            // Pen off, so the status light is a plain green dot with no outline.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(80, 200, 90));
            p.drawEllipse(QPointF(29, 18), 1.6, 1.6);
            break;
        }
        case 4: { // about: an "i" in a circle
            p.setPen(pen(QColor(20, 70, 140), 1.5));
            p.setBrush(Blue);
            p.drawEllipse(QPointF(19, 19), 15, 15);
            // Pen off, so the dot at (19, 11) and the rounded bar from y 16 to 29 form a white i
            // without an outline on the blue disc.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(19, 11), 2.6, 2.6);
            p.drawRoundedRect(QRectF(16.5, 16, 5, 13), 1.5, 1.5);
            break;
        }
        default: { // stop: a red stop sign
            QPolygonF oct;
            // Eight corners at 22.5 + 45k degrees, radius 16 around the centre (19, 19); starting
            // half a step off the axis gives a flat top, bottom and sides. For k = 0 the corner is
            // (19 + 16 cos 22.5°, 19 + 16 sin 22.5°) ≈ (33.8, 25.1).
            for (int k = 0; k < 8; ++k) {
                const double a = (22.5 + 45 * k) * M_PI / 180;
                oct << QPointF(19 + 16 * std::cos(a), 19 + 16 * std::sin(a));
            }
            p.setPen(pen(Red.darker(150), 1.5));
            p.setBrush(Red);
            p.drawPolygon(oct);
            // A thick white cross over the sign, both strokes running through the centre (19, 19).
            p.setPen(pen(Qt::white, 3));
            p.drawLine(QPointF(13, 13), QPointF(25, 25));
            p.drawLine(QPointF(25, 13), QPointF(13, 25));
            break;
        }
        }
    });
}

// Index 0 to 7 picks the tools named in the case comments; any other value draws the help sign.
QImage Knop(int index)
{
    return draw(38, 38, [index](QPainter &p) {
        switch (index) {
        case 0: { // backgrounds: a framed landscape
            p.setPen(pen(Ink, 1.5));
            p.setBrush(QColor(180, 215, 245));
            p.drawRect(QRectF(4, 7, 30, 24));
            // Pen off for the hills and sun, so only the frame is outlined.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 160, 80));
            p.drawPolygon(QPolygonF({{5, 30}, {14, 17}, {21, 25}, {26, 20}, {33, 30}}));
            p.setBrush(Yellow);
            p.drawEllipse(QPointF(27, 13), 3, 3);
            break;
        }
        case 1: { // text balloon
            QPainterPath b;
            b.addRoundedRect(QRectF(3, 5, 32, 21), 8, 8);
            QPainterPath tail;
            tail.addPolygon(QPolygonF({{10, 22}, {8, 33}, {19, 24}}));
            p.setPen(pen(Ink, 1.5));
            p.setBrush(Paper);
            // United with the tail into one path, so a single outline runs round the balloon and
            // no seam shows where the tail meets the box.
            p.drawPath(b.united(tail));
            p.setPen(pen(QColor(120, 120, 130), 1.5));
            p.drawLine(QPointF(10, 12), QPointF(28, 12));
            p.drawLine(QPointF(10, 18), QPointF(23, 18));
            break;
        }
        case 2: { // polygons: a hexagon
            QPolygonF hex;
            // Corners at 30 + 60k degrees, radius 15: k = 0 gives (19 + 12.99, 19 + 7.5) ≈ (32.0,
            // 26.5), and k = 1 gives the bottom point (19, 34), since y grows downwards.
            for (int k = 0; k < 6; ++k) {
                const double a = (30 + 60 * k) * M_PI / 180;
                hex << QPointF(19 + 15 * std::cos(a), 19 + 15 * std::sin(a));
            }
            p.setPen(pen(QColor(110, 40, 140), 2));
            p.setBrush(QColor(190, 140, 220));
            p.drawPolygon(hex);
            break;
        }
        case 3: { // texts: a wavy "Aa"
            QFont f(QStringLiteral("Liberation Serif"));
            f.setPixelSize(24);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Blue.darker(130));
            p.drawText(QRectF(0, 2, 38, 30), Qt::AlignCenter, QStringLiteral("Aa"));
            p.setPen(pen(Red, 1.5));
            QPainterPath wave;
            wave.moveTo(4, 33);
            wave.cubicTo(12, 28, 18, 38, 26, 32);
            wave.cubicTo(30, 29, 32, 31, 34, 32);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
            break;
        }
        case 4: { // filters: three overlapping colour discs
            p.setPen(pen(Ink, 1));
            // Alpha 230 lets each later disc show the earlier ones through it where they overlap.
            // Because draw makes the result opaque, the button background itself does not show
            // through.
            p.setBrush(QColor(230, 80, 80, 230));
            p.drawEllipse(QPointF(14, 14), 9, 9);
            p.setBrush(QColor(80, 190, 90, 230));
            p.drawEllipse(QPointF(24, 14), 9, 9);
            p.setBrush(QColor(70, 120, 220, 230));
            p.drawEllipse(QPointF(19, 24), 9, 9);
            break;
        }
        case 5: { // cliparts: a flower
            p.setPen(pen(QColor(40, 120, 50), 2));
            p.drawLine(QPointF(19, 20), QPointF(19, 35));
            p.setPen(pen(QColor(180, 60, 110), 1));
            p.setBrush(QColor(240, 130, 180));
            // Five petals of radius 5, 72 degrees apart on a circle of radius 7 round (19, 14),
            // the first straight above at (19, 7). The yellow centre is drawn last, over their
            // inner ends.
            for (int k = 0; k < 5; ++k) {
                const double a = (72 * k - 90) * M_PI / 180;
                p.drawEllipse(QPointF(19 + 7 * std::cos(a), 14 + 7 * std::sin(a)), 5, 5);
            }
            p.setBrush(Yellow);
            p.drawEllipse(QPointF(19, 14), 4, 4);
            break;
        }
        case 6: { // arrows and pins: an arrow and a map pin
            p.setPen(pen(Blue.darker(120), 3));
            p.drawLine(QPointF(5, 31), QPointF(22, 14));
            // Pen off for the arrow head, so it joins the shaft as a solid triangle.
            p.setPen(Qt::NoPen);
            p.setBrush(Blue.darker(120));
            p.drawPolygon(QPolygonF({{26, 10}, {14, 13}, {23, 22}}));
            p.setBrush(Red);
            p.setPen(pen(Red.darker(150), 1));
            QPainterPath pin;
            // The circle and the point go into one path, and simplified merges them so the pin has
            // a single outline.
            pin.addEllipse(QPointF(29, 23), 5, 5);
            pin.addPolygon(QPolygonF({{25, 25}, {29, 35}, {33, 25}}));
            p.drawPath(pin.simplified());
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(29, 23), 1.8, 1.8);
            break;
        }
        case 7: { // settings: a gear wheel
            QPainterPath gear;
            // Eight teeth, each a trapezoid reaching from 16 to 10 pixels above the centre, turned
            // by 45k degrees about (19, 19). They overlap the radius-12 body by 2 pixels, so
            // simplified merges teeth and body into one outline before the radius-5 hole is cut
            // out.
            for (int k = 0; k < 8; ++k) {
                QTransform t;
                t.translate(19, 19);
                t.rotate(45 * k);
                gear.addPolygon(t.map(QPolygonF({{-3.5, -16}, {3.5, -16}, {4.5, -10}, {-4.5, -10}})));
            }
            gear.addEllipse(QPointF(19, 19), 12, 12);
            QPainterPath hole;
            hole.addEllipse(QPointF(19, 19), 5, 5);
            p.setPen(pen(QColor(70, 75, 85), 1));
            p.setBrush(QColor(150, 155, 165));
            p.drawPath(gear.simplified().subtracted(hole));
            break;
        }
        default: { // help: a question mark in a circle
            p.setPen(pen(QColor(30, 110, 60), 1.5));
            p.setBrush(QColor(70, 170, 100));
            p.drawEllipse(QPointF(19, 19), 15, 15);
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(22);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 0, 38, 38), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        }
    });
}

// 20 x 20 icons: index 1 to 9 picks the tools below, and any other value draws the eraser. The
// outline pen and empty brush set here hold for every case that does not change them, so the line,
// rectangle, rounded rectangle, ellipse and double triangle are drawn hollow.
QImage TekenKnop(int index)
{
    return draw(20, 20, [index](QPainter &p) {
        p.setPen(pen(Ink, 1.5));
        p.setBrush(Qt::NoBrush);
        switch (index) {
        case 1: p.drawLine(QPointF(3, 16), QPointF(17, 4)); break;
        case 2: p.drawRect(QRectF(3, 5, 14, 10)); break;
        case 3:
            p.setBrush(Blue);
            p.drawRect(QRectF(3, 5, 14, 10));
            break;
        case 4: p.drawRoundedRect(QRectF(2.5, 4.5, 15, 11), 4, 4); break;
        case 5: p.drawEllipse(QRectF(2.5, 4.5, 15, 11)); break;
        case 6:
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{3, 3}, {3, 17}, {17, 17}}));
            break;
        case 7:
            // Two triangles, one pointing down and one pointing up, overlap to form a six-pointed
            // star.
            p.drawPolygon(QPolygonF({{2, 6}, {18, 6}, {10, 18}}));
            p.drawPolygon(QPolygonF({{2, 14}, {18, 14}, {10, 2}}));
            break;
        case 8: { // fill: a tipped bucket with a drop
            p.setBrush(QColor(200, 200, 210));
            p.drawPolygon(QPolygonF({{4, 8}, {11, 3}, {16, 10}, {9, 15}}));
            // Pen off, so the drop is a plain blue spot.
            p.setPen(Qt::NoPen);
            p.setBrush(Blue);
            p.drawEllipse(QPointF(16, 15), 2.3, 2.8);
            break;
        }
        case 9: { // copy: a dashed selection
            QPen d = pen(Ink, 1.2);
            d.setStyle(Qt::DashLine);
            p.setPen(d);
            p.drawRect(QRectF(2.5, 3.5, 11, 9));
            // The solid sheet is drawn after the dashed frame and covers its lower right corner.
            p.setPen(pen(Ink, 1.2));
            p.setBrush(Paper);
            p.drawRect(QRectF(7.5, 8.5, 10, 8));
            break;
        }
        default: { // eraser
            p.setBrush(QColor(240, 140, 150));
            // The white tip is drawn over the pink body and shares its corners (2, 13) and (9,
            // 18).
            p.drawPolygon(QPolygonF({{2, 13}, {10, 5}, {17, 11}, {9, 18}}));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{2, 13}, {6, 9}, {12, 15}, {9, 18}}));
            break;
        }
        }
    });
}

// Drawn pixel by pixel without draw, so no pixel is keyed and the whole strip is opaque.
QImage GradientKnop()
{
    QImage img(60, 18, QImage::Format_RGB32);
    const QRgb a = qRgb(250, 250, 250), b = qRgb(40, 70, 160);
    for (int x = 0; x < 60; ++x) {
        // t runs from 0 at x 0 to 1 at x 59. At x 30, t ≈ 0.508, so red = 250 + (40 - 250) * 0.508
        // ≈ 143 after truncation.
        const double t = x / 59.0;
        const QRgb c = qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                            int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
        // A one-pixel grey frame replaces the gradient on the outer rows and columns, so the pure
        // end colours at x 0 and x 59 are never shown.
        for (int y = 0; y < 18; ++y)
            img.setPixel(x, y, (y == 0 || y == 17 || x == 0 || x == 59) ? qRgb(90, 90, 100) : c);
    }
    return img;
}

// The index passes straight to Ballonnen::Teken, which draws into a 50 x 32 box inset on the 56 x
// 34 canvas with a 1.5 pixel line.
QImage Ballon(int index)
{
    return draw(56, 34, [index](QPainter &p) { Ballonnen::Teken(p, index, QRectF(3, 1, 50, 32), 1.5); });
}

} // namespace ButtonPictures
