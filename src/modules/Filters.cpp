#include "Filters.h"

#include "platform/Gdi.h"
#include "platform/Raster.h"
#include "platform/Screen.h"
#include "platform/WideVectors.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Filters {

namespace {

// The hourglass for the length of a loop, then the program's own pointer.
struct Zandloper {
    Zandloper() { Screen::SetMousePointer(Screen::vbHourglass); }
    ~Zandloper() { Screen::SetMousePointer(Screen::vbCustom); }
    Zandloper(const Zandloper &) = delete;
    Zandloper &operator=(const Zandloper &) = delete;
};

// A channel value as a colour channel: whole, and capped to 0..255 as RGB() caps it.
int kanaal(double v) { return std::clamp(Vb::CLng(v), 0, 255); }

// A lookup table of one value per channel value, so the rounding is done
// once per value with the language's rule and not once per pixel. Each
// channel's entries stand ready in their place in the pixel.
struct KanaalTabel {
    std::array<QRgb, 256> rood{}, groen{}, blauw{};
};
template <typename F> KanaalTabel maakTabel(F f)
{
    KanaalTabel t;
    for (int c = 0; c < 256; ++c) {
        const QRgb v = QRgb(kanaal(f(c)));
        t.rood[std::size_t(c)] = v << 16;
        t.groen[std::size_t(c)] = v << 8;
        t.blauw[std::size_t(c)] = v;
    }
    return t;
}

inline QRgb perKanaal(const KanaalTabel &t, QRgb q)
{
    return t.rood[(q >> 16) & 255] | t.groen[(q >> 8) & 255] | t.blauw[q & 255];
}

// The pixel loops of the filters: f's result for every pixel (QRgb) or every
// byte of a pixel (std::uint8_t; the fourth byte of a pixel is not part of
// its colour). The compiler works on several pixels at once, also with the
// wider vector units where it clones templates (WideVectors.h), as long as f
// is arithmetic: a table lookup runs one pixel at a time.
template <typename T, typename F> WIDE_VECTOR_TEMPLATE_CLONES void rij(const T *__restrict s, T *__restrict d, int n, F f)
{
    for (int i = 0; i < n; ++i)
        d[i] = f(s[i]);
}
template <typename T, typename F> WIDE_VECTOR_TEMPLATE_CLONES void rijOpZijnPlek(T *d, int n, F f)
{
    for (int i = 0; i < n; ++i)
        d[i] = f(d[i]);
}

// Every pixel of `gebied` is read from `bron` and f's result written at the
// same place in `doel` (which may be the same image), f working on each
// pixel (T = QRgb) or each byte (T = std::uint8_t).
template <typename T, typename F> void elkePixel(const QImage &bron, QImage &doel, QRect gebied, F f)
{
    constexpr int perPixel = int(sizeof(QRgb) / sizeof(T));
    gebied &= doel.rect();
    gebied &= bron.rect();
    for (int y = gebied.top(); y <= gebied.bottom(); ++y) {
        T *d = reinterpret_cast<T *>(doel.scanLine(y)) + gebied.left() * perPixel; // first: it may detach a shared image
        const T *s = reinterpret_cast<const T *>(bron.constScanLine(y)) + gebied.left() * perPixel;
        if (s == d)
            rijOpZijnPlek(d, gebied.width() * perPixel, f);
        else
            rij(s, d, gebied.width() * perPixel, f);
    }
}

// The whole picture of `bron` into `doel` pixel by pixel (the same surface, or one of the same size).
template <typename F> void elkePixel(const Surface &bron, Surface &doel, F f)
{
    elkePixel<QRgb>(bron.image(), doel.image(), doel.image().rect(), [f](QRgb q) { return 0xFF000000u | f(q); });
    doel.changed();
}
template <typename F> void elkePixel(Surface &box, F f) { elkePixel(box, box, f); }

// The grey of a pixel: g = (R + G + B) / 3 rounded. A sum never lies half way
// between two thirds, so the rounding is (sum + 1) \ 3, here as a
// multiplication that is exact for every sum up to 765. SplitsRGB gets the
// pixel's colour bytes as they lie (blue lowest), so it gives blue first and
// red last: the sum is the same, and the loop is spared the turn into a
// colour value, which made the grey filter a fifth slower.
inline unsigned grijs(QRgb q)
{
    std::int16_t blauw = 0, groen = 0, rood = 0;
    SplitsRGB(Vb::Color(q & 0xFFFFFFu), blauw, groen, rood);
    const unsigned som = unsigned(rood + groen + blauw);
    return ((som + 1) * 43691u) >> 17;
}

// Sepia of a pixel with channels r, g, b: R' = r; G' = |g - 40|, 0 when that
// exceeds r; B' = |b - 80|, 0 when that exceeds G' (written as masks, so rows
// run several pixels at once).
inline QRgb sepia(int r, int g, int b)
{
    g = std::abs(g - 40);
    g &= -int(g <= r);
    b = std::abs(b - 80);
    b &= -int(b <= g);
    return QRgb((r << 16) | (g << 8) | b);
}

// The mirroring block copy of both flips: the source origin and extents decide the axis.
void spiegel(const Surface &bron, Surface &doel, bool verticaal)
{
    const int W = doel.widthPx(), H = doel.heightPx();
    if (verticaal)
        Gdi::StretchBlt(doel, 0, 0, W, H, bron, 0, H - 1, W, -H, Gdi::SRCCOPY);
    else
        Gdi::StretchBlt(doel, 0, 0, W, H, bron, W - 1, 0, -W, H, Gdi::SRCCOPY);
}

} // namespace

