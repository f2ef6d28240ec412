// The polygon window's outline on small surfaces, pixel by pixel.
#include "objectmakers/kern/Polygoon.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Vb::Color Rood = Vb::RGB(255, 0, 0);
const std::vector<std::pair<char, Vb::Color>> Legenda = {{'.', Vb::RGB(255, 255, 255)}, {'#', 0}, {'r', Rood}};

TEST(Polygoon, TheOutlinePixelByPixel)
{
    const struct {
        const char *wat;
        int breedte, hoogte;
        float cx, cy, r;
        int n;
        float hoek;
        Vb::Color kleur;
        std::vector<std::string> rijen;
    } gevallen[] = {
        // The first corner lies left of the centre: a square stands on a corner.
        {"square from the left", 9, 9, 4, 4, 3, 4, 0, 0,
         {".........", "....#....", "...#.#...", "..#...#..", ".#.....#.", "..#...#..", "...#.#...", "....#....",
          "........."}},
        // An eighth of a turn puts its sides along the axes, in the colour asked for.
        {"square turned", 9, 9, 4, 4, 4, 4, 0.7853982f, Rood,
         {".........", ".rrrrrrr.", ".r.....r.", ".r.....r.", ".r.....r.", ".r.....r.", ".r.....r.", ".rrrrrrr.",
          "........."}},
        {"triangle", 11, 11, 5, 5, 4, 3, 0, 0,
         {"...........", "...........", ".......#...", ".....###...", "...##..#...", ".##....#...", "..##...#...",
          "....##.#...", "......##...", "...........", "..........."}},
        {"hexagon", 11, 11, 5, 5, 5, 6, 0, 0,
         {"...........", "...######..", "..#.....#..", ".#.......#.", ".#.......#.", "#.........#", ".#.......#.",
          "..#......#.", "..#.....#..", "...#####...", "..........."}},
        // A wide surface: the figure stays round its centre, cut by nothing.
        {"square off the middle", 12, 7, 6, 3, 3, 4, 0, 0,
         {"......#.....", ".....#.#....", "....#...#...", "...#.....#..", "....#...#...", ".....#.#....",
          "......#....."}},
    };
    for (const auto &g : gevallen) {
        Vb::Surface s(g.breedte, g.hoogte);
        float hoek = g.hoek;
        Polygoon::RPolygoneRegulier(s, hoek, 1, g.cx, g.cy, g.r, g.n, g.kleur);
        EXPECT_EQ(TestSupport::ToRows(s.image(), Legenda), g.rijen) << g.wat;
        EXPECT_NEAR(hoek, g.hoek + 2 * 3.14159265358979, 1e-5) << g.wat;
    }
}

} // namespace
