// The balloon window as a user works it: choose a balloon, stretch it with
// the two bars, mirror it either way, export it to the card or cancel.
#include "objectmakers/BallonForm.h"

#include "support/Openen.h"

#include "button/VistaButton.h"
#include "designer/ButtonPictures.h"
#include "designer/Main.h"
#include "modules/Ballonnen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"
#include "support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const QString Hint = QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// A 150 x 100 balloon stand-in: three vertical bands (red, green, blue from
// columns 0, 50 and 100), their lower half (rows 50..99) darker, and one
// black marker pixel at (0, 0).
QImage Banden()
{
    QImage img(150, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x) {
            const int v = y < 50 ? 255 : 128;
            img.setPixel(x, y, x < 50 ? qRgb(v, 0, 0) : x < 100 ? qRgb(0, v, 0) : qRgb(0, 0, v));
        }
    img.setPixel(0, 0, qRgb(0, 0, 0));
    return img;
}

const Vb::Color Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255), DarkRed = RGB(128, 0, 0),
                DarkGreen = RGB(0, 128, 0), Black = RGB(0, 0, 0);

class BallonFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<BallonForm>();
        form->Img[1] = Banden();
        form->Knop_Click(1);
    }
    QImage pic() const { return form->Pic->surface().image(); }
    void maat(int breedte, int hoogte)
    {
        form->HScroll1->setValue(breedte);
        form->VScroll1->setValue(hoogte);
    }
    std::unique_ptr<BallonForm> form;
};

TEST(BallonFormOpening, ShowsBalloonZeroAtItsOwnSize)
{
    BallonForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tekstballon"));
    EXPECT_EQ(form.size(), QSize(500 - 8, 320 - 30));
    EXPECT_EQ(form.HScroll1->value(), 150);
    EXPECT_EQ(form.VScroll1->value(), 100);
    EXPECT_EQ(form.HScroll1->maximum(), 290);
    EXPECT_EQ(form.VScroll1->maximum(), 170);
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("150 x 100 Pixels"));
    EXPECT_EQ(form.Pic->geometry(), QRect(18, 20, 150, 100));
    EXPECT_EQ(form.Pic->surface().image(), Ballonnen::Ballon(0));
    EXPECT_EQ(form.BackPic.image(), Ballonnen::Ballon(0));
    // The column of balloon buttons and the row of the others.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.Knop[std::size_t(i)]->geometry(), QRect(386, 16 + 45 * i, 66, 44)) << i;
    EXPECT_EQ(form.FlipHorKnop->Caption(), QStringLiteral("Mirror"));
    EXPECT_EQ(form.FlipHorKnop->toolTip(), QStringLiteral(" Spiegelbeeld "));
    EXPECT_EQ(form.FlipVerKnop->Caption(), QStringLiteral("Rotate"));
    EXPECT_EQ(form.FlipVerKnop->toolTip(), QStringLiteral(" Vertikaal Spiegelen "));
    EXPECT_EQ(form.CancelKnop->geometry(), QRect(358, 254, 62, 24));
    EXPECT_EQ(form.ExportKnop->geometry(), QRect(422, 254, 60, 24));
    // The face is ruled every two pixels.
    EXPECT_EQ(PixelAt(form.surface().image(), 3, 0), RGB(190, 190, 160));
    EXPECT_EQ(PixelAt(form.surface().image(), 3, 1), RGB(170, 230, 190));
}

TEST_F(BallonFormTest, StretchesEachAxisOnItsOwnToTheNearestPixel)
{
    maat(290, 170);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("290 x 170 Pixels"));
    ASSERT_EQ(pic().size(), QSize(290, 170));
    EXPECT_EQ(form->Pic->size(), QSize(290, 170));
    // Columns 0..96 sample the red band, 97..192 the green, 193..289 the blue;
    // rows 0..84 the light half, 85..169 the dark one.
    EXPECT_EQ(PixelAt(pic(), 96, 10), Red);
    EXPECT_EQ(PixelAt(pic(), 97, 10), Green);
    EXPECT_EQ(PixelAt(pic(), 192, 10), Green);
    EXPECT_EQ(PixelAt(pic(), 193, 10), Blue);
    EXPECT_EQ(PixelAt(pic(), 96, 84), Red);
    EXPECT_EQ(PixelAt(pic(), 96, 85), DarkRed);
    // The marker covers the two columns and the two rows that sample pixel (0, 0).
    EXPECT_EQ(TestSupport::CountColour(pic(), Black), 2 * 2);
    EXPECT_EQ(PixelAt(pic(), 1, 1), Black);

    // Narrower and lower: 75 x 50 takes every second column and row, from the second.
    maat(75, 50);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("75 x 50 Pixels"));
    ASSERT_EQ(pic().size(), QSize(75, 50));
    EXPECT_EQ(PixelAt(pic(), 24, 24), Red);
    EXPECT_EQ(PixelAt(pic(), 25, 24), Green);
    EXPECT_EQ(PixelAt(pic(), 25, 25), DarkGreen);
    EXPECT_EQ(TestSupport::CountColour(pic(), Black), 0);
}

