// The ten drawing tools, driven with the mouse on the canvas.
#include "CanvasFixture.h"

#include <QCheckBox>
#include <QScrollBar>

using TestSupport::FromRows;

TEST_F(CanvasTest, ToolButtonsSetTheModeHintAndCornerList)
{
    // tool(n) emits Click on TekenKnop[n], which sets TekenModus and the hint. Mode 4 shows the
    // corner list Combo3, and mode 2 hides it together with Label8.
    tool(4);
    EXPECT_EQ(Algemeen::TekenModus, 4);
    EXPECT_EQ(main->InfoLabel->Caption(), "Tekenen van open rechthoek met afgeronde hoeken.");
    EXPECT_FALSE(main->Combo3->isHidden());
    tool(2);
    EXPECT_EQ(main->InfoLabel->Caption(), "Tekenen van open rechthoeken, ");
    EXPECT_TRUE(main->Combo3->isHidden());
    EXPECT_TRUE(main->Label8->isHidden());
    // Hovering swaps Label7 between the button's own hint and the group heading.
    emit main->TekenKnop[9]->MouseIn();
    EXPECT_EQ(main->Label7->Caption(), "Copyeer gedeelte uit het ontwerp");
    emit main->TekenKnop[9]->MouseOut();
    EXPECT_EQ(main->Label7->Caption(), "Tekenknoppen");
}

TEST_F(CanvasTest, LineToolPreviewsInvertedAndLeavesNoStrayPixels)
{
    // Sliders at 255, 0, 0 draw Rood, 0x0000FF, because Vb::Color keeps red in its low byte.
    colour(255, 0, 0);
    tool(1);
    press({10, 10});
    move({20, 20});
    // The preview inverts the pixels it covers, so white becomes black. The copy pen is therefore
    // checked again after the release.
    EXPECT_EQ(pixel(15, 15), Zwart); // the preview inverts white
    move({30, 10});
    EXPECT_EQ(pixel(15, 15), Wit) << "the previous preview is removed";
    // From (10,10) to (30,10) spans 21 pixels; without the end point that leaves 20.
    EXPECT_EQ(count(Zwart), 20);      // (10,10) to (30,10), end point left out
    EXPECT_EQ(pixel(29, 10), Zwart);
    // Released elsewhere than the last move: only the final line remains.
    release({30, 30});
    EXPECT_EQ(count(Zwart), 0);
    // The final line runs from the press (10,10) to the release (30,30): 20 diagonal pixels, with
    // (30,30) left out.
    EXPECT_EQ(count(Rood), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pixel(10 + i, 10 + i), Rood) << i;
    EXPECT_EQ(canvas().DrawMode, Vb::vbCopyPen);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, LineToolLeavesNoPreviewWhenASecondButtonMovesTheStart)
{
    colour(255, 0, 0);
    tool(1);
    press({10, 10});
    move({30, 10});
    // Pressing the right button while the left is held removes the preview and moves the start to
    // (50,50).
    press({50, 50}, Qt::RightButton); // both held: the start point moves, nothing is drawn
    release({50, 50}, Qt::RightButton);
    EXPECT_EQ(count(Zwart), 0);
    move({50, 80});
    // From (50,50) to (50,80) gives 31 pixels; without the end point, 30.
    EXPECT_EQ(count(Zwart), 30) << "the preview from the new start";
    release({50, 80});
    EXPECT_EQ(count(Zwart), 0);
    EXPECT_EQ(count(Rood), 30);
    // All 30 lie in column 50, rows 50 to 79.
    EXPECT_EQ(count(Rood, QRect(50, 50, 1, 30)), 30);
}

