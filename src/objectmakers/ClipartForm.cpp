#include "ClipartForm.h"

#include "kern/Clipartstrook.h"

#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Bibliotheek.h"
#include "modules/Filters.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <functional>
#include <optional>

using Vb::RGB;

namespace {
const Vensters::Registreer registratie("ClipartForm", [] { return new ClipartForm; });

const Vb::Color WindowColour = RGB(220, 220, 190);
const Vb::Color White = RGB(255, 255, 255);

const QString Map = QStringLiteral("Cliparts");

// Chooses an entry the way the program chooses one: the handler runs also
// when the entry was already the chosen one.
void kies(QComboBox *lijst, int index, const std::function<void()> &handler)
{
    {
        const QSignalBlocker stil(lijst);
        lijst->setCurrentIndex(index);
    }
    handler();
}

// An edit button with its caption label to the right.
VistaButton *bewerkKnop(QWidget *parent, const QString &caption, const QString &uitleg, double top, VbLabel *&label)
{
    VistaButton *knop = VistaButton::TextButton(parent, caption, 2850, top, 840, 360);
    label = Bouw::Bijschrift(parent, uitleg, 3810, top + 75);
    return knop;
}
} // namespace

ClipartForm::ClipartForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Bibliotheek Clipart-strips"), 8790, 6450, WindowColour);
    BouwBesturing();

    // The load state. Every strip of the folder goes into the list (none when
    // the folder is missing), and the first one into view.
    File1 = Files::FilesIn(Files::InProgramFolder(Map), QStringLiteral("*.clp"));
    {
        const QSignalBlocker stil(Combo1);
        for (const Files::Entry &e : File1)
            Combo1->addItem(e.name);
    }
    if (Combo1->count() > 0)
        kiesEersteStrip();
    Label5->setCaption(QStringLiteral("Totaal ") + QString::number(AantalCellen * Combo1->count()) +
                       QStringLiteral(" Cliparts"));
    // The filter holds "?" and the letters A to Z; "?" is chosen, which lists every strip again.
    {
        const QSignalBlocker stil(Combo2);
        Combo2->addItem(QStringLiteral("?"));
        for (char c = 'A'; c <= 'Z'; ++c)
            Combo2->addItem(QString(QChar::fromLatin1(c)));
    }
    kies(Combo2, 0, [this] { Combo2_Change(); });
}

