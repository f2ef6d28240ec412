// The floating object: hand-over, dragging, the paste menu and its modes.
#include "CanvasFixture.h"

#include "designer/Selectiekader.h"
#include "platform/Screen.h"

#include <QTimer>

using TestSupport::FromRows;

namespace {
// Geel has the same value as the yellow that the negatives test below expects for the negative of
// blue.
const Vb::Color Groen = 0x00FF00;
const Vb::Color Geel = 0x00FFFF;
// Maps the characters of the row pictures to colours; '.' is white, the colour of a fresh card, so
// untouched card pixels read back as '.'.
const std::vector<std::pair<char, Vb::Color>> Legend{
    {'.', Wit}, {'#', Zwart}, {'R', Rood}, {'B', Blauw}, {'G', Groen}, {'Y', Geel}};
} // namespace

TEST_F(CanvasTest, WholePictureHandOverFloatsAtTheTopLeftWithItsFrame)
{
    // Moved away first, so the test shows that a hand-over puts the object back at (0, 0) instead
    // of keeping an old position.
    main->ClipPic->move(30, 30);
    exportObject({"RGB", "BGR"}, Legend);
    PictureBox *clip = main->ClipPic;
    EXPECT_TRUE(clip->isVisible());
    EXPECT_EQ(clip->pos(), QPoint(0, 0));
    // A 3 x 2 picture gives 5 x 4, that is 3 + 2 by 2 + 2, because the object carries a one-pixel
    // frame on every side.
    EXPECT_EQ(clip->size(), QSize(5, 4));
    EXPECT_EQ(main->InfoLabel->Caption(),
              "Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
}

TEST_F(CanvasTest, NormaalLandsOnePixelRightOfAndBelowTheObject)
{
    exportObject({"RGB", "BGR"}, Legend);
    // Dragging from (2, 2) to (22, 32) shifts the object by (20, 30), from (0, 0) to (20, 30).
    dragObject({2, 2}, {22, 32});
    EXPECT_EQ(main->ClipPic->pos(), QPoint(20, 30));
    paste("Normaal");
    // The picture lands one pixel inside the object's position, at (21, 31); the white ring in the
    // expected rows is card, since the frame is not pasted.
    EXPECT_EQ(rows({20, 30, 5, 4}, Legend), (std::vector<std::string>{
                                                ".....",
                                                ".RGB.",
                                                ".BGR.",
                                                ".....",
                                            }));
    // 560 x 360 is the card; only the six coloured pixels of the picture changed it.
    EXPECT_EQ(count(Wit), 560 * 360 - 6);
    EXPECT_FALSE(main->ClipPic->isVisible());
    EXPECT_EQ(main->InfoLabel->Caption(), "Informatie...");
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, TransparantIsABitwiseAnd)
{
    const Vb::Color achter = Vb::RGB(200, 100, 50);
    // A non-white card is needed, or the AND could not be told apart from a plain copy.
    canvas().BackColor = achter;
    canvas().Cls();
    const Vb::Color vlek = Vb::RGB(0x0F, 0xF0, 0x3C);
    // The object waits at (0, 0), so its picture lands at (1, 1); vlek has a different bit pattern
    // in each channel to show the AND works per channel.
    exportObject({".#", "Rx"}, {{'.', Wit}, {'#', Zwart}, {'R', Rood}, {'x', vlek}});
    paste("Transparant");
    EXPECT_EQ(pixel(1, 1), achter) << "white leaves the card as it was";
    EXPECT_EQ(pixel(2, 1), Zwart);
    EXPECT_EQ(pixel(1, 2), Vb::RGB(200, 0, 0));
    // Worked: 200 & 0x0F = 8, 100 & 0xF0 = 96, 50 & 0x3C = 48.
    EXPECT_EQ(pixel(2, 2), Vb::RGB(200 & 0x0F, 100 & 0xF0, 50 & 0x3C));
    // Only the three non-white pixels of the object changed the card.
    EXPECT_EQ(count(achter), 560 * 360 - 3);
}

TEST_F(CanvasTest, ZonderAchtergrondKeysOutTheColourOfPixelTwoTwo)
{
    // The keyed colour is the picture's pixel at (2, 2); here that is '.', so every white pixel is
    // left out and the yellow card shows through.
    canvas().BackColor = Geel;
    canvas().Cls();
    // White background, white inside the drawing as well: all of it stays off.
    exportObject(
        {
            "......",
            ".RRRR.",
            ".R..R.",
            ".RRRR.",
            "......",
        },
        Legend);
    // At (10, 10) the picture lands at (11, 11).
    main->ClipPic->move(10, 10);
    paste("Zonder achtergrond");
    EXPECT_EQ(rows({11, 11, 6, 5}, Legend), (std::vector<std::string>{
                                                "YYYYYY",
                                                "YRRRRY",
                                                "YRYYRY",
                                                "YRRRRY",
                                                "YYYYYY",
                                            }));
    EXPECT_FALSE(main->ClipPic->isVisible());
    EXPECT_EQ(main->InfoLabel->Caption(), "Informatie...");
    EXPECT_EQ(Screen::MousePointer(), Screen::vbDefault);

    // A corner area of another colour than the background: the background stays.
    canvas().Cls();
    // A new hand-over puts the object at (0, 0) again, so this one lands at (1, 1).
    exportObject(
        {
            "......",
            ".BBBB.",
            ".BRRB.",
            ".BBBB.",
        },
        Legend);
    paste("Zonder achtergrond");
    // Pixel (2, 2) is now 'R': only red is left out, while white and blue are pasted as they are.
    EXPECT_EQ(rows({1, 1, 6, 4}, Legend), (std::vector<std::string>{
                                              "......",
                                              ".BBBB.",
                                              ".BYYB.",
                                              ".BBBB.",
                                          }));
}

TEST_F(CanvasTest, ZonderAchtergrondOfATinyObjectCopiesItWhole)
{
    canvas().BackColor = Geel;
    canvas().Cls();
    // A 2 x 1 picture has no pixel (2, 2), so nothing is keyed out and it is pasted whole.
    exportObject({".R"}, Legend);
    paste("Zonder achtergrond");
    EXPECT_EQ(rows({1, 1, 2, 1}, Legend), (std::vector<std::string>{".R"}));
}

TEST_F(CanvasTest, PasteRunsNoEventsHalfWay)
{
    exportObject({"RR", "RR", "RR"}, Legend);
    bool eventRan = false;
    // A zero timer queues an event; had the paste processed pending events, the lambda would
    // already have run.
    QTimer::singleShot(0, main.get(), [&] { eventRan = true; });
    paste("Zonder achtergrond");
    EXPECT_FALSE(eventRan) << "the paste let waiting events run";
    EXPECT_EQ(count(Rood), 6);
    // Processing events now runs it, which shows the event was waiting the whole time.
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventRan);
}