TEST_F(BallonFormTest, MirrorAndRotateFlipTheBalloonExactly)
{
    const QImage stored = Banden();
    QImage gespiegeld(150, 100, QImage::Format_RGB32), gekanteld(150, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x) {
            gespiegeld.setPixel(x, y, stored.pixel(149 - x, y));
            gekanteld.setPixel(x, y, stored.pixel(x, 99 - y));
        }
    form->FlipHorKnop_Click();
    EXPECT_EQ(pic(), gespiegeld);
    EXPECT_EQ(form->BackPic.image(), gespiegeld);
    form->FlipHorKnop_Click();
    EXPECT_EQ(pic(), stored);

    // "Rotate" turns it upside down, it does not turn it round: the marker
    // goes to the bottom-left corner, not to the bottom-right.
    emit form->FlipVerKnop->Click();
    EXPECT_EQ(pic(), gekanteld);
    EXPECT_EQ(PixelAt(pic(), 0, 99), Black);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("150 x 100 Pixels"));
}

TEST_F(BallonFormTest, MirrorSurvivesResizingAndANewChoiceStartsAfresh)
{
    emit form->FlipHorKnop->Click();
    maat(290, 100);
    // The marker, now at the stored balloon's (149, 0), lands in columns 288 and 289.
    EXPECT_EQ(PixelAt(pic(), 289, 0), Black);
    EXPECT_EQ(PixelAt(pic(), 288, 0), Black);
    EXPECT_EQ(PixelAt(pic(), 287, 0), Red);
    EXPECT_EQ(PixelAt(pic(), 0, 0), Blue);
    EXPECT_EQ(PixelAt(pic(), 289, 60), RGB(128, 0, 0));

    // Another balloon: its own picture at 150 x 100, unmirrored, bars back.
    emit form->Knop[2]->Click();
    EXPECT_EQ(form->HScroll1->value(), 150);
    EXPECT_EQ(form->VScroll1->value(), 100);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("150 x 100 Pixels"));
    EXPECT_EQ(pic(), Ballonnen::Ballon(2));
    // The same balloon again, after mirroring it at the same size: the stored
    // picture comes back although neither bar moves.
    emit form->FlipVerKnop->Click();
    emit form->Knop[2]->Click();
    EXPECT_EQ(pic(), Ballonnen::Ballon(2));
}

TEST_F(BallonFormTest, ThumbDragsArrowsAndTrackFollowThePreview)
{
    // A thumb drag repaints on every scroll position, before the drag ends.
    form->HScroll1->setSliderDown(true);
    form->HScroll1->setSliderPosition(200);
    EXPECT_EQ(form->Pic->width(), 200);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("200 x 100 Pixels"));
    form->HScroll1->setSliderDown(false);
    // An arrow and a click on the track move one pixel each.
    form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    form->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("200 x 102 Pixels"));
    EXPECT_EQ(pic().size(), QSize(200, 102));
}

TEST_F(BallonFormTest, BarsAtZeroShowNothingAndTheBalloonComesBack)
{
    maat(0, 100);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("0 x 100 Pixels"));
    EXPECT_EQ(form->Pic->width(), 0);
    maat(0, 0);
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("0 x 0 Pixels"));
    emit form->FlipHorKnop->Click(); // mirroring an invisible balloon is fine too
    maat(150, 100);
    const QImage banden = Banden();
    QImage gespiegeld = banden;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x)
            gespiegeld.setPixel(x, y, banden.pixel(149 - x, y));
    EXPECT_EQ(pic(), gespiegeld);
}

// ---------------------------------------------------------------- on the card

class BallonExportTest : public TestSupport::WegFixture {
protected:
    // Opens the window and lets `werk` use it: on the main window from the
    // right-hand button "Tekstballon", else on its own over the stand-in card.
    void open(const std::function<void(BallonForm *)> &werk)
    {
        openVenster<BallonForm>([this] { emit main->Knop[1]->Click(); }, werk);
    }
};

