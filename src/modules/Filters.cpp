#include "Filters.h"

#include "platform/Gdi.h"
#include "platform/Raster.h"
#include "platform/Screen.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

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

// The two pixel loops of the filters. Arithmetic on each pixel runs in place
// and leaves the compiler free to work on several pixels at once. Table
// lookups run one pixel at a time (the compiler's several-at-once form of a
// lookup is slower) and read one image while writing another or the same one.
template <typename F> void elkePixel(Surface &box, F f)
{
    QImage &img = box.image();
    const int W = img.width(), H = img.height();
    for (int y = 0; y < H; ++y) {
        auto *p = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < W; ++x)
            p[x] = 0xFF000000u | f(p[x]);
    }
    box.changed();
}

template <typename F>
[[gnu::optimize("no-tree-vectorize")]] void opzoekRij(const QRgb *s, QRgb *d, int n, F f)
{
    for (int i = 0; i < n; ++i)
        d[i] = 0xFF000000u | f(s[i]);
}

// Every pixel of `gebied` is read from `bron` and f's result written at the
// same place in `doel` (which may be the same image).
template <typename F> void elkePixelOpzoeken(const QImage &bron, QImage &doel, QRect gebied, F f)
{
    gebied &= doel.rect();
    gebied &= bron.rect();
    for (int y = gebied.top(); y <= gebied.bottom(); ++y) {
        QRgb *d = reinterpret_cast<QRgb *>(doel.scanLine(y)); // first: it may detach a shared image
        opzoekRij(reinterpret_cast<const QRgb *>(bron.constScanLine(y)) + gebied.left(), d + gebied.left(),
                  gebied.width(), f);
    }
}

// The mirroring block copy of both flips: the source origin and extents decide the axis.
void spiegel(Surface &box, bool verticaal)
{
    const int W = box.widthPx(), H = box.heightPx();
    if (verticaal)
        Gdi::StretchBlt(box, 0, 0, W, H, box, 0, H - 1, W, -H, Gdi::SRCCOPY);
    else
        Gdi::StretchBlt(box, 0, 0, W, H, box, W - 1, 0, -W, H, Gdi::SRCCOPY);
}

} // namespace

void SplitsRGB(Color c, std::int16_t &r, std::int16_t &g, std::int16_t &b)
{
    r = std::int16_t(Vb::Red(c));
    g = std::int16_t(Vb::Green(c));
    b = std::int16_t(Vb::Blue(c));
}

void SplitsRGBLong(Color c, std::int32_t &r, std::int32_t &g, std::int32_t &b)
{
    r = c & 255;
    g = (c / 256) & 255;
    b = (c / 65536) & 255;
}

void FlipVertikaal(Surface &box) { spiegel(box, true); }
void FlipHorizontaal(Surface &box) { spiegel(box, false); }

void Grijswaarden(const Surface &bron, Surface &doel)
{
    const Zandloper wacht;
    // The grey pixel of every channel sum 0..765.
    static const auto grijs = [] {
        std::array<QRgb, 766> t{};
        for (int som = 0; som < 766; ++som) {
            const QRgb g = QRgb(kanaal(som / 3.0));
            t[std::size_t(som)] = (g << 16) | (g << 8) | g;
        }
        return t;
    }();
    QImage &uit = doel.image();
    if (&bron != &doel && !bron.image().rect().contains(uit.rect())) {
        // Pixels beyond the source read as the invalid colour: (-1 + 0 + 0) / 3 rounds to black.
        uit.fill(Vb::ToQRgb(0));
    }
    elkePixelOpzoeken(bron.image(), uit, uit.rect(),
                      [](QRgb q) { return grijs[((q >> 16) & 255) + ((q >> 8) & 255) + (q & 255)]; });
    doel.changed();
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
    elkePixel(box, [](QRgb q) {
        const int r = qRed(q);
        int g = std::abs(qGreen(q) - 40);
        g &= -int(g <= r); // 0 when it exceeds red (written as a mask, so rows run several pixels at once)
        int b = std::abs(qBlue(q) - 80);
        b &= -int(b <= g);
        return QRgb((r << 16) | (g << 8) | b);
    });
}

void Negatief(Surface &box)
{
    const Zandloper wacht;
    elkePixel(box, [](QRgb q) { return ~q & 0xFFFFFFu; });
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
        auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 1; x < W; x += stap)
            rij[x] = ::Raster::rop2(box.DrawMode, zwart, rij[x]);
    }
    // The pen ends where the last dot's line ended.
    if (W >= 1 && H >= 1) {
        box.CurrentX = box.fromPx(1 + (W - 1) / stap * stap + 1);
        box.CurrentY = box.fromPx(1 + (H - 1) / stap * stap + 1);
    }
    box.changed();
}

void Neoneffect(Surface &box)
{
    static const KanaalTabel neon = maakTabel([](int c) { return std::abs(2 * (255 - 3 * c)) / 5.0 * 3; });
    elkePixelOpzoeken(box.image(), box.image(), box.image().rect(), [](QRgb q) { return perKanaal(neon, q); });
    box.changed();
}

void TransparantRichting(Surface &pic, const Surface &undoPic, std::int16_t p, std::int16_t richting, int v)
{
    constexpr int Breedte = 560, Hoogte = 360; // the card, whatever the boxes measure
    const double EX = (Breedte - 1) - (100 - v) * 5.6;
    const int EY = Vb::CLng((Hoogte - 1) - (100 - v) * 3.6);
    const Zandloper wacht;
    // Column x lies in the western band while x <= EX, in the eastern one while 559 - x <= EX.
    const int kolommen = EX < 0 ? 0 : int(std::floor(EX)) + 1;
    const int rijen = EY < 0 ? 0 : EY + 1;
    QRect band;
    switch (richting) {
    case 1: band = QRect(0, 0, kolommen, Hoogte); break;
    case 2: band = QRect(Breedte - kolommen, 0, kolommen, Hoogte); break;
    case 3: band = QRect(0, 0, Breedte, rijen); break;
    case 4: band = QRect(0, Hoogte - rijen, Breedte, rijen); break;
    default: break;
    }
    const KanaalTabel vervaag = maakTabel([p](int c) { return ((100 - p) * 255 + p * c) / 100.0; });
    if (!band.isEmpty())
        elkePixelOpzoeken(undoPic.image(), pic.image(), band & QRect(0, 0, Breedte, Hoogte),
                          [&vervaag](QRgb q) { return perKanaal(vervaag, q); });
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
    auto verschuif = [&img, W, H](int x, int y, const KanaalTabel &t) {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return;
        QRgb &q = reinterpret_cast<QRgb *>(img.scanLine(y))[x];
        q = 0xFF000000u | perKanaal(t, q);
    };
    const bool verhoogd = k == 1;
    double a = s / 255;
    {
        const KanaalTabel licht = naar(a, 255), donker = naar(a, 0);
        for (int c = 0; c <= banden; ++c)
            for (int y = c; y <= H - 1 - c; ++y) {
                verschuif(c, y, verhoogd ? licht : donker);
                verschuif(W - 1 - c, y, verhoogd ? donker : licht);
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

} // namespace Filters
