// The logo window as a user works it: the slider picks one of 45 logos, the
// preview shows it outlined in white with its counter, Export hands it to the
// card; and what it does without its sheet.
#include "objectmakers/MediaForm.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "SheetFixtures.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace SheetFixtures;
using TestSupport::CountColour;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// The white of the preview's outer ring and of the empty preview when there is no sheet.
const Vb::Color White = RGB(255, 255, 255);

// The preview of logo n as it must be: the 50 x 50 block at `hoek` of the
// sheet, its outer ring white.
void verwachtLogo(const QImage &preview, const QImage &sheet, QPoint hoek)
{
    // The preview must be the 50 x 50 cell cut at hoek, with only its 1-pixel ring painted white.
    // Inner pixel (x, y) comes from the sheet at hoek + (x, y), so for the logo at (480, 0),
    // preview pixel (1, 1) is sheet pixel (481, 1).
    ASSERT_EQ(preview.size(), QSize(50, 50));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool rand = x == 0 || y == 0 || x == 49 || y == 49;
            const Vb::Color verwacht = rand ? White : PixelAt(sheet, hoek.x() + x, hoek.y() + y);
            // An ASSERT returns from this helper at the first wrong pixel, so a bad preview gives
            // one failure instead of up to 2500.
            ASSERT_EQ(PixelAt(preview, x, y), verwacht) << x << "," << y;
        }
}

// The fixture opens the form on a sheet written as "logo.arr" from LogoVel().
class MediaFormTest : public OpVel<MediaForm> {
protected:
    MediaFormTest() : OpVel(QStringLiteral("logo.arr"), LogoVel()) {}
    QImage preview() const { return form->Pic->surface().image(); }
};

TEST_F(MediaFormTest, OpensOnTheFirstLogoOutlinedInWhite)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Social Media Logo's"));
    EXPECT_TRUE(form->VelGeladen);
    verwachtLogo(preview(), sheet, {0, 0});
    EXPECT_EQ(PixelAt(preview(), MarkX, MarkY), Black);
    // The counter is one-based: slider value 0 shows logo 1.
    EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Logo (1 / 45)"));
    EXPECT_EQ(form->HScroll1->minimum(), 0);
    // Values 0..44 cover 45 logos, and both the single and page steps move one logo.
    EXPECT_EQ(form->HScroll1->maximum(), 44);
    EXPECT_EQ(form->HScroll1->singleStep(), 1);
    EXPECT_EQ(form->HScroll1->pageStep(), 1);
    EXPECT_EQ(form->InfoLabel->Caption(),
              QStringLiteral("Selecteer d.m.v. de schuifregelaar \u00e9\u00e9n van de 45 logo's, klik dan op de button "
                             "'Export' om het logo op het orgineel ontwerp te plaatsen"));
    EXPECT_EQ(form->CancelKnop->Caption(), QStringLiteral("Annuleren"));
    EXPECT_EQ(form->ExportKnop->Caption(), QStringLiteral("Export"));
    // Cancel stands to the left of Export.
    EXPECT_LT(form->CancelKnop->x(), form->ExportKnop->x());
    // The green frame: 5 pixels round the preview to the left and above, 6 to the right and below;
    // the dark red panel 2 pixels round the slider.
    const QRect pic = form->Pic->geometry();
    EXPECT_EQ(form->Label1->geometry(), pic.adjusted(-5, -5, 6, 6));
    EXPECT_EQ(form->Label1->BackColor(), RGB(0, 128, 0));
    EXPECT_EQ(form->Label2->geometry(), form->HScroll1->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(form->Label2->BackColor(), RGB(64, 0, 0));
    // The ruling: every second pixel row of the window's own picture.
    const QImage ground = form->surface().image();
    // Even pixel rows such as 0 and 148 have the darker ruling colour, and odd rows such as 1 the
    // lighter one.
    EXPECT_EQ(PixelAt(ground, 100, 0), RGB(190, 190, 160));
    EXPECT_EQ(PixelAt(ground, 100, 1), RGB(210, 210, 170));
    EXPECT_EQ(PixelAt(ground, 7, 148), RGB(190, 190, 160));
}

// Logo n starts at (60 * (n % 9), 60 * (n / 9)), nine to a row. For example, n = 23 gives 23 % 9 =
// 5 -> x 300 and 23 / 9 = 2 -> y 120, and the counter shows n + 1.
TEST_F(MediaFormTest, SliderCutsEachLogoAtItsSixtyPixelPitch)
{
    struct Case {
        int n;
        QPoint hoek;
        const char *teller;
    } cases[] = {{8, {480, 0}, "Logo (9 / 45)"},    {9, {0, 60}, "Logo (10 / 45)"},
                 {23, {300, 120}, "Logo (24 / 45)"}, {44, {480, 240}, "Logo (45 / 45)"},
                 {0, {0, 0}, "Logo (1 / 45)"}};
    for (const Case &c : cases) {
        form->HScroll1->setValue(c.n);
        SCOPED_TRACE(c.n);
        verwachtLogo(preview(), sheet, c.hoek);
        EXPECT_EQ(PixelAt(preview(), MarkX, MarkY), Black);
        // Inside the ring, all pixels but the marker carry the logo's colour.
        EXPECT_EQ(CountColour(preview(), LogoKleur(c.n)), 48 * 48 - 1);
        // No pixel of the Tussenruimte colour shows, so the 50-pixel cut stays inside one logo's
        // cell.
        EXPECT_EQ(CountColour(preview(), Tussenruimte), 0);
        EXPECT_EQ(form->Label3->Caption(), QString::fromLatin1(c.teller));
    }
}

