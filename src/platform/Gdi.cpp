#include "Gdi.h"

#include "Raster.h"
#include "WideVectors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <limits>
#include <memory>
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
#if defined(__x86_64__) && defined(__GNUC__)
// Where the processor has the 512-bit vector unit, a pixel row becomes bits
// and bits become pixels sixteen at a time with one compare or one masked
// store (chosen once, when the program first fills).
#define WIDE_BITS
bool wideBits()
{
    static const bool wide = __builtin_cpu_supports("avx512f");
    return wide;
}

// The bits of `words` whole words of pixels from px: pixel == key, or != key when `invert`.
__attribute__((target("avx512f"))) void rowBitsWide(const QRgb *px, QRgb key, std::uint64_t *out, int words,
                                                   bool invert)
{
    const __m512i keys = _mm512_set1_epi32(int(key));
    const std::uint64_t flip = invert ? ~std::uint64_t(0) : 0;
    for (int k = 0; k < words; ++k, px += 64) {
        std::uint64_t m = 0;
        for (int j = 0; j < 4; ++j)
            m |= std::uint64_t(_mm512_cmpeq_epi32_mask(_mm512_loadu_si512(px + 16 * j), keys)) << (16 * j);
        out[k] = m ^ flip;
    }
}

// The fill colour into those of the 64 pixels from p whose bits are set.
__attribute__((target("avx512f"))) void writeBitsWide(QRgb *p, std::uint64_t f, QRgb fill)
{
    const __m512i v = _mm512_set1_epi32(int(fill));
    for (int j = 0; j < 4; ++j)
        _mm512_mask_storeu_epi32(p + 16 * j, __mmask16(f >> (16 * j)), v);
}
#endif

// The fill works on one bit per pixel, 64 pixels to a word: a bit is set
// while its pixel belongs to the area and is not filled yet. The bits are
// made from the pixels first, row by row: in surface mode the pixels of the
// key colour, in border mode every pixel but the border colour (the fill
// colour included). Where a span ends, which pixels above and below it are
// still open, and clearing it are then a few operations on a word instead of
// a loop and a test per pixel, and the pixels are written at the end, row by
// row, where their bits went.
class AreaBits {
public:
    AreaBits(QImage &img, QRgb key, bool surface)
        : W(img.width()), H(img.height()), words((W + 63) / 64), pixels_(reinterpret_cast<QRgb *>(img.bits())),
          stride_(img.bytesPerLine() / qsizetype(sizeof(QRgb))),
          open_(std::make_unique_for_overwrite<std::uint64_t[]>(std::size_t(words) * std::size_t(H + 2))),
          was_(std::make_unique_for_overwrite<std::uint64_t[]>(std::size_t(words) * std::size_t(H)))
    {
        // Rows -1 and H lie outside the picture: nothing open.
        std::fill_n(open_.get(), words, 0);
        std::fill_n(row(H), words, 0);
        for (int y = 0; y < H; ++y) {
            if (surface)
                rowBits<true>(pixels_ + stride_ * y, key, row(y));
            else
                rowBits<false>(pixels_ + stride_ * y, key, row(y));
        }
        std::copy_n(row(0), std::size_t(words) * std::size_t(H), was_.get());
    }

    const int W, H, words;

    // The open bits of row y (-1 to H); the rows follow each other `words` apart.
    std::uint64_t *row(int y) { return open_.get() + std::size_t(y + 1) * std::size_t(words); }

    // Pixels l to r of row y filled at once (a wide span); the end leaves them.
    void fillNow(int y, int l, int r, QRgb fill)
    {
        std::fill(pixels_ + stride_ * y + l, pixels_ + stride_ * y + r + 1, fill);
        std::uint64_t *was = was_.get() + std::size_t(y) * std::size_t(words);
        for (int k = l >> 6; k <= r >> 6; ++k)
            was[k] &= ~spanBits(k, l, r);
    }

    // The fill colour into every pixel that was open and is no longer.
    void fillTheRest(QRgb fill)
    {
        const std::uint64_t *was = was_.get(), *now = row(0);
        for (int y = 0; y < H; ++y) {
            QRgb *px = pixels_ + stride_ * y;
            for (int k = 0; k < words; ++k, ++was, ++now)
                if (const std::uint64_t f = *was & ~*now)
                    writeBits(px + 64 * k, std::min(64, W - 64 * k), f, fill);
        }
    }

