// The line-art cut-out window as a user works it: the picture list, the
// scrolling viewport, the rubber band and its cut-out, the eraser and the
// hand-over.
#include "ClipartFixture.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Selectiekader.h"
#include "modules/Algemeen.h"
#include "objectmakers/BlackForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace ClipartTest;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0);
// The instruction shown while no cut-out is current, in dark grey; choosing a new picture brings
// it back.
const QString EersteInstructie =
    QStringLiteral("Maak een keus uit het rechtermenu uit de soort afbeelding, verschuif de afbeelding met de 2 "
                   "schuifregelaars, trek dan een rechthoek om het object dat je wilt copyeren.");

// Writes into Vectors three patterns of different sizes, a solid black picture for the eraser, a
// .vec that holds no picture, and a .txt that the list leaves out.
void maakPlaatjes(const TestSupport::TempProgramFolder &folder)
{
    const auto pad = [&folder](const char *naam) { return folder.file(QStringLiteral("Vectors/") + naam); };
    SchrijfBeeld(pad("Groot.vec"), Patroon(600, 500, 1));
    SchrijfBeeld(pad("klein.VEC"), Patroon(400, 200, 2));
    SchrijfBeeld(pad("Apen.vec"), Patroon(900, 300, 3));
    SchrijfBeeld(pad("Zwart.vec"), Effen(500, 300, qRgb(0, 0, 0)));
    SchrijfTekst(pad("kapot.vec"), "dit is geen plaatje");
    SchrijfTekst(pad("notities.txt"), "geen plaatje");
}

// The files are written before the form is built, because the form reads the folder when it is
// constructed.
class BlackFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        maakPlaatjes(folder);
        form = std::make_unique<BlackForm>();
    }
    void kies(const QString &naam)
    {
        // An exact match, and only one, so a wrong name fails here instead of quietly selecting
        // nothing.
        const auto items = form->List1->findItems(naam, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        form->List1->setCurrentItem(items.front());
    }
    QImage plaatje(const char *naam) const
    {
        // The .vec files hold BMP data; they are read back in the same 32-bit form as the view, so
        // whole images can be compared.
        return Rgb32(QImage(folder.file(QStringLiteral("Vectors/") + QLatin1String(naam)), "BMP"));
    }
    QImage view() const { return form->Pic->surface().image(); }
    QImage uitsnede() const { return form->CopyPic->surface().image(); }
    // A left-button drag on the viewport, which makes a rubber band.
    void band(QPoint van, QPoint naar) { Sleep(form->Pic, van, naar); }

    // Declared before form, so the form is destroyed first while the folder and the scripted
    // dialogs still exist.
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    std::unique_ptr<BlackForm> form;
};

