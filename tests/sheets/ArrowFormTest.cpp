// The arrows, pins and flags window as a user works it: move the slider,
// pick one of the four pictures, turn and mirror it, choose the size and
// export it to the card; and what it does without its sheet.
#include "objectmakers/ArrowForm.h"

#include "designer/Main.h"
#include "designer/Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "SheetFixtures.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace SheetFixtures;
using TestSupport::CountColour;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// Grey fills the large and small pictures until a cell is picked, so a count of 100 * 100 or 50 *
// 50 Grey pixels means nothing has been picked. White is the view's ground when there is no sheet.
const Vb::Color White = RGB(255, 255, 255), Grey = RGB(210, 210, 210);
// The text the main window's info label shows once an arrow has been exported and is waiting to be
// placed.
const QString Hint = QStringLiteral("Beweeg de pijl met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// A click made of a separate press and release at one point with the given button, so the pick
// tests can use the right and middle buttons as well as the left.
void klik(QWidget *w, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(w, button, Qt::NoModifier, at);
    QTest::mouseRelease(w, button, Qt::NoModifier, at);
}

// Cells are 100 x 100 on the sheet, so row r, column c starts at (100c, 100r). For example, row 5,
// column 3 is the block from (300, 500).
QImage cel(const QImage &sheet, int row, int column) { return sheet.copy(100 * column, 100 * row, 100, 100); }

// Where a pixel of the picked cell ends up after the edits.
QPoint gedraaid(QPoint p) { return {99 - p.y(), p.x()}; }
// gedraaid turns a cell pixel a quarter clockwise with (x, y) -> (99 - y, x), and gespiegeld
// mirrors it left to right with x -> 99 - x. The marker (10, 20) goes to (79, 10) and (89, 20),
// and mirrored then turned it goes to (79, 89).
QPoint gespiegeld(QPoint p) { return {99 - p.x(), p.y()}; }

// The fixture opens the form on a sheet written as "Arrows.arr" from PijlVel(). groot and klein
// read the 100 x 100 Picture1 and the 50 x 50 MiniPic.
class ArrowFormTest : public OpVel<ArrowForm> {
protected:
    ArrowFormTest() : OpVel(QStringLiteral("Arrows.arr"), PijlVel()) {}
    QImage groot() const { return form->Picture1->surface().image(); }
    QImage klein() const { return form->MiniPic->surface().image(); }
};

// The view shows the sheet's top 400 x 100 strip, which is row 0. The slider's range 0..19 covers
// the 20 rows of the default PijlVel.
TEST_F(ArrowFormTest, OpensOnTheFirstRowWithNothingPicked)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pijlen, Vlaggen en Pins"));
    EXPECT_TRUE(form->VelGeladen);
    EXPECT_FALSE(form->AfbeeldingGekozen);
    EXPECT_EQ(form->Pic->surface().image(), sheet.copy(0, 0, 400, 100));
    EXPECT_EQ(form->Picture1->surface().image().size(), QSize(100, 100));
    EXPECT_EQ(CountColour(groot(), Grey), 100 * 100);
    EXPECT_EQ(klein().size(), QSize(50, 50));
    EXPECT_EQ(CountColour(klein(), Grey), 50 * 50);
    EXPECT_EQ(form->HScroll1->minimum(), 0);
    EXPECT_EQ(form->HScroll1->maximum(), 19);
    EXPECT_EQ(form->HScroll1->value(), 0);
    EXPECT_TRUE(form->HScroll1->isEnabled());
    EXPECT_TRUE(form->ExportKnop->Enabled());
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_EQ(form->Option1[0]->text(), QStringLiteral("Grote afbeelding gebruiken (100 x 100 Pixels)"));
    EXPECT_EQ(form->Option1[1]->text(), QStringLiteral("Kleine afbeelding gebruiken (50 x 50 Pixels)"));
    EXPECT_EQ(form->Label4->Caption(),
              QStringLiteral("Verschuif hierboven de scrollbalk voor meer afbeeldingen, klik dan op \u00e9\u00e9n van de 4 "
                             "afbeeldingen en selecteer hieronder de grootte. Bij de juiste keuze klik op Export."));
    EXPECT_EQ(form->RotatieKnop->Caption(), QStringLiteral("Roteren"));
    EXPECT_EQ(form->RotatieKnop->toolTip(), QStringLiteral(" 90 graden draaien "));
    EXPECT_EQ(form->MirrowKnop->Caption(), QStringLiteral("Mirror"));
    EXPECT_EQ(form->MirrowKnop->toolTip(), QStringLiteral(" Spiegelbeeld "));
    // Where things stand, in pixels: the view and its frame, the large and small pictures.
    EXPECT_EQ(form->Pic->geometry(), QRect(14, 16, 400, 100));
    // The frame is 4 pixels wider than the view on the left and top and 5 on the right and bottom:
    // 10 + 409 = 419 against 414, and 12 + 109 = 121 against 116.
    EXPECT_EQ(form->Label1->geometry(), QRect(10, 12, 409, 109));
    EXPECT_EQ(form->Picture1->geometry(), QRect(430, 16, 100, 100));
    EXPECT_EQ(form->MiniPic->geometry(), QRect(479, 159, 50, 50));
    EXPECT_EQ(form->ExportKnop->geometry(), QRect(472, 243, 60, 24));
}

