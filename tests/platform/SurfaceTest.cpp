// The drawing methods of a picture box's persistent image, pixel by pixel on
// small hand-made images.
#include "support/Pixels.h"

#include "platform/Surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Pixels;
using TestSupport::FromRows;
using TestSupport::ToRows;

// ---------------------------------------------------------------- lines

struct LineCase {
    // Becomes the suffix of the instantiated test's name through the lambda passed to
    // INSTANTIATE_TEST_SUITE_P, so each case needs a distinct name made only of letters, digits
    // and underscores.
    const char *name;
    int x1, y1, x2, y2;
    Rows expected;
};

class SurfaceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SurfaceLine, LeavesOutItsEndPoint)
{
    const LineCase &c = GetParam();
    Vb::Surface s = Blank(6, 5);
    // The end point is never painted, yet CurrentX and CurrentY still finish on it.
    s.Line(c.x1, c.y1, c.x2, c.y2, 0);
    EXPECT_EQ(ToRows(s.image(), Legend), c.expected);
    EXPECT_EQ(s.CurrentX, c.x2);
    EXPECT_EQ(s.CurrentY, c.y2);
}

// Leftward shows that the pixel left out is the one at the end of the drawing direction: from x 4
// to x 0, columns 1 to 4 are painted, where the rightward row paints 0 to 3. ZeroLength paints
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceLine,
    ::testing::Values(LineCase{"Horizontal", 0, 1, 4, 1, {"......", "####..", "......", "......", "......"}},
                      LineCase{"Leftward", 4, 1, 0, 1, {"......", ".####.", "......", "......", "......"}},
                      LineCase{"Vertical", 2, 0, 2, 3, {"..#...", "..#...", "..#...", "......", "......"}},
                      LineCase{"Diagonal", 0, 0, 4, 4, {"#.....", ".#....", "..#...", "...#..", "......"}},
                      LineCase{"ZeroLength", 2, 2, 2, 2, {"......", "......", "......", "......", "......"}}),
    [](const auto &geval) { return std::string(geval.param.name); });

TEST(Surface, BoxAndFilledBoxCoverBothCorners)
{
    Vb::Surface s = Blank(7, 6);
    // Unlike a plain line, a box includes both corners: its outline spans columns 1 to 5 and rows
    // 1 to 4, whichever corner comes first.
    s.Line(5, 4, 1, 1, 0, Vb::Surface::Box); // corners given in either order
    EXPECT_EQ(ToRows(s.image(), Legend),
              (Rows{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));

    Vb::Surface f = Blank(7, 6);
    f.FillColor = 0xFF0000; // a filled box takes the line's colour, not the fill colour
    f.FillStyle = Vb::vbFSSolid;
    // The solid FillColor 0xFF0000 would show as 'b'. Every pixel comes out 'r' instead, the
    // 0x0000FF passed as the line's colour.
    f.Line(1, 1, 5, 4, 0x0000FF, Vb::Surface::FilledBox);
    EXPECT_EQ(ToRows(f.image(), Legend),
              (Rows{".......", ".rrrrr.", ".rrrrr.", ".rrrrr.", ".rrrrr.", "......."}));
}

TEST(Surface, OnePixelHighBoxIsARowWithBothEnds)
{
    Vb::Surface s = Blank(6, 3);
    // The top and bottom sides fall on the same row 1, which holds both ends, columns 1 to 4, even
    // with the corners given right to left.
    s.Line(4, 1, 1, 1, 0, Vb::Surface::Box);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"......", ".####.", "......"}));
}

TEST(Surface, InvertingPenInvertsEachPixelOnce)
{
    Vb::Surface s = Blank(5, 4);
    s.DrawMode = Vb::vbInvert;
    // A 3x2 box has no inside, so all six pixels lie on the outline and each must turn black once;
    // a corner inverted by both of its sides would come back white.
    s.Line(1, 1, 3, 2, 0, Vb::Surface::Box); // corners are shared by two sides
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{".....", ".###.", ".###.", "....."}));
    s.Line(1, 1, 3, 2, 0, Vb::Surface::Box);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{".....", ".....", ".....", "....."}));
}

