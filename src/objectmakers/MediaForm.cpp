#include "MediaForm.h"

#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Plaatjesvel.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

using Vb::RGB;

namespace {
const Vensters::Registreer registratie("MediaForm", [] { return new MediaForm; });

constexpr Vb::Color WindowColour = 210 + 256 * 210 + 65536 * 170;
constexpr Vb::Color Liniering = 190 + 256 * 190 + 65536 * 160;

QString teller(int n) { return QStringLiteral("Logo (%1 / 45)").arg(n + 1); }
} // namespace

MediaForm::MediaForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Social Media Logo's"), 6600, 2700, WindowColour);
    DrawRuling(Liniering, 30);
    BouwBesturing();

    // The load state: the sheet. Without it (or with too small a one) the
    // window says so, the preview stays empty, the slider is idle and Export
    // is refused. The last logo ends 50 pixels into its cell: the strips
    // after it need not be there.
    VelGeladen = Plaatjesvel::Laad(BackPic, QString::fromLatin1(VelBestand),
                                   QSize((PerRij - 1) * Stap + Maat, (Aantal / PerRij - 1) * Stap + Maat));
    if (VelGeladen) {
        ToonLogo(0);
    } else {
        InfoLabel->setCaption(QStringLiteral("Fout bij het laden van de afbeeldingen!"));
        HScroll1->setEnabled(false);
        ExportKnop->setEnabled(false);
    }
}

void MediaForm::BouwBesturing()
{
    // The green frame round the preview: 5 pixels to the left and above, 6 to the right and below.
    Label1 = Bouw::Staal(this, RGB(0, 128, 0), 180 - 75, 180 - 75, 750 + 75 + 90, 750 + 75 + 90);
    Pic = new PictureBox(this);
    Pic->surface().BackColor = RGB(255, 255, 255);
    Pic->Move(180, 180, 750, 750);
    Pic->surface().Cls();

    // The slider on its dark red panel, two pixels larger on every side, the counter under it.
    Label2 = Bouw::Staal(this, RGB(64, 0, 0), 1260 - 30, 300 - 30, 2400 + 60, 255 + 60);
    HScroll1 = Bouw::Schuif(this, 0, Aantal - 1, 0, 1260, 300, 2400, 255);
    HScroll1->setPageStep(1);
    Label3 = Bouw::Bijschrift(this, teller(0), 1260, 660);

    // The instruction and the buttons.
    InfoLabel = Bouw::Uitleg(this,
                             QStringLiteral("Selecteer d.m.v. de schuifregelaar \u00e9\u00e9n van de 45 logo's, ") +
                                 QStringLiteral("klik dan op de button 'Export' om het logo op het orgineel ontwerp "
                                                "te plaatsen"),
                             3900, 150, 2400, 1200);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 4380, 1710, 930, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 5400, 1710, 900, 360);

    // Handlers.
    Bouw::Volg(HScroll1, this, [this] { HScroll1_Change(); });
    connect(ExportKnop, &VistaButton::Click, this, &MediaForm::ExportKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &MediaForm::CancelKnop_Click);
}

void MediaForm::ToonLogo(int n)
{
    Vb::Surface &s = Pic->surface();
    Plaatjesvel::KopieerCel(s, 0, 0, BackPic.image(), Plaatjesvel::Hoek(n, PerRij, Stap, Stap), Maat, Maat);
    s.Line(0, 0, Maat - 1, Maat - 1, RGB(255, 255, 255), Vb::Surface::Box);
    Label3->setCaption(teller(n));
    Pic->Refresh();
}

void MediaForm::HScroll1_Change()
{
    if (VelGeladen)
        ToonLogo(HScroll1->value());
}

void MediaForm::ExportKnop_Click()
{
    if (!VelGeladen)
        return; // there is no logo to hand over; the window tells why
    Kaart::Bestemming().ExportNaarClipPic(
        Pic->surface().image(),
        QStringLiteral("Beweeg het logo met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    accept();
}

void MediaForm::CancelKnop_Click() { reject(); }
