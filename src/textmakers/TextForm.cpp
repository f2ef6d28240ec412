/*
 * Edits the font, size, styles, alignment and colour of a text that is then placed on the card as
 * a floating text. The settings live in font_, kleur_ and uitlijning_. Each handler changes one of
 * them and calls Toepassen, which styles the Text1 preview and, when a current card exists, sends
 * the settings to its floating label and its card text. The constructor saves the card's earlier
 * settings first, so that reject can restore them. Export places the typed text and clears that
 * saved state, so the new settings stay. The Characters button opens LetterForm beside this
 * window.
 */
#include "TextForm.h"

#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

using Layout::Place;
using Vb::RGB;

namespace {

// Lets Vensters create this window from the name "TextForm".
Vensters::Registreer registratie("TextForm", [] { return new TextForm; });

constexpr Vb::Color Achtergrond = 230 + 256 * 230 + 65536 * 190; // RGB(230, 230, 190)

const Vb::FontSpec Arial9{QStringLiteral("Arial"), 9};

void arial9(QWidget *w) { Layout::SetFont(w, QStringLiteral("Arial"), 9); }

VbLabel *label(QWidget *parent, const QString &caption, double left, double top)
{
    return Bouw::Bijschrift(parent, caption, left, top, 0, Arial9);
}

// The caller gives only style flags. The name and size are forced to Arial 9, so the default {}
// gives a plain Arial 9 box.
QCheckBox *check(QWidget *parent, const QString &caption, double top, Vb::FontSpec font = {})
{
    font.Name = Arial9.Name;
    font.Size = Arial9.Size;
    return Bouw::Vinkje(parent, caption, Achtergrond, 390, top, 1800, 270, font);
}

// Every combo box sits in the top row at 240 twips; only its left edge and width differ.
QComboBox *combo(QWidget *parent, double left, double width)
{
    QComboBox *c = Bouw::Lijst(parent, RGB(0, 0, 40), RGB(220, 220, 250), true, left, 240, width, 330);
    arial9(c);
    return c;
}

} // namespace

TextForm::TextForm(QWidget *parent) : Form(parent)
{
    // Saved before any control is built, because the load state below already sends new settings
    // to the card. Without a card, nothing is saved and reject restores nothing.
    if (const Kaart *kaart = Kaart::Huidige()) {
        vorige_ = {kaart->ZwevendeTekst(), kaart->KaartTekst()};
        heeftVorige_ = true;
    }
    Opmaak(QStringLiteral("Tekst Plaatsen"), 9000, 5400, Achtergrond);
    setFont(Vb::FontSpec{QStringLiteral("Arial"), 8.25}.toQFont());
    BouwBesturing();

    // The load state; every control raises its handler, so the targets get
    // exactly what the controls show.
    Combo1->setEditText(QStringLiteral("Arial"));
    // The sizes are 8, 10, ..., 90, so index 1 is 10.
    Combo2->setCurrentIndex(1);
    UitlijnCheck[0]->setChecked(true);
    // Called directly because the sliders start at 0, and setting an unchanged value raises
    // nothing. This fills the value labels, the swatch and kleur_.
    for (int i = 0; i < 3; ++i)
        HScroll1_Change(i);
    // The text is set last, after the preview has its font, colour and alignment.
    Text1->setPlainText(QStringLiteral("Voorbeeld"));
}

void TextForm::BouwBesturing()
{
    BouwLettertype();
    BouwStijlen();
    BouwUitlijning();
    BouwKleur();

    // The instruction, the text and the buttons.
    Label7 = Bouw::Uitleg(this,
                          QStringLiteral("Typ een tekst in het tekstveld, selecteer met de diverse opties de "
                                         "grootte, kleur enz. druk dan op de button 'Export'"),
                          300, 4080, 3600, 690);
    Label7->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 8.25});

    CharacterKnop = VistaButton::TextButton(this, QStringLiteral("Characters"), 4200, 1440);
    CharacterKnop->setToolTip(QStringLiteral(" Speciale Characters "));
    Label3 = label(this, QStringLiteral("Invoer Tekst"), 7650, 1620);
    // Text1 is created after the style and colour controls. Until then Toepassen returns early, so
    // anything raised during building is ignored.
    Text1 = Bouw::Tekstvlak(this, true);
    Layout::SetBackColor(Text1, RGB(200, 190, 190));
    Layout::SetForeColor(Text1, RGB(0, 0, 50));
    arial9(Text1);
    Place(Text1, 4200, 1920, 4500, 2310);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6705, 4380);
    PlaatsKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7740, 4380);

    // Handlers.
    connect(Combo1, &QComboBox::editTextChanged, this, &TextForm::Combo1_Change);
    // Picking a font from the list, even the one already shown, ends in the same handler as
    // typing.
    connect(Combo1, &QComboBox::activated, this, &TextForm::Combo1_Click);
    connect(Combo2, &QComboBox::editTextChanged, this, &TextForm::Combo2_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &TextForm::Combo2_Click);
    connect(BoldCheck, &QCheckBox::toggled, this, &TextForm::BoldCheck_Click);
    connect(ItalicCheck, &QCheckBox::toggled, this, &TextForm::ItalicCheck_Click);
    connect(UnderlineCheck, &QCheckBox::toggled, this, &TextForm::UnderlineCheck_Click);
    connect(DoorstreeptCheck, &QCheckBox::toggled, this, &TextForm::DoorstreeptCheck_Click);
    for (int i = 0; i < 3; ++i) {
        // Only the option turned on acts, so one click calls the handler once.
        connect(UitlijnCheck[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                UitlijnCheck_Click(i);
        });
    }
    // Connects the three sliders, with their value labels and the Label5 swatch. The index handed
    // to the lambda is passed on to HScroll1_Change.
    Bouw::KleurSchuiven{HScroll1, Label10, Label5}.Koppel(this, [this](int i) { HScroll1_Change(i); });
    connect(CharacterKnop, &VistaButton::Click, this, &TextForm::CharacterKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &TextForm::CancelKnop_Click);
    connect(PlaatsKnop, &VistaButton::Click, this, &TextForm::PlaatsKnop_Click);
}

