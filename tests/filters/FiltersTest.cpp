// The whole-picture filters on small hand-made pictures, with the exact
// values their arithmetic gives.
#include "modules/Filters.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using TestSupport::FromRows;
using TestSupport::PixelAt;
using TestSupport::ToRows;
using Vb::Color;
using Vb::RGB;
using Vb::Surface;

namespace {

// One pixel per colour, in a row.
Surface Row(const std::vector<Color> &colours)
{
    // Builds a surface one pixel high with pixel i set to colour i; it is the inverse of RowOf
    // below.
    Surface s(int(colours.size()), 1);
    for (std::size_t i = 0; i < colours.size(); ++i)
        s.image().setPixel(int(i), 0, Vb::ToQRgb(colours[i]));
    return s;
}

// Reads row 0 back across the surface's whole width as colours.
std::vector<Color> RowOf(const Surface &s)
{
    std::vector<Color> out;
    for (int x = 0; x < s.widthPx(); ++x)
        out.push_back(PixelAt(s.image(), x, 0));
    return out;
}

} // namespace

TEST(Filters, ChannelSplitsKeepTheSignOrMaskEachByte)
{
    struct Geval {
        Color c;
        std::int16_t r, g, b;    // SplitsRGB: Mod and \ keep the dividend's sign
        std::int32_t lr, lg, lb; // SplitsRGBLong: every channel masked to its byte
    };
    // 0x01030201 shifted right by 16 gives 0x0103 = 259, which the short split keeps as blue while
    // the long split masks it to 3; -1 and -256 show the short split keeping a negative sign in
    // red or green.
    const Geval gevallen[] = {
        {RGB(12, 34, 56), 12, 34, 56, 12, 34, 56},
        {0, 0, 0, 0, 0, 0, 0},
        {RGB(255, 255, 255), 255, 255, 255, 255, 255, 255},
        {RGB(255, 0, 1), 255, 0, 1, 255, 0, 1},
        {0x01030201, 1, 2, 259, 1, 2, 3}, // beyond the three bytes: only the long split masks blue
        {-1, -1, 0, 0, 255, 0, 0},        // the invalid colour
        {-256, 0, -1, 0, 0, 255, 0},
    };
    for (const Geval &g : gevallen) {
        // The outputs start at 7, so a split that left one of them unwritten would fail the
        // comparison.
        std::int16_t r = 7, gr = 7, b = 7;
        Filters::SplitsRGB(g.c, r, gr, b);
        EXPECT_EQ(r, g.r) << g.c;
        EXPECT_EQ(gr, g.g) << g.c;
        EXPECT_EQ(b, g.b) << g.c;
        std::int32_t lr = 7, lg = 7, lb = 7;
        Filters::SplitsRGBLong(g.c, lr, lg, lb);
        EXPECT_EQ(lr, g.lr) << g.c;
        EXPECT_EQ(lg, g.lg) << g.c;
        EXPECT_EQ(lb, g.lb) << g.c;
    }
}

TEST(Filters, FlipsMirrorOneAxisAndTwiceRestore)
{
    const std::vector<std::pair<char, Color>> legend = {{'a', 0x0000FF}, {'b', 0x00FF00}, {'c', 0xFF0000}, {'d', 0}};
    const std::vector<std::string> picture = {"abc", "ddd", "cba", "aab"};
    Surface s = FromRows(picture, legend);
    // Each row is reversed left to right, and the row order stays as it was.
    Filters::FlipHorizontaal(s);
    EXPECT_EQ(ToRows(s.image(), legend), (std::vector<std::string>{"cba", "ddd", "abc", "baa"}));
    Filters::FlipHorizontaal(s);
    EXPECT_EQ(ToRows(s.image(), legend), picture);
    // The row order is reversed, and each row stays as it was.
    Filters::FlipVertikaal(s);
    EXPECT_EQ(ToRows(s.image(), legend), (std::vector<std::string>{"aab", "cba", "ddd", "abc"}));
    Filters::FlipVertikaal(s);
    EXPECT_EQ(ToRows(s.image(), legend), picture);
}

