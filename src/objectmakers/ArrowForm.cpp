/*
 * A dialog that shows one row of a sheet of arrow pictures, lets a slider choose the row and a
 * click choose a cell, and hands the chosen picture to the destination card. A picked cell goes
 * full size into Picture1 and halved into MiniPic. The turn and mirror buttons edit both.
 * RotatiePic is kept as a copy of Picture1 and is the source of every turn. VelGeladen guards
 * every handler that needs the sheet, and AfbeeldingGekozen decides whether Export hands a picture
 * on or only closes.
 */
#include "ArrowForm.h"

#include "kern/PijlBeeld.h"
#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "modules/Filters.h"
#include "modules/Plaatjesvel.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QRadioButton>

#include <algorithm>
#include <cmath>

using Layout::Place;
using Vb::RGB;

namespace {
// A static object built at start-up that gives Vensters the name ArrowForm and a function that
// makes a new ArrowForm.
const Vensters::Registreer registratie("ArrowForm", [] { return new ArrowForm; });

// Packed as red + 256 * green + 65536 * blue, so red 230, green 230 and blue 190.
constexpr Vb::Color WindowColour = 230 + 256 * 230 + 65536 * 190;
constexpr Vb::Color LegeAfbeelding = 210 + 256 * 210 + 65536 * 210;

// Makes a side x side box and clears it to its back colour, so it shows blank until a cell is
// picked.
PictureBox *afbeelding(QWidget *parent, double left, double top, double side, Vb::Color back)
{
    auto *p = new PictureBox(parent);
    p->surface().BackColor = back;
    p->Move(left, top, side, side);
    p->surface().Cls();
    return p;
}
} // namespace

ArrowForm::ArrowForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Pijlen, Vlaggen en Pins"), 8250, 4650, WindowColour);
    BouwBesturing();

    // The load state: the sheet. Without it (or with too small a one) the
    // view says so, the slider is idle, no cell can be picked and Export is
    // refused.
    VelGeladen = Plaatjesvel::Laad(BackPic, QString::fromLatin1(VelBestand),
                                   QSize(CellenPerRij * Cel, (LaatsteRij + 1) * Cel));
    if (VelGeladen) {
        // Starts the view on the first row, matching the slider's starting value of 0.
        ToonRij(0);
    } else {
        Vb::Surface &s = Pic->surface();
        s.CurrentX = 90;
        s.CurrentY = 40;
        s.Print(QStringLiteral("Fout bij het laden van de afbeeldingen!"));
        HScroll1->setEnabled(false);
        ExportKnop->setEnabled(false);
    }
    // Stays false until a cell is clicked; Export then only closes the window as cancelled.
    AfbeeldingGekozen = false;
}

void ArrowForm::BouwBesturing()
{
    // The frames first, so that what they frame lies on top of them.
    Label1 = Bouw::Vlak(this, RGB(64, 64, 64), 150, 180, 6000 + 135, 1500 + 135);
    // Each frame is a little larger than what it frames: Label1 at (150, 180) encloses Pic at
    // (210, 240).
    Label2 = Bouw::Vlak(this, RGB(0, 0, 0), 150, 1890, 6075 + 60, 300 + 60);
    Label3 = Bouw::Vlak(this, RGB(0, 0, 0), 6390, 180, 1500 + 135, 1500 + 135);
    Label5 = Bouw::Vlak(this, RGB(0, 0, 0), 7125, 2325, 750 + 135, 750 + 135);

    // The view of one row of the sheet, the slider that chooses the row, the
    // instruction and the choice of size.
    Pic = new PictureBox(this);
    Pic->surface().BackColor = RGB(255, 255, 255);
    Pic->surface().Font = Vb::FontSpec{QStringLiteral("Arial"), 9.75, false, true};
    Pic->Move(210, 240, 6000, 1500);
    Pic->surface().Cls();
    // One slider step per sheet row, 0 to LaatsteRij, the same rows whose full height Laad demands
    // of the sheet.
    HScroll1 = Bouw::Schuif(this, 0, LaatsteRij, 0, 180, 1920, 6075, 300);
    Label4 = Bouw::Uitleg(this,
                          QStringLiteral("Verschuif hierboven de scrollbalk voor meer afbeeldingen, klik dan op "
                                         "\u00e9\u00e9n van de 4 afbeeldingen ") +
                              QStringLiteral("en selecteer hieronder de grootte. Bij de juiste keuze klik op Export."),
                          180, 2400, 6000, 600);
    const QString opties[2] = {QStringLiteral("Grote afbeelding gebruiken (100 x 100 Pixels)"),
                               QStringLiteral("Kleine afbeelding gebruiken (50 x 50 Pixels)")};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(opties[i], this);
        Layout::SetBackColor(Option1[std::size_t(i)], WindowColour);
        Place(Option1[std::size_t(i)], 180, 3150 + 270 * i, 4500, 330);
    }
    // The large picture is the default export.
    Option1[0]->setChecked(true);

    // The chosen picture at full size with its edit buttons, at half size, and the buttons.
    Picture1 = afbeelding(this, 6450, 240, 1500, LegeAfbeelding);
    RotatiePic.setImage(Picture1->surface().image()); // a turn before any pick turns the blank picture
    RotatieKnop = VistaButton::TextButton(this, QStringLiteral("Roteren"), 6420, 1890, 780, 330);
    RotatieKnop->setToolTip(QStringLiteral(" 90 graden draaien "));
    MirrowKnop = VistaButton::TextButton(this, QStringLiteral("Mirror"), 7200, 1890, 780, 330);
    MirrowKnop->setToolTip(QStringLiteral(" Spiegelbeeld "));
    MiniPic = afbeelding(this, 7185, 2385, 750, LegeAfbeelding);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6120, 3645, 930, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7080, 3645, 900, 360);

    // Handlers.
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    connect(Pic, &PictureBox::MouseDown, this, &ArrowForm::Pic_MouseDown);
    connect(RotatieKnop, &VistaButton::Click, this, &ArrowForm::RotatieKnop_Click);
    connect(MirrowKnop, &VistaButton::Click, this, &ArrowForm::MirrowKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &ArrowForm::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &ArrowForm::CancelKnop_Click);
}

