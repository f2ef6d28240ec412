/*
 * Builds a window that draws a text along a wave, circle, ray or ellipse on a white drawing area,
 * recolours it with random bands, and exports a marked rectangle. Thirteen scroll bars sit in four
 * groups, and a thumb drag of any bar redraws only its own group's effect through Teken. The font
 * lists and the Bold box only change the drawing area's font, which the next drag uses.
 * Selectiekader owns the rubber band on Pic and does the export, and BackPic is a hidden band
 * picture that TekstInkleuren reads when recolouring.
 */
#include "GolfForm.h"

#include "kern/GolfTekst.h"

#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Lettertypen.h"
#include "platform/PictureBox.h"
#include "platform/Willekeur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

using Layout::Place;
using Vb::RGB;

namespace {

// Makes the window known to Vensters under the name "GolfForm", created by the factory lambda.
const Vensters::Registreer registratie("GolfForm", [] { return new GolfForm; });

// Colours pack as red + 256 * green + 65536 * blue, so Rood = 255 is pure red with no green or
// blue.
constexpr Vb::Color Achtergrond = 230 + 256 * 230 + 65536 * 190; // RGB(230, 230, 190)
constexpr Vb::Color Wit = 255 + 256 * 255 + 65536 * 255;
constexpr Vb::Color Rood = 255;

// The drawing font after opening: Arial, bold, 40 point.
const Vb::FontSpec StartLettertype{QStringLiteral("Arial"), 40, true};

// The bars of a group stand one under the other inside its frame.
constexpr double BalkLinks = 210, BalkBoven = 360, BalkHoogte = 270;

} // namespace

GolfForm::GolfForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Wave Tekst"), 10800, 9240, Achtergrond);
    BouwBesturing();

    // The load state. The lists raise their handlers, which give the drawing
    // area its font name and size; bold it has from the start.
    Combo1->setCurrentText(QStringLiteral("Arial"));
    // Combo2 holds 8, 10, 12 … 150, so index 16 is 8 + 2 * 16 = 40, the size of StartLettertype.
    Combo2->setCurrentIndex(16); // "40"
    // Values set in code only change the bars; one drawing of the wave follows.
    HScroll6->setValue(800);
    HScroll1->setValue(40);
    // A single Wave drawing with the values just set, because setValue does not raise the Scroll
    // signal that redraws.
    HScroll_Scroll(1);
}

GolfForm::~GolfForm() = default;

QString GolfForm::GeenSelectieTekst()
{
    return QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek") + Dialogs::CrLf() +
           QStringLiteral("om de tekst heen, of klik op Annuleren.");
}

FrameBox *GolfForm::BouwGroep(double left, double top, double hoogte, const QString &caption, VbLabel *&achtergrond,
                              double balkBreedte, std::initializer_list<BalkVorm> balken)
{
    FrameBox *frame = Bouw::Kader(this, Achtergrond, left, top, 3300, hoogte, caption);
    // The dark backdrop reaches 30 twips beyond the bars on every side: three bars give a height
    // of 3 * 270 + 60 = 870.
    achtergrond = Bouw::Staal(frame, 0, BalkLinks - 30, BalkBoven - 30, balkBreedte + 60,
                              double(balken.size()) * BalkHoogte + 60);
    double boven = BalkBoven;
    // Bars stack from BalkBoven down in steps of BalkHoogte (360, 630, 900 …), and each caption
    // sits 90 twips right of its bar and 30 lower.
    for (const BalkVorm &b : balken) {
        *b.balk = Bouw::Schuif(frame, b.min, b.max, b.start, BalkLinks, boven, balkBreedte, BalkHoogte);
        (*b.balk)->setPageStep(1);
        Bouw::Bijschrift(frame, QString::fromLatin1(b.caption), BalkLinks + balkBreedte + 90, boven + 30);
        boven += BalkHoogte;
    }
    return frame;
}

