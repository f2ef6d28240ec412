#include "Gradient.h"

#include "platform/Gdi.h"
#include "platform/Raster.h"
#include "platform/Screen.h"
#include "platform/WideVectors.h"

#include <QImage>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Gradient {

namespace {

QRgb opaak(Color c) { return 0xFF000000u | Vb::ToQRgb(c); }
constexpr QRgb Geen = 0; // no colour: every painted pixel is opaque

// An interval of columns; empty when l > r.
struct Span {
    int l = INT_MAX / 2, r = INT_MIN / 2;
    bool leeg() const { return l > r; }
};

// The pen's stamp of width w as one column range per row offset lo .. hi.
struct Stempel {
    int lo = 0, hi = 0;
    std::vector<Span> rij; // index dy - lo
    explicit Stempel(int w) : lo(Raster::penLow(w)), hi(Raster::penLow(w) + std::max(1, w) - 1)
    {
        for (int dy = lo; dy <= hi; ++dy) {
            Span s;
            for (int dx = lo; dx <= hi; ++dx)
                if (Raster::penCovers(w, dx, dy)) {
                    s.l = std::min(s.l, dx);
                    s.r = std::max(s.r, dx);
                }
            rij.push_back(s);
        }
    }
    const Span &op(int dy) const { return rij[std::size_t(dy - lo)]; }
};

// ---- straight bars ----------------------------------------------------------
//
// In copy pen every pixel ends up in the colour of the last element that
// covers it, so only that element is worked out per pixel. Element e lies at
// pixel coordinate k (its row, its column, or x + y for the diagonal lines), and
// a pixel at coordinate q is covered by it when q - k is one of the offsets the
// pen reaches there. `laatste[k]` is the last element at k; the winner of a
// pixel is the latest of laatste[q - o] over its offsets o.

struct Laatste {
    std::vector<int> perK;
    int operator()(std::int64_t k) const
    {
        return k < 0 || k >= std::int64_t(perK.size()) ? -1 : perK[std::size_t(k)];
    }

    // The elements lie at rising k (or all at falling k), so the latest of a
    // range of k is at its last (first) k that holds one: vorige[k] is the
    // last such k up to k, volgende[k] the first from k on.
    bool oplopend = true, monotoon = false;
    std::vector<int> vorige, volgende;
    void bereidVoor()
    {
        const int n = int(perK.size());
        vorige.assign(std::size_t(n), -1);
        volgende.assign(std::size_t(n), n);
        int stijgend = 0, dalend = 0, vorigElement = -1;
        for (int k = 0; k < n; ++k) {
            const int e = perK[std::size_t(k)];
            vorige[std::size_t(k)] = e >= 0 ? k : (k > 0 ? vorige[std::size_t(k - 1)] : -1);
            if (e >= 0) {
                if (vorigElement >= 0)
                    (e > vorigElement ? stijgend : dalend) += 1;
                vorigElement = e;
            }
        }
        for (int k = n - 1; k >= 0; --k)
            volgende[std::size_t(k)] = perK[std::size_t(k)] >= 0 ? k : (k + 1 < n ? volgende[std::size_t(k + 1)] : n);
        oplopend = dalend == 0;
        monotoon = stijgend == 0 || dalend == 0;
    }
    // The latest element over k = van .. tot, or -1.
    int laatsteTussen(std::int64_t van, std::int64_t tot) const
    {
        van = std::max<std::int64_t>(van, 0);
        tot = std::min<std::int64_t>(tot, std::int64_t(perK.size()) - 1);
        if (van > tot)
            return -1;
        if (oplopend) {
            const int k = vorige[std::size_t(tot)];
            return k >= van ? perK[std::size_t(k)] : -1;
        }
        const int k = volgende[std::size_t(van)];
        return k <= tot ? perK[std::size_t(k)] : -1;
    }
    // The latest of laatste[q - o] over the offsets o (sorted, without repeats).
    int winnaar(std::int64_t q, const std::vector<int> &offsets) const
    {
        if (offsets.empty())
            return -1;
        if (monotoon && offsets.back() - offsets.front() + 1 == int(offsets.size()))
            return laatsteTussen(q - offsets.back(), q - offsets.front()); // a whole range of offsets
        int best = -1;
        for (int o : offsets)
            best = std::max(best, (*this)(q - o));
        return best;
    }
};

void tekenLineairSnel(Surface &box, const LineairPlan &plan)
{
    QImage &img = box.image();
    const int W = img.width(), H = img.height();
    const int n = int(plan.elementen.size());
    if (n == 0)
        return;
    std::vector<QRgb> kleur(std::size_t(n), 0);
    std::vector<int> k(std::size_t(n), 0);
    int kMax = 0;
    for (int e = 0; e < n; ++e) {
        kleur[std::size_t(e)] = opaak(plan.elementen[std::size_t(e)].kleur);
        k[std::size_t(e)] = std::max(0, plan.elementen[std::size_t(e)].pixel());
        kMax = std::max(kMax, k[std::size_t(e)]);
    }
    Laatste laatste;
    laatste.perK.assign(std::size_t(kMax) + 1, -1);
    for (int e = 0; e < n; ++e)
        laatste.perK[std::size_t(k[std::size_t(e)])] = e;
    laatste.bereidVoor();

    const int w = std::max(1, plan.lijnDikte);
    const Stempel pen(w);
    // The colours of the winners per coordinate; Geen (no alpha) where no element lands.
    auto kleurVan = [&kleur](const std::vector<int> &winnaars) {
        std::vector<QRgb> uit(winnaars.size(), Geen);
        for (std::size_t q = 0; q < winnaars.size(); ++q)
            if (winnaars[q] >= 0)
                uit[q] = kleur[std::size_t(winnaars[q])];
        return uit;
    };
    // How many of such colours have no winner before each index: a run of
    // colours without one is copied whole.
    auto gatenVoor = [](const std::vector<QRgb> &kleuren) {
        std::vector<int> gaten(kleuren.size() + 1, 0);
        for (std::size_t i = 0; i < kleuren.size(); ++i)
            gaten[i + 1] = gaten[i] + (kleuren[i] == Geen);
        return gaten;
    };
    // n pixels from such colours, leaving those without a winner as they are.
    auto schrijf = [](QRgb *__restrict rij, const QRgb *__restrict van, int aantal, bool zonderGaten) {
        if (zonderGaten) {
            std::copy(van, van + aantal, rij);
            return;
        }
        for (int i = 0; i < aantal; ++i)
            rij[i] = van[i] != Geen ? van[i] : rij[i];
    };

    if (!plan.lang || plan.verticaal) {
        // Bars: a filled box of no height (or no width) covers whole rows (columns)
        // k + lo .. k + hi; a long vertical line covers whole columns, and a
        // one-pixel one leaves out its end point in row 0.
        const int aantal = plan.verticaal ? W : H;
        std::vector<int> winnaar(std::size_t(aantal), -1);
        for (int q = 0; q < aantal; ++q)
            for (int o = pen.lo; o <= pen.hi; ++o)
                winnaar[std::size_t(q)] = std::max(winnaar[std::size_t(q)], laatste(std::int64_t(q) - o));
        const std::vector<QRgb> per = kleurVan(winnaar);
        const bool zonderGaten = gatenVoor(per).back() == 0;
        const int eersteRij = plan.lang && w <= 1 ? 1 : 0;
        for (int y = eersteRij; y < H; ++y) {
            auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y));
            if (plan.verticaal)
                schrijf(rij, per.data(), W, zonderGaten);
            else if (per[std::size_t(y)] != Geen)
                std::fill(rij, rij + W, per[std::size_t(y)]);
        }
        box.changed();
        return;
    }

    // Diagonal lines from (k, 0) to (0, k): the pen's centre passes (k - t, t) for
    // t = 0 .. k (a one-pixel line leaves out t = k). Pixel (px, py) is covered by
    // line k through pen offset (dx, dy) when k = px + py - dx - dy, dy <= py and
    // dx <= px - e (e = 1 for the left-out end point). Far enough from the top and
    // left edges every offset qualifies, and the winner depends on x + y alone.
    const int e = w <= 1 ? 1 : 0;
    const int lo = pen.lo, hi = pen.hi;
    // The offset sums dx + dy allowed for a = min(px - e, hi) and b = min(py, hi).
    auto sommen = [&](int a, int b) {
        std::vector<int> s;
        for (int dy = lo; dy <= std::min(b, hi); ++dy)
            for (int dx = lo; dx <= std::min(a, hi); ++dx)
                if (Raster::penCovers(w, dx, dy))
                    s.push_back(dx + dy);
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
        return s;
    };
    const int klassen = hi - lo + 2; // a from lo - 1 (nothing allowed) to hi
    std::vector<std::vector<int>> randSommen(std::size_t(klassen) * std::size_t(hi + 1));
    for (int a = lo - 1; a <= hi; ++a)
        for (int b = 0; b <= hi; ++b)
            randSommen[std::size_t(a - (lo - 1)) * std::size_t(hi + 1) + std::size_t(b)] = sommen(a, b);
    auto winnaarVan = [&](std::int64_t S, const std::vector<int> &s) { return laatste.winnaar(S, s); };
    const std::vector<int> &alle = randSommen.back(); // a = hi, b = hi
    std::vector<int> binnen(std::size_t(W) + std::size_t(H), -1);
    for (std::size_t S = 0; S < binnen.size(); ++S)
        binnen[S] = winnaarVan(std::int64_t(S), alle);
    const std::vector<QRgb> perSom = kleurVan(binnen);
    const std::vector<int> gaten = gatenVoor(perSom);
    const int x0 = std::max(0, hi + e); // from here on a row lies inside, once py >= hi
    for (int py = 0; py < H; ++py) {
        auto *rij = reinterpret_cast<QRgb *>(img.scanLine(py));
        const int rand = py >= hi ? std::min(x0, W) : W;
        for (int px = 0; px < rand; ++px) {
            const int a = std::clamp(px - e, lo - 1, hi), b = std::min(py, hi);
            const int win = winnaarVan(std::int64_t(px) + py,
                                       randSommen[std::size_t(a - (lo - 1)) * std::size_t(hi + 1) + std::size_t(b)]);
            if (win >= 0)
                rij[px] = kleur[std::size_t(win)];
        }
        if (rand < W)
            schrijf(rij + rand, perSom.data() + rand + py, W - rand,
                    gaten[std::size_t(W + py)] == gaten[std::size_t(rand + py)]);
    }
    box.changed();
}

