#include "PolyGonForm.h"

#include "kern/Polygoon.h"

#include "button/VistaButton.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QLocale>

#include <algorithm>

using Vb::RGB;

namespace {
const Vensters::Registreer registratie("PolyGonForm", [] { return new PolyGonForm; });

constexpr Vb::Color WindowColour = 220 + 256 * 220 + 65536 * 190;

// The palette's fixed colours; element 0 is the fill colour.
const Vb::Color Palette[27] = {
    RGB(255, 255, 0),   RGB(0, 0, 0),       RGB(128, 128, 128), RGB(128, 0, 0),     RGB(128, 128, 0),
    RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(64, 64, 0),
    RGB(0, 64, 0),      RGB(128, 128, 255), RGB(64, 0, 64),     RGB(128, 64, 0),    RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(255, 255, 192), RGB(128, 255, 128), RGB(192, 255, 255),
    RGB(255, 128, 255), RGB(255, 128, 0),
};

VbLabel *caption(QWidget *parent, const QString &text, double left, double top)
{
    return Bouw::Bijschrift(parent, text, left, top);
}

QComboBox *list(QWidget *parent, double left, double top, double width)
{
    return Bouw::Lijst(parent, RGB(0, 40, 0), RGB(240, 240, 240), false, left, top, width, 330);
}
} // namespace

PolyGonForm::PolyGonForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Polygon Maker"), 10410, 7320, WindowColour);
    BouwBesturing();

    // The load state: six sides, no rotation, a pen of two pixels.
    Combo1->setCurrentIndex(3);
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(1);
}

PolyGonForm::~PolyGonForm() = default;

void PolyGonForm::BouwBesturing()
{
    // Sides and rotation, the pen width, and the size of the band.
    Frame1 = Bouw::Kader(this, WindowColour, 105, 90, 2400, 1005);
    Label1 = caption(Frame1, QStringLiteral("Zijden"), 120, 210);
    Combo1 = list(Frame1, 120, 480, 900);
    Label3 = caption(Frame1, QStringLiteral("Rotatie"), 1200, 210);
    Combo3 = list(Frame1, 1200, 480, 1080);
    Frame2 = Bouw::Kader(this, WindowColour, 2580, 90, 1350, 1005);
    Label4 = caption(Frame2, QStringLiteral("Pendikte"), 120, 210);
    Combo4 = list(Frame2, 120, 480, 1050);
    Label7 = caption(this, QStringLiteral("Grootte : 0"), 4050, 510);

    // The fill colour and the palette of 26 colours to choose it from.
    Frame3 = Bouw::Kader(this, WindowColour, 5265, 90, 4920, 1005);
    Label2 = caption(Frame3, QStringLiteral("Vulkleur"), 120, 210);
    lblColor[0] = Bouw::Staal(Frame3, Palette[0], 120, 555, 690, 300);
    double left = 900, top = 225;
    for (int i = 1; i <= 26; ++i) {
        lblColor[std::size_t(i)] = Bouw::Staal(Frame3, Palette[i], left, top, 270, 300);
        left += 300;
        if (i == 13) {
            left = 900;
            top += 330;
        }
    }

    // The drawing area with its band, the instruction and the buttons.
    Picture1 = new PictureBox(this);
    Picture1->setBorderStyle(1);
    Picture1->surface().BackColor = RGB(255, 255, 255);
    Picture1->Move(210, 1200, 9900, 4980);
    Picture1->surface().Cls();
    kader_ = std::make_unique<Selectiekader>(Picture1);
    Layer = kader_->Layer();
    // The instruction wraps in the room between "Reset" and "Annuleren", its
    // three lines from just under the drawing area to the window's bottom edge.
    Label6 = Bouw::Uitleg(this,
                          QStringLiteral("Maak met ingedrukte linkermuisknop een rechthoek ter grootte van het te "
                                         "maken object") +
                              QStringLiteral("\n") + QStringLiteral("Rechtermuisknop is object vullen met vulkleur"),
                          1380, 6240, 6570, 600);
    ResetKnop = VistaButton::TextButton(this, QStringLiteral("Reset"), 210, 6300);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 8040, 6300);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 9120, 6300);

    // The lists, in this order: sides, rotation, pen width. The rotations are
    // in the user's number format ("0,25" under Dutch settings).
    for (int n = 3; n <= 20; ++n)
        Combo1->addItem(QString::number(n));
    const QLocale locale;
    for (double v = 0; v <= 3.14; v += 0.01)
        Combo3->addItem(locale.toString(v, 'f', 2));
    for (int w = 1; w <= 10; ++w)
        Combo4->addItem(QString::number(w));

    // Handlers.
    for (int i = 1; i <= 26; ++i)
        connect(lblColor[std::size_t(i)], &VbLabel::Click, this, [this, i] { lblColor_Click(i); });
    connect(Picture1, &PictureBox::MouseDown, this, &PolyGonForm::Picture1_MouseDown);
    connect(Picture1, &PictureBox::MouseMove, this, &PolyGonForm::Picture1_MouseMove);
    connect(Picture1, &PictureBox::MouseUp, this, &PolyGonForm::Picture1_MouseUp);
    connect(ResetKnop, &VistaButton::Click, this, &PolyGonForm::ResetKnop_Click);
    connect(CancelKnop, &VistaButton::Click, this, &PolyGonForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &PolyGonForm::ExportKnop_Click);
}

