#include "Gdi.h"

#include "Raster.h"
#include "WideVectors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <limits>
#include <vector>

namespace Gdi {

// ---------------------------------------------------------------- pixels

Color GetPixel(const Surface &dc, int x, int y)
{
    const QImage &img = dc.image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return CLR_INVALID;
    return Vb::FromQRgb(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
}

Color SetPixel(Surface &dc, int x, int y, Color c)
{
    QImage &img = dc.image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return CLR_INVALID;
    reinterpret_cast<QRgb *>(img.scanLine(y))[x] = Vb::ToQRgb(c);
    dc.changed();
    return c & 0xFFFFFF;
}

// ---------------------------------------------------------------- flood fill

namespace {
// The first index in [i, last] where row[i] == key differs from `member`, or
// last + 1. A few pixels one by one first: most runs of a ragged area are short.
template <bool member, typename T> inline int scanEqual(const T *row, int i, int last, T key)
{
    for (int k = 0; k < 4 && i <= last; ++k, ++i)
        if ((row[i] == key) != member)
            return i;
#ifdef __SSE2__
    if constexpr (sizeof(T) == 4) {
        const __m128i k = _mm_set1_epi32(int(key));
        constexpr int want = member ? 0xF : 0;
        while (i + 3 <= last &&
               _mm_movemask_ps(_mm_castsi128_ps(
                   _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i)), k))) == want)
            i += 4;
    } else {
        const __m128i k = _mm_set1_epi8(char(key));
        constexpr int want = member ? 0xFFFF : 0;
        while (i + 15 <= last &&
               _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i)), k)) ==
                   want)
            i += 16;
    }
#endif
    while (i <= last && (row[i] == key) == member)
        ++i;
    return i;
}

// Surface mode: the area is the connected pixels of exactly the key colour,
// so a filled pixel (of another colour) is no longer part of it. A row of the
// area is the image's row itself.
struct SurfaceArea {
    QRgb *bits;
    qsizetype stride;
    QRgb key;
    const QRgb *row(int y) const { return bits + stride * y; }
    bool in(const QRgb *line, int i) const { return line[i] == key; }
    // The first index from i on (up to last) that is in the area (member) or not, or last + 1.
    template <bool member> int scan(const QRgb *line, int i, int last) const
    {
        return scanEqual<member, QRgb>(line, i, last, key);
    }
    void visit(const QRgb *, int, int) const {}
};

// Border mode: the area runs up to the border colour, through pixels of any
// other colour, the fill colour included. A byte per pixel says open (1),
// border (0) or done (2); each row's bytes are made when the fill first
// reaches that row, so a small fill touches only its own rows.
struct BorderArea {
    const QRgb *bits;
    qsizetype stride;
    QRgb border;
    int width;
    std::vector<std::uint8_t> state;
    std::vector<std::uint8_t> rowReady;
    std::uint8_t *row(int y)
    {
        std::uint8_t *m = state.data() + std::size_t(y) * std::size_t(width);
        if (!rowReady[std::size_t(y)]) {
            const QRgb *px = bits + stride * y;
            for (int i = 0; i < width; ++i)
                m[i] = px[i] != border;
            rowReady[std::size_t(y)] = 1;
        }
        return m;
    }
    static bool in(const std::uint8_t *line, int i) { return line[i] == 1; }
    template <bool member> static int scan(const std::uint8_t *line, int i, int last)
    {
        return scanEqual<member, std::uint8_t>(line, i, last, 1);
    }
    static void visit(std::uint8_t *line, int l, int r) { std::fill(line + l, line + r + 1, std::uint8_t(2)); }
};

