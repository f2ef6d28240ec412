#include "SaveForm.h"

#include "Kaart.h"
#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QAction>
#include <QLineEdit>

using Vb::RGB;

namespace {
const Vensters::Registreer registreer("SaveForm", [] { return new SaveForm; });
} // namespace

SaveForm::SaveForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Ontwerp Opslaan"), 5910, 1560, RGB(170, 240, 240));
    BouwBesturing();

    // The load state: a design opened from the designs folder is offered under its own name.
    // The name is offered marked, so that what the user types replaces it:
    // the "?" of a new design is no part of the name typed after it.
    if (const Kaart *kaart = Kaart::Huidige())
        Text1->setText(kaart->OntwerpNaam());
    Text1->selectAll();
}

void SaveForm::BouwBesturing()
{
    // The name, and in its place while saving the progress bar with its percentage beside it.
    Text1 = Bouw::Tekstvak(this, QString(), RGB(40, 40, 60), RGB(240, 240, 160), 120, 120, 5085, 300);
    Bar = new PictureBox(this);
    Bar->setBorderStyle(1);
    Bar->Move(120, 120, 5085, 300);
    Bar->surface().BackColor = RGB(64, 0, 0);
    Bar->surface().Cls();
    Bar->hide();
    Label1 = Bouw::Bijschrift(this, QStringLiteral("0%"), 5310, 150);

    // The buttons.
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 3585, 600);
    SaveKnop = VistaButton::TextButton(this, QStringLiteral("Opslaan"), 4680, 600);

    // Handlers.
    connect(CancelKnop, &VistaButton::Click, this, &SaveForm::CancelKnop_Click);
    connect(SaveKnop, &VistaButton::Click, this, &SaveForm::SaveKnop_Click);
}

void SaveForm::CancelKnop_Click() { reject(); }

void SaveForm::reject()
{
    if (!bezig_)
        Form::reject();
}

void SaveForm::SaveKnop_Click()
{
    if (bezig_)
        return;
    const QString naam = Text1->text();
    if (naam.trimmed().isEmpty() || naam == QLatin1String("?")) {
        Dialogs::MsgBox(QStringLiteral("Naam invullen voor het ontwerp a.u.b..."), Dialogs::vbOKOnly);
        Text1->clear();
        Text1->setFocus();
        return;
    }
    const Kaart *kaart = Kaart::Huidige();
    if (!kaart || !Bibliotheek::SchrijfOntwerp(kaart->Beeld(), naam)) {
        Dialogs::MsgBox(QStringLiteral("Fout bij het opslaan van het ontwerp..."), Dialogs::vbOKOnly);
        return;
    }
    // The design file is complete; what follows only shows progress.
    Voortgang();
    Algemeen::OntwerpGewijzigd = false;
    accept();
}

void SaveForm::Voortgang()
{
    bezig_ = true;
    Screen::SetMousePointer(Screen::vbHourglass);
    Text1->hide();
    Bar->show();
    for (int x = 0; x <= 340; x += 2) {
        Bar->surface().Line(0, 0, x, 18, RGB(0, 240, 0), Vb::Surface::FilledBox);
        Label1->setCaption(QString::number(Vb::CLng(x / 3.5)) + QLatin1Char('%'));
        Algemeen::Wacht(0.02f);
    }
    Label1->setCaption(QStringLiteral("100%"));
    Algemeen::Wacht(0.5f);
    Screen::SetMousePointer(Screen::vbCustom);
    bezig_ = false;
}
