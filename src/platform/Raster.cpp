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
    const int lo = penLow(w);
    for (int dy = lo; dy < lo + w; ++dy)
        for (int dx = lo; dx < lo + w; ++dx)
            if (penCovers(w, dx, dy))
                set(x + dx, y + dy);
}

bool Coverage::test(int x, int y) const
{
    if (x < clip_.left() || y < clip_.top() || x > clip_.right() || y > clip_.bottom())
        return false;
    return bits_[std::size_t(y - clip_.top()) * std::size_t(clip_.width()) + std::size_t(x - clip_.left())] != 0;
}

ShapeRows RowsFor(const QRect &clip, int w)
{
    const int m = std::max(1, w) + 1;
    return {clip.top() - m, clip.bottom() + m};
}

bool insideEllipse(double x, double y, double l, double t, double r, double b)
{
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double ax = (r - l) / 2.0 + 0.5, ay = (b - t) / 2.0 + 0.5;
    const double u = (x - cx) / ax, v = (y - cy) / ay;
    return u * u + v * v <= 1.0 + 1e-9;
}

namespace {

// The first column of row y inside the ellipse of the box [l..r] x [t..b], or
// r + 1 when the row has none. The row is symmetric about the box's middle,
// so the first column also gives the last (l + r - first).
std::int64_t ellipseRowFirst(int l, int t, int r, int b, int y)
{
    const double cx = (double(l) + r) / 2.0, cy = (double(t) + b) / 2.0;
    const double ax = (double(r) - l) / 2.0 + 0.5, ay = (double(b) - t) / 2.0 + 0.5;
    const double v = (y - cy) / ay;
    const double rest = 1.0 + 1e-9 - v * v;
    if (rest < 0)
        return std::int64_t(r) + 1;
    // An estimate from the ellipse's equation, then the exact pixel test decides.
    std::int64_t x = std::int64_t(std::ceil(cx - ax * std::sqrt(rest)));
    x = std::clamp<std::int64_t>(x, l, std::int64_t(std::floor(cx)) + 1);
    auto in = [&](std::int64_t px) { return insideEllipse(double(px), y, l, t, r, b); };
    while (x > l && in(x - 1))
        --x;
    while (x <= cx && !in(x))
        ++x;
    return in(x) ? x : std::int64_t(r) + 1;
}

void ordered(int &l, int &t, int &r, int &b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
}

// The rows t..b that lie in `rows`, as a shape to be filled in row by row.
RowShape emptyRows(int t, int b, ShapeRows rows)
{
    RowShape s;
    s.top = std::max(t, rows.from);
    const int bottom = std::min(b, rows.to);
    const std::size_t n = bottom >= s.top ? std::size_t(std::int64_t(bottom) - s.top + 1) : 0;
    s.first.assign(n, 1);
    s.last.assign(n, 0);
    return s;
}

void setRow(RowShape &s, std::size_t i, std::int64_t first, int l, int r)
{
    if (first > r)
        return; // no pixels: first > last stays
    s.first[i] = int(first);
    s.last[i] = int(std::int64_t(l) + r - first);
}

} // namespace

RowShape ellipseShape(int l, int t, int r, int b, ShapeRows rows)
{
    ordered(l, t, r, b);
    RowShape s = emptyRows(t, b, rows);
    for (std::size_t i = 0; i < s.first.size(); ++i)
        setRow(s, i, ellipseRowFirst(l, t, r, b, s.top + int(i)), l, r);
    return s;
}

RowShape roundRectShape(int l, int t, int r, int b, int cw, int ch, ShapeRows rows)
{
    ordered(l, t, r, b);
    cw = int(std::clamp<std::int64_t>(cw, 0, std::int64_t(r) - l + 1));
    ch = int(std::clamp<std::int64_t>(ch, 0, std::int64_t(b) - t + 1));
    RowShape s = emptyRows(t, b, rows);
    for (std::size_t i = 0; i < s.first.size(); ++i) {
        const int y = s.top + int(i);
        std::int64_t x1 = l;
        if (cw > 0 && ch > 0) {
            // Rows inside the top or bottom corner band take the corner ellipse's extent.
            std::int64_t ct = std::numeric_limits<std::int64_t>::min();
            if (std::int64_t(y) < std::int64_t(t) + ch / 2)
                ct = t;
            else if (std::int64_t(y) > std::int64_t(b) - ch / 2)
                ct = std::int64_t(b) - ch + 1;
            if (ct != std::numeric_limits<std::int64_t>::min()) {
                // The corner ellipse's box, moved so that row y is row (y - ct) of it.
                const int k = int(std::int64_t(y) - ct);
                const std::int64_t first = ellipseRowFirst(l, 0, l + cw - 1, ch - 1, k);
                x1 = first <= std::int64_t(l) + cw - 1 ? first : std::int64_t(l) + cw / 2;
            }
        }
        setRow(s, i, x1, l, r);
    }
    return s;
}

