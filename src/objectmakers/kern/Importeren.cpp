/*
 * Works out the sizes, scroll ranges and cut rectangles of the import window, and builds its
 * status lines and help page. DoelMaat turns a chosen size item into a picture size through the
 * Schalen table, and Viewport clips that size to the viewport. ScrollBereik gives the twips the
 * scroll bars must cover beyond the viewport, and ScrollPixels turns a scroll value back into
 * pixels. Uitsnede clips a rubber band given in twips to the picture.
 */
#include "Importeren.h"

#include "platform/Vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Importeren {

// Each Deler divides the picture's size in twips: 10% divides by 10, and 150% by 0.75. The entries
// with Deler 0 (the empty first, the "-" separator and the card size) give DoelMaat no size unless
// the item is Kaartmaat.
const std::array<Schaal, 11> Schalen = {{
    {"", 0},
    {"10%", 10},
    {"20%", 5},
    {"25%", 4},
    {"50%", 2},
    {"75%", 1.5},
    {"100%", 1},
    {"150%", 0.75},
    {"200%", 0.5},
    {"-", 0},
    {"560 x 360 pixels", 0},
}};

namespace {
// A size in pixels from a count of twips; whole values far past any picture stay representable.
int pixelsVan(double twips)
{
    // Capping at 2^30 keeps the conversion to int from overflowing, and the result is never below
    // 1 pixel.
    const double px = twips / Vb::TwipsPerPixel;
    if (px >= double(1 << 30))
        return 1 << 30;
    return std::max(1, int(Vb::CLng(px)));
}
} // namespace

QSize DoelMaat(const QSize &origineel, int item)
{
    if (item == Kaartmaat)
        return QSize(ViewportBreedte, ViewportHoogte);
    // Items out of range, entries without a divisor and an empty original all give an empty QSize.
    if (item < 1 || item >= int(Schalen.size()) || Schalen[std::size_t(item)].Deler <= 0 || origineel.isEmpty())
        return QSize();
    const double deler = Schalen[std::size_t(item)].Deler;
    // For example, 300 pixels at 200% (Deler 0.5) becomes 300 * TwipsPerPixel / 0.5 twips,
    // floored. pixelsVan then divides by TwipsPerPixel again, which gives 600 pixels.
    const double breedte = std::floor(double(origineel.width()) * Vb::TwipsPerPixel / deler);
    const double hoogte = std::floor(double(origineel.height()) * Vb::TwipsPerPixel / deler);
    return QSize(pixelsVan(breedte), pixelsVan(hoogte));
}

QSize Viewport(const QSize &scaled)
{
    return QSize(std::min(scaled.width(), ViewportBreedte), std::min(scaled.height(), ViewportHoogte));
}

int ScrollBereik(int pictureSize, int viewportSize)
{
    // A picture that fits in the viewport needs no scrolling, so its range is 0.
    if (pictureSize <= viewportSize)
        return 0;
    // The overhang in pixels is multiplied in 64 bits and capped at the int maximum, so a huge
    // picture cannot overflow the range.
    const qint64 twips = qint64(pictureSize - viewportSize) * Vb::TwipsPerPixel;
    return int(std::min<qint64>(twips, std::numeric_limits<int>::max()));
}

// This undoes ScrollBereik: a scroll value in twips becomes whole pixels, rounded by CLng.
int ScrollPixels(int twips) { return int(Vb::CLng(double(twips) / Vb::TwipsPerPixel)); }

QRect Uitsnede(double leftTwips, double topTwips, double widthTwips, double heightTwips, const QSize &picture)
{
    const QRect band(Vb::TwipsToPixels(leftTwips), Vb::TwipsToPixels(topTwips), Vb::TwipsToPixels(widthTwips),
                     Vb::TwipsToPixels(heightTwips));
    // A band with no width or height, such as a click without a drag, gives an empty rect. So does
    // a band that lies wholly outside the picture.
    if (band.width() <= 0 || band.height() <= 0)
        return QRect();
    const QRect cut = band.intersected(QRect(QPoint(0, 0), picture));
    return cut.isEmpty() ? QRect() : cut;
}

QString BestandRegel(const QString &path) { return QStringLiteral("File..... : ") + path; }

QString Bytes(qint64 bytes, const QString &duizendtal)
{
    // Negative counts show as 0, and small counts are padded to three digits, so 7 becomes "007".
    QString digits = QString::number(std::max<qint64>(0, bytes)).rightJustified(3, QLatin1Char('0'));
    // Separators go in every three digits, counted from the right: 1234567 with "." becomes
    // "1.234.567".
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, duizendtal);
    return digits;
}