// ---- concentric circles -------------------------------------------------------
//
// In copy pen the fill and the outline of one circle have one colour, so a
// circle covers the union of its filled ellipse and its outline stamped with
// the pen, and a pixel ends up in the colour of the last circle covering it.
// Per row that union is one run of columns: the fill run widened by the pen
// around the outline's ends.
//
// The picture is painted row by row, each row while it is in the cache: first
// the runs of all circles in that row, then the row itself. Usually every
// circle's run lies inside the run of the circle before it; a pixel then belongs
// to the innermost run that holds it, and each circle paints only its ring: from
// its own left end to the next circle's, and from the next circle's right end to
// its own. A row whose runs do not nest so is painted from the last circle to
// the first, each keeping the run already settled by later circles and painting
// only what lies beyond it.
//
// Circles that share their middle give a picture that is its own mirror image
// about that middle (the pen's stamp is as symmetric): rows past the middle row
// are copies of rows before it, and columns past the middle column of columns
// before it.

constexpr int Leeg = 1 << 29; // an empty run: from Leeg to -Leeg

// The rows of the ellipse inscribed in [l..r] x [t..b], as the platform's
// rasteriser makes them: from the first column inside (scanning from l up to
// the middle) to its mirror image. The first column is found from the
// ellipse's equation and checked against the exact test wherever rounding
// could tip it (near a whole column, and near the top and bottom).
struct Ellips {
    int l, t, r, b;
    double cx, cy, ax, perAy;
    int lim;
    // How far the computed edge may lie from the true one (a single-precision
    // root), and a good deal more: within it of a whole column the exact test decides.
    double marge;
    Ellips(int l_, int t_, int r_, int b_)
        : l(l_), t(t_), r(r_), b(b_), cx((l_ + r_) / 2.0), cy((t_ + b_) / 2.0), ax((r_ - l_) / 2.0 + 0.5),
          perAy(1.0 / ((b_ - t_) / 2.0 + 0.5)), lim(std::min((l_ + r_) / 2 + 1, r_)), marge(1e-6 + ax * 1e-6)
    {
    }

