// The gradient painters: their plans (elements, circles, colour table and
// walk) with exact values, and their pictures, which must be exactly what
// drawing the plan element by element with the surface's own methods gives.
#include "Noise.h"
#include "modules/Gradient.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using TestSupport::PixelAt;
using Vb::Color;
using Vb::RGB;
using Vb::Surface;

namespace {

// The first pixel where two pictures differ, for the failure message.
std::string FirstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2)").arg(x).arg(y).toStdString();
    return {};
}

const Color A = RGB(254, 254, 254), B = RGB(1, 1, 1);

} // namespace

// ---- straight bars ----------------------------------------------------------

TEST(GradientLineair, EachElementShowsTheColourOfThePositionBefore)
{
    const Surface card(560, 360);
    const Gradient::LineairPlan plan = Gradient::MaakLineairPlan(card, A, 0, B);
    EXPECT_EQ(plan.lengte, 5400);
    EXPECT_EQ(plan.stap, 3);
    ASSERT_EQ(plan.elementen.size(), 1801u);
    EXPECT_EQ(plan.elementen[0].positie, 0);
    EXPECT_EQ(plan.elementen[0].kleur, B) << "the first element has the second colour";
    EXPECT_EQ(plan.elementen[1].kleur, A) << "the colour of position 0";
    // 254 - 253/5400 * 9 = 253.58 -> 254 is shown at 12; 254 - 253/5400 * 12 = 253.44 -> 253 at 15.
    EXPECT_EQ(plan.elementen[4].positie, 12);
    EXPECT_EQ(plan.elementen[4].kleur, A);
    EXPECT_EQ(plan.elementen[5].kleur, RGB(253, 253, 253));
    EXPECT_EQ(plan.elementen.back().positie, 5400);
    EXPECT_EQ(plan.elementen.back().kleur, B) << "5397: 1.14 -> 1";

    // Swapped: walked down from the end, the first element in the second colour (here A).
    const Gradient::LineairPlan bodem = Gradient::MaakLineairPlan(card, A, 2, B);
    EXPECT_EQ(bodem.elementen[0].positie, 5400);
    EXPECT_EQ(bodem.elementen[0].kleur, A);
    EXPECT_EQ(bodem.elementen[1].positie, 5397);
    EXPECT_EQ(bodem.elementen[1].kleur, A);
    EXPECT_EQ(bodem.elementen.back().positie, 0);
}

TEST(GradientLineair, StepsAndRunsOfTheLayouts)
{
    const Surface card(560, 360);
    const struct {
        int code, lengte, stap, elementen;
        bool verticaal, lang;
    } cases[] = {
        {0, 5400, 3, 1801, false, false},  {1, 8400, 4, 2101, true, false}, {2, 5400, 3, 1801, false, false},
        {3, 8400, 4, 2101, true, false},   {4, 13800, 9, 1534, false, true}, {6, 13800, 9, 1534, false, true},
        {7, 13800, 9, 1534, true, true},
    };
    for (const auto &c : cases) {
        const Gradient::LineairPlan plan = Gradient::MaakLineairPlan(card, A, c.code, B);
        EXPECT_EQ(plan.lengte, c.lengte) << c.code;
        EXPECT_EQ(plan.stap, c.stap) << c.code;
        EXPECT_EQ(int(plan.elementen.size()), c.elementen) << c.code;
        EXPECT_EQ(plan.verticaal, c.verticaal) << c.code;
        EXPECT_EQ(plan.lang, c.lang) << c.code;
        EXPECT_EQ(plan.lijnDikte, c.lang ? 9 : card.DrawWidth) << c.code;
    }
}

