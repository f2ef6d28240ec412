#include "RegenboogTekst.h"

#include "platform/Lettertypen.h"
#include "platform/Willekeur.h"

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

void PrintRegenboogLetter(Vb::Surface &pic, const QString &ch, const Opmaak &opmaak)
{
    const Letter l = KiesLetter(opmaak.Lettertypen, opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
    pic.Font.Name = l.Naam;
    pic.Font.Bold = l.Vet;
    pic.Font.Italic = l.Schuin;
    pic.Font.Size = l.Grootte;
    pic.ForeColor = StandaardKleur(l.Kleur);
    pic.Print(ch, false);
    const int randMarge = opmaak.Reserve + 10;
    if (pic.CurrentX + randMarge > pic.ScaleWidth()) {
        pic.CurrentY = pic.CurrentY + opmaak.RegelHoogte;
        pic.CurrentX = Kantlijn;
    }
}

QStringList Tekens(const QString &tekst)
{
    QStringList tekens;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const bool paar = tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate();
        tekens << tekst.mid(i, paar ? 2 : 1);
        if (paar)
            ++i;
    }
    return tekens;
}

void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak)
{
    pic.Cls();
    pic.FontTransparent = true;
    pic.CurrentX = Kantlijn;
    pic.CurrentY = Kantlijn;
    for (const QString &ch : Tekens(tekst))
        PrintRegenboogLetter(pic, ch, opmaak);
}

} // namespace RegenboogTekst
