/*
 * Builds the settings window, loads it from the Algemeen settings and writes them back on Ok. The
 * three colour sliders feed the swatch through Bouw::KleurSchuiven, which HScroll1_Change calls
 * for the slider that moved; the eraser list echoes its text in Label6. Reset puts the start
 * values in the controls and also writes the border colour to Algemeen at once, while caption and
 * eraser size wait for Ok; Cancel closes without writing anything more.
 */
#include "ConfigForm.h"

#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

using Layout::Place;
using Vb::RGB;

namespace {
// Hands Vensters the name and a factory that creates a new ConfigForm.
const Vensters::Registreer registratie("ConfigForm", [] { return new ConfigForm; });

// The slider panel in twips: three 240-high sliders stacked from top 900 end at 900 + 3 * 240 =
// 1620.
constexpr double SchuifLinks = 630, SchuifBoven = 900, SchuifBreedte = 2400, SchuifHoogte = 240;
} // namespace

ConfigForm::ConfigForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Instellingen"), 6900, 3600, RGB(210, 210, 170));
    // Stripes on every second pixel row.
    DrawRuling(RGB(190, 190, 160), 30);
    BouwBesturing();

    // The load state: the settings of this run. The sliders raise their
    // handler, which shows the colour; the eraser size shows in its caption.
    Text1->setText(Algemeen::KalenderTekst);
    // The channels in slider order: red, green, blue.
    const int kleur[3] = {Algemeen::RandKleurR, Algemeen::RandKleurG, Algemeen::RandKleurB};
    for (int i = 0; i < 3; ++i) {
        HScroll1[std::size_t(i)]->setValue(kleur[i]);
        Label4[std::size_t(i)]->setCaption(QString::number(kleur[i]));
    }
    Combo1->setEditText(QString::number(Algemeen::GumGrootte));
    Label6->setCaption(QStringLiteral("Grootte Gum (") + QString::number(Algemeen::GumGrootte) + QStringLiteral(")"));
}

void ConfigForm::BouwBesturing()
{
    // The calendar caption.
    Text1 = Bouw::Tekstvak(this, QString(), RGB(240, 240, 240), RGB(0, 0, 0), 120, 120, 6540, 315);
    Label8 = Bouw::Bijschrift(this, QStringLiteral("Tekst onder afbeelding kalender"), 120, 480, RGB(60, 60, 60));

    // The border colour: its swatch, and the sliders on their panel with their values beside them.
    Label2 = Bouw::Staal(this, RGB(Algemeen::RandKleurR, Algemeen::RandKleurG, Algemeen::RandKleurB), 120,
                         SchuifBoven - 30, 390, 810);
    // A black panel 30 twips larger than the sliders on each side: 2400 + 60 wide and 720 + 60
    // high.
    Label1 = Bouw::Staal(this, RGB(0, 0, 0), SchuifLinks - 30, SchuifBoven - 30, SchuifBreedte + 60,
                         3 * SchuifHoogte + 60);
    static const Vb::Color waardeKleur[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    for (int i = 0; i < 3; ++i) {
        VbScrollBar *sb = Bouw::Schuif(this, 0, 255, 0, SchuifLinks, SchuifBoven + SchuifHoogte * i, SchuifBreedte,
                                       SchuifHoogte);
        // A click in the track moves the channel by 16.
        sb->setPageStep(16);
        HScroll1[std::size_t(i)] = sb;
        Label4[std::size_t(i)] = Bouw::Bijschrift(this, QString(), SchuifLinks + SchuifBreedte + 90,
                                                  SchuifBoven + SchuifHoogte * i, waardeKleur[i],
                                                  Vb::FontSpec{QStringLiteral("Arial"), 9, true});
    }

    // The eraser size.
    Combo1 = Bouw::Lijst(this, RGB(0, 40, 0), RGB(230, 230, 230), true);
    Layout::SetFont(Combo1, QStringLiteral("Arial"), 9, true);
    Place(Combo1, 4200, SchuifBoven - 30, 900, 315);
    // Sizes 10 to 90 in steps of 5: 17 items, of which index 2 is 20.
    for (int g = 10; g <= 90; g += 5)
        Combo1->addItem(QString::number(g));
    Label6 = Bouw::Bijschrift(this, QString(), 5190, SchuifBoven + 15, RGB(64, 64, 64));

    // The remaining labels and the buttons.
    Label3 = Bouw::Bijschrift(this, QStringLiteral("Randkleur om kaart bij afdrukken"), 120,
                              SchuifBoven + 3 * SchuifHoogte + 90, RGB(64, 64, 64));
    ResetKnop = VistaButton::TextButton(this, QStringLiteral("Reset"), 120, 2760);
    Label5 = Bouw::Bijschrift(this, QStringLiteral("Reset alle gemaakte wijzigingen"), 1200, 2850, RGB(60, 60, 60));
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 4560, 2760);
    OkKnop = VistaButton::TextButton(this, QStringLiteral("Ok"), 5640, 2760);
    OkKnop->setToolTip(QStringLiteral(" Wijzigingen Opslaan "));

    // Handlers.
    Bouw::KleurSchuiven{HScroll1, Label4, Label2}.Koppel(this, [this](int i) { HScroll1_Change(i); });
    connect(Combo1, &QComboBox::editTextChanged, this, &ConfigForm::Combo1_Change);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &ConfigForm::Combo1_Click);
    connect(ResetKnop, &VistaButton::Click, this, &ConfigForm::ResetKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &ConfigForm::CancelKnop_Click);
    connect(OkKnop, &VistaButton::Click, this, &ConfigForm::OkKnop_Click);
}