TEST(GradientLineair, ASmallPictureStillAdvances)
{
    // 45 twips high: 45 / 1800 rounds to a step of 0, which would never end.
    Surface s(4, 3, 0x123456);
    const Gradient::LineairPlan plan = Gradient::MaakLineairPlan(s, A, 0, B);
    EXPECT_EQ(plan.stap, 1);
    EXPECT_EQ(plan.elementen.size(), 46u);
    Gradient::GradientLineair(s, A, 0, B);
    // Row 0 holds the elements at 0 .. 14 twips; the last shows position 13:
    // 254 - 253 * 13 / 45 = 180.9. Row 2 ends with the element at 44 twips,
    // which shows position 43: 254 - 253 * 43 / 45 = 12.2.
    EXPECT_EQ(PixelAt(s.image(), 0, 0), RGB(181, 181, 181));
    EXPECT_EQ(PixelAt(s.image(), 3, 2), RGB(12, 12, 12));
    EXPECT_EQ(TestSupport::CountColour(s.image(), 0x123456), 0);
}

TEST(GradientLineair, WhiteToBlackFromTheTopRowToTheBottomRow)
{
    // An element lies on the pixel row that holds its position: the last ones
    // of the run, at 5385 .. 5397 twips, are on row 359 and the one at 5400 is
    // below the picture. Row 359 therefore shows position 5394:
    // 255 - 255 * 5394 / 5400 = 0.28, black; row 0 shows position 9, white.
    Surface snel(560, 360, 0x123456), stap(560, 360, 0x123456);
    Gradient::GradientLineair(snel, 0xFFFFFF, 0, 0);
    // Element by element, as a draw mode other than copy pen draws it.
    Gradient::TekenLineairPlan(stap, Gradient::MaakLineairPlan(stap, 0xFFFFFF, 0, 0));
    for (const Surface *s : {&snel, &stap}) {
        EXPECT_EQ(TestSupport::CountColour(s->image(), 0xFFFFFF, QRect(0, 0, 560, 1)), 560);
        EXPECT_EQ(TestSupport::CountColour(s->image(), 0, QRect(0, 359, 560, 1)), 560);
    }
    EXPECT_EQ(snel.image(), stap.image());
}

TEST(GradientLineair, LeavesDrawWidthAndScaleAsItFoundThem)
{
    for (int code : {0, 1, 2, 3, 4, 6, 7})
        for (int mode : {Vb::vbCopyPen, Vb::vbXorPen}) {
            Surface s(30, 20);
            s.DrawWidth = 3;
            s.DrawMode = mode;
            s.CurrentX = 5;
            s.CurrentY = 6;
            Gradient::GradientLineair(s, A, code, B);
            EXPECT_EQ(s.DrawWidth, 3) << code;
            EXPECT_EQ(s.ScaleMode, Vb::vbPixels) << code;
            EXPECT_EQ(s.CurrentX, 5) << code;
            EXPECT_EQ(s.CurrentY, 6) << code;
        }
}

TEST(GradientLineair, TopPaintsTheFirstColourInTheTopRow)
{
    Surface card(560, 360);
    Gradient::GradientLineair(card, 0xFFFFFF, 0, 0);
    EXPECT_EQ(TestSupport::CountColour(card.image(), 0xFFFFFF, QRect(0, 0, 560, 1)), 560);
    // Equal colours: one colour everywhere, in every layout (here the long
    // layouts' lines are 3 pixels thick: a one-pixel line would leave out its end point).
    for (int code : {0, 1, 2, 3, 4, 6, 7}) {
        Surface s = Noise(200, 100, 3);
        s.DrawWidth = 2;
        Gradient::GradientLineair(s, RGB(9, 8, 7), code, RGB(9, 8, 7));
        EXPECT_EQ(TestSupport::CountColour(s.image(), RGB(9, 8, 7)), 200 * 100) << code;
    }
}

TEST(GradientLineair, PaintsWhatDrawingEveryElementGives)
{
    const struct {
        int w, h;
    } sizes[] = {{7, 5}, {13, 9}, {40, 25}, {3, 30}, {30, 3}, {1, 1}};
    unsigned seed = 1;
    for (const auto &size : sizes)
        for (int code : {0, 1, 2, 3, 4, 6, 7})
            for (int width : {1, 2, 3, 4, 9}) {
                Surface fast = Noise(size.w, size.h, ++seed);
                fast.DrawWidth = width;
                Surface drawn = fast;
                Gradient::GradientLineair(fast, RGB(250, 10, 128), code, RGB(3, 200, 60));
                Gradient::TekenLineairPlan(drawn, Gradient::MaakLineairPlan(drawn, RGB(250, 10, 128), code, RGB(3, 200, 60)));
                EXPECT_EQ(FirstDifference(fast.image(), drawn.image()), "")
                    << size.w << "x" << size.h << " code " << code << " width " << width;
            }
}

