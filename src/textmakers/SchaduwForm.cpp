/*
 * Builds the shadow-text window, and every change to a control redraws the text in the picture at
 * once. Each handler first stores its part in Pic's surface: the font name, size and styles, and
 * the fore colour. It then calls Herteken, which picks the checked direction and passes it to
 * TekenSchaduwTekst. That method checks the depth typed in Combo2 and draws through
 * SchaduwTekst::Teken, taking the text colour from Label2's back colour. The controls and their
 * connections must exist before the load state is set, because that state is applied by raising
 * the same handlers. Export copies the whole picture to the card and closes the window with
 * accept.
 */
#include "SchaduwForm.h"

#include "kern/SchaduwTekst.h"
#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using Layout::Place;
using Vb::RGB;

namespace {

// Registers a factory under the name "SchaduwForm", so Vensters can create this window from that
// name.
const Vensters::Registreer registratie("SchaduwForm", [] { return new SchaduwForm; });

constexpr Vb::Color Achtergrond = 190 + 256 * 220 + 65536 * 220; // RGB(190, 220, 220)
const QString Titel = QStringLiteral("Schaduw Tekst");

// The drawing: the window's whole width, 1200 twips high.
constexpr double TekeningBreedte = 8850, TekeningHoogte = 1200;

// The swatch colours, in reading order: entry i becomes swatch i in BouwKleuren. A click takes the
// colour back from the swatch's back colour, not from this table.
const Vb::Color Palet[18] = {
    RGB(0, 0, 0),     RGB(120, 120, 120), RGB(240, 240, 240), RGB(60, 0, 0),   RGB(120, 0, 0),   RGB(240, 0, 0),
    RGB(0, 60, 0),    RGB(0, 120, 0),     RGB(0, 240, 0),     RGB(0, 0, 60),   RGB(0, 0, 120),   RGB(0, 0, 240),
    RGB(60, 60, 0),   RGB(120, 120, 0),   RGB(240, 240, 0),   RGB(60, 0, 60),  RGB(120, 0, 120), RGB(240, 0, 240),
};

// The four directions (dx, dy) of the copies, in the order of the options.
const int Richting[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// All three combo boxes share this helper, so they all get the same height of 330 twips.
QComboBox *lijst(QWidget *parent, Vb::Color back, Vb::Color fore, double left, double top, double width)
{
    return Bouw::Lijst(parent, back, fore, true, left, top, width, 330);
}

} // namespace

SchaduwForm::SchaduwForm(QWidget *parent) : Form(parent)
{
    // The drawing spans the whole window (590 pixels): the client area takes that width.
    Opmaak(Titel, TekeningBreedte + Vb::PixelsToTwips(Layout::FrameWidthPx), 5100, Achtergrond);
    // The controls and their connections come first, so the setters below raise their handlers.
    BouwBesturing();

    // The load state, in the window's order; each control raises its
    // handler, so the picture is redrawn along the way.
    Combo3->setEditText(QStringLiteral("Arial"));
    // Combo1 holds 10, 12, ..., 54, so index 11 is 10 + 2 * 11 = 32. That matches the font size
    // BouwTekening gives Pic.
    Combo1->setCurrentIndex(11);
    Text2->setText(QStringLiteral("Example Schaduwtekst"));
    // This adds 21 depths (100 to 300). Index 5 is 100 + 5 * 10 = 150, the same as the edit text
    // shown before the items existed.
    for (int diepte = 100; diepte <= 300; diepte += 10)
        Combo2->addItem(QString::number(diepte));
    Combo2->setCurrentIndex(5);
    // Checking the first option raises toggled, which gives the first drawing that has a
    // direction. Until then Herteken finds no checked option and draws nothing.
    Option2[0]->setChecked(true);
    // Draws once more in any case, so the picture reflects the final state even if a setter above
    // raised no signal.
    Herteken();
}

void SchaduwForm::BouwBesturing()
{
    // Every control must exist before the connections below, because connect is given these
    // pointers.
    BouwTekening();
    BouwInvoer();
    BouwRichtingen();
    BouwKleuren();
    BouwStijlen();

    // The instruction and the buttons.
    Label7 = Bouw::Uitleg(this,
                          QStringLiteral("Maak d.m.v. de verschillende buttons en kleuren een tekst, klik daarna op "
                                         "de 'Export' button ") +
                              QStringLiteral("om de gemaakte tekst op het ontwerp te plaatsen."),
                          165, 4010, 5190, 600, RGB(90, 90, 90));
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6525, 4050, 990, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7575, 4050, 990, 360);