    // The first column of row y inside, searched with the exact test from x
    // (within l .. lim + 1); lim + 1 when the row has none.
    int eersteKolom(int y, int x) const
    {
        x = std::clamp(x, l, lim + 1);
        auto binnen = [&](int xx) { return Raster::insideEllipse(xx, y, l, t, r, b); };
        while (x > l && binnen(x - 1))
            --x;
        while (x <= lim && !binnen(x))
            ++x;
        return x;
    }

    Span rij(int y) const
    {
        Span s;
        if (y < t || y > b)
            return s;
        const double v = (y - cy) * perAy;
        const float wortel = std::sqrt(float(std::max(0.0, 1.0 + 1e-9 - v * v)));
        int x;
        if (wortel < 1e-3f) {
            // Near the top or bottom (or beyond): the row, if any, holds the middle column.
            x = eersteKolom(y, int(std::floor(cx)));
        } else {
            const double rand = cx - ax * wortel;
            x = int(rand);
            x += int(x < rand); // rounded up, without a jump that could go either way
            const double boven = x - rand; // 0 .. 1
            x = boven < marge || boven > 1 - marge ? eersteKolom(y, x) : std::clamp(x, l, lim + 1);
        }
        if (x > lim)
            return s;
        s.l = x;
        s.r = l + r - x;
        return s;
    }

    // Whether the filled ellipse holds both pixels: with them (being convex) it
    // holds all that lies between.
    bool bevat(int x0, int y0, int x1, int y1) const
    {
        return Raster::insideEllipse(x0, y0, l, t, r, b) && Raster::insideEllipse(x1, y1, l, t, r, b);
    }
};

// The circles as columns of numbers, with eight empty ones after them, so
// that one row of many circles is worked out at once.
struct Kolommen {
    // Per ellipse: l, l + r, lim + 1, t + b, h^2 with h = b - t + 1 (twice the
    // half height), 1 / h^2 and ax (the half width, r - l + 1 over 2).
    std::vector<int> l, lr, lim1, tb, hoog2;
    std::vector<float> perHoog2, ax;
    // How near a whole column the estimate of an edge may come before the
    // exact test decides: the margin of the widest ellipse.
    float marge = 0;
    // Whether every ellipse and the picture are small enough for the
    // single-precision estimate (and for (2d)^2 in 32 bits).
    bool klein = true;

    Kolommen(const std::vector<Ellips> &ellipsen, int H)
    {
        constexpr std::int64_t Klein = 1 << 13;
        klein = H <= Klein;
        for (auto *v : {&l, &lr, &lim1, &tb, &hoog2})
            v->reserve(ellipsen.size() + 8);
        for (auto *v : {&perHoog2, &ax})
            v->reserve(ellipsen.size() + 8);
        for (const Ellips &e : ellipsen) {
            for (std::int64_t v : {std::int64_t(e.l), std::int64_t(e.t), std::int64_t(e.r), std::int64_t(e.b)})
                klein = klein && v >= -Klein && v <= Klein;
            voegToe(e.l, e.r, e.lim, e.t + e.b, e.b - e.t + 1);
            marge = std::max(marge, float(e.marge));
        }
        for (int i = 0; i < 8; ++i)
            voegToe(0, 0, 0, 0, 0); // no rows: h^2 - (2d)^2 < 0
    }
    void voegToe(int l_, int r_, int lim_, int tb_, int h)
    {
        l.push_back(l_);
        lr.push_back(l_ + r_);
        lim1.push_back(lim_ + 1);
        tb.push_back(tb_);
        // h^2 in 64 bits: an ellipse far outside the picture is taller than
        // 32 bits can square. Only the eight-at-a-time estimate reads hoog2,
        // and only while every ellipse is small, where h^2 fits; a larger one
        // is held at the largest int.
        const std::int64_t h2 = std::int64_t(h) * h;
        hoog2.push_back(h > 0 ? int(std::min<std::int64_t>(h2, std::numeric_limits<int>::max())) : -1);
        perHoog2.push_back(h > 0 ? 1.0f / float(h2) : 0.0f);
        ax.push_back(float(r_ - l_ + 1) / 2);
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
#define CIRKELS_ACHT_TEGELIJK 1
// The first column of row y of the ellipses ka .. kb - 1 (and up to seven
// after them) into links[k] (Leeg for none), eight ellipses at a time in
// single precision; the row's last column is l + r less the first. Marks
// in `nakijken` (a bit per ellipse, eight to a byte) those whose edge lies
// too near a whole column for the estimate, or whose row lies near the top
// or bottom: the caller settles them with the exact test.
//
// The estimate: with 2d = 2y - (t + b) and h = b - t + 1, a row lies on the
// ellipse when h^2 - (2d)^2 >= 0, and its edge lies at
// l - 1/2 + ax (1 - sqrt(1 + 1e-9 - (2d / h)^2)). h^2 - (2d)^2 is exact in 32
// bits; from there each step rounds by a few parts in 10^8, so the estimate
// lies within 3e-7 ax of the edge, well inside the margin of 1e-6 (1 + ax).
__attribute__((target("avx2"))) inline __m256i laad8(const int *p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

__attribute__((target("avx2"))) void ellipsRijAchtTegelijk(const Kolommen &c, int y, int ka, int kb,
                                                           int *__restrict links, std::uint8_t *__restrict nakijken)
{
    const int *__restrict cl = c.l.data(), *__restrict clim1 = c.lim1.data(), *__restrict ctb = c.tb.data(),
                          *__restrict choog2 = c.hoog2.data();
    const float *__restrict cax = c.ax.data(), *__restrict cper = c.perHoog2.data();
    const __m256i y2 = _mm256_set1_epi32(2 * y), leeg = _mm256_set1_epi32(Leeg);
    const __m256 een = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), tolerantie = _mm256_set1_ps(1e-9f);
    const __m256 pool = _mm256_set1_ps(1e-6f), grens = _mm256_set1_ps(0.5f - c.marge);
    const __m256 absoluut = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    for (int k = ka, g = 0; k < kb; k += 8, ++g) {
        const __m256i d2 = _mm256_sub_epi32(y2, laad8(ctb + k));
        const __m256i rest2 = _mm256_sub_epi32(laad8(choog2 + k), _mm256_mullo_epi32(d2, d2));
        const __m256i buiten = _mm256_cmpgt_epi32(_mm256_setzero_si256(), rest2);
        const __m256 rest = _mm256_max_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(rest2), _mm256_loadu_ps(cper + k)), tolerantie),
            _mm256_setzero_ps());
        const __m256 rand = _mm256_sub_ps(_mm256_mul_ps(_mm256_loadu_ps(cax + k), _mm256_sub_ps(een, _mm256_sqrt_ps(rest))), half);
        const __m256 boven = _mm256_ceil_ps(rand); // edge - l, rounded up
        const __m256 afstand = _mm256_and_ps(_mm256_sub_ps(_mm256_sub_ps(boven, rand), half), absoluut);
        const __m256 twijfel =
            _mm256_or_ps(_mm256_cmp_ps(afstand, grens, _CMP_GT_OQ), _mm256_cmp_ps(rest, pool, _CMP_LT_OQ));
        nakijken[g] = std::uint8_t(_mm256_movemask_ps(_mm256_andnot_ps(_mm256_castsi256_ps(buiten), twijfel)));
        const __m256i lim1 = laad8(clim1 + k);
        const __m256i x = _mm256_min_epi32(_mm256_add_epi32(laad8(cl + k), _mm256_cvtps_epi32(boven)), lim1);
        const __m256i isLeeg = _mm256_or_si256(buiten, _mm256_cmpeq_epi32(x, lim1));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(links + k), _mm256_blendv_epi8(x, leeg, isLeeg));
    }
}
#endif