TEST(GradientLineair, PaintsWhatDrawingEveryElementGivesOnTheCard)
{
    for (int code : {0, 1, 4, 6, 7}) {
        Surface fast = Noise(560, 360, 7);
        fast.DrawWidth = 2;
        Surface drawn = fast;
        Gradient::GradientLineair(fast, A, code, B);
        Gradient::TekenLineairPlan(drawn, Gradient::MaakLineairPlan(drawn, A, code, B));
        EXPECT_EQ(FirstDifference(fast.image(), drawn.image()), "") << "code " << code;
    }
}

TEST(GradientLineair, StepsWiderThanAPixelSkipColumns)
{
    // 1560 + 10 pixels: a step of 23550 / 1500 -> 16 twips, so some columns get no line of their own.
    for (int code : {4, 7}) {
        Surface fast = Noise(1560, 10, 11);
        Surface drawn = fast;
        Gradient::GradientLineair(fast, A, code, B);
        const Gradient::LineairPlan plan = Gradient::MaakLineairPlan(drawn, A, code, B);
        EXPECT_EQ(plan.stap, 16);
        Gradient::TekenLineairPlan(drawn, plan);
        EXPECT_EQ(FirstDifference(fast.image(), drawn.image()), "") << "code " << code;
    }
}

// ---- concentric circles -------------------------------------------------------

TEST(GradientCirculair, ColoursTruncateTowardZero)
{
    const Surface card(560, 360);
    const Gradient::CirkelPlan plan = Gradient::MaakCirkelPlan(card, RGB(200, 0, 10), RGB(0, 255, 10), 3, -1, -1);
    EXPECT_EQ(plan.cx, 280);
    EXPECT_EQ(plan.cy, 180);
    ASSERT_EQ(plan.cirkels.size(), 3u);
    // -200 * 1 / 3 = -66.7 -> -66 (not -67); -200 * 2 / 3 = -133.3 -> -133.
    EXPECT_EQ(plan.cirkels[0].kleur, RGB(200, 0, 10));
    EXPECT_EQ(plan.cirkels[1].kleur, RGB(134, 85, 10));
    EXPECT_EQ(plan.cirkels[2].kleur, RGB(67, 170, 10));
    EXPECT_NEAR(plan.cirkels[0].straal, 332.866, 0.001) << "the farthest corner";
    EXPECT_NEAR(plan.cirkels[1].straal, 332.866 * 2 / 3, 0.001);

    const Gradient::CirkelPlan offCentre = Gradient::MaakCirkelPlan(card, 0, 0, 4, 100, 300);
    EXPECT_NEAR(offCentre.cirkels[0].straal, std::hypot(460.0, 300.0), 0.001);
    EXPECT_TRUE(Gradient::MaakCirkelPlan(card, 0, 0, 0, -1, -1).cirkels.empty());
}

TEST(GradientCirculair, CoversTheWholeCardAndRestoresTheFill)
{
    Surface card(560, 360, RGB(1, 2, 3));
    card.DrawWidth = 2;
    card.FillColor = RGB(5, 5, 5);
    card.FillStyle = Vb::vbFSTransparent;
    Surface drawn = card;
    Gradient::GradientCirculair(card, RGB(254, 254, 254), RGB(1, 1, 1), 255, -1, -1);
    EXPECT_EQ(TestSupport::CountColour(card.image(), RGB(1, 2, 3)), 0) << "no pixel left unpainted";
    EXPECT_EQ(PixelAt(card.image(), 0, 0), RGB(254, 254, 254)) << "the outermost circle reaches the corners";
    EXPECT_EQ(PixelAt(card.image(), 280, 180), RGB(2, 2, 2)) << "the innermost: 254 + (-253 * 254) \\ 255";
    EXPECT_EQ(card.FillColor, RGB(5, 5, 5));
    EXPECT_EQ(card.FillStyle, Vb::vbFSTransparent);

    Gradient::TekenCirkelPlan(drawn, Gradient::MaakCirkelPlan(drawn, RGB(254, 254, 254), RGB(1, 1, 1), 255, -1, -1));
    EXPECT_EQ(FirstDifference(card.image(), drawn.image()), "");

    Surface none(5, 5, RGB(1, 2, 3));
    Gradient::GradientCirculair(none, 0, 0, 0, -1, -1);
    EXPECT_EQ(TestSupport::CountColour(none.image(), RGB(1, 2, 3)), 25) << "no circles, no picture";
}