void FlipVertikaal(Surface &box) { spiegel(box, box, true); }
void FlipHorizontaal(Surface &box) { spiegel(box, box, false); }
void FlipVertikaal(const Surface &bron, Surface &doel) { spiegel(bron, doel, true); }
void FlipHorizontaal(const Surface &bron, Surface &doel) { spiegel(bron, doel, false); }

namespace {
// The part of `doel` that `bron` does not cover reads the invalid colour -1, whose grey (-1 + 0 + 0) / 3 rounds to black.
void buitenBronZwart(const Surface &bron, Surface &doel)
{
    if (&bron != &doel && !bron.image().rect().contains(doel.image().rect()))
        doel.image().fill(Vb::ToQRgb(0));
}
} // namespace

void Grijswaarden(const Surface &bron, Surface &doel)
{
    const Zandloper wacht;
    buitenBronZwart(bron, doel);
    elkePixel(bron, doel, [](QRgb q) { return grijs(q) * 0x010101u; });
}

void GrijsSepia(const Surface &bron, Surface &doel)
{
    const Zandloper wacht;
    buitenBronZwart(bron, doel);
    elkePixel(bron, doel, [](QRgb q) {
        const int g = int(grijs(q));
        return sepia(g, g, g);
    });
}

void KleurWisseling(Surface &box, int modus)
{
    const Zandloper wacht;
    switch (modus) {
    case 1: elkePixel(box, [](QRgb q) { return qRgb(qRed(q), qBlue(q), qGreen(q)); }); break;
    case 2: elkePixel(box, [](QRgb q) { return qRgb(qGreen(q), qRed(q), qBlue(q)); }); break;
    case 3: elkePixel(box, [](QRgb q) { return qRgb(qGreen(q), qBlue(q), qRed(q)); }); break;
    case 4: elkePixel(box, [](QRgb q) { return qRgb(qBlue(q), qRed(q), qGreen(q)); }); break;
    case 5: elkePixel(box, [](QRgb q) { return qRgb(qBlue(q), qGreen(q), qRed(q)); }); break;
    default: box.changed(); break; // the picture stays as it is
    }
}

void Sepia(Surface &box)
{
    elkePixel(box, [](QRgb q) { return sepia(qRed(q), qGreen(q), qBlue(q)); });
}

void Negatief(Surface &box) { Negatief(box, box); }

