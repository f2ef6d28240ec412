/*
 * Builds the print window and wires its controls: each job button repaints the preview in Picture1
 * through Option1_Click, the printer list switches Printer::Current, and the print button runs the
 * checked job and closes the window. The card jobs hand KaartBeeld to Kaartvellen or Jaarkalender,
 * while the background job goes through Catalogus with the hidden Combo1 and File1Pattern, which
 * are filled only when that job is chosen. Gelukt reports a job that returns false.
 */
#include "AfdrukForm.h"

#include "kern/Catalogus.h"
#include "kern/Jaarkalender.h"
#include "kern/Kaartvellen.h"
#include "kern/Voorbeelden.h"
#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QRadioButton>

using Layout::Place;
using Vb::RGB;

namespace {
// Hands Vensters the name and a factory that creates a new AfdrukForm; the constant is created
// once, when the program's statics are initialised.
const Vensters::Registreer registratie("AfdrukForm", [] { return new AfdrukForm; });

// Packed in the platform's order, red in the low byte: 190 + 56320 + 14417920 = 14474430.
constexpr Vb::Color Achtergrond = 190 + 256 * 220 + 65536 * 220; // RGB(190, 220, 220)
} // namespace

QString AfdrukForm::PapierHint()
{
    return QStringLiteral(
        "Gebruik voor het afdrukken een papierdikte van minimaal 200 gram of fotopapier zonder glans.");
}

AfdrukForm::AfdrukForm(QWidget *parent) : Form(parent)
{
    Opmaak(Titel(), 6900, 4140, Achtergrond);
    BouwBesturing();

    // The load state: the card in the preview, the previews of the catalogue
    // and the calendar, and the first job chosen, which raises its handler.
    TekenKaart(60, 450, 2700, 1560);
    Image1 = Voorbeelden::Catalogus();
    Image2 = Voorbeelden::Kalender();
    // Checked after BouwBesturing made the connections, so toggled runs Option1_Click(0) and the
    // first job's state is set up as if the user had clicked it.
    Option1[0]->setChecked(true);
}

void AfdrukForm::BouwBesturing()
{
    // The preview at its landscape size, and the paper hint under it, in a
    // box of five lines: the note of the background catalogue needs them all.
    Label2 = new VbLabel(this);
    Label2->setBackColor(RGB(128, 128, 128));
    Picture1 = new PictureBox(this);
    Picture1->surface().ScaleMode = Vb::vbTwips;
    // Label2 is created before Picture1, so the grey label lies under the picture and shows as a
    // frame 60 twips wide on the left and top.
    Staand(false);
    Label3 = Bouw::Uitleg(this, PapierHint(), 210, 2490, 2850, 1050);

    // The printers, the current one shown (filling the list raises nothing).
    Label1 = Bouw::Bijschrift(this, QStringLiteral("Printer Keuze"), 3360, 165, 0);
    Combo2 = Bouw::Lijst(this, RGB(210, 210, 240), 0, true, 3360, 420, 3255, 315);
    Combo2->addItems(Printer::PrinterNames());
    const QString huidige = Printer::Current().DeviceName();
    // findText gives -1 when the current printer's name is not in the list; setEditText still
    // shows the name in the field.
    Combo2->setCurrentIndex(Combo2->findText(huidige));
    Combo2->setEditText(huidige);

    // The jobs, the border switch and the buttons; the hidden list of the background categories.
    Frame1 = Bouw::Kader(this, Achtergrond, 3360, 900, 3255, 1800);
    // The caption takes the year at build time; the print button reads the date again.
    const QString jaar = QString::number(QDate::currentDate().year());
    const QString captions[5] = {QStringLiteral("Print Vergroting"), QStringLiteral("Print 9 Kaartjes per A4"),
                                 QStringLiteral("Print 10 pelmorantjes (Staand)"),
                                 QStringLiteral("Print alle achtergronden"),
                                 QStringLiteral("Print Jaarkalender (") + jaar + QStringLiteral(")")};
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(captions[i], this);
        Layout::SetBackColor(Option1[i], Achtergrond);
        Place(Option1[i], 3510, 1110 + 300 * i, 3000, 285);
    }
    Check1 = new QCheckBox(QStringLiteral("Rand om afbeelding"), this);
    Layout::SetBackColor(Check1, Achtergrond);
    Place(Check1, 270, 3210, 2700, 300);
    // The border switch is shown only for the jobs that pass its state on: 9 per A4, 10 upright
    // and the calendar.
    Check1->hide();
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 4590, 3150);
    PrintKnop = VistaButton::TextButton(this, QStringLiteral("Afdrukken"), 5625, 3150);
    Combo1 = new QComboBox(this);
    Combo1->hide();

    // Handlers.
    connect(Combo2, &QComboBox::editTextChanged, this, &AfdrukForm::Combo2_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &AfdrukForm::Combo2_Click);
    for (int i = 0; i < 5; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            // toggled also fires for the button being turned off; only the one turned on runs
            // Option1_Click.
            if (aan)
                Option1_Click(i);
        });
    connect(CancelKnop, &VistaButton::Click, this, &AfdrukForm::CancelKnop_Click);
    connect(PrintKnop, &VistaButton::Click, this, &AfdrukForm::PrintKnop_Click);
}