// The first column of row y of the ellipses ka .. kb - 1 into links[k] (Leeg
// for an empty row).
void ellipsRij(const std::vector<Ellips> &ellipsen, const Kolommen &c, int y, int ka, int kb, int *links,
               std::vector<std::uint8_t> &nakijken)
{
#ifdef CIRKELS_ACHT_TEGELIJK
    static const bool acht = __builtin_cpu_supports("avx2");
    if (acht && c.klein) {
        nakijken.resize(std::size_t(kb - ka + 7) / 8);
        ellipsRijAchtTegelijk(c, y, ka, kb, links, nakijken.data());
        for (std::size_t g = 0; g < nakijken.size(); ++g)
            for (unsigned bits = nakijken[g]; bits != 0; bits &= bits - 1) {
                const int k = ka + int(g) * 8 + __builtin_ctz(bits);
                if (k >= kb)
                    break;
                const Ellips &e = ellipsen[std::size_t(k)];
                const int x = e.eersteKolom(y, links[k] > e.lim ? e.lim + 1 : links[k]);
                links[k] = x > e.lim ? Leeg : x;
            }
        return;
    }
#endif
    for (int k = ka; k < kb; ++k) {
        const Span s = ellipsen[std::size_t(k)].rij(y);
        links[k] = s.leeg() ? Leeg : s.l;
    }
}

// The runs ka .. kb - 1 from their first columns `dekL` (Leeg and more for
// none), held within the columns 0 .. W - 1 (an empty one as Leeg, -Leeg).
// Each run is symmetric about its ellipse's middle widened by the pen's, so
// it ends at som[k] + pen less its first column. Returns whether each run lies
// inside the one before.
WIDE_VECTOR_CLONES bool klemRuns(int ka, int kb, int W, const int *__restrict dekL, const int *__restrict som,
                                 int pen, int *__restrict L, int *__restrict R)
{
    for (int k = ka; k < kb; ++k) {
        const int a = std::max(dekL[k], 0), z = std::min(som[k] + pen - dekL[k], W - 1);
        const bool leeg = a > z;
        L[k] = leeg ? Leeg : a;
        R[k] = leeg ? -Leeg : z;
    }
    int fout = 0;
    for (int k = ka + 1; k < kb; ++k)
        fout |= int(L[k] < L[k - 1]) | int(R[k] > R[k - 1]);
    return fout == 0;
}

// The first columns of four ellipse rows y - dy, each widened by the pen's
// row dy (it reaches from pl to pr, symmetric about the stamp's middle, so
// that only first columns are needed): the least of them per ellipse into
// dek, or with what dek holds when not `eerste`.
WIDE_VECTOR_CLONES void verbreed(int ka, int kb, const int *__restrict e0, const int *__restrict e1,
                                 const int *__restrict e2, const int *__restrict e3, int a0, int a1, int a2, int a3,
                                 bool eerste, int *__restrict dek)
{
    if (eerste)
        for (int k = ka; k < kb; ++k)
            dek[k] = std::min(std::min(e0[k] + a0, e1[k] + a1), std::min(e2[k] + a2, e3[k] + a3));
    else
        for (int k = ka; k < kb; ++k)
            dek[k] = std::min(dek[k], std::min(std::min(e0[k] + a0, e1[k] + a1), std::min(e2[k] + a2, e3[k] + a3)));
}

// The rings of one row whose runs s .. m (none empty) each lie inside the
// one before: circle k paints its run less the next circle's, the last one its
// whole run. Only columns up to `tot` need painting (those beyond are a mirror
// image of others, and their rings are left out unless `rechtsOok`); a circle
// may paint beyond its ring, but only inside its own run, where the inner
// circles paint after it.
WIDE_VECTOR_CLONES void verfRingen(QRgb *__restrict rij, const int *__restrict L, const int *__restrict R,
                                   const QRgb *__restrict kleur, int s, int m, bool rechtsOok, int tot)
{
    // The runs narrow from circle to circle: those at least eight pixels wide
    // come first, and each of them takes eight pixels at each end at once.
    int lo = s - 1, hi = m;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (R[mid] - L[mid] >= 7 ? lo : hi) = mid;
    }
    const int smal = hi;
    for (int k = s; k < smal; ++k) {
        const int a = L[k], b = L[k + 1];
        const QRgb kl = kleur[k];
        for (int i = 0; i < 8; ++i)
            rij[a + i] = kl;
        for (int x = a + 8; x < b; ++x)
            rij[x] = kl;
    }
    if (rechtsOok)
        for (int k = s; k < smal; ++k) {
            const int c = R[k + 1], d = R[k];
            const QRgb kl = kleur[k];
            for (int i = 0; i < 8; ++i)
                rij[d - 7 + i] = kl;
            for (int x = c + 1; x < d - 7; ++x)
                rij[x] = kl;
        }
    for (int k = smal; k < m; ++k) {
        const QRgb kl = kleur[k];
        for (int x = L[k]; x < L[k + 1]; ++x)
            rij[x] = kl;
        if (rechtsOok)
            for (int x = R[k + 1] + 1; x <= R[k]; ++x)
                rij[x] = kl;
    }
    std::fill(rij + L[m], rij + std::min(R[m], tot) + 1, kleur[m]);
}

