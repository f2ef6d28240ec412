#include "Catalogus.h"

#include "modules/Bibliotheek.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Papier.h"
#include "platform/Screen.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace Catalogus {

namespace {
constexpr double Links = 600, Boven = 600;
constexpr double DuimBreedte = 1800, DuimHoogte = 1170;
constexpr double StapX = 1950, StapY = 1530;
constexpr double OnderschriftOnder = 1230;
constexpr double RandRechts = 15000, RandOnder = 11000;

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
            const QImage plaatje = Beeldlezer::LeesAfbeelding(bestand.path, Bibliotheek::PlaatjeGrens);
            if (plaatje.isNull())
                continue; // an unreadable picture is left out, the grid goes on
            p.PaintPicture(plaatje, x, y, DuimBreedte, DuimHoogte);
            p.CurrentX = x;
            p.CurrentY = y + OnderschriftOnder;
            p.Print(categorie + QStringLiteral(" / ") + bestand.name);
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
