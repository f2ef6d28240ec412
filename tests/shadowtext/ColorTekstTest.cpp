// "Regenboog Tekst" as a user works it, opened over the card (from the main
// window's text menu in a few tests): the width slider and its marker, Start
// with good and bad sizes, the band and Export.
#include "ShadowPixels.h"
#include "TekstMenu.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Selectiekader.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Willekeur.h"
#include "support/WegFixture.h"
#include "textmakers/ColorTekst.h"
#include "textmakers/kern/RegenboogTekst.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace ShadowTest;
using Vb::RGB;

namespace {

// Info line the main window shows while an exported object waits to be placed.
const QString Hint = QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
// Prompt shown when the largest size is below the smallest.
const QString MaxKleiner = QStringLiteral("Maximale grootte is kleiner dan de minimale grootte,\r\n"
                                          "wijzig een van beide...");
// Prompt shown when a size is not a number from 1 to 2160.
const QString Ongeldig = QStringLiteral("Ongeldige tekstgrootte,\r\nkies een grootte van 1 tot en met 2160...");

class ColorTekstTest : public TestSupport::WegFixture {
protected:
    // Resets the scripted draw sequence to an empty one before the base teardown, so no scripted
    // values carry over to the next test.
    void TearDown() override
    {
        Willekeur::ZetReeks({});
        WegFixture::TearDown();
    }

    void open(const std::function<void(ColorTekst *)> &driver)
    {
        // Opens the window from the main window's text menu and runs the driver on it.
        openVenster<ColorTekst>([this] { KiesUitTekstMenu(*main, QStringLiteral("Regenboog Tekst")); }, driver);
    }