// Each value shows the sheet strip starting at y = 100 * row. The last value, 0, proves the view
// also goes back up.
TEST_F(ArrowFormTest, SliderShowsTheRowOfItsValueWhileDraggedToo)
{
    for (int row : {1, 7, 19, 0}) {
        form->HScroll1->setValue(row);
        EXPECT_EQ(form->Pic->surface().image(), sheet.copy(0, 100 * row, 400, 100)) << row;
    }
    // A drag: the bar reports the position it reached.
    form->HScroll1->setSliderDown(true);
    form->HScroll1->setSliderPosition(12);
    // Row 12 appears while the slider is still held down, so the view follows the slider's
    // position and does not wait for its release.
    EXPECT_EQ(form->Pic->surface().image(), sheet.copy(0, 1200, 400, 100));
    form->HScroll1->setSliderDown(false);
}

// Each x maps to column x / 100, and the cases test both sides of every 100-pixel boundary. Left,
// right and middle buttons all pick. The row is the slider's value, 5, and y = 97 stays inside the
// view.
TEST_F(ArrowFormTest, PickTakesTheHundredPixelBandUnderThePointerWithAnyButton)
{
    form->HScroll1->setValue(5);
    struct Case {
        int x;
        Qt::MouseButton button;
        int column;
    } cases[] = {{0, Qt::LeftButton, 0},   {99, Qt::LeftButton, 0},   {100, Qt::LeftButton, 1},
                 {150, Qt::RightButton, 1}, {199, Qt::LeftButton, 1}, {200, Qt::MiddleButton, 2},
                 {299, Qt::LeftButton, 2},  {300, Qt::RightButton, 3}, {399, Qt::LeftButton, 3}};
    for (const Case &c : cases) {
        klik(form->Pic, c.button, QPoint(c.x, 97));
        EXPECT_TRUE(form->AfbeeldingGekozen);
        EXPECT_EQ(groot(), cel(sheet, 5, c.column)) << c.x;
        // RotatiePic holds the same picked cell as the large picture after each pick.
        EXPECT_EQ(form->RotatiePic.image(), groot()) << c.x;
    }
    // The small picture: each pixel the mean of its 2 x 2 block. The block of the
    // marker holds one black pixel and three of the cell's colour.
    const Vb::Color kleur = PijlKleur(5, 3); // (63, 190, 100)
    // Pins the cell colour, because the rounding worked out below depends on these exact values.
    EXPECT_EQ(kleur, RGB(63, 190, 100));
    EXPECT_EQ(PixelAt(klein(), 0, 0), kleur);
    // Opposite corners of the small picture keep the plain cell colour.
    EXPECT_EQ(PixelAt(klein(), 49, 49), kleur);
    // 3 * 63 / 4 = 47.25 -> 47; 3 * 190 / 4 = 142.5 -> 142 (half to even); 3 * 100 / 4 = 75.
    EXPECT_EQ(PixelAt(klein(), MarkX / 2, MarkY / 2), RGB(47, 142, 75));
    // Only the marker's block is darker, so 2499 of the 2500 pixels keep the cell colour.
    EXPECT_EQ(CountColour(klein(), kleur), 50 * 50 - 1);
}