// Returns false when the runs do not chain as expected; nothing is then
// promised about the picture and the caller draws the circles one by one.
// With `onder` (a picture of the box's size) the circles are painted over it:
// the pixels no circle covers come from there.
bool tekenCirkelsSnel(Surface &box, const CirkelPlan &plan, const QImage *onder)
{
    QImage &img = box.image();
    const int W = img.width(), H = img.height();
    auto *bits = reinterpret_cast<QRgb *>(img.bits());
    const qsizetype perRij = img.bytesPerLine() / qsizetype(sizeof(QRgb));
    const Stempel pen(std::max(1, box.DrawWidth));
    const double cxp = box.toPxF(plan.cx), cyp = box.toPxF(plan.cy);

    // The circles that reach the picture's rows, the first (outermost) first.
    std::vector<Ellips> ellipsen;
    std::vector<QRgb> kleuren;
    ellipsen.reserve(plan.cirkels.size());
    kleuren.reserve(plan.cirkels.size());
    for (const Cirkel &c : plan.cirkels) {
        if (!(c.straal >= 0) || !std::isfinite(c.straal))
            continue; // the platform's Circle draws nothing
        const double rx = box.toPxF(c.straal);
        const Ellips e(Vb::CLng(cxp - rx), Vb::CLng(cyp - rx), Vb::CLng(cxp + rx), Vb::CLng(cyp + rx));
        constexpr long long Ver = 1 << 26; // farther out the arithmetic below could overflow
        if (std::max({std::llabs(e.l), std::llabs(e.t), std::llabs(e.r), std::llabs(e.b)}) > Ver)
            return false;
        if (e.b + pen.hi < 0 || e.t + pen.lo > H - 1)
            continue;
        ellipsen.push_back(e);
        kleuren.push_back(opaak(c.kleur));
    }
    const int N = int(ellipsen.size());
    std::vector<Span> bedekt(static_cast<std::size_t>(H)); // per row the columns some circle covers
    // The pixels of each row that no circle covers, from the picture below.
    auto afmaken = [&] {
        if (onder)
            for (int y = 0; y < H; ++y) {
                const QRgb *van = reinterpret_cast<const QRgb *>(onder->constScanLine(y));
                QRgb *naar = bits + perRij * y;
                const Span &b = bedekt[std::size_t(y)];
                if (b.leeg()) {
                    std::copy(van, van + W, naar);
                    continue;
                }
                std::copy(van, van + b.l, naar);
                std::copy(van + b.r + 1, van + W, naar + b.r + 1);
            }
        box.CurrentX = plan.cx;
        box.CurrentY = plan.cy;
        box.changed();
    };
    if (N == 0) {
        afmaken();
        return true;
    }
    const Kolommen kolommen(ellipsen, H);

    // The mirror axes, when all circles share them: row y is painted as row
    // Sy - y, column x as column Sx - x. Columns are mirrored only from left
    // to right, when the axis lies in the right half.
    bool rijSpiegel = true, kolomSpiegel = true;
    for (const Ellips &e : ellipsen) {
        rijSpiegel = rijSpiegel && e.t + e.b == ellipsen[0].t + ellipsen[0].b;
        kolomSpiegel = kolomSpiegel && e.l + e.r == ellipsen[0].l + ellipsen[0].r;
    }
    const int Sy = ellipsen[0].t + ellipsen[0].b + pen.lo + pen.hi;
    const int Sx = ellipsen[0].l + ellipsen[0].r + pen.lo + pen.hi;
    kolomSpiegel = kolomSpiegel && Sx >= W - 1 && Sx <= 2 * (W - 1);
    const int midden = kolomSpiegel ? Sx / 2 : W - 1; // the last column painted directly
    auto gespiegeld = [&](int y) { return rijSpiegel && 2 * y > Sy && y <= Sy; };

    // Per row the circles that matter: from the last one holding the whole row
    // (it hides those before it) to the last one reaching the row.
    auto reikt = [&](int k, int y) {
        const Ellips &e = ellipsen[std::size_t(k)];
        return e.t + pen.lo <= y && y <= e.b + pen.hi;
    };
    bool geneste = true; // each circle's rows within those of the circle before
    for (int k = 1; k < N; ++k)
        geneste = geneste && ellipsen[std::size_t(k)].t >= ellipsen[std::size_t(k - 1)].t &&
                  ellipsen[std::size_t(k)].b <= ellipsen[std::size_t(k - 1)].b;
    std::vector<int> vanaf(static_cast<std::size_t>(H), 0), totMet(static_cast<std::size_t>(H), -1);
    int hint = 0, hint1 = N - 1;
    for (int y = 0; y < H; ++y) {
        if (gespiegeld(y))
            continue;
        // The last circle whose fill holds both ends of the row, searched from
        // the one found for the row before (any circle found holds them,
        // whichever it is).
        auto houdt = [&](int k) { return ellipsen[std::size_t(k)].bevat(0, y, W - 1, y); };
        int k0 = std::min(hint, N - 1);
        if (houdt(k0))
            while (k0 + 1 < N && houdt(k0 + 1))
                ++k0;
        else
            while (k0 > 0 && !houdt(--k0))
                ;
        hint = k0;
        vanaf[std::size_t(y)] = k0;
        int k1 = -1;
        if (geneste) {
            // The circles reaching the row come first: searched from the row before.
            k1 = hint1;
            if (k1 >= 0 && reikt(k1, y))
                while (k1 + 1 < N && reikt(k1 + 1, y))
                    ++k1;
            else
                while (k1 >= 0 && !reikt(k1, y))
                    --k1;
            hint1 = std::max(k1, 0);
        } else {
            for (k1 = N - 1; k1 >= 0 && !reikt(k1, y); --k1)
                ;
        }
        totMet[std::size_t(y)] = std::max(k1, k0 - 1);
    }

    // Ellipse rows y - hi .. y - lo make cover row y: the last w ellipse rows
    // are kept, each worked out for the circles of the rows it makes.
    const int w = pen.hi - pen.lo + 1, eersteEll = -pen.hi;
    std::vector<int> ellVan(static_cast<std::size_t>(H + w - 1), N), ellTot(ellVan.size(), 0);
    for (int y = 0; y < H; ++y)
        if (!gespiegeld(y))
            for (int j = 0; j < w; ++j) { // ellipse row y - hi + j
                const std::size_t i = std::size_t(y + j);
                ellVan[i] = std::min(ellVan[i], vanaf[std::size_t(y)]);
                ellTot[i] = std::max(ellTot[i], totMet[std::size_t(y)] + 1);
            }
    const std::size_t breed = std::size_t(N) + 8;
    std::vector<int> ellL(breed * std::size_t(w)), ellRij(std::size_t(w), INT_MIN);
    std::vector<std::uint8_t> nakijken;
    // The slot of ellipse row ye, slot (ye - eersteEll) mod w.
    auto ellipsRijIn = [&](int ye, std::size_t slot) {
        if (ellRij[slot] != ye) {
            const std::size_t i = std::size_t(ye - eersteEll);
            if (ellVan[i] < ellTot[i])
                ellipsRij(ellipsen, kolommen, ye, ellVan[i], ellTot[i], ellL.data() + slot * breed, nakijken);
            ellRij[slot] = ye;
        }
    };
    std::vector<int> dekL(breed), runL(breed), runR(breed);
    int vorigeVol = 0;

    for (int y = 0; y < H; ++y) {
        if (gespiegeld(y))
            continue;
        const int ka = vanaf[std::size_t(y)], kb = totMet[std::size_t(y)] + 1;
        if (ka >= kb)
            continue; // no circle reaches the row
        const int *coverL;
        if (w == 1) {
            ellipsRijIn(y, 0);
            coverL = ellL.data();
        } else {
            // Ellipse row y - hi + j lies in slot (y + j) mod w, and is widened by pen row hi - j.
            const int basis = y % w;
            for (int j0 = 0; j0 < w; j0 += 4) {
                const int *e[4];
                int pl[4];
                for (int i = 0; i < 4; ++i) {
                    const int j = std::min(j0 + i, w - 1);
                    const std::size_t slot = std::size_t(basis + j < w ? basis + j : basis + j - w);
                    ellipsRijIn(y - pen.hi + j, slot);
                    e[i] = ellL.data() + slot * breed;
                    pl[i] = pen.op(pen.hi - j).l;
                }
                verbreed(ka, kb, e[0], e[1], e[2], e[3], pl[0], pl[1], pl[2], pl[3], j0 == 0, dekL.data());
            }
            coverL = dekL.data();
        }
        const int *L = runL.data(), *R = runR.data();
        const bool genest =
            klemRuns(ka, kb, W, coverL, kolommen.lr.data(), pen.lo + pen.hi, runL.data(), runR.data());
        int m = kb - 1; // the last circle in the row
        while (m >= ka && L[m] > R[m])
            --m;
        if (m < ka)
            continue;
        QRgb *rij = bits + perRij * y;
        if (genest) {
            // Circles ka .. m all reach the row, each inside the one before; the
            // last of them that holds the whole row hides those before it
            // (searched from the one of the row before).
            auto vol = [&](int k) { return L[k] == 0 && R[k] == W - 1; };
            int s0 = std::clamp(vorigeVol, ka, m);
            if (vol(s0))
                while (s0 < m && vol(s0 + 1))
                    ++s0;
            else
                while (s0 > ka && !vol(s0))
                    --s0;
            vorigeVol = s0;
            verfRingen(rij, L, R, kleuren.data(), s0, m, !kolomSpiegel, midden);
            bedekt[std::size_t(y)] = {L[ka], R[ka]};
            if (kolomSpiegel && R[ka] > midden)
                Gdi::ReverseCopy(rij + midden + 1, rij + Sx - R[ka], R[ka] - midden);
        } else {
            Span klaar;
            for (int k = m; k >= ka; --k) {
                const int a = L[k], z = R[k];
                if (a > z)
                    continue;
                const QRgb kl = kleuren[std::size_t(k)];
                if (klaar.leeg()) {
                    std::fill(rij + a, rij + z + 1, kl);
                    klaar = {a, z};
                    continue;
                }
                if (z < klaar.l - 1 || a > klaar.r + 1)
                    return false;
                for (int x = a; x < klaar.l; ++x)
                    rij[x] = kl;
                for (int x = klaar.r + 1; x <= z; ++x)
                    rij[x] = kl;
                klaar = {std::min(klaar.l, a), std::max(klaar.r, z)};
            }
            bedekt[std::size_t(y)] = klaar;
        }
        // The row's mirror image, while the row is in the cache.
        const int spiegelRij = Sy - y;
        if (spiegelRij < H && gespiegeld(spiegelRij)) {
            const Span b = bedekt[std::size_t(spiegelRij)] = bedekt[std::size_t(y)];
            if (!b.leeg())
                std::copy(rij + b.l, rij + b.r + 1, bits + perRij * spiegelRij + b.l);
        }
    }
    afmaken();
    return true;
}

} // namespace

