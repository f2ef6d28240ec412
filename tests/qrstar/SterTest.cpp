// The star window's figure on small surfaces, pixel by pixel: r is the
// right-hand facet colour, l the left-hand one, # the black lines.
#include "objectmakers/kern/Ster.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Vb::Color Rechts = Vb::RGB(255, 0, 0), Links = Vb::RGB(0, 0, 255);
const std::vector<std::pair<char, Vb::Color>> Legenda = {
    {'.', Vb::RGB(255, 255, 255)}, {'#', 0}, {'r', Rechts}, {'l', Links}};

TEST(Ster, TheFigurePixelByPixel)
{
    const struct {
        const char *wat;
        int maat, dikte, marge, lijndikte;
        std::vector<std::string> rijen;
    } gevallen[] = {
        // Without thickness only the axes through the tips are left: a cross
        // through the centre (4.5, 4.5), the last pixel of each line left out.
        {"no thickness, tips on the reach", 9, 0, 0, 1,
         {"....#....", "....#....", "....#....", "....#....", "#########", "....#....", "....#....", "....#....",
          "....#...."}},
        // The tips two pixels inside the reach; the lines from the lower and
        // right tips to the centre begin on their tips.
        {"no thickness, tips inside the reach", 9, 0, 2, 1,
         {".........", ".........", "....#....", "....#....", "..######.", "....#....", "....#....", "....#....",
          "........."}},
        // Black lines three pixels wide, centred on the axes.
        {"wide lines", 10, 0, 0, 3,
         {"....###...", "....###...", "....###...", "....###...", "##########", "##########", "##########",
          "....###...", "....###...", "....###..."}},
        // A star of thickness 2: the facets take the two colours by turns round the centre.
        {"a thin star", 11, 2, 1, 1,
         {".....ll....", "....ll#....", "....l##r...", "...ll###...", ".rrl#l##ll.", "rr##l##r##r", "r##########",
          "..l#ll#l#..", "....r###...", "....r##....", ".....l#...."}},
        {"an even size", 12, 3, 2, 1,
         {"............", ".....ll.....", "....ll#r....", "...ll###l...", "..rl#l#l#l..", ".rr#l###r#r.",
          ".r#########.", "..l#l###l#..", "...lll#ll...", "....r###....", ".....l#.....", "............"}},
    };
    for (const auto &g : gevallen) {
        Vb::Surface s(g.maat, g.maat, Vb::RGB(10, 20, 30));
        Ster::Teken(s, g.dikte, g.marge, Rechts, Links, g.lijndikte);
        EXPECT_EQ(TestSupport::ToRows(s.image(), Legenda), g.rijen) << g.wat;
        EXPECT_EQ(s.BackColor, Vb::RGB(255, 255, 255)) << g.wat;
    }
}

} // namespace
