// The help window: the text picture's layout and colours, the help file as
// it is read, and dragging the picture in its viewport.
#include "HelpTestSupport.h"

#include "designer/HelpForm.h"
#include "platform/PictureBox.h"
#include "support/TestSupport.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using HelpTest::InkBox;
using HelpTest::InkOfText;
using Vb::RGB;

namespace {

// Background of the text picture. Dark pixels outside every text, checked at two corners below.
const Vb::Color Back = RGB(0, 30, 0);
const Vb::Color TitleColour = RGB(240, 240, 100); // title and footer
const Vb::Color LineColour = RGB(230, 200, 200);
// Lines and the footer use the regular face; the title uses the bold one.
const Vb::FontSpec Regular{QStringLiteral("Arial"), 9};
const Vb::FontSpec Bold{QStringLiteral("Arial"), 9, true};

class HelpWindow : public ::testing::Test {
protected:
    // The file is written before the form is built, because each test checks the lines straight
    // after construction, so the form reads the file while it is built.
    std::unique_ptr<HelpForm> open(const QByteArray &helpFile)
    {
        HelpTest::WriteHelpFile(helpFile);
        return std::make_unique<HelpForm>();
    }
    // The help file sits at Data/Help.lib inside this folder.
    TestSupport::TempProgramFolder folder;
};

TEST_F(HelpWindow, HasItsCaptionSizeRulingAndViewport)
{
    auto w = open(HelpTest::NumberedLines(3));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Uitleg Programma"));
    // 9900 x 5700 twips outside, less the frame and the title bar.
    EXPECT_EQ(w->size(), QSize(660 - 8, 380 - 30));
    const QImage &back = w->surface().image();
    // Even rows are darker and odd rows lighter at column 5, across the whole height.
    for (int y : {0, 2, 4, 300})
        EXPECT_EQ(TestSupport::PixelAt(back, 5, y), RGB(180, 180, 150)) << y;
    for (int y : {1, 3, 301})
        EXPECT_EQ(TestSupport::PixelAt(back, 5, y), RGB(220, 220, 190)) << y;
    // The viewport: 150, 180, 9495 x 4370 twips with a one-pixel frame.
    EXPECT_EQ(w->PicCont4->geometry(), QRect(10, 12, 633, 291));
    // 291 less one frame pixel at the top and one at the bottom gives 289.
    EXPECT_EQ(w->ViewportHeight(), 289);
    EXPECT_EQ(w->SlidePic4->width(), 633);
    EXPECT_EQ(w->SlideTop(), 0);
    EXPECT_TRUE(w->HelpPic->isHidden());
    EXPECT_TRUE(w->HelpList->isHidden());
}

// A help file of 100 lines: the picture is 1700 pixels high, the lines stand
// at 35, 50, ..., 1520 and the footer at 1670.
TEST_F(HelpWindow, DrawsTitleLinesAndFooterAtTheirPlacesInTheirColours)
{
    auto w = open(HelpTest::NumberedLines(100, "HH "));
    const QImage &img = w->SlidePic4->surface().image();
    ASSERT_EQ(img.size(), QSize(633, 1700));
    // SchuifBereik is the picture height less the viewport height: here 1700 - 289 = 1411, the
    // farthest the picture can slide up.
    EXPECT_EQ(w->SchuifBereik, 1700 - 289);
    EXPECT_EQ(TestSupport::PixelAt(img, 0, 0), Back);
    EXPECT_EQ(TestSupport::PixelAt(img, 632, 1699), Back);

    // InkOfText is the ink of the text drawn at the origin; the title is printed at (10, 10).
    const QRect title = InkOfText(HelpForm::TitelTekst(), Bold).translated(10, 10);
    // Within the given rectangle, InkBox bounds the pixels of exactly that colour.
    EXPECT_EQ(InkBox(img, TitleColour, QRect(0, 0, 633, 30)), title);

    for (int k = 0; k < 100; ++k) {
        // Line k gets its own 15-pixel band from 35 + 15k, so the ink in band k must be that
        // line's text alone.
        const QRect expected = InkOfText(QStringLiteral("HH %1").arg(k), Regular).translated(10, 35 + 15 * k);
        EXPECT_EQ(InkBox(img, LineColour, QRect(0, 35 + 15 * k, 633, 15)), expected) << "line " << k;
    }
    EXPECT_EQ(InkBox(img, LineColour).bottom(), InkOfText(QStringLiteral("HH 99"), Regular).bottom() + 1520);

    const QRect footer = InkOfText(HelpForm::VoetTekst(), Regular).translated(10, 1670);
    // Searching from row 40 leaves out the title, so only the footer is found, at 1700 - 30.
    EXPECT_EQ(InkBox(img, TitleColour, QRect(0, 40, 633, 1660)), footer);
}

TEST_F(HelpWindow, FooterSitsThirtyPixelsAboveTheBottomAndNeverOverALine)
{
    // lines -> picture height: 17 a line, at least the viewport, and high
    // enough that the footer stays under the last line.
    const struct {
        int lines;
        int height;
    } cases[] = {{0, 289}, {1, 289}, {20, 365}, {32, 545}, {33, 561}, {100, 1700}};
    for (const auto &c : cases) {
        auto w = open(HelpTest::NumberedLines(c.lines));
        const QImage &img = w->SlidePic4->surface().image();
        EXPECT_EQ(img.height(), c.height) << c.lines;
        EXPECT_EQ(w->SchuifBereik, c.height - 289) << c.lines;
        // Starting at row 30 keeps the title out of the footer search.
        const QRect footer = InkBox(img, TitleColour, QRect(0, 30, 633, c.height));
        EXPECT_EQ(footer, InkOfText(HelpForm::VoetTekst(), Regular).translated(10, c.height - 30)) << c.lines;
        // With no lines there is no line ink to compare with the footer.
        if (c.lines > 0) {
            EXPECT_LT(InkBox(img, LineColour).bottom(), footer.top()) << c.lines;
        }
    }
}

TEST_F(HelpWindow, MissingHelpFileShowsTitleAndFooterOnly)
{
    // The folder is fresh and nothing was written to it, so the form finds no help file.
    auto w = std::make_unique<HelpForm>(); // no Data folder at all
    EXPECT_EQ(w->HelpList->count(), 0);
    const QImage &img = w->SlidePic4->surface().image();
    EXPECT_EQ(img.height(), 289);
    EXPECT_FALSE(InkBox(img, TitleColour, QRect(0, 0, 633, 30)).isEmpty());
    // The footer band starts at 289 - 30 = 259.
    EXPECT_FALSE(InkBox(img, TitleColour, QRect(0, 259, 633, 30)).isEmpty());
    EXPECT_TRUE(InkBox(img, LineColour).isEmpty());
    // The picture is exactly the viewport's height, so nothing is left to slide.
    EXPECT_EQ(w->SchuifBereik, 0);
}

TEST_F(HelpWindow, HelpFileFolderInsteadOfFileShowsNoLines)
{
    // A folder under the help file's name gives no lines.
    QDir().mkpath(folder.file(QStringLiteral("Data/Help.lib")));
    HelpForm w;
    EXPECT_EQ(w.HelpList->count(), 0);
}

TEST_F(HelpWindow, ReadsEveryFileLineAsOneDisplayLine)
{
    // Each "\r\n" ends a line. The empty line and the leading spaces are kept, and the last line
    // counts without a line end, so there are 4 lines.
    auto w = open("Eerste regel\r\n\r\n   ingesprongen\r\nlaatste zonder einde");
    ASSERT_EQ(w->HelpList->count(), 4);
    EXPECT_EQ(w->Regels(), (QStringList{QStringLiteral("Eerste regel"), QString(),
                                        QStringLiteral("   ingesprongen"), QStringLiteral("laatste zonder einde")}));
}

TEST_F(HelpWindow, WindowsCodePageCharactersShowAsThemselves)
{
    // The bytes are read as the Windows code page, so 0x80 becomes the euro sign and the accented
    // letters come through.
    auto w = open("Caf\xe9 voor \x80 5,-\r\nGe\xebrd en be\xefnvloed\r\n");
    const QString line0 = QStringLiteral("Café voor € 5,-");
    const QString line1 = QStringLiteral("Geërd en beïnvloed");
    EXPECT_EQ(w->Regels(), (QStringList{line0, line1}));
    // The drawn lines are exactly those texts.
    Vb::Surface expected(633, 289, Back);
    expected.Font = Regular;
    expected.ForeColor = LineColour;
    expected.CurrentX = 10;
    expected.CurrentY = 35;
    expected.Print(line0);
    expected.CurrentX = 10;
    expected.CurrentY = 50;
    expected.Print(line1);
    // The band holds only the two 15-pixel lines, so the title and footer do not enter the
    // comparison.
    const QRect band(0, 35, 633, 30);
    EXPECT_EQ(w->SlidePic4->surface().image().copy(band), expected.image().copy(band));
}

TEST_F(HelpWindow, LongHelpFileOpensWithEveryLine)
{
    auto w = open(HelpTest::NumberedLines(200, "HH "));
    EXPECT_EQ(w->HelpList->count(), 200);
    const QImage &img = w->SlidePic4->surface().image();
    // 200 lines at 17 pixels each.
    EXPECT_EQ(img.height(), 3400);
    EXPECT_EQ(w->SchuifBereik, 3400 - 289);
    EXPECT_EQ(InkBox(img, LineColour, QRect(0, 35 + 15 * 199, 633, 15)),
              InkOfText(QStringLiteral("HH 199"), Regular).translated(10, 35 + 15 * 199));
}

TEST_F(HelpWindow, VeryLongHelpFileKeepsToTheTallestPicture)
{
    EXPECT_EQ(HelpForm::PictureHeight(200, 289), 3400);
    // The line count is 64-bit, so a count past the int range still gives a height, capped at
    // MaxHoogte.
    EXPECT_EQ(HelpForm::PictureHeight(Q_INT64_C(3000000000), 289), HelpForm::MaxHoogte);
    // No more lines are kept than the tallest picture shows.
    ASSERT_LT(HelpForm::MaxRegels(), 2500);
    auto w = open(HelpTest::NumberedLines(2500));
    // Only the first MaxRegels lines are kept; the rest of the file is dropped.
    ASSERT_EQ(w->HelpList->count(), HelpForm::MaxRegels());
    EXPECT_EQ(w->HelpList->item(HelpForm::MaxRegels() - 1)->text(),
              QStringLiteral("Regel %1").arg(HelpForm::MaxRegels() - 1));
    const QImage &img = w->SlidePic4->surface().image();
    ASSERT_EQ(img.height(), HelpForm::MaxHoogte);
    EXPECT_EQ(w->SchuifBereik, HelpForm::MaxHoogte - 289);
    const QRect footer = InkBox(img, TitleColour, QRect(0, 30, 633, img.height()));
    // Even at the cap, the footer stays 30 pixels above the bottom.
    EXPECT_EQ(footer.top() - InkOfText(HelpForm::VoetTekst(), Regular).top(), HelpForm::MaxHoogte - 30);
    EXPECT_LT(InkBox(img, LineColour).bottom(), footer.top());
}

TEST_F(HelpWindow, APipeInPlaceOfTheHelpFileShowsNoLinesAndDoesNotWait)
{
    // Opening a pipe for reading would wait for a writer that never comes.
    QDir().mkpath(folder.file(QStringLiteral("Data")));
    // mkfifo puts a named pipe where the help file belongs; if the form opened it for reading, the
    // test would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("Data/Help.lib"))).constData(), 0644), 0);
    HelpForm w;
    EXPECT_EQ(w.HelpList->count(), 0);
}

// ---------------------------------------------------------------- dragging

// The pointer goes down at one height of the viewport, moves through the
// others with the buttons held, and goes up at the last.
struct Drag {
    const char *name;
    Qt::MouseButtons buttons;
    std::vector<int> path; // pointer heights in the viewport
    int top;               // expected top of the text picture; -1000000 for -SchuifBereik
};

TEST_F(HelpWindow, DraggingKeepsThePictureBetweenTheTopAndTheRange)
{
    // Stands for -SchuifBereik, which depends on the help file, in the table below.
    constexpr int Range = -1000000;
    const Drag drags[] = {
        {"down at the top stays", Qt::LeftButton, {100, 160}, 0},
        {"up by 100", Qt::LeftButton, {200, 150, 100}, -100},
        {"up then partly back", Qt::LeftButton, {250, 100, 130}, -120},
        {"up then far down", Qt::LeftButton, {250, 50, 280}, 0},
        {"far up stops at the range", Qt::LeftButton, {280, 0, -700, -1500}, Range},
        // Past the range the grab point falls behind; the picture comes back only
        // once the pointer is back under it.
        {"past the range and a little back", Qt::LeftButton, {280, -1500, -1400}, Range},
        {"past the range and back past the grab point", Qt::LeftButton, {280, -1500, -1100}, -1380},
        {"right button", Qt::RightButton, {200, 100}, 0},
        {"both buttons", Qt::LeftButton | Qt::RightButton, {200, 100}, 0},
        {"middle button", Qt::MiddleButton, {200, 100}, 0},
    };
    // Each drag starts from a fresh form with 100 lines, so its range is 1411. In the left-button
    // cases, top is the pointer's height less the grab height, held between -1411 and 0. For
    // example, with a press at 280 and a move to -1100, the top is -1380, while -1400 still gives
    // -1680 and stops at the range.
    for (const Drag &d : drags) {
        auto w = open(HelpTest::NumberedLines(100));
        PictureBox *slide = w->SlidePic4;
        // The pressed button is the first one held, left before right before middle. Pressing left
        // with right also held still gives no drag.
        const Qt::MouseButton first = (d.buttons & Qt::LeftButton) ? Qt::LeftButton
                                      : (d.buttons & Qt::RightButton) ? Qt::RightButton
                                                                      : Qt::MiddleButton;
        // The path is in viewport heights, but the events go to the sliding picture, so the
        // picture's current y is taken away at each step.
        auto local = [&](int viewportY) { return QPointF(300, viewportY - slide->y()); };
        HelpTest::SendMouse(slide, QEvent::MouseButtonPress, first, d.buttons, local(d.path.front()));
        for (std::size_t i = 1; i < d.path.size(); ++i)
            HelpTest::SendMouse(slide, QEvent::MouseMove, Qt::NoButton, d.buttons, local(d.path[i]));
        // On release no buttons are held.
        HelpTest::SendMouse(slide, QEvent::MouseButtonRelease, first, Qt::NoButton, local(d.path.back()));
        EXPECT_EQ(w->SlideTop(), d.top == Range ? -w->SchuifBereik : d.top) << d.name;
    }
}

TEST_F(HelpWindow, GrabPointStaysUnderThePointer)
{
    auto w = open(HelpTest::NumberedLines(100));
    PictureBox *slide = w->SlidePic4;
    HelpTest::SendMouse(slide, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(40, 270));
    // The picture's top is 0 at the press, so the grab height is the picture row 270.
    EXPECT_EQ(w->GrijpY, 270);
    // The pointer moves 37 pixels up: the picture follows, so the pointer
    // stays over picture row 270.
    HelpTest::SendMouse(slide, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(40, 233));
    // The new top is 233 - 270 = -37.
    EXPECT_EQ(w->SlideTop(), -37);
    EXPECT_EQ(w->NieuweTop, -37);
    // Half pixels round to even.
    HelpTest::SendMouse(slide, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(40, 269.5));
    // 269.5 on a picture at -37 is 232.5 in the viewport; 232.5 - 270 = -37.5 rounds to the even
    // -38.
    EXPECT_EQ(w->SlideTop(), -38);
}

TEST_F(HelpWindow, ShortHelpCannotBeDragged)
{
    auto w = open(HelpTest::NumberedLines(5));
    PictureBox *slide = w->SlidePic4;
    HelpTest::SendMouse(slide, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(40, 200));
    HelpTest::SendMouse(slide, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(40, 20));
    // Five lines need only 140 pixels, so the picture is the viewport's 289 rows and the range is
    // 0.
    EXPECT_EQ(w->SlideTop(), 0);
}

} // namespace
