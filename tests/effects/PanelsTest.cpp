// The three effect panels under the canvas: the gradient panel, the fade and
// border panel and the alphablend panel, driven through their buttons, menus
// and sliders.
#include "EffectsFixture.h"

#include "modules/Filters.h"

using namespace EffectsTest;

namespace {
const Color Grijs = RGB(100, 100, 100);
} // namespace

// ---- gradient panel ------------------------------------------------------------

TEST_F(MetKaart, ColourSlidersSetTheSwatchesAndTheirValues)
{
    main->HScroll2[0]->setValue(10);
    main->HScroll2[2]->setValue(30);
    EXPECT_EQ(main->KleurLinks->BackColor(), RGB(10, 254, 30));
    EXPECT_EQ(main->Label17[0]->Caption(), QStringLiteral("10"));
    EXPECT_EQ(main->Label17[1]->Caption(), QStringLiteral("254"));
    EXPECT_EQ(main->Label17[2]->Caption(), QStringLiteral("30"));
    main->HScroll3[1]->setValue(200);
    EXPECT_EQ(main->KleurRechts->BackColor(), RGB(1, 200, 1));
    EXPECT_EQ(main->Label19[1]->Caption(), QStringLiteral("200"));
    main->HScroll7[0]->setValue(10);
    main->HScroll7[1]->setValue(20);
    main->HScroll7[2]->setValue(30);
    EXPECT_EQ(main->Label25->BackColor(), RGB(10, 20, 30));
    EXPECT_EQ(main->Label27[2]->Caption(), QStringLiteral("30"));
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd) << "no colour slider paints the card";
}

TEST_F(MetKaart, TopBeforeAnySliderMovesPaintsFromTheLeftColourDown)
{
    zetKaart(Ruis(1));
    gradient(QStringLiteral("Top"));
    EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("De sub-items geven aan waar de linkerkleur begint."));
    // The bars lie 3 twips apart over 5400 twips, each in the colour of the
    // position before it, on the pixel row that holds it. Row 0 ends with the
    // bar at 12 twips, which shows 254 - 253 * 9 / 5400 = 253.6 -> 254. Row
    // 359 ends with the bar at 5397 twips, which shows
    // 254 - 253 * 5394 / 5400 = 1.28 -> 1; the bar at 5400 lies below the card.
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(254, 254, 254), QRect(0, 0, 560, 1)), 560);
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(1, 1, 1), QRect(0, 359, 560, 1)), 560);
    // From the top down the colour never grows lighter.
    for (int y = 1; y < 360; ++y)
        ASSERT_LE(pixel(280, y) & 255, pixel(280, y - 1) & 255) << y;
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(MetKaart, CircularUsesBothSwatchesFromTheCornersToTheMiddle)
{
    zetKaart(Ruis(2));
    gradient(QStringLiteral("Circulair"));
    EXPECT_EQ(pixel(0, 0), RGB(254, 254, 254));
    EXPECT_EQ(pixel(559, 359), RGB(254, 254, 254));
    EXPECT_EQ(pixel(280, 180), RGB(2, 2, 2)) << "254 + (-253 * 254) \\ 255";
}

TEST_F(MetKaart, TheAngleSliderPaintsAtOnceAndNamesTheAngle)
{
    zetKaart(Ruis(3));
    main->HScroll8->setValue(90);
    EXPECT_EQ(main->Label28->Caption(), QStringLiteral("Rotatie (90\u00BA)"));
    // 90 degrees: the left colour at the bottom, the right colour at the top.
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(254, 254, 254), QRect(0, 359, 560, 1)), 560);
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(1, 1, 1), QRect(0, 0, 560, 1)), 560);
    main->HScroll8->setValue(0);
    EXPECT_EQ(main->Label28->Caption(), QStringLiteral("Rotatie (0\u00BA)"));
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(254, 254, 254), QRect(0, 0, 1, 360)), 360);
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(1, 1, 1), QRect(559, 0, 1, 360)), 360);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

// ---- fade and border panel -------------------------------------------------------

