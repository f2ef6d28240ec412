// Flood fills: 4-connected, border and surface modes, and no recursion
// (huge winding areas fill without running out of stack).
#include "support/Pixels.h"

#include "platform/Gdi.h"
#include "support/RandomMaze.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Pixels;
using TestSupport::FromRows;
using TestSupport::ToRows;

namespace {

Vb::Surface WithFill(Vb::Surface s, Vb::Color fill)
{
    s.FillColor = fill;
    s.FillStyle = Vb::vbFSSolid;
    return s;
}

} // namespace

TEST(FloodFill, ADiagonalLineOfOnePixelHoldsTheFill)
{
    Vb::Surface s = WithFill(FromRows({"#....",
                                       ".#...",
                                       "..#..",
                                       "...#.",
                                       "....#"},
                                      Legend),
                             0x0000FF);
    EXPECT_TRUE(Gdi::ExtFloodFill(s, 4, 0, 0xFFFFFF, Gdi::FLOODFILLSURFACE));
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"#rrrr",
                                               ".#rrr",
                                               "..#rr",
                                               "...#r",
                                               "....#"}));
}

TEST(FloodFill, BorderModeFillsEveryColourUpToTheBorder)
{
    // Inside the black ring: white, green and red pixels, and pixels that
    // already have the fill colour (blue), which the fill passes through.
    Vb::Surface s = WithFill(FromRows({"........",
                                       ".######.",
                                       ".#g.bb#.",
                                       ".#.rb.#.",
                                       ".#b..g#.",
                                       ".######.",
                                       "..g....."},
                                      Legend),
                             0xFF0000);
    EXPECT_TRUE(Gdi::FloodFill(s, 3, 3, 0x000000)); // FloodFill is the border mode
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"........",
                                               ".######.",
                                               ".#bbbb#.",
                                               ".#bbbb#.",
                                               ".#bbbb#.",
                                               ".######.",
                                               "..g....."}));
}

TEST(FloodFill, BorderModeReachesAroundCornersOnlyThroughEdges)
{
    // The top-right and bottom-left areas touch only at a corner: a
    // 4-connected fill stays in one of them.
    Vb::Surface s = WithFill(FromRows({"..#...",
                                       "..#...",
                                       "###...",
                                       "...###",
                                       "...#..",
                                       "...#.."},
                                      Legend),
                             0x0000FF);
    EXPECT_TRUE(Gdi::ExtFloodFill(s, 5, 0, 0x000000, Gdi::FLOODFILLBORDER));
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"..#rrr",
                                               "..#rrr",
                                               "###rrr",
                                               "...###",
                                               "...#..",
                                               "...#.."}));
}

TEST(FloodFill, SurfaceModeFillsOnlyTheStartColour)
{
    Vb::Surface s = WithFill(FromRows({"..g..",
                                       ".ggg.",
                                       "..g.#",
                                       "...#.",
                                       "g...."},
                                      Legend),
                             0x0000FF);
    EXPECT_TRUE(Gdi::ExtFloodFill(s, 0, 0, 0xFFFFFF, Gdi::FLOODFILLSURFACE));
    // The white corner at the top right and the pixel walled in by the cross
    // and the diagonal are areas of their own.
    EXPECT_EQ(ToRows(s.image(), Legend), (Rows{"rrg..",
                                               "rggg.",
                                               "rrg.#",
                                               "rrr#r",
                                               "grrrr"}));
}

TEST(FloodFill, RefusesAStartThatCannotBeFilled)
{
    const Vb::Surface start = WithFill(FromRows({"..#", ".g#"}, Legend), 0x0000FF);
    const struct {
        const char *name;
        int x, y;
        Vb::Color c;
        int type;
    } cases[] = {
        {"outside left", -1, 0, 0xFFFFFF, Gdi::FLOODFILLSURFACE},
        {"outside below", 0, 2, 0xFFFFFF, Gdi::FLOODFILLSURFACE},
        {"surface mode, start of another colour", 1, 1, 0xFFFFFF, Gdi::FLOODFILLSURFACE},
        {"border mode, start on the border", 2, 0, 0x000000, Gdi::FLOODFILLBORDER},
        {"border mode, outside", 3, 0, 0x000000, Gdi::FLOODFILLBORDER},
    };
    for (const auto &c : cases) {
        Vb::Surface s = start;
        EXPECT_FALSE(Gdi::ExtFloodFill(s, c.x, c.y, c.c, c.type)) << c.name;
        EXPECT_EQ(s.image(), start.image()) << c.name;
    }
}