TEST_F(CanvasTest, FlipsAndNegativeLeaveTheObjectFloating)
{
    exportObject({"RGB", "..#"}, Legend);
    main->InfoLabel->setCaption(QStringLiteral("hint"));
    // The negatives of red, green and blue: cyan, magenta, yellow.
    const std::vector<std::pair<char, Vb::Color>> negLegend{
        {'.', Wit}, {'#', Zwart}, {'c', 0xFFFF00}, {'m', 0xFF00FF}, {'y', 0x00FFFF}};
    // The steps act on the same floating object one after another: the horizontal flip turns
    // RGB/..# into BGR/#.., the vertical flip swaps those rows, and the negative swaps black and
    // white and turns each colour into its opposite.
    const struct {
        const char *item;
        std::vector<std::string> after;
        const std::vector<std::pair<char, Vb::Color>> *legend;
    } steps[] = {
        {"Flip Horizontaal", {"BGR", "#.."}, &Legend},
        {"Flip Vertikaal", {"#..", "BGR"}, &Legend},
        {"Negatief", {".##", "ymc"}, &negLegend},
    };
    for (const auto &s : steps) {
        paste(QString::fromUtf8(s.item));
        EXPECT_TRUE(main->ClipPic->isVisible()) << s.item;
        // The unchanged caption shows these items do not end the floating state.
        EXPECT_EQ(main->InfoLabel->Caption(), "hint") << s.item;
        // The surface holds the picture alone, 3 x 2, without the frame that the widget's size
        // includes.
        EXPECT_EQ(TestSupport::ToRows(main->ClipPic->surface().image(), *s.legend), s.after) << s.item;
    }
    EXPECT_EQ(count(Wit), 560 * 360) << "the card is not touched";
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, FlippedObjectPastesMirroredAndUndoGoesBackToBeforeThePaste)
{
    exportObject({"RGB"}, Legend);
    paste("Flip Horizontaal");
    // This pixel must survive the undo, so the undo copy has to be taken at the paste and not at
    // the flip.
    Gdi::SetPixel(canvas(), 100, 100, Zwart); // a change between the flip and the paste
    const QImage beforePaste = image().copy();
    paste("Normaal");
    EXPECT_EQ(rows({1, 1, 3, 1}, Legend), (std::vector<std::string>{"BGR"}));
    main->EditUndo_Click();
    EXPECT_EQ(image(), beforePaste);
}