TEST(MediaFormKleinsteVel, ASheetEndingAtTheLastLogoIsEnough)
{
    TestSupport::TempProgramFolder folder;
    // The last logo at (480, 240) ends at x 530 and y 290, so a sheet cropped exactly there must
    // still load.
    const QImage sheet = LogoVel().copy(0, 0, 530, 290);
    ASSERT_TRUE(Leg(folder.path(), QStringLiteral("logo.arr"), sheet));
    MediaForm form;
    ASSERT_TRUE(form.VelGeladen);
    form.HScroll1->setValue(44);
    verwachtLogo(form.Pic->surface().image(), sheet, {480, 240});
}

TEST_F(MediaFormTest, DraggingTheThumbUpdatesAtEveryStep)
{
    form->HScroll1->setSliderDown(true);
    for (int n : {1, 2, 3}) {
        // Each position reached while the thumb is held updates both the counter and the preview.
        form->HScroll1->setSliderPosition(n);
        EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Logo (%1 / 45)").arg(n + 1));
        EXPECT_EQ(CountColour(preview(), LogoKleur(n)), 48 * 48 - 1);
    }
    form->HScroll1->setSliderDown(false);
    // A click on the bar's right arrow.
    form->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Logo (5 / 45)"));
}

TEST(MediaFormZonderVel, SaysSoLeavesThePreviewEmptyAndRefusesExport)
{
    // Case 0 is no file, case 1 is truncated GIF bytes, and case 2 is a sheet one pixel too short
    // for the last logo.
    for (int geval : {0, 1, 2}) {
        SCOPED_TRACE(geval);
        TestSupport::TempProgramFolder folder;
        if (geval == 1) {
            ASSERT_TRUE(LegBytes(folder.path(), QStringLiteral("logo.arr"), "GIF89a afgebroken"));
        } else if (geval == 2) { // one pixel short of the last logo
            ASSERT_TRUE(Leg(folder.path(), QStringLiteral("logo.arr"), LogoVel().copy(0, 0, 530, 289)));
        }
        TestSupport::ScriptedDialogs dialogs;
        TestSupport::Proefkaart proefkaart;
        proefkaart.ZetInfo(QStringLiteral("Informatie..."));
        MediaForm form;
        form.show();
        EXPECT_FALSE(form.VelGeladen);
        EXPECT_EQ(form.InfoLabel->Caption(), QStringLiteral("Fout bij het laden van de afbeeldingen!"));
        EXPECT_EQ(form.Label3->Caption(), QStringLiteral("Logo (1 / 45)"));
        // The preview stays completely white, with neither a logo nor a ring.
        EXPECT_EQ(CountColour(form.Pic->surface().image(), White), 50 * 50);
        EXPECT_FALSE(form.HScroll1->isEnabled());
        EXPECT_TRUE(form.ExportKnop->isVisible());
        EXPECT_TRUE(form.CancelKnop->isVisible());
        EXPECT_EQ(form.ExportKnop->geometry(), QRect(360, 114, 60, 24));

        // The slider is disabled, so the counter keeps showing logo 1.
        form.HScroll1->setValue(7);
        EXPECT_EQ(form.Label3->Caption(), QStringLiteral("Logo (1 / 45)"));
        EXPECT_FALSE(form.ExportKnop->Enabled());
        QTest::mouseClick(form.ExportKnop, Qt::LeftButton);
        // Neither a mouse click nor a direct handler call closes the form or hands anything to the
        // card.
        form.ExportKnop_Click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(proefkaart.ObjectWacht());
        EXPECT_EQ(proefkaart.Info(), QStringLiteral("Informatie..."));
        EXPECT_TRUE(dialogs.requests.empty());
        QTest::mouseClick(form.CancelKnop, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    }
}

// ---------------------------------------------------------------- on the card

class MediaFormExport : public OpVelOpKaart<MediaForm> {
protected:
    // "Social Media Logo's" in the Tools menu.
    MediaFormExport()
        : OpVelOpKaart(QStringLiteral("logo.arr"), LogoVel(), [](Main &m) { m.ToolsMedia->trigger(); })
    {
    }
    void SetUp() override
    {
        OpVelOpKaart::SetUp();
        // Drawing mode starts at 0 so the test can show that a logo export leaves it unchanged.
        Algemeen::TekenModus = 0;
    }
};

TEST_F(MediaFormExport, ExportRightAfterOpeningHandsOverTheFirstLogo)
{
    metHoofdvenster();
    // Export straight after opening hands over logo 0, the one the form opens on.
    open([](MediaForm *f) { QTest::mouseClick(f->ExportKnop, Qt::LeftButton); });
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    verwachtLogo(main->ClipPic->surface().image(), sheet, {0, 0});
    EXPECT_EQ(main->InfoLabel->Caption(),
              QStringLiteral("Beweeg het logo met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    EXPECT_EQ(Algemeen::TekenModus, 0);
}

TEST_F(MediaFormExport, TheChosenLogoIsTheOneHandedOver)
{
    open([](MediaForm *f) {
        // Logo 31 starts at (60 * (31 % 9), 60 * (31 / 9)) = (240, 180).
        f->HScroll1->setValue(31);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    verwachtLogo(proefkaart->overgave().Beeld, sheet, {240, 180});
}

TEST_F(MediaFormExport, CancelLeavesTheCardAlone)
{
    open([](MediaForm *f) {
        // Choosing a logo and then cancelling must leave the card exactly as it was.
        f->HScroll1->setValue(5);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    verwachtKaartOngemoeid();
}

} // namespace