// The span fill over raw rows. A span is filled, then the row onward (away
// from the row it was reached from) is searched over the span's width and the
// row back only beyond the parent span's ends. The first run found onward is
// followed at once, without the stack, so a long corridor costs a few tests
// per row; other runs wait on a heap stack (no recursion).
template <typename Area> void spanFill(QImage &img, int x, int y, QRgb fill, Area &area)
{
    const int W = img.width(), H = img.height();
    auto *bits = reinterpret_cast<QRgb *>(img.bits());
    const qsizetype stride = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    struct Seed {
        int x, y, dir, parentL, parentR;
    };
    std::vector<Seed> stack;
    stack.reserve(256);
    // Every run of the area in row ny between from and to, as a seed.
    auto seedRuns = [&](int ny, int from, int to, int dir, int l, int r) {
        if (ny < 0 || ny >= H || from > to)
            return;
        const auto *line = area.row(ny);
        for (int i = from; i <= to;) {
            i = area.template scan<false>(line, i, to);
            if (i > to)
                break;
            stack.push_back({i, ny, dir, l, r});
            i = area.template scan<true>(line, i, to);
        }
    };
    stack.push_back({x, y, 0, 1, 0});
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        auto *line = area.row(seed.y);
        if (!area.in(line, seed.x))
            continue; // filled since it was found
        int sx = seed.x, sy = seed.y, dir = seed.dir, parentL = seed.parentL, parentR = seed.parentR;
        for (;;) {
            // (sx, sy) lies in the area: its span, filled.
            int l = sx;
            while (l > 0 && area.in(line, l - 1))
                --l;
            const int r = area.template scan<true>(line, sx + 1, W - 1) - 1;
            area.visit(line, l, r);
            QRgb *pixels = bits + stride * sy;
            pixels[l] = fill; // most spans of a narrow area are a pixel or two
            if (r > l)
                std::fill(pixels + l + 1, pixels + r + 1, fill);
            if (dir == 0) {
                // The start: both neighbouring rows onward.
                seedRuns(sy + 1, l, r, +1, l, r);
                seedRuns(sy - 1, l, r, -1, l, r);
                break;
            }
            // Back toward the parent row: only beyond the parent's span.
            if (l < parentL)
                seedRuns(sy - dir, l, std::min(r, parentL - 1), -dir, l, r);
            if (r > parentR)
                seedRuns(sy - dir, std::max(l, parentR + 1), r, -dir, l, r);
            // Onward: the first run is followed now, the others wait.
            if (l == r) {
                // A corridor one pixel wide: while the next row holds this pixel
                // and neither of its neighbours, fill it and go on at once.
                const bool links = l > 0, rechts = l + 1 < W;
                for (;;) {
                    if (sy + dir < 0 || sy + dir >= H)
                        break;
                    auto *verder = area.row(sy + dir);
                    if (!area.in(verder, l) || (links && area.in(verder, l - 1)) ||
                        (rechts && area.in(verder, l + 1)))
                        break;
                    sy += dir;
                    area.visit(verder, l, l);
                    bits[stride * sy + l] = fill;
                    line = verder;
                }
            }
            const int ny = sy + dir;
            if (ny < 0 || ny >= H)
                break;
            auto *next = area.row(ny);
            const int first = area.in(next, l) ? l : area.template scan<false>(next, l + 1, r);
            if (first > r)
                break;
            if (first < r) {
                const int einde = area.template scan<true>(next, first + 1, r);
                seedRuns(ny, einde + 1, r, dir, l, r);
            }
            sx = first;
            sy = ny;
            parentL = l;
            parentR = r;
            line = next;
        }
    }
}
} // namespace

bool ExtFloodFill(Surface &dc, int x, int y, Color c, int type)
{
    QImage &img = dc.image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return false;
    const QRgb fill = Vb::ToQRgb(dc.FillColor) | 0xFF000000u;
    const QRgb key = Vb::ToQRgb(c) | 0xFF000000u;
    const QRgb start = img.pixel(x, y) | 0xFF000000u;
    auto *bits = reinterpret_cast<QRgb *>(img.bits());
    const qsizetype stride = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    if (type == FLOODFILLSURFACE) {
        if (start != key)
            return false;
        if (key == fill)
            return true; // nothing would change
        SurfaceArea area{bits, stride, key};
        spanFill(img, x, y, fill, area);
    } else {
        if (start == key)
            return false;
        BorderArea area{bits, stride, key, img.width(),
                        std::vector<std::uint8_t>(std::size_t(img.width()) * std::size_t(img.height())),
                        std::vector<std::uint8_t>(std::size_t(img.height()), 0)};
        spanFill(img, x, y, fill, area);
    }
    dc.changed();
    return true;
}

// ---------------------------------------------------------------- raster operations