TEST_F(MetKaart, FadeSlidersNameTheirValues)
{
    const std::pair<int, const char *> fade[] = {
        {60, "Transparantie (40%)"}, {100, "Transparantie (0%)"}, {1, "Transparantie (99%)"}};
    for (const auto &[waarde, tekst] : fade) {
        main->HScroll1->setValue(waarde);
        EXPECT_EQ(main->Label5->Caption(), QString::fromUtf8(tekst));
    }
    main->HScroll5->setValue(30);
    EXPECT_EQ(main->Label10->Caption(), QStringLiteral("Breedte / Hoogte (30%)"));
}

TEST_F(MetKaart, FadeCoversTheBandFromTheChosenSide)
{
    main->HScroll1->setValue(50);
    main->HScroll5->setValue(10);
    // (50 * 255 + 50 * 100) / 100 = 177.5 -> 178 (half to even).
    const Color vaag = RGB(178, 178, 178);
    const struct {
        const char *item;
        QRect band, rest;
    } gevallen[] = {
        {"West > Oost", QRect(0, 0, 56, 360), QRect(56, 0, 504, 360)},
        {"Oost > West", QRect(504, 0, 56, 360), QRect(0, 0, 504, 360)},
        {"Noord > Zuid", QRect(0, 0, 560, 36), QRect(0, 36, 560, 324)},
        {"Zuid > Noord", QRect(0, 324, 560, 36), QRect(0, 0, 560, 324)},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.item);
        zetKaart(Effen(Grijs));
        vervaag(QString::fromUtf8(g.item));
        EXPECT_EQ(TestSupport::CountColour(beeld(), vaag, g.band), g.band.width() * g.band.height());
        EXPECT_EQ(TestSupport::CountColour(beeld(), Grijs, g.rest), g.rest.width() * g.rest.height());
        EXPECT_EQ(undoBeeld(), Effen(Grijs));
    }
}

TEST_F(MetKaart, FadeGivesWhatItsRoutineGivesOnTheCardItself)
{
    // Random pixels on the card and others in the undo picture: the band comes
    // from the card as it was, and so does every pixel beside it.
    const QImage voor = Ruis(5), oudeUndo = Ruis(6);
    const char *richtingen[] = {"West > Oost", "Oost > West", "Noord > Zuid", "Zuid > Noord"};
    main->HScroll1->setValue(37);
    for (int breedte : {10, 57, 100})
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(std::string(richtingen[r]) + " " + std::to_string(breedte));
            main->HScroll5->setValue(breedte);
            main->UndoPic->surface().setImage(oudeUndo.copy());
            zetKaart(voor);
            vervaag(QString::fromUtf8(richtingen[r]));
            Vb::Surface verwacht, undo;
            verwacht.setImage(voor.copy());
            undo.setImage(voor.copy());
            Filters::TransparantRichting(verwacht, undo, 37, std::int16_t(r + 1), breedte);
            EXPECT_EQ(beeld(), verwacht.image());
            EXPECT_EQ(undoBeeld(), voor);
        }
}

TEST_F(MetKaart, FadeAtOneHundredLeavesTheCardUnchanged)
{
    const QImage voor = Ruis(4);
    zetKaart(voor);
    main->HScroll1->setValue(100);
    main->HScroll5->setValue(100);
    vervaag(QStringLiteral("West > Oost"));
    EXPECT_EQ(beeld(), voor);
    EXPECT_EQ(undoBeeld(), voor);
}

