// The device-context calls over surfaces, pixel by pixel on small hand-made images.
#include "support/Pixels.h"

#include "platform/Gdi.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Pixels;
using TestSupport::FromRows;
using TestSupport::PixelAt;
using TestSupport::ToRows;

namespace {

// A surface with a numbered pixel at every place: column x, row y -> colour x + 16 y + 1.
Vb::Surface Numbered(int w, int h)
{
    Vb::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Gdi::SetPixel(s, x, y, x + 16 * y + 1);
    return s;
}

} // namespace

// ---------------------------------------------------------------- pixels

TEST(Gdi, PixelsInsideAndOutside)
{
    Vb::Surface s = Blank(3, 2);
    EXPECT_EQ(Gdi::SetPixel(s, 2, 1, 0x112233), 0x112233);
    EXPECT_EQ(Gdi::GetPixel(s, 2, 1), 0x112233);
    EXPECT_EQ(Gdi::SetPixel(s, 3, 0, 0), Gdi::CLR_INVALID);
    EXPECT_EQ(Gdi::SetPixel(s, -1, 0, 0), Gdi::CLR_INVALID);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}})
        EXPECT_EQ(Gdi::GetPixel(s, x, y), Gdi::CLR_INVALID) << x << "," << y;
}

// ---------------------------------------------------------------- shapes

// The GDI shapes leave out their right and bottom edge, unlike Line ... B.
TEST(Gdi, RectangleLeavesOutRightAndBottomEdge)
{
    Vb::Surface s = Blank(7, 6);
    s.FillStyle = Vb::vbFSSolid;
    s.FillColor = 0x0000FF;
    Gdi::RoundRect(s, 1, 1, 6, 5, 0, 0); // without corners: the plain rectangle
    EXPECT_EQ(ToRows(s.image(), Legend),
              (Rows{".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."}));

    Vb::Surface box = Blank(7, 6);
    box.Line(1, 1, 6, 5, 0, Vb::Surface::Box); // the same corners with Line ... B
    EXPECT_EQ(ToRows(box.image(), Legend),
              (Rows{".......", ".######", ".#....#", ".#....#", ".#....#", ".######"}));
}

TEST(Gdi, RectangleWithATransparentBrushKeepsTheInside)
{
    Vb::Surface s = FromRows({"gggg", "gggg", "gggg"}, Legend);
    s.FillStyle = Vb::vbFSTransparent;
    Gdi::RoundRect(s, 0, 0, 4, 3, 0, 0);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"####", "#gg#", "####"}));
}

TEST(Gdi, RoundRectCornersAreDiametersAndRightAndBottomAreLeftOut)
{
    Vb::Surface s = Blank(10, 8);
    Gdi::RoundRect(s, 1, 1, 9, 7, 4, 4);
    // The corners are quarters of the 4 x 4 ellipse (".##." / "#..#" / "#..#" / ".##.").
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"..........",
                                               "..######..",
                                               ".#......#.",
                                               ".#......#.",
                                               ".#......#.",
                                               ".#......#.",
                                               "..######..",
                                               ".........."}));
}

TEST(Gdi, ShapesWithCornersInEitherOrderAreTheSame)
{
    Vb::Surface a = Blank(9, 9), b = Blank(9, 9);
    Gdi::RoundRect(a, 1, 2, 8, 7, 3, 3);
    Gdi::RoundRect(b, 8, 7, 1, 2, 3, 3);
    EXPECT_EQ(a.image(), b.image());
}

TEST(Gdi, EmptyShapesDrawNothing)
{
    Vb::Surface s = Blank(5, 5);
    const QImage before = s.image();
    Gdi::RoundRect(s, 2, 2, 2, 4, 0, 0);
    Gdi::RoundRect(s, 1, 3, 4, 3, 3, 3);
    Gdi::RoundRect(s, 0, 0, 0, 0, 3, 3);
    EXPECT_EQ(s.image(), before);
}

// ---------------------------------------------------------------- block transfers

