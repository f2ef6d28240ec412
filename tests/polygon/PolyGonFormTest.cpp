// The polygon maker as a user works it: drag a square, get a polygon, fill
// it with a palette colour, reset, export.
#include "objectmakers/PolyGonForm.h"
#include "objectmakers/kern/Polygoon.h"

#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// Vb colours built by RGB, with red in the low byte, so they compare directly with pixels read
// through PixelAt.
const Vb::Color Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Yellow = RGB(255, 255, 0), Red = RGB(255, 0, 0);

class PolyGonFormTest : public ::testing::Test {
protected:
    // Each test gets a new form, so no drawing or palette choice carries over.
    void SetUp() override { form = std::make_unique<PolyGonForm>(); }
    // A point of the drawing area in widget coordinates (inside its frame).
    QPoint at(int x, int y) const { return QPoint(x + 1, y + 1); }
    // Press, move and release at drawing-area points. The move is built by hand so it reports the
    // left button as held, and is sent straight to the picture box.
    void dragSquare(int x1, int y1, int x2, int y2)
    {
        QTest::mousePress(form->Picture1, Qt::LeftButton, Qt::NoModifier, at(x1, y1));
        QMouseEvent move(QEvent::MouseMove, QPointF(at(x2, y2)), form->Picture1->mapToGlobal(QPointF(at(x2, y2))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->Picture1, &move);
        QTest::mouseRelease(form->Picture1, Qt::LeftButton, Qt::NoModifier, at(x2, y2));
    }
    void rightClick(int x, int y)
    {
        QTest::mousePress(form->Picture1, Qt::RightButton, Qt::NoModifier, at(x, y));
        QTest::mouseRelease(form->Picture1, Qt::RightButton, Qt::NoModifier, at(x, y));
    }
    Vb::Color pixel(int x, int y) const { return PixelAt(form->Picture1->surface().image(), x, y); }
    std::unique_ptr<PolyGonForm> form;
};

TEST_F(PolyGonFormTest, OpensWithItsListsAndPalette)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Polygon Maker"));
    // Combo3 lists turns from 0.00 to 3.14 in steps of 0.01, which makes 315 entries. lblColor[0]
    // holds the current colour, yellow at first.
    EXPECT_EQ(form->Combo1->count(), 18);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("6"));
    EXPECT_EQ(form->Combo3->count(), 315);
    EXPECT_EQ(form->Combo3->itemText(314), QStringLiteral("3.14"));
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("0.00"));
    EXPECT_EQ(form->Combo4->count(), 10);
    EXPECT_EQ(form->Combo4->currentText(), QStringLiteral("2"));
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("Grootte : 0"));
    EXPECT_EQ(form->lblColor[0]->BackColor(), Yellow);
    EXPECT_EQ(form->lblColor[26]->BackColor(), RGB(255, 128, 0));
    // Two rows of 13 swatches, 300 twips apart, the second row 330 twips lower.
    EXPECT_EQ(form->lblColor[1]->pos(), QPoint(60, 15));
    // 300 twips is 20 pixels and 330 twips is 22, so swatch 13 sits 12 steps right of swatch 1,
    // and swatch 14 starts the second row at 15 + 22 = 37.
    EXPECT_EQ(form->lblColor[13]->pos(), QPoint(60 + 12 * 20, 15));
    EXPECT_EQ(form->lblColor[14]->pos(), QPoint(60, 37));
    EXPECT_FALSE(form->Layer->Visible());
}

// The rotations are written and read in the user's number format.
TEST(PolyGonRotation, UnderDutchSettingsTheListHasDecimalCommasAndTheChoiceTurnsThePolygon)
{
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    PolyGonForm form;
    EXPECT_EQ(form.Combo3->itemText(0), QStringLiteral("0,00"));
    EXPECT_EQ(form.Combo3->itemText(25), QStringLiteral("0,25"));
    EXPECT_EQ(form.Combo3->itemText(314), QStringLiteral("3,14"));
    form.Combo1->setCurrentIndex(1); // 4 sides
    // Index 79 is a turn of 0.79. The press at (51, 41) and release at (150, 41) are drawing-area
    // points (50, 40) and (149, 40) once the one-pixel frame is taken off, giving the same
    // 100-pixel square as dragSquare.
    form.Combo3->setCurrentIndex(79);
    form.Combo4->setCurrentIndex(0);
    QTest::mousePress(form.Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(51, 41));
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 41), form.Picture1->mapToGlobal(QPointF(150, 41)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.Picture1, &move);
    QTest::mouseRelease(form.Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(150, 41));

    // The same square drawn straight with a turn of 0.79: the drawing is that one.
    Vb::Surface expected(form.Picture1->surface().image().width(), form.Picture1->surface().image().height());
    expected.FillStyle = Vb::vbFSTransparent;
    // Passed as a variable because RPolygoneRegulier advances the angle, as the vertices test
    // shows.
    float angle = 0.79f;
    Polygoon::RPolygoneRegulier(expected, angle, 1, 100, 90, 47, 4, RGB(0, 0, 0));
    EXPECT_EQ(form.Picture1->surface().image(), expected.image());
}