    // The drawing area has a one-pixel frame: its pixel (x, y) is widget point (x + 1, y + 1).
    static QPoint op(int x, int y) { return QPoint(x + 1, y + 1); }
    // A drag in picture coordinates: a press at van, one move to tot, and a release at tot.
    static void band(ColorTekst *f, QPoint van, QPoint tot)
    {
        QTest::mousePress(f->Pic, Qt::LeftButton, Qt::NoModifier, op(van.x(), van.y()));
        // The move event lists Qt::LeftButton among the held buttons, so the window treats it as
        // part of a drag.
        QMouseEvent beweeg(QEvent::MouseMove, QPointF(op(tot.x(), tot.y())),
                           f->Pic->mapToGlobal(QPointF(op(tot.x(), tot.y()))), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(f->Pic, &beweeg);
        QTest::mouseRelease(f->Pic, Qt::LeftButton, Qt::NoModifier, op(tot.x(), tot.y()));
    }
    // The picture Start should draw with this sequence of draws.
    static QImage verwacht(ColorTekst *f, const std::vector<float> &reeks, const QString &tekst, int min, int max)
    {
        // A white 544 x 198 surface: the picture inside the 1-pixel frame of the 546 x 200 box.
        Vb::Surface s = WitVlak(544, 198, Vb::vbPixels, Vb::FontSpec{QStringLiteral("Arial"), 20});
        // The sequence is set before drawing so the reference uses the same draws Start will. It
        // is set again afterwards so that Start then gets the whole sequence once more.
        Willekeur::ZetReeks(reeks);
        // The layout uses the window's own face list, the given sizes, the slider value and
        // RegelHoogte.
        RegenboogTekst::Teken(s, tekst,
                              {f->Lettertypen, std::int16_t(min), std::int16_t(max), f->HScroll1->value(),
                               f->RegelHoogte});
        Willekeur::ZetReeks(reeks);
        return s.image();
    }
    // n values in [0, 0.99]. For example, i = 3 gives (111 % 100) / 100 = 0.11. Since 37 and 100
    // share no factor, every 100 draws take all 100 values once.
    static std::vector<float> reeks(int n)
    {
        std::vector<float> r;
        for (int i = 0; i < n; ++i)
            r.push_back(float((i * 37) % 100) / 100.0f);
        return r;
    }
};

TEST_F(ColorTekstTest, OpensFromTheTextMenuInItsStartState)
{
    metHoofdvenster();
    open([&](ColorTekst *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Regenboog Tekst"));
        EXPECT_EQ(f->Text1->text(), QStringLiteral("Voorbeeld van regenboogtekst"));
        for (QComboBox *c : {f->Combo1, f->Combo2}) {
            ASSERT_EQ(c->count(), 31);
            EXPECT_EQ(c->itemText(0), QStringLiteral("20"));
            EXPECT_EQ(c->itemText(30), QStringLiteral("80"));
        }
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("20"));
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("30"));
        EXPECT_EQ(f->Combo1->toolTip(), QStringLiteral(" Minimale Tekstgrootte "));
        EXPECT_EQ(f->Combo2->toolTip(), QStringLiteral(" Maximale Tekstgrootte "));
        EXPECT_EQ(f->Label3->Caption(), QStringLiteral("Min.     Max."));
        EXPECT_EQ(f->OkKnop->Caption(), QStringLiteral("Start"));
        // The slider runs from 20 to 500, and the label shows 510 minus its value: 490 at 20.
        EXPECT_EQ(f->HScroll1->minimum(), 20);
        EXPECT_EQ(f->HScroll1->maximum(), 500);
        EXPECT_EQ(f->HScroll1->value(), 20);
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("Tekstbreedte (490)"));
        EXPECT_TRUE(f->Line1->Visible());
        // The marker stands at x 540 − 20 = 520, over the full height 0..200.
        EXPECT_EQ(QLineF(f->Line1->X1(), f->Line1->Y1(), f->Line1->X2(), f->Line1->Y2()), QLineF(520, 0, 520, 200));
        EXPECT_EQ(f->Line1->borderColor, RGB(192, 192, 192));
        // The hint Label4 stays hidden until the first Start.
        EXPECT_FALSE(f->Label4->isVisibleTo(f));
        EXPECT_FALSE(f->Layer->Visible());
        EXPECT_EQ(f->Lettertypen, (QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                                               QStringLiteral("Comic Sans MS"), QStringLiteral("Arial")}));
        // The drawing area: 546 x 200 with its frame, "Klik op Start" in it.
        EXPECT_EQ(f->Pic->size(), QSize(546, 200));
        // Omvang gives the extent of the black pixels. "Klik op Start" lies towards the middle of
        // the area.
        const QRect klik = Omvang(f->Pic->surface().image(), 0);
        ASSERT_FALSE(klik.isEmpty());
        EXPECT_GE(klik.left(), 240);
        EXPECT_GE(klik.top(), 85);
        // The line pitch is the height of "A" in Arial 20.
        EXPECT_EQ(f->RegelHoogte, float(QFontMetrics(Vb::FontSpec{QStringLiteral("Arial"), 20}.toQFont()).height()));
        // The ruled background.
        EXPECT_EQ(TestSupport::PixelAt(f->surface().image(), 3, 0), RGB(190, 190, 140));
        EXPECT_EQ(TestSupport::PixelAt(f->surface().image(), 3, 1), RGB(210, 210, 170));
        EXPECT_EQ(TestSupport::PixelAt(f->surface().image(), 3, 2), RGB(190, 190, 140));
    });
}

TEST_F(ColorTekstTest, TheWidthSliderMovesTheMarkerAndItsLabel)
{
    open([&](ColorTekst *f) {
        // For example, value 255 gives label 255 and marker x 285.
        for (int waarde : {500, 20, 255}) {
            f->HScroll1->setValue(waarde);
            EXPECT_EQ(f->Label2->Caption(), QStringLiteral("Tekstbreedte (%1)").arg(510 - waarde));
            EXPECT_EQ(f->Line1->X1(), 540 - waarde);
            EXPECT_EQ(f->Line1->X2(), 540 - waarde);
        }
        // While the thumb is dragged too.
        f->HScroll1->setSliderDown(true);
        // With the thumb held down, the label and marker follow the dragged position: 510 − 100 =
        // 410 and x 440.
        f->HScroll1->setSliderPosition(100);
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("Tekstbreedte (410)"));
        EXPECT_EQ(f->Line1->X1(), 440);
        f->HScroll1->setSliderDown(false);
    });
}