TEST(Gdi, RasterOperationsWorkPerChannel)
{
    const Vb::Color src = Vb::RGB(0xF0, 0x0F, 0xAA), dst = Vb::RGB(0x3C, 0xFF, 0x55);
    const struct {
        const char *name;
        unsigned rop;
        Vb::Color expected;
    } cases[] = {
        {"SRCCOPY", Gdi::SRCCOPY, src},
        {"SRCAND", Gdi::SRCAND, Vb::RGB(0x30, 0x0F, 0x00)},
        {"SRCPAINT", Gdi::SRCPAINT, Vb::RGB(0xFC, 0xFF, 0xFF)},
        {"SRCINVERT", Gdi::SRCINVERT, Vb::RGB(0xCC, 0xF0, 0xFF)},
        {"MERGEPAINT", Gdi::MERGEPAINT, Vb::RGB(0x3F, 0xFF, 0x55)},
        {"NOTSRCCOPY", Gdi::NOTSRCCOPY, Vb::RGB(0x0F, 0xF0, 0x55)},
        {"DSTINVERT", Gdi::DSTINVERT, Vb::RGB(0xC3, 0x00, 0xAA)},
        {"BLACKNESS", Gdi::BLACKNESS, 0},
        {"WHITENESS", Gdi::WHITENESS, 0xFFFFFF},
    };
    for (const auto &c : cases) {
        Vb::Surface s(3, 2, src), d(3, 2, dst);
        Gdi::BitBlt(d, 1, 0, 1, 2, s, 0, 0, c.rop);
        EXPECT_EQ(Gdi::GetPixel(d, 1, 0), c.expected) << c.name;
        EXPECT_EQ(Gdi::GetPixel(d, 1, 1), c.expected) << c.name;
        EXPECT_EQ(Gdi::GetPixel(d, 0, 0), dst) << c.name; // outside the block
        EXPECT_EQ(Gdi::GetPixel(d, 2, 1), dst) << c.name;
    }
}

TEST(Gdi, BitBltClipsAtEveryEdge)
{
    const Vb::Surface src = Numbered(4, 3);
    Vb::Surface d = Blank(4, 3);
    Gdi::BitBlt(d, -1, 1, 4, 4, src, 0, 0, Gdi::SRCCOPY);
    EXPECT_EQ(Gdi::GetPixel(d, 0, 0), 0xFFFFFF);
    EXPECT_EQ(Gdi::GetPixel(d, 0, 1), 2);      // source (1, 0)
    EXPECT_EQ(Gdi::GetPixel(d, 2, 2), 4 + 16); // source (3, 1)
    EXPECT_EQ(Gdi::GetPixel(d, 3, 1), 0xFFFFFF);

    Vb::Surface e = Blank(4, 3);
    Gdi::BitBlt(e, 2, 1, 4, 4, src, 3, 2, Gdi::SRCCOPY); // only one source pixel lies inside
    EXPECT_EQ(Gdi::GetPixel(e, 2, 1), 4 + 32);
    EXPECT_EQ(Gdi::GetPixel(e, 3, 1), 0xFFFFFF);
    EXPECT_EQ(Gdi::GetPixel(e, 2, 2), 0xFFFFFF);
}

TEST(Gdi, BitBltWithinOneSurfaceReadsTheOldPixels)
{
    Vb::Surface s = FromRows({"rgb#...."}, Legend);
    Gdi::BitBlt(s, 1, 0, 4, 1, s, 0, 0, Gdi::SRCCOPY); // overlapping, shifted right
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"rrgb#..."}));
    Gdi::BitBlt(s, 0, 0, 4, 1, s, 1, 0, Gdi::SRCCOPY); // and back
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"rgb##..."}));
}