void GolfForm::BouwBesturing()
{
    // The drawing area: white, in pixels, in a sunken frame of two pixels
    // (685 x 340 pixels outside, 681 x 336 to draw on).
    PicRand = new QFrame(this);
    PicRand->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PicRand->setLineWidth(1);
    Place(PicRand, 210, 240, 10275, 5100);
    Pic = new PictureBox(PicRand);
    Pic->setBorderStyle(1);
    // Pic sits 15 twips inside PicRand and is 30 smaller, leaving the sunken edge visible on all
    // sides.
    Pic->Move(15, 15, 10275 - 30, 5100 - 30);
    Vb::Surface &s = Pic->surface();
    s.BackColor = Wit;
    s.Font = StartLettertype;
    // Cls comes after the back colour and font are set, so the area is cleared to white.
    s.Cls();
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);
    Layer = kader_->Layer();
    // The colour bands: never shown, the drawing area's size, red where no band lies.
    BackPic = Vb::Surface(s.widthPx(), s.heightPx(), Rood);

    // Text, font and size.
    Text1 = Bouw::Tekstvak(this, QStringLiteral("Voorbeeld Tekst "), 210, 5520, 2760, 330);
    Label13 = Bouw::Bijschrift(this, QStringLiteral("Tekst"), 3000, 5580);
    Combo1 = Bouw::Lijst(this, Wit, 0, false, 3720, 5520, 2460, 330);
    Combo1->addItems(Lettertypen::Namen());
    Label19 = Bouw::Bijschrift(this, QStringLiteral("Lettertype"), 6270, 5580);
    Combo2 = Bouw::Lijst(this, Wit, 0, false, 7200, 5520, 780, 330);
    for (int size = 8; size <= 150; size += 2)
        Combo2->addItem(QString::number(size));
    Label20 = Bouw::Bijschrift(this, QStringLiteral("Lettergrootte"), 8050, 5580);
    BoldCheck = Bouw::Vinkje(this, QStringLiteral("Bold"), Achtergrond, 9600, 5565, 900, 300);
    BoldCheck->setChecked(true);

    // The four groups: frame, dark backdrop, bars with their captions.
    Frame1 = BouwGroep(210, 6000, 1350, QStringLiteral(" Circel Tekst "), Label12, 2100,
                       {{&HScroll2, 0, 200, 0, "Radius"},
                        {&HScroll3, 0, 360, 360, "Arc"},
                        {&HScroll7, 1, 180, 1, "Deg"}});
    Frame2 = BouwGroep(210, 7500, 1080, QStringLiteral(" Rotatie Tekst "), Label14, 2100,
                       {{&HScroll4, 0, 360, 0, "Radius"}, {&HScroll5, 0, 50, 25, "Lengte"}});
    Frame3 = BouwGroep(3720, 6000, 1350, QStringLiteral(" Wave Tekst "), Label15, 2040,
                       {{&HScroll13, 0, 100, 30, "Sinus"},
                        {&HScroll6, 0, 1800, 0, "Curves"},
                        {&HScroll1, 0, 100, 0, "Lengte"}});
    Frame4 = BouwGroep(7200, 6000, 1920, QStringLiteral(" Ellips Tekst "), Label18, 2190,
                       {{&HScroll9, 0, 200, 0, "Radius"},
                        {&HScroll10, 0, 360, 360, "Arc"},
                        {&HScroll8, 1, 180, 1, "Deg"},
                        {&HScroll11, 1, 100, 1, "X-Fact"},
                        {&HScroll12, 1, 100, 1, "Y-Fact"}});

    // Colouring, the hint and the buttons.
    KleurenKnop = VistaButton::TextButton(this, QStringLiteral("Color"), 3720, 7590, 1140, 360);
    Label21 = Bouw::Bijschrift(this, QStringLiteral("Tekst inkleuren (Random)"), 4950, 7665);
    Label22 = Bouw::Bijschrift(this,
                               QStringLiteral("Selecteer een rechthoek om de tekst dat je wilt copyeren.\n"
                                              "Klik vervolgens op de 'Export' knop."),
                               3720, 8100, RGB(100, 100, 120));
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 8430, 8220);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 9480, 8220);

    // Handlers.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &GolfForm::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &GolfForm::Combo2_Click);
    connect(BoldCheck, &QCheckBox::toggled, this, &GolfForm::BoldCheck_Click);
    // Each bar's Scroll signal passes its own number, so HScroll_Scroll can look up the bar and
    // its group.
    for (int nummer = 1; nummer <= 13; ++nummer)
        connect(Balk(nummer), &VbScrollBar::Scroll, this, [this, nummer] { HScroll_Scroll(nummer); });
    connect(KleurenKnop, &VistaButton::Click, this, &GolfForm::KleurenKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &GolfForm::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &GolfForm::CancelKnop_Click);
}

