// The rubber band: on the main canvas and on any other drawing area.
#include "CanvasFixture.h"

#include "designer/Selectiekader.h"

namespace {
// The expected position and size of a band, compared with the Shape's getters.
struct Band {
    double left, top, width, height;
};
// Checks that the band is shown and matches on every edge; what labels any failure.
void expectBand(const Shape *layer, Band b, const char *what)
{
    EXPECT_TRUE(layer->Visible()) << what;
    EXPECT_EQ(layer->Left(), b.left) << what;
    EXPECT_EQ(layer->Top(), b.top) << what;
    EXPECT_EQ(layer->Width(), b.width) << what;
    EXPECT_EQ(layer->Height(), b.height) << what;
}
} // namespace

TEST_F(CanvasTest, BandFollowsTheDragButNeverLeftOfOrAboveItsStart)
{
    tool(2);
    press({50, 40});
    expectBand(main->Layer, {50, 40, 0, 0}, "a click");
    move({60, 45});
    // Both end pixels count: 60 - 50 + 1 = 11 and 45 - 40 + 1 = 6.
    expectBand(main->Layer, {50, 40, 11, 6}, "right and down");
    move({20, 45});
    // Left of the start the left edge stays at 50 and the width drops to 1, never negative.
    expectBand(main->Layer, {50, 40, 1, 6}, "to the left");
    move({20, 10});
    expectBand(main->Layer, {50, 40, 1, 1}, "up and left");
    release({20, 10});
    EXPECT_FALSE(main->Layer->Visible()) << "the canvas hides its band after every release";
}

TEST_F(CanvasTest, CanvasBandOnlyForItsToolsAndTheLeftButton)
{
    // None of these modes draws a band, even with the left button.
    for (int modus : {0, 1, 8, 10, 50, 99}) {
        Algemeen::TekenModus = std::uint8_t(modus);
        press({50, 40});
        move({60, 45});
        EXPECT_FALSE(main->Layer->Visible()) << "mode " << modus;
        release({60, 45});
    }
    tool(3);
    press({50, 40}, Qt::RightButton);
    // A right press still records the start point, though no band follows.
    EXPECT_EQ(Algemeen::StartX, 50);
    EXPECT_EQ(Algemeen::StartY, 40);
    move({70, 60});
    EXPECT_FALSE(main->Layer->Visible());
    release({70, 60}, Qt::RightButton);
}

// Any drawing area other than the main canvas: the protocol unchanged.
class SelectiekaderTest : public ::testing::Test {
protected:
    PictureBox box;
    // box is declared first, so it is built before kader and destroyed after it.
    Selectiekader kader{&box};

    void SetUp() override
    {
        box.setOuterSize(200, 100);
        // The box's mouse signals are wired by hand here; the VolgMuis test below makes the same
        // link in one call.
        QObject::connect(&box, &PictureBox::MouseDown, [this](int b, int, double x, double y) { kader.MouseDown(b, x, y); });
        QObject::connect(&box, &PictureBox::MouseMove, [this](int b, int, double x, double y) { kader.MouseMove(b, x, y); });
        QObject::connect(&box, &PictureBox::MouseUp, [this](int b, int, double, double) { kader.MouseUp(b); });
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton)
    {
        // One move between press and release, all with the same button.
        QTest::mousePress(&box, b, {}, from);
        QTest::mouseMove(&box, to);
        QTest::mouseRelease(&box, b, {}, to);
    }
};

TEST_F(SelectiekaderTest, MadeHiddenAndDotted)
{
    ASSERT_NE(kader.Layer(), nullptr);
    EXPECT_FALSE(kader.Layer()->Visible());
    EXPECT_EQ(kader.Layer()->borderStyle, Shape::Dot);
    EXPECT_EQ(kader.SelectieBreedte(), 0);
    EXPECT_EQ(kader.SelectieHoogte(), 0);
}