TEST(Gdi, StretchBltWithNegativeExtentsMirrorsExactly)
{
    const int W = 5, H = 3;
    // Horizontal mirror in place, as the flip filter does it.
    Vb::Surface h = Numbered(W, H);
    Gdi::StretchBlt(h, 0, 0, W, H, h, W - 1, 0, -W, H, Gdi::SRCCOPY);
    // Vertical flip in place.
    Vb::Surface v = Numbered(W, H);
    Gdi::StretchBlt(v, 0, 0, W, H, v, 0, H - 1, W, -H, Gdi::SRCCOPY);
    // A negative destination extent mirrors the same way.
    Vb::Surface d = Blank(W, H);
    Gdi::StretchBlt(d, W - 1, 0, -W, H, Numbered(W, H), 0, 0, W, H, Gdi::SRCCOPY);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            EXPECT_EQ(Gdi::GetPixel(h, x, y), (W - 1 - x) + 16 * y + 1) << x << "," << y;
            EXPECT_EQ(Gdi::GetPixel(v, x, y), x + 16 * (H - 1 - y) + 1) << x << "," << y;
            EXPECT_EQ(Gdi::GetPixel(d, x, y), (W - 1 - x) + 16 * y + 1) << x << "," << y;
        }
}

TEST(Gdi, StretchBltScalesByNearestPixel)
{
    const Vb::Surface src = FromRows({"rg", "b#"}, Legend);
    Vb::Surface up = Blank(4, 4);
    Gdi::StretchBlt(up, 0, 0, 4, 4, src, 0, 0, 2, 2, Gdi::SRCCOPY);
    EXPECT_EQ(ToRows(up.image(), Legend), (Rows{"rrgg", "rrgg", "bb##", "bb##"}));
    Vb::Surface down = Blank(1, 1);
    Gdi::StretchBlt(down, 0, 0, 1, 1, up, 0, 0, 4, 4, Gdi::SRCCOPY);
    EXPECT_EQ(Gdi::GetPixel(down, 0, 0), 0); // the centre sample (2, 2) of the 4 x 4 block
}

TEST(Gdi, StretchBltRefusesAnEmptySource)
{
    Vb::Surface d = Blank(2, 2);
    const QImage before = d.image();
    EXPECT_FALSE(Gdi::StretchBlt(d, 0, 0, 2, 2, Blank(2, 2), 0, 0, 0, 2, Gdi::SRCCOPY));
    EXPECT_FALSE(Gdi::StretchBltImage(d.image(), 0, 0, 2, 2, QImage(), 0, 0, 2, 2, Gdi::SRCCOPY));
    EXPECT_EQ(d.image(), before);
    // An operation without a source needs none.
    EXPECT_TRUE(Gdi::StretchBltImage(d.image(), 0, 0, 1, 1, QImage(), 0, 0, 0, 0, Gdi::BLACKNESS));
    EXPECT_EQ(Gdi::GetPixel(d, 0, 0), 0);
}

TEST(Gdi, AlphaBlendWithAConstantAlpha)
{
    const struct {
        int alpha;
        Vb::Color expected;
    } cases[] = {
        {0, Vb::RGB(0, 100, 255)},
        {255, Vb::RGB(200, 100, 0)},
        {128, Vb::RGB(100, 100, 127)}, // 200*128/255 = 100.4, 255*127/255 = 127
        {51, Vb::RGB(40, 100, 204)},   // one fifth
    };
    for (const auto &c : cases) {
        Vb::Surface src(2, 2, Vb::RGB(200, 100, 0));
        Vb::Surface dst(3, 2, Vb::RGB(0, 100, 255));
        Gdi::AlphaBlend(dst, 1, 0, 2, 2, src, 0, 0, 2, 2, c.alpha);
        EXPECT_EQ(Gdi::GetPixel(dst, 1, 0), c.expected) << c.alpha;
        EXPECT_EQ(Gdi::GetPixel(dst, 2, 1), c.expected) << c.alpha;
        EXPECT_EQ(Gdi::GetPixel(dst, 0, 0), Vb::RGB(0, 100, 255)) << c.alpha;
    }
}

TEST(Gdi, TransparentBltLeavesOutExactlyTheKeyColour)
{
    const Vb::Surface src = FromRows({"gr", "#g"}, Legend);
    Vb::Surface near = src;
    Gdi::SetPixel(near, 0, 0, 0x00FE00); // one step from the key: copied
    Vb::Surface d = FromRows({"bbb", "bbb"}, Legend);
    Gdi::TransparentBlt(d, 1, 0, 2, 2, near.image(), 0, 0, 2, 2, 0x00FF00);
    EXPECT_EQ(Gdi::GetPixel(d, 1, 0), 0x00FE00);
    EXPECT_EQ(Gdi::GetPixel(d, 2, 0), 0x0000FF);
    EXPECT_EQ(Gdi::GetPixel(d, 1, 1), 0);
    EXPECT_EQ(Gdi::GetPixel(d, 2, 1), 0xFF0000); // key: left as it was
    EXPECT_EQ(Gdi::GetPixel(d, 0, 0), 0xFF0000);
}

