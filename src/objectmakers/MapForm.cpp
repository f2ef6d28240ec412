/*
 * Saves the picture held in Afbeelding as a background in one of the library's categories. The
 * caller must set Afbeelding before the window is shown; DialogForm::FileSave_Click does this.
 * List1 shows the categories, and a click on one fills List2 with that category's backgrounds, for
 * viewing only. Ok checks the typed name and the chosen category, saves, and closes the window.
 * The menu creates or deletes a category and then reloads List1.
 */
#include "MapForm.h"

#include "kern/Achtergrondmap.h"
#include "button/VistaButton.h"
#include "designer/BestandsLijst.h"
#include "designer/Vensters.h"
#include "modules/Bibliotheek.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

using Layout::Place;
using Vb::RGB;

namespace {
// Registers the window under "MapForm", so Vensters::Maak can build it by that name.
const Vensters::Registreer registratie("MapForm", [] { return new MapForm; });

const QString OngeldigeNaam =
    QStringLiteral("Ongeldige naam! Gebruik geen '/' of '\\', en niet '.' of '..' als naam.");

// Every list gets the same top and size; only the colours and the left edge differ, which places
// List1 and List2 side by side.
QListWidget *lijst(QWidget *parent, Vb::Color back, Vb::Color fore, double left)
{
    auto *l = new QListWidget(parent);
    Layout::SetBackColor(l, back);
    Layout::SetForeColor(l, fore);
    Place(l, left, 210, 2130, 3900);
    return l;
}
} // namespace

MapForm::MapForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Keuze Map"), 4800, 6780, RGB(220, 240, 240), MenuBalkPx);
    DrawRuling(RGB(170, 210, 210), 30);
    BouwBesturing();

    // The load state: the categories of the library, none chosen.
    LoadMappen();
}

void MapForm::BouwBesturing()
{
    // The menu of categories.
    Nieuwemap = MaakMenuBalk()->addMenu(QStringLiteral("Nieuwe Map"));
    Folderkeuze[1] = Nieuwemap->addAction(QStringLiteral("Nieuwe Map aanmaken"));
    Folderkeuze[2] = Nieuwemap->addAction(QStringLiteral("Map Verwijderen"));

    // The categories and the backgrounds of the chosen one, the name, the
    // instruction and the buttons.
    QWidget *client = Klant();
    List1 = lijst(client, RGB(0, 40, 0), RGB(230, 230, 230), 180);
    List2 = lijst(client, RGB(0, 0, 40), RGB(160, 160, 160), 2370);
    Text1 = Bouw::Tekstvak(client, QString(), RGB(30, 0, 0), RGB(230, 230, 230), 180, 4170, 4320, 330);
    Label1 = Bouw::Uitleg(client,
                          QStringLiteral("Selecteer één van de bovenstaande mappen waar je de afbeelding wilt "
                                         "plaatsen, ") +
                              QStringLiteral("typ dan de nieuwe naam voor de achtergrond in en klik als laatste op de "
                                             "button 'Ok'"),
                          180, 4590, 4320, 780);
    CancelKnop = VistaButton::TextButton(client, QStringLiteral("Annuleren"), 2610, 5400, 960, 360);
    OkKnop = VistaButton::TextButton(client, QStringLiteral("Ok"), 3600, 5400, 900, 360);

    // Handlers.
    for (int i = 1; i <= 2; ++i)
        connect(Folderkeuze[std::size_t(i)], &QAction::triggered, this, [this, i] { Folderkeuze_Click(i); });
    BestandsLijst::BijKlik(List1, this, [this] { List1_Click(); });
    connect(OkKnop, &VistaButton::Click, this, &MapForm::OkKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &MapForm::CancelKnop_Click);
}

// Runs at construction and again after each create or delete, so List1 always shows the categories
// as they are on disk.
void MapForm::LoadMappen() { BestandsLijst::Vul(List1, Bibliotheek::Categorieen()); }

// Returns an empty string when no category is chosen; both Ok and delete treat that as "choose one
// first".
QString MapForm::gekozenCategorie() const
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    return item ? item->text() : QString();
}