    // The bits of pixels l to r that lie in word k.
    static std::uint64_t spanBits(int k, int l, int r)
    {
        const std::uint64_t from = k == l >> 6 ? ~std::uint64_t(0) << (l & 63) : ~std::uint64_t(0);
        const std::uint64_t to = k == r >> 6 ? ~std::uint64_t(0) >> (63 - (r & 63)) : ~std::uint64_t(0);
        return from & to;
    }

private:
    // A row's bits from its pixels: pixel == key in surface mode, pixel != key in border mode.
    template <bool surface> void rowBits(const QRgb *px, QRgb key, std::uint64_t *out) const
    {
        int x = 0, k = 0;
#ifdef WIDE_BITS
        if (wideBits()) {
            x = 64 * (W / 64);
            k = W / 64;
            rowBitsWide(px, key, out, k, !surface);
        }
#endif
#ifdef __SSE2__
        const __m128i keys = _mm_set1_epi32(int(key));
        for (; x + 64 <= W; x += 64, ++k) {
            std::uint64_t m = 0;
            for (int j = 0; j < 4; ++j) {
                const auto *q = reinterpret_cast<const __m128i *>(px + x + 16 * j);
                const __m128i a = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(q), keys),
                                                  _mm_cmpeq_epi32(_mm_loadu_si128(q + 1), keys));
                const __m128i b = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(q + 2), keys),
                                                  _mm_cmpeq_epi32(_mm_loadu_si128(q + 3), keys));
                m |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(a, b)))) << (16 * j);
            }
            out[k] = surface ? m : ~m;
        }
#endif
        for (; x < W; x += 64, ++k) {
            std::uint64_t m = 0;
            for (int i = 0; i < 64 && x + i < W; ++i)
                m |= std::uint64_t((px[x + i] == key) == surface) << i;
            out[k] = m;
        }
    }

    // The fill colour into those of the n (up to 64) pixels from p whose bits are set.
    static void writeBits(QRgb *p, int n, std::uint64_t f, QRgb fill)
    {
#ifdef WIDE_BITS
        if (n == 64 && wideBits()) {
            writeBitsWide(p, f, fill);
            return;
        }
#endif
#ifdef __SSE2__
        if (n == 64) {
            const __m128i v = _mm_set1_epi32(int(fill));
            const __m128i lane = _mm_setr_epi32(1, 2, 4, 8);
            for (int g = 0; g < 16; ++g, f >>= 4) {
                // Each lane's bit of the four, spread over the lane.
                const __m128i m = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(int(f & 15)), lane), lane);
                auto *q = reinterpret_cast<__m128i *>(p + 4 * g);
                _mm_storeu_si128(q, _mm_or_si128(_mm_and_si128(m, v), _mm_andnot_si128(m, _mm_loadu_si128(q))));
            }
            return;
        }
#endif
        for (; f; f &= f - 1)
            if (const int i = std::countr_zero(f); i < n)
                p[i] = fill;
    }

    QRgb *const pixels_;
    const qsizetype stride_;
    std::unique_ptr<std::uint64_t[]> open_; // rows -1 to H
    std::unique_ptr<std::uint64_t[]> was_;  // rows 0 to H - 1 as first made
};

// The lowest run of set bits of c taken away.
inline std::uint64_t withoutLowestRun(std::uint64_t c) { return c & (c + (c & (0 - c))); }