// ---- straight bars ----------------------------------------------------------

LineairPlan MaakLineairPlan(const Surface &box, Color a, int richting, Color b)
{
    LineairPlan plan;
    plan.verticaal = (richting & 1) != 0;
    plan.lang = (richting & 4) != 0;
    const bool omgekeerd = (richting & 2) != 0;
    const Color c1 = omgekeerd ? b : a;
    const Color c2 = omgekeerd ? a : b;
    const int tpp = Screen::TwipsPerPixelX();
    const int breedte = box.widthPx() * Vb::TwipsPerPixel, hoogte = box.heightPx() * Vb::TwipsPerPixel;
    int deler;
    if (plan.lang) {
        plan.lengte = breedte + hoogte;
        deler = tpp * 100;
    } else if (plan.verticaal) {
        plan.lengte = breedte;
        deler = tpp * 160;
    } else {
        plan.lengte = hoogte;
        deler = tpp * 120;
    }
    // A picture small enough for the step to round to 0 still advances.
    plan.stap = std::max(1, Vb::CLng(double(plan.lengte) / deler));
    plan.lijnDikte = plan.lang ? plan.stap : box.DrawWidth;

    const int R1 = Vb::Red(c1), G1 = Vb::Green(c1), B1 = Vb::Blue(c1);
    const int R2 = Vb::Red(c2), G2 = Vb::Green(c2), B2 = Vb::Blue(c2);
    // Increments per twip, in single precision.
    const float dR = float(double(R2 - R1) / plan.lengte);
    const float dG = float(double(G2 - G1) / plan.lengte);
    const float dB = float(double(B2 - B1) / plan.lengte);
    Color huidig = Vb::RGB(R2, G2, B2);
    auto stapNaar = [&](int i) {
        plan.elementen.push_back({i, huidig});
        huidig = Vb::RGB(Vb::CLng(R1 + double(dR) * i), Vb::CLng(G1 + double(dG) * i), Vb::CLng(B1 + double(dB) * i));
    };
    if (omgekeerd)
        for (int i = plan.lengte; i >= 0; i -= plan.stap)
            stapNaar(i);
    else
        for (int i = 0; i <= plan.lengte; i += plan.stap)
            stapNaar(i);
    return plan;
}