TEST_F(MetKaart, BorderAsksForAWidthAndDrawsBandsOneWider)
{
    // On grey 100, a = 70 / 255 on the sides and a + 0.09 on top and bottom:
    // left 100 + 155a = 142.5 -> 143, right 100 - 100a = 72.5 -> 73,
    // top 156.5 -> 156, bottom 63.5 -> 64.
    const Color links = RGB(143, 143, 143), rechts = RGB(73, 73, 73), boven = RGB(156, 156, 156),
                onder = RGB(64, 64, 64);
    for (int breedte : {10, 20, 2}) {
        SCOPED_TRACE(breedte);
        zetKaart(Effen(Grijs));
        dialogs.requests.clear();
        rand(QString::number(breedte));
        ASSERT_EQ(dialogs.requests.size(), 1u);
        const Dialogs::Request &vraag = dialogs.requests.front();
        EXPECT_EQ(vraag.kind, Dialogs::Request::Input);
        EXPECT_EQ(vraag.prompt, QStringLiteral("Geef de breedte van de buitenrand aan (2..20)"));
        EXPECT_EQ(vraag.title, QStringLiteral("Border"));
        EXPECT_EQ(vraag.defaultText, QStringLiteral("10"));
        const int b = breedte + 1; // the band's width
        EXPECT_EQ(pixel(b - 1, 180), links);
        EXPECT_EQ(pixel(b, 180), Grijs);
        EXPECT_EQ(pixel(560 - b, 180), rechts);
        EXPECT_EQ(pixel(559 - b, 180), Grijs);
        EXPECT_EQ(pixel(280, b - 1), boven);
        EXPECT_EQ(pixel(280, b), Grijs);
        EXPECT_EQ(pixel(280, 360 - b), onder);
        EXPECT_EQ(pixel(280, 359 - b), Grijs);
        // The corners meet on a diagonal: the side band below it, the top band right of it.
        EXPECT_EQ(pixel(1, 1), links);
        EXPECT_EQ(pixel(2, 1), boven);
        EXPECT_EQ(undoBeeld(), Effen(Grijs));
    }
}

TEST_F(MetKaart, BorderRefusesWidthsOutsideTwoToTwentyAndIgnoresText)
{
    const struct {
        const char *antwoord;
        bool annuleer;
        bool melding;
    } gevallen[] = {
        {"1", false, true}, {"21", false, true}, {"0", false, true}, {"1.4", false, true},
        {"tien", false, false}, {"", false, false}, {"nan", false, false}, {"inf", false, false},
        {"10", true, false},
    };
    const QImage oud = Effen(RGB(1, 2, 3));
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.antwoord);
        const QImage voor = Ruis(5);
        zetKaart(voor);
        main->UndoPic->surface().setImage(oud);
        Algemeen::OntwerpGewijzigd = false;
        dialogs.requests.clear();
        rand(QString::fromUtf8(g.antwoord), g.annuleer, g.melding);
        ASSERT_EQ(dialogs.requests.size(), g.melding ? 2u : 1u);
        if (g.melding) {
            const Dialogs::Request &m = dialogs.requests.back();
            EXPECT_EQ(m.kind, Dialogs::Request::Message);
            EXPECT_EQ(m.prompt, QStringLiteral("Alleen waardes vanaf 2 t/m 20 mogelijk."));
            EXPECT_EQ(m.title, QStringLiteral("Border"));
            EXPECT_EQ(m.buttons, Dialogs::vbOKOnly);
        }
        EXPECT_EQ(beeld(), voor);
        EXPECT_EQ(undoBeeld(), oud) << "no undo copy without a border";
        EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    }
}

TEST_F(MetKaart, BorderRoundsAFractionalWidthHalfToEven)
{
    zetKaart(Effen(Grijs));
    rand(QStringLiteral("2.5")); // 2: three-pixel bands
    EXPECT_EQ(pixel(2, 180), RGB(143, 143, 143));
    EXPECT_EQ(pixel(3, 180), Grijs);
}

// ---- alphablend panel ------------------------------------------------------------

