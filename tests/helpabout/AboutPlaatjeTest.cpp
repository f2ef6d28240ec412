// The about window's picture: its colours where each part of the drawing
// lies whole under a pixel.
#include "designer/kern/AboutPlaatje.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutPlaatje, EachPartInItsOwnColour)
{
    const QImage plaatje = AboutPlaatje::Teken();
    ASSERT_EQ(plaatje.size(), QSize(150, 150));
    const struct {
        const char *wat;
        QPoint punt;
        Vb::Color kleur;
    } gevallen[] = {
        // The desk runs from light at the top to dark at the bottom.
        {"desk, top left", {0, 0}, Vb::RGB(236, 236, 214)},
        {"desk, top right", {149, 0}, Vb::RGB(236, 236, 214)},
        {"desk, half way down", {0, 75}, Vb::RGB(216, 216, 187)},
        {"desk, bottom left", {0, 149}, Vb::RGB(196, 196, 160)},
        // The card, turned 12 degrees about (72, 66).
        {"band along the card's top", {67, 43}, Vb::RGB(40, 110, 60)},
        {"logo", {44, 73}, Vb::RGB(220, 120, 40)},
        {"light on the logo", {34, 69}, Vb::RGB(255, 230, 120)},
        {"first line of text", {72, 66}, Vb::RGB(140, 140, 140)},
        // The pencil, turned 40 degrees about (112, 118).
        {"pencil", {111, 117}, Vb::RGB(240, 190, 40)},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(TestSupport::PixelAt(plaatje, g.punt.x(), g.punt.y()), g.kleur) << g.wat;
}

} // namespace