TEST(PolyGonVertices, FollowTheTurnOfTheFirstPointLeftOfTheCentre)
{
    struct Case {
        int n;
        float rotation;
    } cases[] = {{3, 0}, {4, 0}, {6, 0}, {5, 0.5f}, {8, 1.57f}, {20, 3.14f}};
    for (const Case &c : cases) {
        const float cx = 100, cy = 90, r = 47;
        for (int i = 1; i <= c.n; ++i) {
            float x = 0, y = 0, outR = 0;
            const float theta = float(c.rotation + (i - 1) * 2 * 3.14159265358979 / c.n);
            // Rotating the point r left of the centre by theta puts vertex i at (cx - r cos theta,
            // cy - r sin theta), with the distance r written to outR.
            Polygoon::RPoint(theta, cx, cy, cx - r, cy, x, y, outR, 1);
            EXPECT_NEAR(x, cx - r * std::cos(theta), 1e-3) << c.n << " " << i;
            EXPECT_NEAR(y, cy - r * std::sin(theta), 1e-3) << c.n << " " << i;
            EXPECT_FLOAT_EQ(outR, r);
        }
    }
    // A point on the centre stays where it is.
    float x = 0, y = 0, outR = 9;
    // A point on the centre has distance 0 and stays where it is, whatever the angle.
    Polygoon::RPoint(1, 5, 5, 5, 5, x, y, outR, 1);
    EXPECT_EQ(outR, 0);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    // The angle grows by a full turn.
    Vb::Surface s(10, 10);
    float angle = 0.25f;
    Polygoon::RPolygoneRegulier(s, angle, 1, 5, 5, 3, 7, 0);
    // Drawing a 7-sided polygon leaves angle a full turn, 2 pi, beyond where it began.
    EXPECT_NEAR(angle, 0.25 + 2 * 3.14159265358979, 1e-5);
}

TEST_F(PolyGonFormTest, DraggedSquareGetsItsPolygon)
{
    form->Combo1->setCurrentIndex(1); // 4 sides
    form->Combo4->setCurrentIndex(0); // pen width 1
    dragSquare(50, 40, 149, 70);      // the side follows the horizontal distance only
    EXPECT_TRUE(form->Layer->Visible());
    // From x 50 to 149 is 99 pixels. Counting both ends, the square is 100 wide, and it is 100
    // high although the drag went down only 30.
    EXPECT_EQ(form->Layer->Width(), 100);
    EXPECT_EQ(form->Layer->Height(), 100);
    EXPECT_EQ(form->SelectieBreedte, 100);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("Grootte : 100"));
    // Centre (100, 90), radius 47: the diamond's corners and its edges.
    for (QPoint p : {QPoint(53, 90), QPoint(100, 43), QPoint(147, 90), QPoint(100, 137), QPoint(76, 67),
                     QPoint(124, 67), QPoint(124, 113), QPoint(76, 113)})
        EXPECT_EQ(pixel(p.x(), p.y()), Black) << p.x() << "," << p.y();
    // The centre is (50 + 50, 40 + 50) = (100, 90) with radius 47. One pixel beyond each corner
    // stays white, and so does the centre, since only the outline is drawn.
    for (QPoint p : {QPoint(100, 90), QPoint(52, 90), QPoint(148, 90), QPoint(100, 42), QPoint(100, 138)})
        EXPECT_EQ(pixel(p.x(), p.y()), White) << p.x() << "," << p.y();
}

TEST_F(PolyGonFormTest, SquareNeverGrowsLeftOfItsStart)
{
    dragSquare(200, 100, 150, 300);
    // Dragging left of the start gives a square one pixel wide that stays at the start point
    // rather than moving to the pointer.
    EXPECT_EQ(form->Layer->Width(), 1);
    EXPECT_EQ(form->Layer->Left(), 200);
    EXPECT_EQ(form->Layer->Top(), 100);
}

TEST_F(PolyGonFormTest, RightClickFillsUpToBlackWithThePaletteColour)
{
    form->Combo1->setCurrentIndex(1);
    form->Combo4->setCurrentIndex(0);
    dragSquare(50, 40, 149, 70);
    // Inside the diamond, next to a one-pixel diagonal edge: the fill must not leak through it.
    rightClick(100, 90);
    EXPECT_EQ(pixel(100, 90), Yellow);
    EXPECT_EQ(pixel(60, 84), Yellow);
    // At x 60, row 83 is the one-pixel diagonal edge. The fill reaches row 84 below it and leaves
    // row 82 above it white.
    EXPECT_EQ(pixel(60, 82), White);
    EXPECT_EQ(pixel(60, 83), Black);
    EXPECT_EQ(pixel(10, 10), White);

    // Another colour from the palette refills the same area; a click on the outline fills nothing.
    QTest::mouseClick(form->lblColor[16], Qt::LeftButton);
    EXPECT_EQ(form->lblColor[0]->BackColor(), Red);
    rightClick(53, 90);
    EXPECT_EQ(pixel(100, 90), Yellow);
    rightClick(100, 90);
    EXPECT_EQ(pixel(100, 90), Red);
    EXPECT_EQ(pixel(60, 84), Red);
    EXPECT_EQ(pixel(60, 82), White);
}