TEST_F(BallonExportTest, ExportHandsTheStretchedMirroredBalloonToTheCard)
{
    metHoofdvenster();
    QImage verwacht;
    open([&](BallonForm *f) {
        QTest::mouseClick(f->Knop[3], Qt::LeftButton);
        f->HScroll1->setValue(290);
        f->VScroll1->setValue(170);
        QTest::mouseClick(f->FlipHorKnop, Qt::LeftButton);
        verwacht = f->Pic->surface().image().copy();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    const QImage object = main->ClipPic->surface().image();
    ASSERT_EQ(object.size(), QSize(290, 170));
    EXPECT_EQ(object, verwacht);
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);
    // The shout balloon, mirrored: its stored picture read from the right.
    const QImage shout = Ballonnen::Ballon(3);
    EXPECT_EQ(object.pixel(289, 169), shout.pixel(0, 99));
}

// The user widens the balloon with twenty clicks on the width bar's right
// arrow and lowers it with ten on the height bar's up arrow, then picks
// another balloon: both bars, the size text, the preview and the object all
// return to 150 x 100, whichever bar moved last.
TEST_F(BallonExportTest, ANewBalloonAfterBothBarsMovedIsBackAtItsOwnSizeEverywhere)
{
    open([](BallonForm *f) {
        const auto klikPijl = [](VbScrollBar *balk, QStyle::SubControl pijl, int keer) {
            const QPoint p = TestSupport::ScrollBarPart(*balk, pijl).center();
            for (int i = 0; i < keer; ++i)
                QTest::mouseClick(balk, Qt::LeftButton, Qt::NoModifier, p);
        };
        klikPijl(f->HScroll1, QStyle::SC_ScrollBarAddLine, 20);
        klikPijl(f->VScroll1, QStyle::SC_ScrollBarSubLine, 10);
        ASSERT_EQ(f->HScroll1->value(), 170);
        ASSERT_EQ(f->VScroll1->value(), 90);
        ASSERT_EQ(f->Label4->Caption(), QStringLiteral("170 x 90 Pixels"));

        QTest::mouseClick(f->Knop[2], Qt::LeftButton);
        EXPECT_EQ(f->HScroll1->value(), 150);
        EXPECT_EQ(f->VScroll1->value(), 100);
        EXPECT_EQ(f->Label4->Caption(), QStringLiteral("150 x 100 Pixels"));
        EXPECT_EQ(f->Pic->size(), QSize(150, 100));
        EXPECT_EQ(f->Pic->surface().image(), Ballonnen::Ballon(2));

        // The height bar last, then another balloon: the same.
        klikPijl(f->VScroll1, QStyle::SC_ScrollBarAddLine, 3);
        klikPijl(f->HScroll1, QStyle::SC_ScrollBarSubLine, 4);
        klikPijl(f->VScroll1, QStyle::SC_ScrollBarAddLine, 2);
        ASSERT_EQ(f->Label4->Caption(), QStringLiteral("146 x 105 Pixels"));
        QTest::mouseClick(f->Knop[1], Qt::LeftButton);
        EXPECT_EQ(f->HScroll1->value(), 150);
        EXPECT_EQ(f->VScroll1->value(), 100);
        EXPECT_EQ(f->Label4->Caption(), QStringLiteral("150 x 100 Pixels"));
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    ASSERT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->overgave().Beeld, Ballonnen::Ballon(1));
}

TEST_F(BallonExportTest, ExportAtOnceGivesBalloonZeroAtItsSize)
{
    open([](BallonForm *f) { f->ExportKnop_Click(); });
    ASSERT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->overgave().Beeld, Ballonnen::Ballon(0));
}

TEST_F(BallonExportTest, ABarAtZeroHandsNothingOverAndTheWindowStaysOpen)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    open([](BallonForm *f) {
        f->HScroll1->setValue(0);
        f->ExportKnop_Click();
        EXPECT_TRUE(f->isVisible());
        f->HScroll1->setValue(120);
        f->VScroll1->setValue(0);
        f->ExportKnop_Click();
        EXPECT_TRUE(f->isVisible());
        f->CancelKnop_Click();
    });
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
}

TEST_F(BallonExportTest, CancelLeavesAWaitingObjectAndTheStatusLineAlone)
{
    QImage wachtend(20, 10, QImage::Format_RGB32);
    wachtend.fill(qRgb(10, 20, 30));
    proefkaart->ExportNaarClipPic(wachtend, QStringLiteral("Eigen hint"));
    open([](BallonForm *f) {
        f->HScroll1->setValue(40);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    EXPECT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->overgave().Beeld, wachtend);
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Eigen hint"));
}

// ---------------------------------------------------------------- the balloons themselves

TEST(Ballonnen, FourDistinctLightBalloonsOnWhiteWithTheirButtonPictures)
{
    for (int i = 0; i < Ballonnen::Aantal; ++i) {
        const QImage b = Ballonnen::Ballon(i);
        ASSERT_EQ(b.size(), QSize(150, 100)) << i;
        EXPECT_EQ(b, Ballonnen::Ballon(i)) << i; // drawn the same every time
        // A paste that leaves out the colour at (2, 2) leaves out the white
        // round the balloon only: the balloon itself is never that white.
        EXPECT_EQ(PixelAt(b, 2, 2), RGB(255, 255, 255)) << i;
        EXPECT_EQ(PixelAt(b, 147, 2), RGB(255, 255, 255)) << i;
        EXPECT_NE(PixelAt(b, 75, 38), RGB(255, 255, 255)) << i;
        // No smoothed edges: white, the balloon and its outline.
        std::set<QRgb> kleuren;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 150; ++x)
                kleuren.insert(b.pixel(x, y));
        EXPECT_EQ(kleuren.size(), 3u) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(b, Ballonnen::Ballon(j)) << i << " " << j;
        const QImage knop = ButtonPictures::Ballon(i);
        EXPECT_EQ(knop.size(), QSize(56, 34)) << i;
        EXPECT_EQ(knop.pixel(0, 0), qRgb(0, 255, 0)) << i; // the buttons leave the green out
        EXPECT_NE(knop.pixel(28, 14), qRgb(0, 255, 0)) << i;
    }
}

} // namespace