TEST(Surface, TwipsAreFifteenToThePixel)
{
    Vb::Surface s = Blank(6, 3);
    s.ScaleMode = Vb::vbTwips;
    EXPECT_EQ(s.ScaleWidth(), 90);
    EXPECT_EQ(s.ScaleHeight(), 45);
    // At 15 twips a pixel, the 6x3 image is 90 by 45 twips. The line from 0 to 60 twips covers
    // pixels 0 to 4 on row 1, with its end point left out, and the point at (75, 30) is pixel (5,
    // 2).
    s.Line(0, 15, 60, 15, 0);
    s.PSet(75, 30, 0x0000FF);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"......", "####..", ".....r"}));
    EXPECT_EQ(s.Point(75, 30), 0x0000FF);
}

TEST(Surface, PointOutsideTheImageIsMinusOne)
{
    Vb::Surface s = Blank(4, 3);
    s.PSet(3, 2, 0x123456);
    EXPECT_EQ(s.Point(3, 2), 0x123456);
    // Any coordinate outside 0..width-1 or 0..height-1 gives -1, the invalid colour; (3, 2) is the
    // last pixel inside.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-100, -100}})
        EXPECT_EQ(s.Point(x, y), -1) << x << "," << y;
}

TEST(Surface, ClsClearsToTheBackColourAndResetsThePosition)
{
    Vb::Surface s = Blank(3, 2);
    s.Line(0, 0, 2, 1, 0);
    s.BackColor = 0xFF0000;
    s.Cls();
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"bbb", "bbb"}));
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 0);
}

// ---------------------------------------------------------------- circles

