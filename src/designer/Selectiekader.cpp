/*
 * Moves a dotted rectangle shape in response to mouse events. Any press writes the start corner
 * into the shared Algemeen::StartX and StartY. A left press shows the band at zero size, left
 * moves stretch it from that corner, and a left release stores its size. Export later clips the
 * stored size to the picture and hands it to Kaart::Bestemming(). VolgMuis links the box's three
 * mouse signals to these handlers, and the destructor cuts those links, so a destroyed band gets
 * no further calls.
 */
#include "Selectiekader.h"

#include "Kaart.h"
#include "modules/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"

#include <algorithm>

Selectiekader::Selectiekader(PictureBox *box) : layer_(box->addShape(Shape::Rectangle))
{
    layer_->borderStyle = Shape::Dot;
    layer_->setVisible(false);
}

Selectiekader::Selectiekader(Shape *layer) : layer_(layer) {}

Selectiekader::~Selectiekader() { LaatMuisLos(); }

void Selectiekader::LaatMuisLos()
{
    // Disconnecting a default-constructed connection does nothing, so this is harmless before the
    // first VolgMuis.
    for (const QMetaObject::Connection &c : muis_)
        QObject::disconnect(c);
}

void Selectiekader::VolgMuis(PictureBox *box)
{
    // Old links are cut first, so a second VolgMuis does not make each event drive the band twice.
    LaatMuisLos();
    muis_ = {QObject::connect(box, &PictureBox::MouseDown, box,
                              [this](int button, int, double x, double y) { MouseDown(button, x, y); }),
             QObject::connect(box, &PictureBox::MouseMove, box,
                              [this](int button, int, double x, double y) { MouseMove(button, x, y); }),
             QObject::connect(box, &PictureBox::MouseUp, box,
                              [this](int button, int, double, double) { MouseUp(button); })};
}

void Selectiekader::MouseDown(int button, double x, double y)
{
    // The start corner is set for any button, while only a left press shows the band.
    ZetStartpunt(x, y);
    if (button == Vb::vbLeftButton)
        Begin(x, y);
}

void Selectiekader::MouseMove(int button, double x, double y)
{
    if (button == Vb::vbLeftButton)
        Groei(x, y);
}

void Selectiekader::MouseUp(int button)
{
    if (button == Vb::vbLeftButton)
        BewaarMaat();
}

void Selectiekader::ZetStartpunt(double x, double y)
{
    Algemeen::StartX = float(x);
    Algemeen::StartY = float(y);
}

void Selectiekader::Begin(double x, double y)
{
    layer_->setVisible(true);
    layer_->Move(x, y, 0, 0);
    begonnen_ = true;
}

void Selectiekader::Groei(double x, double y)
{
    // Example: start (10, 20) and pointer (5, 30) raise x to 10, giving width 1 and height 11. The
    // +1 takes in the pixel under the pointer.
    const double sx = Algemeen::StartX, sy = Algemeen::StartY;
    if (x < sx)
        x = sx;
    if (y < sy)
        y = sy;
    layer_->Move(sx, sy, x - sx + 1, y - sy + 1);
}

void Selectiekader::BewaarMaat()
{
    breedte_ = layer_->Width();
    hoogte_ = Vb::CInt(layer_->Height());
}

void Selectiekader::Verberg() { layer_->setVisible(false); }

QString Selectiekader::GeenSelectieTekst()
{
    return QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek") + Dialogs::CrLf() +
           QStringLiteral("ter grootte van het object, of klik op Annuleren.");
}

bool Selectiekader::ExportNaarClipPic(const Vb::Surface &bron, const QString &hint, const QString &geenSelectie) const
{
    // The stored width goes through CLng, so its fraction is rounded before the clip.
    return ExportNaarClipPic(bron, layer_, int(Vb::CLng(breedte_)), hoogte_, hint, geenSelectie);
}

bool Selectiekader::ExportNaarClipPic(const Vb::Surface &bron, const Shape *band, int breedte, int hoogte,
                                      const QString &hint, const QString &geenSelectie)
{
    // Only the part of the band that lies on the picture is handed over: a
    // band dragged past the edge is cut there.
    double left = 0, top = 0, rechts = 0, onder = 0;
    if (band) {
        // Example: Left -5 and width 30 on a picture 100 wide give left 0 and rechts 25, so 25
        // units are handed over.
        left = std::max(band->Left(), 0.0);
        top = std::max(band->Top(), 0.0);
        rechts = std::min(band->Left() + breedte, bron.ScaleWidth());
        onder = std::min(band->Top() + hoogte, bron.ScaleHeight());
    }
    // Nothing marked, a click without a drag or a band off the picture: there
    // is no object to hand over.
    if (!band || !band->Visible() || breedte <= 0 || hoogte <= 0 || rechts <= left || onder <= top) {
        Dialogs::MsgBox(geenSelectie, Dialogs::vbOKOnly);
        return false;
    }
    // The clipped rectangle is passed as origin plus size, not as its right and bottom edges.
    Kaart::Bestemming().ExportNaarClipPic(bron, left, top, rechts - left, onder - top, hint);
    return true;
}
