// The small bold numbers of the two rotated-text windows (the angle under
// "Rotatie Tekst"'s drawing, the angle box, the colour values and the width
// box of "Roterende Teksten", and its size list) keep their digits apart:
// every pair "00" to "99", drawn by the control itself, shows at least one
// blank pixel column between its two digits.
#include "platform/Controls.h"
#include "textmakers/RotateTekst.h"
#include "textmakers/TextRotate.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A control that shows a number, with the way to give it one.
struct Getal {
    const char *naam;
    QWidget *tekenaar; // the widget that draws the text
    std::function<void(const QString &)> zet;
};

Getal Label(const char *naam, VbLabel *label)
{
    return {naam, label, [label](const QString &t) { label->setCaption(t); }};
}

Getal Vak(const char *naam, QLineEdit *vak)
{
    return {naam, vak, [vak](const QString &t) {
                const QSignalBlocker stil(vak);
                vak->setText(t);
                vak->deselect();
            }};
}

// The columns of `w` in which its text colour shows, each run of them as its
// first and last column.
std::vector<std::pair<int, int>> Inktkolommen(QWidget *w)
{
    const QImage beeld = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb inkt = w->palette().color(w->foregroundRole()).rgb();
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < beeld.width(); ++x) {
        bool gevuld = false;
        for (int y = 0; y < beeld.height() && !gevuld; ++y)
            gevuld = beeld.pixel(x, y) == inkt;
        if (!gevuld)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

void ElkPaarLosVanElkaar(const std::vector<Getal> &getallen)
{
    for (const Getal &g : getallen) {
        const QString wat = QString::fromLatin1(g.naam) + QStringLiteral(" (") + g.tekenaar->font().toString() +
                            QStringLiteral(")");
        g.tekenaar->clearFocus(); // no text cursor in the picture
        g.zet(QString());
        ASSERT_TRUE(Inktkolommen(g.tekenaar).empty()) << wat.toStdString() << ": ink without a text";
        // Each digit alone is one run of columns: a blank column inside a
        // pair lies between its digits.
        for (int d = 0; d <= 9; ++d) {
            g.zet(QString::number(d));
            ASSERT_EQ(Inktkolommen(g.tekenaar).size(), 1u) << wat.toStdString() << ": " << d;
        }
        QStringList samen;
        for (int paar = 0; paar <= 99; ++paar) {
            const QString tekst = QStringLiteral("%1").arg(paar, 2, 10, QLatin1Char('0'));
            g.zet(tekst);
            if (Inktkolommen(g.tekenaar).size() < 2)
                samen << tekst;
        }
        EXPECT_TRUE(samen.isEmpty()) << wat.toStdString() << ": the digits touch in " << samen.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(DigitPairs, StandApartInTheRotatieTekstWindow)
{
    RotateTekst venster;
    venster.show();
    ElkPaarLosVanElkaar({Label("the angle under the drawing", venster.Label7)});
}

TEST(DigitPairs, StandApartInTheRoterendeTekstenWindow)
{
    TextRotate venster;
    venster.show();
    ElkPaarLosVanElkaar({Vak("the angle box", venster.txtAngle), Label("the red value", venster.Label6[0]),
                         Label("the green value", venster.Label6[1]), Label("the blue value", venster.Label6[2]),
                         Vak("the width box", venster.Text1), Vak("the size list", venster.Combo2->lineEdit())});
}

// The room goes between the digits alone: the word beside the angle keeps its
// letters as the label draws them without it, moved on by that room, and the
// digit before the room keeps its place.
TEST(DigitPairs, TheWordBesideANumberKeepsItsLetters)
{
    RotateTekst venster;
    venster.show();
    VbLabel *hoek = venster.Label7;
    const int ruimte = hoek->Cijferafstand();
    ASSERT_GT(ruimte, 0);
    const auto beeld = [&](int afstand) {
        hoek->setCijferafstand(afstand);
        hoek->setCaption(QStringLiteral("90 Graden"));
        return hoek->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage kaal = beeld(0);
    const QImage ruim = beeld(ruimte);
    ASSERT_EQ(ruim.width(), kaal.width() + ruimte); // the label grew by the room
    const QFontMetrics fm(hoek->font());
    const int negen = fm.horizontalAdvance(QStringLiteral("9"));
    const int woord = fm.horizontalAdvance(QStringLiteral("90 "));
    EXPECT_EQ(ruim.copy(0, 0, negen, ruim.height()), kaal.copy(0, 0, negen, kaal.height()));
    EXPECT_EQ(ruim.copy(woord + ruimte, 0, kaal.width() - woord, ruim.height()),
              kaal.copy(woord, 0, kaal.width() - woord, kaal.height()));
}

} // namespace