TEST_F(SelectiekaderTest, ReleaseKeepsTheBandAndNotesItsSize)
{
    // 39 - 10 + 1 = 30 and 34 - 20 + 1 = 15; unlike the main canvas, this band stays shown after
    // the release.
    drag({10, 20}, {39, 34});
    expectBand(kader.Layer(), {10, 20, 30, 15}, "after the release");
    EXPECT_EQ(kader.SelectieBreedte(), 30);
    EXPECT_EQ(kader.SelectieHoogte(), 15);
}

TEST_F(SelectiekaderTest, ClickWithoutMoveGivesAnEmptyBand)
{
    QTest::mousePress(&box, Qt::LeftButton, {}, {10, 20});
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {10, 20});
    expectBand(kader.Layer(), {10, 20, 0, 0}, "a click");
    EXPECT_EQ(kader.SelectieBreedte(), 0);
    EXPECT_EQ(kader.SelectieHoogte(), 0);
}

TEST_F(SelectiekaderTest, RightButtonMovesTheStartButNotTheBand)
{
    drag({10, 20}, {20, 30});
    // The right drag moves the start point but leaves the earlier band, 20 - 10 + 1 = 11 each way.
    drag({50, 60}, {90, 80}, Qt::RightButton);
    EXPECT_EQ(Algemeen::StartX, 50) << "a right press still sets the start";
    EXPECT_EQ(Algemeen::StartY, 60);
    expectBand(kader.Layer(), {10, 20, 11, 11}, "after a right drag");
    EXPECT_EQ(kader.SelectieBreedte(), 11);
    // Both buttons held is neither: the band stays as well.
    QTest::mousePress(&box, Qt::LeftButton, {}, {100, 50});
    QTest::mousePress(&box, Qt::RightButton, {}, {100, 50});
    QTest::mouseMove(&box, {150, 90});
    expectBand(kader.Layer(), {100, 50, 0, 0}, "two buttons held");
    QTest::mouseRelease(&box, Qt::RightButton, {}, {150, 90});
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {150, 90});
}

TEST_F(SelectiekaderTest, BandGrowsPastTheEdgeOfTheBox)
{
    QTest::mousePress(&box, Qt::LeftButton, {}, {190, 90});
    // The band is not clipped to the 200 x 100 box: 250 - 190 + 1 = 61 and 130 - 90 + 1 = 41.
    QTest::mouseMove(&box, {250, 130});
    expectBand(kader.Layer(), {190, 90, 61, 41}, "past the edge");
}

// A window lets the band follow its drawing area's mouse in one call; once the
// band goes, the area's mouse reaches nothing.
TEST(SelectiekaderVolgMuis, TheAreasMouseDrivesTheBandUntilTheBandGoes)
{
    PictureBox box;
    box.setOuterSize(200, 100);
    auto kader = std::make_unique<Selectiekader>(&box);
    // After VolgMuis the box's mouse drives the band; Begonnen stays false until a press.
    kader->VolgMuis(&box);
    EXPECT_FALSE(kader->Begonnen());
    QTest::mousePress(&box, Qt::LeftButton, {}, {10, 20});
    EXPECT_TRUE(kader->Begonnen());
    QTest::mouseMove(&box, {39, 34});
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {39, 34});
    expectBand(kader->Layer(), {10, 20, 30, 15}, "after the release");
    EXPECT_EQ(kader->SelectieBreedte(), 30);
    EXPECT_EQ(kader->SelectieHoogte(), 15);

    // Destroying the kader cuts the link, so the next press reaches nothing and StartX and StartY
    // keep the (10, 20) of the first press.
    kader.reset();
    QTest::mousePress(&box, Qt::LeftButton, {}, {50, 60});
    QTest::mouseMove(&box, {90, 80});
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {90, 80});
    EXPECT_EQ(Algemeen::StartX, 10) << "no band, no start corner";
    EXPECT_EQ(Algemeen::StartY, 20);
}
