#include "TextRotate.h"

#include "Tekenvlak.h"
#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdint>
#include <limits>
#include <optional>

using Vb::RGB;

namespace {

const Vensters::Registreer registratie("TextRotate", [] { return new TextRotate; });

constexpr Vb::Color Achtergrond = 230 + 256 * 230 + 65536 * 190; // RGB(230, 230, 190)
constexpr Vb::Color LichtGrijs = 230 + 256 * 230 + 65536 * 230;  // text of the dark boxes
const Vb::FontSpec Vet{QStringLiteral("MS Sans Serif"), 8.25, true};

// Where the unrotated text's top-left corner lies in Pic: near its lower left corner.
constexpr int TekstX = 10, TekstY = 280;

// A text field in light grey on dark red; a bold one holds a centred number.
QLineEdit *tekstvak(QWidget *parent, const QString &tekst, double left, double top, double width, bool vet)
{
    QLineEdit *t = Bouw::Tekstvak(parent, tekst, RGB(30, 0, 0), LichtGrijs, left, top, width, 330);
    if (vet) {
        t->setFont(Vet.toQFont());
        Bouw::Cijferafstand(t);
        t->setAlignment(Qt::AlignCenter);
    }
    return t;
}

QComboBox *lijst(QWidget *parent, double left, double top, double width)
{
    QComboBox *c = Bouw::Lijst(parent, RGB(0, 30, 0), LichtGrijs, true, left, top, width, 330);
    c->setFont(Vet.toQFont());
    return c;
}

QCheckBox *vinkje(QWidget *parent, const QString &caption, double left, double top, double width,
                  const Vb::FontSpec &stijl = {})
{
    return Bouw::Vinkje(parent, caption, Achtergrond, left, top, width, 270, stijl);
}

// A whole number read from a text the user typed; 0 when it cannot be read.
int geheel(const QString &tekst) { return Vb::CLngTekst(tekst).value_or(0); }

} // namespace

TextRotate::TextRotate(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Roterende Teksten"), 10080, 6750, Achtergrond);
    BouwBesturing();

    // The load state: selecting the size "30" makes the first drawing.
    Combo2->setCurrentIndex(10);
}

TextRotate::~TextRotate() = default;