TEST(Surface, CircleCoversCentrePlusAndMinusRadius)
{
    Vb::Surface s = Blank(7, 7);
    // Radius 2 about (3, 3) reaches columns and rows 1 to 5: both centre minus radius and centre
    // plus radius are painted, unlike a line's end point.
    s.Circle(3, 3, 2, 0);
    EXPECT_EQ(ToRows(s.image(), Legend),
              (Rows{".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}));
}

TEST(Surface, CircleAspectSquashesOneAxis)
{
    // Aspect below 1: the radius is horizontal, the vertical radius radius * aspect.
    Vb::Surface wide = Blank(11, 11);
    wide.Circle(5, 5, 4, 0, 0.5);
    // Aspect above 1: the radius is vertical, the horizontal radius radius / aspect.
    Vb::Surface tall = Blank(11, 11);
    tall.Circle(5, 5, 4, 0, 2.0);
    struct Extent {
        int l, t, r, b;
    };
    auto extent = [](const QImage &img) {
        // Starts beyond every coordinate of the 11x11 images, so the first black pixel sets all
        // four sides.
        Extent e{99, 99, -1, -1};
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (TestSupport::PixelAt(img, x, y) == 0) {
                    e.l = std::min(e.l, x);
                    e.r = std::max(e.r, x);
                    e.t = std::min(e.t, y);
                    e.b = std::max(e.b, y);
                }
        return e;
    };
    const Extent w = extent(wide.image()), t = extent(tall.image());
    // Wide: horizontal radius 4 gives columns 1 to 9, and vertical radius 4 * 0.5 = 2 gives rows 3
    // to 7. Tall: vertical radius 4 gives rows 1 to 9, and horizontal radius 4 / 2 = 2 gives
    // columns 3 to 7.
    EXPECT_EQ(std::tuple(w.l, w.t, w.r, w.b), std::tuple(1, 3, 9, 7));
    EXPECT_EQ(std::tuple(t.l, t.t, t.r, t.b), std::tuple(3, 1, 7, 9));
    // The extreme pixels lie on the axes.
    EXPECT_EQ(wide.Point(1, 5), 0);
    EXPECT_EQ(wide.Point(9, 5), 0);
    EXPECT_EQ(wide.Point(5, 3), 0);
    EXPECT_EQ(wide.Point(5, 7), 0);
    // The centre stays white because, without a solid fill style, only the outline is drawn.
    EXPECT_EQ(wide.Point(5, 5), 0xFFFFFF);
}

TEST(Surface, FilledCircleTakesTheFillColourInsideTheOutline)
{
    Vb::Surface s = Blank(7, 7);
    s.FillStyle = Vb::vbFSSolid;
    s.FillColor = 0x0000FF;
    s.Circle(3, 3, 2, 0);
    // The outline keeps the colour 0 passed to Circle, and only the pixels inside it take
    // FillColor 0x0000FF, shown as 'r'.
    EXPECT_EQ(ToRows(s.image(), Legend),
              (Rows{".......", "..###..", ".#rrr#.", ".#rrr#.", ".#rrr#.", "..###..", "......."}));
}

// ---------------------------------------------------------------- text

TEST(Surface, PrintPutsTheTextCellsTopAtCurrentY)
{
    const QString text = QStringLiteral("Hg");
    Vb::Surface s = Blank(60, 50);
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 12};
    s.CurrentX = 5;
    s.CurrentY = 10;
    s.Print(text);

    // The same text drawn with its baseline one ascent below the cell top.
    QImage expected(60, 50, QImage::Format_RGB32);
    expected.fill(Qt::white);
    const QFont font = s.Font.toQFont();
    const QFontMetrics fm(font);
    {
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(Qt::black);
        // The reference puts the baseline one ascent below CurrentY, using the QFont the surface
        // derives from its Font, so Print must render pixel for pixel as this QPainter call does.
        p.drawText(5, 10 + fm.ascent(), text);
    }
    EXPECT_EQ(s.image(), expected);

    const Ink ink = InkOf(s.image(), 0);
    EXPECT_GE(ink.t, 10);
    EXPECT_LT(ink.b, 10 + fm.height());
    // The ink must also stay within one text height below CurrentY and start in the upper half of
    // the ascent, which the capital H reaches.
    EXPECT_LT(ink.t, 10 + fm.ascent() / 2); // a capital reaches the upper half of the cell
    // A new line starts at the left, one text height further down.
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_EQ(s.CurrentY, 10 + s.TextHeight(text));
}

TEST(Surface, PrintInTwipsMovesByTheTextHeightInTwips)
{
    Vb::Surface s = Blank(100, 40);
    s.ScaleMode = Vb::vbTwips;
    s.CurrentX = 150;
    // Passing false keeps the position on the same line, so CurrentX advances by the text's width,
    // which in twips is a whole number of pixels times 15.
    s.Print(QStringLiteral("ab"), false);
    EXPECT_EQ(s.CurrentX, 150 + s.TextWidth(QStringLiteral("ab")));
    EXPECT_EQ(int(s.TextWidth(QStringLiteral("ab"))) % Vb::TwipsPerPixel, 0);
    const Ink ink = InkOf(s.image(), 0);
    EXPECT_GT(ink.count, 0);
    // 150 twips is pixel 10.
    EXPECT_GE(ink.l, 10); // the text starts at CurrentX, 150 twips
}

TEST(Surface, PrintedTextHasOnlyThePenColourAndTheBackground)
{
    // Five faces at three sizes, plain and bold, with accented letters: none may leave an
    // in-between shade, only the pen colour 0x0000FF and the green the surface was made with.
    for (const char *face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "Comic Sans MS"})
        for (double size : {8.25, 12.0, 28.0})
            for (bool bold : {false, true}) {
                Vb::Surface s(200, 60, 0x00FF00);
                s.Font = Vb::FontSpec{QString::fromLatin1(face), size, bold, true};
                s.ForeColor = 0x0000FF;
                s.Print(QStringLiteral("Qwerty éü 123"));
                const std::set<Vb::Color> colours = ColoursOf(s.image());
                EXPECT_EQ(colours, (std::set<Vb::Color>{0x0000FF, 0x00FF00})) << face << " " << size << " " << bold;
            }
}

// A round digit drawn in two colours: its sides are straight columns, not
// one-pixel stubs sticking out beside a thin ring, and a bold one has stems
// of two pixels. Only the rows of the digit's own ink are looked at.
TEST(Surface, SmallDigitsHaveStraightSidesAndBoldStems)
{
    for (double size : {6.0, 8.25, 9.0, 9.75, 11.25, 12.0})
        for (bool bold : {false, true}) {
            Vb::Surface s = Blank(40, 40);
            s.Font = Vb::FontSpec{QStringLiteral("MS Sans Serif"), size, bold};
            s.CurrentX = 5;
            s.CurrentY = 5;
            s.Print(QStringLiteral("0"));
            const Ink ink = InkOf(s.image(), 0);
            ASSERT_GT(ink.count, 0);
            // Stems two pixels wide are demanded only of bold fonts whose pixel size is at least
            // 11.
            const bool twoPixelStems = bold && s.Font.toQFont().pixelSize() >= 11;
            int rows = 0, onLeft = 0, onRight = 0, thinSides = 0;
            for (int y = ink.t; y <= ink.b; ++y) {
                ++rows;
                const bool left = s.Point(ink.l, y) == 0, right = s.Point(ink.r, y) == 0;
                onLeft += left;
                onRight += right;
                // Counts rows where an outermost ink column is black but the column next to it,
                // inward, is not, meaning that side is one pixel thick there.
                thinSides += (left && s.Point(ink.l + 1, y) != 0) + (right && s.Point(ink.r - 1, y) != 0);
            }
            const std::string what = std::to_string(size) + (bold ? " bold" : "");
            // At least half the digit's rows must have ink in the outermost column on each side;
            // stubs beside a thin ring would not give that.
            EXPECT_GE(2 * onLeft, rows) << what;
            EXPECT_GE(2 * onRight, rows) << what;
            if (twoPixelStems) {
                EXPECT_EQ(thinSides, 0) << what;
            }
        }
}

TEST(Surface, OpaqueTextFillsItsCellWithTheBackColour)
{
    Vb::Surface s = Blank(80, 40);
    s.BackColor = 0xFF0000;
    s.FontTransparent = false;
    s.CurrentX = 2;
    s.CurrentY = 3;
    s.Print(QStringLiteral("Ab"));
    const int w = int(s.TextWidth(QStringLiteral("Ab")));
    const int h = int(s.TextHeight(QStringLiteral("Ab")));
    // The cell from (2, 3) spans TextWidth by TextHeight pixels. Its first and last pixels take
    // BackColor 0xFF0000, the pixels just outside it on all four sides stay white, and only black
    // ink, the back colour and white occur.
    EXPECT_EQ(s.Point(2, 3), 0xFF0000);
    EXPECT_EQ(s.Point(2 + w - 1, 3 + h - 1), 0xFF0000);
    EXPECT_EQ(s.Point(2 + w, 3), 0xFFFFFF);
    EXPECT_EQ(s.Point(2, 3 + h), 0xFFFFFF);
    EXPECT_EQ(s.Point(1, 3), 0xFFFFFF);
    EXPECT_EQ(s.Point(2, 2), 0xFFFFFF);
    EXPECT_EQ(ColoursOf(s.image()), (std::set<Vb::Color>{0, 0xFF0000, 0xFFFFFF}));
}

// ---------------------------------------------------------------- pictures

TEST(Surface, PaintPictureCopiesAndStretches)
{
    const Vb::Surface src = FromRows({"rb", "g#"}, Legend);
    Vb::Surface s = Blank(6, 4);
    s.PaintPicture(src.image(), 0, 0);
    // The first call copies the 2x2 picture at its own size to (0, 0). This one stretches it to
    // 4x4 at (2, 0), so each source pixel becomes a 2x2 block.
    s.PaintPicture(src.image(), 2, 0, 4, 4);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"rbrrbb", "g#rrbb", "..gg##", "..gg##"}));
}