// The ternary raster operation's truth table over pattern (brush), source and destination.
static inline std::uint32_t rop3(unsigned rop, std::uint32_t P, std::uint32_t S, std::uint32_t D)
{
    switch (rop) {
    case SRCCOPY: return S;
    case SRCAND: return S & D;
    case SRCPAINT: return S | D;
    case SRCINVERT: return S ^ D;
    case MERGEPAINT: return ~S | D;
    case NOTSRCCOPY: return ~S;
    case DSTINVERT: return ~D;
    case BLACKNESS: return 0;
    case WHITENESS: return 0xFFFFFF;
    default: break;
    }
    const unsigned idx = (rop >> 16) & 0xFF;
    std::uint32_t r = 0;
    for (int k = 0; k < 8; ++k) {
        if (!((idx >> k) & 1))
            continue;
        const std::uint32_t p = (k & 4) ? P : ~P;
        const std::uint32_t s = (k & 2) ? S : ~S;
        const std::uint32_t d = (k & 1) ? D : ~D;
        r |= p & s & d;
    }
    return r;
}

namespace {
// One row of a same-size transfer with a raster operation.
void combineRow(QRgb *d, const QRgb *s, int n, unsigned rop)
{
    switch (rop) {
    case SRCCOPY:
        std::memcpy(d, s, sizeof(QRgb) * std::size_t(n));
        return;
    case SRCAND:
        for (int i = 0; i < n; ++i)
            d[i] = 0xFF000000u | (s[i] & d[i]);
        return;
    case SRCPAINT:
        for (int i = 0; i < n; ++i)
            d[i] = 0xFF000000u | s[i] | d[i];
        return;
    case MERGEPAINT:
        for (int i = 0; i < n; ++i)
            d[i] = 0xFF000000u | ~s[i] | d[i];
        return;
    default:
        for (int i = 0; i < n; ++i)
            d[i] = 0xFF000000u | (rop3(rop, 0, s[i] & 0xFFFFFF, d[i] & 0xFFFFFF) & 0xFFFFFF);
        return;
    }
}

} // namespace

// The compiler mirrors several pixels at a time (WideVectors.h).
WIDE_VECTOR_CLONES void ReverseCopy(QRgb *__restrict d, const QRgb *__restrict s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = s[n - 1 - i];
}

namespace {

// A row mirrored in place, four pixels from each end at a time.
void reverseInPlace(QRgb *p, int n)
{
    int i = 0, j = n; // p[i ..] and p[.. j - 1] still to swap
#ifdef __SSE2__
    for (; j - i >= 8; i += 4, j -= 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + j - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p + i), _mm_shuffle_epi32(b, _MM_SHUFFLE(0, 1, 2, 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p + j - 4), _mm_shuffle_epi32(a, _MM_SHUFFLE(0, 1, 2, 3)));
    }
#endif
    std::reverse(p + i, p + j);
}

// The pixels of one axis of an unstretched transfer: destination d0 + a * i
// takes source s0 + b * i (a and b are +1 or -1) for i = 0 .. n - 1. Narrowed
// to the i whose both ends lie on their images; empty when from > to.
struct AxisRun {
    std::int64_t from = 0, to = -1;
};
AxisRun clipAxis(std::int64_t d0, int a, std::int64_t s0, int b, std::int64_t n, int dSize, int sSize)
{
    AxisRun r{0, n - 1};
    auto keep = [&r](std::int64_t p, int sign, int size) {
        if (sign > 0) {
            r.from = std::max(r.from, -p);
            r.to = std::min(r.to, size - 1 - p);
        } else {
            r.from = std::max(r.from, p - (size - 1));
            r.to = std::min(r.to, p);
        }
    };
    keep(d0, a, dSize);
    keep(s0, b, sSize);
    return r;
}

