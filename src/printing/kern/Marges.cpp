/*
 * Maps the six rows of the print settings window onto the twip variables in Algemeen. Waarde reads
 * a row's variable, AlsMillimeters turns it into the list's text, and Zet parses a text through
 * UitTekst and stores it back. The same index, 0..5, picks the row in Rijen, in Waarde and in Zet.
 */
#include "Marges.h"

#include "modules/Algemeen.h"
#include "platform/Vb.h"

#include <cmath>
#include <limits>

namespace Marges {

const std::array<Rij, Aantal> Rijen = {{
    {"A", "Linkermarge", 0, 50, false},
    {"B", "Topmarge", 0, 50, true},
    {"C", "Tussenmarge Y", 0, 50, true},
    {"D", "Tussenmarge X", 0, 50, false},
    {"Br", "Breedte kaart", 70, 90, false},
    {"Ho", "Hoogte kaart", 40, 60, true},
}};

double Waarde(int rij)
{
    switch (rij) {
    case 0: return Algemeen::MargeLinks;
    case 1: return Algemeen::MargeBoven;
    case 2: return Algemeen::TussenruimteVer;
    case 3: return Algemeen::TussenruimteHor;
    case 4: return Algemeen::KaartBreedte;
    case 5: return Algemeen::KaartHoogte;
    default: return 0;
    }
}

// The value is floored: 1000 twips / 57 = 17.54 shows as 17, so a value between two whole
// millimetres shows the lower one.
QString AlsMillimeters(double twips) { return Vb::NumText(std::floor(twips / TwipsPerMm)); }

double UitTekst(const QString &tekst, bool heel)
{
    const double twips = Vb::Val(tekst) * TwipsPerMm;
    if (heel)
        return Vb::CLng(twips); // half to even, capped to the 32-bit range
    constexpr double grootste = std::numeric_limits<double>::max();
    // A text too large for a double becomes the largest finite value of its sign rather than an
    // infinity.
    return std::isfinite(twips) ? twips : (twips < 0 ? -grootste : grootste);
}

void Zet(int rij, const QString &tekst)
{
    if (rij < 0 || rij >= Aantal)
        return;
    const double v = UitTekst(tekst, Rijen[std::size_t(rij)].heel);
    switch (rij) {
    case 0: Algemeen::MargeLinks = v; break;
    // Whole rows have already been rounded and capped by CLng, so the cast to 32 bits keeps the
    // value as it is.
    case 1: Algemeen::MargeBoven = std::int32_t(v); break;
    case 2: Algemeen::TussenruimteVer = std::int32_t(v); break;
    case 3: Algemeen::TussenruimteHor = v; break;
    case 4: Algemeen::KaartBreedte = v; break;
    case 5: Algemeen::KaartHoogte = std::int32_t(v); break;
    default: break;
    }
}

} // namespace Marges
