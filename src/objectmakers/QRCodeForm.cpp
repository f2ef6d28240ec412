/*
 * Turns a line of text into a QR bitmap and hands it to the card. "Fast" and "Generate" share one
 * path: Voorbereiding checks the typed name and makes the QRCode folder, Doelbestand builds the
 * path, a QrLib call writes the file, the file is read back into the drawing area, and Meld
 * reports the outcome. A file that was written but cannot be read back counts as NietGeschreven.
 * The three sliders drive the background swatch Label7, whose colour Generate passes on as the
 * code's background. Export hands the drawing area to the card and closes the window.
 */
#include "QRCodeForm.h"

#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Bibliotheek.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/QrLib.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("QRCodeForm", [] { return new QRCodeForm; });

// Colours are packed as red + 256 * green + 65536 * blue, so Achtergrond is red 230, green 230,
// blue 190.
constexpr Vb::Color Achtergrond = 230 + 256 * 230 + 65536 * 190;
constexpr Vb::Color LijstAchter = 0 + 256 * 0 + 65536 * 40;
constexpr Vb::Color LijstTekst = 230 + 256 * 230 + 65536 * 250;
constexpr Vb::Color Vensterkleur = 255 + 256 * 255 + 65536 * 255;
// The size in pixels that the Fast picture is stretched to in the drawing area.
constexpr int ViewMaat = 150;

const QString Titel = QStringLiteral("Generate en Save QR-Code");
const QString Hint = QStringLiteral("Beweeg de QR-Code met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// The one folder that both the name check and the file path use.
QString Map() { return Files::InProgramFolder(QStringLiteral("QRCode")); }

// Every failure message is a warning box with only OK, titled with the window's title.
void fout(const QString &tekst) { Dialogs::MsgBox(tekst, Dialogs::vbOKOnly | Dialogs::vbExclamation, Titel); }
} // namespace

QRCodeForm::QRCodeForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("QR-Code"), 8700, 4500, Achtergrond);
    BouwBesturing();

    // The load state: the file name raises its handler, which names the file under the text.
    Text2->setText(QStringLiteral("Voorbeeld"));
}

