#include "ButtonPictures.h"

#include <QPainter>

namespace ButtonPictures {

static QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 255, 0));
    return img;
}

QImage Menuknop(int) { return blank(38, 38); }
QImage Knop(int) { return blank(38, 38); }
QImage TekenKnop(int) { return blank(20, 20); }
QImage GradientKnop()
{
    QImage img = blank(60, 18);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 18; ++y)
            img.setPixel(x, y, qRgb(255 - x * 4, 120, x * 4));
    return img;
}

} // namespace ButtonPictures