QString AfdrukForm::Titel()
{
    return QStringLiteral("Afdrukken (") + Printer::Current().DeviceName() + QStringLiteral(")");
}

void AfdrukForm::ZetTitel() { setWindowTitle(Titel()); }

void AfdrukForm::Staand(bool staand)
{
    // Portrait makes the preview 2100 wide and 2820 high instead of 2820 by 2070, with the same
    // top-left corner.
    if (staand) {
        Place(Label2, 180, 210, 2235, 2955);
        Picture1->Move(240, 270, 2100, 2820);
    } else {
        Place(Label2, 180, 210, 2955, 2205);
        Picture1->Move(240, 270, 2820, 2070);
    }
}

QImage AfdrukForm::KaartBeeld() const
{
    if (const Kaart *kaart = Kaart::Huidige())
        return kaart->Beeld();
    QImage leeg(560, 360, QImage::Format_RGB32); // no main window: an empty white card
    leeg.fill(Qt::white);
    return leeg;
}

void AfdrukForm::TekenKaart(double x, double y, double w, double h)
{
    Picture1->surface().PaintPicture(KaartBeeld(), x, y, w, h);
}

void AfdrukForm::Combo2_Change()
{
    int p = Combo2->currentIndex();
    // An edit text equal to the selected item's text still counts as choosing that item.
    if (p >= 0 && Combo2->itemText(p) != Combo2->currentText())
        p = -1; // a typed text selects nothing
    const QStringList printers = Printer::PrinterNames();
    // The index is checked against a fresh printer list, so an index beyond its end selects
    // nothing.
    if (p >= 0 && p < printers.size())
        Printer::Current().SelectPrinter(printers[p]);
    // The title is renewed even when nothing was selected, naming whichever printer is still
    // current.
    ZetTitel();
}

void AfdrukForm::Combo2_Click() { Combo2_Change(); }

void AfdrukForm::Option1_Click(int index)
{
    // Every job starts from the same state: cleared preview, landscape size, the paper hint shown
    // and the border switch hidden; each case changes only what differs.
    Picture1->surface().Cls();
    Staand(false);
    Label3->setCaption(PapierHint());
    Label3->show();
    Check1->hide();
    switch (index) {
    case 0:
        TekenKaart(60, 450, 2700, 1560);
        break;
    case 1:
        // Raster's points become the positions of the nine small cards, each drawn 840 by 570
        // twips.
        for (const auto &p : Kaartvellen::Raster(9, 135, 165, 870, 600, 2400))
            TekenKaart(p.x, p.y, 840, 570);
        Check1->show();
        break;
    case 2:
        Staand(true);
        for (const auto &p : Kaartvellen::Raster(10, 195, 195, 870, 495, 1800))
            TekenKaart(p.x, p.y, 840, 465);
        Label3->hide();
        Check1->show();
        break;
    case 3:
        // The catalogue preview is drawn at its own size from the corner, and the hint is replaced
        // by the background note.
        Picture1->surface().PaintPicture(Image1, 0, 0);
        Label3->setCaption(QStringLiteral("Bij het printen van alle achtergronden kan het even duren voordat deze "
                                          "zijn afgedrukt. Per A4 worden er (8x7) 56 achtergronden geprint."));
        // Set on choosing this job, so the categories and pattern are ready when the print button
        // takes its branch, which only a checked Option1[3] reaches.
        LaadMappen();
        File1Pattern = QStringLiteral("*.jpg");
        break;
    case 4:
        Staand(true);
        Picture1->surface().PaintPicture(Image2, 0, 0);
        // The card goes on top of the calendar page preview, at the place Voorbeelden gives for
        // it.
        TekenKaart(Voorbeelden::KalenderKaartX, Voorbeelden::KalenderKaartY, Voorbeelden::KalenderKaartW,
                   Voorbeelden::KalenderKaartH);
        Label3->hide();
        Check1->show();
        break;
    default:
        break;
    }
}