void ClipartForm::BouwBesturing()
{
    // The strip view on its dark frame.
    Label1 = Bouw::Staal(this, RGB(40, 40, 60), 120, 120, 8340, 1890);
    Pic = new PictureBox(this);
    Pic->Move(165, 165, 8250, 1800);
    Pic->surface().BackColor = White;
    Pic->surface().Cls();

    // The chosen clipart at its own size on its dark frame, the hidden copy as
    // picked and the hidden strip as loaded.
    Label3 = Bouw::Staal(this, RGB(40, 40, 60), 120, 2160, 2565, 3090);
    BigPic = new PictureBox(this);
    BigPic->Move(165, 2205, 2475, 3000);
    BigPic->surface().BackColor = White;
    BigPic->surface().Cls();
    Label6 = Bouw::Bijschrift(this, QStringLiteral("Orginele grootte"), 165, 5325);
    ExportPic = new PictureBox(this);
    ExportPic->Move(165, 2205, 2475, 3000);
    ExportPic->surface().BackColor = White;
    ExportPic->surface().Cls();
    ExportPic->hide();
    BackPic = new PictureBox(this);
    BackPic->surface().BackColor = White;
    BackPic->hide();

    // The strip list, the letter filter, the counter and the instruction.
    Combo1 = Bouw::Lijst(this, RGB(0, 0, 40), RGB(220, 220, 240), true, 2850, 2205, 3330);
    Combo2 = Bouw::Lijst(this, RGB(0, 0, 40), RGB(220, 220, 240), true, 6270, 2205, 600);
    Label4 = Bouw::Bijschrift(this, QStringLiteral("Keuzebalken"), 6960, 2265);
    Label5 = Bouw::Bijschrift(this, QString(), 2850, 2640);
    InfoLabel = Bouw::Uitleg(this,
                             QStringLiteral("Kies met de bovenstaande keuzebalk de soort afbeelding uit de "
                                            "Clipart-strip, klik daarna op één van de 5 cliparts ") +
                                 QStringLiteral("om deze te selecteren en te copyeren, klik als laatste op de knop "
                                                "'Export' voor plaatsing op het ontwerp."),
                             6150, 2640, 2250, 1800);

    // The edit buttons with their captions, and the buttons.
    BWKnop = bewerkKnop(this, QStringLiteral("B / W"), QStringLiteral("Verwijder alle kleuren"), 3075, Label2);
    HorKnop = bewerkKnop(this, QStringLiteral("Mirror"), QStringLiteral("Spiegelbeeld"), 3495, Label7);
    VerKnop = bewerkKnop(this, QStringLiteral("Vertikaal"), QStringLiteral("Rotatie 180 Graden"), 3915, Label8);
    GrijsKnop = bewerkKnop(this, QStringLiteral("Grijs"), QStringLiteral("Grijswaarden"), 4335, Label9);
    NegatiefKnop = bewerkKnop(this, QStringLiteral("Negatief"), QStringLiteral("Negatieve waarden"), 4755, Label10);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 6390, 5445);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 7470, 5445);
    ExportKnop->setToolTip(QStringLiteral(" Afbeelding Bewerken "));

    // Handlers.
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
    connect(Combo2, &QComboBox::editTextChanged, this, [this] { Combo2_Change(); });
    connect(Pic, &PictureBox::MouseDown, this, &ClipartForm::Pic_MouseDown);
    connect(BWKnop, &VistaButton::Click, this, &ClipartForm::BWKnop_Click);
    connect(HorKnop, &VistaButton::Click, this, &ClipartForm::HorKnop_Click);
    connect(VerKnop, &VistaButton::Click, this, &ClipartForm::VerKnop_Click);
    connect(GrijsKnop, &VistaButton::Click, this, &ClipartForm::GrijsKnop_Click);
    connect(NegatiefKnop, &VistaButton::Click, this, &ClipartForm::NegatiefKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &ClipartForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &ClipartForm::ExportKnop_Click);
}

void ClipartForm::kiesEersteStrip()
{
    kies(Combo1, 0, [this] { Combo1_Change(); });
}

QString ClipartForm::stripPad(const QString &naam) const
{
    if (!Files::IsPlainName(naam))
        return QString();
    // A listed strip keeps its real name on disk, whatever case the text has.
    for (const Files::Entry &e : File1)
        if (e.name.compare(naam, Qt::CaseInsensitive) == 0)
            return e.path;
    return Files::InProgramFolder(Map) + QLatin1Char('/') + naam;
}

void ClipartForm::toonLaadfout()
{
    Vb::Surface &view = Pic->surface();
    view.Cls();
    view.Font.Name = QStringLiteral("Arial");
    view.Font.Size = 9.75;
    view.Font.Bold = true;
    view.ForeColor = RGB(180, 0, 0);
    view.CurrentX = 20;
    view.CurrentY = 50;
    view.Print(QStringLiteral("Fout bij het laden van de Clipart-strip!"));
}