TEST_F(ColorTekstTest, StartLaysTheTextOutWithItsDraws)
{
    open([&](ColorTekst *f) {
        const QString tekst = f->Text1->text();
        // The sequence is exactly five draws per character. Resterend being 0 after Start shows
        // that each character takes exactly five.
        const std::vector<float> r = reeks(5 * int(tekst.size()));
        // Built before the click, because verwacht itself resets the sequence.
        const QImage beeld = verwacht(f, r, tekst, 20, 30);
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
        EXPECT_EQ(Willekeur::Resterend(), 0);
        EXPECT_EQ(f->MinimaleGrootte, 20);
        EXPECT_EQ(f->MaximaleGrootte, 30);
        EXPECT_EQ(f->Pic->surface().image(), beeld);
        EXPECT_TRUE(f->Label4->isVisibleTo(f));

        // A new Start: new draws, a new picture in place of the old.
        f->Combo1->setEditText(QStringLiteral("40"));
        // "40.4" becomes 40, so both sizes are 40.
        f->Combo2->setEditText(QStringLiteral("40.4"));
        f->HScroll1->setValue(300);
        f->Text1->setText(QStringLiteral("Kaartje"));
        std::vector<float> r2 = reeks(5 * 7);
        // Mirrored values give draws that differ from the first run.
        for (float &x : r2)
            x = 1 - x;
        const QImage beeld2 = verwacht(f, r2, QStringLiteral("Kaartje"), 40, 40);
        // Guards the test: a same-looking picture would prove nothing.
        ASSERT_NE(beeld2, beeld);
        f->OkKnop_Click();
        EXPECT_EQ(f->Pic->surface().image(), beeld2);
    });
}

TEST_F(ColorTekstTest, EqualSmallestAndLargestSizesPrintEveryCharacterAtThatSize)
{
    open([&](ColorTekst *f) {
        // Chosen from the lists as a user does.
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("44")));
        f->Combo2->setCurrentIndex(f->Combo2->findText(QStringLiteral("44")));
        f->Text1->setText(QStringLiteral("Kaart"));
        // Arial, neither bold nor italic, black; the size draws from the bottom to the top of [0, 1).
        std::vector<float> r;
        // Five draws per character, with the size as the fourth. It runs from 0 to the largest
        // float below 1, and because min = max = 44 every value still gives 44.
        for (float grootte : {0.0f, 0.3f, 0.5f, 0.8f, 0.99999994f})
            r.insert(r.end(), {0.8f, 0.9f, 0.9f, grootte, 0.0f});
        Willekeur::ZetReeks(r);
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
        EXPECT_EQ(Willekeur::Resterend(), 0);
        EXPECT_EQ(f->MinimaleGrootte, 44);
        EXPECT_EQ(f->MaximaleGrootte, 44);
        // The characters one after the other in Arial 44 from (10, 10).
        Vb::Surface s = WitVlak(544, 198, Vb::vbPixels, Vb::FontSpec{QStringLiteral("Arial"), 44});
        s.CurrentX = 10;
        s.CurrentY = 10;
        for (QChar c : QStringLiteral("Kaart"))
            s.Print(QString(c), false);
        EXPECT_EQ(f->Pic->surface().image(), s.image());
        EXPECT_TRUE(f->Label4->isVisibleTo(f));
        EXPECT_TRUE(dialogs.requests.empty());
    });
}

TEST_F(ColorTekstTest, TheLongestTextTakesEveryDrawAndShowsWhatItsFirstCharactersShow)
{
    open([&](ColorTekst *f) {
        const QString zin = f->Text1->text() + QLatin1Char(' ');
        QString tekst;
        while (tekst.size() < 40000)
            tekst += zin;
        f->Text1->setText(tekst);
        // The field holds at most 32767 characters, so longer text is cut.
        ASSERT_EQ(f->Text1->text().size(), 32767); // the field's limit
        // One draw more than 32767 characters need. The 1 left over shows that Start draws for
        // every character, not only those that show.
        const std::vector<float> r = reeks(5 * 32767 + 1);
        Willekeur::ZetReeks(r);
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
        EXPECT_EQ(Willekeur::Resterend(), 1);
        const QImage lang = f->Pic->surface().image().copy();
        // The first 600 characters fill the area and more: with the same draws, the same picture.
        f->Text1->setText(tekst.left(600));
        Willekeur::ZetReeks(r);
        f->OkKnop_Click();
        // With 600 characters, 5 × (32767 − 600) + 1 draws are left, and the picture is the same,
        // so characters after these do not reach the area.
        EXPECT_EQ(Willekeur::Resterend(), 1 + 5 * (32767 - 600));
        EXPECT_EQ(f->Pic->surface().image(), lang);
        // The bottom 48 rows hold both white and ink, so the text fills the area down to its
        // bottom.
        EXPECT_GT(TestSupport::CountColour(lang.copy(0, 150, 544, 48), Wit), 0);
        EXPECT_LT(TestSupport::CountColour(lang.copy(0, 150, 544, 48), Wit), 544 * 48); // ink down to the bottom
    });
}

