/*
 * Draws, in pixels on Surface canvases, the small preview pictures of the printing windows: a
 * catalogue sheet of thumbnails, a calendar page and the explanation of the margin letters. Vel,
 * Blok, DubbelePijl and Tekst are the shared drawing steps. Each public function builds a fresh
 * surface, draws on it and returns its image. MargeUitleg takes its legend's letters and names
 * from Marges::Rijen, so the legend follows that table's order.
 */
#include "Voorbeelden.h"

#include "Marges.h"
#include "platform/Surface.h"

namespace Voorbeelden {

using Vb::RGB;
using Vb::Surface;

namespace {

// A sheet of paper: white with a grey edge.
Surface Vel(int w, int h)
{
    Surface s(w, h, RGB(255, 255, 255));
    // Using w - 1 and h - 1 puts the grey edge on the last column and row of the sheet.
    s.Line(0, 0, w - 1, h - 1, RGB(150, 150, 150), Surface::Box);
    return s;
}

void Blok(Surface &s, int x1, int y1, int x2, int y2, Vb::Color c)
{
    s.Line(x1, y1, x2, y2, c, Surface::FilledBox);
}

// A double arrow along a horizontal or vertical line, heads at both ends.
void DubbelePijl(Surface &s, int x1, int y1, int x2, int y2, Vb::Color c)
{
    constexpr int punt = 4;
    if (y1 == y2) {
        s.Line(x1, y1, x2 + 1, y2, c);
        // The stroke at distance i from each tip spans about i pixels on either side of the shaft,
        // so each head widens over four steps into a triangle pointing outward.
        for (int i = 1; i <= punt; ++i) {
            s.Line(x1 + i, y1 - i, x1 + i, y1 + i + 1, c);
            s.Line(x2 - i, y2 - i, x2 - i, y2 + i + 1, c);
        }
    } else {
        s.Line(x1, y1, x2, y2 + 1, c);
        for (int i = 1; i <= punt; ++i) {
            s.Line(x1 - i, y1 + i, x1 + i + 1, y1 + i, c);
            s.Line(x2 - i, y2 - i, x2 + i + 1, y2 - i, c);
        }
    }
}

void Tekst(Surface &s, int x, int y, const QString &tekst, Vb::Color c, double punten = 9, bool vet = true)
{
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), punten, vet};
    s.ForeColor = c;
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(tekst);
}

} // namespace

QImage Catalogus()
{
    Surface s = Vel(186, 136);
    static const Vb::Color tinten[] = {RGB(120, 160, 210), RGB(210, 170, 110), RGB(130, 190, 140), RGB(200, 130, 150),
                                       RGB(170, 150, 210), RGB(220, 200, 120), RGB(110, 180, 190)};
    for (int rij = 0; rij < 7; ++rij)
        for (int kol = 0; kol < 8; ++kol) {
            // Steps of 22 across and 18 down fit 8 x 7 thumbnails in the 186 x 136 sheet. The last
            // column ends at 7 + 22*7 + 17 = 178, and the last row's caption sits at 6 + 18*6 + 13
            // = 127.
            const int x = 7 + 22 * kol, y = 6 + 18 * rij;
            // The index varies the tint between neighbours: row 0 runs 0, 3, 6, 2, 5, 1, 4, 0, and
            // each next row starts one further on, since 8 % 7 = 1.
            const Vb::Color c = tinten[(rij * 8 + kol * 3) % 7];
            Blok(s, x, y, x + 17, y + 10, c);
            s.Line(x, y + 10, x + 18, y + 2, RGB(245, 245, 240)); // a light streak across the picture
            s.Line(x, y + 13, x + 13, y + 13, RGB(150, 150, 150)); // its caption
        }
    return s.image();
}