TEST_F(BlackFormTest, OpensWithTheListAndCountAndNoPicture)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vector Plaatjes"));
    QStringList namen;
    for (int i = 0; i < form->List1->count(); ++i)
        namen << form->List1->item(i)->text();
    // Extensions are dropped in any case, kapot is listed though unreadable, notities.txt is not
    // listed, and the order ignores case.
    EXPECT_EQ(namen, (QStringList{"Apen", "Groot", "kapot", "klein", "Zwart"}));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("5 Afbeeldingen"));
    EXPECT_EQ(form->Label2->Caption(), EersteInstructie);
    EXPECT_EQ(form->Label2->ForeColor(), RGB(50, 50, 50));
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Leeg);
    // The viewport is 442 x 233; the scroll ranges below are derived from it.
    EXPECT_EQ(view().size(), QSize(442, 233));
    EXPECT_FALSE(form->CopyPic->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_FALSE(form->HScroll->isEnabled());
    EXPECT_FALSE(form->VScroll->isEnabled());
    // The eraser cursor over the cut-out is 32 x 32 with its hot spot at (7, 7).
    EXPECT_EQ(form->CopyPic->cursor().hotSpot(), QPoint(7, 7));
    EXPECT_EQ(form->CopyPic->cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(BlackFormTest, ScrollRangesFollowThePictureSize)
{
    kies(QStringLiteral("Groot")); // 600 x 500
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    EXPECT_TRUE(form->HScroll->isEnabled());
    EXPECT_TRUE(form->VScroll->isEnabled());
    EXPECT_EQ(form->HScroll->minimum(), 0);
    // Each maximum is the picture size minus the viewport: 600 - 442 = 158 and 500 - 233 = 267.
    EXPECT_EQ(form->HScroll->maximum(), 158);
    EXPECT_EQ(form->VScroll->maximum(), 267);
    EXPECT_EQ(form->HScroll->singleStep(), 1);
    // The page step is 1 too, so a click in the trough moves the view by one pixel.
    EXPECT_EQ(form->HScroll->pageStep(), 1);
    EXPECT_EQ(view(), plaatje("Groot.vec").copy(0, 0, 442, 233));

    form->HScroll->setValue(158);
    form->VScroll->setValue(267);
    // At both maxima the view shows exactly the picture's bottom-right corner.
    EXPECT_EQ(view(), plaatje("Groot.vec").copy(158, 267, 442, 233));

    // A picture that fits disables both and starts at 0 again; the rest of the view is its own colour.
    kies(QStringLiteral("klein")); // 400 x 200, listed though its extension is ".VEC"
    EXPECT_FALSE(form->HScroll->isEnabled());
    EXPECT_FALSE(form->VScroll->isEnabled());
    EXPECT_EQ(form->HScroll->value(), 0);
    EXPECT_EQ(form->VScroll->value(), 0);
    EXPECT_EQ(view().copy(0, 0, 400, 200), plaatje("klein.VEC"));
    const Vb::Color achtergrond = form->Pic->surface().BackColor;
    // 442 * 233 - 400 * 200 = 22986 pixels of background around the small picture.
    EXPECT_EQ(TestSupport::CountColour(view(), achtergrond), 442 * 233 - 400 * 200);

    kies(QStringLiteral("Apen")); // 900 x 300
    // 900 - 442 = 458 and 300 - 233 = 67.
    EXPECT_EQ(form->HScroll->maximum(), 458);
    EXPECT_EQ(form->VScroll->maximum(), 67);
}

TEST_F(BlackFormTest, ViewportFollowsTheThumbWhileItIsDragged)
{
    kies(QStringLiteral("Groot"));
    // With the thumb held, each slider position redraws the view at once, not only when the thumb
    // is released.
    form->HScroll->setSliderDown(true);
    form->HScroll->setSliderPosition(40);
    EXPECT_EQ(view(), plaatje("Groot.vec").copy(40, 0, 442, 233));
    form->HScroll->setSliderPosition(75);
    EXPECT_EQ(view(), plaatje("Groot.vec").copy(75, 0, 442, 233));
    form->HScroll->setSliderDown(false);
    EXPECT_EQ(view(), plaatje("Groot.vec").copy(75, 0, 442, 233));
}

TEST_F(BlackFormTest, CutOutIsTakenFromTheScrolledPicture)
{
    kies(QStringLiteral("Groot"));
    form->HScroll->setValue(120);
    form->VScroll->setValue(30);
    // 49 + 1 = 50 each way; the band's view corner plus the scroll offset (120, 30) gives the
    // source corner (130, 40).
    band({10, 10}, {59, 59});
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Uitsnede);
    ASSERT_EQ(uitsnede().size(), QSize(50, 50));
    EXPECT_EQ(uitsnede(), plaatje("Groot.vec").copy(130, 40, 50, 50));
    EXPECT_TRUE(form->CopyPic->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Pic->isVisibleTo(form.get()));
    // The cut-out takes the viewport's place, and the viewport is hidden.
    EXPECT_EQ(form->CopyPic->pos(), form->Pic->pos());
    EXPECT_EQ(form->CopyPic->size(), QSize(50, 50));
    EXPECT_EQ(form->Label2->ForeColor(), RGB(180, 0, 0));
    EXPECT_EQ(form->Label2->Caption(),
              QStringLiteral("Verwijder eventuele overbodige lijnen met ingedrukte linkermuisknop (Gom)\nKlik als "
                             "laatste op de Exportknop om deze te plaatsen op het orginele ontwerp."));
}

TEST_F(BlackFormTest, BandGrowsOnlyRightAndDown)
{
    kies(QStringLiteral("Groot"));
    band({50, 40}, {149, 89});
    // 149 - 50 + 1 = 100 by 89 - 40 + 1 = 50.
    EXPECT_EQ(uitsnede(), plaatje("Groot.vec").copy(50, 40, 100, 50));

    // A drag up and to the left: a band of 1 x 1 at the start.
    kies(QStringLiteral("Apen"));
    band({50, 40}, {20, 10});
    EXPECT_EQ(form->Layer->Left(), 50);
    EXPECT_EQ(form->Layer->Top(), 40);
    EXPECT_EQ(form->Layer->Width(), 1);
    EXPECT_EQ(form->Layer->Height(), 1);
    ASSERT_EQ(uitsnede().size(), QSize(1, 1));
    // Neither scroll bar has moved, so view point (50, 40) is picture point (50, 40).
    EXPECT_EQ(uitsnede().pixel(0, 0), plaatje("Apen.vec").pixel(50, 40));
}

TEST_F(BlackFormTest, BandWithoutSizeOrBesideThePictureIsIgnored)
{
    kies(QStringLiteral("klein"));
    // A click without a drag.
    Klik(form->Pic, {100, 100});
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    EXPECT_TRUE(form->Pic->isVisibleTo(form.get()));
    // A band in the part of the view that the 400 x 200 picture does not reach.
    band({410, 205}, {430, 220});
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    // A band over the picture's corner is cut to the picture.
    band({380, 180}, {441, 232});
    ASSERT_EQ(form->Toestand(), BlackForm::Staat::Uitsnede);
    EXPECT_EQ(uitsnede(), plaatje("klein.VEC").copy(380, 180, 20, 20));
    // A band dragged out of the view is cut to the view.
    kies(QStringLiteral("Groot"));
    band({400, 200}, {700, 400});
    // Cut to the view: 442 - 400 = 42 and 233 - 200 = 33.
    EXPECT_EQ(uitsnede(), plaatje("Groot.vec").copy(400, 200, 42, 33));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(BlackFormTest, RightButtonMovesTheStartButMakesNoBand)
{
    kies(QStringLiteral("Groot"));
    Muis(form->Pic, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {70, 80});
    EXPECT_EQ(Algemeen::StartX, 70);
    EXPECT_EQ(Algemeen::StartY, 80);
    Muis(form->Pic, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {120, 120});
    Muis(form->Pic, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {120, 120});
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
}

TEST_F(BlackFormTest, EraserWhitensItsDiscUpAndLeftOfThePointer)
{
    kies(QStringLiteral("Zwart"));
    band({0, 0}, {59, 59});
    ASSERT_EQ(uitsnede().size(), QSize(60, 60));
    // The pointer at (30, 30) erases around (20, 20), ten pixels up and to the left; the outline's
    // corner sits at the pointer minus 18, at (12, 12).
    Muis(form->CopyPic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {30, 30});
    EXPECT_TRUE(form->Gum->Visible());
    EXPECT_EQ(form->Gum->Left(), 12);
    EXPECT_EQ(form->Gum->Top(), 12);
    EXPECT_EQ(form->Gum->Width(), 19);
    EXPECT_EQ(form->Gum->Height(), 22);

    // The disc of radius 8 about (20, 20): its centre and its four extreme
    // points white, the pixels just beyond them and everything outside its square black.
    const QImage na = uitsnede();
    for (QPoint p : {QPoint(20, 20), QPoint(12, 20), QPoint(28, 20), QPoint(20, 12), QPoint(20, 28), QPoint(16, 16)})
        EXPECT_EQ(PixelAt(na, p.x(), p.y()), White) << p.x() << "," << p.y();
    // (13, 13) lies 7 * sqrt(2), about 9.9, from the centre and so stays black, while (16, 16)
    // lies about 5.7 away and is white.
    for (QPoint p : {QPoint(11, 20), QPoint(29, 20), QPoint(20, 11), QPoint(20, 29), QPoint(13, 13), QPoint(27, 27),
                     QPoint(30, 30)})
        EXPECT_EQ(PixelAt(na, p.x(), p.y()), Black) << p.x() << "," << p.y();
    // All white lies in the 17 x 17 square from (12, 12) to (28, 28).
    EXPECT_EQ(TestSupport::CountColour(na, White), TestSupport::CountColour(na, White, QRect(12, 12, 17, 17)));
    // Nothing but the disc: as many white pixels as a disc of radius 8 holds, give or take its rim.
    const int wit = TestSupport::CountColour(na, White);
    // pi * 8.5 * 8.5 is about 227, with 20 pixels allowed for the rim.
    EXPECT_NEAR(wit, M_PI * 8.5 * 8.5, 20);

    // Dragging erases along the way; a move without a button only moves the outline.
    Muis(form->CopyPic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {50, 30});
    // The pointer at (50, 30) erases around (40, 20).
    EXPECT_EQ(PixelAt(uitsnede(), 40, 20), White);
    Muis(form->CopyPic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {50, 30});
    EXPECT_FALSE(form->Gum->Visible());
    const QImage voor = uitsnede();
    Muis(form->CopyPic, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {50, 55});
    EXPECT_EQ(uitsnede(), voor);
    // The outline follows the pointer minus 18: 50 - 18 = 32 and 55 - 18 = 37.
    EXPECT_EQ(form->Gum->Left(), 32);
    EXPECT_EQ(form->Gum->Top(), 37);
    // A right press moves the outline but erases nothing and does not show it.
    Muis(form->CopyPic, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {50, 55});
    EXPECT_EQ(uitsnede(), voor);
    EXPECT_FALSE(form->Gum->Visible());
}

TEST_F(BlackFormTest, NewPictureAfterACutOutShowsTheViewportAgain)
{
    kies(QStringLiteral("Groot"));
    band({10, 10}, {59, 59});
    // Choosing another picture drops the cut-out and returns to Bekijken with the first
    // instruction.
    kies(QStringLiteral("Apen"));
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    EXPECT_TRUE(form->Pic->isVisibleTo(form.get()));
    EXPECT_FALSE(form->CopyPic->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->Label2->Caption(), EersteInstructie);
    EXPECT_EQ(form->Label2->ForeColor(), RGB(50, 50, 50));

    // A click on the entry already chosen does the same.
    band({10, 10}, {59, 59});
    ASSERT_EQ(form->Toestand(), BlackForm::Staat::Uitsnede);
    QListWidgetItem *apen = form->List1->currentItem();
    const QRect r = form->List1->visualItemRect(apen);
    // Clicking the current entry changes no selection, yet it still resets the view.
    QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    EXPECT_TRUE(form->Pic->isVisibleTo(form.get()));
}

TEST_F(BlackFormTest, UnreadablePictureClearsTheViewAndSaysSo)
{
    kies(QStringLiteral("Groot"));
    form->HScroll->setValue(50);
    kies(QStringLiteral("kapot"));
    EXPECT_FALSE(form->HScroll->isEnabled());
    EXPECT_FALSE(form->VScroll->isEnabled());
    EXPECT_EQ(form->HScroll->value(), 0);
    // The message in black on the viewport's colour, nothing of the picture before.
    const Vb::Color achtergrond = form->Pic->surface().BackColor;
    // The error text is drawn in black in the strip from (100, 110).
    EXPECT_GT(TestSupport::CountColour(view(), Black, QRect(100, 110, 300, 20)), 50);
    // Every pixel is either black or background, so nothing of Groot is left in the view.
    EXPECT_EQ(TestSupport::CountColour(view(), Black) + TestSupport::CountColour(view(), achtergrond), 442 * 233);
    // Nothing to cut out of it.
    band({100, 100}, {200, 150});
    EXPECT_EQ(form->Toestand(), BlackForm::Staat::Bekijken);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST(BlackFormZonderMap, MissingFolderGivesAnEmptyListAndTheMessage)
{
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    // No Vectors folder exists yet.
    BlackForm form;
    EXPECT_EQ(form.List1->count(), 0);
    EXPECT_EQ(form.Label5->Caption(), QStringLiteral("0 Afbeeldingen"));
    const QImage view = form.Pic->surface().image();
    // "Fout bij het laden van de afbeeldingen!" from (100, 110), bold italic Arial.
    EXPECT_GT(TestSupport::CountColour(view, Black, QRect(100, 110, 300, 20)), 50);
    // Nothing is black above y = 105, so the message is the only thing drawn.
    EXPECT_EQ(TestSupport::CountColour(view, Black, QRect(0, 0, 442, 105)), 0);
    EXPECT_TRUE(dialogs.requests.empty());

    // An empty folder lists nothing and says nothing.
    QDir().mkpath(folder.file(QStringLiteral("Vectors")));
    // Built after the folder is made: an empty folder gives no message.
    BlackForm leeg;
    EXPECT_EQ(leeg.List1->count(), 0);
    EXPECT_EQ(leeg.Label5->Caption(), QStringLiteral("0 Afbeeldingen"));
    EXPECT_EQ(TestSupport::CountColour(leeg.Pic->surface().image(), Black), 0);
}

// ---------------------------------------------------------------- hand-over

class BlackExportTest : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the pictures are written into the folder.
        WegFixture::SetUp();
        maakPlaatjes(folder);
    }
    static void kies(BlackForm *f, const QString &naam)
    {
        // Unlike the fixture above, this does not check that the entry exists.
        f->List1->setCurrentItem(f->List1->findItems(naam, Qt::MatchExactly).front());
    }
};

TEST_F(BlackExportTest, FromTheToolsMenuToTheFloatingObject)
{
    metHoofdvenster();
    QImage verwacht;
    // The driver runs once the modal form opens; it works the form as a user would and ends with
    // Export.
    Modal::QueueDriver([&verwacht](QDialog *d) {
        auto *f = qobject_cast<BlackForm *>(d);
        ASSERT_NE(f, nullptr);
        kies(f, QStringLiteral("Zwart"));
        // 89 - 10 + 1 = 80 by 69 - 10 + 1 = 60.
        Sleep(f->Pic, {10, 10}, {89, 69}); // 80 x 60
        // One eraser click whitens the disc around (20, 20) on the solid black cut-out.
        Klik(f->CopyPic, {30, 30});
        verwacht = f->CopyPic->surface().image();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    // Opens the form modally; PendingDrivers at 0 shows the driver ran.
    main->ToolVector->trigger();
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    const QImage object = main->ClipPic->surface().image();
    ASSERT_EQ(object.size(), QSize(80, 60));
    // The floating object's surface is the erased cut-out, pixel for pixel.
    EXPECT_EQ(object, verwacht);
    // (20, 20) was erased and (60, 40) is still black.
    EXPECT_EQ(PixelAt(object, 20, 20), White);
    EXPECT_EQ(PixelAt(object, 60, 40), Black);
    EXPECT_EQ(main->InfoLabel->Caption(),
              QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(BlackExportTest, ExportWithoutACurrentCutOutIsRefused)
{
    Modal::QueueDriver([this](QDialog *d) {
        auto *f = qobject_cast<BlackForm *>(d);
        ASSERT_NE(f, nullptr);
        // Before any cut-out.
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        // After a cut-out and a new picture: the old cut-out is not handed over.
        kies(f, QStringLiteral("Groot"));
        Sleep(f->Pic, {10, 10}, {59, 59});
        // Choosing another picture drops the cut-out, so the second export is refused as well.
        kies(f, QStringLiteral("Apen"));
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(dialogs.requests.size(), 2u);
        for (const Dialogs::Request &r : dialogs.requests) {
            EXPECT_EQ(r.prompt, Selectiekader::GeenSelectieTekst());
            EXPECT_EQ(r.buttons, Dialogs::vbOKOnly);
        }
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    // One OK answer for each refusal; both must be used up.
    dialogs.answer(Dialogs::vbOK);
    dialogs.answer(Dialogs::vbOK);
    Modal::Show(new BlackForm);
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    EXPECT_TRUE(dialogs.answers.empty());
    // Nothing was handed over to the card.
    EXPECT_FALSE(proefkaart->ObjectWacht());
}

} // namespace