void QRCodeForm::BouwBesturing()
{
    // The drawing area in its panel, and the hidden box of the quick code.
    Label1 = Bouw::Staal(this, RGB(180, 180, 140), 120, 120, 2415, 2415);
    Pic = new PictureBox(this);
    Pic->surface().BackColor = Vensterkleur;
    Pic->Move(195, 195, 2250, 2250);
    Pic->surface().Cls();
    // Holds the Fast picture at its own size so that StretchBlt can scale it from there into Pic.
    BackPic = new PictureBox(this);
    BackPic->hide();

    // The text, with the line about the file under it.
    Text1 = Bouw::Tekstvak(this, QStringLiteral("https://www.voorbeeld.nl"), LijstAchter, LijstTekst, 120, 2655,
                           4500, 360);
    // Stays empty until Text2_Change fills it; the constructor's setText on Text2 triggers that.
    Label9 = Bouw::Uitleg(this, QString(), 120, 3090, 4500, 600);

    // The middle column: level, encoding, quiet zone, then the sizes.
    const double lijstLinks = 2700, lijstBreedte = 1320, bijschriftLinks = 4095;
    // The entry's position is the level that Niveau passes on: 0 is L and 3 is H.
    Combo1 = Bouw::Lijst(this, LijstAchter, LijstTekst, false, lijstLinks, 120, lijstBreedte, 315);
    Combo1->addItems({QStringLiteral("Level-L"), QStringLiteral("Level-M"), QStringLiteral("Level-Q"),
                      QStringLiteral("Level-H")});
    Combo1->setCurrentIndex(0);
    Label2 = Bouw::Bijschrift(this, QStringLiteral("Correction Level"), bijschriftLinks, 165);
    Combo2 = Bouw::Lijst(this, LijstAchter, LijstTekst, true, lijstLinks, 525, lijstBreedte, 315);
    Combo2->addItems({QStringLiteral("Alpfa"), QStringLiteral("Byte"), QStringLiteral("Numeric"),
                      QStringLiteral("Kanji"), QStringLiteral("Auto")});
    // "Auto", the fifth entry, is the starting encoding.
    Combo2->setCurrentIndex(4);
    Label3 = Bouw::Bijschrift(this, QStringLiteral("Encoding"), bijschriftLinks, 570);
    Combo3 = Bouw::Lijst(this, LijstAchter, LijstTekst, false, lijstLinks, 930, lijstBreedte, 315);
    Combo3->addItems({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                      QStringLiteral("20")});
    Combo3->setCurrentIndex(0);
    Label5 = Bouw::Bijschrift(this, QStringLiteral("Quiet Zone"), bijschriftLinks, 975);
    // The options are stacked 315 twips apart, so the third (150 pixels) sits at 1440 + 630 =
    // 2070.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        const QString maat = QString::number(Maten[i]);
        Option1[i] = new QRadioButton(maat + QStringLiteral(" x ") + maat + QStringLiteral(" Pixels"), this);
        Layout::SetBackColor(Option1[i], Achtergrond);
        Place(Option1[i], lijstLinks, 1440 + 315 * double(i), 1800, 270);
    }
    // The 125-pixel option starts checked; Generate also falls back to 125 when none is checked.
    Option1[1]->setChecked(true);

    // The right column: the background colour's sliders and swatch, then the file name.
    Label6 = Bouw::Staal(this, RGB(0, 0, 0), 5640, 120, 1800, 960);
    // Three sliders from 0 to 255, each starting at 255, so the swatch begins white; they are 300
    // twips apart.
    for (std::size_t i = 0; i < 3; ++i)
        HScroll1[i] = Bouw::Schuif(this, 0, 255, 255, 5670, 150 + 300 * double(i), 1740, 300);
    Label7 = Bouw::Staal(this, RGB(255, 255, 255), 7530, 120, 450, 960);
    Label8 = Bouw::Bijschrift(this, QStringLiteral("Achtergrondkleur"), 5640, 1155);
    Text2 = Bouw::Tekstvak(this, QString(), RGB(255, 255, 200), RGB(0, 0, 0), 5640, 1515, 2910, 330);
    Label4 = Bouw::Bijschrift(this, QStringLiteral("Naam doelbestand"), 5640, 1890);

    // The buttons.
    GenerateKnop = VistaButton::TextButton(this, QStringLiteral("Generate"), 4740, 2655, 990, 345);
    FastKnop = VistaButton::TextButton(this, QStringLiteral("Fast"), 5805, 2655, 990, 345);
    FastKnop->setToolTip(QStringLiteral(" 200 x 200 pixels "));
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6435, 3540);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7500, 3540);

    // Handlers.
    kleuren().Koppel(this, [this](int i) { HScroll1_Change(i); });
    // textChanged fires on every edit, so the file line under the text always follows the typed
    // name.
    connect(Text2, &QLineEdit::textChanged, this, &QRCodeForm::Text2_Change);
    connect(GenerateKnop, &VistaButton::Click, this, &QRCodeForm::GenerateKnop_Click);
    connect(FastKnop, &VistaButton::Click, this, &QRCodeForm::FastKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &QRCodeForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &QRCodeForm::ExportKnop_Click);
}

// Built anew on each call from the three sliders and the swatch; it holds no state of its own
// between calls.
Bouw::KleurSchuiven QRCodeForm::kleuren() const { return Bouw::KleurSchuiven{HScroll1, {}, Label7}; }

void QRCodeForm::HScroll1_Change(int index) { kleuren().Toon(index); }

void QRCodeForm::Text2_Change()
{
    Label9->setCaption(QStringLiteral("De afbeeldingen van de gemaakte QR-Code's worden ook opgeslagen in de map "
                                      "'QRCode' als... '") +
                       Text2->text() + QStringLiteral(".bmp'"));
}

// currentIndex is -1 when there is no current entry; max turns that into 0, Level-L.
int QRCodeForm::Niveau() const { return std::max(0, Combo1->currentIndex()); }

// findText matches exactly and case-sensitively by default, so a typed "byte" gives -1, and max
// turns it into 0, the first entry.
int QRCodeForm::Codering() const
{
    // What is typed into the field chooses the entry of that text, if any.
    return std::max(0, Combo2->findText(Combo2->currentText()));
}

QString QRCodeForm::Doelbestand(const QString &naam) { return Map() + QLatin1Char('/') + naam + QStringLiteral(".bmp"); }

