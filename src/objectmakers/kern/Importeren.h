#pragma once
// The picture import's own work, without windows: the scale menu and its
// divisors, the sizes of the viewport and the ranges of its scroll bars, the
// cut-out of a rubber band in twips, the texts of the information labels and
// the page of its help. The window holds pictures (read, taken from the
// clipboard or scaled) of at most Beeldlezer::MaxPixels pixels.

#include "platform/Surface.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace Importeren {

// The viewport: the card's size, 8400 x 5400 twips.
constexpr int ViewportBreedte = 560;
constexpr int ViewportHoogte = 360;

// The size menu, items 1 to 10 (item 9 is a separator). A scale divides the
// picture's size in twips by its divisor; the captions and the divisors differ
// for "75%" (two thirds) and "150%" (four thirds).
struct Schaal {
    const char *Bijschrift;
    double Deler; // 0: the separator and the card size, which have none
};
extern const std::array<Schaal, 11> Schalen; // index 0 unused
constexpr int Scheiding = 9;
constexpr int Kaartmaat = 10;
constexpr int Ware = 6; // "100%"

// The picture's size at an item of the size menu, in pixels: the size in
// twips divided and cut to its whole twips, then taken to the nearest pixel
// (at least one). Item 10 is the card's size; the separator gives an empty size.
QSize DoelMaat(const QSize &origineel, int item);

// The viewport's size for a scaled picture: the picture's size, at most the card's.
QSize Viewport(const QSize &scaled);
// The range of a scroll bar in twips: how far the picture reaches past the viewport (0: disabled).
int ScrollBereik(int pictureSize, int viewportSize);
// A scroll position in twips as a pixel offset.
int ScrollPixels(int twips);

// The pixels a rubber band cuts out of a picture: its start corner and size in
// twips taken to the nearest pixel, cut to the picture. Empty when nothing is left.
QRect Uitsnede(double leftTwips, double topTwips, double widthTwips, double heightTwips, const QSize &picture);

// The texts of the labels.
QString BestandRegel(const QString &path);                 // "File..... : " + path
QString MaatRegel(const QSize &size, const QDateTime &date, qint64 bytes, const QString &duizendtal);
QString KlembordRegel(const QSize &size);                   // "Size : W x H Pixels"
QString BandRegel(double widthTwips, double heightTwips);   // "W x H Pixels" in whole pixels
// A file length as "#,##0,00" writes it: groups of three digits, at least three digits.
QString Bytes(qint64 bytes, const QString &duizendtal);

// The help page: its lines with their place, colour and weight, and its drawing.
struct HelpRegel {
    int Y;
    Vb::Color Kleur;
    bool Vet;
    const char *Tekst;
};
extern const std::array<HelpRegel, 21> HelpRegels;
constexpr Vb::Color HelpAchtergrond = 0 + 256 * 30 + 65536 * 0;
// Writes the lines at x = 10 into the page (a surface in pixels), over what it holds.
void ImportHelpTekenen(Vb::Surface &page);

} // namespace Importeren
