#include "RotateTekst.h"

#include "Tekenvlak.h"
#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using Layout::Place;
using Vb::RGB;

namespace {

const Vensters::Registreer registratie("RotateTekst", [] { return new RotateTekst; });

constexpr Vb::Color Achtergrond = 210 + 256 * 210 + 65536 * 170; // RGB(210, 210, 170)
constexpr Vb::Color LichtGrijs = 230 + 256 * 230 + 65536 * 230;  // text of the dark boxes
constexpr int Stap = 15;                                          // degrees per press

// The start points in pixels of Pic: its centre, and near its lower left corner.
constexpr float StartMidden[2] = {200, 180};
constexpr float StartLinksonder[2] = {5, 310};

QComboBox *lijst(QWidget *parent, double left, double top, double width)
{
    return Bouw::Lijst(parent, RGB(0, 40, 0), LichtGrijs, true, left, top, width, 330);
}

QCheckBox *vinkje(QWidget *parent, const QString &caption, double top, const Vb::FontSpec &stijl)
{
    return Bouw::Vinkje(parent, caption, Achtergrond, 6270, top, 1950, 270, stijl);
}

} // namespace

RotateTekst::RotateTekst(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Rotatie Tekst"), 8460, 6840, Achtergrond);
    BouwBesturing();

    // The load state: faces and sizes, the centre as start point, the text,
    // and the opening drawing at 0 degrees.
    Combo2->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                      QStringLiteral("Comic Sans MS")});
    Combo2->setCurrentIndex(0);
    for (int grootte = 10; grootte <= 50; grootte += 2)
        Combo1->addItem(QString::number(grootte));
    Combo1->setCurrentIndex(10);
    Option1[0]->setChecked(true);
    Text1->setText(QStringLiteral("Voorbeeld"));
    StartKnop_Click();
}

RotateTekst::~RotateTekst() = default;

void RotateTekst::BouwBesturing()
{
    // The text and its face above the drawing area, with the instruction and
    // the band that follows the area's mouse.
    Text1 = Bouw::Tekstvak(this, QString(), RGB(30, 0, 0), LichtGrijs, 120, 120, 3000, 330);
    Combo2 = lijst(this, 3240, 120, 2910);
    Pic = Tekenvlak::Maak(this, 120, 570, 400, 360);
    Label6 = Tekenvlak::Instructielabel(Pic);
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);
    Layer = kader_->Layer();

    // The column right of the drawing area: size, start point and styles,
    // each style's caption shown in its own style.
    Label1 = Bouw::Bijschrift(this, QStringLiteral("Grootte"), 6270, 570);
    Combo1 = lijst(this, 6270, 810, 1050);
    Label2 = Bouw::Bijschrift(this, QStringLiteral("Startpositie Tekst"), 6270, 1290);
    const char *const posities[2] = {"Midden", "Linksonder"};
    for (std::size_t i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(posities[i]), this);
        Layout::SetBackColor(Option1[i], Achtergrond);
        Place(Option1[i], 6270, 1530 + 270 * double(i), 1950, 270);
    }
    Check1 = vinkje(this, QStringLiteral("Vet gedrukt"), 2190, {.Bold = true});
    Check2 = vinkje(this, QStringLiteral("Schuinschrift"), 2460, {.Italic = true});
    Check3 = vinkje(this, QStringLiteral("Onderstreept"), 2730, {.Underline = true});

    // The colour: three sliders on their black frame, and the swatch.
    Label3 = Bouw::Staal(this, RGB(0, 0, 0), 6270, 3150, 1470, 885);
    for (std::size_t i = 0; i < 3; ++i)
        HScroll1[i] = Bouw::Schuif(this, 0, 255, 0, 6300, 3180 + 285 * double(i), 1410, 255);
    Label4 = Bouw::Staal(this, RGB(0, 0, 0), 7800, 3150, 420, 885);

    // The angle of the last drawing and the buttons.
    Label7 = Bouw::Bijschrift(this, QStringLiteral("0 Graden"), 6270, 4230, RGB(0, 64, 0),
                              Vb::FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true});
    Bouw::Cijferafstand(Label7);
    Label5 = Bouw::Bijschrift(this, QStringLiteral("Starten"), 6270, 4710);
    StartKnop = VistaButton::TextButton(this, QStringLiteral("Rotate"), 7230, 4650);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6270, 5640, 960);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7260, 5640, 960);

    // Handlers.
    Bouw::KleurSchuiven{HScroll1, {}, Label4}.Koppel(this, [this](int i) { HScroll1_Change(i); });
    connect(StartKnop, &VistaButton::Click, this, &RotateTekst::StartKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &RotateTekst::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &RotateTekst::CancelKnop_Click);
}

void RotateTekst::StartKnop_Click()
{
    const int weight = Check1->isChecked() ? 600 : 400;
    const bool italic = Check2->isChecked();
    const bool underline = Check3->isChecked();
    const float *start = Option1[0]->isChecked() ? StartMidden : StartLinksonder;

    Vb::Surface &s = Pic->surface();
    s.ForeColor = Label4->BackColor();
    s.clearPicture();

    // The size is the leading number of its text, rounded half to even; a
    // number beyond 32 bits is limited, and the font record limits the height.
    const int height = Vb::CLng(Vb::Val(Combo1->currentText()));
    PrintGedraaideTekst(Text1->text(), start[0], start[1], Combo2->currentText(), height, weight, draaiHoek_ * 10,
                        italic, underline, false);

    Label7->setCaption(QString::number(draaiHoek_) + QStringLiteral(" Graden"));
    draaiHoek_ += Stap;
    if (draaiHoek_ >= 360)
        draaiHoek_ = 0;
}

void RotateTekst::PrintGedraaideTekst(const QString &text, float x, float y, const QString &face, int height,
                                      int weight, int escapement, bool italic, bool underline, bool strikeout)
{
    // The font for this drawing alone; the platform chooses its width.
    const Gdi::LogFont lf{.Height = height,
                          .Width = 0,
                          .Escapement = escapement,
                          .Orientation = escapement,
                          .Weight = weight,
                          .Italic = italic,
                          .Underline = underline,
                          .StrikeOut = strikeout,
                          .Quality = Gdi::DEFAULT_QUALITY,
                          .FaceName = face};
    Vb::Surface &s = Pic->surface();
    s.CurrentX = x;
    s.CurrentY = y;
    Gdi::TextOut(s, s.toPx(x), s.toPx(y), text, lf);
}

void RotateTekst::HScroll1_Change(int index) { Bouw::KleurSchuiven{HScroll1, {}, Label4}.Toon(index); }

void RotateTekst::ExportKnop_Click()
{
    if (kader_->ExportNaarClipPic(Pic->surface()))
        accept();
}

void RotateTekst::CancelKnop_Click() { reject(); }