// Sums 60, 61 and 62 give 20, 20.33 and 20.67, hence 20, 20 and 21; RGB(1, 1, 0) gives 0.67 and
// becomes 1, RGB(1, 0, 0) gives 0.33 and becomes 0, and 764 gives 254.67 and becomes 255.
TEST(Filters, GreyRoundsTheMeanToTheNearestWholeNumber)
{
    // Channel sums 3k, 3k + 1 and 3k + 2: a third rounds down, two thirds up.
    const Surface bron = Row({RGB(10, 20, 30), RGB(10, 20, 31), RGB(10, 20, 32), RGB(1, 1, 0), RGB(1, 0, 0),
                              RGB(255, 255, 254), RGB(255, 255, 255)});
    // The destination is prefilled with another colour, so every pixel has to be written for the
    // expected row to match.
    Surface doel(7, 1, 0x123456);
    // Set to 0 first, so the value 99 read afterwards can only have been set by the grey filter.
    Screen::SetMousePointer(0);
    Filters::Grijswaarden(bron, doel);
    EXPECT_EQ(RowOf(doel), (std::vector<Color>{RGB(20, 20, 20), RGB(20, 20, 20), RGB(21, 21, 21), RGB(1, 1, 1),
                                               RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)}));
    EXPECT_EQ(RowOf(bron)[2], RGB(10, 20, 32)) << "the source stays as it was";
    EXPECT_EQ(Screen::MousePointer(), 99);

    // One box as source and destination: greyed in place.
    Surface same = Row({RGB(0, 0, 2), RGB(200, 100, 0)});
    // The same surface passed as source and destination: each pixel is read before it is
    // overwritten.
    Filters::Grijswaarden(same, same);
    EXPECT_EQ(RowOf(same), (std::vector<Color>{RGB(1, 1, 1), RGB(100, 100, 100)}));
}

TEST(Filters, GreyOfAPixelBeyondTheSourceIsBlack)
{
    const Surface bron(2, 1, RGB(30, 60, 90));
    Surface doel(3, 2, RGB(255, 255, 255));
    // The destination is larger than the source on both axes; pixels outside the source read as
    // black, and (30 + 60 + 90) / 3 = 60 is the grey inside it.
    Filters::Grijswaarden(bron, doel);
    const std::vector<std::pair<char, Color>> legend = {{'g', RGB(60, 60, 60)}, {'0', 0}};
    EXPECT_EQ(ToRows(doel.image(), legend), (std::vector<std::string>{"gg0", "000"}));
}

TEST(Filters, ChannelSwapsPutTheChannelsInTheNamedOrder)
{
    const struct {
        int mode;
        Color expected;
    } cases[] = {{1, RGB(10, 30, 20)}, {2, RGB(20, 10, 30)}, {3, RGB(20, 30, 10)}, {4, RGB(30, 10, 20)},
                 {5, RGB(30, 20, 10)}, {0, RGB(10, 20, 30)}, {6, RGB(10, 20, 30)}};
    // Modes 1 to 5 give the five other orders of the channels; modes 0 and 6 leave the colour as
    // it was, and all 6 pixels must carry the expected colour.
    for (const auto &c : cases) {
        Surface s(3, 2, RGB(10, 20, 30));
        Screen::SetMousePointer(0);
        Filters::KleurWisseling(s, c.mode);
        EXPECT_EQ(TestSupport::CountColour(s.image(), c.expected), 6) << "mode " << c.mode;
        EXPECT_EQ(Screen::MousePointer(), 99) << "mode " << c.mode;
    }
}

TEST(Filters, SepiaOnGreysKeepsItsRuleForDarkGreys)
{
    // Green is |g - 40| unless that exceeds red, blue |g - 80| unless that exceeds the new green:
    // dark greys are not monotonic (10 has no green, 20 has 20, 30 only 10).
    const std::vector<int> greys = {0, 10, 20, 30, 50, 60, 70, 79, 80, 128, 255};
    std::vector<Color> in;
    for (int g : greys)
        in.push_back(RGB(g, g, g));
    Surface s = Row(in);
    Screen::SetMousePointer(5);
    // Grey 60: green |60 - 40| = 20, and blue |60 - 80| = 20 does not exceed that green, so
    // RGB(60, 20, 20); grey 79: green 39, blue |79 - 80| = 1.
    Filters::Sepia(s);
    EXPECT_EQ(RowOf(s), (std::vector<Color>{RGB(0, 0, 0), RGB(10, 0, 0), RGB(20, 20, 0), RGB(30, 10, 0),
                                            RGB(50, 10, 0), RGB(60, 20, 20), RGB(70, 30, 10), RGB(79, 39, 1),
                                            RGB(80, 40, 0), RGB(128, 88, 48), RGB(255, 215, 175)}));
    EXPECT_EQ(Screen::MousePointer(), 5) << "sepia leaves the pointer alone";
}

TEST(Filters, NegativeInvertsEveryChannel)
{
    Surface s = Row({RGB(0, 128, 255), RGB(1, 2, 3)});
    Screen::SetMousePointer(0);
    Filters::Negatief(s);
    // Each channel becomes 255 minus its value: 128 gives 127 and 3 gives 252.
    EXPECT_EQ(RowOf(s), (std::vector<Color>{RGB(255, 127, 0), RGB(254, 253, 252)}));
    EXPECT_EQ(Screen::MousePointer(), 99);
}