// ---------------------------------------------------------------- gradients

TEST(Gdi, VerticalGradientFillsItsRowsFromTheTopColour)
{
    // Rows 0..3, columns 1..2: right and bottom edges excluded, one colour per
    // row. The first row has the top colour and the last covered row the
    // bottom colour (a button's band runs exactly from one table colour to the
    // next); row k of n has first + (second - first) * k / (n - 1) in the
    // 16-bit channels, truncated toward zero, then the high byte.
    Vb::Surface s = Blank(4, 5);
    Gdi::GradientFill(s, Gdi::MakeVertex(1, 0, Vb::RGB(0, 200, 255)), Gdi::MakeVertex(3, 4, Vb::RGB(100, 0, 255)),
                      Gdi::GRADIENT_FILL_RECT_V);
    // Red 0x0000 -> 0x6400: 0x2155, 0x42AA; green 0xC800 -> 0: 0x8556, 0x42AB.
    const Vb::Color rows[] = {Vb::RGB(0, 200, 255), Vb::RGB(33, 133, 255), Vb::RGB(66, 66, 255),
                              Vb::RGB(100, 0, 255)};
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(Gdi::GetPixel(s, 0, y), 0xFFFFFF) << y; // left of the rectangle
        EXPECT_EQ(Gdi::GetPixel(s, 1, y), rows[y]) << y;
        EXPECT_EQ(Gdi::GetPixel(s, 2, y), rows[y]) << y;
        EXPECT_EQ(Gdi::GetPixel(s, 3, y), 0xFFFFFF) << y; // right edge excluded
    }
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Gdi::GetPixel(s, x, 4), 0xFFFFFF) << x; // bottom edge excluded
}

TEST(Gdi, GradientWithSwappedCornersFillsTheSameRectangle)
{
    const Vb::Color top = Vb::RGB(10, 20, 30), bottom = Vb::RGB(210, 120, 30);
    Vb::Surface a = Blank(6, 6), b = Blank(6, 6), c = Blank(6, 6);
    Gdi::GradientFill(a, Gdi::MakeVertex(1, 1, top), Gdi::MakeVertex(5, 5, bottom), Gdi::GRADIENT_FILL_RECT_V);
    // The left and right x swapped: the same columns, the colour still by row.
    Gdi::GradientFill(b, Gdi::MakeVertex(5, 1, top), Gdi::MakeVertex(1, 5, bottom), Gdi::GRADIENT_FILL_RECT_V);
    // Both corners swapped: the vertex at the top keeps its colour at the top.
    Gdi::GradientFill(c, Gdi::MakeVertex(5, 5, bottom), Gdi::MakeVertex(1, 1, top), Gdi::GRADIENT_FILL_RECT_V);
    EXPECT_EQ(a.image(), b.image());
    EXPECT_EQ(a.image(), c.image());
    EXPECT_EQ(Gdi::GetPixel(a, 1, 1), top);
    EXPECT_EQ(Gdi::GetPixel(a, 4, 1), top);
    EXPECT_EQ(Gdi::GetPixel(a, 5, 1), 0xFFFFFF);
}

TEST(Gdi, HorizontalGradientRunsAlongTheColumns)
{
    Vb::Surface s = Blank(3, 2);
    Gdi::GradientFill(s, Gdi::MakeVertex(0, 0, Vb::RGB(0, 0, 0)), Gdi::MakeVertex(2, 2, Vb::RGB(200, 0, 0)),
                      Gdi::GRADIENT_FILL_RECT_H);
    // Columns 0 and 1 of two: the left colour, then the right one.
    EXPECT_EQ(Gdi::GetPixel(s, 0, 1), Vb::RGB(0, 0, 0));
    EXPECT_EQ(Gdi::GetPixel(s, 1, 1), Vb::RGB(200, 0, 0));
    EXPECT_EQ(Gdi::GetPixel(s, 1, 0), Gdi::GetPixel(s, 1, 1)); // one colour per column
    EXPECT_EQ(Gdi::GetPixel(s, 2, 1), 0xFFFFFF);
}