TEST_F(PolyGonFormTest, ResetClearsTheAreaAndHidesTheSquare)
{
    dragSquare(50, 40, 149, 70);
    form->ResetKnop_Click();
    // Reset clears the whole area to white and hides the square, but leaves the size label at 100.
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(TestSupport::CountColour(form->Picture1->surface().image(), White),
              form->Picture1->surface().widthPx() * form->Picture1->surface().heightPx());
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("Grootte : 100"));
}

} // namespace

namespace {

// The window hands its square to the stand-in card; one test hands it to the main window.
class PolyGonExportTest : public PolyGonFormTest, protected TestSupport::MetHoofdvenster {
protected:
    void SetUp() override
    {
        opProefkaart();
        PolyGonFormTest::SetUp();
    }
    void TearDown() override { geenKaart(); }
    TestSupport::TempProgramFolder folder;
};

TEST_F(PolyGonExportTest, ExportWithoutASquareAsksForOneAndStaysOpen)
{
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(Dialogs::vbOK);
    // Two OK answers are queued, one for each export made without a visible square.
    dialogs.answer(Dialogs::vbOK);
    form->show();
    form->ExportKnop_Click();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek\r\n"
                                                         "ter grootte van het object, of klik op Annuleren."));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(proefkaart->ObjectWacht());

    dragSquare(50, 40, 149, 70);
    // Reset hides the square, so the second export asks again instead of exporting it.
    form->ResetKnop_Click();
    form->ExportKnop_Click();
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PolyGonExportTest, ASquareDraggedPastTheDrawingAreaStaysInsideIt)
{
    form->show();
    const int w = form->Picture1->surface().widthPx(), h = form->Picture1->surface().heightPx();
    // Pressed 20 pixels before the right edge and 30 above the bottom, dragged far past both.
    dragSquare(w - 20, h - 30, w + 80, h + 40);
    // The square is clamped at the right edge, 20 pixels from the press. The exported object is
    // 20x20, with an 18x18 picture inside its frame that holds only the white and black of the
    // drawing area.
    EXPECT_EQ(form->Layer->Width(), 20);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("Grootte : 20"));
    form->ExportKnop_Click();
    EXPECT_EQ(proefkaart->overgave().Object.size(), QSize(20, 20));
    const QImage object = proefkaart->overgave().Beeld; // the picture area inside the one-pixel frame
    ASSERT_EQ(object.size(), QSize(18, 18));
    EXPECT_EQ(TestSupport::CountColour(object, Vb::RGB(224, 224, 224)), 0) << "no grey beyond the drawing area";
    EXPECT_EQ(TestSupport::CountColour(object, White) + TestSupport::CountColour(object, Black), 18 * 18);
}

TEST_F(PolyGonExportTest, ExportHandsTheSquareToTheFloatingObjectAndCloses)
{
    metHoofdvenster();
    form->show();
    form->Combo1->setCurrentIndex(1);
    form->Combo4->setCurrentIndex(0);
    dragSquare(50, 40, 149, 70);
    rightClick(100, 90);
    form->ExportKnop_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The exported square appears on the main window's ClipPic at (0, 0) at its full 100x100. Its
    // surface is 98x98, one pixel of frame less on each side.
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    EXPECT_EQ(main->ClipPic->size(), QSize(100, 100));
    EXPECT_EQ(main->InfoLabel->Caption(),
              QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    // The picture area (the outer size less the frame) is the top left of the square.
    const QImage object = main->ClipPic->surface().image();
    ASSERT_EQ(object.size(), QSize(98, 98));
    const QImage drawn = form->Picture1->surface().image();
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 98; ++x)
            ASSERT_EQ(object.pixel(x, y), drawn.pixel(50 + x, 40 + y)) << x << "," << y;
    // Object pixel (50, 50) is drawn pixel (100, 90), the centre filled yellow by the right click.
    EXPECT_EQ(PixelAt(object, 50, 50), Yellow);
    EXPECT_EQ(PixelAt(object, 3, 50), Black); // the left corner (53, 90)
}

TEST_F(PolyGonExportTest, CancelLeavesTheCardAlone)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    form->show();
    dragSquare(50, 40, 149, 70);
    // Cancel closes the form without touching the card: nothing waits to be placed, and its info
    // text stays as set.
    form->CancelKnop_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
}

} // namespace