TEST_F(ArrowFormTest, TurnIsAQuarterClockwiseAndFourGiveThePictureBack)
{
    form->HScroll1->setValue(2);
    // x = 250 picks column 2 of row 2.
    klik(form->Pic, Qt::LeftButton, QPoint(250, 10));
    const QImage gekozen = groot();
    const QImage kleinGekozen = klein();
    const QPoint mark(MarkX, MarkY);

    form->RotatieKnop_Click();
    EXPECT_EQ(PixelAt(groot(), gedraaid(mark).x(), gedraaid(mark).y()), Black); // (79, 10)
    // Exactly one black pixel remains, so the turn moved the marker and did not copy it.
    EXPECT_EQ(CountColour(groot(), Black), 1);
    EXPECT_EQ(form->RotatiePic.image(), groot());
    // The small picture follows the turn: its dark block moves from (5, 10) to (39, 5).
    EXPECT_EQ(PixelAt(klein(), 39, 5), PixelAt(kleinGekozen, 5, 10));
    // The old spot of the dark block now shows the cell's own colour.
    EXPECT_EQ(PixelAt(klein(), 5, 10), PijlKleur(2, 2));

    // Three more turns, made with real mouse clicks instead of the handler, complete four quarter
    // turns. Both the large and small pictures must then be exactly as picked.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form->RotatieKnop, Qt::LeftButton);
    EXPECT_EQ(groot(), gekozen);
    EXPECT_EQ(klein(), kleinGekozen);
}

TEST_F(ArrowFormTest, MirrorTwiceGivesThePictureBackAndATurnKeepsTheMirroring)
{
    // (50, 50) picks column 0 of row 0, because the slider is still at 0.
    klik(form->Pic, Qt::LeftButton, QPoint(50, 50));
    const QImage gekozen = groot(), kleinGekozen = klein();
    const QPoint mark(MarkX, MarkY);

    QTest::mouseClick(form->MirrowKnop, Qt::LeftButton);
    EXPECT_EQ(PixelAt(groot(), gespiegeld(mark).x(), gespiegeld(mark).y()), Black); // (89, 20)
    EXPECT_EQ(CountColour(groot(), Black), 1);
    // mirrored(true, false) flips horizontally only, the same edit as the large picture.
    EXPECT_EQ(klein(), kleinGekozen.mirrored(true, false));
    QTest::mouseClick(form->MirrowKnop, Qt::LeftButton);
    EXPECT_EQ(groot(), gekozen);
    EXPECT_EQ(klein(), kleinGekozen);

    // Mirror, then turn: the mirrored picture turned a quarter clockwise.
    form->MirrowKnop_Click();
    form->RotatieKnop_Click();
    const QPoint waar = gedraaid(gespiegeld(mark)); // (79, 89)
    EXPECT_EQ(waar, QPoint(79, 89));
    EXPECT_EQ(PixelAt(groot(), waar.x(), waar.y()), Black);
    EXPECT_EQ(CountColour(groot(), Black), 1);
    // The small picture is the same edit of the small one.
    QImage verwacht = kleinGekozen.mirrored(true, false).transformed(QTransform().rotate(90));
    EXPECT_EQ(klein(), verwacht.convertToFormat(QImage::Format_RGB32));
}

// A uniform grey picture looks the same after a turn or a mirror, and neither edit counts as a
// pick.
TEST_F(ArrowFormTest, TurnAndMirrorBeforeAnyPickWorkOnTheBlankPictures)
{
    form->RotatieKnop_Click();
    form->MirrowKnop_Click();
    EXPECT_EQ(CountColour(groot(), Grey), 100 * 100);
    EXPECT_EQ(CountColour(klein(), Grey), 50 * 50);
    EXPECT_FALSE(form->AfbeeldingGekozen);
}