QString MaatRegel(const QSize &size, const QDateTime &date, qint64 bytes, const QString &duizendtal)
{
    return QStringLiteral("Size... : ") + QString::number(size.width()) + QStringLiteral(" x ") +
           QString::number(size.height()) + QStringLiteral(" Pixels  /  ") + QStringLiteral("Date : ") +
           Vb::GeneralDate(date) + QStringLiteral("  /  Bytes : ") + Bytes(bytes, duizendtal);
}

QString KlembordRegel(const QSize &size)
{
    return QStringLiteral("Size : ") + QString::number(size.width()) + QStringLiteral(" x ") +
           QString::number(size.height()) + QStringLiteral(" Pixels");
}

QString BandRegel(double widthTwips, double heightTwips)
{
    // Each size is floored to whole pixels, not rounded.
    return QString::number(qint64(std::floor(widthTwips / Vb::TwipsPerPixel))) + QStringLiteral(" x ") +
           QString::number(qint64(std::floor(heightTwips / Vb::TwipsPerPixel))) + QStringLiteral(" Pixels");
}

namespace {
constexpr Vb::Color Geel = 230 + 256 * 230 + 65536 * 100;
constexpr Vb::Color Cyaan = 130 + 256 * 230 + 65536 * 230;
constexpr Vb::Color Tekst = 230 + 256 * 230 + 65536 * 230;
} // namespace

// Each line holds its Y position, its colour, whether it is bold, and its text.
const std::array<HelpRegel, 21> HelpRegels = {{
    {10, Geel, true, "Uitleg importeren van een gedeelte of een hele achtergrond."},
    {30, Tekst, false, "Met deze tool kun je een achtergrond importeren van een willekeurige afbeelding van jouw computer."},
    {45, Tekst, false, "Tevens kun je een gedeelte van een afbeelding selecteren door met ingedrukte linkermuisknop een"},
    {60, Tekst, false, "rechthoek te trekken over deze afbeelding. Met de knop 'Printscreen' van jouw toetsenbord kun je"},
    {75, Tekst, false, "een afbeelding maken van jouw bureaublad en met het menu-item 'Bewerken' weer hier laten zien."},
    {98, Cyaan, true, "Achtergrond importeren"},
    {115, Tekst, false, "Zoek d.m.v. de linker lijsten een afbeelding uit jouw computer die je als achtergrond wilt hebben."},
    {130, Tekst, false, "Als deze afbeelding groter is dan het scherm kun je deze verschuiven met de horizontale scrollbalk"},
    {145, Tekst, false, "en de vertikale scrollbalk. Is de afbeelding schermvullend kun je deze als achtergrond gebruiken."},
    {160, Tekst, false, "Met de button met de 'S' rechtsonder kun je de afbeelding passend maken op het juiste formaat"},
    {175, Tekst, false, "van de orginele achtergrond die we gebruiken. Klik als laatste op de button 'Export'"},
    {203, Cyaan, true, "Gedeelte importeren"},
    {220, Tekst, false, "Zoek een afbeelding uit jouw computer waarvan je een gedeelte wilt selecteren uit deze afbeelding"},
    {235, Tekst, false, "Selecteer vervolgens met ingedrukte linkermuisknop een selectie (rechthoek) uit deze afbeelding"},
    {250, Tekst, false, "Klik als laatste op de button 'Export'. Nu kun je deze selectie op het ontwerp plaatsen."},
    {265, Tekst, false, "Met het menu-item 'Grootte' kun je de afbeelding verkleinen of vergroten van 10% t/m 200%."},
    {280, Tekst, false, "De mogelijkheid '560 x 360 Pixels' is hetzelfde als de button met de 'S' erop rechtsonder."},
    {308, Cyaan, true, "Achtergrond opslaan"},
    {325, Tekst, false, "Met het menu-item 'Bestand / Opslaan als Achtergrond' kun je een schermvullende afbeelding saven"},
    {340, Tekst, false, "als orginele achtergrond. Deze wordt vervolgens in de map van jouw keuze opgeslagen."},
    {368, Geel, false, "Klik nogmaals op de helpknop om dit scherm weer te verlaten..."},
}};

void ImportHelpTekenen(Vb::Surface &page)
{
    page.Font.Name = QStringLiteral("Arial");
    page.Font.Size = 9;
    // Transparent text leaves the page's background visible between the letters.
    page.FontTransparent = true;
    for (const HelpRegel &r : HelpRegels) {
        page.Font.Bold = r.Vet;
        page.ForeColor = r.Kleur;
        page.CurrentX = 10;
        page.CurrentY = r.Y;
        page.Print(QString::fromUtf8(r.Tekst));
    }
    // Bold and the fore colour go back to plain text, so later printing on the page does not keep
    // the last line's style.
    page.Font.Bold = false;
    page.ForeColor = Tekst;
}

} // namespace Importeren
