#include "BlackForm.h"

#include "kern/Vectorbeeld.h"

#include "button/VistaButton.h"
#include "designer/BestandsLijst.h"
#include "designer/Kaart.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "modules/Bibliotheek.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("BlackForm", [] { return new BlackForm; });

const Vb::Color WindowColour = RGB(230, 230, 190);
const Vb::Color White = RGB(255, 255, 255);
const Vb::Color Donkergrijs = RGB(50, 50, 50);
const Vb::Color Rood = RGB(180, 0, 0);

const QString Map = QStringLiteral("Vectors");

// The eraser pointer: a hand holding a blue eraser whose working corner is
// the hot spot at (7, 7).
QCursor gumCursor()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The eraser: a block tilted down to the upper left, its corner at (7, 7).
    p.translate(7, 7);
    p.rotate(45);
    p.setPen(QPen(QColor(10, 30, 90), 1));
    p.setBrush(QColor(60, 110, 220));
    p.drawRoundedRect(QRectF(0, -5, 16, 10), 1.5, 1.5);
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(9, -5, 3, 10));
    p.resetTransform();
    // The hand round its far end: a palm and three fingers over the block.
    p.setPen(QPen(QColor(120, 70, 40), 1));
    p.setBrush(QColor(245, 200, 160));
    QPainterPath palm;
    palm.moveTo(19, 31);
    palm.cubicTo(16, 27, 15, 22, 17, 18);
    palm.lineTo(24, 14);
    palm.cubicTo(28, 15, 31, 20, 31, 26);
    palm.lineTo(29, 31);
    palm.closeSubpath();
    p.drawPath(palm);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(13 + 3 * i, 13 - 2 * i + 3 * i, 7, 3.2), 1.5, 1.5);
    p.end();
    return QCursor(QPixmap::fromImage(img), 7, 7);
}
} // namespace

BlackForm::BlackForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Vector Plaatjes"), 9870, 5490, WindowColour);
    BouwBesturing();

    // The load state: the pictures of the folder by name, without ".vec", and
    // their number; no picture chosen yet.
    const QString map = Files::InProgramFolder(Map);
    std::vector<Files::Entry> File1 = Files::FilesIn(map, QStringLiteral("*.vec"));
    for (Files::Entry &e : File1)
        e.name.chop(4);
    BestandsLijst::Vul(List1, File1);
    Label5->setCaption(QString::number(List1->count()) + QStringLiteral(" Afbeeldingen"));
    if (!Files::FolderExists(map))
        Meld(QStringLiteral("Fout bij het laden van de afbeeldingen!"));
}

void BlackForm::BouwBesturing()
{
    BouwViewport();
    BouwUitsnede();
    BouwSchuiven();

    // The instruction, the list of pictures with their number, and the buttons.
    Label2 = Bouw::Uitleg(this, QString(), 135, 4035, 6600, 660);
    Instructie();
    List1 = new QListWidget(this);
    Layout::SetBackColor(List1, RGB(40, 0, 0));
    Layout::SetForeColor(List1, RGB(230, 230, 250));
    Place(List1, 7230, 90, 2190, 3585);
    Label5 = Bouw::Bijschrift(this, QString(), 7230, 3780);
    CancelKnop = VistaButton::TextButton(this, QStringLiteral("Annuleren"), 7470, 4455, 930, 360);
    ExportKnop = VistaButton::TextButton(this, QStringLiteral("Export"), 8490, 4455, 930, 360);

    // Handlers. The viewport's release handler comes after the band's, which
    // has noted the band's size by then.
    BestandsLijst::BijKlik(List1, this, [this] { List1_Click(); });
    // A click on the entry already chosen brings its picture back after a cut-out.
    connect(List1, &QListWidget::itemClicked, this, [this] {
        if (staat_ == Staat::Uitsnede)
            List1_Click();
    });
    Bouw::Volg(HScroll, this, [this] { HScroll_Change(); });
    Bouw::Volg(VScroll, this, [this] { VScroll_Change(); });
    connect(Pic, &PictureBox::MouseUp, this, &BlackForm::Pic_MouseUp);
    connect(CopyPic, &PictureBox::MouseDown, this, &BlackForm::CopyPic_MouseDown);
    connect(CopyPic, &PictureBox::MouseMove, this, &BlackForm::CopyPic_MouseMove);
    connect(CopyPic, &PictureBox::MouseUp, this, &BlackForm::CopyPic_MouseUp);
    connect(CancelKnop, &VistaButton::Click, this, &BlackForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &BlackForm::ExportKnop_Click);
}

