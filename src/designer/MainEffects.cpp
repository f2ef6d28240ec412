// Whole-card effects: the filter menu, the raster and the effect panels.
//
// Each handler takes the undo copy where it must, hands the canvas to a routine
// of Filters or Gradient and marks the design as changed; the pixel work lives
// in those modules.
#include "Main.h"

#include "button/VistaButton.h"
#include "modules/Filters.h"
#include "modules/Gradient.h"
#include "platform/Screen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/Vb.h"

#include <QAction>
#include <QCursor>
#include <QLocale>
#include <QMenu>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

using Vb::Color;
using Vb::RGB;

namespace {

constexpr Color Wit = 0xFFFFFF;

// The undo copy of a filter that then writes every pixel of the card from it:
// the card's picture itself becomes the undo picture, and the canvas takes the
// undo picture's former image for the filter to overwrite. No pixel is copied
// and no picture is made.
void KaartWordtUndo(Vb::Surface &pic, Vb::Surface &undo)
{
    undo.resize(pic.widthPx(), pic.heightPx());
    pic.image().swap(undo.image());
    undo.changed();
}

} // namespace

void Main::KoppelEffecten()
{
    for (int i : {1, 2, 3, 5, 6, 7, 9, 10})
        connect(FilterMenu[std::size_t(i)], &QAction::triggered, this, [this, i] { FilterMenu_Click(i); });
    // Opening the channel-swap submenu is item 4's click: it takes the undo copy for the swap.
    connect(KleurwisselingMenu, &QMenu::aboutToShow, this, [this] { FilterMenu_Click(4); });
    for (int i = 1; i <= 5; ++i)
        connect(Wisseling[std::size_t(i)], &QAction::triggered, this, [this, i] { Wisseling_Click(i); });
    // The raster steps of the Tools menu are connected with that menu.

    // Gradient panel.
    Bouw::KleurSchuiven{HScroll2, Label17, KleurLinks}.Koppel(this, [this](int i) { HScroll2_Change(i); });
    Bouw::KleurSchuiven{HScroll3, Label19, KleurRechts}.Koppel(this, [this](int i) { HScroll3_Change(i); });
    connect(GradientKnop, &VistaButton::Click, this, [this] { GradientKnop_Click(); });
    for (int i = 0; i <= 7; ++i)
        connect(GradientRichting[std::size_t(i)], &QAction::triggered, this, [this, i] { GradientRichting_Click(i); });
    Bouw::Volg(HScroll8, this, [this] { HScroll8_Change(); });

    // Fade and border panel.
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    Bouw::Volg(HScroll5, this, [this] { HScroll5_Change(); });
    connect(TransKnop, &VistaButton::Click, this, [this] { TransKnop_Click(); });
    for (int i = 1; i <= 4; ++i)
        connect(SoortRichting[std::size_t(i)], &QAction::triggered, this, [this, i] { SoortRichting_Click(i); });
    connect(BorderKnop, &VistaButton::Click, this, [this] { BorderKnop_Click(); });

    // Alphablend panel.
    Bouw::Volg(HScroll6, this, [this] { HScroll6_Change(); });
    connect(ResetKnop, &VistaButton::Click, this, [this] { ResetKnop_Click(); });
    Bouw::KleurSchuiven{HScroll7, Label27, Label25}.Koppel(this, [this](int i) { HScroll7_Change(i); });
}

// ---------------------------------------------------------------- filter menu and raster

void Main::FilterMenu_Click(int index)
{
    Vb::Surface &pic = Pic->surface();
    Vb::Surface &undo = UndoPic->surface();
    // Every item takes the undo copy. The filters that rewrite the whole card
    // read it from the undo picture, so the card's own picture becomes that copy.
    const bool heleKaart = index == 1 || index == 2 || index == 3 || index == 5 || index == 6 || index == 10;
    if (heleKaart)
        KaartWordtUndo(pic, undo);
    else
        BewaarUndo();
    switch (index) {
    case 1: Filters::Grijswaarden(undo, pic); break;
    case 2: Filters::FlipHorizontaal(undo, pic); break;
    case 3: Filters::FlipVertikaal(undo, pic); break;
    case 5: Filters::GrijsSepia(undo, pic); break; // grey, then sepia, in one pass
    case 6: Filters::Negatief(undo, pic); break;
    case 7: Filters::Pentekening(pic, undo); break;
    case 9: StartAlphablend(); return; // the blend marks the design itself
    case 10: Filters::Neoneffect(undo, pic); break;
    default: return; // 4 opens the channel-swap submenu, 8 is the separator: only the undo copy
    }
    OntwerpVeranderd();
}

void Main::Wisseling_Click(int index)
{
    // The undo copy was taken when the submenu opened.
    Filters::KleurWisseling(Pic->surface(), index);
    OntwerpVeranderd();
}

void Main::Stappen_Click(int index)
{
    BewaarUndo();
    Filters::Raster(Pic->surface(), index);
    OntwerpVeranderd();
}

// ---------------------------------------------------------------- gradient panel