void AfdrukForm::LaadMappen()
{
    // Cleared first so choosing the job again does not add the categories twice; with no
    // categories no item is selected.
    Combo1->clear();
    Combo1->addItems(Catalogus::LaadMappen(Catalogus::Bibliotheek()));
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
}

int AfdrukForm::TelAchtergronden()
{
    QStringList categorieen;
    for (int i = 0; i < Combo1->count(); ++i)
        categorieen << Combo1->itemText(i);
    // The count is kept in Algemeen::AantalAchtergronden as well as returned.
    Algemeen::AantalAchtergronden = Catalogus::TelAchtergronden(Catalogus::Bibliotheek(), categorieen, File1Pattern);
    return Algemeen::AantalAchtergronden;
}

void AfdrukForm::PrintAlleAchtergronden()
{
    QStringList categorieen;
    for (int i = 0; i < Combo1->count(); ++i)
        categorieen << Combo1->itemText(i);
    // aantalAchtergronden_ must already hold TelAchtergronden's result; PrintKnop_Click sets it
    // just before this call.
    Gelukt(Catalogus::PrintAlleAchtergronden(Printer::Current(), Catalogus::Bibliotheek(), categorieen, File1Pattern,
                                             aantalAchtergronden_));
}

void AfdrukForm::PrintVergroting()
{
    // Only the enlargement and the 9-per-A4 sheet are given the current date and time.
    Gelukt(Kaartvellen::PrintVergroting(Printer::Current(), KaartBeeld(), QDateTime::currentDateTime()));
}

bool AfdrukForm::OpHetVel(Kaartvellen::Vel vel)
{
    const Kaartvellen::BuitenVel buiten = Kaartvellen::BuitenHetVel(vel, Kaartvellen::Maten::Huidige());
    // No question when nothing lies off the sheet measured against Maten::Huidige; otherwise Yes
    // lets the print go ahead and No skips it.
    return !buiten || Dialogs::MsgBox(Kaartvellen::VraagBuitenVel(vel, buiten), Dialogs::vbYesNo + Dialogs::vbExclamation) ==
                          Dialogs::vbYes;
}

void AfdrukForm::Print9PerA4()
{
    if (OpHetVel(Kaartvellen::Vel::NegenLiggend))
        Gelukt(Kaartvellen::Print9PerA4(Printer::Current(), KaartBeeld(), Check1->isChecked(),
                                        QDateTime::currentDateTime()));
}

void AfdrukForm::Print10Staand()
{
    if (OpHetVel(Kaartvellen::Vel::TienStaand))
        Gelukt(Kaartvellen::Print10Staand(Printer::Current(), KaartBeeld(), Check1->isChecked()));
}

void AfdrukForm::PrintJaarkalender(int jaar)
{
    Gelukt(Jaarkalender::PrintJaarkalender(Printer::Current(), KaartBeeld(), jaar, Check1->isChecked(),
                                           Algemeen::KalenderTekst));
}

void AfdrukForm::Gelukt(bool ok)
{
    // A job that succeeded shows nothing; a failure names the current printer.
    if (!ok)
        Dialogs::MsgBox(QStringLiteral("Afdrukken is mislukt: de printer \"") + Printer::Current().DeviceName() +
                            QStringLiteral("\" kan niet afdrukken.") + Dialogs::CrLf() +
                            QStringLiteral("Controleer de printer of kies een andere printer."),
                        Dialogs::vbExclamation);
}

void AfdrukForm::PrintKnop_Click()
{
    // Qt radio buttons under one parent are auto-exclusive, so at most one branch runs; with none
    // checked nothing prints.
    if (Option1[0]->isChecked()) {
        PrintVergroting();
    } else if (Option1[1]->isChecked()) {
        Print9PerA4();
    } else if (Option1[2]->isChecked()) {
        Print10Staand();
    } else if (Option1[3]->isChecked()) {
        // The count goes to aantalAchtergronden_ first, because PrintAlleAchtergronden passes that
        // field on.
        aantalAchtergronden_ = TelAchtergronden();
        PrintAlleAchtergronden();
    } else if (Option1[4]->isChecked()) {
        PrintJaarkalender(QDate::currentDate().year());
    }
    // The window closes with accept after any job, also after a failure or a No at the margin
    // question.
    accept();
}

void AfdrukForm::CancelKnop_Click() { reject(); }