void Negatief(const Surface &bron, Surface &doel)
{
    const Zandloper wacht;
    elkePixel(bron, doel, [](QRgb q) { return ~q & 0xFFFFFFu; });
}

void Drempel(Surface &box, double drempel)
{
    // The rounded mean m of a channel sum is whole and never a tie (a third is
    // never a half), so m >= drempel exactly when m >= k = the next whole
    // number, and that holds exactly when the sum reaches 3 k - 1.
    const int k = drempel > 256 ? 256 : drempel > 0 ? int(std::ceil(drempel)) : 0;
    const int grens = 3 * k - 1;
    elkePixel(box, [grens](QRgb q) {
        const int som = int((q >> 16) & 255) + int((q >> 8) & 255) + int(q & 255);
        return QRgb(-int(som >= grens)) & 0xFFFFFFu; // written as a mask, so rows run several pixels at once
    });
}

void Pentekening(Surface &pic, const Surface &undoPic)
{
    Gdi::StretchBlt(pic, 1, 1, pic.widthPx(), pic.heightPx(), undoPic, 0, 0, undoPic.widthPx(), undoPic.heightPx(),
                    Gdi::MERGEPAINT);
}

void Raster(Surface &box, int stap)
{
    box.DrawWidth = 1;
    const Zandloper wacht;
    if (stap < 1)
        return;
    QImage &img = box.image();
    const int W = img.width(), H = img.height();
    // Each dot is a one-pixel line from (x, y) to (x + 1, y + 1), which leaves out its end point.
    const QRgb zwart = Vb::ToQRgb(0);
    stap = std::min(stap, std::max(W, H)); // a longer step sets the first dot only, as this one does
    // Every dot stands on its own, so they are set row by row.
    for (int y = 1; y < H; y += stap) {
        auto *lijn = reinterpret_cast<QRgb *>(img.scanLine(y));
        if (box.DrawMode == Vb::vbCopyPen)
            for (int x = 1; x < W; x += stap)
                lijn[x] = zwart | 0xFF000000u;
        else
            for (int x = 1; x < W; x += stap)
                lijn[x] = ::Raster::rop2(box.DrawMode, zwart, lijn[x]);
    }
    // The pen ends where the last dot's line ended.
    if (W >= 1 && H >= 1) {
        box.CurrentX = box.fromPx(1 + (W - 1) / stap * stap + 1);
        box.CurrentY = box.fromPx(1 + (H - 1) / stap * stap + 1);
    }
    box.changed();
}

void Neoneffect(Surface &box) { Neoneffect(box, box); }

void Neoneffect(const Surface &bron, Surface &doel)
{
    // |2 * (255 - 3c)| / 5 * 3 is 18 * |85 - c| / 5, which never lies half way
    // between two whole numbers: rounded it is (36 * |85 - c| + 5) \ 10. In
    // 16 bits, where the compiler divides by multiplying.
    elkePixel<std::uint8_t>(bron.image(), doel.image(), doel.image().rect(), [](std::uint8_t c) {
        const std::uint16_t afstand = std::uint16_t(c > 85 ? c - 85 : 85 - c);
        const std::uint16_t v = std::uint16_t(std::uint16_t(36 * afstand + 5) / 10);
        return std::uint8_t(v > 255 ? 255 : v);
    });
    doel.changed();
}

QRect TransparantBand(std::int16_t richting, int v)
{
    constexpr int Breedte = 560, Hoogte = 360; // the card, whatever the boxes measure
    const double EX = (Breedte - 1) - (100 - v) * 5.6;
    const int EY = Vb::CLng((Hoogte - 1) - (100 - v) * 3.6);
    // Column x lies in the western band while x <= EX, in the eastern one while 559 - x <= EX.
    const int kolommen = EX < 0 ? 0 : std::min(int(std::floor(EX)) + 1, Breedte);
    const int rijen = EY < 0 ? 0 : std::min(EY + 1, Hoogte);
    switch (richting) {
    case 1: return QRect(0, 0, kolommen, Hoogte);
    case 2: return QRect(Breedte - kolommen, 0, kolommen, Hoogte);
    case 3: return QRect(0, 0, Breedte, rijen);
    case 4: return QRect(0, Hoogte - rijen, Breedte, rijen);
    default: return QRect();
    }
}