void ArrowForm::ToonRij(int rij)
{
    // With one cell per row, Hoek gives (0, rij * Cel), so the whole band of the row, CellenPerRij
    // * Cel wide, is copied.
    Plaatjesvel::KopieerCel(Pic->surface(), 0, 0, BackPic.image(),
                            Plaatjesvel::Hoek(rij, 1, CellenPerRij * Cel, Cel), CellenPerRij * Cel, Cel);
    Pic->Refresh();
}

void ArrowForm::HScroll1_Change()
{
    if (VelGeladen)
        ToonRij(HScroll1->value());
}

void ArrowForm::Pic_MouseDown(int, int, double x, double)
{
    if (!VelGeladen)
        return;
    // The 100-pixel band the pointer is in; the row and the button do not matter.
    const int kolom = std::clamp(int(std::floor(x / Cel)), 0, CellenPerRij - 1);
    // The cell is taken from the shown row in Pic, not from the sheet.
    Gdi::BitBlt(Picture1->surface(), 0, 0, Cel, Cel, Pic->surface(), Cel * kolom, 0, Gdi::SRCCOPY);
    PijlBeeld::Halveer(Picture1->surface(), MiniPic->surface());
    // RotatiePic becomes the starting point for the next turn.
    RotatiePic.setImage(Picture1->surface().image());
    Picture1->Refresh();
    MiniPic->Refresh();
    AfbeeldingGekozen = true;
}

void ArrowForm::RotatieKnop_Click()
{
    // The turn reads the copy and writes Picture1. The copy is then replaced so that the next
    // click turns a further quarter, and MiniPic is rebuilt from the turned picture.
    PijlBeeld::Kwartslag(RotatiePic, Picture1->surface());
    Picture1->Refresh();
    RotatiePic.setImage(Picture1->surface().image());
    PijlBeeld::Halveer(Picture1->surface(), MiniPic->surface());
    MiniPic->Refresh();
}

void ArrowForm::MirrowKnop_Click()
{
    // Both pictures are mirrored in place. RotatiePic is updated so that a later turn starts from
    // the mirrored picture.
    Filters::FlipHorizontaal(Picture1->surface());
    Picture1->Refresh();
    Filters::FlipHorizontaal(MiniPic->surface());
    MiniPic->Refresh();
    RotatiePic.setImage(Picture1->surface().image());
}

void ArrowForm::ExportKnop_Click()
{
    if (!VelGeladen)
        return; // nothing can have been picked; the view tells why
    if (!AfbeeldingGekozen) {
        // Nothing picked: the window closes as if cancelled.
        reject();
        return;
    }
    Kaart &kaart = Kaart::Bestemming();
    // The card's drawing mode is set before the picture is passed to it.
    kaart.ZetTekenModus(Algemeen::PijlGeexporteerd);
    // The first option is the full-size picture; otherwise the halved one.
    const PictureBox *bron = Option1[0]->isChecked() ? Picture1 : MiniPic;
    kaart.ExportNaarClipPic(bron->surface().image(),
                            QStringLiteral("Beweeg de pijl met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    accept();
}

// Closes without changing the card.
void ArrowForm::CancelKnop_Click() { reject(); }