TEST(Filters, NeonUsesFloatingDivisionAndCapsAt255)
{
    // 43: |2 * (255 - 129)| / 5 * 3 = 151.2 (whole-number division would give 150).
    const int values[] = {0, 14, 15, 41, 42, 43, 85, 100, 128, 155, 156, 255};
    // 85 gives |2 * 0| = 0; 14 gives 426 / 5 * 3 = 255.6 and 255 gives 1020 / 5 * 3 = 612, both
    // capped to 255.
    const int expected[] = {255, 255, 252, 158, 155, 151, 0, 54, 155, 252, 255, 255};
    std::vector<Color> in;
    for (int v : values)
        in.push_back(RGB(v, v, v));
    // A pixel with three different channels, which must come out as 255, 155 and 0, the values 0,
    // 42 and 85 give on their own.
    in.push_back(RGB(0, 42, 85));
    Surface s = Row(in);
    Filters::Neoneffect(s);
    const std::vector<Color> out = RowOf(s);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(out[i], RGB(expected[i], expected[i], expected[i])) << values[i];
    EXPECT_EQ(out.back(), RGB(255, 155, 0)) << "each channel on its own";
}

TEST(Filters, PenDrawingMergesTheInvertedPictureOnePixelRightAndDown)
{
    const Color A = RGB(0x0F, 0xF0, 0x55), B = RGB(0x30, 0x03, 0xAA);
    const Color W = 0xFFFFFF;              // NOT c OR c
    const Color X = RGB(0xF0, 0x0F, 0xAA); // NOT A OR B
    const Color Y = RGB(0xCF, 0xFC, 0x55); // NOT B OR A
    const std::vector<std::pair<char, Color>> legend = {{'A', A}, {'B', B}, {'W', W}, {'X', X}, {'Y', Y}};
    Surface pic = FromRows({"AABB", "AABB", "ABBA"}, legend);
    Surface undo = pic;
    Filters::Pentekening(pic, undo);
    // Row 0 and column 0 keep their colours; every other pixel becomes NOT of its up-left
    // neighbour OR'd with itself, for example (3, 2) is NOT B OR A = Y. The picture and its undo
    // copy are equal here, so either could supply either term.
    EXPECT_EQ(ToRows(pic.image(), legend), (std::vector<std::string>{"AABB", "AWXW", "AXXY"}));
}

TEST(Filters, RasterPutsDotsEveryStepFromOneOne)
{
    Surface s(8, 7, 0xFFFFFF);
    s.DrawWidth = 5;
    Screen::SetMousePointer(0);
    // The dots fall at columns 1, 4 and 7 and rows 1 and 4, each one pixel whatever DrawWidth was,
    // and the width is left at 1 afterwards.
    Filters::Raster(s, 3);
    const std::vector<std::pair<char, Color>> legend = {{'.', 0xFFFFFF}, {'#', 0}};
    EXPECT_EQ(ToRows(s.image(), legend), (std::vector<std::string>{"........", ".#..#..#", "........", "........",
                                                                   ".#..#..#", "........", "........"}));
    EXPECT_EQ(s.DrawWidth, 1);
    EXPECT_EQ(Screen::MousePointer(), 99);

    Surface card(560, 360, 0xFFFFFF);
    // Step 2 on the card puts a dot on every odd column (280 of them, 1 .. 559) and every odd row
    // (180, 1 .. 359).
    Filters::Raster(card, 2);
    EXPECT_EQ(TestSupport::CountColour(card.image(), 0), 280 * 180);
    EXPECT_EQ(PixelAt(card.image(), 1, 1), 0);
    EXPECT_EQ(PixelAt(card.image(), 559, 359), 0);
    EXPECT_EQ(PixelAt(card.image(), 0, 0), 0xFFFFFF);

    Surface none(4, 4, 0xFFFFFF);
    Filters::Raster(none, 0); // no step, no dots, and no endless loop
    EXPECT_EQ(TestSupport::CountColour(none.image(), 0xFFFFFF), 16);
}