namespace {

// Calls f(y, from, to) for the runs of outline pixels of every row, each run
// cut to the columns lo..hi. The outline is the shape's pixels with a
// 4-neighbour outside; no pixel is passed twice.
template <typename F> void outlineRuns(const RowShape &s, std::int64_t lo, std::int64_t hi, F &&f)
{
    auto run = [&](int y, std::int64_t from, std::int64_t to) {
        from = std::max(from, lo);
        to = std::min(to, hi);
        if (from <= to)
            f(y, int(from), int(to));
    };
    const int n = int(s.first.size());
    for (int i = 0; i < n; ++i) {
        const int first = s.first[std::size_t(i)], last = s.last[std::size_t(i)];
        if (first > last)
            continue;
        const int y = s.top + i;
        // Inner pixels have both row neighbours inside and a row above and below
        // that reach over them; everything else of the row is outline.
        std::int64_t a = std::int64_t(first) + 1, z = std::int64_t(last) - 1;
        for (int j : {i - 1, i + 1}) {
            if (j < 0 || j >= n || s.first[std::size_t(j)] > s.last[std::size_t(j)]) {
                a = 1;
                z = 0;
                break;
            }
            a = std::max<std::int64_t>(a, s.first[std::size_t(j)]);
            z = std::min<std::int64_t>(z, s.last[std::size_t(j)]);
        }
        if (a > z) {
            run(y, first, last);
        } else {
            run(y, first, a - 1);
            run(y, z + 1, last);
        }
    }
}

// Paints the pixels from..to of one row (inside the image) with pen colour c in draw mode `mode`.
void paintRun(QImage &img, int y, int from, int to, Vb::Color c, int mode)
{
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    const QRgb pen = Vb::ToQRgb(c);
    if (mode == 13) {
        std::fill(line + from, line + to + 1, pen | 0xFF000000u);
        return;
    }
    for (int x = from; x <= to; ++x)
        line[x] = rop2(mode, pen, line[x]);
}

} // namespace

void outlineShape(Coverage &cov, const RowShape &s, int w)
{
    // Pen stamps further than w outside the clip cannot reach it.
    const int m = std::max(1, w) + 1;
    outlineRuns(s, std::int64_t(cov.clip().left()) - m, std::int64_t(cov.clip().right()) + m,
                [&](int y, int from, int to) {
                    for (int x = from; x <= to; ++x)
                        cov.pen(x, y, w);
                });
}

void paintShape(QImage &img, const RowShape &s, int w, Vb::Color pen, const Vb::Color *fill, int mode)
{
    w = std::max(1, w);
    const QRect clip = img.rect();
    // The inside is one run per row and a one-pixel outline passes no pixel
    // twice, so both are painted straight into the image; a wider pen's
    // stamps overlap and are first gathered, to paint each pixel once.
    auto visibleRow = [&](int y) { return y >= clip.top() && y <= clip.bottom(); };
    if (fill)
        for (std::size_t i = 0; i < s.first.size(); ++i) {
            const int y = s.top + int(i);
            const int from = std::max(s.first[i], clip.left()), to = std::min(s.last[i], clip.right());
            if (visibleRow(y) && from <= to)
                paintRun(img, y, from, to, *fill, mode);
        }
    if (w == 1) {
        outlineRuns(s, clip.left(), clip.right(), [&](int y, int from, int to) {
            if (visibleRow(y))
                paintRun(img, y, from, to, pen, mode);
        });
        return;
    }
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < s.first.size(); ++i)
        if (s.first[i] <= s.last[i]) {
            left = std::min(left, s.first[i]);
            right = std::max(right, s.last[i]);
        }
    if (left > right)
        return;
    const QRect box = QRect(QPoint(std::max(left, clip.left() - w) - w, std::max(s.top, clip.top() - w) - w),
                            QPoint(std::min(right, clip.right() + w) + w, std::min(s.bottom(), clip.bottom() + w) + w))
                          .intersected(clip);
    if (box.isEmpty())
        return;
    Coverage outline(box);
    outlineShape(outline, s, w);
    paint(img, outline, pen, mode);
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
    const int x0 = std::max(cov.minX(), clip.left());
    const int x1 = std::min(cov.maxX(), clip.right());
    for (int y = y0; y <= y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = x0; x <= x1; ++x)
            if (cov.test(x, y))
                line[x] = rop2(mode, pen, line[x]);
    }
}

} // namespace Raster