void Main::GradientKnop_Click()
{
    Popup::Show(Gradientkleur, Screen::CursorPos());
    InfoLabel->setCaption(QStringLiteral("De sub-items geven aan waar de linkerkleur begint."));
}

void Main::GradientRichting_Click(int index)
{
    const Color links = KleurLinks->BackColor(), rechts = KleurRechts->BackColor();
    Vb::Surface &pic = Pic->surface();
    if (index == 5) {
        // The circles are painted over the undo copy: the card's own picture
        // becomes that copy.
        Vb::Surface &undo = UndoPic->surface();
        KaartWordtUndo(pic, undo);
        Gradient::GradientCirculair(pic, links, rechts, 255, -1, -1, &undo);
    } else {
        BewaarUndo();
        Gradient::GradientLineair(pic, links, index, rechts);
    }
    OntwerpVeranderd();
}

void Main::HScroll2_Change(int index) { Bouw::KleurSchuiven{HScroll2, Label17, KleurLinks}.Toon(index); }

void Main::HScroll3_Change(int index) { Bouw::KleurSchuiven{HScroll3, Label19, KleurRechts}.Toon(index); }

void Main::HScroll8_Change()
{
    // No undo copy: dragging the angle repaints at every step.
    Vb::Surface &pic = Pic->surface();
    const int hoek = HScroll8->value();
    Gradient::GradientHoek(pic, 0, 0, pic.widthPx(), pic.heightPx(), KleurLinks->BackColor(),
                           KleurRechts->BackColor(), float(hoek));
    OntwerpVeranderd();
    Label28->setCaption(QStringLiteral("Rotatie (%1\u00BA)").arg(hoek));
}

// ---------------------------------------------------------------- fade and border panel

void Main::BorderKnop_Click()
{
    const QString titel = QStringLiteral("Border");
    const std::optional<int> breedte = Vb::CIntTekst(Dialogs::InputBox(
        QStringLiteral("Geef de breedte van de buitenrand aan (2..20)"), titel, QStringLiteral("10")));
    if (!breedte)
        return;
    if (*breedte < 2 || *breedte > 20) {
        Dialogs::MsgBox(QStringLiteral("Alleen waardes vanaf 2 t/m 20 mogelijk."), Dialogs::vbOKOnly, titel);
        return;
    }
    BewaarUndo();
    Filters::TransparanteRand(Pic->surface(), *breedte, 1, 70);
    OntwerpVeranderd();
}

void Main::HScroll1_Change()
{
    Label5->setCaption(QStringLiteral("Transparantie (%1%)").arg(100 - HScroll1->value()));
}

void Main::HScroll5_Change()
{
    Label10->setCaption(QStringLiteral("Breedte / Hoogte (%1%)").arg(HScroll5->value()));
}

void Main::TransKnop_Click() { Popup::Show(Transparantie, Screen::CursorPos()); }

void Main::SoortRichting_Click(int index)
{
    // The undo copy is the card's own picture: the fade writes its band from
    // it, and the rest of the card comes back from it as it was.
    Vb::Surface &pic = Pic->surface();
    Vb::Surface &undo = UndoPic->surface();
    KaartWordtUndo(pic, undo);
    const int v = HScroll5->value();
    const QRect band = Filters::TransparantBand(std::int16_t(index), v);
    for (const QRect &rest : QRegion(pic.image().rect()).subtracted(band))
        Gdi::BitBlt(pic, rest.x(), rest.y(), rest.width(), rest.height(), undo, rest.x(), rest.y(), Gdi::SRCCOPY);
    Filters::TransparantRichting(pic, undo, std::int16_t(HScroll1->value()), std::int16_t(index), v);
    OntwerpVeranderd();
}

// ---------------------------------------------------------------- alphablend panel

void Main::StartAlphablend()
{
    // The panel blends from its own copy, so a click on the canvas meanwhile
    // (which replaces the undo picture) cannot make it blend a blend.
    alphaBron_ = UndoPic->surface().image().copy();
    ShowPanel(Frame6d);
    // The blend clears the canvas to its back colour before it paints.
    if (HScroll6->value() == 0)
        HScroll6_Change();
    else
        HScroll6->setValue(0); // the change runs the blend
}

void Main::HScroll6_Change()
{
    if (alphaBron_.isNull())
        return; // the panel has not been opened yet: nothing to blend from
    Vb::Surface &pic = Pic->surface();
    const int v = HScroll6->value();
    pic.BackColor = v < 0 ? Wit : Label25->BackColor();
    // The card cleared to its back colour with the blend over it, written
    // straight into the card's own picture.
    const bool anders = Filters::AlphablendOpKleur(alphaBron_, pic.image(), pic.BackColor, 255 - std::abs(v));
    pic.CurrentX = 0; // as clearing the card leaves them
    pic.CurrentY = 0;
    if (anders) {
        pic.changed();
        OntwerpVeranderd();
    }
}

void Main::ResetKnop_Click() { HScroll6->setValue(0); }

void Main::HScroll7_Change(int index) { Bouw::KleurSchuiven{HScroll7, Label27, Label25}.Toon(index); }