TEST_F(ColorTekstTest, StartAfterStartOverTheWholeRangeOfTheListsMakesNoFontTwice)
{
    // The draws of character j put it in font number (first + j) of the 1 296
    // the lists can ask for: 4 faces, 4 styles, the 81 pixel heights of 20 to 80 points.
    auto reeks = [](int eerste) {
        // Draw 1 picks the face: nummer / 324 gives 0..3, aimed at the middle of its quarter.
        // Draws 2 and 3 set the two style bits. Draw 4 maps the pixel height back to points
        // (pixels × 0.75) within 20..80, nudged by 1e-4 so the result lands on the intended
        // height.
        std::vector<float> r;
        for (int j = 0; j < 32767; ++j) {
            // For example, nummer 0 gives face 0, plain style, and 27 pixels (20.25 points).
            const int nummer = (eerste + j) % 1296, stijl = nummer / 81 % 4, pixels = 27 + nummer % 81;
            r.insert(r.end(), {(float(nummer / 324) + 0.5f) / 4, (stijl & 1) ? 0.25f : 0.75f,
                               (stijl & 2) ? 0.25f : 0.75f, float((pixels * 0.75 - 20) / 60 + 1e-4), 0.0f});
        }
        return r;
    };
    open([&](ColorTekst *f) {
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("20")));
        f->Combo2->setCurrentIndex(f->Combo2->findText(QStringLiteral("80")));
        const QString zin = f->Text1->text() + QLatin1Char(' ');
        QString tekst;
        while (tekst.size() < 32767)
            tekst += zin;
        f->Text1->setText(tekst);
        // Each Start goes on with the fonts the last left off at, until all are made.
        for (int start = 0; start < 40 && f->Kast().AantalGemaakt() < 1296; ++start) {
            Willekeur::ZetReeks(reeks(f->Kast().AantalGemaakt()));
            f->OkKnop_Click();
            ASSERT_EQ(Willekeur::Resterend(), 0);
        }
        // All 1296 are made, and none twice.
        ASSERT_EQ(f->Kast().AantalGemaakt(), 1296); // each made once
        // The first Start again: its fonts were not let go.
        Willekeur::ZetReeks(reeks(0));
        const QImage eerste = verwacht(f, reeks(0), f->Text1->text(), 20, 80);
        f->OkKnop_Click();
        EXPECT_EQ(f->Kast().AantalGemaakt(), 1296);
        EXPECT_EQ(f->Pic->surface().image(), eerste);
    });
}

TEST_F(ColorTekstTest, WhileTheWindowWaitsAfterAStartItMakesTheFontsItsSizesCanAskFor)
{
    open([&](ColorTekst *f) {
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("20")));
        f->Combo2->setCurrentIndex(f->Combo2->findText(QStringLiteral("80")));
        EXPECT_EQ(f->Kast().AantalGemaakt(), 0);
        f->OkKnop_Click();
        // Start alone makes only the fonts of the characters that show.
        const int naStart = f->Kast().AantalGemaakt();
        EXPECT_GT(naStart, 0);
        EXPECT_LT(naStart, 1296); // only those of the characters that show
        // The 1 296 fonts of 20 to 80 points in 4 faces and 4 styles, a few at a time.
        for (int i = 0; i < 1000 && f->Kast().AantalGemaakt() < 1296; ++i)
            QTest::qWait(5);
        EXPECT_EQ(f->Kast().AantalGemaakt(), 1296);
        // Waiting longer once all are made adds none.
        QTest::qWait(20);
        EXPECT_EQ(f->Kast().AantalGemaakt(), 1296);
        // The next Start makes none, and prints as before.
        const std::vector<float> r = reeks(5 * int(f->Text1->text().size()));
        const QImage beeld = verwacht(f, r, f->Text1->text(), 20, 80);
        f->OkKnop_Click();
        EXPECT_EQ(f->Kast().AantalGemaakt(), 1296);
        EXPECT_EQ(f->Pic->surface().image(), beeld);
    });
}

