#include "Tekenvlak.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

namespace Tekenvlak {

QString Instructie()
{
    return QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek om de tekst heen.") + Dialogs::CrLf() +
           QStringLiteral("Druk dan op de 'Export' button.");
}

PictureBox *Maak(QWidget *parent, double left, double top, int breedte, int hoogte)
{
    auto *vlak = new PictureBox(parent);
    vlak->setBorderStyle(1);
    Vb::Surface &s = vlak->surface();
    s.ScaleMode = Vb::vbPixels;
    s.BackColor = Vb::RGB(255, 255, 255);
    vlak->Move(left, top, Vb::PixelsToTwips(breedte + 2), Vb::PixelsToTwips(hoogte + 2));
    s.Cls();
    return vlak;
}

VbLabel *Instructielabel(PictureBox *vlak)
{
    auto *label = new VbLabel(vlak);
    label->setAutoSizeCaption(true);
    label->setForeColor(Vb::RGB(128, 128, 128));
    label->setCaption(Instructie());
    const int rand = vlak->borderStyle() + 10;
    label->move(rand, rand);
    // A line wider than the area wraps within it, ten pixels from either side.
    if (const int ruimte = vlak->width() - 2 * rand; label->width() > ruimte) {
        label->setAutoSizeCaption(false);
        label->setWordWrap(true);
        label->resize(ruimte, label->heightForWidth(ruimte));
    }
    // A press on the instruction starts a band like a press beside it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace Tekenvlak
