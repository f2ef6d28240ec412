#include "Kaartvellen.h"

#include "Marges.h"
#include "modules/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/Papier.h"

#include <QStringList>

#include <algorithm>

namespace Kaartvellen {

std::vector<Plek> Raster(int n, double x0, double y0, double dx, double dy, double grens)
{
    std::vector<Plek> plekken;
    plekken.reserve(std::size_t(std::max(0, n)));
    double x = x0, y = y0;
    for (int i = 0; i < n; ++i) {
        plekken.push_back({x, y});
        x += dx;
        if (x > grens) {
            x = x0;
            y += dy;
        }
    }
    return plekken;
}

QString KopTekst(const QString &product, const QDateTime &moment)
{
    return product + QStringLiteral(" / ") + moment.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" / ") +
           moment.toString(QStringLiteral("dd-MM-yyyy"));
}

int RandKleur() { return Vb::RGB(Algemeen::RandKleurR, Algemeen::RandKleurG, Algemeen::RandKleurB); }

Maten Maten::Huidige()
{
    return {Algemeen::MargeLinks,    double(Algemeen::MargeBoven), Algemeen::TussenruimteHor,
            double(Algemeen::TussenruimteVer), Algemeen::KaartBreedte, double(Algemeen::KaartHoogte)};
}

std::vector<Plek> Plekken(Vel vel, const Maten &m)
{
    const double dx = m.breedte + m.tussenHor, dy = m.hoogte + m.tussenVer;
    // Nine from a fixed corner, wrapping after a left edge past 14400; ten from
    // the margins, wrapping after one past 9000.
    if (vel == Vel::NegenLiggend)
        return Raster(9, 690, 1200, dx, dy, 14400);
    return Raster(10, m.margeLinks, m.margeBoven, dx, dy, 9000);
}

int Orientatie(Vel vel) { return vel == Vel::NegenLiggend ? Papier::vbPRORLandscape : Papier::vbPRORPortrait; }

BuitenVel BuitenHetVel(Vel vel, const Maten &m)
{
    const QSizeF papier = Papier::Vel(Orientatie(vel));
    // A card size typed below zero reaches back from the card's corner.
    const auto buiten = [](double van, double maat, double rand) {
        return std::min(van, van + maat) < 0 || std::max(van, van + maat) > rand;
    };
    BuitenVel uit;
    for (const Plek &p : Plekken(vel, m)) {
        uit.opzij = uit.opzij || buiten(p.x, m.breedte, papier.width());
        uit.omlaag = uit.omlaag || buiten(p.y, m.hoogte, papier.height());
    }
    return uit;
}

QString VraagBuitenVel(Vel vel, BuitenVel buiten)
{
    // The rows of the print settings window that move the cards the way they run
    // off: across the margin A (only the portrait sheet has margins), the gap D
    // and the width; down the margin B, the gap C and the height.
    const bool marges = vel == Vel::TienStaand;
    const bool rijen[Marges::Aantal] = {buiten.opzij && marges, buiten.omlaag && marges, buiten.omlaag,
                                        buiten.opzij,           buiten.opzij,            buiten.omlaag};
    QStringList namen;
    for (int i = 0; i < Marges::Aantal; ++i)
        if (rijen[i])
            namen << QString::fromLatin1(Marges::Rijen[std::size_t(i)].letter) + QStringLiteral(" (") +
                         QString::fromLatin1(Marges::Rijen[std::size_t(i)].naam) + QLatin1Char(')');
    const QString laatste = namen.isEmpty() ? QString() : namen.takeLast();
    const QString keuze = namen.isEmpty() ? laatste : namen.join(QStringLiteral(", ")) + QStringLiteral(" of ") + laatste;
    return QStringLiteral("De kaartjes passen niet op het A4-vel: ze lopen over de rand van het papier.") +
           Dialogs::CrLf() + QStringLiteral("Verander bij Tools, \"Marges bij Afdrukken\": ") + keuze +
           QStringLiteral(".") + Dialogs::CrLf() + Dialogs::CrLf() + QStringLiteral("Toch afdrukken?");
}

namespace {

void Kop(Papier &printer, const QString &tekst, Vb::Color kleur, double x, double y)
{
    printer.FontName = QStringLiteral("Arial");
    printer.FontBold = true;
    printer.FontSize = 12;
    printer.ForeColor = kleur;
    printer.CurrentX = x;
    printer.CurrentY = y;
    printer.Print(tekst);
}

// The cards of a sheet, at the card size of the print settings, with an
// outline in the border colour when asked.
void Kaarten(Papier &printer, const QImage &kaart, bool rand, Vel vel)
{
    const Maten m = Maten::Huidige();
    for (const Plek &p : Plekken(vel, m)) {
        printer.PaintPicture(kaart, p.x, p.y, m.breedte, m.hoogte);
        if (rand)
            printer.Line(p.x, p.y, p.x + m.breedte, p.y + m.hoogte, RandKleur(), Vb::Surface::Box);
    }
}

void Begin(Papier &printer, int orientatie)
{
    printer.ScaleMode = Vb::vbTwips;
    printer.setOrientation(orientatie);
}

} // namespace

bool PrintVergroting(Papier &printer, const QImage &kaart, const QDateTime &moment)
{
    Begin(printer, Papier::vbPRORLandscape);
    Kop(printer, KopTekst(QStringLiteral("Pelmorant"), moment), Vb::RGB(0, 0, 90), 450, 300);
    printer.PaintPicture(kaart, 450, 900, 15900, 10050);
    return printer.EndDoc();
}

bool Print9PerA4(Papier &printer, const QImage &kaart, bool rand, const QDateTime &moment)
{
    Begin(printer, Orientatie(Vel::NegenLiggend));
    Kop(printer, KopTekst(QStringLiteral("Divudevuvove"), moment), Vb::RGB(90, 90, 90), 600, 300);
    Kaarten(printer, kaart, rand, Vel::NegenLiggend);
    return printer.EndDoc();
}

bool Print10Staand(Papier &printer, const QImage &kaart, bool rand)
{
    Begin(printer, Orientatie(Vel::TienStaand));
    Kaarten(printer, kaart, rand, Vel::TienStaand);
    return printer.EndDoc();
}

} // namespace Kaartvellen
