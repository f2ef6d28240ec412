#pragma once
// The card on paper: one enlargement on a landscape sheet, nine cards on a
// landscape sheet, ten on a portrait sheet. Positions and sizes are twips from
// the printable area's top-left corner; the card sizes and gaps come from the
// print settings in Algemeen. Each routine prints and ends one document.
// No widgets here: the print window and the tests call these directly.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

class Papier;

namespace Kaartvellen {

struct Plek {
    double x = 0;
    double y = 0;
    bool operator==(const Plek &) const = default;
};

// The running grid every layout of the print window uses: n places from
// (x0, y0); after each place x grows by dx, and once x is past `grens`
// (strictly greater) it goes back to x0 while y grows by dy. Only the left
// edge of the next place is tested, so a place may reach past the limit.
std::vector<Plek> Raster(int n, double x0, double y0, double dx, double dy, double grens);

// The two sheets that place the cards at the card size and gaps of the print
// settings: nine on a landscape sheet, ten on a portrait one.
enum class Vel { NegenLiggend, TienStaand };

// The print settings the sheets use, in twips.
struct Maten {
    double margeLinks = 0, margeBoven = 0; // the portrait sheet only
    double tussenHor = 0, tussenVer = 0;
    double breedte = 0, hoogte = 0;
    static Maten Huidige(); // as the print settings hold them now
};

// The top-left corner of every card of a sheet, in printing order.
std::vector<Plek> Plekken(Vel vel, const Maten &maten);
int Orientatie(Vel vel);

// Where the cards of a sheet run off the printable area of the A4 paper in
// the sheet's orientation: across (past the left or right edge) and down
// (past the top or bottom edge). A card that reaches the edge exactly fits.
struct BuitenVel {
    bool opzij = false;
    bool omlaag = false;
    explicit operator bool() const { return opzij || omlaag; }
    bool operator==(const BuitenVel &) const = default;
};
BuitenVel BuitenHetVel(Vel vel, const Maten &maten);
// The question before printing such a sheet: the cards run off the paper,
// which settings of the print settings window move them that way, print
// anyway?
QString VraagBuitenVel(Vel vel, BuitenVel buiten);

// The header line: product word, time "hh:mm:ss" (24-hour) and date "dd-mm-yyyy".
QString KopTekst(const QString &product, const QDateTime &moment);

// The routines return what the printer's EndDoc returns: false when it failed.
bool PrintVergroting(Papier &printer, const QImage &kaart, const QDateTime &moment);
bool Print9PerA4(Papier &printer, const QImage &kaart, bool rand, const QDateTime &moment);
bool Print10Staand(Papier &printer, const QImage &kaart, bool rand);

// The print border colour of the settings window.
int RandKleur();

} // namespace Kaartvellen