TEST(Surface, ResizeKeepsWhatFitsAndFillsTheRestWithTheBackColour)
{
    Vb::Surface s = FromRows({"r#", "#r"}, Legend);
    s.BackColor = 0xFF0000;
    // The old 2x2 content stays at the top left, and the new column and row take BackColor
    // 0xFF0000, shown as 'b'.
    s.resize(3, 3);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"r#b", "#rb", "bbb"}));
}

TEST(Surface, APictureWithTransparentPartsShowsTheBackColourThere)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));     // transparent, stored as black
    picture.setPixel(2, 0, qRgba(10, 20, 30, 0));  // transparent, stored as a colour
    Vb::Surface s = Blank(1, 1);
    s.BackColor = 0x00FF00;
    // The surface takes the picture's size, 3 pixels wide. A pixel with alpha 0 shows BackColor
    // 0x00FF00 ('g') whatever colour it stores, and the stored image is opaque RGB32.
    s.setImage(picture);
    EXPECT_EQ(s.widthPx(), 3);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"rgg"}));
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);

    // An indexed picture (a GIF) with a transparent entry in its palette.
    QImage gif(2, 1, QImage::Format_Indexed8);
    gif.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 255)});
    gif.setPixel(0, 0, 0);
    gif.setPixel(1, 0, 1);
    // Palette entry 0 is transparent, so pixel 0 shows the back colour; entry 1 is pure blue,
    // shown as 'b'.
    s.setImage(gif);
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"gb"}));
}