// A transfer without stretching (|w| = |sw|, |h| = |sh|), where negative
// extents mirror as they do in the stretched form. For every destination row
// `row(d, s, n, mirrored)` combines the n pixels that lie on both images:
// d[0 .. n - 1] in the destination and s[0 .. n - 1] in the source, d[i]
// taking s[i], or s[n - 1 - i] when mirrored. False when nothing lies on both.
// The source must not be the destination.
template <typename Row>
bool unstretchedRows(QImage &dst, const QImage &src, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                     Row row)
{
    const int a = w > 0 ? 1 : -1, b = sw > 0 ? 1 : -1, c = h > 0 ? 1 : -1, e = sh > 0 ? 1 : -1;
    const AxisRun cols = clipAxis(x, a, sx, b, std::abs(std::int64_t(w)), dst.width(), src.width());
    const AxisRun rows = clipAxis(y, c, sy, e, std::abs(std::int64_t(h)), dst.height(), src.height());
    if (cols.from > cols.to || rows.from > rows.to)
        return false;
    const int n = int(cols.to - cols.from + 1);
    // The leftmost destination pixel and the leftmost source pixel of the run.
    const int dLeft = int(a > 0 ? x + cols.from : x - cols.to);
    const int sLeft = int(b > 0 ? sx + cols.from : sx - cols.to);
    const bool mirrored = a != b;
    const int count = int(rows.to - rows.from + 1);
    if (!mirrored && c == e && count > 1 && dLeft == 0 && sLeft == 0 &&
        dst.bytesPerLine() == qsizetype(n) * qsizetype(sizeof(QRgb)) &&
        src.bytesPerLine() == qsizetype(n) * qsizetype(sizeof(QRgb))) {
        // Whole rows that follow each other in both images: one block, which
        // copies faster than row after row.
        const int dTop = int(c > 0 ? y + rows.from : y - rows.to), sTop = int(e > 0 ? sy + rows.from : sy - rows.to);
        QRgb *d = reinterpret_cast<QRgb *>(dst.scanLine(dTop));
        row(d, reinterpret_cast<const QRgb *>(src.constScanLine(sTop)), n * count, false);
        return true;
    }
    for (std::int64_t j = rows.from; j <= rows.to; ++j) {
        QRgb *d = reinterpret_cast<QRgb *>(dst.scanLine(int(y + c * j))) + dLeft;
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(int(sy + e * j))) + sLeft;
        row(d, s, n, mirrored);
    }
    return true;
}

// The same transfer without mirroring: `row(d, s, n)` combines n pixels.
template <typename Row>
bool sameSizeRows(QImage &dst, const QImage &src, int x, int y, int sx, int sy, int w, int h, Row row)
{
    return unstretchedRows(dst, src, x, y, w, h, sx, sy, w, h,
                           [&row](QRgb *d, const QRgb *s, int n, bool) { row(d, s, n); });
}

// A plain copy of a whole image onto itself that mirrors one axis or both:
// done in place, row by row. False for any other transfer.
bool mirrorInPlace(QImage &img, int x, int y, int w, int h, int sx, int sy, int sw, int sh, unsigned rop)
{
    if (rop != SRCCOPY || img.format() != QImage::Format_RGB32)
        return false;
    // Per axis: the whole extent, each position taking itself (kept) or its mirror image.
    auto axis = [](int d0, int n, int s0, int sn, int size, bool &mirror) {
        if (std::abs(std::int64_t(n)) != size || std::abs(std::int64_t(sn)) != size)
            return false;
        if (d0 != (n > 0 ? 0 : size - 1))
            return false;
        mirror = (n > 0) != (sn > 0);
        return mirror ? std::int64_t(d0) + s0 == size - 1 : d0 == s0;
    };
    bool flipX = false, flipY = false;
    if (!axis(x, w, sx, sw, img.width(), flipX) || !axis(y, h, sy, sh, img.height(), flipY) || !(flipX || flipY))
        return false;
    const int W = img.width(), H = img.height();
    if (!flipY) {
        for (int j = 0; j < H; ++j)
            reverseInPlace(reinterpret_cast<QRgb *>(img.scanLine(j)), W);
        return true;
    }
    std::vector<QRgb> spare(flipX ? std::size_t(W) : 0);
    for (int j = 0, k = H - 1; j <= k; ++j, --k) {
        auto *top = reinterpret_cast<QRgb *>(img.scanLine(j));
        auto *bottom = reinterpret_cast<QRgb *>(img.scanLine(k));
        if (!flipX) {
            std::swap_ranges(top, top + W, bottom);
        } else if (j == k) {
            reverseInPlace(top, W);
        } else {
            std::copy(top, top + W, spare.begin());
            ReverseCopy(top, bottom, W);
            ReverseCopy(bottom, spare.data(), W);
        }
    }
    return true;
}
} // namespace

