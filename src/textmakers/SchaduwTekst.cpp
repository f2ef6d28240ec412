#include "SchaduwTekst.h"

#include <cstdlib>

namespace SchaduwTekst {

namespace {

struct Kanalen {
    int R, G, B;
};

Kanalen splits(Vb::Color c)
{
    const int b = c / 65536;
    const int g = (c - 65536 * b) / 256;
    return {c - 65536 * b - 256 * g, g, b};
}

int meng(int a, int b, int stap, int aantal)
{
    return int(Vb::RoundHalfEven(a - double(a - b) * stap / aantal));
}

// Prints the text with its cell's top left at (x, y) twips.
void druk(Vb::Surface &pic, const QString &tekst, double x, double y)
{
    pic.CurrentX = x;
    pic.CurrentY = y;
    pic.Print(tekst, false);
}

} // namespace

Vb::Color MengKleur(Vb::Color kleur1, Vb::Color kleur2, int stap, int aantal)
{
    if (aantal == 0)
        return kleur2;
    const Kanalen a = splits(kleur1), b = splits(kleur2);
    return meng(a.R, b.R, stap, aantal) + 256 * meng(a.G, b.G, stap, aantal) + 65536 * meng(a.B, b.B, stap, aantal);
}

Positie BerekenStartPositie(int dx, int dy, std::int16_t diepte)
{
    Positie p;
    if (dx * diepte < 0)
        p.X = std::int16_t(50 - dx * diepte);
    if (dy * diepte < 0)
        p.Y = std::int16_t(-dy * diepte);
    return p;
}

std::optional<std::int16_t> Diepte(const QString &tekst)
{
    const std::optional<std::int16_t> d = Vb::CIntTekst(tekst);
    if (!d || *d == 0 || std::abs(int(*d)) > GrootsteDiepte)
        return std::nullopt;
    return d;
}

Positie Teken(Vb::Surface &pic, const QString &tekst, int dx, int dy, std::int16_t diepte, Vb::Color tekstKleur)
{
    pic.Cls();
    const Positie start = BerekenStartPositie(dx, dy, diepte);
    pic.FontTransparent = true;
    // Fifteen copies share a pixel: of a run of copies on the same pixel only
    // the last (darkest) one shows, since each covers the one before with the
    // same glyphs. Drawing only that one gives the same picture.
    for (int i = 0; i <= diepte; ++i) {
        const double x = start.X + dx * i, y = start.Y + dy * i;
        if (i < diepte && pic.toPx(x + dx) == pic.toPx(x) && pic.toPx(y + dy) == pic.toPx(y))
            continue;
        pic.ForeColor = MengKleur(Licht, Donker, i, diepte);
        druk(pic, tekst, x, y);
    }
    pic.ForeColor = tekstKleur;
    druk(pic, tekst, start.X + dx * diepte, start.Y + dy * diepte);
    return start;
}

} // namespace SchaduwTekst