QImage Kalender()
{
    Surface s = Vel(140, 186);
    Blok(s, 60, 4, 79, 8, RGB(40, 40, 40));                 // the year
    Blok(s, 10, 13, 127, 85, RGB(225, 225, 225));           // room for the card
    s.Line(10, 90, 62, 90, RGB(120, 120, 120));             // the caption line
    for (int m = 0; m < 12; ++m) {
        // Four blocks to a row, 30 pixels apart across and 29 down. m / 4 gives rows 0 to 2, the
        // last ending at y = 95 + 58 + 26 = 179.
        const int x = 10 + 30 * (m % 4), y = 95 + 29 * (m / 4);
        s.Line(x, y, x + 27, y + 26, RGB(60, 60, 60), Surface::Box);
        s.Line(x + 9, y + 2, x + 19, y + 2, RGB(60, 60, 60)); // the month's name
        s.Line(x, y + 4, x + 27, y + 4, RGB(60, 60, 60));
        s.Line(x + 1, y + 6, x + 27, y + 6, RGB(0, 0, 200)); // the weekday row
        for (int k = 1; k < 7; ++k)
            s.Line(x + 4 * k, y + 7, x + 4 * k, y + 26, RGB(190, 190, 190));
        // Six rows of dots stand for the six printed weeks. The dots at x + 2 and x + 26 are red
        // for Sunday and Saturday, and the five between them are grey.
        for (int r = 0; r < 6; ++r) {
            const int ry = y + 8 + 3 * r;
            s.PSet(x + 2, ry + 1, RGB(190, 0, 0));
            s.PSet(x + 26, ry + 1, RGB(190, 0, 0));
            for (int k = 1; k < 6; ++k)
                s.PSet(x + 2 + 4 * k, ry + 1, RGB(100, 100, 100));
        }
    }
    return s.image();
}

QImage MargeUitleg()
{
    Surface s(399, 266, RGB(214, 222, 196));
    const Vb::Color rood = RGB(220, 0, 0), groen = RGB(0, 150, 0), blauw = RGB(0, 0, 230);
    const Vb::Color kaart = RGB(190, 190, 190), zwart = RGB(0, 0, 0);
    // Three cards: two side by side, one under the first.
    const int kx = 56, ky = 48, kw = 124, kh = 80, tussenX = 30, tussenY = 30;
    const int k2x = kx + kw + tussenX, k3y = ky + kh + tussenY;
    // The second card sits right of the first after gap D, and the third sits under the first
    // after gap C, so each arrow below spans exactly one setting.
    for (const auto &[x, y] : {std::pair{kx, ky}, std::pair{k2x, ky}, std::pair{kx, k3y}}) {
        Blok(s, x, y, x + kw, y + kh, kaart);
        s.Line(x, y, x + kw, y + kh, zwart, Surface::Box);
    }
    // A: the left margin; B: the top margin; C and D: the gaps.
    DubbelePijl(s, 2, ky + 56, kx - 2, ky + 56, rood);
    Tekst(s, 22, ky + 38, QStringLiteral("A"), rood);
    DubbelePijl(s, kx + 98, 2, kx + 98, ky - 2, rood);
    Tekst(s, kx + 104, 16, QStringLiteral("B"), rood);
    DubbelePijl(s, kx + 24, ky + kh + 2, kx + 24, k3y - 2, rood);
    Tekst(s, kx + 32, ky + kh + 8, QStringLiteral("C"), rood);
    DubbelePijl(s, kx + kw + 2, ky + 24, k2x - 2, ky + 24, rood);
    Tekst(s, kx + kw + 10, ky + 4, QStringLiteral("D"), rood);
    // Br and Ho across the first card.
    DubbelePijl(s, kx + 2, ky + 40, kx + kw - 2, ky + 40, groen);
    Tekst(s, kx + 50, ky + 22, QStringLiteral("Br"), blauw);
    DubbelePijl(s, kx + 82, ky + 2, kx + 82, ky + kh - 2, groen);
    Tekst(s, kx + 88, ky + 50, QStringLiteral("Ho"), blauw);
    // The legend.
    for (int i = 0; i < Marges::Aantal; ++i) {
        const int y = 164 + 16 * i;
        const Marges::Rij &rij = Marges::Rijen[std::size_t(i)];
        // A to D are margins and gaps and take the red of their arrows; Br and Ho take the blue of
        // their letters on the card.
        Tekst(s, 228, y, QString::fromLatin1(rij.letter), i < 4 ? rood : blauw);
        Tekst(s, 254, y, QString::fromLatin1(rij.naam), RGB(40, 40, 40), 9, false);
    }
    return s.image();
}

} // namespace Voorbeelden
