// The filter menu of the button bar and the raster steps of the Tools menu,
// driven through the menus, with exact pixels of a hand-made card.
#include "EffectsFixture.h"

#include "modules/Filters.h"

using namespace EffectsTest;

namespace {

const Color Vlak = RGB(30, 60, 90);     // the card
const Color Merk = RGB(200, 100, 50);   // one marked pixel at (0, 0)

QImage Gemerkt()
{
    QImage img = Effen(Vlak);
    img.setPixel(0, 0, Vb::ToQRgb(Merk));
    return img;
}

struct Geval {
    const char *item;
    QPoint plek[2];
    Color kleur[2];
};

} // namespace

TEST_F(MetKaart, EachFilterItemRunsItsFilterOnTheCard)
{
    // (~c & 255) | d per channel: the pen drawing's (NOT source) OR destination.
    auto notOr = [](int s, int d) { return (~s & 255) | d; };
    const Geval gevallen[] = {
        // grey reads the undo copy: (30 + 60 + 90) / 3 = 60; (200 + 100 + 50) / 3 = 116.7 -> 117
        {"Grijswaarden", {{5, 5}, {0, 0}}, {RGB(60, 60, 60), RGB(117, 117, 117)}},
        {"Spiegelbeeld", {{559, 0}, {0, 0}}, {Merk, Vlak}},
        {"Rotatie 180 Graden", {{0, 359}, {0, 0}}, {Merk, Vlak}},
        // grey first: g = 60 -> (60, 20, 20); g = 117 -> (117, 77, 37)
        {"Sepia", {{5, 5}, {0, 0}}, {RGB(60, 20, 20), RGB(117, 77, 37)}},
        {"Negatief", {{5, 5}, {0, 0}}, {RGB(225, 195, 165), RGB(55, 155, 205)}},
        // a plain area turns white; (1, 1) combines the marked pixel with the card; row 0 keeps its pixels
        {"Pentekening",
         {{5, 5}, {1, 1}},
         {Wit, RGB(notOr(200, 30), notOr(100, 60), notOr(50, 90))}},
        // |2 (255 - 3c)| / 5 * 3: 30 -> 198, 60 -> 90, 90 -> 18; 200 -> 414 capped, 100 -> 54, 50 -> 126
        {"Neoneffect", {{5, 5}, {0, 0}}, {RGB(198, 90, 18), RGB(255, 54, 126)}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.item);
        const QImage voor = Gemerkt();
        zetKaart(voor);
        Algemeen::OntwerpGewijzigd = false;
        filter(QString::fromUtf8(g.item));
        EXPECT_EQ(undoBeeld(), voor) << "the undo copy is the card before the filter";
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(pixel(g.plek[i].x(), g.plek[i].y()), g.kleur[i]) << i;
        EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
        main->EditUndo->trigger();
        EXPECT_EQ(beeld(), voor) << "undo brings the card back";
    }
}

TEST_F(MetKaart, EachFilterItemGivesWhatItsRoutineGivesOnTheCardItself)
{
    // Random pixels on the card and other random pixels in the undo picture:
    // the filters that rewrite the whole card from the undo copy leave nothing
    // of the undo picture's former image.
    using S = Vb::Surface;
    const struct {
        const char *item;
        std::function<void(S &)> routine;
    } gevallen[] = {
        {"Grijswaarden", [](S &s) { Filters::Grijswaarden(s, s); }},
        {"Spiegelbeeld", [](S &s) { Filters::FlipHorizontaal(s); }},
        {"Rotatie 180 Graden", [](S &s) { Filters::FlipVertikaal(s); }},
        {"Sepia",
         [](S &s) {
             Filters::Grijswaarden(s, s);
             Filters::Sepia(s);
         }},
        {"Negatief", [](S &s) { Filters::Negatief(s); }},
        {"Pentekening",
         [](S &s) {
             const S undo = s;
             Filters::Pentekening(s, undo);
         }},
        {"Neoneffect", [](S &s) { Filters::Neoneffect(s); }},
    };
    const QImage voor = Ruis(1), oudeUndo = Ruis(2);
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.item);
        main->UndoPic->surface().setImage(oudeUndo.copy());
        zetKaart(voor);
        filter(QString::fromUtf8(g.item));
        S verwacht;
        verwacht.setImage(voor.copy());
        g.routine(verwacht);
        EXPECT_EQ(beeld(), verwacht.image());
        EXPECT_EQ(undoBeeld(), voor);
        main->EditUndo->trigger();
        EXPECT_EQ(beeld(), voor);
    }
}

TEST_F(MetKaart, TheChannelSwapTakesItsUndoCopyWhenItsSubmenuOpens)
{
    const QImage voor = Gemerkt();
    zetKaart(voor);
    filter(QStringLiteral("RGB = BGR"));
    EXPECT_EQ(pixel(5, 5), RGB(90, 60, 30));
    EXPECT_EQ(pixel(0, 0), RGB(50, 100, 200));
    EXPECT_EQ(undoBeeld(), voor);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    main->EditUndo->trigger();
    EXPECT_EQ(beeld(), voor);

    // Each swap of the table, from the same card.
    const std::pair<const char *, Color> swaps[] = {
        {"RGB = RBG", RGB(30, 90, 60)}, {"RGB = GRB", RGB(60, 30, 90)}, {"RGB = GBR", RGB(60, 90, 30)},
        {"RGB = BRG", RGB(90, 30, 60)}, {"RGB = BGR", RGB(90, 60, 30)},
    };
    for (const auto &[item, kleur] : swaps) {
        zetKaart(voor);
        filter(QString::fromUtf8(item));
        EXPECT_EQ(pixel(5, 5), kleur) << item;
    }
}

TEST_F(MetKaart, OpeningAndLeavingTheSwapSubmenuOnlyRefreshesTheUndoCopy)
{
    main->UndoPic->surface().setImage(Effen(RGB(1, 2, 3)));
    const QImage voor = Gemerkt();
    zetKaart(voor);
    // The pointer rests on "Kleurwisseling" (its submenu opens), then the menu closes.
    Popup::QueueChoice([this](QMenu *) { return main->FilterMenu[4]; });
    emit main->Knop[4]->Click();
    EXPECT_EQ(undoBeeld(), voor);
    EXPECT_EQ(beeld(), voor);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(MetKaart, ASwapChosenWithoutOpeningTheSubmenuTakesNoCopy)
{
    const QImage oud = Effen(RGB(1, 2, 3));
    main->UndoPic->surface().setImage(oud);
    zetKaart(Gemerkt());
    main->Wisseling[2]->trigger();
    EXPECT_EQ(pixel(5, 5), RGB(60, 30, 90));
    EXPECT_EQ(undoBeeld(), oud);
}

TEST_F(MetKaart, RasterStepsPutBlackDotsFromOneOneOnward)
{
    const struct {
        int stap;
        int kolommen, rijen; // 1 + stap * k on the card
    } gevallen[] = {{2, 280, 180}, {3, 187, 120}, {4, 140, 90}, {5, 112, 72}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.stap);
        zetKaart(Effen(Wit));
        main->Stappen[std::size_t(g.stap)]->trigger();
        EXPECT_EQ(undoBeeld(), Effen(Wit));
        EXPECT_EQ(pixel(1, 1), Zwart);
        EXPECT_EQ(pixel(1 + g.stap, 1 + g.stap), Zwart);
        EXPECT_EQ(pixel(2, 1), Wit);
        EXPECT_EQ(pixel(0, 0), Wit);
        EXPECT_EQ(TestSupport::CountColour(beeld(), Zwart), g.kolommen * g.rijen);
    }
}