    // Handlers.
    connect(Text2, &QLineEdit::textChanged, this, &SchaduwForm::Text2_Change);
    // Typing and picking a font name both end in Combo3_Change. The activated signal also fires
    // when the same item is picked again.
    connect(Combo3, &QComboBox::editTextChanged, this, &SchaduwForm::Combo3_Change);
    connect(Combo3, &QComboBox::activated, this, &SchaduwForm::Combo3_Click);
    connect(Combo1, &QComboBox::editTextChanged, this, &SchaduwForm::Combo1_Change);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &SchaduwForm::Combo1_Click);
    connect(Combo2, &QComboBox::editTextChanged, this, &SchaduwForm::Combo2_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &SchaduwForm::Combo2_Click);
    // A click also switches off the previous option and raises toggled(false) for it. Only the
    // option turned on redraws, so one click draws once.
    for (int i = 0; i < 4; ++i)
        connect(Option2[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                Option2_Click(i);
        });
    // Check1_Click reads all three boxes, so the index passed here is not used.
    for (int i = 0; i < 3; ++i)
        connect(Check1[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    for (int i = 0; i < 18; ++i)
        connect(Label1[std::size_t(i)], &VbLabel::Click, this, [this, i] { Label1_Click(i); });
    connect(Pic, &PictureBox::MouseDown, this, &SchaduwForm::Pic_MouseDown);
    connect(CancelKnop, &VistaButton::Click, this, &SchaduwForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &SchaduwForm::ExportKnop_Click);
}

// The drawing, white and in twips, and the dark red rule under it.
void SchaduwForm::BouwTekening()
{
    // The twips scale makes each step of a Richting pair one twip. Transparent printing lets each
    // copy lie over the one before without erasing it with a background.
    Pic = new PictureBox(this);
    Pic->surface().BackColor = RGB(255, 255, 255);
    Pic->Move(0, 0, TekeningBreedte, TekeningHoogte);
    Pic->surface().ScaleMode = Vb::vbTwips;
    Pic->surface().FontTransparent = true;
    Pic->surface().Font = Vb::FontSpec{QStringLiteral("Arial"), 32};
    Pic->surface().Cls();
    PicLijn = new PictureBox(this);
    PicLijn->surface().BackColor = RGB(128, 0, 0);
    // The rule starts right where the drawing ends and is 90 twips high.
    PicLijn->Move(0, TekeningHoogte, TekeningBreedte, 90);
    PicLijn->surface().Cls();
}

// Size, text, depth and font, in light text on dark boxes.
void SchaduwForm::BouwInvoer()
{
    const Vb::Color donker = RGB(30, 0, 0), licht = RGB(230, 230, 230);
    Combo1 = lijst(this, donker, licht, 150, 1500, 750);
    // Size choices: 23 values, from 10 to 54 points in steps of 2.
    for (int grootte = 10; grootte <= 54; grootte += 2)
        Combo1->addItem(QString::number(grootte));
    Label6 = Bouw::Bijschrift(this, QStringLiteral("Tekstgrootte"), 990, 1560);
    Text2 = Bouw::Tekstvak(this, QString(), donker, licht, 2400, 1500, 3000, 330);
    Label5 = Bouw::Bijschrift(this, QStringLiteral("Tekst"), 5490, 1560);
    Combo2 = lijst(this, donker, licht, 6300, 1500, 840);
    // The depth shows before its items exist, so that every redraw has one.
    Combo2->setEditText(QStringLiteral("150"));
    Label4 = Bouw::Bijschrift(this, QStringLiteral("Schaduwdiepte"), 7230, 1560);
    Combo3 = lijst(this, RGB(0, 0, 40), RGB(220, 220, 250), 5700, 2205, 2880);
    Combo3->addItems(Lettertypen::Namen());
    Label8 = Bouw::Bijschrift(this, QStringLiteral("Lettertype"), 7800, 2550);
}

// The four directions of the shadow, one option each.
void SchaduwForm::BouwRichtingen()
{
    Frame1 = Bouw::Kader(this, Achtergrond, 2400, 2100, 3000, 1800, QStringLiteral(" 3D Richting "));
    static const char *const richtingen[4] = {"Schaduw Linksboven", "Schaduw Rechtsboven", "Schaduw Linksonder",
                                              "Schaduw Rechtsonder"};
    for (int i = 0; i < 4; ++i) {
        Option2[std::size_t(i)] = new QRadioButton(QString::fromUtf8(richtingen[i]), Frame1);
        Layout::SetBackColor(Option2[std::size_t(i)], Achtergrond);
        Layout::SetForeColor(Option2[std::size_t(i)], RGB(60, 60, 60));
        // Placed inside the frame, one option every 330 twips. For example, option 3 sits at 330 +
        // 990 = 1320, still within the frame's 1800.
        Place(Option2[std::size_t(i)], 240, 330 + 330 * i, 2400, 300);
    }
}

// The text colours: three rows of six swatches and the current colour.
void SchaduwForm::BouwKleuren()
{
    Frame2 = Bouw::Kader(this, Achtergrond, 150, 2100, 2100, 1800, QStringLiteral(" Tekstkleur "));
    // Six swatches per row. Swatch 7, for example, goes to column 1, row 1, which is (465, 600)
    // twips inside the frame.
    for (int i = 0; i < 18; ++i)
        Label1[std::size_t(i)] = Bouw::Staal(Frame2, Palet[i], 165 + 300 * (i % 6), 300 + 300 * (i / 6), 270, 270);
    // The current-colour swatch. Its back colour is the text colour that TekenSchaduwTekst passes
    // to Teken.
    Label2 = Bouw::Staal(Frame2, RGB(0, 64, 0), 165, 1260, 1770, 360);
    Label2->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 12});
    Label2->setVbAlignment(2);
    Label2->setCaption(QStringLiteral("Tekstkleur"));
}

