#include "GolfTekst.h"

#include "modules/Algemeen.h"
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace GolfTekst {

// ---------------------------------------------------------------- layouts

namespace {

// The angle step that spreads `graden` degrees (doubled, then taken over 360
// and times pi) evenly over n characters.
double Stap(int graden, int n) { return ((double(graden) * 2) / 360 * Pi) / n; }

// The start angle of the arcs: deg units of 2 degrees.
double StartHoek(int deg) { return (double(deg) * 2) * Pi / 180; }

// The arc positions, with the radius divided by sqrt(xdeler) across and
// sqrt(ydeler) down (1 and 1 for a circle).
std::vector<Plek> Boog(int cx, int cy, int r, int deg, int arc, int n, double xdeler, double ydeler)
{
    std::vector<Plek> plekken;
    if (n <= 0)
        return plekken;
    plekken.reserve(std::size_t(n));
    const double t0 = StartHoek(deg);
    const double k = Stap(arc, n);
    for (int i = 1; i <= n; ++i) {
        const double t = i * k + t0;
        plekken.push_back({float(cx + double(r) * std::sin(t) / xdeler), float(cy - double(r) * std::cos(t) / ydeler)});
    }
    return plekken;
}

} // namespace

std::vector<Plek> WaveTekst(int x0, int y0, int dx, int curves, int amplitude, int n)
{
    std::vector<Plek> plekken;
    if (n <= 0)
        return plekken;
    plekken.reserve(std::size_t(n));
    const double k = Stap(curves, n);
    for (int i = 1; i <= n; ++i)
        plekken.push_back({float(x0 + double(i) * dx), float(y0 - double(amplitude) * std::cos(i * k))});
    return plekken;
}

std::vector<Plek> RotatieTekst(int cx, int cy, int angle, int dx, int n)
{
    std::vector<Plek> plekken;
    if (n <= 0)
        return plekken;
    plekken.reserve(std::size_t(n));
    const double a = double(angle) * Pi / 180;
    for (int i = 1; i <= n; ++i)
        plekken.push_back({float(cx + double(i) * dx * std::cos(a)), float(cy + double(i) * dx * std::sin(a))});
    return plekken;
}

std::vector<Plek> CircelTekst(int cx, int cy, int r, int deg, int arc, int n)
{
    return Boog(cx, cy, r, deg, arc, n, 1, 1);
}

std::vector<Plek> EllipsTekst(int cx, int cy, int r, int deg, int xfact, int yfact, int arc, int n)
{
    // A factor below 1 would stretch the arc without end or take the root of
    // a negative number; the window's factors start at 1.
    return Boog(cx, cy, r, deg, arc, n, std::sqrt(double(std::max(1, xfact))), std::sqrt(double(std::max(1, yfact))));
}

// ---------------------------------------------------------------- printing

void Druk(Vb::Surface &picture, const QStringList &tekens, const std::vector<Plek> &plekken)
{
    picture.Cls();
    const std::size_t n = std::min(std::size_t(tekens.size()), plekken.size());
    for (std::size_t i = 0; i < n; ++i) {
        picture.CurrentX = plekken[i].x;
        picture.CurrentY = plekken[i].y;
        picture.Print(tekens[qsizetype(i)], false);
    }
}

void WaveTekst(Vb::Surface &picture, int x0, int y0, int dx, int curves, int amplitude, const QString &tekst)
{
    const QStringList tekens = Algemeen::Tekens(tekst);
    Druk(picture, tekens, WaveTekst(x0, y0, dx, curves, amplitude, int(tekens.size())));
}

void RotatieTekst(Vb::Surface &picture, int cx, int cy, int angle, int dx, const QString &tekst)
{
    const QStringList tekens = Algemeen::Tekens(tekst);
    Druk(picture, tekens, RotatieTekst(cx, cy, angle, dx, int(tekens.size())));
}

void CircelTekst(Vb::Surface &picture, int cx, int cy, int r, int deg, int arc, const QString &tekst)
{
    const QStringList tekens = Algemeen::Tekens(tekst);
    Druk(picture, tekens, CircelTekst(cx, cy, r, deg, arc, int(tekens.size())));
}

void EllipsTekst(Vb::Surface &picture, int cx, int cy, int r, int deg, int xfact, int yfact, int arc,
                 const QString &tekst)
{
    const QStringList tekens = Algemeen::Tekens(tekst);
    Druk(picture, tekens, EllipsTekst(cx, cy, r, deg, xfact, yfact, arc, int(tekens.size())));
}

// ---------------------------------------------------------------- colour bands

Vb::Color BandKleur(int modus, int v)
{
    switch (modus) {
    case 1: return Vb::RGB(v, 0, 0);
    case 2: return Vb::RGB(0, v, 0);
    case 3: return Vb::RGB(0, 0, v);
    case 4: return Vb::RGB(v, 0, v);
    default: return Vb::RGB(v, v, v);
    }
}

void KleurBanden(Vb::Surface &backPic, int modus)
{
    QImage &beeld = backPic.image();
    // Horizontal lines from x = 0 up to (not including) x = 685.
    const int breedte = std::min(beeld.width(), 685);
    for (int i = 0; i <= 33; ++i) {
        const QRgb kleur = Vb::ToQRgb(BandKleur(modus, 7 * i));
        for (int rij : {i, 67 - i, 67 + i, 134 - i, 134 + i, 201 - i, 201 + i, 268 - i, 268 + i, 335 - i}) {
            if (rij >= beeld.height())
                continue;
            auto *lijn = reinterpret_cast<QRgb *>(beeld.scanLine(rij));
            std::fill(lijn, lijn + breedte, kleur);
        }
    }
    backPic.changed();
}

void TekstInkleuren(Vb::Surface &pic, const Vb::Surface &backPic)
{
    // The whole picture in one pass: no other handler can run in the middle
    // of it and find the picture half coloured or the window gone.
    Screen::SetMousePointer(Screen::vbHourglass);
    QImage &beeld = pic.image();
    const QImage &banden = backPic.image();
    const int hoogte = std::min(beeld.height(), banden.height());
    const int breedte = std::min(beeld.width(), banden.width());
    for (int y = 0; y < hoogte; ++y) {
        auto *rij = reinterpret_cast<std::uint32_t *>(beeld.scanLine(y));
        const auto *band = reinterpret_cast<const std::uint32_t *>(banden.constScanLine(y));
        for (int x = 0; x < breedte; ++x) {
            // Channels at 255 become 0 in `vol`; a zero byte among the three
            // means a full channel, and such a pixel keeps its colour. Without
            // a branch, so that the compiler can take several pixels at once.
            const std::uint32_t p = rij[x];
            const std::uint32_t vol = ~p & 0x00FFFFFFu;
            const std::uint32_t houd = 0u - std::uint32_t(((vol - 0x00010101u) & ~vol & 0x00808080u) != 0);
            rij[x] = (p & houd) | (band[x] & ~houd);
        }
    }
    pic.changed();
    Screen::SetMousePointer(Screen::vbCustom);
}

} // namespace GolfTekst