TEST(GradientCirculair, ACircleReachingPastTheLeftEdgeKeepsItsMiddleRows)
{
    // The circles of the card's gradient reach past its left edge; the rows
    // that start left of column 0 are drawn like the others.
    Surface s(8, 9, 0xFFFFFF);
    s.FillStyle = Vb::vbFSSolid;
    s.FillColor = 0;
    s.Circle(1, 4, 3, 0);
    for (int y = 2; y <= 6; ++y)
        EXPECT_EQ(PixelAt(s.image(), 0, y), 0) << "row " << y;
    EXPECT_EQ(PixelAt(s.image(), 5, 4), 0xFFFFFF);
}

TEST(GradientCirculair, PaintsWhatDrawingEveryCircleGives)
{
    const struct {
        int w, h;
    } sizes[] = {{7, 5}, {9, 9}, {12, 7}, {1, 1}, {30, 20}, {31, 21}};
    const struct {
        float x, y;
    } centres[] = {{-1, -1}, {0, 0}, {3.5f, 2.25f}, {-4, 10}, {25, 2}, {10, -6}, {4, 40}, {-30, -30}};
    unsigned seed = 100;
    for (const auto &size : sizes)
        for (const auto &centre : centres)
            for (int width : {1, 2, 3, 5, 9})
                for (int n : {1, 4, 40, 255}) {
                    Surface fast = Noise(size.w, size.h, ++seed);
                    fast.DrawWidth = width;
                    Surface drawn = fast;
                    Gradient::GradientCirculair(fast, RGB(250, 0, 90), RGB(0, 240, 91), std::int16_t(n), centre.x,
                                                centre.y);
                    Gradient::TekenCirkelPlan(drawn, Gradient::MaakCirkelPlan(drawn, RGB(250, 0, 90), RGB(0, 240, 91),
                                                                              std::int16_t(n), centre.x, centre.y));
                    EXPECT_EQ(FirstDifference(fast.image(), drawn.image()), "")
                        << size.w << "x" << size.h << " centre " << centre.x << "," << centre.y << " width " << width
                        << " n " << n;
                }
}

