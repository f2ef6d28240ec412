#include "SterForm.h"

#include "kern/Ster.h"

#include "button/VistaButton.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QComboBox>

#include <algorithm>

using Vb::RGB;

namespace {
const Vensters::Registreer registratie("SterForm", [] { return new SterForm; });

constexpr Vb::Color Achtergrond = 230 + 256 * 230 + 65536 * 180;
constexpr Vb::Color Wit = 255 + 256 * 255 + 65536 * 255;
constexpr Vb::Color Zwart = 0;
const Vb::Color WaardeKleur[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};

constexpr double Rechts = 4800;        // left edge of the right-hand column
constexpr double SchuifBreedte = 1800; // a colour slider; the size sliders are twice as wide
constexpr double SchuifHoogte = 240;

// Three colour sliders on their black backdrop from `top`, their value labels
// beside them and the group's caption right of those.
Bouw::KleurSchuiven kleurGroep(QWidget *parent, double top, VbLabel *&backdrop, VbLabel *&caption,
                                const QString &tekst)
{
    backdrop = Bouw::Staal(parent, Zwart, Rechts, top, SchuifBreedte + 60, 3 * SchuifHoogte + 60);
    Bouw::KleurSchuiven groep;
    for (int i = 0; i < 3; ++i) {
        const double y = top + 30 + SchuifHoogte * i;
        groep.Schuif[std::size_t(i)] = Bouw::Schuif(parent, 0, 255, 0, Rechts + 30, y, SchuifBreedte, SchuifHoogte);
        groep.Waarde[std::size_t(i)] = Bouw::Bijschrift(parent, QStringLiteral("0"), Rechts + SchuifBreedte + 150, y + 15,
                                                        WaardeKleur[i]);
    }
    caption = Bouw::Bijschrift(parent, tekst, Rechts + SchuifBreedte + 660, top + 30 + SchuifHoogte + 15);
    return groep;
}

// A size slider, twice as wide, on its backdrop, with its caption under it.
VbScrollBar *maatSchuif(QWidget *parent, int value, double top, VbLabel *&backdrop, VbLabel *&caption,
                        const QString &tekst)
{
    backdrop = Bouw::Staal(parent, Zwart, Rechts, top, 2 * SchuifBreedte + 60, SchuifHoogte + 60);
    VbScrollBar *s = Bouw::Schuif(parent, 10, 150, value, Rechts + 30, top + 30, 2 * SchuifBreedte, SchuifHoogte);
    caption = Bouw::Bijschrift(parent, tekst, Rechts + 30, top + SchuifHoogte + 90);
    return s;
}

} // namespace

SterForm::SterForm(QWidget *parent) : Form(parent)
{
    // The two-line instruction under the drawing area needs a few pixels more
    // than the outer size of 8760 x 5490 twips leaves.
    Opmaak(QStringLiteral("Sterren en Achthoeken"), Klantmaat{8640, 5160}, Achtergrond);
    DrawRuling(RGB(190, 190, 160), 2);
    BouwBesturing();

    // The load state: the second line width is chosen and the facet colours
    // are set; each change sets its label. The figure is drawn once, now that
    // every control has its start value.
    Combo1->setCurrentIndex(1);
    const int rechterKleur[3] = {170, 150, 130}, linkerKleur[3] = {130, 150, 170};
    for (std::size_t i = 0; i < 3; ++i) {
        HScroll3[i]->setValue(rechterKleur[i]);
        HScroll4[i]->setValue(linkerKleur[i]);
    }
    startwaarden_ = true;
    TekenSter();
}

SterForm::~SterForm() = default;

void SterForm::BouwBesturing()
{
    // The drawing area, with the band that follows its mouse.
    Pic = new PictureBox(this);
    Pic->setBorderStyle(1);
    Pic->surface().BackColor = Wit;
    Pic->Move(150, 150, 4500, 4500);
    Pic->surface().Cls();
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);

    // The right-hand column: the two facet colours, thickness and size, and
    // the width of the black lines (filling the list raises nothing).
    const Bouw::KleurSchuiven rechts =
        kleurGroep(this, 150, Label3, Label5, QStringLiteral("Rechtervlak"));
    const Bouw::KleurSchuiven links = kleurGroep(this, 1080, Label9, Label11, QStringLiteral("Linkervlak"));
    HScroll3 = rechts.Schuif;
    Label4 = rechts.Waarde;
    HScroll4 = links.Schuif;
    Label10 = links.Waarde;
    HScroll1 = maatSchuif(this, 50, 2040, Label1, Label6, QStringLiteral("Dikte Ster"));
    HScroll2 = maatSchuif(this, 10, 2760, Label2, Label7, QStringLiteral("Afmeting Ster"));
    Combo1 = Bouw::Lijst(this, RGB(0, 0, 40), RGB(230, 230, 250), true, Rechts, 3480, 900, 315);
    for (int w = 1; w <= 5; ++w)
        Combo1->addItem(QString::number(w));
    Label8 = Bouw::Bijschrift(this, QStringLiteral("Lijndikte"), Rechts + 990, 3525);

    // The instruction and the buttons.
    Label12 = Bouw::Bijschrift(this,
                               QStringLiteral("Maak met ingedrukte linkermuisknop een rechthoek om de ster,") +
                                   QStringLiteral("\n") +
                                   QStringLiteral("klik dan op de button 'Export' om deze op het ontwerp te "
                                                  "plaatsen."),
                               150, 4710);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6480, 4560);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7560, 4560);

    // Handlers.
    Bouw::Volg(HScroll1, this, [this] { TekenSter(); });
    Bouw::Volg(HScroll2, this, [this] { TekenSter(); });
    rechts.Koppel(this, [this](int i) { HScroll3_Change(i); });
    links.Koppel(this, [this](int i) { HScroll4_Change(i); });
    connect(Combo1, &QComboBox::editTextChanged, this, &SterForm::Combo1_Change);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &SterForm::Combo1_Click);
    connect(CancelKnop, &VistaButton::Click, this, &SterForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &SterForm::ExportKnop_Click);
}

Bouw::KleurSchuiven SterForm::rechterSchuiven() const { return Bouw::KleurSchuiven{HScroll3, Label4, nullptr}; }
Bouw::KleurSchuiven SterForm::linkerSchuiven() const { return Bouw::KleurSchuiven{HScroll4, Label10, nullptr}; }

void SterForm::HScroll3_Change(int index) { vlakKleur(rechterSchuiven(), index); }

void SterForm::HScroll4_Change(int index) { vlakKleur(linkerSchuiven(), index); }

void SterForm::vlakKleur(const Bouw::KleurSchuiven &groep, int index)
{
    groep.Toon(index);
    TekenSter();
}

void SterForm::Combo1_Change() { TekenSter(); }

void SterForm::Combo1_Click() { Combo1_Change(); }

void SterForm::TekenSter()
{
    if (!startwaarden_)
        return;
    // A typed width that is empty, 0 or no number keeps the last valid one.
    const int typed = Vb::CInt(Vb::Val(Combo1->currentText()));
    if (typed >= 1)
        Lijndikte = std::min(typed, GrootsteLijndikte);
    Ster::Teken(Pic->surface(), HScroll1->value(), HScroll2->value(), RechterVlak(), LinkerVlak(), Lijndikte);
}

void SterForm::ExportKnop_Click()
{
    if (kader_->ExportNaarClipPic(Pic->surface()))
        accept();
}

void SterForm::CancelKnop_Click() { reject(); }