void ConfigForm::HScroll1_Change(int index)
{
    if (index < 0 || index > 2)
        return;
    Bouw::KleurSchuiven{HScroll1, Label4, Label2}.Toon(index);
}

void ConfigForm::Combo1_Change()
{
    Label6->setCaption(QStringLiteral("Grootte Gum (") + Combo1->currentText() + QStringLiteral(")"));
}

void ConfigForm::Combo1_Click() { Combo1_Change(); }

void ConfigForm::OkKnop_Click()
{
    Algemeen::KalenderTekst = Text1->text();
    Algemeen::RandKleurR = HScroll1[0]->value();
    Algemeen::RandKleurG = HScroll1[1]->value();
    Algemeen::RandKleurB = std::int16_t(HScroll1[2]->value());
    // Val reads the leading number, so "25 px" gives 25 and text without a number gives 0; "22.5"
    // rounds half to even to 22.
    Algemeen::GumGrootte = Vb::CLng(Vb::Val(Combo1->currentText())); // half to even, capped
    accept();
}

void ConfigForm::ResetKnop_Click()
{
    // The caption goes only into the text field; it reaches Algemeen when Ok is pressed.
    Text1->setText(Algemeen::StandaardKalenderTekst());
    Algemeen::RandKleurR = Algemeen::StartRandKleur;
    Algemeen::RandKleurG = Algemeen::StartRandKleur;
    Algemeen::RandKleurB = Algemeen::StartRandKleur;
    Label2->setBackColor(RGB(Algemeen::StartRandKleur, Algemeen::StartRandKleur, Algemeen::StartRandKleur));
    for (int i = 0; i < 3; ++i) {
        Label4[std::size_t(i)]->setCaption(QString::number(Algemeen::StartRandKleur));
        HScroll1[std::size_t(i)]->setValue(Algemeen::StartRandKleur);
    }
    // Index 2 is the item 20 added in BouwBesturing.
    Combo1->setCurrentIndex(2);
    Combo1->setEditText(Combo1->itemText(2)); // also when that item was chosen and then typed over
}

void ConfigForm::CancelKnop_Click() { reject(); }