TEST_F(CanvasTest, BandToolsDrawNothingWhenReleasedLeftOfOrAboveTheStart)
{
    colour(255, 0, 0);
    const QPoint releases[] = {{5, 40}, {40, 5}, {20, 40}, {40, 20}};
    // Tools 2 to 7 are each released left of, above, level with or straight below the start. In
    // none of these cases may anything be drawn or the band layer stay visible.
    for (int t = 2; t <= 7; ++t) {
        for (QPoint r : releases) {
            tool(t);
            press({20, 20});
            move({40, 40});
            release(r);
            // 560 x 360 is the whole canvas, so it is still entirely white.
            EXPECT_EQ(count(Wit), 560 * 360) << "tool " << t << " released at " << r.x() << "," << r.y();
            EXPECT_FALSE(main->Layer->Visible());
        }
    }
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, BoxesLieInsideTheBand)
{
    colour(255, 0, 0);
    tool(2);
    // The box covers columns 2 to 7 and rows 2 to 5, the release pixel included, as the rows below
    // show.
    drag({2, 2}, {7, 5});
    const std::vector<std::pair<char, Vb::Color>> legend{{'.', Wit}, {'R', Rood}};
    EXPECT_EQ(rows({0, 0, 10, 8}, legend), (std::vector<std::string>{
                                              "..........",
                                              "..........",
                                              "..RRRRRR..",
                                              "..R....R..",
                                              "..R....R..",
                                              "..RRRRRR..",
                                              "..........",
                                              "..........",
                                          }));
    tool(3);
    drag({12, 2}, {15, 4});
    // The filled box covers the 4 x 3 pixels from (12,2) to (15,4), and no red falls outside them.
    EXPECT_EQ(count(Rood, QRect(12, 2, 4, 3)), 12);
    EXPECT_EQ(count(Rood, QRect(10, 0, 10, 8)), 12);
}

TEST_F(CanvasTest, RoundedBoxLeavesOutItsCornersAndItsRightAndBottomEdge)
{
    colour(0, 0, 255);
    main->Combo3->setCurrentIndex(0); // corner "10"
    tool(4);
    // Unlike tool 2, the rounded box ends one pixel short of the release: its right edge is at x =
    // 39 and its bottom at y = 29.
    drag({10, 10}, {40, 30});
    EXPECT_EQ(pixel(25, 10), Blauw); // top edge
    EXPECT_EQ(pixel(10, 20), Blauw); // left edge
    EXPECT_EQ(pixel(39, 20), Blauw); // right edge, one pixel in
    EXPECT_EQ(pixel(25, 29), Blauw); // bottom edge, one pixel in
    EXPECT_EQ(pixel(40, 20), Wit);
    EXPECT_EQ(pixel(25, 30), Wit);
    EXPECT_EQ(pixel(10, 10), Wit); // the corners are rounded
    EXPECT_EQ(pixel(25, 20), Wit); // not filled
}

TEST_F(CanvasTest, EllipseTouchesTheFourSidesAndIsAlwaysBlack)
{
    colour(255, 0, 0);
    tool(5);
    // The ellipse ignores the red sliders. It touches the band's four sides at their midpoints,
    // and the four strips checked after it cover everything outside x 10..50, y 10..30.
    drag({10, 10}, {50, 30});
    EXPECT_EQ(count(Rood), 0);
    for (QPoint p : {QPoint(10, 20), QPoint(50, 20), QPoint(30, 10), QPoint(30, 30)})
        EXPECT_EQ(pixel(p.x(), p.y()), Zwart) << p.x() << "," << p.y();
    EXPECT_EQ(count(Zwart, QRect(0, 0, 560, 10)), 0);
    EXPECT_EQ(count(Zwart, QRect(0, 31, 560, 329)), 0);
    EXPECT_EQ(count(Zwart, QRect(0, 0, 10, 360)), 0);
    EXPECT_EQ(count(Zwart, QRect(51, 0, 509, 360)), 0);
    EXPECT_EQ(pixel(30, 20), Wit);
}

TEST_F(CanvasTest, TriangleToolFillsWhiteColumnsDescendingByHeightOverWidth)
{
    // A blue background makes the white fill distinguishable from untouched pixels.
    canvas().BackColor = Blauw;
    canvas().Cls();
    colour(255, 0, 0);
    tool(6);
    drag({10, 10}, {110, 60}); // a band of 101 x 51
    // stap models the fill's slanting top: the top of column k is CLng(10 + k * 51/101), built up
    // by repeated addition. For example, at k = 2 stap is about 1.01, so the top is 11.
    double stap = 0;
    for (int k = 0; k <= 100; ++k) {
        const int top = Vb::CLng(10 + stap);
        stap += 51.0 / 101.0;
        if (k == 0)
            continue; // the left side
        // Above the column only background or the slanting side; below it white
        // down to the bottom side.
        EXPECT_NE(pixel(10 + k, top - 1), Wit) << "column " << k;
        for (int y = top + 1; y < 60; ++y)
            ASSERT_EQ(pixel(10 + k, y), Wit) << "column " << k << " row " << y;
        // The bottom side runs along y = 60 under every column.
        EXPECT_EQ(pixel(10 + k, 60), Rood) << "bottom side at column " << k;
    }
    EXPECT_EQ(count(Rood, QRect(10, 10, 1, 51)), 51); // the left side
    EXPECT_EQ(pixel(10, 10), Rood);
    // (111, 60) is one pixel right of the band and keeps the background.
    EXPECT_EQ(pixel(111, 60), Blauw);
    // Every white pixel on the canvas lies inside the 101 x 51 band.
    EXPECT_EQ(count(Wit), count(Wit, QRect(10, 10, 101, 51)));
}

