/*
 * Maps between a picture as stored and as shown under the eight EXIF orientations: the shown size,
 * the turned image, and which stored rectangle becomes a shown one. It also gives the orientation
 * that goes with one of Qt's reader transformations.
 */
#include "Orientatie.h"

#include <QTransform>

namespace Orientatie {

QSize Getoond(const QSize &opgeslagen, int orientatie)
{
    // Orientations 5 to 8 all include a quarter turn, so width and height swap.
    return orientatie >= 5 && orientatie <= 8 ? opgeslagen.transposed() : opgeslagen;
}

QImage Gedraaid(const QImage &beeld, int orientatie)
{
    if (orientatie < 2 || orientatie > 8)
        return beeld;
    // Mirrored left to right (2, 7), upside down (4, 5) or both (3), then a
    // quarter to the right (5, 6, 7); 8 is three quarters to the right.
    const bool spiegel = orientatie == 2 || orientatie == 3 || orientatie == 7;
    const bool kantel = orientatie == 3 || orientatie == 4 || orientatie == 5;
    // Orientation 8 needs no mirroring: it is only turned, here by 270°.
    QImage uit = orientatie == 8 ? beeld : beeld.mirrored(spiegel, kantel);
    if (orientatie >= 5)
        uit = uit.transformed(QTransform().rotate(orientatie == 8 ? 270 : 90));
    return uit;
}

QRect OpgeslagenDeel(const QRect &getoond, const QSize &opgeslagen, int orientatie)
{
    const int w = opgeslagen.width(), h = opgeslagen.height();
    // Right and bottom are made exclusive ends.
    const int x0 = getoond.left(), x1 = getoond.right() + 1, y0 = getoond.top(), y1 = getoond.bottom() + 1;
    // The ranges of columns and rows of the stored picture, end excluded.
    auto deel = [](int van, int tot, int van2, int tot2) { return QRect(QPoint(van, van2), QPoint(tot - 1, tot2 - 1)); };
    switch (orientatie) {
    case 2: return deel(w - x1, w - x0, y0, y1);
    case 3: return deel(w - x1, w - x0, h - y1, h - y0);
    case 4: return deel(x0, x1, h - y1, h - y0);
    case 5: return deel(y0, y1, x0, x1);
    // Example: stored 400 × 300, orientation 6; the shown rectangle x 0–9, y 0–19 is stored
    // columns 0–19, rows 290–299.
    case 6: return deel(y0, y1, h - x1, h - x0);
    case 7: return deel(w - y1, w - y0, h - x1, h - x0);
    case 8: return deel(w - y1, w - y0, x0, x1);
    default: return getoond;
    }
}

int VanQt(QImageIOHandler::Transformations transformatie)
{
    // Any combination not listed, including no transformation, gives 1.
    switch (int(transformatie)) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return 1;
    }
}

} // namespace Orientatie