TEST(Gdi, GradientVertexChannelsHoldTheByteInTheHighByte)
{
    const Gdi::TriVertex v = Gdi::MakeVertex(3, 4, Vb::RGB(1, 128, 255));
    EXPECT_EQ(v.Red, 0x0100);
    EXPECT_EQ(v.Green, 0x8000);
    EXPECT_EQ(v.Blue, 0xFF00);
    EXPECT_EQ(v.Alpha, 0);
}

// ---------------------------------------------------------------- text


TEST(Gdi, TextOutPutsTheCellTopLeftAtThePoint)
{
    Gdi::LogFont lf;
    lf.Height = -20;
    Vb::Surface s = Blank(120, 60);
    s.ForeColor = 0x0000FF;
    Gdi::TextOut(s, 10, 15, QStringLiteral("HHH"), lf);
    const QFontMetrics fm(Gdi::FontFromLogFont(lf));
    const Ink k = InkOf(s.image(), 0x0000FF);
    ASSERT_GT(k.count, 0);
    EXPECT_GE(k.t, 15);
    EXPECT_LE(k.b, 15 + fm.ascent()); // capitals end at the baseline
    EXPECT_GE(k.b, 15 + fm.ascent() - 2);
    EXPECT_GE(k.l, 10);
    EXPECT_LE(k.l, 12);
    EXPECT_EQ(ColoursOf(s.image()), (std::set<Vb::Color>{0x0000FF, 0xFFFFFF}));
}

TEST(Gdi, LogFontHeightsAreCharacterOrCellHeights)
{
    Gdi::LogFont character;
    character.Height = -30; // the em height
    EXPECT_EQ(Gdi::FontFromLogFont(character).pixelSize(), 30);
    Gdi::LogFont cell;
    cell.Height = 30; // ascent + descent
    const QFontMetrics fm(Gdi::FontFromLogFont(cell));
    EXPECT_NEAR(fm.height(), 30, 1);
    Gdi::LogFont bold;
    bold.Weight = 700;
    EXPECT_EQ(Gdi::FontFromLogFont(bold).weight(), QFont::Bold);
}

TEST(Gdi, RotatedTextTurnsCounterClockwiseAboutItsPoint)
{
    Gdi::LogFont lf;
    lf.Height = -20;
    const QString text = QStringLiteral("HHHHH");
    const QFontMetrics fm(Gdi::FontFromLogFont(lf));
    const int advance = fm.horizontalAdvance(text);

    Vb::Surface flat = Blank(200, 200);
    Gdi::TextOut(flat, 100, 100, text, lf);
    const Ink f = InkOf(flat.image(), 0);

    // 90 degrees counter-clockwise: the text runs upward from the point and
    // its cell lies to the right of it (the cell's top edge on x = 100).
    lf.Escapement = 900;
    Vb::Surface up = Blank(200, 200);
    Gdi::TextOut(up, 100, 100, text, lf);
    const Ink u = InkOf(up.image(), 0);
    ASSERT_GT(u.count, 0);
    EXPECT_GE(u.l, 100);
    EXPECT_LE(u.r, 100 + fm.height());
    EXPECT_LE(u.b, 100);
    EXPECT_GE(u.t, 100 - advance);
    EXPECT_LE(u.t, 100 - advance + 4);
    // The same letters turned: the ink's width and height change places.
    EXPECT_NEAR(u.r - u.l, f.b - f.t, 1);
    EXPECT_NEAR(u.b - u.t, f.r - f.l, 1);
    EXPECT_NEAR(u.count, f.count, f.count / 10);

    // 180 degrees: upside down, to the left of and above the point.
    lf.Escapement = 1800;
    Vb::Surface down = Blank(200, 200);
    Gdi::TextOut(down, 100, 100, text, lf);
    const Ink d = InkOf(down.image(), 0);
    EXPECT_LE(d.r, 100);
    EXPECT_LE(d.b, 100);
    EXPECT_GE(d.l, 100 - advance);

    // 45 degrees: up and to the right.
    lf.Escapement = 450;
    Vb::Surface diag = Blank(200, 200);
    Gdi::TextOut(diag, 100, 100, text, lf);
    const Ink g = InkOf(diag.image(), 0);
    EXPECT_GT(g.r, 100 + advance / 2);
    EXPECT_LT(g.t, 100 - advance / 2);

    for (const Vb::Surface *s : {&up, &down, &diag})
        EXPECT_EQ(ColoursOf(s->image()), (std::set<Vb::Color>{0, 0xFFFFFF}));
}