TEST(FloodFill, ReturnsAtOnceWhenTheFillColourIsTheAreasColour)
{
    Vb::Surface s = WithFill(FromRows({"rr#", "r.#"}, Legend), 0x0000FF);
    const QImage before = s.image();
    int repaints = 0;
    s.onChanged = [&] { ++repaints; };
    EXPECT_TRUE(Gdi::ExtFloodFill(s, 0, 0, 0x0000FF, Gdi::FLOODFILLSURFACE));
    EXPECT_EQ(s.image(), before);
    EXPECT_EQ(repaints, 0); // nothing changed, nothing to repaint
}

TEST(FloodFill, FillsTheWholeImageToItsEdges)
{
    Vb::Surface s = WithFill(Vb::Surface(7, 5, 0xFFFFFF), 0x00FF00);
    EXPECT_TRUE(Gdi::ExtFloodFill(s, 6, 4, 0xFFFFFF, Gdi::FLOODFILLSURFACE));
    EXPECT_EQ(TestSupport::CountColour(s.image(), 0x00FF00), 35);
}

namespace {

// The pixels 4-connected to (x, y) for which `in` holds: a plain breadth-first
// walk, the reference the span fill is measured against.
template <typename In> std::vector<char> Reachable(const QImage &img, int x, int y, In in)
{
    const int w = img.width(), h = img.height();
    std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::pair<int, int>> queue{{x, y}};
    seen[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto [px, py] = queue[i];
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                continue;
            char &s = seen[std::size_t(ny) * std::size_t(w) + std::size_t(nx)];
            if (!s && in(TestSupport::PixelAt(img, nx, ny))) {
                s = 1;
                queue.push_back({nx, ny});
            }
        }
    }
    return seen;
}

// Every reachable pixel has the fill colour, every other pixel is as before.
::testing::AssertionResult FilledExactly(const QImage &before, const QImage &after, const std::vector<char> &area,
                                         Vb::Color fill)
{
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const Vb::Color want = area[std::size_t(y) * std::size_t(before.width()) + std::size_t(x)]
                                       ? fill
                                       : TestSupport::PixelAt(before, x, y);
            if (TestSupport::PixelAt(after, x, y) != want)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                                     << TestSupport::PixelAt(after, x, y) << ", expected " << want;
        }
    return ::testing::AssertionSuccess();
}

// A serpentine of 1-pixel corridors: columns joined alternately at the top
// and the bottom, one path of about W * H / 2 pixels.
Vb::Surface Comb(int w, int h)
{
    Vb::Surface s(w, h, 0xFFFFFF);
    for (int x = 1; x < w; x += 2) {
        const bool openAtTop = (x / 2) % 2 == 1;
        for (int y = 0; y < h; ++y)
            if (openAtTop ? y > 0 : y < h - 1)
                s.image().setPixel(x, y, 0xFF000000u);
    }
    return s;
}

// A square spiral wall with a 1-pixel corridor between its turns, winding from
// the top-left corner to the centre.
Vb::Surface Spiral(int n)
{
    Vb::Surface s(n, n, 0xFFFFFF);
    int x = 0, y = 0;
    const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    s.image().setPixel(0, 0, 0xFF000000u);
    int len = n - 1;
    for (int seg = 0; len > 0; ++seg) {
        for (int k = 0; k < len; ++k) {
            x += dx[seg % 4];
            y += dy[seg % 4];
            s.image().setPixel(x, y, 0xFF000000u);
        }
        if (seg >= 2 && seg % 2 == 0)
            len -= 2; // lengths n-1, n-1, n-1, n-3, n-3, n-5, n-5, ...
    }
    return s;
}

} // namespace

