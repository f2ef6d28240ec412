#include "Catalogus.h"

#include "modules/Bibliotheek.h"
#include "pictures/Beeldlezer.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Papier.h"
#include "platform/Screen.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Catalogus {

namespace {
constexpr double Links = 600, Boven = 600;
constexpr double DuimBreedte = 1800, DuimHoogte = 1170;
constexpr double StapX = 1950, StapY = 1530;
constexpr double OnderschriftOnder = 1230;
constexpr double RandRechts = 15000, RandOnder = 11000;

// A thumbnail's pixels at 600 dots an inch, a printer's finest common
// resolution: more would only make the document larger (a photo of 64
// megapixels sent whole is tens of megabytes for a tile of 3 cm).
constexpr int Dpi = 600, TwipsPerInch = 1440;
const QSize Nodig(int(std::ceil(DuimBreedte * Dpi / TwipsPerInch)), int(std::ceil(DuimHoogte * Dpi / TwipsPerInch)));

QString Map(const QString &bibliotheek, const QString &categorie) { return QDir(bibliotheek).filePath(categorie); }
} // namespace

QString Bibliotheek() { return Files::InProgramFolder(QStringLiteral("Achtergronden")); }

QStringList LaadMappen(const QString &bibliotheek)
{
    QStringList namen;
    for (const Files::Entry &map : Files::Folders(bibliotheek))
        namen << map.name;
    return namen;
}

int TelAchtergronden(const QString &bibliotheek, const QStringList &categorieen, const QString &patroon)
{
    Screen::SetMousePointer(Screen::vbHourglass);
    long long aantal = 0;
    for (const QString &categorie : categorieen)
        aantal += qint64(Files::FilesIn(Map(bibliotheek, categorie), patroon).size());
    Screen::SetMousePointer(Screen::vbCustom);
    return int(std::min<long long>(aantal, std::numeric_limits<int>::max()));
}

QString Vraag(int aantal)
{
    return QStringLiteral("Totaal ") + QString::number(aantal) + QStringLiteral(" achtergronden gevonden,") +
           Dialogs::CrLf() + QStringLiteral("wil je verder gaan met afdrukken?");
}

QImage Duimnagel(const QString &bestand)
{
    // First the size its header declares, without decoding: the reader tells
    // it also of a picture it refuses, and no picture is within a bound of no
    // pixels. (A format that declares no size is decoded to learn it, and
    // read again; a background is a JPEG.) A picture no larger than needed,
    // a card's background, is read as it is, as sharp as it is.
    QSize maat;
    Beeldlezer::LeesAfbeelding(bestand, Beeldlezer::Grens{0, QSize()}, nullptr, &maat);
    const QSize nodig = maat.boundedTo(Nodig);
    if (!maat.isValid() || nodig == maat)
        return Beeldlezer::LeesAfbeelding(bestand, Bibliotheek::PlaatjeGrens);
    // Reduced as it is read, never held whole: a photo's JPEG is decoded at an
    // eighth of its size, so the memory of a 64-megapixel photo is that of a card.
    Beeldlezer::Deel deel;
    return Beeldlezer::LeesDeel(bestand, Bibliotheek::PlaatjeGrens, QSize(1, 1), nodig, deel) ? deel.verkleind
                                                                                             : QImage();
}

bool PrintAlleAchtergronden(Papier &p, const QString &bibliotheek, const QStringList &categorieen,
                            const QString &patroon, int aantal)
{
    p.ScaleMode = Vb::vbTwips;
    p.setOrientation(Papier::vbPRORLandscape);
    p.FontSize = 6;
    p.FontName = QStringLiteral("Arial");
    p.ForeColor = Vb::RGB(90, 90, 90);
    if (Dialogs::MsgBox(Vraag(aantal), Dialogs::vbYesNo, QString()) != Dialogs::vbYes)
        return true;

    double x = Links, y = Boven;
    Screen::SetMousePointer(Screen::vbHourglass);
    for (const QString &categorie : categorieen) {
        for (const Files::Entry &bestand : Files::FilesIn(Map(bibliotheek, categorie), patroon)) {
            const QImage plaatje = Duimnagel(bestand.path);
            if (plaatje.isNull())
                continue; // an unreadable picture is left out, the grid goes on
            p.PaintPicture(plaatje, x, y, DuimBreedte, DuimHoogte);
            p.CurrentX = x;
            p.CurrentY = y + OnderschriftOnder;
            // A long caption is cut at its thumbnail's width, not into the next one's.
            p.Print(p.ElidedText(categorie + QStringLiteral(" / ") + bestand.name, DuimBreedte));
            x += StapX;
            if (x > RandRechts) {
                x = Links;
                y += StapY;
                if (y > RandOnder) {
                    p.NewPage();
                    x = Links;
                    y = Boven;
                }
            }
        }
    }
    Screen::SetMousePointer(Screen::vbCustom);
    return p.EndDoc();
}

} // namespace Catalogus