TEST_F(CanvasTest, TriangleToolWithoutAMoveDrawsItsSidesButNoFill)
{
    canvas().BackColor = Blauw;
    canvas().Cls();
    main->Combo2->setCurrentIndex(0); // pen 1
    colour(255, 0, 0);
    tool(6);
    press({10, 10});
    release({30, 30}); // no move: the band stayed 0 x 0, so the fill's step has no width to divide by
    // The three sides, each without its end point: the diagonal (10,10)..(29,29),
    // the base (30,30)..(11,30) and the left side (10,30)..(10,11).
    EXPECT_EQ(count(Rood), 60);
    // 21 is the base's 20 pixels plus the left side's start (10,30).
    EXPECT_EQ(count(Rood, QRect(10, 30, 21, 1)), 21);
    // Rows 11 to 30 of column 10 hold the left side's 20 pixels; (10,10) belongs to the diagonal.
    EXPECT_EQ(count(Rood, QRect(10, 11, 1, 20)), 20);
    for (int i = 10; i < 30; ++i)
        EXPECT_EQ(pixel(i, i), Rood) << i;
    EXPECT_EQ(count(Wit), 0); // no white fill
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, DoubleTriangleToolDrawsTwoTrianglesAcrossTheBand)
{
    colour(255, 0, 0);
    tool(7);
    drag({10, 10}, {50, 50}); // W = H = 41, q = 10.25
    // The two bases: a quarter and three quarters down, across the width.
    EXPECT_EQ(count(Rood, QRect(10, 20, 41, 1)), 41);
    EXPECT_EQ(count(Rood, QRect(10, 41, 41, 1)), 41);
    // The apexes: bottom centre and top centre.
    EXPECT_EQ(pixel(30, 51), Rood);
    EXPECT_EQ(pixel(30, 10), Rood);
    // Nothing red lies above row 10 or below row 51.
    EXPECT_EQ(count(Rood, QRect(0, 0, 560, 10)), 0);
    EXPECT_EQ(count(Rood, QRect(0, 52, 560, 308)), 0);
    EXPECT_EQ(pixel(30, 30), Wit);
}

TEST_F(CanvasTest, FloodFillTakesExactlyTheConnectedAreaOfTheClickedColour)
{
    const std::vector<std::pair<char, Vb::Color>> legend{{'.', Wit}, {'#', Zwart}, {'R', Rood}};
    const Vb::Surface picture = FromRows(
        {
            "..........",
            ".#####....",
            ".#...#..#.",
            ".#.#.#.#.#",
            ".#...#..#.",
            ".#####....",
        },
        legend);
    // The legend picture is copied to the canvas's top-left corner, so canvas and picture
    // coordinates match.
    Gdi::BitBlt(canvas(), 0, 0, 10, 6, picture, 0, 0, Gdi::SRCCOPY);
    colour(255, 0, 0);
    tool(8);
    // The fill at (2,2) takes the 8 white pixels inside the ring and leaves the black centre (3,3)
    // alone.
    press({2, 2});
    release({2, 2});
    EXPECT_EQ(rows({0, 0, 10, 6}, legend), (std::vector<std::string>{
                                              "..........",
                                              ".#####....",
                                              ".#RRR#..#.",
                                              ".#R#R#.#.#",
                                              ".#RRR#..#.",
                                              ".#####....",
                                          }));
    EXPECT_EQ(count(Rood), 8);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    // A white pixel enclosed diagonally only is an area of its own.
    press({8, 3});
    release({8, 3});
    // (8,3) has black at (7,3), (9,3), (8,2) and (8,4), so the fill spreads only through side
    // neighbours and takes that pixel alone.
    EXPECT_EQ(pixel(8, 3), Rood);
    EXPECT_EQ(count(Rood), 9);
}