// The span fill over the bits. From a pixel in the area its span is cleared,
// then the first run still open below it is followed at once, or else the
// first above, and every other open run above or below waits on a heap stack
// (no recursion). A corridor onward (a pixel open with both its neighbours
// closed, and the pixel beyond it open) is passed through row by row without
// more ado. A span within one word costs a few word operations whatever its
// length; a span across words is filled at once and its open runs above and
// below wait.
void bitFill(QImage &img, int x, int y, QRgb fill, QRgb key, bool surface)
{
    AreaBits area(img, key, surface);
    const std::ptrdiff_t words = area.words;
    // A place is the index of its word in the bits (row -1 first) and its bit
    // in the word; a waiting seed keeps both in one number.
    std::uint64_t *const bits = area.row(-1);
    std::vector<std::uint64_t> stack;
    stack.reserve(256);
    auto wait = [&stack](std::ptrdiff_t wi, std::uint64_t c) {
        for (; c; c = withoutLowestRun(c))
            stack.push_back(std::uint64_t(wi) << 6 | unsigned(std::countr_zero(c)));
    };
    std::ptrdiff_t wi = (y + 1) * words + (x >> 6);
    int b = x & 63;
    constexpr std::uint64_t all = ~std::uint64_t(0);
    for (;;) {
        std::uint64_t *const w = bits + wi;
        const std::uint64_t word = *w;
        if ((word >> b) & 1) {
            // The place lies in the area: its span ends where its word has a closed bit on either side.
            const std::uint64_t closedLeft = ~word & (all >> (63 - b)), closedRight = ~word & (all << b);
            if (closedLeft && closedRight) [[likely]] {
                const std::uint64_t span =
                    (all << (64 - std::countl_zero(closedLeft))) & ((std::uint64_t(1) << std::countr_zero(closedRight)) - 1);
                *w = word & ~span;
                const std::uint64_t above = w[-words] & span, below = w[words] & span;
                if (above | below) {
                    // Onward: below if anything is open there, else above.
                    const bool down = below != 0;
                    const std::ptrdiff_t step = down ? words : -words;
                    std::uint64_t c = down ? below : above;
                    b = std::countr_zero(c);
                    c = withoutLowestRun(c);
                    if (c | (down ? above : 0)) [[unlikely]] {
                        wait(wi + step, c);
                        if (down)
                            wait(wi - words, above);
                    }
                    wi += step;
                    if (b > 0 && b < 63) {
                        // A corridor onward: while the row holds the pixel alone and the next row the pixel beyond.
                        const std::uint64_t alone = std::uint64_t(1) << b, three = std::uint64_t(7) << (b - 1);
                        std::uint64_t *q = bits + wi;
                        while ((*q & three) == alone && (q[step] & alone)) {
                            *q &= ~alone;
                            q += step;
                        }
                        wi = q - bits;
                    }
                    continue;
                }
            } else {
                // A span across words: filled now; its open runs above and below wait.
                const std::ptrdiff_t k = wi % words, rij = wi - k;
                std::uint64_t *const r = bits + rij;
                std::ptrdiff_t lk = k, rk = k;
                std::uint64_t closed = closedLeft;
                while (!closed && lk > 0)
                    closed = ~r[--lk];
                const int l = closed ? int(64 * lk) + 64 - std::countl_zero(closed) : 0;
                closed = closedRight;
                while (!closed && rk < words - 1)
                    closed = ~r[++rk];
                const int rr =
                    std::min(closed ? int(64 * rk) + std::countr_zero(closed) - 1 : area.W - 1, area.W - 1);
                // A run that goes on from the word before has its seed there already.
                std::uint64_t upBefore = 0, downBefore = 0;
                for (int j = l >> 6; j <= rr >> 6; ++j) {
                    const std::uint64_t span = AreaBits::spanBits(j, l, rr);
                    r[j] &= ~span;
                    const std::uint64_t up = r[j - words] & span, down = r[j + words] & span;
                    wait(rij - words + j, (up & 1) && (upBefore >> 63) ? withoutLowestRun(up) : up);
                    wait(rij + words + j, (down & 1) && (downBefore >> 63) ? withoutLowestRun(down) : down);
                    upBefore = up;
                    downBefore = down;
                }
                area.fillNow(int(rij / words) - 1, l, rr, fill);
            }
        }
        if (stack.empty())
            break;
        wi = std::ptrdiff_t(stack.back() >> 6);
        b = int(stack.back() & 63);
        stack.pop_back();
    }
    area.fillTheRest(fill);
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
    if (type == FLOODFILLSURFACE) {
        if (start != key)
            return false;
        if (key == fill)
            return true; // nothing would change
        bitFill(img, x, y, fill, key, true);
    } else {
        if (start == key)
            return false;
        bitFill(img, x, y, fill, key, false);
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