// The styles, each caption shown in its own style.
void SchaduwForm::BouwStijlen()
{
    // Each spec keeps the defaults except for the one flag set below.
    Vb::FontSpec stijl[3];
    stijl[0].Bold = true;
    stijl[1].Italic = true;
    stijl[2].Underline = true;
    static const char *const stijlen[3] = {"Vet gedrukt", "Schuinschrift", "Onderstreept"};
    for (int i = 0; i < 3; ++i)
        Check1[std::size_t(i)] =
            Bouw::Vinkje(this, QString::fromUtf8(stijlen[i]), Achtergrond, 6000, 2850 + 300 * i, 1500, 300, stijl[i]);
}

// ---------------------------------------------------------------- drawing

void SchaduwForm::Herteken()
{
    // Radio buttons that share Frame1 as parent exclude each other, so at most one draws. With
    // none checked, the picture keeps its last drawing.
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)] && Option2[std::size_t(i)]->isChecked())
            TekenSchaduwTekst(Richting[i][0], Richting[i][1]);
}

void SchaduwForm::TekenSchaduwTekst(int dx, int dy)
{
    // Reset first, so a depth that is rejected leaves (0, 0) here and not the start of an older
    // drawing.
    StartPositieX = 0;
    StartPositieY = 0;
    // A depth that is no usable number keeps the picture as it is.
    const std::optional<std::int16_t> diepte = SchaduwTekst::Diepte(Combo2->currentText());
    if (!diepte)
        return;
    // Example: direction (-1, 1) with depth 150. BerekenStartPositie gives X = 50 + 150 = 200 and
    // Y = 0. The copies then run from (200, 0) to the front copy at (50, 150). Teken clears the
    // picture itself before drawing.
    const SchaduwTekst::Positie start =
        SchaduwTekst::Teken(Pic->surface(), Text2->text(), dx, dy, *diepte, Label2->BackColor());
    StartPositieX = start.X;
    StartPositieY = start.Y;
}

