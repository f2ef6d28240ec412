// The canvas: drawing tools, rubber band, floating object and paste modes.
#include "Main.h"

#include "modules/Filters.h"

#include "Selectiekader.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QScrollBar>

#include <algorithm>

using Vb::Color;
using Vb::RGB;

namespace {

// What each drawing tool shows: its name under the tool buttons while the
// pointer is over it, and its hint in the status line once chosen.
const char *const ToolNaam[11] = {
    nullptr,
    "Rechte lijnen",
    "Open rechthoek",
    "Gesloten rechthoek",
    "Afgeronde hoeken bij rechthoek",
    "Circels en ellipsen",
    "Gesloten driehoeken",
    "Dubbele driehoek",
    "Opvullen met kleur",
    "Copyeer gedeelte uit het ontwerp",
    "Gummen, verwijder gedeelte uit het ontwerp",
};
const char *const ToolHint[11] = {
    nullptr,
    "Tekenen van rechte lijnen",
    "Tekenen van open rechthoeken, ",
    "Tekenen van gesloten rechthoeken.",
    "Tekenen van open rechthoek met afgeronde hoeken.",
    "Tekenen van open circels en ellipsen.",
    "Tekenen van een driehoek met een witte vulkleur.",
    "Tekenen van een dubbele driehoek. Selecteer een rechthoek ter grootte van de driehoeken.",
    "Klik op een gedeelte van het ontwerp om te vullen met de tekenkleur.",
    "Selecteer een rechthoek ter grootte van het te copyeren object.",
    "Verwijder met ingedrukte linkermuisknop een gedeelte van het ontwerp, rechts klikken is kleur opvragen.",
};

const QString Informatie = QStringLiteral("Informatie...");
const QString ClipartHint =
    QStringLiteral("Beweeg de clipart met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

constexpr Color Wit = 0xFFFFFF;
constexpr Color Zwart = 0;

// The eraser's size as it draws: a typed size can be any whole number, but a
// disc or outline far larger than the card draws nothing more, so none is tried.
double gumMaat() { return std::min<double>(Algemeen::GumGrootte, 2000); }

bool isTool(int modus) { return modus >= 1 && modus <= 10; }
// The tools that draw inside the rubber band (and the copy tool).
bool isKaderTool(int modus) { return (modus >= 2 && modus <= 7) || modus == 9; }

int integerWaarde(const QComboBox *combo) { return Vb::CInt(Vb::Val(combo->currentText())); }

} // namespace

void Main::KoppelCanvas()
{
    for (int i = 1; i <= 10; ++i) {
        connect(TekenKnop[std::size_t(i)], &VistaButton::Click, this, [this, i] { TekenKnop_Click(i); });
        connect(TekenKnop[std::size_t(i)], &VistaButton::MouseIn, this, [this, i] { TekenKnop_MouseIn(i); });
        connect(TekenKnop[std::size_t(i)], &VistaButton::MouseOut, this, [this, i] { TekenKnop_MouseOut(i); });
    }
    Bouw::KleurSchuiven{HScroll4, Label22, Label20}.Koppel(this, [this](int i) { HScroll4_Change(i); });

    // The readout and the guide lines follow the pointer without a button too.
    Pic->setMouseTracking(true);
    connect(Pic, &PictureBox::MouseDown, this, &Main::Pic_MouseDown);
    connect(Pic, &PictureBox::MouseMove, this, &Main::Pic_MouseMove);
    connect(Pic, &PictureBox::MouseUp, this, &Main::Pic_MouseUp);
    connect(ClipPic, &PictureBox::MouseDown, this, &Main::ClipPic_MouseDown);
    connect(ClipPic, &PictureBox::MouseMove, this, &Main::ClipPic_MouseMove);
    connect(ClipPic, &PictureBox::MouseUp, this, &Main::ClipPic_MouseUp);
    for (int i = 1; i <= 9; ++i)
        connect(Plak[std::size_t(i)], &QAction::triggered, this, [this, i] { Plak_Click(i); });
}

// ---------------------------------------------------------------- tool buttons and colour

void Main::TekenKnop_Click(int index)
{
    Combo3->hide();
    Label8->hide();
    Algemeen::TekenModus = std::uint8_t(index);
    if (isTool(index))
        InfoLabel->setCaption(QString::fromUtf8(ToolHint[index]));
    if (index == 4) {
        Combo3->show();
        Label8->show();
    }
}

void Main::TekenKnop_MouseIn(int index)
{
    if (isTool(index))
        Label7->setCaption(QString::fromUtf8(ToolNaam[index]));
}

void Main::TekenKnop_MouseOut(int) { Label7->setCaption(QStringLiteral("Tekenknoppen")); }

void Main::HScroll4_Change(int index) { Bouw::KleurSchuiven{HScroll4, Label22, Label20}.Toon(index); }

void Main::KiesKleur(double x, double y)
{
    const Color kleur = Gdi::GetPixel(Pic->surface(), Vb::CLng(x), Vb::CLng(y));
    const int rood = Vb::Red(kleur), groen = Vb::Green(kleur), blauw = Vb::Blue(kleur);
    Label20->setBackColor(RGB(rood, groen, blauw));
    HScroll4[0]->setValue(rood);
    HScroll4[1]->setValue(groen);
    HScroll4[2]->setValue(blauw);
}

// ---------------------------------------------------------------- canvas mouse

void Main::KeerLijnVoorbeeld()
{
    // The preview is drawn inverted, so drawing it again removes it exactly.
    Vb::Surface &pic = Pic->surface();
    const int mode = pic.DrawMode;
    pic.DrawMode = Vb::vbInvert;
    pic.Line(Algemeen::StartX, Algemeen::StartY, Algemeen::LijnEindX, Algemeen::LijnEindY);
    pic.DrawMode = mode;
    lijnVoorbeeld_ = !lijnVoorbeeld_;
}

void Main::GumSchijf(double x, double y)
{
    const double grootte = gumMaat();
    const double straal = grootte / 2 - 2;
    if (straal < 0)
        return; // an eraser smaller than 4 pixels has no disc
    Vb::Surface &pic = Pic->surface();
    const Color kleur = Label20->BackColor();
    pic.FillColor = kleur;
    pic.FillStyle = Vb::vbFSSolid;
    pic.Circle(x - grootte / 2, y - grootte / 2, straal, kleur);
    pic.FillStyle = Vb::vbFSTransparent;
    OntwerpVeranderd();
}

void Main::Pic_MouseDown(int button, int, double x, double y)
{
    Vb::Surface &pic = Pic->surface();
    // A press with another button during a line drag moves the start point:
    // the preview from the old start goes first.
    if (lijnVoorbeeld_)
        KeerLijnVoorbeeld();
    Selectiekader kader(Layer);
    Selectiekader::ZetStartpunt(x, y);
    BewaarUndo();
    pic.DrawWidth = integerWaarde(Combo2);
    Gom->setTop(y - gumMaat());
    Gom->setLeft(x - gumMaat());

    if (button == Vb::vbLeftButton) {
        const int modus = Algemeen::TekenModus;
        if (modus == 1) {
            Algemeen::LijnEindX = Algemeen::StartX;
            Algemeen::LijnEindY = Algemeen::StartY;
            pic.DrawMode = Vb::vbInvert;
        } else if (isKaderTool(modus)) {
            kader.Begin(x, y);
        } else if (modus == 8) {
            pic.DrawMode = Vb::vbCopyPen;
            pic.FillColor = Label20->BackColor();
            pic.FillStyle = Vb::vbFSSolid;
            const Color vlak = pic.Point(x, y);
            Gdi::ExtFloodFill(pic, Vb::CLng(x), Vb::CLng(y), vlak, Gdi::FLOODFILLSURFACE);
            Pic->Refresh();
            pic.FillStyle = Vb::vbFSTransparent;
            OntwerpVeranderd();
        } else if (modus == 10) {
            Gom->setWidth(gumMaat());
            Gom->setHeight(gumMaat());
            Gom->setVisible(true);
            GumSchijf(x, y);
        }
    } else if (button == Vb::vbRightButton) {
        KiesKleur(x, y);
    }
}

void Main::Pic_MouseMove(int button, int, double x, double y)
{
    const Color kleur = Gdi::GetPixel(Pic->surface(), Vb::CLng(x), Vb::CLng(y));
    CoorLabel->setCaption(Vb::NumText(x) + QStringLiteral(" x ") + Vb::NumText(y) + QStringLiteral("  /  RGB : ") +
                          QString::number(Vb::Red(kleur)) + QStringLiteral(", ") + QString::number(Vb::Green(kleur)) +
                          QStringLiteral(", ") + QString::number(Vb::Blue(kleur)));
    Gom->setTop(y - gumMaat());
    Gom->setLeft(x - gumMaat());
    const bool lijnen = Check1->isChecked();
    if (lijnen) {
        HorLijn->setPoints(0, y, 560, y);
        VerLijn->setPoints(x, 0, x, 360);
    }
    HorLijn->setVisible(lijnen);
    VerLijn->setVisible(lijnen);

    if (button != Vb::vbLeftButton)
        return;
    const int modus = Algemeen::TekenModus;
    if (modus == 1) {
        if (lijnVoorbeeld_)
            KeerLijnVoorbeeld(); // the previous preview off
        Algemeen::LijnEindX = float(x);
        Algemeen::LijnEindY = float(y);
        KeerLijnVoorbeeld(); // the new one on
    } else if (isKaderTool(modus)) {
        Selectiekader(Layer).Groei(x, y);
    } else if (modus == 10) {
        GumSchijf(x, y);
    }
    Algemeen::LijnEindX = float(x);
    Algemeen::LijnEindY = float(y);
}

void Main::Pic_MouseUp(int button, int, double x, double y)
{
    Vb::Surface &pic = Pic->surface();
    // The line tool's last preview goes before anything is drawn, so no
    // inverted pixels stay behind wherever the button is released.
    if (lijnVoorbeeld_)
        KeerLijnVoorbeeld();
    pic.DrawMode = Vb::vbCopyPen;

    const int modus = Algemeen::TekenModus;
    if (button == Vb::vbLeftButton && isTool(modus)) {
        const double sx = Algemeen::StartX, sy = Algemeen::StartY;
        const double w = Layer->Width(), h = Layer->Height();
        const Color k = Label20->BackColor();
        const bool rechtsOnder = x > sx && y > sy;
        bool getekend = false;
        switch (modus) {
        case 1:
            pic.Line(sx, sy, x, y, k);
            getekend = true;
            break;
        case 2:
        case 3:
            if (rechtsOnder) {
                pic.Line(sx, sy, x, y, k, modus == 2 ? Vb::Surface::Box : Vb::Surface::FilledBox);
                getekend = true;
            }
            break;
        case 4:
            if (rechtsOnder) {
                // The rounded box takes the pen of the device context: the drawing colour.
                const Color pen = pic.ForeColor;
                const int hoek = integerWaarde(Combo3);
                pic.ForeColor = k;
                pic.FillStyle = Vb::vbFSTransparent;
                Gdi::RoundRect(pic, Vb::CLng(sx), Vb::CLng(sy), Vb::CLng(x), Vb::CLng(y), hoek, hoek);
                pic.ForeColor = pen;
                getekend = true;
            }
            break;
        case 5:
            if (rechtsOnder) {
                const double a = (x - sx) / 2, b = (y - sy) / 2;
                pic.Circle(sx + a, sy + b, std::max(a, b), Zwart, b / a);
                getekend = true;
            }
            break;
        case 6:
            if (rechtsOnder) {
                // The white fill steps down by H / W a column; a band without
                // width (a release without a move) has no fill, only its sides.
                double stap = 0;
                for (double i = sx; w > 0 && i <= x; i += 1) {
                    pic.Line(i, sy + stap, i, y, Wit);
                    stap += h / w;
                }
                pic.Line(sx, sy, x, y, k);
                pic.Line(x, y, sx, y, k);
                pic.Line(sx, y, sx, sy, k);
                getekend = true;
            }
            break;
        case 7:
            if (rechtsOnder) {
                const double q = h / 4;
                pic.Line(sx, sy + q, sx + w, sy + q, k);
                pic.Line(sx + w, sy + q, sx + w / 2, sy + h, k);
                pic.Line(sx + w / 2, sy + h, sx, sy + q, k);
                pic.Line(sx, sy + 3 * q, sx + w, sy + 3 * q, k);
                pic.Line(sx + w, sy + 3 * q, sx + w / 2, sy, k);
                pic.Line(sx + w / 2, sy, sx, sy + 3 * q, k);
                getekend = true;
            }
            break;
        case 9:
            // A click without a drag marks nothing to copy.
            if (w > 0 && h > 0)
                ExportNaarClipPic(pic, Layer->Left(), Layer->Top(), w, h, ClipartHint);
            break;
        default:
            break; // 8 and 10 did their work on the press
        }
        if (getekend)
            OntwerpVeranderd();
    }
    Pic->Refresh();
    Layer->setVisible(false);
    Gom->setVisible(false);
}

// ---------------------------------------------------------------- floating object

int Main::ClipPicBinnenBreedte() const { return std::max(0, ClipPic->width() - 2 * ClipPic->borderStyle()); }
int Main::ClipPicBinnenHoogte() const { return std::max(0, ClipPic->height() - 2 * ClipPic->borderStyle()); }

void Main::PakVast(double x, double y)
{
    Algemeen::SleepStartX = x;
    Algemeen::SleepStartY = Vb::CLng(y);
}

void Main::Sleep(QWidget &wie, int button, double x, double y, double perPixel)
{
    if (button != Vb::vbLeftButton)
        return;
    // No limit: the object or text may be dragged partly or wholly off the canvas.
    Algemeen::SleepLinks = (x - Algemeen::SleepStartX) / perPixel + wie.x();
    Algemeen::SleepBoven = Vb::CLng((y - Algemeen::SleepStartY) / perPixel + wie.y());
    wie.move(Vb::CLng(Algemeen::SleepLinks), Algemeen::SleepBoven);
}

void Main::ClipPic_MouseDown(int, int, double x, double y) { PakVast(x, y); }

void Main::ClipPic_MouseMove(int button, int, double x, double y) { Sleep(*ClipPic, button, x, y, 1); }

void Main::ClipPic_MouseUp(int button, int, double, double)
{
    if (button == Vb::vbRightButton)
        Popup::Show(Plakken, Screen::CursorPos());
}

void Main::Plak_Click(int index)
{
    BewaarUndo();
    Vb::Surface &pic = Pic->surface();
    Vb::Surface &object = ClipPic->surface();
    // The picture area begins one pixel right of and below the object's Left and Top.
    const int links = ClipPic->x() + ClipPic->borderStyle(), boven = ClipPic->y() + ClipPic->borderStyle();
    const int breedte = ClipPicBinnenBreedte(), hoogte = ClipPicBinnenHoogte();
    switch (index) {
    case 3:
        Gdi::BitBlt(pic, links, boven, breedte, hoogte, object, 0, 0, Gdi::SRCCOPY);
        OntwerpVeranderd();
        break;
    case 4:
        Gdi::BitBlt(pic, links, boven, breedte, hoogte, object, 0, 0, Gdi::SRCAND);
        OntwerpVeranderd();
        break;
    case 5: {
        // Every pixel that differs from the object's pixel (2, 2) is copied.
        const Color sleutel = Gdi::GetPixel(object, 2, 2);
        Screen::SetMousePointer(Screen::vbHourglass);
        ClipPic->hide();
        if (sleutel == Gdi::CLR_INVALID) // too small to have that pixel: nothing is keyed out
            Gdi::BitBlt(pic, links, boven, breedte, hoogte, object, 0, 0, Gdi::SRCCOPY);
        else
            Gdi::TransparentBlt(pic, links, boven, breedte, hoogte, object.image(), 0, 0, breedte, hoogte, sleutel);
        Pic->Refresh();
        Screen::SetMousePointer(Screen::vbDefault);
        OntwerpVeranderd();
        break;
    }
    case 7:
        Filters::FlipHorizontaal(object);
        ClipPic->Refresh();
        return;
    case 8:
        Filters::FlipVertikaal(object);
        ClipPic->Refresh();
        return;
    case 9:
        Filters::Negatief(object);
        ClipPic->Refresh();
        return;
    default:
        break; // "Anuleren"
    }
    ClipPic->hide();
    InfoLabel->setCaption(Informatie);
}

// ---------------------------------------------------------------- hand-over from the tool windows

void Main::ExportNaarClipPic(const Vb::Surface &bron, double left, double top, double breedte, double hoogte,
                             const QString &hint)
{
    ClipPic->move(0, 0);
    ClipPic->setOuterSize(bron.toPx(breedte), bron.toPx(hoogte));
    ClipPic->surface().setImage(ObjectBeeld(bron, left, top, breedte, hoogte));
    ClipPic->raise();
    ClipPic->show();
    InfoLabel->setCaption(HintVoor(hint));
}

void Main::ExportNaarClipPic(const QImage &picture, const QString &hint)
{
    ClipPic->setPicture(picture);
    ClipPic->move(0, 0);
    ClipPic->raise();
    ClipPic->show();
    InfoLabel->setCaption(HintVoor(hint));
}

bool Main::ObjectWacht() const { return !ClipPic->isHidden(); }