void TekenLineairPlan(Surface &box, const LineairPlan &plan)
{
    const int schaal = box.ScaleMode, dikte = box.DrawWidth;
    const double curX = box.CurrentX, curY = box.CurrentY;
    box.ScaleMode = Vb::vbPixels;
    if (plan.lang)
        box.DrawWidth = plan.lijnDikte;
    const double SW = box.ScaleWidth(), SH = box.ScaleHeight();
    for (const LineairElement &el : plan.elementen) {
        const double i = el.pixel();
        if (!plan.lang && !plan.verticaal)
            box.Line(0, i, SW, i, el.kleur, Surface::FilledBox);
        else if (!plan.lang)
            box.Line(i, 0, i, SH, el.kleur, Surface::FilledBox);
        else if (!plan.verticaal)
            box.Line(i, 0, 0, i, el.kleur);
        else
            box.Line(i, SH, i, 0, el.kleur);
    }
    box.DrawWidth = dikte;
    box.ScaleMode = schaal;
    box.CurrentX = curX;
    box.CurrentY = curY;
}

void GradientLineair(Surface &box, Color a, int richting, Color b)
{
    const LineairPlan plan = MaakLineairPlan(box, a, richting, b);
    if (box.DrawMode == Vb::vbCopyPen)
        tekenLineairSnel(box, plan);
    else
        TekenLineairPlan(box, plan);
}

// ---- concentric circles -------------------------------------------------------

CirkelPlan MaakCirkelPlan(const Surface &box, Color c1, Color c2, std::int16_t n, float cx, float cy)
{
    CirkelPlan plan;
    const float SW = float(box.ScaleWidth()), SH = float(box.ScaleHeight());
    if (cx == -1 && cy == -1) {
        cx = SW / 2;
        cy = SH / 2;
    }
    plan.cx = cx;
    plan.cy = cy;
    if (n < 1)
        return plan;
    const float dx = cx < SW / 2 ? SW - cx : cx;
    const float dy = cy < SH / 2 ? SH - cy : cy;
    float straal = float(std::sqrt(double(dx) * dx + double(dy) * dy));
    const float stap = straal / n;
    const int R1 = Vb::Red(c1), G1 = Vb::Green(c1), B1 = Vb::Blue(c1);
    const int dR = Vb::Red(c2) - R1, dG = Vb::Green(c2) - G1, dB = Vb::Blue(c2) - B1;
    plan.cirkels.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // Whole numbers: C++ division truncates toward zero, as \ does.
        plan.cirkels.push_back({straal, Vb::RGB(R1 + dR * i / n, G1 + dG * i / n, B1 + dB * i / n)});
        straal = straal - stap;
    }
    return plan;
}

void TekenCirkelPlan(Surface &box, const CirkelPlan &plan)
{
    const Color vulKleur = box.FillColor;
    const int vulStijl = box.FillStyle;
    box.FillStyle = Vb::vbFSSolid;
    for (const Cirkel &c : plan.cirkels) {
        box.FillColor = c.kleur;
        box.Circle(plan.cx, plan.cy, c.straal, c.kleur);
    }
    box.FillColor = vulKleur;
    box.FillStyle = vulStijl;
}

void GradientCirculair(Surface &box, Color c1, Color c2, std::int16_t n, float cx, float cy, const Surface *onder)
{
    const CirkelPlan plan = MaakCirkelPlan(box, c1, c2, n, cx, cy);
    const QImage *onderBeeld = onder ? &onder->image() : nullptr;
    if (onderBeeld && onderBeeld->size() != box.image().size()) {
        Gdi::BitBlt(box, 0, 0, box.widthPx(), box.heightPx(), *onder, 0, 0, Gdi::SRCCOPY);
        onderBeeld = nullptr;
    }
    if (plan.cirkels.empty() || box.DrawMode != Vb::vbCopyPen || !tekenCirkelsSnel(box, plan, onderBeeld)) {
        // One by one over the picture below.
        if (onderBeeld)
            Gdi::BitBlt(box, 0, 0, box.widthPx(), box.heightPx(), *onder, 0, 0, Gdi::SRCCOPY);
        TekenCirkelPlan(box, plan);
    }
}

// ---- any angle ------------------------------------------------------------------