TEST(Filters, FadeRoundsHalfToEvenAndCoversTheBandOfItsSide)
{
    // p = 50: c' = 127.5 + c / 2, so 0 -> 127.5 -> 128, 2 -> 128.5 -> 128, 4 -> 129.5 -> 130.
    const Color undoColour = RGB(0, 2, 4), faded = RGB(128, 128, 130), canvas = RGB(9, 9, 9);
    const Surface undo(560, 360, undoColour);
    const struct {
        int richting, v;
        QRect band;
    } cases[] = {
        // 559 - 89 * 5.6 = 60.6: columns 0..60, not 0..61; 359 - 89 * 3.6 = 38.6 rounds to 39.
        {1, 11, QRect(0, 0, 61, 360)},   {2, 11, QRect(499, 0, 61, 360)}, {3, 11, QRect(0, 0, 560, 40)},
        {4, 11, QRect(0, 320, 560, 40)}, {1, 10, QRect(0, 0, 56, 360)},   {2, 10, QRect(504, 0, 56, 360)},
        {3, 100, QRect(0, 0, 560, 360)}, {4, 100, QRect(0, 0, 560, 360)}, {5, 100, QRect()},
    };
    // With v = 10 the edge is 559 - 90 * 5.6 = 55, so columns 0 .. 55 make 56; v = 100 covers the
    // whole card, and direction 5 covers nothing.
    for (const auto &c : cases) {
        Surface pic(560, 360, canvas);
        Screen::SetMousePointer(0);
        Filters::TransparantRichting(pic, undo, 50, std::int16_t(c.richting), c.v);
        // An empty band expects no faded pixels, and its width times height is 0 in both checks.
        const int inBand = c.band.isEmpty() ? 0 : TestSupport::CountColour(pic.image(), faded, c.band);
        EXPECT_EQ(inBand, c.band.width() * c.band.height()) << c.richting << " " << c.v;
        // Every pixel outside the band must keep the canvas colour.
        EXPECT_EQ(TestSupport::CountColour(pic.image(), canvas), 560 * 360 - c.band.width() * c.band.height())
            << c.richting << " " << c.v;
        EXPECT_EQ(Screen::MousePointer(), 99);
    }
    Surface pic(560, 360, canvas);
    // At p = 100 the undo pixels come through unchanged.
    Filters::TransparantRichting(pic, undo, 100, 1, 50);
    EXPECT_EQ(PixelAt(pic.image(), 0, 0), undoColour) << "p = 100 copies the band unchanged";
}

TEST(Filters, BorderBandsMeetOnMitredCorners)
{
    // Grey 100 with strength 70: sides a = 70/255 (light 143, dark 73), top and
    // bottom a + 0.09 (light 156.499 -> 156, dark 63.55 -> 64).
    const std::vector<std::pair<char, Color>> legend = {{'G', RGB(100, 100, 100)}, {'L', RGB(143, 143, 143)},
                                                        {'R', RGB(73, 73, 73)},    {'T', RGB(156, 156, 156)},
                                                        {'B', RGB(64, 64, 64)}};
    Surface raised(10, 8, RGB(100, 100, 100));
    // With a size of 2 the bands are three pixels deep on this picture, and the diagonals split
    // each corner between a side band and the top or bottom band.
    Filters::TransparanteRand(raised, 2, 1, 70);
    EXPECT_EQ(ToRows(raised.image(), legend), (std::vector<std::string>{
                                                  "LTTTTTTTTR",
                                                  "LLTTTTTTRR",
                                                  "LLLTTTTRRR",
                                                  "LLLGGGGRRR",
                                                  "LLLGGGGRRR",
                                                  "LLLBBBBRRR",
                                                  "LLBBBBBBRR",
                                                  "LBBBBBBBBR",
                                              }));
    // Any other kind is sunken: the same bands with light and dark exchanged.
    const std::vector<std::pair<char, Color>> sunkenLegend = {{'G', RGB(100, 100, 100)}, {'R', RGB(143, 143, 143)},
                                                              {'L', RGB(73, 73, 73)},    {'B', RGB(156, 156, 156)},
                                                              {'T', RGB(64, 64, 64)}};
    Surface sunken(10, 8, RGB(100, 100, 100));
    // Kind 0 produces the same letter pattern when read through the legend with light and dark
    // swapped.
    Filters::TransparanteRand(sunken, 2, 0, 70);
    EXPECT_EQ(ToRows(sunken.image(), sunkenLegend), ToRows(raised.image(), legend));
}

TEST(Filters, BorderWiderThanThePictureMovesTheMiddleByBothSidesInTurn)
{
    // A border of 20 on a 5 by 5 picture: the bands of opposite sides overlap across the whole
    // middle.
    Surface s(5, 5, RGB(100, 100, 100));
    Filters::TransparanteRand(s, 20, 1, 70);
    // (2, 2) lies in the left band (light: 143) and then the right band (dark: 143 - 143 * 70/255 -> 104).
    EXPECT_EQ(PixelAt(s.image(), 2, 2), RGB(104, 104, 104));
    // The edge column gets only the left band's light grey, and the top row's middle pixel the top
    // band's value.
    EXPECT_EQ(PixelAt(s.image(), 0, 2), RGB(143, 143, 143));
    EXPECT_EQ(PixelAt(s.image(), 2, 0), RGB(156, 156, 156));
}