// The viewport on its frame, with the band that follows its mouse.
void BlackForm::BouwViewport()
{
    Label1 = Bouw::Staal(this, RGB(90, 90, 70), 90, 90, 6720, 3585);
    Pic = new PictureBox(this);
    Pic->Move(135, 135, 6630, 3495);
    Vb::Surface &view = Pic->surface();
    view.BackColor = RGB(212, 208, 200);
    view.Font.Name = QStringLiteral("Arial");
    view.Font.Size = 9.75;
    view.Font.Bold = true;
    view.Font.Italic = true;
    view.Cls();
    kader_ = std::make_unique<Selectiekader>(Pic);
    kader_->VolgMuis(Pic);
    Layer = kader_->Layer();
}

// The cut-out in the viewport's place, hidden until a band is drawn, with the
// eraser's outline and pointer; the hidden picture as loaded.
void BlackForm::BouwUitsnede()
{
    CopyPic = new PictureBox(this);
    CopyPic->surface().BackColor = White;
    CopyPic->Move(135, 135, 76 * 15, 61 * 15);
    CopyPic->surface().Cls();
    CopyPic->hide();
    Gum = CopyPic->addShape(Shape::Circle);
    Gum->borderStyle = Shape::Solid;
    Gum->borderColor = RGB(0, 0, 160);
    Gum->Move(0, 0, 19, 22);
    GumCursor = gumCursor();
    CopyPic->setCursor(GumCursor);
    BackPic = new PictureBox(this);
    BackPic->hide();
}

// The sliders, idle until a picture larger than the view is chosen; one pixel
// per click in the track, as per arrow.
void BlackForm::BouwSchuiven()
{
    HScroll = Bouw::Schuif(this, 0, 0, 0, 135, 3705, 6630, 255);
    VScroll = Bouw::VerticaleSchuif(this, 0, 0, 0, 6825, 135, 255, 3495);
    for (VbScrollBar *s : {HScroll, VScroll}) {
        s->setPageStep(1);
        s->setEnabled(false);
    }
}

BlackForm::~BlackForm() = default;

void BlackForm::Instructie()
{
    Label2->setForeColor(Donkergrijs);
    Label2->setCaption(QStringLiteral("Maak een keus uit het rechtermenu uit de soort afbeelding, ") +
                       QStringLiteral("verschuif de afbeelding met de 2 schuifregelaars, trek dan een rechthoek om "
                                      "het object dat je wilt copyeren."));
}

// A message printed into the emptied viewport.
void BlackForm::Meld(const QString &tekst)
{
    Vb::Surface &view = Pic->surface();
    view.Cls();
    view.CurrentX = 100;
    view.CurrentY = 110;
    view.Print(tekst);
    Pic->Refresh();
}

void BlackForm::List1_Click()
{
    const QListWidgetItem *item = BestandsLijst::Gekozen(List1);
    if (!item)
        return;
    const QImage beeld = Beeldlezer::LeesAfbeelding(BestandsLijst::Pad(item), Bibliotheek::PlaatjeGrens);
    geladen_ = !beeld.isNull();
    BackPic->setPicture(beeld);
    ScrollPicture();
    if (!geladen_)
        Meld(QStringLiteral("Fout bij het laden van de afbeelding!"));
    // Back to viewing: the cut-out is hidden and can no longer be handed over.
    CopyPic->hide();
    Gum->setVisible(false);
    kader_->Verberg();
    Pic->show();
    staat_ = Staat::Bekijken;
    Instructie();
}

