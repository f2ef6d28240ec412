#include "AboutForm.h"

#include "kern/AboutPlaatje.h"

#include "Vensters.h"
#include "button/VistaButton.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QPixmap>

using Vb::RGB;

namespace {
Vensters::Registreer registratie("AboutForm", [] { return new AboutForm; });

// The three parts of the program's version number (1.0.0.4 is shown as 1.0.4).
constexpr int VersieMajor = PROGRAM_VERSION_MAJOR;
constexpr int VersieMinor = PROGRAM_VERSION_MINOR;
constexpr int VersieRevisie = PROGRAM_VERSION_PATCH;

// What the text shows for a program file it cannot read.
const char *const Onbekend = "onbekend";
} // namespace

AboutForm::AboutForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("About me..."), 6480, 3210, RGB(220, 220, 190));
    DrawRuling(RGB(190, 190, 160));
    BouwBesturing();

    // The load state: the text about this program file.
    Label1->setCaption(AboutTekst(ProgramFile()));
}

void AboutForm::BouwBesturing()
{
    // The picture on its white, bordered panel.
    Label2 = Bouw::Staal(this, RGB(255, 255, 255), 120, 120, 2430, 2430);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(AboutPlaatje::Teken()));
    Layout::Place(Image1, 120 + 90, 120 + 90, 2250, 2250);

    // The text and the button.
    Label1 = new VbLabel(this);
    Label1->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 9, false, true});
    Label1->setForeColor(RGB(64, 64, 64));
    Layout::Place(Label1, 2700, 240, 3900, 1800);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Ok"), 5250, 2280);

    // Handlers.
    connect(CancelKnop, &VistaButton::Click, this, &AboutForm::CancelKnop_Click);
}

void AboutForm::CancelKnop_Click() { reject(); }

QString AboutForm::ProgramFile() { return Files::ProgramFile(); }

QString AboutForm::AboutTekst(const QString &programFile)
{
    // A program file that cannot be read (renamed, moved) leaves its length and date unknown.
    const qint64 length = Files::FileLen(programFile);
    const QDateTime date = length >= 0 ? Files::FileDateTime(programFile) : QDateTime();
    const QString lengte = length >= 0 ? QString::number(length) : QString::fromLatin1(Onbekend);
    const QString datum = date.isValid() ? Vb::GeneralDate(date) : QString::fromLatin1(Onbekend);
    return QStringLiteral("Design : October 2018 ") + Dialogs::CrLf() + QStringLiteral("Version : ") +
           QString::number(VersieMajor) + QLatin1Char('.') + QString::number(VersieMinor) + QLatin1Char('.') +
           QString::number(VersieRevisie) + QStringLiteral(" / ") + lengte + Dialogs::CrLf() +
           QStringLiteral("Date : ") + datum;
}
