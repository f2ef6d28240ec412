#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace Raster {

Coverage::Coverage(const QRect &clip)
    : clip_(clip.isValid() ? clip : QRect()),
      bits_(clip_.isValid() ? std::size_t(clip_.width()) * std::size_t(clip_.height()) : 0, 0)
{
}

void Coverage::span(int y, int x1, int x2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y < clip_.top() || y > clip_.bottom())
        return;
    x1 = std::max(x1, clip_.left());
    x2 = std::min(x2, clip_.right());
    for (int x = x1; x <= x2; ++x)
        set(x, y);
}

void Coverage::pen(int x, int y, int w)
{
    if (w <= 1) {
        set(x, y);
        return;
    }
    const int lo = -(w / 2);
    const int hi = lo + w - 1;
    const double c = (lo + hi) / 2.0;
    const double r2 = (w / 2.0) * (w / 2.0) + 1e-9;
    for (int dy = lo; dy <= hi; ++dy)
        for (int dx = lo; dx <= hi; ++dx)
            if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2)
                set(x + dx, y + dy);
}

bool Coverage::test(int x, int y) const
{
    if (x < clip_.left() || y < clip_.top() || x > clip_.right() || y > clip_.bottom())
        return false;
    return bits_[std::size_t(y - clip_.top()) * std::size_t(clip_.width()) + std::size_t(x - clip_.left())] != 0;
}

bool insideEllipse(double x, double y, double l, double t, double r, double b)
{
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double ax = (r - l) / 2.0 + 0.5, ay = (b - t) / 2.0 + 0.5;
    const double u = (x - cx) / ax, v = (y - cy) / ay;
    return u * u + v * v <= 1.0 + 1e-9;
}

RowShape ellipseShape(int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    RowShape s;
    s.top = t;
    const int mid = (l + r) / 2;
    for (int y = t; y <= b; ++y) {
        // Convex and symmetric: the first inside column from the left gives both ends.
        int x1 = -1;
        for (int x = l; x <= mid + 1 && x <= r; ++x)
            if (insideEllipse(x, y, l, t, r, b)) {
                x1 = x;
                break;
            }
        s.first.push_back(x1 < 0 ? 1 : x1);
        s.last.push_back(x1 < 0 ? 0 : l + r - x1);
    }
    return s;
}

RowShape roundRectShape(int l, int t, int r, int b, int cw, int ch)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    cw = std::clamp(cw, 0, r - l + 1);
    ch = std::clamp(ch, 0, b - t + 1);
    RowShape s;
    s.top = t;
    for (int y = t; y <= b; ++y) {
        int x1 = l;
        if (cw > 0 && ch > 0) {
            // Rows inside the top or bottom corner band take the corner ellipse's extent.
            int ct = -1;
            if (y < t + ch / 2)
                ct = t;
            else if (y > b - ch / 2)
                ct = b - ch + 1;
            if (ct >= 0) {
                const RowShape corner = ellipseShape(l, ct, l + cw - 1, ct + ch - 1);
                const std::size_t i = std::size_t(y - ct);
                x1 = corner.first[i] <= corner.last[i] ? corner.first[i] : l + cw / 2;
            }
        }
        s.first.push_back(x1);
        s.last.push_back(l + r - x1);
    }
    return s;
}

void fillShape(Coverage &cov, const RowShape &s)
{
    for (std::size_t i = 0; i < s.first.size(); ++i)
        if (s.first[i] <= s.last[i])
            cov.span(s.top + int(i), s.first[i], s.last[i]);
}

void outlineShape(Coverage &cov, const RowShape &s, int w)
{
    for (std::size_t i = 0; i < s.first.size(); ++i) {
        const int y = s.top + int(i);
        for (int x = s.first[i]; x <= s.last[i]; ++x)
            if (!s.in(x - 1, y) || !s.in(x + 1, y) || !s.in(x, y - 1) || !s.in(x, y + 1))
                cov.pen(x, y, w);
    }
}

QRgb rop2(int mode, QRgb pen, QRgb dst)
{
    const std::uint32_t P = pen & 0xFFFFFF, D = dst & 0xFFFFFF;
    std::uint32_t v;
    switch (mode) {
    case 1: v = 0; break;                  // black
    case 2: v = ~(P | D); break;           // not merge pen
    case 3: v = D & ~P; break;             // mask not pen
    case 4: v = ~P; break;                 // not copy pen
    case 5: v = P & ~D; break;             // mask pen not
    case 6: v = ~D; break;                 // invert
    case 7: v = P ^ D; break;              // xor pen
    case 8: v = ~(P & D); break;           // not mask pen
    case 9: v = P & D; break;              // mask pen
    case 10: v = ~(P ^ D); break;          // not xor pen
    case 11: v = D; break;                 // nop
    case 12: v = D | ~P; break;            // merge not pen
    case 14: v = P | ~D; break;            // merge pen not
    case 15: v = P | D; break;             // merge pen
    case 16: v = 0xFFFFFF; break;          // white
    default: v = P; break;                 // 13 copy pen
    }
    return 0xFF000000u | (v & 0xFFFFFF);
}

void paint(QImage &img, const Coverage &cov, Vb::Color c, int mode)
{
    const QRgb pen = Vb::ToQRgb(c);
    const QRect &clip = cov.clip();
    const int y0 = std::max(cov.minY(), clip.top());
    const int y1 = std::min(cov.maxY(), clip.bottom());
    for (int y = y0; y <= y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = clip.left(); x <= clip.right(); ++x)
            if (cov.test(x, y))
                line[x] = rop2(mode, pen, line[x]);
    }
}

} // namespace Raster