namespace {
// n pixels of a row whose table index is (acc + i * stap) \ 1000, each within
// the table; acc and the steps stay within 32 bits without sign.
void hoekRijEenVoorEen(QRgb *__restrict rij, int n, const QRgb *__restrict tabel, std::uint32_t acc,
                       std::uint32_t stap)
{
    for (int i = 0; i < n; ++i)
        rij[i] = 0xFF000000u | tabel[(acc + std::uint32_t(i) * stap) / 1000u];
}

#if defined(__x86_64__) && defined(__GNUC__)
#define HOEK_ACHT_TEGELIJK 1
// The same, eight pixels at a time. A step of at most 1000 moves the index
// by at most one per pixel, so the eight indices lie within eight entries of
// the first: one load of those entries and one permutation give the pixels.
// The table must hold 7 entries more than it uses.
__attribute__((target("avx2"))) void hoekRijAchtTegelijk(QRgb *__restrict rij, int n, const QRgb *__restrict tabel,
                                                         std::uint32_t acc, std::uint32_t stap)
{
    const __m256i banen = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stappen = _mm256_mullo_epi32(banen, _mm256_set1_epi32(int(stap)));
    const __m256i magie = _mm256_set1_epi32(0x10624DD3); // x \ 1000 = (x * magie) >> 38 for every 32-bit x
    const __m256i alfa = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint32_t eerste = acc + std::uint32_t(i) * stap;
        const __m256i a = _mm256_add_epi32(_mm256_set1_epi32(int(eerste)), stappen);
        const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(a, magie), 38);
        const __m256i oneven = _mm256_slli_epi64(
            _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), magie), 38), 32);
        const __m256i index = _mm256_blend_epi32(even, oneven, 0xAA);
        const std::uint32_t basis = eerste / 1000u;
        const __m256i kleuren = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(tabel + basis));
        const __m256i verschil = _mm256_sub_epi32(index, _mm256_set1_epi32(int(basis)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(rij + i),
                            _mm256_or_si256(_mm256_permutevar8x32_epi32(kleuren, verschil), alfa));
    }
    hoekRijEenVoorEen(rij + i, n - i, tabel, acc + std::uint32_t(i) * stap, stap);
}
#endif

void hoekRij(QRgb *rij, int n, const QRgb *tabel, std::uint32_t acc, std::uint32_t stap)
{
#ifdef HOEK_ACHT_TEGELIJK
    static const bool acht = __builtin_cpu_supports("avx2");
    if (acht && stap <= 1000) {
        hoekRijAchtTegelijk(rij, n, tabel, acc, stap);
        return;
    }
#endif
    hoekRijEenVoorEen(rij, n, tabel, acc, stap);
}
} // namespace

std::int64_t HoekPlan::rijBegin(int y, int h) const
{
    // Even quadrants walk the rows from the bottom up, odd ones from the top down.
    return (kwadrant % 2 == 0 ? std::int64_t(h - 1 - y) : std::int64_t(y)) * cI;
}

std::int64_t HoekPlan::index(int x, int y, int h) const { return (rijBegin(y, h) + std::int64_t(x) * sI) / 1000; }

HoekPlan MaakHoekPlan(int w, int h, Color c1, Color c2, float hoek)
{
    HoekPlan plan;
    if (w < 1 || h < 1)
        return plan;
    int a = Vb::Mod(Vb::CLng(90 - double(hoek)), 360);
    if (a < 0)
        a += 360;
    plan.kwadrant = a / 90;
    plan.rest = a % 90;
    const float ratio = plan.kwadrant % 2 == 0 ? float(double(w) / h) : float(double(h) / w);
    const float d = float(std::atan(double(ratio)) * 57.2957763671875);
    const float A = float((90 - std::fabs(plan.rest - double(d))) * 0.01745329238474369);
    const float r = float(plan.rest * 0.017453292);
    // The number of colours; at least one, whatever the rounding makes of a sliver.
    const int L = std::max(1, Vb::CLng(std::sqrt(double(w) * w + double(h) * h) * std::sin(double(A))));
    if (plan.kwadrant >= 2)
        std::swap(c1, c2);
    const int R1 = Vb::Red(c1), G1 = Vb::Green(c1), B1 = Vb::Blue(c1);
    const int R2 = Vb::Red(c2), G2 = Vb::Green(c2), B2 = Vb::Blue(c2);
    const int dR = R2 - R1, dG = G2 - G1, dB = B2 - B1;
    plan.tabel.resize(std::size_t(L));
    if (L == 1)
        plan.tabel[0] = QRgb((R1 / 2 + R2 / 2) * 65536 + (G1 / 2 + G2 / 2) * 256 + (B1 / 2 + B2 / 2));
    else
        for (int i = 0; i < L; ++i)
            plan.tabel[std::size_t(i)] = QRgb((R1 + Vb::IntDiv(double(dR) * i, L - 1)) * 65536 +
                                              (G1 + Vb::IntDiv(double(dG) * i, L - 1)) * 256 +
                                              (B1 + Vb::IntDiv(double(dB) * i, L - 1)));
    const double hoekR = plan.kwadrant % 2 == 0 ? double(r) : 1.5707963705062866 - double(r);
    plan.sI = Vb::CLng(std::sin(hoekR) * 1000);
    plan.cI = Vb::CLng(std::cos(hoekR) * 1000);
    return plan;
}

void GradientHoek(Surface &dc, int x, int y, int w, int h, Color c1, Color c2, float hoek)
{
    const HoekPlan plan = MaakHoekPlan(w, h, c1, c2, hoek);
    if (plan.tabel.empty())
        return;
    QImage &img = dc.image();
    const std::int64_t laatste = std::int64_t(plan.tabel.size()) - 1;
    // The table with room behind it for reading eight entries at a time.
    std::vector<QRgb> tabel(plan.tabel.size() + 7, plan.tabel.back());
    std::copy(plan.tabel.begin(), plan.tabel.end(), tabel.begin());
    // Only the part of the block that lands on the picture is worked out.
    const int x0 = std::max(0, -x), x1 = std::min(w, img.width() - x);
    for (int j = std::max(0, -y); j < std::min(h, img.height() - y); ++j) {
        auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y + j)) + x;
        const std::int64_t begin = plan.rijBegin(j, h) + std::int64_t(x0) * plan.sI; // in thousandths
        const std::int64_t einde = begin + std::int64_t(x1 - 1 - x0) * plan.sI;
        if (x0 < x1 && plan.sI >= 0 && begin >= 0 && einde >= 0 && einde <= std::numeric_limits<std::uint32_t>::max() &&
            std::max(begin, einde) / 1000 <= laatste) {
            // Every index of the row lies in the table: whole rows at a time.
            hoekRij(rij + x0, x1 - x0, tabel.data(), std::uint32_t(begin), std::uint32_t(plan.sI));
            continue;
        }
        std::int64_t acc = begin;
        for (int i = x0; i < x1; ++i, acc += plan.sI)
            rij[i] = 0xFF000000u | plan.tabel[std::size_t(std::clamp<std::int64_t>(acc / 1000, 0, laatste))];
    }
    dc.changed();
}

} // namespace Gradient