// A left press starts the band as on any drawing area; a right press fills the
// shape under the pointer with the fill colour.
void PolyGonForm::Picture1_MouseDown(int button, int, double x, double y)
{
    kader_->MouseDown(button, x, y);
    if (button == Vb::vbRightButton) {
        Vb::Surface &s = Picture1->surface();
        s.FillColor = lblColor[0]->BackColor();
        s.FillStyle = Vb::vbFSSolid;
        Gdi::FloodFill(s, Vb::CLng(x), Vb::CLng(y), RGB(0, 0, 0));
        Picture1->Refresh();
    }
}

void PolyGonForm::Picture1_MouseMove(int button, int, double x, double)
{
    if (button == Vb::vbLeftButton) {
        if (x < Algemeen::StartX)
            x = Algemeen::StartX;
        // The square stays inside the drawing area: what it exports is all drawing.
        const Vb::Surface &s = Picture1->surface();
        const double ruimte = std::min(s.widthPx() - Algemeen::StartX, s.heightPx() - Algemeen::StartY);
        const double side = std::clamp(x - Algemeen::StartX + 1, 1.0, std::max(1.0, ruimte));
        Layer->Move(Algemeen::StartX, Algemeen::StartY, side, side);
    }
    Label7->setCaption(QStringLiteral("Grootte : ") + Vb::NumText(Layer->Width()));
}

void PolyGonForm::Picture1_MouseUp(int button, int, double, double)
{
    if (button != Vb::vbLeftButton)
        return;
    const float w = float(Layer->Width());
    SelectieBreedte = w;
    SelectieHoogte = w;
    Vb::Surface &s = Picture1->surface();
    s.FillStyle = Vb::vbFSTransparent;
    const float cx = float(Layer->Left() + w / 2.0), cy = float(Layer->Top() + w / 2.0);
    const float r = w / 2 - 3;
    s.DrawWidth = int(Vb::Val(Combo4->currentText()));
    float angle = QLocale().toFloat(Combo3->currentText()); // 0 for a text that is no number
    Polygoon::RPolygoneRegulier(s, angle, 1, cx, cy, r, int(Vb::Val(Combo1->currentText())), RGB(0, 0, 0));
}

void PolyGonForm::lblColor_Click(int index)
{
    if (index >= 0 && index <= 26)
        lblColor[0]->setBackColor(lblColor[std::size_t(index)]->BackColor());
}

void PolyGonForm::ResetKnop_Click()
{
    Picture1->surface().Cls();
    Layer->setVisible(false);
}

void PolyGonForm::CancelKnop_Click() { reject(); }

void PolyGonForm::ExportKnop_Click()
{
    if (Selectiekader::ExportNaarClipPic(Picture1->surface(), Layer, Vb::CLng(SelectieBreedte),
                                         Vb::CLng(SelectieHoogte)))
        accept();
}