TEST(FloodFill, AgreesWithAPlainWalkOnNoise)
{
    // Three colours at random: many small, ragged areas.
    Vb::Surface noise(120, 90);
    unsigned v = 7;
    const Vb::Color colours[] = {0xFFFFFF, 0x000000, 0x00FF00};
    for (int y = 0; y < noise.heightPx(); ++y)
        for (int x = 0; x < noise.widthPx(); ++x) {
            v = v * 1103515245u + 12345u;
            Gdi::SetPixel(noise, x, y, colours[(v >> 16) % 3]);
        }
    for (int i = 0; i < 60; ++i) {
        v = v * 1103515245u + 12345u;
        const int x = int((v >> 8) % 120), y = int((v >> 20) % 90);
        const bool border = i % 2 == 1;
        Vb::Surface s = WithFill(noise, 0x0000FF);
        const Vb::Color start = Gdi::GetPixel(s, x, y);
        if (border && start == 0)
            continue;
        const auto area = border ? Reachable(s.image(), x, y, [](Vb::Color c) { return c != 0; })
                                 : Reachable(s.image(), x, y, [start](Vb::Color c) { return c == start; });
        const QImage before = s.image();
        EXPECT_TRUE(Gdi::ExtFloodFill(s, x, y, border ? 0 : start,
                                      border ? Gdi::FLOODFILLBORDER : Gdi::FLOODFILLSURFACE));
        EXPECT_TRUE(FilledExactly(before, s.image(), area, 0x0000FF)) << (border ? "border " : "surface ") << x << ","
                                                                       << y;
    }
}

TEST(FloodFill, CorridorsOnePixelWideWithGapsAndPocketsAgreeWithAPlainWalk)
{
    // The serpentine of one-pixel corridors with holes in its walls, dead
    // ends and pixels of another colour in the corridors: the fill follows a
    // corridor row by row and must leave it wherever a neighbour opens.
    unsigned v = 11;
    auto kans = [&v](unsigned in) {
        v = v * 1103515245u + 12345u;
        return (v >> 16) % in == 0;
    };
    Vb::Surface maze = Comb(61, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 61; ++x) {
            const bool muur = x % 2 == 1;
            if (muur && kans(9))
                maze.image().setPixel(x, y, 0xFFFFFFFFu); // a hole in the wall
            else if (!muur && kans(23))
                maze.image().setPixel(x, y, kans(2) ? 0xFF000000u : 0xFF00FF00u); // a dead end, or a green pixel
        }
    for (int i = 0; i < 24; ++i) {
        const bool border = i % 2 == 1;
        const int x = (i * 5) % 61, y = (i * 7) % 40;
        Vb::Surface s = WithFill(maze, 0x0000FF);
        const Vb::Color start = Gdi::GetPixel(s, x, y);
        if (start == 0)
            continue;
        const auto area = border ? Reachable(s.image(), x, y, [](Vb::Color c) { return c != 0; })
                                 : Reachable(s.image(), x, y, [start](Vb::Color c) { return c == start; });
        const QImage before = s.image();
        EXPECT_TRUE(Gdi::ExtFloodFill(s, x, y, border ? 0 : start,
                                      border ? Gdi::FLOODFILLBORDER : Gdi::FLOODFILLSURFACE));
        EXPECT_TRUE(FilledExactly(before, s.image(), area, 0x0000FF)) << (border ? "border " : "surface ") << x << ","
                                                                       << y;
    }
}

// Both modes from a point, against the plain walk.
::testing::AssertionResult FillsAsThePlainWalk(const Vb::Surface &picture, int x, int y, bool border)
{
    Vb::Surface s = WithFill(picture, 0x0000FF);
    const Vb::Color start = Gdi::GetPixel(s, x, y);
    const auto area = border ? Reachable(s.image(), x, y, [](Vb::Color c) { return c != 0; })
                             : Reachable(s.image(), x, y, [start](Vb::Color c) { return c == start; });
    const QImage before = s.image();
    if (!Gdi::ExtFloodFill(s, x, y, border ? 0 : start, border ? Gdi::FLOODFILLBORDER : Gdi::FLOODFILLSURFACE))
        return ::testing::AssertionFailure() << "no fill";
    return FilledExactly(before, s.image(), area, 0x0000FF);
}