namespace {
// Every destination pixel of a (possibly stretched or mirrored) transfer with
// the source pixel it samples: nearest pixel, as the default stretching mode
// does. A negative extent runs from its origin towards smaller coordinates,
// so a source of (W-1, 0, -W, H) copies column W-1-x to column x. Pixels whose
// source or destination lies outside its image are left alone. `op(d, s)`
// combines one pair; without a source s is 0.
template <typename Op>
void stretchPixels(QImage &dst, int x, int y, int w, int h, const QImage *src, int sx, int sy, int sw, int sh, Op op)
{
    const int aw = std::abs(w), ah = std::abs(h), asw = std::abs(sw), ash = std::abs(sh);
    // The columns that take part, worked out once for all rows: destination and source column.
    std::vector<std::pair<int, int>> cols;
    cols.reserve(std::size_t(std::min(aw, dst.width())));
    for (int i = 0; i < aw; ++i) {
        const int dx = w > 0 ? x + i : x - i;
        if (dx < 0 || dx >= dst.width())
            continue;
        int sxx = 0;
        if (src) {
            const int k = int((std::int64_t(i) * 2 + 1) * asw / (std::int64_t(aw) * 2));
            sxx = sw > 0 ? sx + k : sx - k;
            if (sxx < 0 || sxx >= src->width())
                continue;
        }
        cols.emplace_back(dx, sxx);
    }
    static const QRgb noSource[1] = {0};
    for (int j = 0; j < ah; ++j) {
        const int dy = h > 0 ? y + j : y - j;
        if (dy < 0 || dy >= dst.height())
            continue;
        const QRgb *sl = noSource; // without a source every column reads this 0
        if (src) {
            const int k = int((std::int64_t(j) * 2 + 1) * ash / (std::int64_t(ah) * 2));
            const int syy = sh > 0 ? sy + k : sy - k;
            if (syy < 0 || syy >= src->height())
                continue;
            sl = reinterpret_cast<const QRgb *>(src->constScanLine(syy));
        }
        auto *dl = reinterpret_cast<QRgb *>(dst.scanLine(dy));
        for (const auto &[dx, sxx] : cols)
            op(dl[dx], sl[sxx]);
    }
}

} // namespace

bool StretchBltImage(QImage &dst, int x, int y, int w, int h, const QImage &srcIn, int sx, int sy, int sw, int sh,
                     unsigned rop)
{
    if (w == 0 || h == 0 || dst.isNull())
        return false;
    const bool needsSource = (((rop >> 2) ^ rop) & 0x330000) != 0;
    if (needsSource && (sw == 0 || sh == 0 || srcIn.isNull()))
        return false;
    const bool unstretched = std::abs(std::int64_t(w)) == std::abs(std::int64_t(sw)) &&
                             std::abs(std::int64_t(h)) == std::abs(std::int64_t(sh));
    if (needsSource && unstretched && srcIn.format() == QImage::Format_RGB32) {
        // Row by row, and a mirror of the whole picture onto itself in place:
        // neither needs a copy of the source.
        if (&srcIn != &dst) {
            std::vector<QRgb> mirroredRow;
            unstretchedRows(dst, srcIn, x, y, w, h, sx, sy, sw, sh, [&](QRgb *d, const QRgb *s, int n, bool mirrored) {
                if (!mirrored) {
                    combineRow(d, s, n, rop);
                } else if (rop == SRCCOPY) {
                    ReverseCopy(d, s, n);
                } else {
                    mirroredRow.resize(std::size_t(n));
                    ReverseCopy(mirroredRow.data(), s, n);
                    combineRow(d, mirroredRow.data(), n, rop);
                }
            });
            return true;
        }
        if (mirrorInPlace(dst, x, y, w, h, sx, sy, sw, sh, rop))
            return true;
    }
    // Copy the source first: it may be the destination itself (a mirror in place).
    const QImage src = needsSource ? srcIn.convertToFormat(QImage::Format_RGB32) : QImage();
    if (rop == SRCCOPY) // the flips: a plain copy needs no truth table per pixel
        stretchPixels(dst, x, y, w, h, &src, sx, sy, sw, sh, [](QRgb &d, QRgb s) { d = 0xFF000000u | s; });
    else
        stretchPixels(dst, x, y, w, h, needsSource ? &src : nullptr, sx, sy, sw, sh, [rop](QRgb &d, QRgb s) {
            d = 0xFF000000u | (rop3(rop, 0, s & 0xFFFFFF, d & 0xFFFFFF) & 0xFFFFFF);
        });
    return true;
}