// ---------------------------------------------------------------- handlers

void SchaduwForm::Text2_Change() { Herteken(); }

void SchaduwForm::Combo3_Change()
{
    // The name is taken just as typed, then the picture is redrawn in it.
    Pic->surface().Font.Name = Combo3->currentText();
    Herteken();
}

void SchaduwForm::Combo3_Click() { Combo3_Change(); }

void SchaduwForm::Combo1_Change()
{
    // A text without a usable size keeps the size the font has.
    if (const std::optional<double> grootte = Lettertypen::Grootte(Combo1->currentText()))
        Pic->surface().Font.Size = *grootte;
    // Redraws even when the size was rejected, since other settings may still differ from the last
    // drawing.
    Herteken();
}

void SchaduwForm::Combo1_Click() { Combo1_Change(); }

// The depth is not stored anywhere: TekenSchaduwTekst reads Combo2's text again on every redraw.
void SchaduwForm::Combo2_Change() { Herteken(); }

void SchaduwForm::Combo2_Click() { Combo2_Change(); }

void SchaduwForm::Option2_Click(int) { Herteken(); }

void SchaduwForm::Check1_Click(int)
{
    // All three styles are re-read on every toggle, so the font always matches the three boxes.
    Vb::FontSpec &font = Pic->surface().Font;
    font.Bold = Check1[0]->isChecked();
    font.Italic = Check1[1]->isChecked();
    font.Underline = Check1[2]->isChecked();
    Herteken();
}

void SchaduwForm::Label1_Click(int index)
{
    // Drops any index outside the 18 swatches before it is used on Label1.
    if (index < 0 || index >= 18)
        return;
    const Vb::Color c = Label1[std::size_t(index)]->BackColor();
    Pic->surface().ForeColor = c;
    // Label2 holds the colour that the redraw reads, so it must be set before Herteken.
    Label2->setBackColor(c);
    Herteken();
    // Splits the colour into its red, green and blue parts for the title. For example, swatch 5,
    // RGB(240, 0, 0), gives "Schaduw Tekst (240,0,0)".
    setWindowTitle(Titel + QStringLiteral(" (") + QString::number(c % 256) + QLatin1Char(',') +
                   QString::number((c / 256) % 256) + QLatin1Char(',') + QString::number(c / 65536) +
                   QLatin1Char(')'));
}

// Button and shift are ignored. The position is in twips, the picture's scale, and the title shows
// the colour at that point next to the background colour.
void SchaduwForm::Pic_MouseDown(int, int, double x, double y)
{
    const Vb::Surface &s = Pic->surface();
    setWindowTitle(Titel + QStringLiteral(" (") + Vb::NumText(s.Point(x, y)) + QStringLiteral(", ") +
                   Vb::NumText(s.BackColor) + QLatin1Char(')'));
}

void SchaduwForm::CancelKnop_Click() { reject(); }

void SchaduwForm::ExportKnop_Click()
{
    // The whole drawing, whatever the text covers.
    Kaart::Bestemming().ExportNaarClipPic(Pic->surface(), 0, 0, TekeningBreedte, TekeningHoogte);
    // accept runs only after the picture has been handed over.
    accept();
}
