// The line-art window's viewport rules: how far the sliders reach, and what
// a band in the view cuts out of the scrolled picture.
#include "objectmakers/kern/Vectorbeeld.h"

#include <gtest/gtest.h>

namespace {

TEST(Vectorbeeld, TheSlidersReachWhatLiesBeyondTheView)
{
    // Each case gives a picture size, a view size, the expected slider maximum and whether the
    // slider is active. A picture larger than the view reaches picture minus view (500 in 442
    // gives 58; 443 in 442 gives 1); otherwise the maximum is 0 and the slider is off.
    const struct {
        int beeld, view, maximum;
        bool actief;
    } gevallen[] = {{500, 442, 58, true}, {443, 442, 1, true}, {442, 442, 0, false}, {100, 442, 0, false},
                    {0, 233, 0, false},   {1000, 233, 767, true}};
    for (const auto &g : gevallen) {
        // Starting from the opposite of the expected value proves that the call sets the flag
        // itself.
        bool actief = !g.actief;
        EXPECT_EQ(Vectorbeeld::SchuifMaximum(g.beeld, g.view, actief), g.maximum) << g.beeld << " in " << g.view;
        EXPECT_EQ(actief, g.actief) << g.beeld << " in " << g.view;
    }
}

TEST(Vectorbeeld, ABandCutsOnlyWhatTheViewShowsOfThePicture)
{
    // The band is in view coordinates and the offset is the scroll position. The view is 442 x
    // 233: a band at (400, 200) of 100 x 100 keeps 442 - 400 = 42 by 233 - 200 = 33.
    const struct {
        const char *wat;
        QRect band;
        QSize beeld;
        QPoint offset;
        QRect deel;
    } gevallen[] = {
        {"inside a large picture", {10, 20, 30, 40}, {1000, 800}, {0, 0}, {10, 20, 30, 40}},
        {"past the view's edges", {400, 200, 100, 100}, {1000, 800}, {0, 0}, {400, 200, 42, 33}},
        {"past a small picture", {250, 50, 100, 100}, {300, 120}, {0, 0}, {250, 50, 50, 70}},
        // Scrolled to (100, 50): 400 x 210 of a 500 x 260 picture show.
        {"past a scrolled picture", {390, 200, 100, 100}, {500, 260}, {100, 50}, {390, 200, 10, 10}},
        {"beside the picture", {320, 10, 50, 50}, {300, 120}, {0, 0}, {}},
        {"no picture", {10, 10, 50, 50}, {0, 0}, {0, 0}, {}},
        {"a band of no size", {10, 10, 0, 0}, {1000, 800}, {0, 0}, {}},
    };
    for (const auto &g : gevallen) {
        // Any empty rectangle passes where nothing is expected, since only its emptiness counts.
        const QRect deel = Vectorbeeld::Uitsnede(g.band, g.beeld, g.offset);
        if (g.deel.isEmpty())
            EXPECT_TRUE(deel.isEmpty()) << g.wat;
        else
            EXPECT_EQ(deel, g.deel) << g.wat;
    }
}

} // namespace