bool QRCodeForm::Voorbereiding(const QString &naam) const
{
    // The name is checked before anything is written: one that IsPlainName refuses, or that holds
    // ".." anywhere (even "a..b"), stops both buttons.
    if (!Files::IsPlainName(naam) || naam.contains(QLatin1String(".."))) {
        fout(QStringLiteral("Geef het doelbestand een naam zonder '/', '\\' of '..'."));
        return false;
    }
    QDir().mkpath(Map()); // a folder already there is fine
    return true;
}

void QRCodeForm::Meld(int uitkomst, const QString &naam)
{
    const QString bestand = QStringLiteral("'") + naam + QStringLiteral(".bmp'");
    // Only Gelukt gets a plain confirmation; every other outcome, NietGeschreven from the callers
    // included, gets a warning.
    switch (uitkomst) {
    case QrLib::Gelukt:
        Dialogs::MsgBox(QStringLiteral("Deze QR-Code is opgeslagen in de map 'QRCode' als ") + bestand,
                        Dialogs::vbOKOnly, Titel);
        break;
    case QrLib::GeenTekst: fout(QStringLiteral("Typ eerst de tekst voor de QR-Code.")); break;
    // The text does not fit the chosen size, so the message asks for a shorter text or a larger
    // size.
    case QrLib::TeGroot:
        fout(QStringLiteral("Deze tekst past niet in een QR-Code van deze afmeting.") + Dialogs::CrLf() +
             QStringLiteral("Kies een kortere tekst of een grotere afmeting."));
        break;
    default:
        fout(QStringLiteral("De QR-Code kon niet worden opgeslagen in de map 'QRCode' als ") + bestand +
             QStringLiteral("."));
        break;
    }
}

void QRCodeForm::FastKnop_Click()
{
    const QString naam = Text2->text();
    if (!Voorbereiding(naam))
        return;
    const QString pad = Doelbestand(naam);
    // Fast takes only the text and the path; level, encoding, size and background colour are not
    // passed.
    int uitkomst = QrLib::FastQRCode(Text1->text(), pad);
    if (uitkomst == QrLib::Gelukt) {
        // Reading the file back confirms that it was written; an empty image turns the success
        // into NietGeschreven.
        const QImage beeld = Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens);
        if (beeld.isNull()) {
            uitkomst = QrLib::NietGeschreven;
        } else {
            BackPic->setPicture(beeld);
            // Scales the FastMaat square into the 150 x 150 corner at the top left of the drawing
            // area.
            Gdi::StretchBlt(Pic->surface(), 0, 0, ViewMaat, ViewMaat, BackPic->surface(), 0, 0, QrLib::FastMaat,
                            QrLib::FastMaat, Gdi::SRCCOPY);
            Pic->Refresh();
        }
    }
    Meld(uitkomst, naam);
}

void QRCodeForm::GenerateKnop_Click()
{
    const QString naam = Text2->text();
    if (!Voorbereiding(naam))
        return;
    const QString pad = Doelbestand(naam);
    // 125 is kept when no option is checked; otherwise the first checked option wins.
    int maat = Maten[1];
    for (std::size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked()) {
            maat = Maten[i];
            break;
        }
    // From the window come the swatch colour, the text, Niveau, Codering, the chosen size (width
    // and height) and the path; the other arguments are fixed.
    int uitkomst = QrLib::FullQRCode(-1, 0, Label7->BackColor(), 0, Text1->text(), Niveau(), Codering(), 0, 5, maat,
                                     maat, pad);
    if (uitkomst == QrLib::Gelukt) {
        const QImage beeld = Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens);
        if (beeld.isNull()) {
            uitkomst = QrLib::NietGeschreven;
        } else {
            // The picture at its own size from the top-left corner; the rest shows the background.
            Vb::Surface &s = Pic->surface();
            // Clearing first stops a smaller code from leaving the edges of an earlier, larger one
            // visible.
            s.Cls();
            s.PaintPicture(beeld, 0, 0);
            Pic->Refresh();
        }
    }
    Meld(uitkomst, naam);
}

void QRCodeForm::ExportKnop_Click()
{
    // The whole drawing area and two pixels more each way: the floating
    // object's frame takes those.
    const Vb::Surface &s = Pic->surface();
    // The floating object comes with the hint on how to move and place it; the window then closes
    // as accepted.
    Kaart::Bestemming().ExportNaarClipPic(s, 0, 0, s.widthPx() + 2, s.heightPx() + 2, Hint);
    accept();
}

void QRCodeForm::CancelKnop_Click() { reject(); }