TEST(Gdi, OpaqueTextOutFillsItsCell)
{
    Gdi::LogFont lf;
    lf.Height = -16;
    Vb::Surface s = Blank(80, 40);
    s.FontTransparent = false;
    s.BackColor = 0x00FF00;
    Gdi::TextOut(s, 4, 5, QStringLiteral("ab"), lf);
    const QFontMetrics fm(Gdi::FontFromLogFont(lf));
    EXPECT_EQ(Gdi::GetPixel(s, 4, 5), 0x00FF00);
    EXPECT_EQ(Gdi::GetPixel(s, 3, 5), 0xFFFFFF);
    EXPECT_EQ(Gdi::GetPixel(s, 4, 5 + fm.height()), 0xFFFFFF);
    EXPECT_EQ(Gdi::GetPixel(s, 4, 5 + fm.height() - 1), 0x00FF00);
}

TEST(Gdi, DrawTextBreaksAtBlanksAndMeasuresWithCalcRect)
{
    Vb::Surface s = Blank(200, 100);
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 10};
    const QFont f = s.Font.toQFont();
    const QFontMetrics fm(f);
    const int width = fm.horizontalAdvance(QStringLiteral("een twee")) + 1;
    EXPECT_EQ(Gdi::WrapWords(f, QStringLiteral("een twee drie"), width),
              (QStringList{QStringLiteral("een twee"), QStringLiteral("drie")}));
    EXPECT_EQ(Gdi::WrapWords(f, QStringLiteral("a\r\nb"), width), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A word wider than the box stands alone.
    EXPECT_EQ(Gdi::WrapWords(f, QStringLiteral("a lankwerpigwoordzonderspatie b"), 20),
              (QStringList{QStringLiteral("a"), QStringLiteral("lankwerpigwoordzonderspatie"), QStringLiteral("b")}));

    Gdi::Rect r{10, 20, 10 + width, 20};
    const int h = Gdi::DrawText(s, QStringLiteral("een twee drie"), r, Gdi::DT_WORDBREAK | Gdi::DT_CALCRECT);
    EXPECT_EQ(h, 2 * fm.height());
    EXPECT_EQ(r.Bottom, 20 + 2 * fm.height());
    EXPECT_EQ(r.Right, 10 + fm.horizontalAdvance(QStringLiteral("een twee")));
    EXPECT_EQ(ColoursOf(s.image()), (std::set<Vb::Color>{0xFFFFFF})); // measuring draws nothing

    // Drawn: centred lines in the pen colour only, inside the rectangle.
    s.ForeColor = 0x0000FF;
    Gdi::Rect box{10, 20, 10 + width, 20 + 2 * fm.height()};
    Gdi::DrawText(s, QStringLiteral("een twee drie"), box, Gdi::DT_WORDBREAK | Gdi::DT_CENTER);
    EXPECT_EQ(ColoursOf(s.image()), (std::set<Vb::Color>{0x0000FF, 0xFFFFFF}));
    const Ink k = InkOf(s.image(), 0x0000FF);
    EXPECT_GE(k.l, 10);
    EXPECT_LT(k.r, 10 + width);
    EXPECT_GE(k.t, 20);
    EXPECT_LT(k.b, 20 + 2 * fm.height());
    const Ink second = InkOf(s.image().copy(0, 20 + fm.height(), 200, fm.height()), 0x0000FF);
    const int drieWidth = fm.horizontalAdvance(QStringLiteral("drie"));
    EXPECT_GE(second.l, 10 + (width - drieWidth) / 2 - 1); // the short line is centred
    EXPECT_LE(second.r, 10 + (width + drieWidth) / 2 + 1);
}