void TextRotate::BouwBesturing()
{
    // The drawing area with the angle controls under it.
    Frame1 = Bouw::Kader(this, Achtergrond, 90, 60, 6030, 6000);
    Pic = Tekenvlak::Maak(Frame1, 150, 150, 380, 340);
    Label7 = Tekenvlak::Instructielabel(Pic);
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);
    Layer = kader_->Layer();
    Label1 = Bouw::Staal(Frame1, RGB(0, 0, 0), 150, 5430, 4290, 330);
    HScroll1 = Bouw::Schuif(Frame1, 0, 900, 0, 180, 5460, 4230, 270);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(100);
    txtAngle = tekstvak(Frame1, QStringLiteral("0"), 4560, 5430, 720, true);
    Label2 = Bouw::Bijschrift(Frame1, QStringLiteral("Graden"), 5370, 5490);

    // The font panel. The font list holds the screen's fonts, sorted; "Arial"
    // is put into its text and selected before the handlers are connected, so
    // that the opening drawings use it.
    Frame2 = Bouw::Kader(this, Achtergrond, 6210, 60, 3540, 4920);
    Combo1 = lijst(Frame2, 120, 180, 3300);
    Combo1->addItems(Lettertypen::Namen());
    Combo1->setCurrentIndex(Combo1->findText(QStringLiteral("Arial"), Qt::MatchFixedString));
    Combo1->setEditText(QStringLiteral("Arial"));
    Combo2 = lijst(Frame2, 120, 630, 900);
    Bouw::Cijferafstand(Combo2);
    for (int grootte = 10; grootte <= 70; grootte += 2)
        Combo2->addItem(QString::number(grootte));
    Label3 = Bouw::Bijschrift(Frame2, QStringLiteral("Grootte Tekst"), 1110, 690);
    // Each style's caption is shown in its own style.
    Check1[0] = vinkje(Frame2, QStringLiteral("Bold"), 120, 1080, 1500, {.Bold = true});
    Check1[1] = vinkje(Frame2, QStringLiteral("Underline"), 120, 1380, 1500, {.Underline = true});
    Check1[2] = vinkje(Frame2, QStringLiteral("Strikeout"), 120, 1680, 1500, {.Strikethrough = true});
    Check1[3] = vinkje(Frame2, QStringLiteral("Italic"), 120, 1980, 1500, {.Italic = true});
    Check1[0]->setChecked(true);
    Check3 = vinkje(Frame2, QStringLiteral("Anti-Aliasing"), 1740, 1080, 1680);
    Check3->setChecked(true);
    Check2 = vinkje(Frame2, QStringLiteral("Specific Weight"), 1740, 1380, 1680);
    Text1 = tekstvak(Frame2, QStringLiteral("10"), 1740, 1710, 600, true);
    Text1->setEnabled(false);

    Label5 = Bouw::Staal(Frame2, RGB(0, 0, 0), 120, 2370, 450, 885);
    Label4 = Bouw::Staal(Frame2, RGB(64, 64, 64), 630, 2370, 2070, 885);
    const Vb::Color waardeKleur[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    for (std::size_t i = 0; i < 3; ++i) {
        HScroll2[i] = Bouw::Schuif(Frame2, 0, 255, 0, 660, 2400 + 300 * double(i), 2010, 255);
        Label6[i] = Bouw::Bijschrift(Frame2, QStringLiteral("0"), 2790, 2430 + 300 * double(i), waardeKleur[i], Vet);
        Bouw::Cijferafstand(Label6[i]);
    }

    picSampleFont = new PictureBox(Frame2);
    picSampleFont->setBorderStyle(1);
    picSampleFont->surface().BackColor = RGB(240, 240, 240);
    picSampleFont->surface().ForeColor = RGB(0, 0, 0);
    picSampleFont->Move(120, 3450, Vb::PixelsToTwips(217 + 2), Vb::PixelsToTwips(50 + 2));
    picSampleFont->surface().Cls();

    Text2 = tekstvak(this, QStringLiteral("Voorbeeld "), 6210, 5100, 3540, false);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 7650, 5700);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 8730, 5700);

    // Handlers.
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    connect(txtAngle, &QLineEdit::textChanged, this, &TextRotate::txtAngle_Change);
    Bouw::KleurSchuiven{HScroll2, Label6, Label5}.Koppel(this, [this](int i) { HScroll2_Change(i); });
    for (int i = 0; i < 4; ++i)
        connect(Check1[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    connect(Check2, &QCheckBox::toggled, this, &TextRotate::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &TextRotate::Check3_Click);
    // Only a choice in the font list counts; typing into its text draws nothing.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &TextRotate::Combo1_Click);
    connect(Combo2, &QComboBox::editTextChanged, this, &TextRotate::Combo2_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &TextRotate::Combo2_Click);
    connect(Text1, &QLineEdit::textChanged, this, &TextRotate::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &TextRotate::Text2_Change);
    connect(ExportKnop, &VistaButton::Click, this, &TextRotate::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &TextRotate::CancelKnop_Click);
}

// ---------------------------------------------------------------- drawing

Gdi::LogFont TextRotate::MaakLogFont(bool metHoek) const
{
    Gdi::LogFont lf; // every field 0: the platform's defaults
    lf.Height = geheel(Combo2->currentText());
    if (Text1->isEnabled())
        lf.Width = geheel(Text1->text());
    if (metHoek) {
        // Whole degrees to tenths; an angle whose tenfold does not fit 32 bits stays 0.
        const std::int64_t tienden = std::int64_t(geheel(txtAngle->text())) * 10;
        if (tienden >= std::numeric_limits<std::int32_t>::min() && tienden <= std::numeric_limits<std::int32_t>::max())
            lf.Escapement = int(tienden);
    }
    lf.Orientation = 0;
    lf.Weight = Check1[0]->isChecked() ? Gdi::FW_BOLD : Gdi::FW_DONTCARE;
    lf.Underline = Check1[1]->isChecked();
    lf.StrikeOut = Check1[2]->isChecked();
    lf.Italic = Check1[3]->isChecked();
    lf.Quality = Check3->isChecked() ? Gdi::ANTIALIASED_QUALITY : Gdi::NONANTIALIASED_QUALITY;
    // The selected entry of the list, not what is typed; no entry: the platform chooses.
    const int keuze = Combo1->currentIndex();
    lf.FaceName = keuze >= 0 ? Combo1->itemText(keuze).trimmed() : QString();
    return lf;
}

void TextRotate::TekenRoteerTekst()
{
    const QString tekst = Text2->text();
    Vb::Surface &s = Pic->surface();
    s.clearPicture();
    s.ForeColor = Label5->BackColor();
    s.FontTransparent = true;
    Gdi::TextOut(s, TekstX, TekstY, tekst, MaakLogFont(true));
    Pic->Refresh();
}

void TextRotate::TekenVoorbeeld()
{
    const QString tekst = Text2->text();
    Vb::Surface &s = picSampleFont->surface();
    s.clearPicture();
    s.FontTransparent = true;
    Gdi::TextOut(s, 0, 0, tekst, MaakLogFont(false)); // in the sample's own text colour
    picSampleFont->Refresh();
    TekenRoteerTekst();
}

// ---------------------------------------------------------------- handlers

void TextRotate::HScroll1_Change() { txtAngle->setText(QString::number(HScroll1->value() / 10)); }

void TextRotate::txtAngle_Change() { TekenRoteerTekst(); }

void TextRotate::HScroll2_Change(int index)
{
    Bouw::KleurSchuiven{HScroll2, Label6, Label5}.Toon(index);
    TekenVoorbeeld();
}

void TextRotate::Check1_Click(int) { TekenVoorbeeld(); }

void TextRotate::Check2_Click()
{
    Text1->setEnabled(Check2->isChecked());
    TekenVoorbeeld();
}

void TextRotate::Check3_Click() { TekenVoorbeeld(); }

void TextRotate::Combo1_Click() { TekenVoorbeeld(); }

void TextRotate::Combo2_Change()
{
    // An emptied size box leaves both drawings as they are.
    if (!Combo2->currentText().isEmpty())
        TekenVoorbeeld();
}

void TextRotate::Combo2_Click() { TekenVoorbeeld(); }

void TextRotate::Text1_Change() { TekenVoorbeeld(); }

void TextRotate::Text2_Change() { TekenVoorbeeld(); }

void TextRotate::ExportKnop_Click()
{
    if (kader_->ExportNaarClipPic(Pic->surface()))
        accept();
}

void TextRotate::CancelKnop_Click() { reject(); }
