#include "ScheidForm.h"

#include "kern/Stroken.h"

#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "modules/Plaatjesvel.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QPointer>
#include <QRadioButton>

#include <algorithm>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("ScheidForm", [] { return new ScheidForm; });

constexpr Vb::Color WindowColour = 230 + 256 * 230 + 65536 * 190;
const Vb::Color FrameColour = RGB(90, 90, 90);
constexpr int Kolommen = 12;                  // tiles to a row, on the sheet and in the grid
constexpr int PreviewTegels = 14;             // the preview, 560 pixels
constexpr int StrookTegels = 16;              // the horizontal strip, 640 pixels
constexpr int KaartKolommen = 14, KaartRijen = 9; // the card, 560 x 360
constexpr double Pitch = 705;                 // twips between the grid's boxes

double TegelLinks(int i) { return 195 + Pitch * (i % Kolommen); }
double TegelBoven(int i) { return 930 + Pitch * (i / Kolommen); }
} // namespace

QString ScheidForm::GeenDatabaseTekst() { return QStringLiteral("Kan database met afbeeldingen niet vinden!"); }

QString ScheidForm::KiesEerstTekst()
{
    return QStringLiteral("Klik eerst op één van de afbeeldingen om de kaart mee te vullen.");
}

ScheidForm::ScheidForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Scheidingslijnen"), 8850, 5970, WindowColour);
    BouwBesturing();

    // The load state: the hidden strips and the chosen tile, then the sheet cut into the boxes.
    Picture0 = Vb::Surface(StrookTegels * TegelMaat, TegelMaat);
    Picture2 = Vb::Surface(TegelMaat, PreviewTegels * TegelMaat);
    Picture3 = Vb::Surface(TegelMaat, TegelMaat);
    Picture3.ScaleMode = Vb::vbTwips;
    BackPic.ScaleMode = Vb::vbTwips;
    LaadBlad();
}

void ScheidForm::BouwBesturing()
{
    // The preview with its caption, framed on the window.
    Picture1 = new PictureBox(this);
    Picture1->Move(180, 225, 8400, 600);
    Vb::Surface &voorbeeld = Picture1->surface();
    voorbeeld.BackColor = RGB(230, 230, 230);
    voorbeeld.Font = Vb::FontSpec{QStringLiteral("Arial"), 9.75, true};
    voorbeeld.Cls();
    Vb::Surface &vlak = surface();
    vlak.ScaleMode = Vb::vbTwips;
    vlak.Line(165, 210, 8580, 825, FrameColour, Vb::Surface::Box);
    voorbeeld.CurrentX = 245;
    voorbeeld.CurrentY = 12;
    voorbeeld.Print(QStringLiteral("Voorbeeld"));

    // The grid of tile boxes, each framed on the window.
    for (int i = 0; i < AantalTegels; ++i) {
        auto *box = new PictureBox(this);
        box->surface().ScaleMode = Vb::vbTwips;
        box->Move(TegelLinks(i), TegelBoven(i), 600, 600);
        box->surface().Cls();
        vlak.Line(TegelLinks(i) - 15, TegelBoven(i) - 15, TegelLinks(i) + 615, TegelBoven(i) + 615, FrameColour,
                  Vb::Surface::Box);
        Pic[std::size_t(i)] = box;
    }
    vlak.ScaleMode = Vb::vbPixels;

    // The tile number, the instruction, the options and the buttons.
    Label2 = Bouw::Bijschrift(this, QStringLiteral("1"), 8430, 4440, RGB(128, 128, 128));
    Label1 = new VbLabel(this);
    Place(Label1, 180, 4560, 6600, 900);
    Label1->setCaption(QStringLiteral("Klik op één van de afbeeldingen voor een voorbeeld\r\n"
                                      "van een scheidingslijn, Klik dan op de button 'Export'\r\n"
                                      "om de scheidingslijn op het ontwerp te plaatsen."));
    const QString opties[3] = {QStringLiteral("Horizontale lijn"), QStringLiteral("Vertikale lijn"),
                               QStringLiteral("Beeldvullend")};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(opties[i], this);
        Layout::SetBackColor(Option1[std::size_t(i)], WindowColour);
        Place(Option1[std::size_t(i)], 4800, 4470 + 270 * i, 1500, 300);
    }
    Option1[0]->setChecked(true);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6720, 4920, 930, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7695, 4920, 900, 360);

    // Handlers.
    for (int i = 0; i < AantalTegels; ++i) {
        connect(Pic[std::size_t(i)], &PictureBox::Click, this, [this, i] { Pic_Click(i); });
        connect(Pic[std::size_t(i)], &PictureBox::MouseMove, this, [this, i] { Pic_MouseMove(i); });
    }
    connect(CancelKnop, &VistaButton::Click, this, &ScheidForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &ScheidForm::ExportKnop_Click);
}