VbScrollBar *GolfForm::Balk(int nummer) const
{
    // Slot 0 is empty so that bar number n is at index n; numbers outside 1..13 give nullptr.
    const std::array<VbScrollBar *, 14> balken = {nullptr,   HScroll1, HScroll2,  HScroll3,  HScroll4,
                                                  HScroll5,  HScroll6, HScroll7,  HScroll8,  HScroll9,
                                                  HScroll10, HScroll11, HScroll12, HScroll13};
    return nummer >= 1 && nummer <= 13 ? balken[std::size_t(nummer)] : nullptr;
}

GolfForm::Groep GolfForm::GroepVan(int nummer)
{
    switch (nummer) {
    case 2:
    case 3:
    case 7: return Groep::Circel;
    case 4:
    case 5: return Groep::Rotatie;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return Groep::Ellips;
    // Also taken by any number outside the listed ones, but HScroll_Scroll only gets here after
    // Balk accepts 1..13.
    default: return Groep::Wave; // 1, 6, 13
    }
}

// ---------------------------------------------------------------- font

void GolfForm::Combo1_Click() { Combo1_Change(); }

// The combo's text becomes the face name as it stands, and it is used only at the next drag.
void GolfForm::Combo1_Change() { Pic->surface().Font.Name = Combo1->currentText(); }

void GolfForm::Combo2_Click() { Combo2_Change(); }

void GolfForm::Combo2_Change()
{
    // The text window's rule: a text that is no font size keeps the size there is.
    if (const std::optional<double> size = Lettertypen::Grootte(Combo2->currentText()))
        Pic->surface().Font.Size = *size;
}

// A partly checked box also counts as bold.
void GolfForm::BoldCheck_Click() { Pic->surface().Font.Bold = BoldCheck->checkState() != Qt::Unchecked; }

// ---------------------------------------------------------------- drawing

void GolfForm::HScroll_Scroll(int nummer)
{
    // An unknown number has no bar and draws nothing.
    if (Balk(nummer))
        Teken(GroepVan(nummer));
}

void GolfForm::Teken(Groep groep)
{
    Vb::Surface &s = Pic->surface();
    const QString tekst = Text1->text();
    // The centre, 20 pixels above the middle of the drawing area.
    const double w = s.ScaleWidth(), h = s.ScaleHeight();
    // For a 681 x 336 area, cx is about 340 and cy = 168 - 20 = 148.
    const int cx = Vb::CLng(w / 2), cy = Vb::CLng(h / 2 - 20);
    switch (groep) {
    case Groep::Wave: {
        // Centred on the area: half the characters' steps left of the middle.
        const double n = double(Algemeen::Tekens(tekst).size());
        // The text spans one step per entry of Algemeen::Tekens, so it starts half that span left
        // of the middle. For "Voorbeeld Tekst " (16 entries, trailing space included) at step 40
        // on a 681-wide area, x0 = 340.5 - 8 * 40, about 20.
        const int x0 = Vb::CLng(w / 2 - (n / 2) * HScroll1->value());
        GolfTekst::WaveTekst(s, x0, cy, HScroll1->value(), HScroll6->value(), HScroll13->value(), tekst);
        break;
    }
    case Groep::Circel:
        GolfTekst::CircelTekst(s, cx, cy, HScroll2->value(), HScroll7->value(), HScroll3->value(), tekst);
        break;
    case Groep::Rotatie: GolfTekst::RotatieTekst(s, cx, cy, HScroll4->value(), HScroll5->value(), tekst); break;
    case Groep::Ellips:
        GolfTekst::EllipsTekst(s, cx, cy, HScroll9->value(), HScroll8->value(), HScroll11->value(),
                               HScroll12->value(), HScroll10->value(), tekst);
        break;
    }
    // Counts every drawn effect, whatever its group.
    ++Hertekend;
}

void GolfForm::KleurenKnop_Click()
{
    Willekeur::Randomize();
    const int modus = Willekeur::Kies(5);
    // The band pattern is chosen at random from Willekeur::Kies(5), and BackPic keeps the size of
    // the drawing area.
    GolfTekst::KleurBanden(BackPic, modus);
    GolfTekst::TekstInkleuren(Pic->surface(), BackPic);
}

// ---------------------------------------------------------------- band and export

void GolfForm::ExportKnop_Click()
{
    // An empty second argument, with GeenSelectieTekst shown when nothing is marked; the window
    // closes only when the export succeeds.
    if (kader_->ExportNaarClipPic(Pic->surface(), QString(), GeenSelectieTekst()))
        accept();
}

void GolfForm::CancelKnop_Click() { reject(); }