TEST_F(CanvasTest, CopyToolPutsTheBandIntoTheFloatingObject)
{
    // A gradient gives every pixel its own colour, so the copied position can be checked pixel by
    // pixel.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            Gdi::SetPixel(canvas(), x, y, Vb::RGB(x * 8, y * 8, 100));
    tool(9);
    press({10, 10});
    move({19, 14});  // a band of 10 x 5
    release({5, 5}); // released above and left: the band as the last move left it
    PictureBox *clip = main->ClipPic;
    ASSERT_TRUE(clip->isVisible());
    // The object widget takes the band's 10 x 5 size, but its picture is 8 x 3, copied from the
    // band's top-left corner (10,10).
    EXPECT_EQ(clip->pos(), QPoint(0, 0));
    EXPECT_EQ(clip->size(), QSize(10, 5));
    const QImage &object = clip->surface().image();
    ASSERT_EQ(object.size(), QSize(8, 3));
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 3; ++y)
            ASSERT_EQ(Gdi::GetPixel(clip->surface(), x, y), pixel(10 + x, 10 + y)) << x << "," << y;
    EXPECT_EQ(main->InfoLabel->Caption(),
              "Beweeg de clipart met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
    // Copying into the floating object leaves the design unmodified.
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, CopyToolClickWithoutDragHandsOverNothing)
{
    tool(9);
    press({10, 10});
    release({10, 10});
    // A band of 0 x 0 hands nothing over, so the floating object stays hidden.
    EXPECT_FALSE(main->ClipPic->isVisible());
}

TEST_F(CanvasTest, EraserPaintsSeparateDiscsUpAndLeftOfThePointer)
{
    colour(0, 0, 255);
    tool(10);
    press({100, 100});
    EXPECT_TRUE(main->Gom->Visible());
    // The eraser sits at the pointer minus its width, 100 - 20 = 80, so the disc lands up and left
    // of the pointer.
    EXPECT_EQ(main->Gom->Left(), 80);
    EXPECT_EQ(main->Gom->Top(), 80);
    EXPECT_EQ(main->Gom->Width(), 20);
    // Radius 20 / 2 - 2 = 8 about (90, 90).
    for (QPoint p : {QPoint(90, 90), QPoint(82, 90), QPoint(98, 90), QPoint(90, 82), QPoint(90, 98)})
        EXPECT_EQ(pixel(p.x(), p.y()), Blauw) << p.x() << "," << p.y();
    // One pixel beyond the radius of 8 on each axis stays white.
    for (QPoint p : {QPoint(81, 90), QPoint(99, 90), QPoint(90, 81), QPoint(90, 99)})
        EXPECT_EQ(pixel(p.x(), p.y()), Wit) << p.x() << "," << p.y();
    const int disc = count(Blauw);
    move({160, 100}); // a fast move: a second disc, not a stroke
    // Exactly twice the pixels, with (120,90) still white, shows that no stroke joins the two
    // discs; the second is centred on (150,90).
    EXPECT_EQ(count(Blauw), 2 * disc);
    EXPECT_EQ(pixel(120, 90), Wit);
    EXPECT_EQ(pixel(150, 90), Blauw);
    release({160, 100});
    EXPECT_FALSE(main->Gom->Visible());
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, EraserSmallerThanFourDrawsNoDisc)
{
    colour(0, 0, 255);
    tool(10);
    for (int size : {3, 1, 0, -10}) {
        // Sizes below 4, zero and negative included, must leave the canvas untouched.
        Algemeen::GumGrootte = size;
        press({100, 100});
        move({120, 110});
        release({120, 110});
        EXPECT_EQ(count(Wit), 560 * 360) << "eraser size " << size;
    }
}

TEST_F(CanvasTest, AHugeEraserDrawsAsTheLargestOneThatMeansSomething)
{
    // A typed size of 3000000000 is kept as the largest 32-bit number; the
    // eraser draws it as a disc of 2000, which already reaches past the card.
    colour(0, 0, 255);
    tool(10);
    Algemeen::GumGrootte = 2000;
    press({500, 300});
    release({500, 300});
    const QImage grootste = image().copy();
    EXPECT_GT(count(Blauw), 0);
    canvas().Cls();
    Algemeen::GumGrootte = std::numeric_limits<std::int32_t>::max();
    press({500, 300});
    // The largest 32-bit size gives an eraser width of 2000, and the result matches the size-2000
    // image pixel for pixel.
    EXPECT_EQ(main->Gom->Width(), 2000);
    release({500, 300});
    EXPECT_EQ(image(), grootste);
}

