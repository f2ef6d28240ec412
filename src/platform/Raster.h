#pragma once
// Internal rasteriser of the platform layer: shapes are first collected as a
// set of pixels (each pixel at most once) and then painted with one binary
// raster operation, so that an inverting pen inverts every pixel exactly once.

#include "Vb.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <limits>
#include <vector>

namespace Raster {

class Coverage {
public:
    // Collects pixels inside `clip` (normally the whole image).
    explicit Coverage(const QRect &clip);
    void set(int x, int y)
    {
        if (x < clip_.left() || y < clip_.top() || x > clip_.right() || y > clip_.bottom())
            return;
        bits_[std::size_t(y - clip_.top()) * std::size_t(clip_.width()) + std::size_t(x - clip_.left())] = 1;
        if (y < minY_) minY_ = y;
        if (y > maxY_) maxY_ = y;
        if (x < minX_) minX_ = x;
        if (x > maxX_) maxX_ = x;
    }
    void span(int y, int x1, int x2); // both ends included
    // A pen of width w at (x, y): one pixel for w <= 1, else a round stamp of diameter w
    // (the offsets penCovers accepts).
    void pen(int x, int y, int w);
    bool test(int x, int y) const;
    const QRect &clip() const { return clip_; }
    int minY() const { return minY_; }
    int maxY() const { return maxY_; }
    int minX() const { return minX_; }
    int maxX() const { return maxX_; }

private:
    QRect clip_;
    std::vector<std::uint8_t> bits_;
    int minY_ = 1 << 30;
    int maxY_ = -(1 << 30);
    int minX_ = 1 << 30;
    int maxX_ = -(1 << 30);
};

// The pen's stamp of width w: offsets penLow(w) .. penLow(w) + w - 1 on both axes,
// of which penCovers tells the ones inside the round stamp (w <= 1: only 0, 0).
inline int penLow(int w) { return w <= 1 ? 0 : -(w / 2); }
inline bool penCovers(int w, int dx, int dy)
{
    if (w <= 1)
        return dx == 0 && dy == 0;
    const int lo = penLow(w), hi = lo + w - 1;
    if (dx < lo || dx > hi || dy < lo || dy > hi)
        return false;
    const double c = (lo + hi) / 2.0;
    const double r2 = (w / 2.0) * (w / 2.0) + 1e-9;
    return (dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2;
}

// Bresenham walk from (x1, y1) to (x2, y2); the end point is visited only
// when includeEnd is set.
template <typename F> void walkLine(int x1, int y1, int x2, int y2, bool includeEnd, F &&f)
{
    const int dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const int dy = y2 > y1 ? y2 - y1 : y1 - y2;
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1, y = y1;
    for (;;) {
        if (x == x2 && y == y2) {
            if (includeEnd)
                f(x, y);
            return;
        }
        f(x, y);
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

// A convex shape as the first and last column of each of its rows
// (first > last for a row without pixels). Only the rows from `top` to
// bottom() are held: a shape far larger than its image keeps just the rows
// near the image (see ShapeRows).
struct RowShape {
    int top = 0;
    std::vector<int> first, last;
    int bottom() const { return top + int(first.size()) - 1; }
    bool in(int x, int y) const
    {
        if (y < top || y > bottom())
            return false;
        const std::size_t i = std::size_t(y - top);
        return x >= first[i] && x <= last[i];
    }
};
// The rows a shape needs to hold to be drawn on `clip` with a pen of width w:
// the clip's rows and a margin that no pen stamp from further out can cross.
struct ShapeRows {
    int from = std::numeric_limits<int>::min();
    int to = std::numeric_limits<int>::max();
};
ShapeRows RowsFor(const QRect &clip, int w);
// Pixels of the ellipse inscribed in the inclusive box [l..r] x [t..b].
bool insideEllipse(double x, double y, double l, double t, double r, double b);
RowShape ellipseShape(int l, int t, int r, int b, ShapeRows rows = {});
// A rectangle [l..r] x [t..b] (inclusive) with corner ellipses of cw x ch pixels.
RowShape roundRectShape(int l, int t, int r, int b, int cw, int ch, ShapeRows rows = {});
// The one-pixel outline (shape pixels with a 4-neighbour outside), stamped with a pen of width w.
void outlineShape(Coverage &cov, const RowShape &s, int w);
// A shape on an image: filled with `fill` when given, then outlined with a
// pen of colour `pen` and width w, each in draw mode `mode`.
void paintShape(QImage &img, const RowShape &s, int w, Vb::Color pen, const Vb::Color *fill, int mode);

// Binary raster operation (R2_*, 1..16) of a pen colour on a destination pixel.
QRgb rop2(int mode, QRgb pen, QRgb dst);
// Paint every covered pixel of the image with pen colour c in draw mode `mode`.
void paint(QImage &img, const Coverage &cov, Vb::Color c, int mode);

} // namespace Raster