void TransparantRichting(Surface &pic, const Surface &undoPic, std::int16_t p, std::int16_t richting, int v)
{
    const Zandloper wacht;
    const QRect band = TransparantBand(richting, v);
    if (band.isEmpty()) {
        pic.changed();
        return;
    }
    if (p >= 0 && p <= 100) {
        // The channel n / 100 with n = (100 - p) * 255 + p * c, rounded half to
        // even, in whole numbers: (n + 49 + (n \ 100 odd)) \ 100. n stays below
        // 25,600: 16 bits, where the compiler divides by multiplying.
        const std::uint16_t basis = std::uint16_t((100 - p) * 255), maal = std::uint16_t(p);
        elkePixel<std::uint8_t>(undoPic.image(), pic.image(), band, [basis, maal](std::uint8_t c) {
            const std::uint16_t n = std::uint16_t(basis + maal * c);
            const std::uint16_t oneven = std::uint16_t(n / 100) & 1;
            return std::uint8_t(std::uint16_t(n + 49 + oneven) / 100);
        });
    } else {
        const KanaalTabel vervaag = maakTabel([p](int c) { return ((100 - p) * 255 + p * c) / 100.0; });
        elkePixel<QRgb>(undoPic.image(), pic.image(), band,
                        [&vervaag](QRgb q) { return 0xFF000000u | perKanaal(vervaag, q); });
    }
    pic.changed();
}

void TransparanteRand(Surface &pic, std::int32_t w, std::int16_t k, double s)
{
    QImage &img = pic.image();
    const int W = img.width(), H = img.height();
    // Bands wider than the picture add nothing: every row and column range is empty beyond it.
    const int banden = std::min<std::int64_t>(w, std::max(W, H));
    // One table per strength and target: the channel moved toward white (255) or black (0).
    auto naar = [](double a, int doelKanaal) {
        return maakTabel([a, doelKanaal](int ch) { return ch - ch * a + doelKanaal * a; });
    };
    std::vector<QRgb *> rijen(static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y)
        rijen[std::size_t(y)] = reinterpret_cast<QRgb *>(img.scanLine(y));
    auto verschuif = [&rijen, W, H](int x, int y, const KanaalTabel &t) {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return;
        QRgb &q = rijen[std::size_t(y)][x];
        std::int32_t r = 0, g = 0, b = 0;
        SplitsRGBLong(Vb::FromQRgb(q), r, g, b);
        q = 0xFF000000u | t.rood[std::size_t(r)] | t.groen[std::size_t(g)] | t.blauw[std::size_t(b)];
    };
    const bool verhoogd = k == 1;
    double a = s / 255;
    {
        const KanaalTabel licht = naar(a, 255), donker = naar(a, 0);
        const KanaalTabel &links = verhoogd ? licht : donker, &rechts = verhoogd ? donker : licht;
        if (2 * (std::int64_t(banden) + 1) <= std::min(W, H)) {
            // The bands lie apart, so no pixel moves twice and the order does
            // not matter: row by row, which keeps to the picture's memory order.
            for (int y = 0; y < H; ++y)
                for (int c = 0; c <= std::min({banden, y, H - 1 - y}); ++c) {
                    verschuif(c, y, links);
                    verschuif(W - 1 - c, y, rechts);
                }
        } else {
            for (int c = 0; c <= banden; ++c)
                for (int y = c; y <= H - 1 - c; ++y) {
                    verschuif(c, y, links);
                    verschuif(W - 1 - c, y, rechts);
                }
        }
    }
    a = a + 0.09;
    {
        const KanaalTabel licht = naar(a, 255), donker = naar(a, 0);
        for (int r = 0; r <= banden; ++r)
            for (int x = 1 + r; x <= W - 2 - r; ++x) {
                verschuif(x, r, verhoogd ? licht : donker);
                verschuif(x, H - 1 - r, verhoogd ? donker : licht);
            }
    }
    pic.changed();
}

