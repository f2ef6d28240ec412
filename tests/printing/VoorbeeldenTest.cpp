// The pictures the printing windows draw for themselves.
#include "printing/kern/Voorbeelden.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using TestSupport::CountColour;
using TestSupport::PixelAt;

TEST(Voorbeelden, CataloguePreviewIsASheetOfEightBySevenThumbnails)
{
    const QImage img = Voorbeelden::Catalogus();
    ASSERT_EQ(img.size(), QSize(186, 136));
    EXPECT_EQ(PixelAt(img, 0, 0), Vb::RGB(150, 150, 150)); // the sheet's edge
    EXPECT_EQ(PixelAt(img, 3, 3), Vb::RGB(255, 255, 255));
    // 56 captions, one grey stroke of 13 pixels each.
    int onderschriften = 0;
    for (int rij = 0; rij < 7; ++rij)
        for (int kol = 0; kol < 8; ++kol)
            onderschriften += CountColour(img, Vb::RGB(150, 150, 150), QRect(7 + 22 * kol, 19 + 18 * rij, 13, 1)) == 13;
    EXPECT_EQ(onderschriften, 56);
}

TEST(Voorbeelden, CalendarPreviewHasTwelveMonthsWithRedWeekends)
{
    const QImage img = Voorbeelden::Kalender();
    ASSERT_EQ(img.size(), QSize(140, 186));
    EXPECT_EQ(CountColour(img, Vb::RGB(190, 0, 0)), 12 * 6 * 2);
    EXPECT_EQ(PixelAt(img, 20, 20), Vb::RGB(225, 225, 225)); // room for the card
}

TEST(Voorbeelden, MarginPictureShowsCardsArrowsAndLegend)
{
    const QImage img = Voorbeelden::MargeUitleg();
    ASSERT_EQ(img.size(), QSize(399, 266));
    EXPECT_EQ(PixelAt(img, 398, 0), Vb::RGB(214, 222, 196)); // the ground
    EXPECT_EQ(PixelAt(img, 56, 48), Vb::RGB(0, 0, 0));        // a card's outline
    EXPECT_EQ(PixelAt(img, 60, 52), Vb::RGB(190, 190, 190));  // and inside
    EXPECT_GT(CountColour(img, Vb::RGB(220, 0, 0)), 100);     // red arrows and letters
    EXPECT_GT(CountColour(img, Vb::RGB(0, 150, 0)), 100);     // green arrows
    EXPECT_GT(CountColour(img, Vb::RGB(0, 0, 230)), 20);      // blue labels
    EXPECT_GT(CountColour(img, Vb::RGB(40, 40, 40), QRect(250, 160, 148, 100)), 50); // the legend's words
}
