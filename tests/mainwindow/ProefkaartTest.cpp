// The stand-in card that the tool windows' tests use: what each call through
// the card's door records, and that it starts as the main window's card
// starts and shows a hand-over as the main window shows it.
#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "support/Proefkaart.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using TestSupport::FromRows;
using TestSupport::Proefkaart;
using TestSupport::ToRows;
using Vb::RGB;

namespace {

// Checks Proefkaart, a Kaart that registers itself as Kaart::Huidige() while it lives, records
// each call by name in aanroepen and keeps what it was handed in lists (overgaven, undoKopieen,
// kaartBeelden, teksten). Bron builds a small picture from letter rows through Legenda, and ToRows
// reads results back as rows, so region hand-overs can be compared as letters. The last fixture
// runs the same calls on a new Main and a new Proefkaart, both used as Kaart, and compares
// everything Kaart exposes, so tests written against Proefkaart also describe the main window.
const Vb::Color Rood = RGB(255, 0, 0), Blauw = RGB(0, 0, 255), Wit = RGB(255, 255, 255),
                Grijs = Kaart::ObjectAchtergrond;
// Letter-to-colour key for FromRows and ToRows; 'g' is Kaart::ObjectAchtergrond, the colour that
// fills parts of a region that lie past the source.
const std::vector<std::pair<char, Vb::Color>> Legenda = {{'r', Rood}, {'b', Blauw}, {'w', Wit}, {'g', Grijs}};
// The status text that ExportNaarClipPic leaves when no hint is given.
const QString Plaatsen =
    QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// A 6 x 4 source: its columns r r b b w w, its rows alike.
Vb::Surface Bron()
{
    // Rows 0 and 1 read r r b b w w; rows 2 and 3 are shifted by two columns: b b w w r r.
    return FromRows({"rrbbww", "rrbbww", "bbwwrr", "bbwwrr"}, Legenda);
}

QImage Effen(int breedte, int hoogte, Vb::Color kleur)
{
    // A one-colour RGB32 image, used as the expected card or as a picture to hand over.
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(Vb::ToQRgb(kleur));
    return beeld;
}

TEST(Proefkaart, IsTheCardOfTheRunWhileItLives)
{
    {
        Proefkaart kaart;
        // While kaart lives, Kaart::Huidige() points at it; once its scope closes,
        // Kaart::Huidige() is null again.
        EXPECT_EQ(Kaart::Huidige(), &kaart);
        EXPECT_EQ(kaart.Beeld(), Effen(560, 360, Wit));
        EXPECT_EQ(kaart.undoBeeld(), Effen(560, 360, Wit));
    }
    EXPECT_EQ(Kaart::Huidige(), nullptr);
    // Built from an image, the card starts as that picture rather than white and records no call.
    Proefkaart metBeeld(Effen(560, 360, Blauw));
    EXPECT_EQ(metBeeld.Beeld(), Effen(560, 360, Blauw));
    EXPECT_TRUE(metBeeld.aanroepen.isEmpty());
}

// Each call through the door and what the stand-in holds after it.
TEST(Proefkaart, RecordsEveryCallThroughTheDoor)
{
    // Expected results per case; the four counts are the sizes of the record lists, and naam_
    // defaults to "?", so only the opened-design case sets it.
    struct Geval {
        const char *naam;
        std::function<void(Kaart &)> doe;
        QStringList aanroepen;
        size_t overgaven, undoKopieen, kaartBeelden, teksten;
        QString info;
        std::uint8_t tekenModus;
        bool objectWacht, gewijzigd;
        QString naam_ = QStringLiteral("?");
    };
    const QString eigenHint = QStringLiteral("Eigen hint.");
    // VervangBeeld accepts only a 560 x 360 picture: it then returns true, records the image and
    // sets the changed flag, while a 559-wide one is refused with none of these. Only
    // ExportNaarClipPic leaves ObjectWacht true.
    const Geval gevallen[] = {
        {"the whole picture", [](Kaart &k) { k.ExportNaarClipPic(Effen(3, 2, Rood)); },
         {"ExportNaarClipPic"}, 1, 0, 0, 0, Plaatsen, 0, true, false},
        {"the whole picture with a hint", [&](Kaart &k) { k.ExportNaarClipPic(Effen(3, 2, Rood), eigenHint); },
         {"ExportNaarClipPic"}, 1, 0, 0, 0, eigenHint, 0, true, false},
        {"a region", [](Kaart &k) { k.ExportNaarClipPic(Bron(), 1, 1, 4, 3); },
         {"ExportNaarClipPic"}, 1, 0, 0, 0, Plaatsen, 0, true, false},
        {"the status line", [](Kaart &k) { k.ZetInfo(QStringLiteral("Hallo")); },
         {"ZetInfo"}, 0, 0, 0, 0, QStringLiteral("Hallo"), 0, false, false},
        {"the drawing mode", [](Kaart &k) { k.ZetTekenModus(Algemeen::PijlGeexporteerd); },
         {"ZetTekenModus"}, 0, 0, 0, 0, QStringLiteral("Informatie..."), Algemeen::PijlGeexporteerd, false, false},
        {"an undo copy", [](Kaart &k) { k.BewaarUndo(); },
         {"BewaarUndo"}, 0, 1, 0, 0, QStringLiteral("Informatie..."), 0, false, false},
        {"a new card", [](Kaart &k) { EXPECT_TRUE(k.VervangBeeld(Effen(560, 360, Rood))); },
         {"VervangBeeld"}, 0, 0, 1, 0, QStringLiteral("Informatie..."), 0, false, true},
        {"a picture of another size", [](Kaart &k) { EXPECT_FALSE(k.VervangBeeld(Effen(559, 360, Rood))); },
         {"VervangBeeld"}, 0, 0, 0, 0, QStringLiteral("Informatie..."), 0, false, false},
        {"painting", [](Kaart &k) { k.TekenOpKaart([](Vb::Surface &s) { s.PSet(1, 1, Rood); }); },
         {"TekenOpKaart"}, 0, 0, 1, 0, QStringLiteral("Informatie..."), 0, false, true},
        {"the floating text's style", [](Kaart &k) { k.ZetZwevendeTekst({Vb::FontSpec(), Rood, 2}); },
         {"ZetZwevendeTekst"}, 0, 0, 0, 0, QStringLiteral("Informatie..."), 0, false, false},
        {"the card's text style", [](Kaart &k) { k.ZetKaartTekst({Vb::FontSpec(), Rood, 0}); },
         {"ZetKaartTekst"}, 0, 0, 0, 0, QStringLiteral("Informatie..."), 0, false, false},
        {"a floating text", [&](Kaart &k) { k.PlaatsZwevendeTekst(QStringLiteral("Tekst"), Rood, eigenHint); },
         {"PlaatsZwevendeTekst"}, 0, 0, 0, 1, eigenHint, 0, false, false},
        {"an opened design", [](Kaart &k) { k.OpenOntwerp(Effen(560, 360, Rood), QStringLiteral("Kaart")); },
         {"OpenOntwerp"}, 0, 0, 0, 0, QStringLiteral("Informatie..."), 0, false, false, QStringLiteral("Kaart")},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Resets the shared flag so that each case starts unchanged and the gewijzigd column shows
        // what that one call did.
        Algemeen::OntwerpGewijzigd = false;
        Proefkaart kaart;
        // Calls through the Kaart pointer Kaart::Huidige() rather than through kaart itself.
        g.doe(*Kaart::Huidige());
        EXPECT_EQ(kaart.aanroepen, g.aanroepen);
        EXPECT_EQ(kaart.overgaven.size(), g.overgaven);
        EXPECT_EQ(kaart.undoKopieen.size(), g.undoKopieen);
        EXPECT_EQ(kaart.kaartBeelden.size(), g.kaartBeelden);
        EXPECT_EQ(kaart.teksten.size(), g.teksten);
        EXPECT_EQ(kaart.Info(), g.info);
        EXPECT_EQ(kaart.TekenModus(), g.tekenModus);
        EXPECT_EQ(kaart.ObjectWacht(), g.objectWacht);
        EXPECT_EQ(Algemeen::OntwerpGewijzigd, g.gewijzigd);
        EXPECT_EQ(kaart.OntwerpNaam(), g.naam_);
    }
    // Leaves the shared flag unset for the tests that follow.
    Algemeen::OntwerpGewijzigd = false;
}

TEST(Proefkaart, AnUndoCopyHoldsTheCardAsItWasThen)
{
    Proefkaart kaart;
    kaart.BewaarUndo();
    // A filled box from (0, 0) to (560, 360) paints the whole card red.
    kaart.TekenOpKaart([](Vb::Surface &s) { s.Line(0, 0, 560, 360, Rood, Vb::Surface::FilledBox); });
    kaart.BewaarUndo();
    ASSERT_EQ(kaart.undoKopieen.size(), 2u);
    // The first copy was taken before painting, so it stays white; undoBeeld shows the latest
    // copy.
    EXPECT_EQ(kaart.undoKopieen[0], Effen(560, 360, Wit));
    EXPECT_EQ(kaart.undoKopieen[1], Effen(560, 360, Rood));
    EXPECT_EQ(kaart.undoBeeld(), Effen(560, 360, Rood));
    ASSERT_EQ(kaart.kaartBeelden.size(), 1u);
    EXPECT_EQ(kaart.kaartBeelden[0], Effen(560, 360, Rood));
    EXPECT_EQ(kaart.aanroepen, QStringList({"BewaarUndo", "TekenOpKaart", "BewaarUndo"}));
    Algemeen::OntwerpGewijzigd = false;
}

TEST(Proefkaart, ARegionShowsItsTopLeftPartInsideTheFrame)
{
    Proefkaart kaart;
    // A 5 x 4 object from (2, 1): its picture area is 3 x 2; from (4, 2) the
    // region runs past the source's right edge, which shows the back colour.
    kaart.ExportNaarClipPic(Bron(), 2, 1, 5, 4);
    kaart.ExportNaarClipPic(Bron(), 4, 2, 5, 4);
    ASSERT_EQ(kaart.overgaven.size(), 2u);
    // Rows 1 and 2, columns 2 to 4 of the source: b b w and w w r.
    EXPECT_EQ(ToRows(kaart.overgaven[0].Beeld, Legenda), (std::vector<std::string>{"bbw", "wwr"}));
    // The object frame starts at (0, 0), whatever position in the source the region came from.
    EXPECT_EQ(kaart.overgaven[0].Object, QRect(0, 0, 5, 4));
    // From (4, 2): columns 4 and 5 of rows 2 and 3 are r r, and column 6 lies past the
    // 6-pixel-wide source, so it reads 'g'.
    EXPECT_EQ(ToRows(kaart.overgaven[1].Beeld, Legenda), (std::vector<std::string>{"rrg", "rrg"}));
    // In twips: 75 x 60 twips are 5 x 4 pixels.
    Vb::Surface inTwips = Bron();
    inTwips.ScaleMode = Vb::vbTwips;
    // At 15 twips per pixel, (30, 15) is pixel (2, 1) and 75 x 60 is 5 x 4, so the result equals
    // the first region's.
    kaart.ExportNaarClipPic(inTwips, 30, 15, 75, 60);
    EXPECT_EQ(ToRows(kaart.overgave().Beeld, Legenda), (std::vector<std::string>{"bbw", "wwr"}));
    EXPECT_EQ(kaart.overgave().Object, QRect(0, 0, 5, 4));
}

// The stand-in and the main window side by side: the same calls on a fresh
// card of each leave the same card.
class ProefkaartEnHoofdvenster : public ::testing::Test {
protected:
    struct Geval {
        const char *naam;
        std::function<void(Kaart &)> doe;
    };
    // Runs each case on a new main window and a new stand-in and hands both to `vergelijk`.
    void beide(const std::vector<Geval> &gevallen, const std::function<void(Main &, Proefkaart &)> &vergelijk)
    {
        for (const Geval &g : gevallen) {
            SCOPED_TRACE(g.naam);
            Main main;
            Proefkaart kaart;
            // The same callable runs on both cards through the Kaart interface.
            g.doe(main);
            g.doe(kaart);
            vergelijk(main, kaart);
        }
        // Leaves the shared flag unset once all cases have run.
        Algemeen::OntwerpGewijzigd = false;
    }
    // Everything the door reads gives the same on both.
    static void zelfdeKaart(Main &main, Proefkaart &kaart)
    {
        EXPECT_EQ(kaart.Beeld(), main.Beeld());
        // Main keeps its undo copy in UndoPic's surface.
        EXPECT_EQ(kaart.undoBeeld(), main.UndoPic->surface().image());
        EXPECT_EQ(kaart.Info(), main.Info());
        EXPECT_EQ(kaart.TekenModus(), main.TekenModus());
        EXPECT_EQ(kaart.OntwerpNaam(), main.OntwerpNaam());
        EXPECT_EQ(kaart.ObjectWacht(), main.ObjectWacht());
        EXPECT_EQ(kaart.ZwevendeTekst(), main.ZwevendeTekst());
        EXPECT_EQ(kaart.KaartTekst(), main.KaartTekst());
    }
    // A temporary program folder that lasts for the whole test, as in MainWindowTest.
    TestSupport::TempProgramFolder folder;
};

TEST_F(ProefkaartEnHoofdvenster, StartTheSame)
{
    beide({{"nothing done", [](Kaart &) {}}}, zelfdeKaart);
}

TEST_F(ProefkaartEnHoofdvenster, ShowTheSameObjectForTheSameHandOver)
{
    Vb::Surface inTwips = Bron();
    inTwips.ScaleMode = Vb::vbTwips;
    // An ARGB picture, transparent except pixel (0, 0), so that both cards must treat transparent
    // parts alike.
    QImage doorzichtig(3, 2, QImage::Format_ARGB32);
    doorzichtig.fill(Qt::transparent);
    doorzichtig.setPixel(0, 0, qRgb(255, 0, 0));
    const QString hint = QStringLiteral("Hint.");
    // The regions cover one inside the source, one larger than it (8 x 6 on the 6 x 4 source), one
    // past its edge, one in twips and one of 2 x 1.
    beide(
        {
            {"the whole picture", [](Kaart &k) { k.ExportNaarClipPic(Bron().image()); }},
            {"the whole picture with a hint", [&](Kaart &k) { k.ExportNaarClipPic(Bron().image(), hint); }},
            {"a picture with transparent parts", [&](Kaart &k) { k.ExportNaarClipPic(doorzichtig); }},
            {"a region", [](Kaart &k) { k.ExportNaarClipPic(Bron(), 2, 1, 5, 4); }},
            {"a region with a hint", [&](Kaart &k) { k.ExportNaarClipPic(Bron(), 0, 0, 8, 6, hint); }},
            {"a region past the source", [](Kaart &k) { k.ExportNaarClipPic(Bron(), 4, 2, 5, 4); }},
            {"a region in twips", [&](Kaart &k) { k.ExportNaarClipPic(inTwips, 30, 15, 75, 60); }},
            {"a region no wider than the frame", [](Kaart &k) { k.ExportNaarClipPic(Bron(), 0, 0, 2, 1); }},
        },
        [](Main &main, Proefkaart &kaart) {
            // ASSERT ends this comparison when ClipPic is hidden, since its contents are not what
            // the user sees.
            ASSERT_TRUE(main.ClipPic->isVisibleTo(&main));
            EXPECT_EQ(kaart.overgave().Beeld, main.ClipPic->surface().image());
            // The recorded object rectangle must equal ClipPic's geometry in Main.
            EXPECT_EQ(kaart.overgave().Object, main.ClipPic->geometry());
            EXPECT_EQ(kaart.overgave().Hint, main.InfoLabel->Caption());
            EXPECT_EQ(kaart.Info(), main.Info());
            EXPECT_EQ(kaart.ObjectWacht(), main.ObjectWacht());
        });
}

TEST_F(ProefkaartEnHoofdvenster, KeepTheSameCardTextAndName)
{
    const QString hint = QStringLiteral("Hint.");
    beide(
        {
            {"a new card", [](Kaart &k) { k.VervangBeeld(Effen(560, 360, Rood)); }},
            {"painting",
             [](Kaart &k) { k.TekenOpKaart([](Vb::Surface &s) { s.Line(1, 1, 9, 5, Blauw, Vb::Surface::Box); }); }},
            {"an undo copy of a painted card",
             [](Kaart &k) {
                 // Paints, then takes an undo copy, so both undo copies must hold the painted
                 // pixel at (3, 3).
                 k.TekenOpKaart([](Vb::Surface &s) { s.PSet(3, 3, Rood); });
                 k.BewaarUndo();
             }},
            {"an opened design", [](Kaart &k) { k.OpenOntwerp(Effen(560, 360, Blauw), QStringLiteral("Ontwerp")); }},
            {"the text styles",
             [](Kaart &k) {
                 Vb::FontSpec vet;
                 vet.Bold = true;
                 k.ZetZwevendeTekst({vet, Rood, 2});
                 k.ZetKaartTekst({vet, Blauw, 0});
             }},
            {"a floating text", [&](Kaart &k) { k.PlaatsZwevendeTekst(QStringLiteral("Tekst"), Rood, hint); }},
            {"the status line and the drawing mode",
             [](Kaart &k) {
                 k.ZetInfo(QStringLiteral("Hallo"));
                 k.ZetTekenModus(Algemeen::PijlGeexporteerd);
             }},
        },
        zelfdeKaart);
}

} // namespace