void ClipartForm::Combo1_Change()
{
    Screen::SetMousePointer(Screen::vbHourglass);
    const QString naam = Combo1->currentText();
    const QString pad = stripPad(naam);
    // A name that is no strip file (yet: the user may still be typing it)
    // leaves the strip in view as it is.
    if (!pad.isEmpty() && Files::FileExists(pad)) {
        const QImage strip = Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens);
        stripGeladen_ = !strip.isNull();
        if (stripGeladen_) {
            BackPic->setPicture(strip);
            const Vb::Surface &geladen = BackPic->surface();
            Gdi::StretchBlt(Pic->surface(), 0, 0, ViewBreedte, ViewHoogte, geladen, 0, 0, geladen.widthPx(),
                            geladen.heightPx(), Gdi::SRCCOPY);
        } else {
            // Nothing of an earlier strip stays in view or can be picked.
            BackPic->setPicture(QImage());
            toonLaadfout();
        }
        Pic->Refresh();
    }
    int positie = -1;
    for (int i = 0; i < Combo1->count() && positie < 0; ++i)
        if (Combo1->itemText(i).compare(naam, Qt::CaseInsensitive) == 0)
            positie = i;
    Label5->setCaption(QStringLiteral("Clipart : ") + QString::number(AantalCellen * (positie + 1)) +
                       QStringLiteral(" / ") + QString::number(AantalCellen * Combo1->count()));
    Screen::SetMousePointer(Screen::vbCustom);
}

void ClipartForm::Combo2_Change()
{
    const QString filter = Combo2->currentText();
    {
        const QSignalBlocker stil(Combo1);
        Combo1->clear();
        for (const Files::Entry &e : File1)
            if (Clipartstrook::PastBijFilter(e.name, filter))
                Combo1->addItem(e.name);
    }
    // No strip of that letter: the view, the counter and the clipart stay as they were.
    if (Combo1->count() > 0)
        kiesEersteStrip();
}

void ClipartForm::Pic_MouseDown(int, int, double x, double y)
{
    if (!stripGeladen_)
        return;
    ExportPic->surface().setImage(Clipartstrook::Knip(BackPic->surface().image(), Clipartstrook::KeuzeOffset(x, y)));
    ExportPic->Refresh();
    Gdi::BitBlt(BigPic->surface(), 0, 0, CelBreedte, CelHoogte, ExportPic->surface(), 0, 0, Gdi::SRCCOPY);
    BigPic->Refresh();
}

void ClipartForm::ZwartWit(PictureBox *box)
{
    const std::optional<double> drempel = Vb::CDblTekst(
        Dialogs::InputBox(QStringLiteral("Geef een getal voor zwart-wit balans (0-255, hoge waarde is donkerder)"),
                          QString(), QStringLiteral("90")));
    if (!drempel)
        return; // empty, cancelled or not a number: the picture stays as it is
    Screen::SetMousePointer(Screen::vbHourglass);
    Filters::Drempel(box->surface(), *drempel);
    box->Refresh();
}

void ClipartForm::BWKnop_Click()
{
    ZwartWit(BigPic);
    Screen::SetMousePointer(Screen::vbCustom);
}

void ClipartForm::HorKnop_Click()
{
    Filters::FlipHorizontaal(BigPic->surface());
    BigPic->Refresh();
}

void ClipartForm::VerKnop_Click()
{
    Filters::FlipVertikaal(BigPic->surface());
    BigPic->Refresh();
}

void ClipartForm::GrijsKnop_Click()
{
    // The grey of the clipart as picked: every earlier edit is discarded.
    Filters::Grijswaarden(ExportPic->surface(), BigPic->surface());
    BigPic->Refresh();
}

void ClipartForm::NegatiefKnop_Click()
{
    Filters::Negatief(BigPic->surface());
    BigPic->Refresh();
}

void ClipartForm::ExportKnop_Click()
{
    Kaart::Bestemming().ExportNaarClipPic(
        BigPic->surface().image(),
        QStringLiteral("Beweeg de clipart met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    accept();
}

void ClipartForm::CancelKnop_Click() { reject(); }

void ClipartForm::ConvertClipart()
{
    Screen::SetMousePointer(Screen::vbHourglass);
    const QImage clipart = BigPic->surface().image();
    Kaart::Bestemming().TekenOpKaart([&clipart](Vb::Surface &kaartBeeld) {
        Gdi::TransparentBlt(kaartBeeld, 200, 100, clipart.width(), clipart.height(), clipart, 0, 0, clipart.width(),
                            clipart.height(), White);
    });
    Screen::SetMousePointer(Screen::vbCustom);
}