void BlackForm::ScrollPicture()
{
    // Back to the top left corner; a slider that moves repaints the viewport.
    HScroll->setValue(0);
    VScroll->setValue(0);
    TekenViewport();
    const QSize maat = geladen_ ? BackPic->surface().image().size() : QSize(0, 0);
    bool actief = false;
    HScroll->setMaximum(Vectorbeeld::SchuifMaximum(maat.width(), ViewBreedte, actief));
    HScroll->setEnabled(actief);
    VScroll->setMaximum(Vectorbeeld::SchuifMaximum(maat.height(), ViewHoogte, actief));
    VScroll->setEnabled(actief);
}

void BlackForm::TekenViewport()
{
    Vb::Surface &view = Pic->surface();
    view.Cls(); // where the picture does not reach, the viewport's own colour
    if (geladen_)
        Gdi::BitBlt(view, 0, 0, ViewBreedte, ViewHoogte, BackPic->surface(), HScroll->value(), VScroll->value(),
                    Gdi::SRCCOPY);
    Pic->Refresh();
}

void BlackForm::HScroll_Change() { TekenViewport(); }
void BlackForm::VScroll_Change() { TekenViewport(); }

// A left release cuts out the part of the picture the band holds.
void BlackForm::Pic_MouseUp(int button, int, double, double)
{
    if (button != Vb::vbLeftButton)
        return;
    const QRect band(Vb::CLng(Layer->Left()), Vb::CLng(Layer->Top()), Vb::CLng(kader_->SelectieBreedte()),
                     kader_->SelectieHoogte());
    const QRect deel = Vectorbeeld::Uitsnede(band, geladen_ ? BackPic->surface().image().size() : QSize(0, 0),
                                QPoint(HScroll->value(), VScroll->value()));
    if (deel.isEmpty())
        return; // a click without a drag, or a band beside the picture: nothing to cut out
    CopyPic->setOuterSize(deel.width(), deel.height());
    Gdi::BitBlt(CopyPic->surface(), 0, 0, deel.width(), deel.height(), Pic->surface(), deel.left(), deel.top(),
                Gdi::SRCCOPY);
    Pic->hide();
    CopyPic->show();
    CopyPic->raise();
    staat_ = Staat::Uitsnede;
    Label2->setForeColor(Rood);
    Label2->setCaption(QStringLiteral("Verwijder eventuele overbodige lijnen met ingedrukte linkermuisknop (Gom)") +
                       Dialogs::CrLf() +
                       QStringLiteral("Klik als laatste op de Exportknop om deze te plaatsen op het orginele ontwerp."));
}

// The eraser outline follows the pointer; with the left button a white disc is painted.
void BlackForm::Gom(double x, double y)
{
    Vb::Surface &s = CopyPic->surface();
    s.FillColor = White;
    s.FillStyle = Vb::vbFSSolid;
    s.Circle(x - GumGrootte / 2, y - GumGrootte / 2, GumGrootte / 2 - 2, White);
    s.FillStyle = Vb::vbFSTransparent;
    CopyPic->Refresh();
}

void BlackForm::CopyPic_MouseDown(int button, int, double x, double y)
{
    Gum->setTop(y - (GumGrootte - 2));
    Gum->setLeft(x - (GumGrootte - 2));
    if (button != Vb::vbLeftButton)
        return;
    Gum->setVisible(true);
    Gom(x, y);
}

void BlackForm::CopyPic_MouseMove(int button, int, double x, double y)
{
    Gum->setTop(y - (GumGrootte - 2));
    Gum->setLeft(x - (GumGrootte - 2));
    if (button == Vb::vbLeftButton)
        Gom(x, y);
}

void BlackForm::CopyPic_MouseUp(int button, int, double, double)
{
    if (button == Vb::vbLeftButton)
        Gum->setVisible(false);
}

void BlackForm::ExportKnop_Click()
{
    // Only the cut-out in view: none made yet, or one left behind by another picture, is not handed over.
    if (staat_ != Staat::Uitsnede) {
        Dialogs::MsgBox(Selectiekader::GeenSelectieTekst(), Dialogs::vbOKOnly);
        return;
    }
    Kaart::Bestemming().ExportNaarClipPic(CopyPic->surface().image());
    accept();
}

void BlackForm::CancelKnop_Click() { reject(); }