TEST_F(ColorTekstTest, TwoStartsWithTheSameTextDiffer)
{
    open([&](ColorTekst *f) {
        // No sequence is set here, so the two Starts draw differently and their pictures differ.
        f->OkKnop_Click();
        const QImage eerste = f->Pic->surface().image().copy();
        f->OkKnop_Click();
        EXPECT_NE(f->Pic->surface().image(), eerste);
    });
}

TEST_F(ColorTekstTest, SizesThatAreNoUsableSizeAreRefusedBeforeStartDraws)
{
    struct Geval {
        const char *min, *max;
        // A reference to one of the prompt constants above.
        const QString &melding;
    } gevallen[] = {
        {"30", "20", MaxKleiner}, {"80", "78", MaxKleiner}, {"20.5", "20.4", MaxKleiner},
        {"abc", "30", Ongeldig},  {"20", "", Ongeldig},     {"0", "30", Ongeldig},
        {"-4", "30", Ongeldig},   {"0.4", "30", Ongeldig},  {"20", "5000", Ongeldig},
        {"20", "99999999999", Ongeldig}, {"30", "abc", Ongeldig},
    };
    open([&](ColorTekst *f) {
        const QImage voor = f->Pic->surface().image().copy();
        // One scripted value. Resterend stays 1 after every refusal, so a refused Start consumes
        // no draw.
        Willekeur::ZetReeks({0.5f});
        for (const Geval &g : gevallen) {
            f->Combo1->setEditText(QString::fromUtf8(g.min));
            f->Combo2->setEditText(QString::fromUtf8(g.max));
            // Queues an OK answer for the message box the refusal shows.
            dialogs.answer(Dialogs::vbOK);
            f->OkKnop_Click();
            ASSERT_FALSE(dialogs.requests.empty());
            EXPECT_EQ(dialogs.requests.back().prompt, g.melding) << g.min << " " << g.max;
            // The low three bits hold the button set, which must be OK only.
            EXPECT_EQ(dialogs.requests.back().buttons & 7, Dialogs::vbOKOnly);
            EXPECT_EQ(f->Pic->surface().image(), voor) << g.min << " " << g.max;
            EXPECT_FALSE(f->Label4->isVisibleTo(f));
            EXPECT_EQ(Willekeur::Resterend(), 1);
        }
        EXPECT_EQ(dialogs.requests.size(), std::size(gevallen));
    });
}

TEST_F(ColorTekstTest, AnEmptyTextClearsTheAreaAndShowsTheHint)
{
    open([&](ColorTekst *f) {
        f->Text1->clear();
        f->OkKnop_Click();
        // An empty text clears all 544 x 198 pixels to white, shows the hint, and raises no
        // message.
        EXPECT_EQ(TestSupport::CountColour(f->Pic->surface().image(), Wit), 544 * 198);
        EXPECT_TRUE(f->Label4->isVisibleTo(f));
        EXPECT_TRUE(dialogs.requests.empty());
    });
}

TEST_F(ColorTekstTest, ExportHandsTheBandsPixelsToTheCardAndTheBandSurvivesANewStart)
{
    metHoofdvenster();
    QImage getekend;
    open([&](ColorTekst *f) {
        f->OkKnop_Click();
        // The drag from (5, 8) to (204, 107), both ends included, gives a 200 x 100 band.
        band(f, {5, 8}, {204, 107});
        EXPECT_TRUE(f->Layer->Visible());
        EXPECT_EQ(f->Kader().SelectieBreedte(), 200);
        EXPECT_EQ(f->Kader().SelectieHoogte(), 100);
        // A new layout under the same band.
        f->OkKnop_Click();
        getekend = f->Pic->surface().image().copy();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_FALSE(f->isVisible());
    });
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    EXPECT_EQ(main->ClipPic->size(), QSize(200, 100));
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);
    // The object is the band less its frame: 198 x 98 pixels from (5, 8).
    EXPECT_EQ(main->ClipPic->surface().image(), getekend.copy(5, 8, 198, 98));
    // At least one pixel of the object is not white.
    EXPECT_GT(198 * 98 - TestSupport::CountColour(main->ClipPic->surface().image(), Wit), 0);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(ColorTekstTest, AnnulerenLeavesTheCardAlone)
{
    // Info text set in advance. Cancel must leave it unchanged and place no waiting object.
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    open([&](ColorTekst *f) {
        f->OkKnop_Click();
        band(f, {5, 8}, {204, 107});
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
    });
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
}

} // namespace
