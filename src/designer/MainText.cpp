// The floating text: dragging it and printing it into the card.
//
// The plain text window leaves its text in TextLabel (the preview over the
// canvas, with the chosen font, colour and alignment) and in the hidden Text1,
// and gives the canvas the same font and colour. TextLabel reports its mouse
// positions in twips while its Left and Top are canvas pixels.
#include "Main.h"

#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QPlainTextEdit>

#include <array>

void Main::KoppelTekst()
{
    connect(TextLabel, &VbLabel::MouseDown, this, &Main::TextLabel_MouseDown);
    connect(TextLabel, &VbLabel::MouseMove, this, &Main::TextLabel_MouseMove);
    connect(TextLabel, &VbLabel::MouseUp, this, &Main::TextLabel_MouseUp);
}

void Main::TextLabel_MouseDown(int, int, double x, double y) { PakVast(x, y); }

// A drag moves by whole pixels (both positions are whole pixels in twips).
void Main::TextLabel_MouseMove(int button, int, double x, double y)
{
    Sleep(*TextLabel, button, x, y, Vb::TwipsPerPixel);
}

void Main::TextLabel_MouseUp(int button, int shift, double x, double y)
{
    if (button != Vb::vbRightButton)
        return;
    TextLabel_MouseMove(1, shift, x, y);
    BewaarUndo();
    double links = TextLabel->x() + 1;
    std::int32_t boven = TextLabel->y() + 1;
    PrintTekstRegels(Pic->surface(), links, boven);
    TextLabel->hide();
    InfoLabel->setCaption(QStringLiteral("Informatie..."));
    OntwerpVeranderd();
}

void Main::PrintTekstRegels(Vb::Surface &target, double &x, std::int32_t &y)
{
    // Text1 never wraps, so its displayed lines are its paragraphs, the same
    // lines TextLabel shows.
    QStringList lines;
    const int n = Algemeen::TekstRegels({Text1->toPlainText(), Text1->font(), Text1->viewport()->width(),
                                         Text1->lineWrapMode() != QPlainTextEdit::NoWrap},
                                        lines);
    // Measured while the label still holds the whole text.
    const std::int32_t midden = Vb::CLng(x + TextLabel->width() / 2.0);
    const std::int32_t rechts = Vb::CLng(x + TextLabel->width());
    const std::int32_t pitch = Vb::CLng(TextLabel->height() / double(n));

    // The outline: black copies two pixels out on the axes, one on the diagonals.
    static constexpr std::array<std::array<int, 2>, 8> rand{
        {{0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}}};

    for (int i = 0; i <= n; ++i) {
        TextLabel->setCaption(lines[i]); // the label now measures this one line
        const std::int32_t half = Vb::CLng(TextLabel->width() / 2.0);
        double links = x;
        if (TextLabel->Alignment() == 1)
            links = rechts - TextLabel->width();
        else if (TextLabel->Alignment() == 2)
            links = midden - half;

        auto printAt = [&](double px, double py) {
            target.CurrentX = px;
            target.CurrentY = py;
            target.Print(lines[i]);
        };
        if (!Algemeen::TekstOmlijnd) {
            printAt(links, y);
        } else {
            target.ForeColor = Vb::RGB(0, 0, 0);
            for (const auto &d : rand)
                printAt(links + d[0], y + d[1]);
            target.ForeColor = Vb::RGB(255, 255, 255);
            printAt(links, y);
        }
        y += pitch;
    }
}

// ---------------------------------------------------------------- the floating text as the text window sets it

Kaart::TekstStijl Main::ZwevendeTekst() const
{
    return {TextLabel->FontSpec(), TextLabel->ForeColor(), TextLabel->Alignment()};
}

void Main::ZetZwevendeTekst(const TekstStijl &stijl)
{
    TextLabel->setFontSpec(stijl.Font);
    TextLabel->setForeColor(stijl.Kleur);
    TextLabel->setVbAlignment(stijl.Uitlijning);
}

Kaart::TekstStijl Main::KaartTekst() const { return {Pic->surface().Font, Pic->surface().ForeColor, 0}; }

void Main::ZetKaartTekst(const TekstStijl &stijl)
{
    Pic->surface().Font = stijl.Font;
    Pic->surface().ForeColor = stijl.Kleur;
}

void Main::PlaatsZwevendeTekst(const QString &tekst, Vb::Color kleur, const QString &hint)
{
    TextLabel->setCaption(tekst);
    Text1->setPlainText(tekst);
    TextLabel->setForeColor(kleur);
    Pic->surface().ForeColor = kleur;
    TextLabel->move(0, 0);
    TextLabel->raise();
    TextLabel->show();
    InfoLabel->setCaption(hint);
}