void ScheidForm::LaadBlad()
{
    const int rijen = (AantalTegels + Kolommen - 1) / Kolommen;
    // A sheet too small for all its tiles counts as unreadable: no half-empty tiles.
    if (!Plaatjesvel::Laad(BackPic, QStringLiteral("\\Data\\Plaatjes.arr"),
                           QSize(Kolommen * TegelMaat, rijen * TegelMaat))) {
        Vb::Surface &voorbeeld = Picture1->surface();
        voorbeeld.clearPicture();
        voorbeeld.CurrentX = 130;
        voorbeeld.CurrentY = 12;
        voorbeeld.Print(GeenDatabaseTekst());
        return;
    }
    for (int i = 0; i < AantalTegels; ++i)
        Plaatjesvel::KopieerCel(Pic[std::size_t(i)]->surface(), 0, 0, BackPic.image(),
                                Plaatjesvel::Hoek(i, Kolommen, TegelMaat, TegelMaat), TegelMaat, TegelMaat);
    bladGeladen_ = true;
}

void ScheidForm::Pic_MouseMove(int index) { Label2->setCaption(QString::number(index + 1)); }

void ScheidForm::Pic_Click(int index)
{
    // Without a sheet there is nothing to choose; a click while one is still
    // being handled is dropped (user input waits during the press anyway).
    if (!bladGeladen_ || bezig_ || gesloten_ || index < 0 || index >= AantalTegels)
        return;
    bezig_ = true;
    PictureBox *box = Pic[std::size_t(index)];
    const QPoint plek = box->pos();
    box->move(plek + QPoint(2, 2));
    QPointer<ScheidForm> zelf(this);
    QPointer<PictureBox> tegel(box);
    Algemeen::Wacht(0.2f);
    if (!zelf)
        return; // the window went while the press was shown
    bezig_ = false;
    if (!tegel)
        return;
    tegel->move(plek);
    if (!gesloten_)
        BouwStroken(index);
}

void ScheidForm::BouwStroken(int index)
{
    Screen::SetMousePointer(Screen::vbHourglass);
    const Vb::Surface &tegel = Pic[std::size_t(index)]->surface();
    Picture3.setImage(tegel.image());
    Vb::Surface &voorbeeld = Picture1->surface();
    voorbeeld.Cls();
    for (int k = 0; k < PreviewTegels; ++k)
        Gdi::BitBlt(voorbeeld, k * TegelMaat, 0, TegelMaat, TegelMaat, tegel, 0, 0, Gdi::SRCCOPY);
    Picture0.Cls();
    for (int k = 0; k < StrookTegels; ++k)
        Gdi::BitBlt(Picture0, k * TegelMaat, 0, TegelMaat, TegelMaat, tegel, 0, 0, Gdi::SRCCOPY);
    Picture2.Cls();
    Stroken::Transponeer(voorbeeld, Picture2);
    gekozen_ = index;
    Screen::SetMousePointer(Screen::vbCustom);
}

void ScheidForm::ExportKnop_Click()
{
    if (!bladGeladen_)
        return; // the preview says why: there are no tiles
    Kaart &kaart = Kaart::Bestemming();
    if (Option1[0]->isChecked()) {
        kaart.ExportNaarClipPic(Picture0, 0, 0, StrookTegels * TegelMaat, TegelMaat + 2);
    } else if (Option1[1]->isChecked()) {
        kaart.ExportNaarClipPic(Picture2, 0, 0, TegelMaat + 2, PreviewTegels * TegelMaat);
    } else {
        // The whole card is painted over: never with a tile nobody chose, and
        // always so that "Ongedaan maken" brings the card back. An object
        // still waiting to be placed stays as it is.
        if (gekozen_ < 0) {
            Dialogs::MsgBox(KiesEerstTekst(), Dialogs::vbOKOnly);
            return;
        }
        kaart.BewaarUndo();
        kaart.TekenOpKaart([this](Vb::Surface &pic) {
            for (int k = 0; k < KaartKolommen; ++k)
                for (int r = 0; r < KaartRijen; ++r)
                    Gdi::BitBlt(pic, k * TegelMaat, r * TegelMaat, TegelMaat, TegelMaat, Picture3, 0, 0,
                                Gdi::SRCCOPY);
        });
    }
    accept();
}

void ScheidForm::CancelKnop_Click() { reject(); }

void ScheidForm::done(int result)
{
    gesloten_ = true;
    Form::done(result);
}
