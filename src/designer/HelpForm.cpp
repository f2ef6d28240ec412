/*
 * Shows the help text as a tall picture that the user drags up and down inside a fixed viewport,
 * and prints the same lines on paper. The constructor reads the text file into a hidden list and
 * draws the title, lines and footer onto a hidden drawing surface. It then copies that surface's
 * image into the sliding picture and works out how far that picture may move, after which the drag
 * handlers only move it. Printing reads the lines back from the hidden list, so the file is read
 * only once.
 */
#include "HelpForm.h"

#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"

#include <QListWidget>

#include <algorithm>
#include <cstdlib>

using Vb::RGB;

namespace {
Vensters::Registreer registratie("HelpForm", [] { return new HelpForm; });

// The background of both the sliding picture and the hidden text surface, so the copied image
// matches the empty viewport around it.
const Vb::Color Achtergrond = RGB(0, 30, 0);
} // namespace

HelpForm::HelpForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Uitleg Programma"), 9900, 5700, RGB(220, 220, 190));
    DrawRuling(RGB(180, 180, 150));
    BouwBesturing();

    // The load state: the text is read and drawn, and the finished picture
    // slides in the viewport as far as it is taller than the viewport.
    HelpTextLaden();
    LoadHelpTekst();
    SlidePic4->setPicture(HelpPic->surface().image());
    // The drag range, from the sliding picture's height less the viewport's. The minimum passed to
    // PictureHeight keeps the drawn text at least as tall as the viewport.
    SchuifBereik = std::abs(SlidePic4->surface().heightPx() - ViewportHeight());
}

void HelpForm::BouwBesturing()
{
    // The viewport with the sliding picture, and the label under it.
    PicCont4 = new PictureBox(this);
    PicCont4->setBorderStyle(1);
    PicCont4->Move(150, 180, 9495, 4370);
    // A plain child inside the bordered box, offset one pixel and sized to the box's drawing area,
    // so the moving picture is clipped by it and never covers the border.
    viewport_ = new QWidget(PicCont4);
    viewport_->setGeometry(1, 1, PicCont4->surface().widthPx(), PicCont4->surface().heightPx());
    SlidePic4 = new PictureBox(viewport_);
    SlidePic4->Move(0, 0, 9495, 4370);
    SlidePic4->surface().BackColor = Achtergrond;
    SlidePic4->surface().ForeColor = RGB(230, 230, 230);
    SlidePic4->surface().Cls();
    Label1 = new VbLabel(
        this, QStringLiteral("Verschuif dit helpscherm met ingedrukte linkermuisknop naar onder en naar boven."));
    Label1->setVbAlignment(2);
    Layout::Place(Label1, 1290, 4770, 7215, 255);

    // The hidden drawing surface of the text and the hidden list of its lines.
    HelpPic = new PictureBox(this);
    HelpPic->hide();
    // The same width as the viewport (9495 twips), so the text image fills the viewport's width.
    HelpPic->setOuterSize(Layout::Px(9495), HelpPic->height());
    HelpPic->surface().Font = Vb::FontSpec{QStringLiteral("Arial"), 9};
    HelpList = new QListWidget(this);
    HelpList->hide();

    // The buttons.
    PrintKnop = VistaButton::TextButton(this, QStringLiteral("Afdrukken"), 150, 4720);
    OkKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 150 + 9495 - 990, 4720);

    // Handlers.
    connect(PrintKnop, &VistaButton::Click, this, &HelpForm::PrintKnop_Click);
    connect(OkKnop, &VistaButton::Click, this, &HelpForm::OkKnop_Click);
    connect(SlidePic4, &PictureBox::MouseDown, this, &HelpForm::SlidePic4_MouseDown);
    connect(SlidePic4, &PictureBox::MouseMove, this, &HelpForm::SlidePic4_MouseMove);
}

int HelpForm::SlideTop() const { return SlidePic4->y(); }

int HelpForm::ViewportHeight() const { return PicCont4->surface().heightPx(); }

// Rebuilds the text lines from the hidden list, in file order, for printing.
QStringList HelpForm::Regels() const
{
    QStringList lines;
    lines.reserve(HelpList->count());
    for (int i = 0; i < HelpList->count(); ++i)
        lines << HelpList->item(i)->text();
    return lines;
}

// ---------------------------------------------------------------- the text picture

void HelpForm::HelpTextLaden()
{
    // A missing or unreadable file shows no lines; no message. No more lines
    // are read than the help picture can show.
    QStringList lines;
    // MaxRegels caps the read, so no line is kept that LoadHelpTekst could not place above the
    // footer.
    TextFile::ReadLines(Files::InProgramFolder(QStringLiteral("\\Data\\Help.lib")), lines, MaxRegels());
    HelpList->addItems(lines);
}

// Integer division rounds down, so this counts only the whole lines that fit between the first
// line and the footer of a picture at its greatest height.
int HelpForm::MaxRegels() { return (MaxHoogte - VoetAfstand - EersteRegelY) / RegelAfstand; }

int HelpForm::PictureHeight(qint64 lines, int minimum)
{
    // 17 pixels a line, but never so low that the footer would cover the
    // last line, nor lower than `minimum`, nor higher than MaxHoogte.
    lines = std::max<qint64>(0, lines);
    const qint64 grown = lines * PixelsPerRegel;
    const qint64 underLast = EersteRegelY + lines * RegelAfstand + VoetAfstand;
    const qint64 h = std::max({grown, underLast, qint64(minimum)});
    return int(std::min<qint64>(h, MaxHoogte));
}

