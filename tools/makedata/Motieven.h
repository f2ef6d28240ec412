#pragma once
// Small pictures a business card uses (a telephone, an envelope, a house,
// tools of a trade, vehicles, flowers, office things), each drawn in code in
// a box of 150 x 180 units. The same drawing serves twice: in colour for the
// clipart strips, and as black outlines on white for the line-art pictures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace Motieven {

constexpr double Breedte = 150; // the box every motif is drawn in
constexpr double Hoogte = 180;

// Draws the parts of a motif in one of two styles.
class Tekenaar {
public:
    enum Stijl {
        Kleur,   // shaded fills with a darker outline
        Lijnwerk // white fills with black outlines of `lijnDikte` pixels, whatever the scale
    };
    Tekenaar(QPainter &p, Stijl stijl, double lijnDikte = 2);

    QPainter &painter() { return p_; }
    bool lijnwerk() const { return stijl_ == Lijnwerk; }

    // A closed shape: filled and outlined (later shapes cover earlier ones).
    void vlak(const QPainterPath &pad, QColor kleur);
    void rechthoek(const QRectF &r, QColor kleur, double ronding = 0);
    void ellips(QPointF midden, double rx, double ry, QColor kleur);
    void veelhoek(std::initializer_list<QPointF> punten, QColor kleur);
    // A ring: an ellipse with an elliptic hole.
    void ring(QPointF midden, double rx, double ry, double binnenRx, double binnenRy, QColor kleur);
    // An open line of the given thickness (in line art: the outline width).
    void lijn(const QPainterPath &pad, QColor kleur, double dikte);
    void lijn(QPointF a, QPointF b, QColor kleur, double dikte);
    // A highlight or shade that only the colour style shows.
    void glans(const QPainterPath &pad, QColor kleur);

private:
    QPainter &p_;
    Stijl stijl_;
    double lijnDikte_;
};

using Motief = void (*)(Tekenaar &);

struct Benoemd {
    const char *naam;
    Motief teken;
};

// Communication
void Telefoon(Tekenaar &t);
void Mobiel(Tekenaar &t);
void Envelop(Tekenaar &t);
void Wereldbol(Tekenaar &t);
void Spreekballon(Tekenaar &t);
// Trades
void Hamer(Tekenaar &t);
void Moersleutel(Tekenaar &t);
void Kwast(Tekenaar &t);
void Schaar(Tekenaar &t);
void Zaag(Tekenaar &t);
// Transport
void Auto(Tekenaar &t);
void Fiets(Tekenaar &t);
void Vrachtwagen(Tekenaar &t);
void Vliegtuig(Tekenaar &t);
void Zeilboot(Tekenaar &t);
// Nature
void Tulp(Tekenaar &t);
void Zonnebloem(Tekenaar &t);
void Boom(Tekenaar &t);
void Blad(Tekenaar &t);
void Zon(Tekenaar &t);
// Office
void Camera(Tekenaar &t);
void Computer(Tekenaar &t);
void Vulpen(Tekenaar &t);
void Koffer(Tekenaar &t);
void Klok(Tekenaar &t);
// Home
void Huis(Tekenaar &t);
void Sleutel(Tekenaar &t);
void Koffiekop(Tekenaar &t);
void Hart(Tekenaar &t);
void Gloeilamp(Tekenaar &t);

// Draws a motif with its box's top-left corner at `plek`, scaled and turned
// (degrees, clockwise) about the box's centre.
void Plaats(Tekenaar &t, Motief m, QPointF plek, double schaal = 1, double draai = 0);

// The picture as a Windows bitmap file (24 bits, or 1 bit for a two-colour
// picture), the file's folder made first; false on failure.
bool SchrijfBmp(const QImage &beeld, const QString &pad);

} // namespace Motieven
