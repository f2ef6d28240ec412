/*
 * Paints the about picture in one pass onto a new 150 x 150 image. It draws a desk gradient, then
 * a turned card with its shadow and markings, then a turned pencil. Each object is drawn between
 * save and restore, so its translate and rotate do not carry over to the next one.
 */
#include "AboutPlaatje.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace AboutPlaatje {

QImage Teken()
{
    // A business card lying on the desk, with a pencil beside it.
    QImage img(150, 150, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The gradient covers the whole image, so none of the new image's unset pixels show.
    QLinearGradient desk(0, 0, 0, 150);
    desk.setColorAt(0, QColor(236, 236, 214));
    desk.setColorAt(1, QColor(196, 196, 160));
    p.fillRect(img.rect(), desk);

    // The card, turned a little, with its shadow.
    p.save();
    // Card coordinates are centred on (72, 66), so the rotation turns the card about its middle.
    p.translate(72, 66);
    p.rotate(-12);
    const QRectF card(-52, -33, 104, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the card shape moved 4 right and 5 down in the rotated frame. It is drawn
    // first, so the card covers all but its offset edge.
    p.drawRoundedRect(card.translated(4, 5), 4, 4);
    QLinearGradient face(card.topLeft(), card.bottomRight());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(232, 240, 250));
    p.setBrush(face);
    p.setPen(QPen(QColor(150, 150, 130), 1));
    p.drawRoundedRect(card, 4, 4);
    // A band along the top, a round logo and the lines of text.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 60));
    p.drawRect(QRectF(card.left() + 1, card.top() + 8, card.width() - 2, 4));
    p.setBrush(QColor(220, 120, 40));
    p.drawEllipse(QPointF(card.left() + 18, card.top() + 32), 10, 10);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(card.left() + 15, card.top() + 29), 4, 4);
    p.setBrush(QColor(70, 70, 70));
    p.drawRect(QRectF(card.left() + 34, card.top() + 24, 56, 4));
    p.setBrush(QColor(140, 140, 140));
    // Three text bars 7 units apart, each 8 shorter than the last: 44, 36, 28.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(card.left() + 34, card.top() + 33 + 7 * i, 44 - 8 * i, 2.5));
    p.restore();

    // The pencil.
    p.save();
    p.translate(112, 118);
    p.rotate(-40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(QRectF(-30, 3, 52, 9));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-32, -4, 50, 9));
    p.setBrush(QColor(200, 150, 30));
    p.drawRect(QRectF(-32, 2, 50, 3));
    p.setBrush(QColor(220, 120, 140));
    p.drawRect(QRectF(-40, -4, 8, 9));
    // Draws a triangle with its tip at (30, 0.5), the middle of the body, which spans y -4 to 5.
    // Its base lies `length` back. The wood goes first, so the shorter lead lies on top of it.
    auto point = [&p](double length, double halfWidth, const QColor &colour) {
        QPainterPath path;
        path.moveTo(30 - length, 0.5 - halfWidth);
        path.lineTo(30, 0.5);
        path.lineTo(30 - length, 0.5 + halfWidth);
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    point(12, 4.5, QColor(238, 206, 160)); // the sharpened wood
    point(4, 1.5, QColor(50, 50, 50));      // the lead
    p.restore();
    // The painter is ended before the image is returned.
    p.end();
    return img;
}

} // namespace AboutPlaatje
