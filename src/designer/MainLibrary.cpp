// The background library in the left panel and the background menu.
#include "Main.h"

#include "BestandsLijst.h"
#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

// Wires the library's controls to their handlers. Combo1 reaches LoadAchtergronden through
// currentIndexChanged, so any change of its index in code also reloads the list unless its signals
// are blocked.
void Main::KoppelBibliotheek()
{
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    BestandsLijst::BijKlik(List1, this, [this] { List1_Click(); });
    connect(DeleteKnop, &VistaButton::Click, this, [this] { DeleteKnop_Click(); });
    connect(PlaatsKnop, &VistaButton::Click, this, [this] { PlaatsKnop_Click(); });
}

// Handles the background popup by the item's index in Achtergronds. Indices 2 and 6 are separators
// and are never connected, so in practice only 1, 3, 4, 5 and 7 arrive; anything else falls to the
// default. Every choice first sets the drawing mode to GeenTekentool.
void Main::Achtergronds_Click(int index)
{
    Algemeen::TekenModus = Algemeen::GeenTekentool;
    switch (index) {
    case 1:
        ShowPanel(Frame6);
        InfoLabel->setCaption(QStringLiteral("Maak een keuze uit de achtergronden uit de linkerlijst."));
        // When there are categories, LoadAchtergrondMappen already listed the first one through
        // the index signal, and the next call lists it again. With no categories, the next call is
        // the only listing, and it shows the library folder itself.
        LoadAchtergrondMappen();
        LoadAchtergronden();
        break;
    case 3:
        ShowPanel(Frame6a);
        InfoLabel->setCaption(QStringLiteral("Maakt de achtergrond transparant (wazig)."));
        break;
    case 4:
        ShowPanel(Frame6b);
        InfoLabel->setCaption(QStringLiteral(
            "Een combinatie van 2 kleuren die over elkaar lopen, en een transparante buitenrand."));
        break;
    case 5:
        ShowPanel(Frame6c);
        InfoLabel->setCaption(QStringLiteral("Lijnen en rechthoeken tekenen, en gedeelte ontwerp opvullen met kleur. "
                                             "Rechtermuisknop is kleur opvragen."));
        break;
    case 7:
        ShowPanel(Frame6);
        InfoLabel->setCaption(QStringLiteral("Maak een keuze uit jouw eigen achtergrond."));
        // Index 7 shows the same panel as index 1 and then opens DialogForm modally.
        ToonModaal(Vensters::Maak(QStringLiteral("DialogForm")));
        break;
    default: ShowPanel(nullptr); break;
    }
}

void Main::LoadAchtergrondMappen()
{
    {
        // The blocker keeps clear, addItem and the reset to -1 from emitting currentIndexChanged,
        // so nothing is listed for a half-filled combo. It is released at the end of this block,
        // before index 0 is set.
        const QSignalBlocker stil(Combo1);
        Combo1->clear();
        // Each category keeps the real path of its folder.
        for (const Files::Entry &c : Bibliotheek::Categorieen())
            Combo1->addItem(c.name, c.path);
        // Resetting to -1 makes the later setCurrentIndex(0) a real change that emits, even if the
        // first added item had become current.
        Combo1->setCurrentIndex(-1);
    }
    // Choosing the first category lists its backgrounds.
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

void Main::LoadAchtergronden()
{
    // Without a chosen category the files lying in the library itself are listed.
    const QVariant category = Combo1->currentData();
    // currentData is invalid only when no category is chosen, for example with index -1 or an
    // empty combo.
    achtergrondPad_ = category.isValid() ? category.toString() : Bibliotheek::AchtergrondMap();
    BestandsLijst::Vul(List1, Bibliotheek::Achtergronden(achtergrondPad_));
    // For example, 12 entries give "12 Bestanden".
    Label3->setCaption(QString::number(List1->count()) + QStringLiteral(" Bestanden"));
}

void Main::Combo1_Click() { LoadAchtergronden(); }

void Main::List1_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (!item)
        return;
    // The place button stays hidden unless the read below succeeds.
    PlaatsKnop->hide();
    const QString path = BestandsLijst::Pad(item);
    // Placing takes the card's top-left part of the picture, and the preview
    // shows it at its own size: no more of it is kept.
    Beeldlezer::Deel deel;
    Beeldlezer::Reden reden = Beeldlezer::Reden::Geen;
    if (!Beeldlezer::LeesDeel(path, Bibliotheek::PlaatjeGrens, Pic->surface().image().size(), ExamplePic->size(), deel,
                              &reden)) {
        // Unreadable: the preview stays as it was and nothing can be placed;
        // a picture past the bound says its size.
        if (Beeldlezer::Betekent(reden) == Beeldlezer::Betekenis::TeGroot)
            InfoLabel->setCaption(Bibliotheek::TeGrootRegel(deel.maat));
        return;
    }
    // BackPic keeps the top-left part that PlaatsKnop_Click puts on the card, and the flag lets
    // that handler act.
    BackPic->setPicture(deel.linksBoven);
    achtergrondGeladen_ = true;
    ExamplePic->setPixmap(QPixmap::fromImage(deel.verkleind));
    PlaatsKnop->show();
    Label6->setCaption(item->text());
    const qint64 bytes = Files::FileLen(path);
    const QDateTime when = Files::FileDateTime(path);
    // A negative length or an invalid date leaves the info line as it was.
    if (bytes >= 0 && when.isValid())
        InfoLabel->setCaption(Bibliotheek::InfoRegel(deel.maat, bytes, when));
}

void Main::DeleteKnop_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (!item)
        return;
    if (Dialogs::MsgBox(QStringLiteral("Wil je de achtergrond '") + item->text() + QStringLiteral("' verwijderen?"),
                        Dialogs::vbYesNo, QStringLiteral("Delete")) != Dialogs::vbYes)
        return;
    if (!BestandsLijst::VerwijderGekozen(List1, QStringLiteral("Achtergrond")))
        return; // a file that was not deleted keeps its entry
    // After a deletion the preview falls back to Image1 and the count is rebuilt from the list.
    ExamplePic->setPixmap(QPixmap::fromImage(Image1));
    Label3->setCaption(QString::number(List1->count()) + QStringLiteral(" Bestanden"));
}

void Main::PlaatsKnop_Click()
{
    // Nothing is placed before a background has been read successfully.
    if (!achtergrondGeladen_)
        return;
    if (Dialogs::MsgBox(QStringLiteral("Wil je deze nieuwe achtergrond op het ontwerp plaatsen?"), Dialogs::vbYesNo,
                        QStringLiteral("Nieuw")) != Dialogs::vbYes)
        return;
    // The card is saved before it is replaced, then rebuilt from BackPic's picture at the card's
    // own size and back colour.
    BewaarUndo();
    Vb::Surface &card = Pic->surface();
    card.setImage(Bibliotheek::OpKaart(BackPic->surface().image(), card.image().size(), card.BackColor));
    OntwerpVeranderd();
}