TEST(GradientCirculair, TheCardRowByRowIsWhatDrawingEveryCircleGivesForEveryPenWidth)
{
    // The card with the canvas's pen widths: the menu's centre with 255
    // circles, centres on the edge and outside with fewer, and one or two circles.
    const struct {
        float x, y;
        int n;
        std::vector<int> widths;
    } cases[] = {
        {-1, -1, 255, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 180, 255, {1, 2}},
        {559.5f, 359.5f, 40, {3, 9}},
        {700, -40, 40, {1, 4}},
        {-1, -1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {-1, -1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {130.25f, 300, 2, {1, 6}},
    };
    unsigned seed = 500;
    for (const auto &c : cases)
        for (int width : c.widths) {
            Surface fast = Noise(560, 360, ++seed);
            fast.DrawWidth = width;
            Surface drawn = fast;
            Gradient::GradientCirculair(fast, A, B, std::int16_t(c.n), c.x, c.y);
            Gradient::TekenCirkelPlan(drawn, Gradient::MaakCirkelPlan(drawn, A, B, std::int16_t(c.n), c.x, c.y));
            EXPECT_EQ(FirstDifference(fast.image(), drawn.image()), "")
                << "centre " << c.x << "," << c.y << " n " << c.n << " width " << width;
        }
}

TEST(GradientCirculair, SmallAndOddPicturesRowByRowForEveryPenWidth)
{
    // Odd sizes put the middle between pixels; centres inside, on the edge,
    // between pixels and outside (far enough for the ellipses to be worked out
    // in double precision); one, two and 255 circles.
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {5, 5}, {8, 1}, {1, 8}, {17, 9}, {33, 20}, {41, 41}};
    const struct {
        float x, y;
    } centres[] = {{-1, -1}, {2, 1}, {0, 4}, {16.5f, 0}, {-3, 7}, {50, -20}, {-20000, 3}, {9, 30000}};
    unsigned seed = 900;
    for (const auto &size : sizes)
        for (const auto &centre : centres)
            for (int width = 1; width <= 9; ++width)
                for (int n : {1, 2, 255}) {
                    Surface fast = Noise(size.w, size.h, ++seed);
                    fast.DrawWidth = width;
                    Surface drawn = fast;
                    Gradient::GradientCirculair(fast, RGB(3, 200, 77), RGB(240, 9, 100), std::int16_t(n), centre.x,
                                                centre.y);
                    Gradient::TekenCirkelPlan(drawn, Gradient::MaakCirkelPlan(drawn, RGB(3, 200, 77),
                                                                              RGB(240, 9, 100), std::int16_t(n),
                                                                              centre.x, centre.y));
                    ASSERT_EQ(FirstDifference(fast.image(), drawn.image()), "")
                        << size.w << "x" << size.h << " centre " << centre.x << "," << centre.y << " width " << width
                        << " n " << n;
                }
}

TEST(GradientCirculair, OverAnotherPictureAsIfItHadBeenCopiedIntoTheBoxFirst)
{
    // The menu paints over the undo copy; what no circle covers (here: a
    // centre that is no number draws no circle) and what a draw mode other
    // than copy pen combines with comes from that picture.
    const float geen = std::numeric_limits<float>::quiet_NaN();
    const struct {
        int n;
        float x, y;
        int mode;
    } cases[] = {
        {255, -1, -1, Vb::vbCopyPen}, {3, 4, 2, Vb::vbCopyPen}, {0, -1, -1, Vb::vbCopyPen},
        {5, geen, geen, Vb::vbCopyPen}, {40, -1, -1, Vb::vbXorPen}, {0, -1, -1, Vb::vbXorPen},
    };
    for (const auto &c : cases) {
        const Surface onder = Noise(23, 14, 61);
        Surface box = Noise(23, 14, 62);
        box.DrawMode = c.mode;
        box.DrawWidth = 3;
        Surface verwacht = onder;
        verwacht.DrawMode = c.mode;
        verwacht.DrawWidth = 3;
        Gradient::GradientCirculair(verwacht, A, B, std::int16_t(c.n), c.x, c.y);
        Gradient::GradientCirculair(box, A, B, std::int16_t(c.n), c.x, c.y, &onder);
        EXPECT_EQ(FirstDifference(box.image(), verwacht.image()), "") << c.n << " mode " << c.mode;
    }
}

// ---- any angle ------------------------------------------------------------------

TEST(GradientHoek, TableAndWalkForTheMainAngles)
{
    const Color c1 = RGB(0, 100, 200), c2 = RGB(255, 0, 50);
    const struct {
        float hoek;
        int kwadrant, rest, L, sI, cI;
    } cases[] = {
        {0, 1, 0, 560, 1000, 0},   {45, 0, 45, 651, 707, 707}, {90, 0, 0, 360, 0, 1000},
        {180, 3, 0, 560, 1000, 0}, {270, 2, 0, 360, 0, 1000},  {360, 1, 0, 560, 1000, 0},
    };
    for (const auto &c : cases) {
        const Gradient::HoekPlan plan = Gradient::MaakHoekPlan(560, 360, c1, c2, c.hoek);
        EXPECT_EQ(plan.kwadrant, c.kwadrant) << c.hoek;
        EXPECT_EQ(plan.rest, c.rest) << c.hoek;
        EXPECT_EQ(int(plan.tabel.size()), c.L) << c.hoek;
        EXPECT_EQ(plan.sI, c.sI) << c.hoek;
        EXPECT_EQ(plan.cI, c.cI) << c.hoek;
    }
    // The table runs from colour 1 to colour 2, each step truncated toward zero
    // (green: 100 - 100 / 559 stays 100), with the colours swapped from 180 degrees on.
    const Gradient::HoekPlan nul = Gradient::MaakHoekPlan(560, 360, c1, c2, 0);
    EXPECT_EQ(nul.tabel.front(), Vb::ToQRgb(c1) & 0xFFFFFFu);
    EXPECT_EQ(nul.tabel[1], 0x000064C8u) << "R 0 + 255 / 559 = 0, G 100, B 200 - 150 / 559 = 200";
    EXPECT_EQ(nul.tabel.back(), Vb::ToQRgb(c2) & 0xFFFFFFu);
    const Gradient::HoekPlan half = Gradient::MaakHoekPlan(560, 360, c1, c2, 180);
    EXPECT_EQ(half.tabel.front(), Vb::ToQRgb(c2) & 0xFFFFFFu);

    // The walk: 45 degrees starts in the bottom-left corner and ends short of the table's end.
    const Gradient::HoekPlan schuin = Gradient::MaakHoekPlan(560, 360, c1, c2, 45);
    EXPECT_EQ(schuin.index(0, 359, 360), 0);
    EXPECT_EQ(schuin.index(559, 0, 360), (359 * 707 + 559 * 707) / 1000);
}

TEST(GradientHoek, PutsColourOneOppositeTheDirection)
{
    const Color c1 = RGB(0, 100, 200), c2 = RGB(255, 0, 50);
    const struct {
        float hoek;
        QPoint een, twee; // where colour 1 and colour 2 end up
    } cases[] = {
        {0, {0, 100}, {559, 100}},   {360, {0, 200}, {559, 200}}, {90, {10, 359}, {10, 0}},
        {180, {559, 50}, {0, 50}},   {270, {300, 0}, {300, 359}},
    };
    for (const auto &c : cases) {
        Surface card(560, 360);
        Gradient::GradientHoek(card, 0, 0, 560, 360, c1, c2, c.hoek);
        EXPECT_EQ(PixelAt(card.image(), c.een.x(), c.een.y()), c1) << c.hoek;
        EXPECT_EQ(PixelAt(card.image(), c.twee.x(), c.twee.y()), c2) << c.hoek;
    }
    Surface card(560, 360);
    Gradient::GradientHoek(card, 0, 0, 560, 360, c1, c2, 0);
    for (int y : {0, 180, 359}) {
        EXPECT_EQ(PixelAt(card.image(), 0, y), c1);
        EXPECT_EQ(PixelAt(card.image(), 559, y), c2);
    }
    Gradient::GradientHoek(card, 0, 0, 560, 360, c1, c2, 45);
    EXPECT_EQ(PixelAt(card.image(), 0, 359), c1) << "45 degrees: colour 1 in the bottom-left corner";
}

TEST(GradientHoek, OnePixelAndEmptyBlocks)
{
    Surface s(3, 3, 0x123456);
    // One colour: the halved channels added, (255 \ 2 + 1 \ 2, 7 \ 2 + 9 \ 2, 100 \ 2 + 51 \ 2).
    Gradient::GradientHoek(s, 1, 1, 1, 1, RGB(255, 7, 100), RGB(1, 9, 51), 0);
    EXPECT_EQ(PixelAt(s.image(), 1, 1), RGB(127, 7, 75));
    EXPECT_EQ(TestSupport::CountColour(s.image(), 0x123456), 8) << "only the block's pixel";

    Surface empty(3, 3, 0x123456);
    Gradient::GradientHoek(empty, 0, 0, 0, 3, 0, 0xFFFFFF, 0);
    Gradient::GradientHoek(empty, 0, 0, 3, 0, 0, 0xFFFFFF, 90);
    Gradient::GradientHoek(empty, 0, 0, -2, 3, 0, 0xFFFFFF, 90);
    EXPECT_EQ(TestSupport::CountColour(empty.image(), 0x123456), 9);
    EXPECT_TRUE(Gradient::MaakHoekPlan(0, 3, 0, 0, 0).tabel.empty());

    // A block partly off the picture paints the part on it.
    Surface part(4, 4, 0x123456);
    Gradient::GradientHoek(part, -2, 2, 4, 4, 0, 0, 0);
    EXPECT_EQ(TestSupport::CountColour(part.image(), 0), 4);
    EXPECT_EQ(PixelAt(part.image(), 1, 3), 0);
}

TEST(GradientHoek, NeverReadsBeyondItsTable)
{
    // The increments are rounded to thousandths, so in a tall narrow block the
    // far end's index can pass the table's end; it gets the table's last colour.
    const struct {
        int w, h;
        float hoek;
    } cases[] = {{1, 1395, 84}, {1, 1477, 86}, {1, 1723, 71}, {1, 1723, 109}};
    for (const auto &c : cases) {
        const Gradient::HoekPlan plan = Gradient::MaakHoekPlan(c.w, c.h, 0, 0xFFFFFF, c.hoek);
        const int L = int(plan.tabel.size());
        // The index grows along the walk: its largest value is in the last column of the last row walked.
        const int lastRow = plan.kwadrant % 2 == 0 ? 0 : c.h - 1;
        ASSERT_EQ(plan.index(c.w - 1, lastRow, c.h), L) << c.h << " at " << c.hoek;
        Surface s(c.w, c.h, 0x123456);
        Gradient::GradientHoek(s, 0, 0, c.w, c.h, 0, 0xFFFFFF, c.hoek);
        EXPECT_EQ(Vb::ToQRgb(PixelAt(s.image(), c.w - 1, lastRow)) & 0xFFFFFFu, plan.tabel.back())
            << c.h << " at " << c.hoek;
    }
}

TEST(GradientHoek, RowsAtATimeEqualTheIndexOfEveryPixel)
{
    // The picture against the plan's index of each pixel, clamped to the
    // table: every whole angle on the card, a few fractions, blocks that
    // stick out of the picture and blocks whose far end passes the table.
    auto plain = [](const Surface &voor, int x, int y, int w, int h, Color c1, Color c2, float hoek) {
        QImage img = voor.image().copy();
        const Gradient::HoekPlan plan = Gradient::MaakHoekPlan(w, h, c1, c2, hoek);
        const std::int64_t laatste = std::int64_t(plan.tabel.size()) - 1;
        for (int j = std::max(0, -y); j < std::min(h, img.height() - y); ++j) {
            auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y + j));
            for (int i = std::max(0, -x); i < std::min(w, img.width() - x); ++i)
                rij[x + i] = 0xFF000000u | plan.tabel[std::size_t(std::clamp<std::int64_t>(plan.index(i, j, h), 0,
                                                                                              laatste))];
        }
        return img;
    };
    const Color c1 = RGB(3, 100, 250), c2 = RGB(250, 7, 40);
    std::vector<float> hoeken;
    for (int a = 0; a <= 360; ++a)
        hoeken.push_back(float(a));
    for (float a : {0.4f, 44.5f, 90.5f, 179.6f, 359.9f, -30.0f, 725.0f})
        hoeken.push_back(a);
    const Surface kaart(560, 360, 0x123456);
    for (float hoek : hoeken) {
        Surface s = kaart;
        Gradient::GradientHoek(s, 0, 0, 560, 360, c1, c2, hoek);
        ASSERT_EQ(s.image(), plain(kaart, 0, 0, 560, 360, c1, c2, hoek)) << hoek;
    }
    const struct {
        int x, y, w, h;
        float hoek;
    } blokken[] = {{-7, 5, 40, 30, 30}, {20, -9, 33, 50, 120}, {-3, -4, 70, 60, 250}, {1, 0, 1, 1395, 84},
                   {0, 2, 1, 1723, 109}, {3, 1, 2, 1477, 86}};
    const Surface klein(48, 40, 0x123456);
    for (const auto &b : blokken) {
        Surface s = klein;
        Gradient::GradientHoek(s, b.x, b.y, b.w, b.h, c1, c2, b.hoek);
        EXPECT_EQ(s.image(), plain(klein, b.x, b.y, b.w, b.h, c1, c2, b.hoek)) << b.hoek;
    }
}
