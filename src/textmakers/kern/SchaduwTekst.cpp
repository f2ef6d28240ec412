#include "SchaduwTekst.h"

#include "modules/Algemeen.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>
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

// The part of the text that can reach a picture `breedte` pixels wide when
// its copies start no further left than `links`: the characters up to the
// first that begins more than a character cell beyond the right edge (no
// glyph reaches that far back), and that one. A long text is thus printed
// only as far as it can be seen.
QString zichtbaarDeel(const QString &tekst, const QFontMetrics &fm, int links, int breedte)
{
    const int grens = breedte - links + fm.height() + fm.maxWidth();
    int x = 0;
    for (qsizetype i = 0; i < tekst.size(); i += Algemeen::TekenLengte(tekst, i)) {
        if (x > grens)
            return tekst.left(i);
        x += fm.horizontalAdvance(tekst.mid(i, Algemeen::TekenLengte(tekst, i)));
    }
    return tekst;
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
    const double eindX = start.X + dx * diepte, eindY = start.Y + dy * diepte;

    // Only what can touch the picture is printed: the characters that can
    // reach it from the leftmost copy, and of the copies those whose ink box
    // (the text cell and every glyph's outline, a pixel wider all round)
    // meets the picture. The rest would paint nothing.
    const QFontMetrics fm(pic.Font.toQFont());
    const QString deel =
        zichtbaarDeel(tekst, fm, std::min(pic.toPx(start.X), pic.toPx(eindX)), pic.widthPx());
    const QRect inkt = (fm.boundingRect(deel).translated(0, fm.ascent()) |
                        QRect(0, 0, fm.horizontalAdvance(deel), fm.height()))
                           .adjusted(-1, -1, 1, 1);
    const QRect beeld = pic.image().rect();
    const auto raakt = [&](double x, double y) { return inkt.translated(pic.toPx(x), pic.toPx(y)).intersects(beeld); };

    // Fifteen copies share a pixel: of a run of copies on the same pixel only
    // the last (darkest) one shows, since each covers the one before with the
    // same glyphs. Drawing only that one gives the same picture.
    for (int i = 0; i <= diepte; ++i) {
        const double x = start.X + dx * i, y = start.Y + dy * i;
        if (i < diepte && pic.toPx(x + dx) == pic.toPx(x) && pic.toPx(y + dy) == pic.toPx(y))
            continue;
        if (!raakt(x, y))
            continue;
        pic.ForeColor = MengKleur(Licht, Donker, i, diepte);
        druk(pic, deel, x, y);
    }
    pic.ForeColor = tekstKleur;
    if (raakt(eindX, eindY))
        druk(pic, deel, eindX, eindY);
    return start;
}

} // namespace SchaduwTekst