// ---------------------------------------------------------------- shapes at the edges

// A shape that runs over the image's edges leaves exactly the pixels it would
// leave inside a larger image: drawn 40 pixels further in on an image 80
// pixels larger, the middle of that image must equal the small one.
TEST(Gdi, ShapesCutByTheImageEdgeKeepTheirVisiblePart)
{
    const struct {
        const char *name;
        std::function<void(Vb::Surface &, int)> draw; // the offset of the larger image
    } cases[] = {
        {"circle left", [](Vb::Surface &s, int o) { s.Circle(2 + o, 15 + o, 12, 0); }},
        {"circle top left", [](Vb::Surface &s, int o) { s.Circle(-3 + o, -4 + o, 15, 0); }},
        {"circle right bottom", [](Vb::Surface &s, int o) { s.Circle(28 + o, 27 + o, 9, 0, 0.5); }},
        {"filled circle", [](Vb::Surface &s, int o) {
             s.FillStyle = Vb::vbFSSolid;
             s.FillColor = 0x0000FF;
             s.Circle(1 + o, 1 + o, 10, 0);
         }},
        {"wide circle", [](Vb::Surface &s, int o) {
             s.DrawWidth = 3;
             s.Circle(-2 + o, 10 + o, 8, 0);
         }},
        {"round rect", [](Vb::Surface &s, int o) { Gdi::RoundRect(s, -6 + o, 3 + o, 25 + o, 40 + o, 16, 12); }},
        {"filled rectangle", [](Vb::Surface &s, int o) {
             s.FillStyle = Vb::vbFSSolid;
             s.FillColor = 0xFF0000;
             Gdi::RoundRect(s, -6 + o, -3 + o, 10 + o, 12 + o, 0, 0);
         }},
        {"box", [](Vb::Surface &s, int o) { s.Line(-5 + o, 4 + o, 40 + o, 20 + o, 0, Vb::Surface::Box); }},
        {"line", [](Vb::Surface &s, int o) { s.Line(-9 + o, -2 + o, 37 + o, 29 + o, 0); }},
        {"wide line", [](Vb::Surface &s, int o) {
             s.DrawWidth = 4;
             s.Line(-9 + o, 30 + o, 37 + o, -5 + o, 0);
         }},
    };
    for (const auto &c : cases) {
        Vb::Surface small = Blank(30, 30), large = Blank(110, 110);
        c.draw(small, 0);
        c.draw(large, 40);
        EXPECT_EQ(small.image(), large.image().copy(40, 40, 30, 30)) << c.name;
        EXPECT_LT(TestSupport::CountColour(small.image(), 0xFFFFFF), 900) << c.name; // something is visible
    }
}

TEST(Gdi, HugeShapesDrawOnlyWhatIsVisibleAndReturn)
{
    Vb::Surface s = Blank(40, 30);
    s.FillStyle = Vb::vbFSSolid;
    s.FillColor = 0x0000FF;
    s.Circle(20, 15, 1e9, 0);            // the image lies inside the circle
    EXPECT_EQ(TestSupport::CountColour(s.image(), 0x0000FF), 40 * 30);
    s.Circle(20, 15 + 3e8, 3e8, 0);      // only the top of the outline passes the image
    EXPECT_EQ(Gdi::GetPixel(s, 20, 15), 0);
    s.Line(-2e9, 5, 2e9, 25, 0, Vb::Surface::Box);
    EXPECT_EQ(Gdi::GetPixel(s, 0, 5), 0);
    Gdi::RoundRect(s, -1000000000, -1000000000, 1000000000, 1000000000, 600000000, 600000000);
    s.Line(-3e9, -3e9, 3e9, 3e9, 0, Vb::Surface::FilledBox); // beyond a 32-bit coordinate
    EXPECT_EQ(TestSupport::CountColour(s.image(), 0), 40 * 30);
}