TEST(FloodFill, RandomMazesAndRectanglesAcrossRowsOf64PixelsAgreeWithAPlainWalk)
{
    // Widths round the fill's 64-pixel words, so corridors and spans run
    // along and across their edges; the mazes get holes in their walls
    // (paths that meet again) and pixels of other colours in their corridors.
    const struct {
        int w, h;
        unsigned seed;
    } maten[] = {{63, 41, 1}, {64, 64, 2}, {65, 33, 3}, {127, 50, 4}, {128, 31, 5}, {129, 77, 6}, {200, 90, 7}};
    for (const auto &m : maten) {
        unsigned v = m.seed;
        auto kans = [&v](unsigned in) {
            v = v * 1103515245u + 12345u;
            return (v >> 16) % in;
        };
        Vb::Surface perfect = TestSupport::RandomMaze(m.w, m.h, m.seed), maze = perfect;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                const bool muur = Gdi::GetPixel(maze, x, y) == 0;
                if (muur && (x % 2 == 1 || y % 2 == 1) && kans(12) == 0)
                    Gdi::SetPixel(maze, x, y, 0xFFFFFF);
                else if (!muur && kans(40) == 0)
                    Gdi::SetPixel(maze, x, y, kans(2) ? 0x00FF00 : 0x0000FF); // green, or the fill colour
            }
        // Rectangles of three colours over each other on white: wide areas whose rows hold several spans.
        Vb::Surface blokken(m.w, m.h, 0xFFFFFF);
        const Vb::Color kleuren[] = {0x000000, 0x00FF00, 0xFFFFFF};
        for (int i = 0; i < 40; ++i) {
            const int l = int(kans(unsigned(m.w))), t = int(kans(unsigned(m.h)));
            blokken.Line(l, t, l + int(kans(40)), t + int(kans(20)), kleuren[kans(3)], Vb::Surface::FilledBox);
        }
        for (const Vb::Surface *beeld : {&perfect, &maze, &blokken})
            for (int i = 0; i < 6; ++i) {
                const int x = i == 0 ? 0 : int(kans(unsigned(m.w))), y = i == 0 ? 0 : int(kans(unsigned(m.h)));
                const bool border = i % 2 == 1;
                if (Gdi::GetPixel(*beeld, x, y) == 0 || Gdi::GetPixel(*beeld, x, y) == 0x0000FF)
                    continue;
                EXPECT_TRUE(FillsAsThePlainWalk(*beeld, x, y, border))
                    << m.w << " x " << m.h << (beeld == &perfect ? " perfect maze" : beeld == &maze ? " maze" : " rectangles")
                    << (border ? " border " : " surface ") << x << "," << y;
            }
    }
}

TEST(FloodFill, TheBenchmarksRandomMazesAgreeWithAPlainWalk)
{
    // The card-sized mazes the fill is timed on, from the corner and from the middle.
    for (unsigned seed : {1u, 2u, 3u}) {
        const Vb::Surface maze = TestSupport::RandomMaze(560, 360, seed);
        EXPECT_TRUE(FillsAsThePlainWalk(maze, 0, 0, false)) << seed;
        EXPECT_TRUE(FillsAsThePlainWalk(maze, 280, 180, true)) << seed;
    }
}

TEST(FloodFill, WindingAreasOfMillionsOfPixelsNeedNoRecursion)
{
    const int n = 4000;
    Vb::Surface comb = WithFill(Comb(n, n), 0x0000FF);
    QImage before = comb.image();
    auto area = Reachable(before, 0, 0, [](Vb::Color c) { return c == 0xFFFFFF; });
    EXPECT_TRUE(Gdi::ExtFloodFill(comb, 0, 0, 0xFFFFFF, Gdi::FLOODFILLSURFACE));
    EXPECT_TRUE(FilledExactly(before, comb.image(), area, 0x0000FF));
    EXPECT_EQ(TestSupport::CountColour(comb.image(), 0xFFFFFF), 0);

    Vb::Surface spiral = WithFill(Spiral(n), 0x0000FF);
    before = spiral.image();
    area = Reachable(before, 0, 1, [](Vb::Color c) { return c != 0; });
    EXPECT_GT(std::count(area.begin(), area.end(), 1), n * n / 3); // the corridor is one long path
    EXPECT_TRUE(Gdi::FloodFill(spiral, 0, 1, 0x000000));
    EXPECT_TRUE(FilledExactly(before, spiral.image(), area, 0x0000FF));
}
