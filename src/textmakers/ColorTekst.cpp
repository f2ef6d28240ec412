#include "ColorTekst.h"

#include "kern/RegenboogTekst.h"
#include "button/VistaButton.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Willekeur.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

using Vb::RGB;

namespace {

const Vensters::Registreer registratie("ColorTekst", [] { return new ColorTekst; });

constexpr Vb::Color Achtergrond = 210 + 256 * 210 + 65536 * 170; // RGB(210, 210, 170)
constexpr Vb::Color Lijnen = 190 + 256 * 190 + 65536 * 140;      // RGB(190, 190, 140)

// The drawing area, outer size in twips (546 x 200 pixels).
constexpr double TekenBreedte = 8190, TekenHoogte = 3000;

QComboBox *grootteLijst(QWidget *parent, double left, const QString &tip, const QString &start)
{
    QComboBox *c = Bouw::Lijst(parent, RGB(255, 255, 255), RGB(0, 0, 0), true, left, 270, 720, 330);
    for (int grootte = 20; grootte <= 80; grootte += 2)
        c->addItem(QString::number(grootte));
    c->setToolTip(tip);
    c->setCurrentIndex(c->findText(start));
    return c;
}

} // namespace

ColorTekst::ColorTekst(QWidget *parent) : Form(parent), kast_(std::make_unique<RegenboogTekst::Letterkast>())
{
    Opmaak(QStringLiteral("Regenboog Tekst"), 8550, 4890, Achtergrond);
    DrawRuling(Lijnen, 30);
    BouwBesturing();

    // The load state: the width line and its caption at the slider's start
    // value, the invitation to press Start, and the line pitch and the faces
    // the characters are drawn in.
    HScroll1_Change();
    Vb::Surface &s = Pic->surface();
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 12};
    s.CurrentX = 240;
    s.CurrentY = 85;
    s.Print(QStringLiteral("Klik op Start"));
    Willekeur::Randomize();
    // The line pitch: the height of "A" at the smallest size the window starts with.
    s.Font.Size = Vb::Val(Combo1->currentText());
    RegelHoogte = float(s.TextHeight(QStringLiteral("A")));
    Lettertypen = {QStringLiteral("Times New Roman"), QStringLiteral("Courier New"), QStringLiteral("Comic Sans MS"),
                   QStringLiteral("Arial")};
}

ColorTekst::~ColorTekst() = default;

void ColorTekst::BouwBesturing()
{
    // The text, the smallest and largest size, and Start.
    Text1 = Bouw::Tekstvak(this, QStringLiteral("Voorbeeld van regenboogtekst"), 120, 270, 3600, 330);
    Label3 = Bouw::Bijschrift(this, QStringLiteral("Min.     Max."), 3870, 45);
    Combo1 = grootteLijst(this, 3840, QStringLiteral(" Minimale Tekstgrootte "), QStringLiteral("20"));
    Combo2 = grootteLijst(this, 4620, QStringLiteral(" Maximale Tekstgrootte "), QStringLiteral("30"));
    OkKnop = VistaButton::TextButton(this, QStringLiteral("Start"), 5490, 255, 990, 360);

    // The drawing area under a black rule, with the band that follows its
    // mouse and the grey line where lines of text end.
    Label1 = Bouw::Vlak(this, RGB(0, 0, 0), 120, 705, TekenBreedte, 45);
    Pic = new PictureBox(this);
    Pic->setBorderStyle(1);
    Pic->surface().BackColor = RGB(255, 255, 255);
    Pic->Move(120, 810, TekenBreedte, TekenHoogte);
    Pic->surface().Cls();
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);
    Layer = kader_->Layer();
    Line1 = Pic->addLine();
    Line1->borderColor = RGB(192, 192, 192);
    Line1->setVisible(true);

    // The width of the lines, the instruction shown after Start, and the buttons.
    HScroll1 = Bouw::Schuif(this, 20, 500, 20, 120, 3900, 2400, 240);
    Label2 = Bouw::Bijschrift(this, QString(), 120, 4170);
    Label4 = Bouw::Uitleg(
        this, QStringLiteral("Maak met ingedrukte linkermuisknop een rechthoek om de tekst heen, klik dan op 'Export'"),
        2700, 3840, 3450, 600);
    Label4->hide();
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6300, 3915, 990, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7320, 3915, 990, 360);

    // Handlers.
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    connect(OkKnop, &VistaButton::Click, this, &ColorTekst::OkKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &ColorTekst::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &ColorTekst::CancelKnop_Click);
    vooruit_ = new QTimer(this);
    connect(vooruit_, &QTimer::timeout, this, &ColorTekst::MaakVooruit);
}

// ---------------------------------------------------------------- width

void ColorTekst::HScroll1_Change()
{
    const int waarde = HScroll1->value();
    Label2->setCaption(QStringLiteral("Tekstbreedte (") + QString::number(510 - waarde) + QLatin1Char(')'));
    Line1->setPoints(540 - waarde, 0, 540 - waarde, 200);
}


// ---------------------------------------------------------------- Start

void ColorTekst::OkKnop_Click()
{
    const double maximaal = Vb::Val(Combo2->currentText()), minimaal = Vb::Val(Combo1->currentText());
    // A size that is no number, 0, negative or beyond the largest font draws nothing.
    if (!RegenboogTekst::BruikbareGrootte(minimaal) || !RegenboogTekst::BruikbareGrootte(maximaal)) {
        Dialogs::MsgBox(QStringLiteral("Ongeldige tekstgrootte,") + Dialogs::CrLf() +
                            QStringLiteral("kies een grootte van 1 tot en met 2160..."),
                        Dialogs::vbOKOnly);
        return;
    }
    if (maximaal < minimaal) {
        Dialogs::MsgBox(QStringLiteral("Maximale grootte is kleiner dan de minimale grootte,") + Dialogs::CrLf() +
                            QStringLiteral("wijzig een van beide..."),
                        Dialogs::vbOKOnly);
        return;
    }
    MinimaleGrootte = Vb::CInt(minimaal);
    MaximaleGrootte = Vb::CInt(maximaal);

    RegenboogTekst::Teken(Pic->surface(), Text1->text(),
                          {Lettertypen, MinimaleGrootte, MaximaleGrootte, HScroll1->value(), RegelHoogte}, *kast_);
    Label4->show();
    vooruit_->start(0);
}

void ColorTekst::MaakVooruit()
{
    // Eight fonts take about a millisecond: the window stays quick to answer.
    if (kast_->MaakVooruit(Lettertypen, MinimaleGrootte, MaximaleGrootte, 8) == 0)
        vooruit_->stop();
}

// ---------------------------------------------------------------- band and buttons

void ColorTekst::ExportKnop_Click()
{
    // Without a band: "Selecteer met ingedrukte linkermuisknop een rechthoek ..."
    if (kader_->ExportNaarClipPic(Pic->surface()))
        accept();
}

void ColorTekst::CancelKnop_Click() { reject(); }