// Font name and size.
void TextForm::BouwLettertype()
{
    Combo1 = combo(this, 210, 4500);
    Combo1->addItems(Lettertypen::Namen());
    Label1 = label(this, QStringLiteral("Lettertype"), 4785, 300);
    Combo2 = combo(this, 6180, 780);
    for (int size = 8; size <= 90; size += 2)
        Combo2->addItem(QString::number(size));
    Label2 = label(this, QStringLiteral("Lettergrootte"), 7050, 300);
}

// Styles and the outline switch, each box in its own style.
void TextForm::BouwStijlen()
{
    Vb::FontSpec stijl;
    stijl.Bold = true;
    BoldCheck = check(this, QStringLiteral("Bold"), 810, stijl);
    // Cleared between boxes, so each box shows exactly one style.
    stijl = {};
    stijl.Italic = true;
    ItalicCheck = check(this, QStringLiteral("Italic"), 1110, stijl);
    stijl = {};
    stijl.Underline = true;
    UnderlineCheck = check(this, QStringLiteral("Onderstreept"), 1410, stijl);
    stijl = {};
    stijl.Strikethrough = true;
    DoorstreeptCheck = check(this, QStringLiteral("Doorstreept"), 1710, stijl);
    // Has no handler: it is read only at Export.
    OpenCheck = check(this, QStringLiteral("Open Tekst"), 2010);
}

// Alignment: one group of options.
void TextForm::BouwUitlijning()
{
    static const char *const uitlijnen[3] = {"Uitlijnen vanuit Links", "Uitlijnen vanuit Rechts", "Gecentreerd"};
    for (int i = 0; i < 3; ++i) {
        // All three options have this window as parent, which makes them one exclusive group.
        UitlijnCheck[i] = new QRadioButton(QString::fromUtf8(uitlijnen[i]), this);
        arial9(UitlijnCheck[i]);
        Layout::SetBackColor(UitlijnCheck[i], Achtergrond);
        Place(UitlijnCheck[i], 2190, 810 + 300 * i, 2400, 270);
    }
}

