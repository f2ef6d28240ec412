#pragma once
// Helpers of the pixel tests: a legend of the colours the small hand-made
// images use, a blank image, the colours an image holds and where ink lies.
#include "support/TestSupport.h"

#include <set>
#include <string>
#include <vector>

namespace Pixels {

using Rows = std::vector<std::string>;

// '.' white, '#' black, 'r' red, 'b' blue, 'g' green, 'y' yellow.
inline const std::vector<std::pair<char, Vb::Color>> Legend = {
    {'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0x0000FF}, {'b', 0xFF0000}, {'g', 0x00FF00}, {'y', 0x00FFFF}};

inline Vb::Surface Blank(int w, int h) { return Vb::Surface(w, h, 0xFFFFFF); }

inline std::set<Vb::Color> ColoursOf(const QImage &img)
{
    std::set<Vb::Color> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.insert(TestSupport::PixelAt(img, x, y));
    return out;
}

// The bounding box and count of the pixels of one colour.
struct Ink {
    int l = 1 << 30, t = 1 << 30, r = -1, b = -1, count = 0;
};

inline Ink InkOf(const QImage &img, Vb::Color c)
{
    Ink k;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (TestSupport::PixelAt(img, x, y) == c) {
                k.l = std::min(k.l, x);
                k.r = std::max(k.r, x);
                k.t = std::min(k.t, y);
                k.b = std::max(k.b, y);
                ++k.count;
            }
    return k;
}

} // namespace Pixels