// ---------------------------------------------------------------- without a sheet

class ArrowFormZonderVel : public ::testing::TestWithParam<int> {};

// The parameter chooses why the sheet can't be used: 0 means no file, 1 a file that is not a
// bitmap, 2 a folder under the sheet's name, and 3 a sheet with 19 rows, one short of the slider's
// 20. Each case must show the error, ignore picks and refuse export.
TEST_P(ArrowFormZonderVel, SaysSoInTheViewIgnoresPicksAndRefusesExport)
{
    TestSupport::TempProgramFolder folder;
    switch (GetParam()) {
    case 0: break; // missing
    case 1: ASSERT_TRUE(LegBytes(folder.path(), QStringLiteral("Arrows.arr"), "BM geen bitmap")); break;
    case 2: QDir(folder.path()).mkpath(QStringLiteral("Data/Arrows.arr")); break;
    case 3: ASSERT_TRUE(Leg(folder.path(), QStringLiteral("Arrows.arr"), PijlVel(19))); break; // a row short
    }
    TestSupport::ScriptedDialogs dialogs;
    TestSupport::Proefkaart proefkaart;
    proefkaart.ZetInfo(QStringLiteral("Informatie..."));
    // These card values are there only to show later that nothing was written.
    proefkaart.ZetTekenModus(99);
    ArrowForm form;
    form.show();
    EXPECT_FALSE(form.VelGeladen);
    // "Fout bij het laden van de afbeeldingen!" in the view's italic Arial from (90, 40).
    const QImage view = form.Pic->surface().image();
    // More than 100 non-white pixels in the 310 x 20 strip from (90, 40) show the message was
    // drawn. The strip above it and the band to its left stay white.
    EXPECT_GT(310 * 20 - CountColour(view, White, QRect(90, 40, 310, 20)), 100);
    EXPECT_EQ(CountColour(view, White, QRect(0, 0, 400, 40)), 400 * 40);
    EXPECT_EQ(CountColour(view, White, QRect(0, 0, 90, 100)), 90 * 100);
    // Every button is there; the slider is idle.
    for (QWidget *w : {static_cast<QWidget *>(form.RotatieKnop), static_cast<QWidget *>(form.MirrowKnop),
                       static_cast<QWidget *>(form.ExportKnop), static_cast<QWidget *>(form.CancelKnop)})
        EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form.HScroll1->isEnabled());

    // Setting the slider and clicking the view leave the view as it was and pick nothing.
    form.HScroll1->setValue(3);
    klik(form.Pic, Qt::LeftButton, QPoint(150, 50));
    EXPECT_EQ(form.Pic->surface().image(), view);
    EXPECT_FALSE(form.AfbeeldingGekozen);
    EXPECT_EQ(CountColour(form.Picture1->surface().image(), Grey), 100 * 100);

    // Export is disabled, and neither a mouse click nor a direct call to its handler closes the
    // form, touches the card or asks for a dialog.
    EXPECT_FALSE(form.ExportKnop->Enabled());
    QTest::mouseClick(form.ExportKnop, Qt::LeftButton);
    form.ExportKnop_Click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(proefkaart.ObjectWacht());
    EXPECT_EQ(proefkaart.Info(), QStringLiteral("Informatie..."));
    EXPECT_EQ(proefkaart.TekenModus(), 99);
    EXPECT_TRUE(dialogs.requests.empty());

    QTest::mouseClick(form.CancelKnop, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// One run for each of the four cases in the switch above.
INSTANTIATE_TEST_SUITE_P(MissendKapotMapTeKlein, ArrowFormZonderVel, ::testing::Values(0, 1, 2, 3));

// ---------------------------------------------------------------- on the card

class ArrowFormExport : public OpVelOpKaart<ArrowForm> {
protected:
    // "Pijlen en Pins" on the button bar.
    ArrowFormExport()
        : OpVelOpKaart(QStringLiteral("Arrows.arr"), PijlVel(), [](Main &m) { emit m.Knop[6]->Click(); })
    {
    }
    void SetUp() override
    {
        OpVelOpKaart::SetUp();
        // The drawing mode as the main window leaves it when it opens a tool window.
        proefkaart->ZetTekenModus(Algemeen::ToolvensterOpen);
    }
};

// Row 19: x = 120 picks column 1, then the picture is mirrored and turned. The marker therefore
// lies at (79, 89) in the floating object, and Export accepts the dialog.
TEST_F(ArrowFormExport, LargePictureWithItsEditsBecomesTheFloatingArrow)
{
    metHoofdvenster();
    open([](ArrowForm *f) {
        f->HScroll1->setValue(19);
        klik(f->Pic, Qt::LeftButton, QPoint(120, 30));
        QTest::mouseClick(f->MirrowKnop, Qt::LeftButton);
        QTest::mouseClick(f->RotatieKnop, Qt::LeftButton);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    EXPECT_EQ(Algemeen::TekenModus, Algemeen::PijlGeexporteerd);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);
    const QImage object = main->ClipPic->surface().image();
    ASSERT_EQ(object.size(), QSize(100, 100));
    EXPECT_EQ(PixelAt(object, 79, 89), Black);
    // Every pixel but the marker has the cell colour, so the edits lost no part of the picture.
    EXPECT_EQ(CountColour(object, PijlKleur(19, 1)), 100 * 100 - 1);

    // Pasted "Normaal" where it lies, it lands on the card one pixel in from the object's corner.
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    QTest::mousePress(main->ClipPic, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(main->ClipPic, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    // The marker at (79, 89) of the object lands one pixel in, at (80, 90) on the card.
    EXPECT_EQ(PixelAt(main->Pic->surface().image(), 80, 90), Black);
}

// Without the main window the object goes to the card fixture. x = 320 picks column 3 of row 0,
// and the expected image is taken from the form's small picture just before Export.
TEST_F(ArrowFormExport, SmallPictureCarriesTheSameEdits)
{
    QImage verwacht;
    open([&verwacht](ArrowForm *f) {
        klik(f->Pic, Qt::LeftButton, QPoint(320, 30));
        QTest::mouseClick(f->RotatieKnop, Qt::LeftButton);
        QTest::mouseClick(f->MirrowKnop, Qt::LeftButton);
        QTest::mouseClick(f->Option1[1], Qt::LeftButton);
        verwacht = f->MiniPic->surface().image();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    ASSERT_TRUE(proefkaart->ObjectWacht());
    const QImage object = proefkaart->overgave().Beeld;
    ASSERT_EQ(object.size(), QSize(50, 50));
    EXPECT_EQ(object, verwacht);
    // The marker (10, 20), turned to (79, 10) and mirrored to (20, 10): block (10, 5) of the small picture.
    EXPECT_NE(PixelAt(object, 10, 5), PijlKleur(0, 3));
    EXPECT_EQ(CountColour(object, PijlKleur(0, 3)), 50 * 50 - 1);
    // After the small export the card's drawing mode reads 50.
    EXPECT_EQ(proefkaart->TekenModus(), 50);
}

// Without a pick, Export only closes the window. The card is untouched and keeps the drawing mode
// SetUp gave it.
TEST_F(ArrowFormExport, ExportBeforeAnyPickOnlyCloses)
{
    open([](ArrowForm *f) {
        f->HScroll1->setValue(4);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    verwachtKaartOngemoeid();
    EXPECT_EQ(proefkaart->TekenModus(), 99);
}

// A pick followed by Cancel hands nothing over and leaves the drawing mode as SetUp set it.
TEST_F(ArrowFormExport, CancelLeavesTheCardAlone)
{
    open([](ArrowForm *f) {
        klik(f->Pic, Qt::LeftButton, QPoint(20, 20));
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    verwachtKaartOngemoeid();
    EXPECT_EQ(proefkaart->TekenModus(), 99);
}

} // namespace
