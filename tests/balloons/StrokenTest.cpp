// A strip of tiles turned on its side, pixel by pixel on tiny pictures.
#include "objectmakers/kern/Stroken.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The letters used by FromRows and ToRows. 'o' is the target's fill colour, so every target pixel
// the transpose leaves alone reads back as 'o'.
const std::vector<std::pair<char, Vb::Color>> Legend = {
    {'.', 0xFFFFFF}, {'r', 0x0000FF}, {'g', 0x00FF00}, {'b', 0xFF0000}, {'#', 0x000000}, {'o', 0x808080}};

TEST(Stroken, TransposeTurnsRowsIntoColumns)
{
    const struct {
        const char *name;
        std::vector<std::string> bron;
        int doelBreedte, doelHoogte;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {"Wide into tall", {"rgb#", "...."}, 2, 4, {"r.", "g.", "b.", "#."}},
        {"Square", {"rg", "b#"}, 2, 2, {"rb", "g#"}},
        {"Target narrower: the rows beyond stay", {"rgb", "#.."}, 1, 3, {"r", "g", "b"}},
        {"Target shorter: the columns beyond are not read", {"rgb#"}, 1, 2, {"r", "g"}},
        {"Target larger: the rest keeps its colour", {"rg"}, 3, 3, {"roo", "goo", "ooo"}},
    };
    for (const auto &g : gevallen) {
        const Vb::Surface bron = TestSupport::FromRows(g.bron, Legend);
        // The target starts filled with the 'o' colour.
        Vb::Surface doel(g.doelBreedte, g.doelHoogte, 0x808080);
        // Each target pixel (x, y) is taken from source pixel (y, x) where both exist. For
        // example, in the case where the target is larger, "rg" gives r at (0, 0) and g at (0, 1),
        // and the other seven pixels stay 'o'.
        Stroken::Transponeer(bron, doel);
        EXPECT_EQ(TestSupport::ToRows(doel.image(), Legend), g.verwacht) << g.name;
    }
}

} // namespace
