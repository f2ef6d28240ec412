#include "RegenboogTekst.h"

#include "modules/Algemeen.h"
#include "platform/Lettertypen.h"
#include "platform/Willekeur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>


namespace RegenboogTekst {

Vb::Color StandaardKleur(int index)
{
    static const Vb::Color kleuren[16] = {
        Vb::RGB(0, 0, 0),       Vb::RGB(0, 0, 128),   Vb::RGB(0, 128, 0),   Vb::RGB(0, 128, 128),
        Vb::RGB(128, 0, 0),     Vb::RGB(128, 0, 128), Vb::RGB(128, 128, 0), Vb::RGB(192, 192, 192),
        Vb::RGB(128, 128, 128), Vb::RGB(0, 0, 255),   Vb::RGB(0, 255, 0),   Vb::RGB(0, 255, 255),
        Vb::RGB(255, 0, 0),     Vb::RGB(255, 0, 255), Vb::RGB(255, 255, 0), Vb::RGB(255, 255, 255),
    };
    return kleuren[index & 15];
}

bool BruikbareGrootte(double punten)
{
    return std::isfinite(punten) && Vb::CInt(punten) >= 1 && punten <= Lettertypen::GrootsteGrootte;
}

Letter KiesLetter(const QStringList &lettertypen, std::int16_t minimaal, std::int16_t maximaal)
{
    Letter l;
    const int gezicht = Willekeur::Kies(int(lettertypen.size()));
    l.Naam = lettertypen.isEmpty() ? QString() : lettertypen.at(gezicht);
    l.Vet = Willekeur::Rnd() < 0.5f;
    l.Schuin = Willekeur::Rnd() < 0.5f;
    l.Grootte = double(maximaal - minimaal) * double(Willekeur::Rnd()) + minimaal;
    l.Kleur = Willekeur::Kies(15);
    return l;
}

const Letterkast::Lettertype &Letterkast::Neem(const Vb::FontSpec &spec)
{
    const Sleutel sleutel{spec.Name, Vb::PointsToPixels(spec.Size), spec.Bold, spec.Italic, spec.Underline,
                          spec.Strikethrough};
    auto it = soorten_.find(sleutel);
    if (it == soorten_.end()) {
        // Start after Start over a wide range of sizes: begin anew rather than keep thousands.
        if (soorten_.size() >= GrootsteAantal)
            soorten_.clear();
        const QFont font = spec.toQFont();
        it = soorten_.emplace(sleutel, Lettertype{font, QFontMetrics(font)}).first;
    }
    return it->second;
}

void PrintRegenboogLetter(Vb::Surface &pic, const QString &ch, const Opmaak &opmaak, Letterkast &kast)
{
    const Letter l = KiesLetter(opmaak.Lettertypen, opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
    pic.Font.Name = l.Naam;
    pic.Font.Bold = l.Vet;
    pic.Font.Italic = l.Schuin;
    pic.Font.Size = l.Grootte;
    pic.ForeColor = StandaardKleur(l.Kleur);
    // The surface's Print without a line break, in the kast's font.
    const Letterkast::Lettertype &soort = kast.Neem(pic.Font);
    const int x = pic.toPx(pic.CurrentX), y = pic.toPx(pic.CurrentY);
    const int w = soort.Maten.horizontalAdvance(ch);
    if (!ch.isEmpty()) {
        QPainter p(&pic.image());
        pic.preparePainter(p, pic.ForeColor);
        p.setFont(soort.Font);
        if (!pic.FontTransparent)
            p.fillRect(QRect(x, y, w, soort.Maten.height()), QColor(Vb::ToQRgb(pic.BackColor)));
        p.drawText(x, y + soort.Maten.ascent(), ch);
    }
    pic.CurrentX = pic.CurrentX + pic.fromPx(w);
    pic.changed();

    const int randMarge = opmaak.Reserve + 10;
    if (pic.CurrentX + randMarge > pic.ScaleWidth()) {
        pic.CurrentY = pic.CurrentY + opmaak.RegelHoogte;
        pic.CurrentX = Kantlijn;
    }
}

void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak, Letterkast &kast)
{
    pic.Cls();
    pic.FontTransparent = true;
    pic.CurrentX = Kantlijn;
    pic.CurrentY = Kantlijn;
    // A character's ink stays within an em above its cell: from a line whose
    // top lies that far below the surface's bottom, nothing can show.
    const int grootste = std::max(opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
    const double onzichtbaar = pic.fromPx(pic.heightPx() + std::max(0, Vb::PointsToPixels(grootste)));
    qsizetype i = 0;
    for (; i < tekst.size() && pic.CurrentY < onzichtbaar; i += Algemeen::TekenLengte(tekst, i))
        PrintRegenboogLetter(pic, tekst.mid(i, Algemeen::TekenLengte(tekst, i)), opmaak, kast);
    // The characters below still take their draws, so the same draws give
    // the same picture whatever the text's length.
    for (; i < tekst.size(); i += Algemeen::TekenLengte(tekst, i))
        KiesLetter(opmaak.Lettertypen, opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
}

void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak)
{
    Letterkast kast;
    Teken(pic, tekst, opmaak, kast);
}

} // namespace RegenboogTekst