void MapForm::List1_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (item)
        BestandsLijst::Vul(List2, Bibliotheek::Achtergronden(BestandsLijst::Pad(item)));
}

void MapForm::OkKnop_Click()
{
    // The checks run in this order: name, then category, then name shape. Each failure focuses the
    // control at fault and leaves the window open. A name of only spaces is refused here, but the
    // untrimmed text is what gets passed on.
    if (Text1->text().trimmed().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Naam achtergrond invoeren!"), Dialogs::vbOKOnly);
        Text1->setFocus();
        return;
    }
    // Stored in a member because OpslaanAlsJpg reads the category from there.
    GekozenMap = gekozenCategorie();
    if (GekozenMap.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Selecteer eerst een map voor de achtergrond!"), Dialogs::vbOKOnly);
        List1->setFocus();
        return;
    }
    // The name becomes a file name in the category: it may not reach outside it.
    if (!Files::IsPlainName(Text1->text())) {
        Dialogs::MsgBox(OngeldigeNaam, Dialogs::vbOKOnly);
        Text1->setFocus();
        return;
    }
    // The window closes with accept even when the user declines to overwrite or the save fails; in
    // those cases the message box is the only sign.
    OpslaanAlsJpg();
    accept();
}

void MapForm::OpslaanAlsJpg()
{
    // The full path serves only the existence check; SlaOp receives the category and the name
    // again.
    const QString target = Achtergrondmap::Bestand(GekozenMap, Text1->text());
    if (Achtergrondmap::BestaatAl(target) &&
        Dialogs::MsgBox(QStringLiteral("Naam achtergrond bestaat al, overschrijven?"), Dialogs::vbYesNo,
                        QStringLiteral(" Exist")) != Dialogs::vbYes)
        return;
    if (!Achtergrondmap::SlaOp(Afbeelding, GekozenMap, Text1->text()))
        Dialogs::MsgBox(QStringLiteral("Fout bij opslaan als JPG!"), Dialogs::vbOKOnly);
}

void MapForm::CancelKnop_Click() { reject(); }

void MapForm::Folderkeuze_Click(int index)
{
    if (index == 1) {
        // The input box starts with "Nieuw"; an empty or blank answer returns without a message.
        const QString naam = Dialogs::InputBox(
            QStringLiteral("Geef de naam voor de nieuwe Submap in de map 'Achtergronden' voor nieuwe afbeeldingen."),
            QStringLiteral("Nieuw"));
        if (naam.trimmed().isEmpty())
            return;
        if (!Files::IsPlainName(naam)) {
            Dialogs::MsgBox(OngeldigeNaam, Dialogs::vbOKOnly);
            return;
        }
        if (!Achtergrondmap::MaakCategorie(naam)) {
            Dialogs::MsgBox(QStringLiteral("Map '") + naam + QStringLiteral("' kon niet worden aangemaakt!"),
                            Dialogs::vbOKOnly);
            return;
        }
        // Reloads the list so the new category appears.
        LoadMappen();
    } else if (index == 2) {
        // Deletion acts on the category chosen in List1, after a Yes answer.
        const QString categorie = gekozenCategorie();
        if (categorie.isEmpty()) {
            Dialogs::MsgBox(QStringLiteral("Map selecteren a.u.b."), Dialogs::vbOKOnly);
            return;
        }
        if (Dialogs::MsgBox(QStringLiteral("Wil je de map '") + categorie +
                                QStringLiteral("' voorgoed verwijderen inclusief alle bestanden?"),
                            Dialogs::vbYesNo, QStringLiteral("Delete")) != Dialogs::vbYes)
            return;
        if (Achtergrondmap::VerwijderCategorie(categorie))
            Dialogs::MsgBox(QStringLiteral("Map '") + categorie + QStringLiteral("' met bestanden succesvol verwijderd"),
                            Dialogs::vbOKOnly);
        else
            Dialogs::MsgBox(QStringLiteral("Map '") + categorie + QStringLiteral("' kon niet worden verwijderd!"),
                            Dialogs::vbOKOnly);
        // List2 may still show the backgrounds of the removed category, so it is cleared. Both
        // lists are refreshed whether or not the delete succeeded.
        List2->clear();
        LoadMappen();
    }
}