// Colour: swatch, dark panel, three sliders with their values.
void TextForm::BouwKleur()
{
    Label6 = label(this, QStringLiteral("Tekstkleur"), 390, 2520);
    // The swatch whose back colour HScroll1_Change copies into kleur_ and Export passes to the
    // card.
    Label5 = Bouw::Staal(this, RGB(0, 0, 0), 390, 2820, 450, 1005);
    Label4 = Bouw::Staal(this, RGB(64, 64, 64), 900, 2820, 2100, 1005);
    const Vb::Color waardeKleur[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    for (int i = 0; i < 3; ++i) {
        // Range 0 to 255, starting at 0. A page step of 25 moves one colour channel about a tenth
        // of its range.
        HScroll1[i] = Bouw::Schuif(this, 0, 255, 0, 930, 2850 + 315 * i, 2040, 315);
        HScroll1[i]->setPageStep(25);
        Label10[i] = Bouw::Bijschrift(this, QStringLiteral("0"), 3090, 2880 + 315 * i, waardeKleur[i],
                                      Vb::FontSpec{QStringLiteral("Arial"), 9, true});
    }
}

void TextForm::Toepassen()
{
    // Handlers raised while the window is still being built do nothing until Text1 exists.
    if (!Text1)
        return; // still building
    Text1->setFont(font_.toQFont());
    Layout::SetForeColor(Text1, kleur_);
    QTextOption optie = Text1->document()->defaultTextOption();
    // Maps uitlijning_ to the preview's alignment: 1 is right, 2 is centred, anything else is
    // left.
    optie.setAlignment(uitlijning_ == 1 ? Qt::AlignRight : uitlijning_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    Text1->document()->setDefaultTextOption(optie);

    if (Kaart *kaart = Kaart::Huidige()) {
        // The floating label gets the chosen alignment. The card text always gets 0.
        kaart->ZetZwevendeTekst({font_, kleur_, uitlijning_});
        kaart->ZetKaartTekst({font_, kleur_, 0});
    }
}

// ---------------------------------------------------------------- font

void TextForm::Combo1_Change()
{
    // The name is taken just as typed.
    font_.Name = Combo1->currentText();
    Toepassen();
}

void TextForm::Combo1_Click() { Combo1_Change(); }

void TextForm::Combo2_Change()
{
    // A text without a usable size keeps the size the text has.
    const std::optional<double> size = Lettertypen::Grootte(Combo2->currentText());
    // Unlike the other handlers, this returns without Toepassen, so neither the preview nor the
    // card changes.
    if (!size)
        return;
    font_.Size = *size;
    Toepassen();
}

void TextForm::Combo2_Click() { Combo2_Change(); }

void TextForm::BoldCheck_Click()
{
    font_.Bold = BoldCheck->isChecked();
    Toepassen();
}

void TextForm::ItalicCheck_Click()
{
    font_.Italic = ItalicCheck->isChecked();
    Toepassen();
}

void TextForm::UnderlineCheck_Click()
{
    font_.Underline = UnderlineCheck->isChecked();
    Toepassen();
}

void TextForm::DoorstreeptCheck_Click()
{
    font_.Strikethrough = DoorstreeptCheck->isChecked();
    Toepassen();
}

// ---------------------------------------------------------------- colour and alignment

void TextForm::HScroll1_Change(int index)
{
    // Updates the value label and the swatch for this slider. kleur_ is then read from the swatch,
    // so the swatch is the single source of the colour.
    Bouw::KleurSchuiven{HScroll1, Label10, Label5}.Toon(index);
    kleur_ = Label5->BackColor();
    Toepassen();
}

void TextForm::UitlijnCheck_Click(int index)
{
    uitlijning_ = index;
    Toepassen();
}

// ---------------------------------------------------------------- buttons

void TextForm::VoegToe(const QString &tekens) { Text1->setPlainText(Text1->toPlainText() + tekens); }

void TextForm::CharacterKnop_Click()
{
    QDialog *letters = Vensters::Maak(QStringLiteral("LetterForm"));
    // If Vensters cannot create the window, the click does nothing.
    if (!letters)
        return;
    // Keeps the dialog as its own window while this form owns it.
    letters->setParent(this, letters->windowFlags() | Qt::Dialog);
    // 3600 twips left of and 2250 twips above this window, but on the screen.
    QPoint plek = frameGeometry().topLeft() - QPoint(Layout::Px(3600), Layout::Px(2250));
    if (const QScreen *scherm = screen()) {
        const QRect vrij = scherm->availableGeometry();
        const QSize buiten = letters->size() + QSize(Layout::FrameWidthPx, Layout::FrameHeightPx);
        // The outer std::max keeps the upper bound at least the lower one. Without it, a dialog
        // larger than the screen would give std::clamp a high value below its low value.
        plek.setX(std::clamp(plek.x(), vrij.left(), std::max(vrij.left(), vrij.right() + 1 - buiten.width())));
        plek.setY(std::clamp(plek.y(), vrij.top(), std::max(vrij.top(), vrij.bottom() + 1 - buiten.height())));
    }
    letters->move(plek);
    Modal::Show(letters);
}

void TextForm::CancelKnop_Click() { reject(); }

void TextForm::reject()
{
    // Nothing is handed over, and the floating label and the canvas get back
    // the font and colour they had before this window opened.
    if (Kaart *kaart = Kaart::Huidige(); kaart && heeftVorige_) {
        kaart->ZetZwevendeTekst(vorige_.label);
        kaart->ZetKaartTekst(vorige_.kaart);
        heeftVorige_ = false;
    }
    Form::reject();
}

void TextForm::PlaatsKnop_Click()
{
    const QString tekst = Text1->toPlainText();
    // The outline choice is stored in Algemeen before the placement call.
    Algemeen::TekstOmlijnd = OpenCheck->isChecked();
    Kaart::Bestemming().PlaatsZwevendeTekst(
        tekst, Label5->BackColor(),
        QStringLiteral("Verschuif de tekst met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    // Clears the saved state, so a later reject cannot take back the settings Toepassen has
    // already sent to the card.
    heeftVorige_ = false;
    accept();
}
