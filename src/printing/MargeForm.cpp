/*
 * Builds the margins window: one editable millimetre list and one letter per margin setting,
 * beside a picture explaining the letters. The rows come from Marges::Rijen, are loaded with each
 * setting in whole millimetres, and are written back through Marges::Zet only when Ok is pressed;
 * Cancel leaves the settings as they were.
 */
#include "MargeForm.h"

#include "kern/Marges.h"
#include "kern/Voorbeelden.h"
#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QComboBox>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("MargeForm", [] { return new MargeForm; });
} // namespace

MargeForm::MargeForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Marges bij het Afdrukken"), 8400, 4800, RGB(194, 206, 153));
    BouwBesturing();

    // The load state: every row shows its setting in whole millimetres.
    for (int i = 0; i < Marges::Aantal; ++i)
        Combo1[std::size_t(i)]->setEditText(Marges::AlsMillimeters(Marges::Waarde(i)));
}

void MargeForm::BouwBesturing()
{
    // The picture that explains the letters, and a row of millimetres and its letter for each setting.
    Image1 = new PictureBox(this);
    Image1->setPicture(Voorbeelden::MargeUitleg());
    Image1->move(0, 0);
    // Rows are 420 twips apart: row i's list at top 240 + 420 * i, its letter 15 twips lower.
    for (int i = 0; i < Marges::Aantal; ++i) {
        const Marges::Rij &rij = Marges::Rijen[std::size_t(i)];
        QComboBox *c = Bouw::Lijst(this, RGB(30, 0, 0), RGB(230, 230, 230), true);
        Layout::SetFont(c, QStringLiteral("Arial"), 9, true);
        Place(c, 6180, 240 + 420 * i, 900, 315);
        // Every whole millimetre from rij.van to rij.tot inclusive; van 0 and tot 20 would give 21
        // items.
        for (int mm = rij.van; mm <= rij.tot; ++mm)
            c->addItem(QString::number(mm));
        Combo1[std::size_t(i)] = c;
        // The first four letters are near-black, the remaining ones blue.
        Label1[std::size_t(i)] = Bouw::Bijschrift(this, QString::fromLatin1(rij.letter), 7200, 255 + 420 * i,
                                                  i < 4 ? RGB(20, 20, 20) : RGB(0, 0, 230),
                                                  Vb::FontSpec{QStringLiteral("Arial"), 12, true});
    }

    // The unit and the buttons.
    Label2 = Bouw::Bijschrift(this, QStringLiteral("Alle maten in Millimeters"), 120, 4050, RGB(64, 64, 64),
                              Vb::FontSpec{QStringLiteral("Arial"), 9});
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6120, 3840);
    OkKnop = VistaButton::TextButton(this, QStringLiteral("Ok"), 7170, 3840);
    OkKnop->setToolTip(QStringLiteral(" Marges Opslaan "));

    // Handlers.
    connect(CancelKnop, &VistaButton::Click, this, &MargeForm::CancelKnop_Click);
    connect(OkKnop, &VistaButton::Click, this, &MargeForm::OkKnop_Click);
}

void MargeForm::OkKnop_Click()
{
    for (int i = 0; i < Marges::Aantal; ++i)
        Marges::Zet(i, Combo1[std::size_t(i)]->currentText());
    accept();
}

void MargeForm::CancelKnop_Click() { reject(); }
