#pragma once
// Pixel helpers of the shadow and rainbow tests: bounding boxes of the pixels
// that pass a test, and the ink of a text printed alone.

#include "platform/Surface.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <ostream>

namespace ShadowTest {

inline const Vb::Color Wit = Vb::RGB(255, 255, 255);

// The smallest rectangle round every pixel for which `wel` holds (empty when none).
inline QRect Omvang(const QImage &img, const std::function<bool(Vb::Color)> &wel)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (wel(TestSupport::PixelAt(img, x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

inline QRect Omvang(const QImage &img, Vb::Color c)
{
    return Omvang(img, [c](Vb::Color p) { return p == c; });
}

// A white surface of w x h pixels in the given scale with the font set.
inline Vb::Surface WitVlak(int w, int h, int scale, const Vb::FontSpec &font)
{
    Vb::Surface s(w, h, Wit);
    s.ScaleMode = scale;
    s.Font = font;
    s.FontTransparent = true;
    return s;
}

// The text printed alone, in black, with its cell's top left at (x, y) (scale units).
inline QImage Alleen(const Vb::Surface &zoals, const QString &tekst, double x, double y)
{
    Vb::Surface s = WitVlak(zoals.widthPx(), zoals.heightPx(), zoals.ScaleMode, zoals.Font);
    s.ForeColor = 0;
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(tekst, false);
    return s.image();
}

} // namespace ShadowTest