TEST_F(MetKaart, AlphablendShowsItsPanelAndBlendsFromTheCard)
{
    const QImage voor = Ruis(6);
    zetKaart(voor);
    main->HScroll6->setValue(77); // left over from an earlier use
    filter(QStringLiteral("Alphablend"));
    EXPECT_TRUE(main->Frame6d->isVisible());
    for (FrameBox *f : {main->Frame6, main->Frame6a, main->Frame6b, main->Frame6c})
        EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(main->HScroll6->value(), 0);
    EXPECT_EQ(beeld(), voor) << "at 0 the card shows unchanged";
    EXPECT_EQ(undoBeeld(), voor);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd) << "nothing changed yet";

    main->HScroll6->setValue(-255);
    EXPECT_EQ(TestSupport::CountColour(beeld(), Wit), 560 * 360);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    main->HScroll6->setValue(255);
    EXPECT_EQ(TestSupport::CountColour(beeld(), Zwart), 560 * 360) << "black until the colour sliders move";
    main->HScroll6->setValue(0);
    EXPECT_EQ(beeld(), voor);
}

TEST_F(MetKaart, AlphablendMixesWithWhiteOrTheDarkeningColour)
{
    const QImage voor = Effen(RGB(200, 100, 50));
    alphablendOp(voor);
    // alpha 155: c * 155 / 255 + back * 100 / 255, rounded.
    main->HScroll6->setValue(100);
    EXPECT_EQ(pixel(7, 7), RGB(122, 61, 30));
    main->HScroll6->setValue(-100);
    EXPECT_EQ(pixel(7, 7), RGB(222, 161, 130));

    // A new darkening colour shows at the next move of the blend slider.
    main->HScroll7[0]->setValue(10);
    main->HScroll7[1]->setValue(20);
    main->HScroll7[2]->setValue(30);
    EXPECT_EQ(pixel(7, 7), RGB(222, 161, 130));
    main->HScroll6->setValue(255);
    EXPECT_EQ(TestSupport::CountColour(beeld(), RGB(10, 20, 30)), 560 * 360);
}

TEST_F(MetKaart, AlphablendIsTheCardBlendedOverTheClearedCanvas)
{
    // Random pixels: every pixel as the plain way gives it, clearing a
    // picture to the back colour and blending the card over it in one go.
    const QImage voor = Ruis(9);
    alphablendOp(voor);
    main->HScroll7[0]->setValue(90);
    main->HScroll7[2]->setValue(200);
    Vb::Surface bron;
    bron.setImage(voor);
    for (int v : {37, -37, 120, -200, 255, 1}) {
        main->HScroll6->setValue(v);
        Vb::Surface verwacht(560, 360);
        verwacht.BackColor = v < 0 ? Wit : RGB(90, 0, 200);
        verwacht.Cls();
        Gdi::AlphaBlend(verwacht, 0, 0, 560, 360, bron, 0, 0, 560, 360, 255 - std::abs(v));
        EXPECT_EQ(beeld(), verwacht.image()) << v;
    }
}

TEST_F(MetKaart, ResetBringsBackTheCardAtOnce)
{
    const QImage voor = Ruis(7);
    alphablendOp(voor);
    main->HScroll6->setValue(-180);
    ASSERT_NE(beeld(), voor);
    emit main->ResetKnop->Click();
    EXPECT_EQ(main->HScroll6->value(), 0);
    EXPECT_EQ(beeld(), voor);
}

TEST_F(MetKaart, UndoAfterAlphablendRestoresTheCard)
{
    const QImage voor = Ruis(8);
    alphablendOp(voor);
    main->HScroll6->setValue(200);
    main->EditUndo->trigger();
    EXPECT_EQ(beeld(), voor);
}

TEST_F(MetKaart, AClickOnTheCanvasDoesNotMakeTheBlendCompound)
{
    const QImage voor = Effen(RGB(200, 100, 50));
    alphablendOp(voor);
    main->HScroll6->setValue(100);
    const QImage eenmaal = beeld().copy();
    // A click on the canvas takes a new undo copy: the blended card.
    QTest::mouseClick(main->Pic, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(undoBeeld(), eenmaal);
    // The blend still starts from the card as it was when "Alphablend" was chosen.
    main->HScroll6->setValue(101);
    main->HScroll6->setValue(100);
    EXPECT_EQ(pixel(7, 7), RGB(122, 61, 30));
    main->HScroll6->setValue(0);
    EXPECT_EQ(beeld(), voor);
}
