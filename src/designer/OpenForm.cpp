#include "OpenForm.h"

#include "BestandsLijst.h"
#include "Kaart.h"
#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QListWidget>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registreer("OpenForm", [] { return new OpenForm; });

// A design as read; the null image when it is not. A picture whose header
// declares another size than the whole card's is refused with the message
// (`geweigerd`); one that cannot be read is passed over in silence.
QImage LeesOntwerp(const QString &path, bool &geweigerd)
{
    Beeldlezer::Reden fout = Beeldlezer::Reden::Geen;
    const QImage design = Beeldlezer::LeesAfbeelding(path, Bibliotheek::OntwerpGrens, &fout);
    geweigerd = Beeldlezer::Betekent(fout) == Beeldlezer::Betekenis::TeGroot;
    if (geweigerd)
        Dialogs::MsgBox(QStringLiteral("Dit is géén orgineel ontwerp!"), Dialogs::vbCritical,
                        QStringLiteral("Foute Afbeelding"));
    return design;
}
} // namespace

OpenForm::OpenForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Openen van een Ontwerp"), 6150, 4050, RGB(220, 220, 190));
    DrawRuling(RGB(180, 180, 150), 30);
    BouwBesturing();

    // The load state: the designs of the folder, none chosen, and their number.
    BestandsLijst::Vul(List1, Bibliotheek::Ontwerpen());
    ToonAantal();
}

void OpenForm::BouwBesturing()
{
    // The designs and their number.
    List1 = new QListWidget(this);
    Layout::SetBackColor(List1, RGB(200, 220, 220));
    Layout::SetForeColor(List1, RGB(60, 60, 60));
    Place(List1, 120, 120, 2400, 3000);
    Label2 = Bouw::Bijschrift(this, QString(), 120, 3210);

    // The preview on its grey panel, and the hidden picture as read.
    Label1 = Bouw::Vlak(this, RGB(224, 224, 224), 3150, 120, 2565, 1725);
    Pic1 = new PictureBox(this);
    Pic1->Move(3240, 210, 2400, 1560);
    Pic1->surface().BackColor = RGB(255, 255, 255);
    Pic1->surface().Cls();
    BackPic = new PictureBox(this);
    BackPic->hide();

    // The buttons.
    DelKnop = VistaButton::TextButton(this, QStringLiteral("Delete"), 3150, 1995, 900, 360);
    Label3 = Bouw::Bijschrift(this, QStringLiteral("Ontwerp verwijderen"), 4170, 2070);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 3990, 3000, 930, 360);
    OkKnop = VistaButton::TextButton(this, QStringLiteral("Ok"), 5010, 3000, 900, 360);

    // Handlers.
    BestandsLijst::BijKlik(List1, this, [this] { List1_Click(); });
    connect(DelKnop, &VistaButton::Click, this, &OpenForm::DelKnop_Click);
    connect(OkKnop, &VistaButton::Click, this, &OpenForm::OkKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &OpenForm::CancelKnop_Click);
}

void OpenForm::ToonAantal() { Label2->setCaption(QString::number(List1->count()) + QStringLiteral(" Ontwerpen")); }

void OpenForm::List1_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (!item)
        return;
    bool geweigerd = false;
    const QImage picture = LeesOntwerp(BestandsLijst::Pad(item), geweigerd);
    if (picture.isNull())
        return; // unreadable or refused: the preview stays as it was
    BackPic->setPicture(picture);
    Vb::Surface &preview = Pic1->surface();
    preview.Cls();
    preview.PaintPicture(BackPic->surface().image(), 0, 0, preview.widthPx(), preview.heightPx());
}

void OpenForm::DelKnop_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (!item)
        return;
    if (Dialogs::MsgBox(QStringLiteral("Wil je het ontwerp '") + item->text() +
                            QStringLiteral("' voorgoed verwijderen?"),
                        Dialogs::vbYesNo, QStringLiteral("Delete")) != Dialogs::vbYes)
        return;
    if (BestandsLijst::VerwijderGekozen(List1, QStringLiteral("Ontwerp")))
        ToonAantal(); // a file that was not deleted keeps its entry and the count
}

void OpenForm::OkKnop_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (item) {
        bool geweigerd = false;
        const QImage design = LeesOntwerp(BestandsLijst::Pad(item), geweigerd);
        if (geweigerd)
            return; // the window stays open
        if (!design.isNull())
            Kaart::Bestemming().OpenOntwerp(design, item->text());
    }
    accept();
}

void OpenForm::CancelKnop_Click() { reject(); }