bool StretchBlt(Surface &dst, int x, int y, int w, int h, const Surface &src, int sx, int sy, int sw, int sh,
                unsigned rop)
{
    const bool ok = StretchBltImage(dst.image(), x, y, w, h, src.image(), sx, sy, sw, sh, rop);
    if (ok)
        dst.changed();
    return ok;
}

bool BitBlt(Surface &dst, int x, int y, int w, int h, const Surface &src, int sx, int sy, unsigned rop)
{
    return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}

namespace {
// One row of a constant-alpha blend, byte by byte: (s * as + d * ad + 127) / 255
// with as + ad = 255. 16-bit lanes suffice (the sum stays below 65536) and
// (v + 1 + (v >> 8)) >> 8 is exactly v / 255. Compiled for the wider vector
// units too (WideVectors.h).
WIDE_VECTOR_CLONES void blendRow(std::uint8_t *__restrict d, const std::uint8_t *__restrict s, int n,
                                 std::uint16_t as, std::uint16_t ad)
{
    for (int i = 0; i < n; ++i) {
        const std::uint16_t v = std::uint16_t(s[i] * as + d[i] * ad + 127);
        d[i] = std::uint8_t((v + 1 + (v >> 8)) >> 8); // alpha bytes stay 0xFF: both are 0xFF
    }
}
} // namespace

bool AlphaBlend(Surface &dst, int x, int y, int w, int h, const Surface &srcSurface, int sx, int sy, int sw, int sh,
                int constantAlpha)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return false;
    const int a = std::clamp(constantAlpha, 0, 255);
    const QImage src = srcSurface.image(); // a copy: the source may be the destination
    // Every channel: (s * a + d * (255 - a) + 127) / 255, rounded to the nearest.
    auto mix = [a](unsigned sc, unsigned dc) {
        const unsigned v = sc * unsigned(a) + dc * unsigned(255 - a) + 127;
        return (v + 1 + (v >> 8)) >> 8; // exactly v / 255 for every v that can occur
    };
    if (w == sw && h == sh) {
        // The same size: byte by byte along whole rows, which the compiler vectorises.
        const std::uint16_t as = std::uint16_t(a), ad = std::uint16_t(255 - a);
        sameSizeRows(dst.image(), src, x, y, sx, sy, w, h, [as, ad](QRgb *d, const QRgb *s, int n) {
            blendRow(reinterpret_cast<std::uint8_t *>(d), reinterpret_cast<const std::uint8_t *>(s), 4 * n, as, ad);
        });
    } else {
        stretchPixels(dst.image(), x, y, w, h, &src, sx, sy, sw, sh, [&mix](QRgb &d, QRgb s) {
            d = qRgb(int(mix(qRed(s), qRed(d))), int(mix(qGreen(s), qGreen(d))), int(mix(qBlue(s), qBlue(d))));
        });
    }
    dst.changed();
    return true;
}

bool TransparentBlt(Surface &dst, int x, int y, int w, int h, const QImage &srcIn, int sx, int sy, int sw, int sh,
                    Color key)
{
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || srcIn.isNull())
        return false;
    const QImage src = srcIn.convertToFormat(QImage::Format_RGB32);
    const QRgb k = Vb::ToQRgb(key) & 0xFFFFFF;
    if (w == sw && h == sh)
        sameSizeRows(dst.image(), src, x, y, sx, sy, w, h, [k](QRgb *d, const QRgb *s, int n) {
            for (int i = 0; i < n; ++i) // without a branch, so it vectorises
                d[i] = (s[i] & 0xFFFFFF) != k ? s[i] | 0xFF000000u : d[i];
        });
    else
        stretchPixels(dst.image(), x, y, w, h, &src, sx, sy, sw, sh, [k](QRgb &d, QRgb s) {
            if ((s & 0xFFFFFF) != k)
                d = s | 0xFF000000u;
        });
    dst.changed();
    return true;
}

// ---------------------------------------------------------------- gradients

TriVertex MakeVertex(int x, int y, Color c)
{
    TriVertex v;
    v.x = x;
    v.y = y;
    v.Red = ByteToColor16(Vb::Red(c));
    v.Green = ByteToColor16(Vb::Green(c));
    v.Blue = ByteToColor16(Vb::Blue(c));
    return v;
}