void HelpForm::LoadHelpTekst()
{
    const int n = HelpList->count();
    const int height = PictureHeight(n, ViewportHeight());
    // Resized before Cls, so the clear paints the whole new height in the background colour.
    HelpPic->setOuterSize(HelpPic->width(), height);
    Vb::Surface &s = HelpPic->surface();
    // Pixels, so the CurrentX and CurrentY values below are in pixels of the picture.
    s.ScaleMode = Vb::vbPixels;
    s.BackColor = Achtergrond;
    s.Cls();

    s.Font.Bold = true;
    s.ForeColor = RGB(240, 240, 100);
    s.CurrentX = 10;
    s.CurrentY = 10;
    s.Print(TitelTekst());

    s.Font.Bold = false;
    s.ForeColor = RGB(230, 200, 200);
    const int footerTop = height - VoetAfstand;
    int layoutY = EersteRegelY;
    // Each line sits RegelAfstand below the one before, starting at EersteRegelY. The loop stops
    // at the first line whose slot would reach past footerTop, even if lines remain.
    for (int k = 0; k < n && layoutY + RegelAfstand <= footerTop; ++k) {
        s.CurrentX = 10;
        s.CurrentY = layoutY;
        s.Print(HelpList->item(k)->text());
        layoutY += RegelAfstand;
    }

    s.ForeColor = RGB(240, 240, 100);
    s.CurrentX = 10;
    s.CurrentY = footerTop;
    s.Print(VoetTekst());
}

// ---------------------------------------------------------------- dragging

void HelpForm::SlidePic4_MouseDown(int, int, double, double y) { GrijpY = Vb::CLng(y); }

void HelpForm::SlidePic4_MouseMove(int button, int, double, double y)
{
    if (button != Vb::vbLeftButton)
        return;
    // y is relative to the picture, so adding its current top and subtracting the grab point keeps
    // the grabbed spot under the mouse. With the top at 0, a grab at 100 and the mouse at 60, the
    // new top is -40, so the picture moves up 40.
    NieuweTop = Vb::CLng(y - GrijpY + SlidePic4->y());
    // The top is clamped to at most 0 and at least -SchuifBereik, so the picture never drops below
    // the viewport's top and never rises further than the drag range.
    if (NieuweTop >= 0)
        NieuweTop = 0;
    if (NieuweTop <= -SchuifBereik)
        NieuweTop = -SchuifBereik;
    SlidePic4->move(0, NieuweTop);
}

// ---------------------------------------------------------------- printing

void HelpForm::PrintKnop_Click()
{
    // Prints the current lines with the present moment in the header; a false result from DrukAf
    // brings up the warning.
    if (!DrukAf(Printer::Current(), Regels(), QDateTime::currentDateTime()))
        Dialogs::MsgBox(PrintFoutTekst(), Dialogs::vbExclamation);
}

bool HelpForm::DrukAf(Papier &printer, const QStringList &lines, const QDateTime &when)
{
    // Twips: the header sits 600 twips in, the lines start at 1200 and are 255 twips apart, and
    // the footer is at a fixed 15900 twips down.
    printer.ScaleMode = Vb::vbTwips;
    printer.setOrientation(Printer::vbPRORPortrait);
    printer.FontName = QStringLiteral("Arial");
    printer.FontBold = true;
    printer.FontSize = 12;
    printer.ForeColor = RGB(0, 0, 90);
    printer.CurrentX = 600;
    printer.CurrentY = 600;
    printer.Print(KopTekst(when));

    printer.FontSize = 10;
    printer.FontBold = false;
    printer.ForeColor = RGB(60, 60, 60);
    double y = 1200;
    for (const QString &line : lines) {
        printer.CurrentX = 600;
        printer.CurrentY = y;
        printer.Print(line);
        y += 255;
    }

    printer.ForeColor = RGB(160, 60, 60);
    printer.FontBold = true;
    printer.FontSize = 12;
    printer.CurrentX = 600;
    printer.CurrentY = 15900;
    printer.Print(PrintVoetTekst());
    // The result of ending the document decides whether the caller shows the failure message.
    return printer.EndDoc();
}

void HelpForm::OkKnop_Click() { reject(); }

// ---------------------------------------------------------------- texts

QString HelpForm::TitelTekst() { return QStringLiteral("Welkom bij deze verkorte uitleg van dit programma"); }

QString HelpForm::VoetTekst()
{
    return QStringLiteral("Meer gratis software op www.divudevuvove.nl / E-mail : info@divudevuvove.nl");
}

QString HelpForm::KopTekst(const QDateTime &when)
{
    // The time as hours:minutes:seconds, then the date as day-month-year.
    return QStringLiteral("Beknopte uitleg Divudevuvove / ") + when.toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral(" / ") + when.toString(QStringLiteral("dd-MM-yyyy"));
}

QString HelpForm::PrintVoetTekst() { return QStringLiteral("Meer software op ") + Algemeen::MeerSoftwareAdres(); }

QString HelpForm::PrintFoutTekst()
{
    return QStringLiteral("Afdrukken is niet gelukt.") + Dialogs::CrLf() +
           QStringLiteral("Controleer of er een printer beschikbaar is en probeer het opnieuw.");
}
