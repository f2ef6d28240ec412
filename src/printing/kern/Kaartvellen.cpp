#include "Kaartvellen.h"

#include "modules/Algemeen.h"
#include "platform/Papier.h"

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

// The card at each place of the running grid, at the card size of the print
// settings, with an outline in the border colour when asked.
void Kaarten(Papier &printer, const QImage &kaart, bool rand, int aantal, double x0, double y0, double grens)
{
    const double w = Algemeen::KaartBreedte, h = Algemeen::KaartHoogte;
    const double dx = w + Algemeen::TussenruimteHor, dy = h + double(Algemeen::TussenruimteVer);
    for (const Plek &p : Raster(aantal, x0, y0, dx, dy, grens)) {
        printer.PaintPicture(kaart, p.x, p.y, w, h);
        if (rand)
            printer.Line(p.x, p.y, p.x + w, p.y + h, RandKleur(), Vb::Surface::Box);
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
    Begin(printer, Papier::vbPRORLandscape);
    Kop(printer, KopTekst(QStringLiteral("Divudevuvove"), moment), Vb::RGB(90, 90, 90), 600, 300);
    Kaarten(printer, kaart, rand, 9, 690, 1200, 14400);
    return printer.EndDoc();
}

bool Print10Staand(Papier &printer, const QImage &kaart, bool rand)
{
    Begin(printer, Papier::vbPRORPortrait);
    Kaarten(printer, kaart, rand, 10, Algemeen::MargeLinks, Algemeen::MargeBoven, 9000);
    return printer.EndDoc();
}

} // namespace Kaartvellen