bool GradientFill(Surface &dc, const TriVertex &a, const TriVertex &b, int mode)
{
    const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    const int t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
    if (l == r || t == bt)
        return true; // an empty rectangle fills nothing
    const bool vertical = mode == GRADIENT_FILL_RECT_V;
    // The colour runs from the vertex nearer the start of the axis to the other.
    const bool aFirst = vertical ? a.y <= b.y : a.x <= b.x;
    const TriVertex &c1 = aFirst ? a : b;
    const TriVertex &c2 = aFirst ? b : a;
    const int n = vertical ? bt - t : r - l;
    auto channel = [n](int v1, int v2, int k) {
        const int v = n > 1 ? v1 + int(std::int64_t(v2 - v1) * k / (n - 1)) : v1;
        return (v >> 8) & 255;
    };
    QImage &img = dc.image();
    for (int yy = std::max(t, 0); yy < std::min(bt, img.height()); ++yy) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(yy));
        for (int xx = std::max(l, 0); xx < std::min(r, img.width()); ++xx) {
            const int k = vertical ? yy - t : xx - l;
            line[xx] = qRgb(channel(c1.Red, c2.Red, k), channel(c1.Green, c2.Green, k), channel(c1.Blue, c2.Blue, k));
        }
    }
    dc.changed();
    return true;
}

// ---------------------------------------------------------------- shapes

namespace {

// Pen: ForeColor and DrawWidth; brush: FillColor when FillStyle is solid.
void drawShape(Surface &dc, const Raster::RowShape &shape)
{
    const Vb::Color fill = dc.FillColor;
    Raster::paintShape(dc.image(), shape, dc.DrawWidth, dc.ForeColor, dc.FillStyle == Vb::vbFSSolid ? &fill : nullptr,
                       dc.DrawMode);
    dc.changed();
}

// The corners in order, right and bottom edge taken off; false when nothing is left.
bool insideBox(int &l, int &t, int &r, int &b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    if (std::int64_t(r) - l < 1 || std::int64_t(b) - t < 1)
        return false;
    --r;
    --b;
    return true;
}

int magnitude(int v) { return v < 0 ? (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v) : v; }

} // namespace

bool Rectangle(Surface &dc, int l, int t, int r, int b)
{
    if (insideBox(l, t, r, b))
        drawShape(dc, Raster::roundRectShape(l, t, r, b, 0, 0, Raster::RowsFor(dc.image().rect(), dc.DrawWidth)));
    return true;
}

bool Ellipse(Surface &dc, int l, int t, int r, int b)
{
    if (insideBox(l, t, r, b))
        drawShape(dc, Raster::ellipseShape(l, t, r, b, Raster::RowsFor(dc.image().rect(), dc.DrawWidth)));
    return true;
}

bool RoundRect(Surface &dc, int l, int t, int r, int b, int cornerW, int cornerH)
{
    if (insideBox(l, t, r, b))
        drawShape(dc, Raster::roundRectShape(l, t, r, b, magnitude(cornerW), magnitude(cornerH),
                                             Raster::RowsFor(dc.image().rect(), dc.DrawWidth)));
    return true;
}

// ---------------------------------------------------------------- text

namespace {

// The magnitude of a record's size field, limited to MaxFontPixels (the
// most negative 32-bit value has no positive counterpart).
int limitedPixels(int v) { return int(std::min<std::int64_t>(std::abs(std::int64_t(v)), MaxFontPixels)); }

// The em in pixels for a record's height: a cell height is scaled by the
// face's own ratio of em to ascent + descent, measured once at a large size.
int emPixels(QFont f, int height)
{
    if (height < 0)
        return std::max(1, limitedPixels(height));
    const int cell = height == 0 ? DefaultCellHeight : limitedPixels(height);
    constexpr int reference = 1000;
    f.setPixelSize(reference);
    const QFontMetricsF fm(f);
    const double cellAtReference = fm.ascent() + fm.descent();
    if (!(cellAtReference > 0))
        return cell;
    return std::max(1, int(std::lround(cell * reference / cellAtReference)));
}

} // namespace

bool Antialiased(const LogFont &lf) { return lf.Quality == ANTIALIASED_QUALITY || lf.Quality == CLEARTYPE_QUALITY; }

