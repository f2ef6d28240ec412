#include "BallonForm.h"

#include "button/VistaButton.h"
#include "designer/ButtonPictures.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Ballonnen.h"
#include "modules/Filters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("BallonForm", [] { return new BallonForm; });

constexpr Vb::Color WindowColour = 170 + 256 * 230 + 65536 * 190;
constexpr double PicLeft = 270, PicTop = 300;
// The bars hold the object's size in pixels.
constexpr int MaxBreedte = 290, MaxHoogte = 170;
} // namespace

BallonForm::BallonForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Tekstballon"), 7500, 4800, WindowColour);
    DrawRuling(RGB(190, 190, 160), 30);
    BouwBesturing();

    // The load state: balloon 0 at its own size. Each bar raises its handler,
    // which sizes the preview; the size text follows, and the preview shows
    // the balloon.
    for (int i = 0; i < Ballonnen::Aantal; ++i)
        Img[std::size_t(i)] = Ballonnen::Ballon(i);
    BackPic.setImage(Img[0]);
    VScroll1->setValue(Pic->height());
    HScroll1->setValue(Pic->width());
    ToonMaat();
    Pic->setPicture(BackPic.image());
}

void BallonForm::BouwBesturing()
{
    // The panel with the preview at the balloons' own size, the height bar on
    // its black strip beside it and the width bar on its black strip under it;
    // a click on a bar's track moves one pixel, as an arrow does.
    Label1 = Bouw::Staal(this, RGB(128, 128, 128), 210, 240, 4485, 2685);
    Pic = new PictureBox(this);
    Pic->setBorderStyle(0);
    Pic->Move(PicLeft, PicTop, Ballonnen::Breedte * 15, Ballonnen::Hoogte * 15);
    Label2 = Bouw::Staal(this, RGB(0, 0, 0), 4800, 240, 360, 2700);
    VScroll1 = Bouw::VerticaleSchuif(this, 0, MaxHoogte, 0, 4830, 270, 300, 2640);
    VScroll1->setPageStep(1);
    Label3 = Bouw::Staal(this, RGB(0, 0, 0), 210, 3030, 4500, 360);
    HScroll1 = Bouw::Schuif(this, 0, MaxBreedte, 0, 240, 3060, 4440, 300);
    HScroll1->setPageStep(1);
    Label4 = Bouw::Bijschrift(this, QString(), 4800, 3105);

    // The four balloon buttons in a column, then the row of buttons.
    for (int i = 0; i < 4; ++i) {
        Knop[std::size_t(i)] = VistaButton::PictureButton(this, ButtonPictures::Ballon(i));
        Place(Knop[std::size_t(i)], 5790, 240 + 675 * i, 990, 660);
    }
    FlipHorKnop = VistaButton::TextButton(this, QStringLiteral("Mirror"), 210, 3810, 930, 360);
    FlipHorKnop->setToolTip(QStringLiteral(" Spiegelbeeld "));
    FlipVerKnop = VistaButton::TextButton(this, QStringLiteral("Rotate"), 1170, 3810, 930, 360);
    FlipVerKnop->setToolTip(QStringLiteral(" Vertikaal Spiegelen "));
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 5370, 3810, 930, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 6330, 3810, 900, 360);

    // Handlers.
    Bouw::Volg(VScroll1, this, [this] { VScroll1_Change(); });
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    for (int i = 0; i < 4; ++i)
        connect(Knop[std::size_t(i)], &VistaButton::Click, this, [this, i] { Knop_Click(i); });
    connect(FlipHorKnop, &VistaButton::Click, this, &BallonForm::FlipHorKnop_Click);
    connect(FlipVerKnop, &VistaButton::Click, this, &BallonForm::FlipVerKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &BallonForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &BallonForm::ExportKnop_Click);
}

void BallonForm::ToonBallon()
{
    Gdi::StretchBlt(Pic->surface(), 0, 0, Pic->width(), Pic->height(), BackPic, 0, 0, BackPic.widthPx(),
                    BackPic.heightPx(), Gdi::SRCCOPY);
}

void BallonForm::ToonMaat()
{
    Label4->setCaption(QString::number(Pic->width()) + QStringLiteral(" x ") + QString::number(Pic->height()) +
                       QStringLiteral(" Pixels"));
}

void BallonForm::ZetMaat(int breedte, int hoogte)
{
    Pic->surface().Cls();
    Pic->Move(PicLeft, PicTop, breedte * 15.0, hoogte * 15.0);
    ToonBallon();
    ToonMaat();
}

void BallonForm::Knop_Click(int index)
{
    if (index < 0 || index >= int(Img.size()))
        return;
    BackPic.setImage(Img[std::size_t(index)]);
    Pic->Move(PicLeft, PicTop, Ballonnen::Breedte * 15, Ballonnen::Hoogte * 15);
    // Each bar's change sets only its own side, so the height bar leaves the
    // width just set alone and the width bar still moves back.
    VScroll1->setValue(Pic->height());
    HScroll1->setValue(Pic->width());
    ToonMaat();
    Pic->setPicture(BackPic.image());
}

void BallonForm::HScroll1_Change() { ZetMaat(HScroll1->value(), Pic->height()); }

void BallonForm::VScroll1_Change() { ZetMaat(Pic->width(), VScroll1->value()); }

void BallonForm::FlipHorKnop_Click()
{
    Filters::FlipHorizontaal(BackPic);
    ToonBallon();
    Pic->Refresh();
}

void BallonForm::FlipVerKnop_Click()
{
    Filters::FlipVertikaal(BackPic);
    ToonBallon();
    Pic->Refresh();
}

void BallonForm::ExportKnop_Click()
{
    // A bar at 0 leaves no object to place: nothing is handed over.
    if (HScroll1->value() == 0 || VScroll1->value() == 0)
        return;
    Kaart::Bestemming().ExportNaarClipPic(Pic->surface().image().copy());
    accept();
}

void BallonForm::CancelKnop_Click() { reject(); }
