/*
 * Shows a grid of the characters with codes 123 to 255 and appends the one under a left click to
 * the text of the TextForm that is this window's parent. CelHoek and CelOp map between cell
 * numbers and pixel positions on Pic, and the constructor uses them to print the grid. MouseDown
 * picks the cell and shows the enlarged preview, and MouseUp appends the character only if that
 * press hit a cell.
 */
#include "LetterForm.h"

#include "TextForm.h"
#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

using Layout::Place;
using Vb::RGB;

namespace {

Vensters::Registreer registratie("LetterForm", [] { return new LetterForm; });

constexpr double Breedte = 8535, Hoogte = 4260; // twips

} // namespace

// For example, k = 0 gives (10, 7), k = 22 gives (516, 7) and k = 23 gives (10, 37); the 133 cells
// fill six rows, with 18 in the last.
QPoint LetterForm::CelHoek(int k) { return {10 + CelBreedte * (k % PerRij), 7 + CelHoogte * (k / PerRij)}; }

int LetterForm::CelOp(double x, double y)
{
    // A linear scan of every cell, with strict comparisons, so a point on a cell edge belongs to
    // none.
    for (int k = 0; k <= LaatsteCode - EersteCode; ++k) {
        const QPoint c = CelHoek(k);
        if (c.x() < x && x < c.x() + CelBreedte && c.y() < y && y < c.y() + CelHoogte)
            return k;
    }
    return -1;
}

LetterForm::LetterForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Speciale Characters"), Breedte, Hoogte, RGB(210, 210, 170));
    DrawRuling(RGB(170, 170, 140)); // a line every two pixels
    BouwBesturing();

    // The load state: every character in its cell of the grid, in grey.
    Vb::Surface &s = Pic->surface();
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 18, true};
    s.ForeColor = RGB(150, 150, 150);
    for (int code = EersteCode; code <= LaatsteCode; ++code) {
        const QPoint c = CelHoek(code - EersteCode);
        s.CurrentX = c.x();
        s.CurrentY = c.y();
        // Each character is printed at the top-left corner of its cell.
        s.Print(QString(Vb::Chr(code)), false);
    }
}

void LetterForm::BouwBesturing()
{
    // The grid, light grey, with the enlarged character that lies at the
    // pointer: the next click goes through it to the grid.
    Pic = new PictureBox(this);
    Place(Pic, 120, 165, 8160, 3000);
    // The inside stays 544 x 200 pixels, the size the grid's cells are laid out for.
    Pic->setOuterSize(544, 200);
    Pic->surface().BackColor = RGB(224, 224, 224);
    Pic->surface().Cls();
    Label2 = new VbLabel(Pic);
    Label2->setAutoSizeCaption(true);
    Label2->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 24, true});
    Label2->setForeColor(RGB(128, 0, 0));
    Label2->setCaption(QStringLiteral("A"));
    Label2->move(24, 27);
    // The preview lets clicks through, so a press on it still reaches Pic and selects the cell
    // below.
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->hide();

    // The instruction and the button.
    Label1 = new VbLabel(this);
    Label1->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 8.25});
    Label1->setForeColor(RGB(64, 64, 64));
    Label1->setCaption(
        QStringLiteral("Klik op één van de Characters die je wilt toevoegen achterdaan de tekst."));
    Place(Label1, 150, 3300, 6000, 450);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 7320, 3300);

    // Handlers.
    connect(Pic, &PictureBox::MouseDown, this, &LetterForm::Pic_MouseDown);
    connect(Pic, &PictureBox::MouseUp, this, &LetterForm::Pic_MouseUp);
    connect(CancelKnop, &VistaButton::Click, this, &LetterForm::CancelKnop_Click);
}

void LetterForm::Pic_MouseDown(int button, int, double x, double y)
{
    // The enlargement and the showing happen on every press, even a right press or a miss.
    Vb::FontSpec groot = Label2->FontSpec();
    groot.Size = 36;
    Label2->setFontSpec(groot);
    Label2->setForeColor(RGB(120, 0, 0));
    Label2->show();
    geraakt_ = false;
    if (button != Vb::vbLeftButton)
        return;
    const int k = CelOp(x, y);
    if (k < 0)
        return; // a border or the margin: the preview keeps its character and place
    // Below y = 150 the preview sits 40 pixels higher, so it stays inside the 200-pixel-high area.
    Label2->move(Vb::CLng(x), Vb::CLng(y > 150 ? y - 40 : y));
    Label2->setCaption(QString(Vb::Chr(EersteCode + k)));
    geraakt_ = true;
}

void LetterForm::Pic_MouseUp(int, int, double, double)
{
    if (!geraakt_)
        return;
    geraakt_ = false;
    // Nothing is appended when the parent is not a TextForm; the window stays open either way.
    if (auto *tekst = qobject_cast<TextForm *>(parentWidget()))
        tekst->VoegToe(Label2->Caption());
}

void LetterForm::CancelKnop_Click() { reject(); }