QFont FontFromLogFont(const LogFont &lf)
{
    const QString face = lf.FaceName.isEmpty() ? QStringLiteral("Arial") : lf.FaceName;
    const int weight = lf.Weight <= 0 ? FW_NORMAL : std::min(lf.Weight, 1000);
    QFont f = Vb::MakePixelFont(face, 1, false, lf.Italic, lf.Underline, lf.StrikeOut, weight);
    if (Antialiased(lf))
        f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setPixelSize(emPixels(f, lf.Height));
    if (lf.Width != 0) {
        // The average character width: stretch the face's own proportions to it.
        const double natural = QFontMetricsF(f).averageCharWidth();
        if (natural > 0)
            f.setStretch(std::clamp(int(std::lround(100.0 * limitedPixels(lf.Width) / natural)), 1, 4000));
    }
    return f;
}

bool TextOut(Surface &dc, int x, int y, const QString &text, const LogFont &lf)
{
    if (text.isEmpty())
        return true;
    const QFont f = FontFromLogFont(lf);
    const QFontMetrics fm(f);
    const QRect cell(0, 0, fm.horizontalAdvance(text), fm.height());
    QTransform turn;
    turn.translate(x, y);
    if (const int tenths = lf.Escapement % 3600; tenths != 0)
        turn.rotate(-tenths / 10.0); // counter-clockwise on the screen, whose y axis points down
    QImage &img = dc.image();

    if (!dc.FontTransparent) {
        QPainter p(&img);
        p.setTransform(turn);
        p.fillRect(cell, QColor(Vb::ToQRgb(dc.BackColor)));
    }
    const QColor ink(Vb::ToQRgb(dc.ForeColor));
    if (Antialiased(lf)) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setTransform(turn);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(0, fm.ascent(), text);
    } else {
        // Turned or large letters and their lines come out of Qt with blended
        // edges whatever the hints say; the platform draws each pixel in the
        // text colour or not at all. So the text is drawn as coverage into a
        // mask of the part of the surface it can reach, and every pixel at
        // least half covered takes the text colour.
        const QRect area = turn.mapRect(QRectF(cell).adjusted(-2, -2, 2, 2)).toAlignedRect() & img.rect();
        if (area.isEmpty())
            return true;
        QImage mask(area.size(), QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setTransform(turn * QTransform::fromTranslate(-area.left(), -area.top()));
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(0, fm.ascent(), text);
        }
        const QRgb colour = ink.rgb();
        for (int row = 0; row < area.height(); ++row) {
            const uchar *cover = mask.constScanLine(row);
            QRgb *out = reinterpret_cast<QRgb *>(img.scanLine(area.top() + row)) + area.left();
            for (int col = 0; col < area.width(); ++col)
                if (cover[col] >= 128)
                    out[col] = colour;
        }
    }
    dc.changed();
    return true;
}

QStringList WrapWords(const QFont &font, const QString &text, int width)
{
    const QFontMetrics fm(font);
    QStringList out;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &para : normalized.split(QLatin1Char('\n'))) {
        const QStringList words = para.split(QLatin1Char(' '));
        QString line;
        bool first = true;
        for (const QString &word : words) {
            const QString candidate = first ? word : line + QLatin1Char(' ') + word;
            if (!first && fm.horizontalAdvance(candidate) > width) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
            first = false;
        }
        out << line;
    }
    return out;
}

int DrawText(Surface &dc, const QString &text, Rect &rect, unsigned flags)
{
    const QFont f = dc.Font.toQFont();
    const QFontMetrics fm(f);
    const int boxWidth = rect.Right - rect.Left;
    const QStringList lines =
        (flags & DT_WORDBREAK) ? WrapWords(f, text, boxWidth) : QStringList{QString(text).remove(QLatin1Char('\r'))};
    const int lh = fm.height();
    const int height = lh * int(lines.size());
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const QString &l : lines)
            widest = std::max(widest, fm.horizontalAdvance(l));
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + height;
        return height;
    }
    QPainter p(&dc.image());
    dc.preparePainter(p, dc.ForeColor);
    p.setClipRect(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)));
    int yy = rect.Top;
    for (const QString &l : lines) {
        const int tw = fm.horizontalAdvance(l);
        const int xx = (flags & DT_CENTER) ? rect.Left + (boxWidth - tw) / 2 : rect.Left;
        if (!dc.FontTransparent)
            p.fillRect(QRect(xx, yy, tw, lh), QColor(Vb::ToQRgb(dc.BackColor)));
        p.drawText(xx, yy + fm.ascent(), l);
        yy += lh;
    }
    p.end();
    dc.changed();
    return height;
}

} // namespace Gdi