TEST_F(CanvasTest, RightClickPicksTheColourIntoSwatchSlidersAndLabels)
{
    Gdi::SetPixel(canvas(), 50, 60, Vb::RGB(12, 34, 56));
    tool(3);
    // A right press with a shape tool only reads the pixel into the swatch, sliders and labels.
    press({50, 60}, Qt::RightButton);
    release({50, 60}, Qt::RightButton);
    EXPECT_EQ(main->Label20->BackColor(), Vb::RGB(12, 34, 56));
    EXPECT_EQ(main->HScroll4[0]->value(), 12);
    EXPECT_EQ(main->HScroll4[1]->value(), 34);
    EXPECT_EQ(main->HScroll4[2]->value(), 56);
    EXPECT_EQ(main->Label22[0]->Caption(), "12");
    EXPECT_EQ(main->Label22[1]->Caption(), "34");
    EXPECT_EQ(main->Label22[2]->Caption(), "56");
    // The single non-white pixel is the one set at (50,60).
    EXPECT_EQ(count(Wit), 560 * 360 - 1) << "a pick draws nothing";
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, EveryMouseDownTakesTheUndoCopy)
{
    const struct {
        int modus;
        Qt::MouseButton button;
    } cases[] = {{0, Qt::LeftButton}, {50, Qt::LeftButton}, {99, Qt::LeftButton}, {3, Qt::LeftButton},
                 {0, Qt::RightButton}, {8, Qt::RightButton}, {10, Qt::LeftButton}};
    int n = 0;
    for (const auto &c : cases) {
        // Each case adds one more red pixel at (n, 0), so every expected copy differs from the one
        // before.
        Gdi::SetPixel(canvas(), n, 0, Rood); // the card as it is at this press
        // Clearing UndoPic first means a stale copy from an earlier press cannot pass.
        main->UndoPic->surface().Cls();
        const QImage before = image().copy();
        Algemeen::TekenModus = std::uint8_t(c.modus);
        press({200, 200}, c.button);
        // The copy is taken on both buttons and in any mode, including 0, 50 and 99, which draw
        // nothing.
        EXPECT_EQ(main->UndoPic->surface().image(), before) << "mode " << c.modus;
        release({200, 200}, c.button);
        ++n;
    }
}

TEST_F(CanvasTest, LeftClickWithoutAToolChangesNothingButSetsThePenWidth)
{
    main->Combo2->setCurrentIndex(4); // "5"
    for (int modus : {0, 50, 99}) {
        Algemeen::TekenModus = std::uint8_t(modus);
        drag({100, 100}, {150, 150});
        EXPECT_EQ(count(Wit), 560 * 360) << "mode " << modus;
        // The pen width from Combo2 index 4 is applied even though nothing is drawn.
        EXPECT_EQ(canvas().DrawWidth, 5);
    }
}

TEST_F(CanvasTest, ReadoutShowsPositionAndColourAndMinusOneOutside)
{
    hover({120, 45});
    EXPECT_EQ(main->CoorLabel->Caption(), "120 x 45  /  RGB : 255, 255, 255");
    Gdi::SetPixel(canvas(), 7, 8, Vb::RGB(1, 2, 3));
    hover({7, 8});
    EXPECT_EQ(main->CoorLabel->Caption(), "7 x 8  /  RGB : 1, 2, 3");
    press({500, 300});
    move({600, 300}); // dragged off the canvas
    // Off the canvas the position is still shown, and the colour reads as -1, 0, 0.
    EXPECT_EQ(main->CoorLabel->Caption(), "600 x 300  /  RGB : -1, 0, 0");
    release({600, 300});
}

TEST_F(CanvasTest, GuideLinesCrossAtThePointerOverTheImage)
{
    main->Check1->setChecked(true);
    hover({100, 50});
    ASSERT_TRUE(main->HorLijn->Visible());
    ASSERT_TRUE(main->VerLijn->Visible());
    // composed() includes the guide lines drawn over the canvas: a full grey row at y = 50 and a
    // full grey column at x = 100.
    const QImage shown = main->Pic->composed();
    const Vb::Color grijs = Vb::RGB(128, 128, 128);
    EXPECT_EQ(TestSupport::CountColour(shown, grijs, QRect(0, 50, 560, 1)), 560);
    EXPECT_EQ(TestSupport::CountColour(shown, grijs, QRect(100, 0, 1, 360)), 360);
    // The canvas image itself stays white, so the lines only overlay it.
    EXPECT_EQ(count(Wit), 560 * 360) << "the lines are not part of the card";
    main->Check1->setChecked(false);
    hover({100, 50});
    EXPECT_FALSE(main->HorLijn->Visible());
    EXPECT_FALSE(main->VerLijn->Visible());
}