// ---- alphablend over a plain colour ----------------------------------------------

namespace {
// One row of the blend, byte by byte: byte i becomes (s * a + vast[i % 64]) / 255,
// rounded, where vast holds k * (255 - a) + 127 for the plain colour's byte k
// (16-bit lanes suffice; (v + 1 + (v >> 8)) >> 8 is exactly v / 255). Returns
// the changed bits of the colour bytes (masker[i % 64]).
WIDE_VECTOR_CLONES unsigned mengOpKleurRij(const std::uint8_t *__restrict s, std::uint8_t *__restrict d, int n,
                                           const std::uint16_t *__restrict vast,
                                           const std::uint8_t *__restrict masker, std::uint16_t a)
{
    std::uint8_t anders[64] = {}; // per byte position: gathered over the row, looked at once
    int i = 0;
    for (; i + 64 <= n; i += 64)
        for (int j = 0; j < 64; ++j) {
            const std::uint16_t v = std::uint16_t(s[i + j] * a + vast[j]);
            const std::uint8_t nieuw = std::uint8_t((v + 1 + (v >> 8)) >> 8);
            anders[j] |= std::uint8_t(nieuw ^ d[i + j]);
            d[i + j] = nieuw;
        }
    unsigned verschil = 0;
    for (int j = 0; j < 64; ++j)
        verschil |= unsigned(anders[j] & masker[j]);
    for (int j = 0; i < n; ++i, ++j) {
        const std::uint16_t v = std::uint16_t(s[i] * a + vast[j]);
        const std::uint8_t nieuw = std::uint8_t((v + 1 + (v >> 8)) >> 8);
        verschil |= unsigned((nieuw ^ d[i]) & masker[j]);
        d[i] = nieuw;
    }
    return verschil;
}

// n pixels of one colour; returns whether a colour changed.
bool vulRij(QRgb *d, int n, QRgb kleur)
{
    bool anders = false;
    for (int i = 0; i < n; ++i) {
        anders = anders || ((d[i] ^ kleur) & 0xFFFFFFu) != 0;
        d[i] = kleur;
    }
    return anders;
}
} // namespace

bool AlphablendOpKleur(const QImage &bron, QImage &doel, Color achtergrond, int alfa)
{
    const int a = std::clamp(alfa, 0, 255);
    const QRgb kleur = 0xFF000000u | Vb::ToQRgb(achtergrond);
    // The plain colour's part of each byte, and which bytes are colour, for 16 pixels.
    std::uint16_t vast[64];
    std::uint8_t masker[64];
    for (int j = 0; j < 64; ++j) {
        const unsigned k = (kleur >> (8 * (j % 4))) & 255; // the pixel's bytes in memory order
        vast[j] = std::uint16_t(k * unsigned(255 - a) + 127);
        masker[j] = std::uint8_t((QRgb(0xFFFFFF) >> (8 * (j % 4))) & 255);
    }
    const QImage src = bron.format() == QImage::Format_RGB32 ? bron : bron.convertToFormat(QImage::Format_RGB32);
    const int W = doel.width(), breed = std::min(W, src.width()), hoog = std::min(doel.height(), src.height());
    bool anders = false;
    for (int y = 0; y < doel.height(); ++y) {
        auto *d = reinterpret_cast<QRgb *>(doel.scanLine(y));
        int x = 0;
        if (y < hoog) {
            anders |= mengOpKleurRij(src.constScanLine(y), reinterpret_cast<std::uint8_t *>(d), 4 * breed, vast, masker,
                                     std::uint16_t(a)) != 0;
            x = breed;
        }
        anders |= vulRij(d + x, W - x, kleur);
    }
    return anders;
}

} // namespace Filters