TEST_F(CanvasTest, EveryPasteItemTakesTheUndoCopyFirst)
{
    // Anuleren and the flips are included: each item copies the card before it acts.
    for (const char *item : {"Anuleren", "Normaal", "Transparant", "Zonder achtergrond", "Flip Horizontaal",
                              "Flip Vertikaal", "Negatief"}) {
        canvas().Cls();
        // The blue pixel makes the card differ from a cleared UndoPic, so a copy that was never
        // taken is caught.
        Gdi::SetPixel(canvas(), 1, 1, Blauw);
        const QImage before = image().copy();
        // Cleared, so a copy left by the previous item cannot pass for this one.
        main->UndoPic->surface().Cls();
        exportObject({"RG", "GR"}, Legend);
        paste(QString::fromUtf8(item));
        EXPECT_EQ(main->UndoPic->surface().image(), before) << item;
    }
}

TEST_F(CanvasTest, AnulerenDropsTheObjectAndLeavesTheCard)
{
    exportObject({"RG"}, Legend);
    paste("Anuleren");
    EXPECT_FALSE(main->ClipPic->isVisible());
    EXPECT_EQ(main->InfoLabel->Caption(), "Informatie...");
    EXPECT_EQ(count(Wit), 560 * 360);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(CanvasTest, ObjectDraggedPartlyOffTheCardPastesOnlyItsVisiblePart)
{
    exportObject({"RGBY", "GBYR", "BYRG"}, Legend);
    // Dragging (3, 3) to (1, 2) shifts by (-2, -1); with the frame the picture starts at (-1, 0),
    // so its first column falls off the card.
    dragObject({3, 3}, {1, 2}); // Left -2, Top -1: the picture area starts at (-1, 0)
    EXPECT_EQ(main->ClipPic->pos(), QPoint(-2, -1));
    paste("Normaal");
    // Columns 1 to 3 of the 4 x 3 picture land at x 0 to 2, which makes nine pixels.
    EXPECT_EQ(rows({0, 0, 4, 4}, Legend), (std::vector<std::string>{
                                              "GBY.",
                                              "BYR.",
                                              "YRG.",
                                              "....",
                                          }));
    EXPECT_EQ(count(Wit), 560 * 360 - 9);
    // At the far corner the same.
    exportObject({"RG", "BY"}, Legend);
    // A shift of (558, 358) puts the picture's first pixel at (559, 359), the card's last pixel;
    // the other three fall outside.
    dragObject({1, 1}, {559, 359}); // Left 558, Top 358: only the object's first pixel lies on the card
    EXPECT_EQ(main->ClipPic->pos(), QPoint(558, 358));
    paste("Transparant");
    EXPECT_EQ(pixel(559, 359), Rood);
    // The nine pixels from before plus one red.
    EXPECT_EQ(count(Wit), 560 * 360 - 10);
}

TEST_F(CanvasTest, RegionHandOverPastesTheTopLeftPartLessTheFrame)
{
    // A drawing area of another window with a marked region of 6 x 5 at (3, 4).
    PictureBox area;
    // Each pixel's colour is set from its position as (x * 10, y * 10, 7), so a pasted pixel shows
    // where it came from.
    area.setOuterSize(20, 20);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            Gdi::SetPixel(area.surface(), x, y, Vb::RGB(x * 10, y * 10, 7));
    Selectiekader kader(&area);
    kader.MouseDown(1, 3, 4);
    // From (3, 4) to (8, 8), both ends counted, gives a 6 x 5 band.
    kader.MouseMove(1, 8, 8);
    kader.MouseUp(1);
    ASSERT_TRUE(kader.ExportNaarClipPic(area.surface()));
    EXPECT_TRUE(dialogs.requests.empty());
    PictureBox *clip = main->ClipPic;
    // The object takes the band's size, 6 x 5, with its frame inside that size, so only 4 x 3 of
    // the region is picture.
    EXPECT_EQ(clip->size(), QSize(6, 5));
    EXPECT_EQ(clip->pos(), QPoint(0, 0));
    EXPECT_EQ(main->InfoLabel->Caption(),
              "Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
    paste("Normaal");
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) {
            const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            // Card (1, 1) holds area (3, 4); in general card (x, y) shows area (x + 2, y + 3)
            // inside the ring, and the ring stays white.
            EXPECT_EQ(pixel(x, y), inside ? Vb::RGB((x + 2) * 10, (y + 3) * 10, 7) : Wit) << x << "," << y;
        }
    EXPECT_EQ(count(Wit), 560 * 360 - 4 * 3);
}

TEST_F(CanvasTest, RegionHandOverWithoutAMarkedRegionShowsTheGuard)
{
    PictureBox area;
    area.setOuterSize(20, 20);
    Selectiekader kader(&area);
    const QString guard = QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek\r\n"
                                         "ter grootte van het object, of klik op Annuleren.");
    // Each refusal shows one OK-only message, so one answer is queued for each call.
    dialogs.answer(Dialogs::vbOK);
    dialogs.answer(Dialogs::vbOK);
    EXPECT_FALSE(kader.ExportNaarClipPic(area.surface(), QStringLiteral("eigen hint")));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.lastPrompt(), guard);
    EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly);
    // A click without a drag marks a 0 x 0 band: the same guard, no empty object.
    kader.MouseDown(1, 5, 5);
    kader.MouseUp(1);
    // A click leaves the band shown but 0 x 0, and the export refuses it just as it refuses no
    // band.
    EXPECT_TRUE(kader.Layer()->Visible()); // shown, at 0 x 0
    EXPECT_FALSE(kader.ExportNaarClipPic(area.surface(), QStringLiteral("eigen hint")));
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.lastPrompt(), guard);
    // Neither refusal leaves a floating object or shows the given hint.
    EXPECT_FALSE(main->ClipPic->isVisible());
    EXPECT_EQ(main->InfoLabel->Caption(), "Informatie...");
}

TEST_F(CanvasTest, NewHandOverReplacesTheWaitingObject)
{
    exportObject({"RRR"}, Legend);
    dragObject({1, 1}, {50, 50});
    exportObject({"B"}, Legend);
    // The second hand-over resets both position and size: 1 x 1 plus the frame is 3 x 3.
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    EXPECT_EQ(main->ClipPic->size(), QSize(3, 3));
    paste("Normaal");
    EXPECT_EQ(count(Blauw), 1);
    EXPECT_EQ(count(Rood), 0);
}
