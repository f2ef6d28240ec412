// Cutting cells out of a picture sheet, and the arrow window's quarter turn
// and half size, on small hand-made pictures.
#include "modules/Plaatjesvel.h"
#include "objectmakers/kern/PijlBeeld.h"
#include "modules/Filters.h"
#include "support/TestSupport.h"
#include "SheetFixtures.h"
#include "support/JpegSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using TestSupport::FromRows;
using TestSupport::PixelAt;
using TestSupport::ToRows;
using Vb::RGB;

namespace {

const std::vector<std::pair<char, Vb::Color>> Legend = {
    {'.', RGB(255, 255, 255)}, {'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)}, {'b', RGB(0, 0, 255)},
    {'k', RGB(0, 0, 0)},       {'w', RGB(9, 9, 9)},
};

TEST(Plaatjesvel, CornersOfTheGrids)
{
    struct Case {
        int nummer, perRij, stapX, stapY;
        QPoint hoek;
    } cases[] = {
        // Logos: nine to a row, 60 pixels apart.
        {0, 9, 60, 60, {0, 0}},
        {8, 9, 60, 60, {480, 0}},
        {9, 9, 60, 60, {0, 60}},
        {44, 9, 60, 60, {480, 240}},
        // Rows of the arrow sheet: one 400 x 100 row to a "row".
        {0, 1, 400, 100, {0, 0}},
        {19, 1, 400, 100, {0, 1900}},
        // Tiles of 40 x 40, twelve to a row.
        {13, 12, 40, 40, {40, 40}},
        // Nonsense grids give the origin rather than a fault.
        {3, 0, 40, 40, {0, 0}},
        {-1, 9, 60, 60, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Plaatjesvel::Hoek(c.nummer, c.perRij, c.stapX, c.stapY), c.hoek) << c.nummer << "/" << c.perRij;
}

TEST(Plaatjesvel, CopiesTheCellExactlyAndFillsWhatLiesBeyondTheSheet)
{
    const Vb::Surface vel = FromRows({"rrgg",  //
                                      "rkgg",  //
                                      "bbkw"}, //
                                     Legend);
    Vb::Surface doel = FromRows({"......", "......", "......"}, Legend);
    doel.BackColor = RGB(0, 0, 0);
    int changes = 0;
    doel.onChanged = [&changes] { ++changes; };

    Plaatjesvel::KopieerCel(doel, 1, 0, vel.image(), {2, 1}, 2, 2);
    EXPECT_EQ(ToRows(doel.image(), Legend), (std::vector<std::string>{".gg...", ".kw...", "......"}));
    EXPECT_EQ(changes, 1);

    // A cell reaching past the sheet's right and bottom edges: the part beyond takes the back colour,
    // whatever stood there before.
    Plaatjesvel::KopieerCel(doel, 0, 0, vel.image(), {3, 2}, 3, 3);
    EXPECT_EQ(ToRows(doel.image(), Legend), (std::vector<std::string>{"wkk...", "kkk...", "kkk..."}));

    // No sheet at all: the whole cell takes the back colour.
    doel.image().fill(Qt::white);
    Plaatjesvel::KopieerCel(doel, 4, 1, QImage(), {0, 0}, 2, 2);
    EXPECT_EQ(ToRows(doel.image(), Legend), (std::vector<std::string>{"......", "....kk", "....kk"}));
}

TEST(Plaatjesvel, LoadsTheSheetByItsContentsBelowTheProgramFolder)
{
    TestSupport::TempProgramFolder folder;
    Vb::Surface houder(3, 3, RGB(1, 2, 3));
    const QImage leeg = houder.image();
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\Arrows.arr"), QSize(400, 200)));
    ASSERT_TRUE(SheetFixtures::Leg(folder.path(), QStringLiteral("Arrows.arr"), SheetFixtures::PijlVel(2)));
    ASSERT_TRUE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\Arrows.arr"), QSize(400, 200)));
    const QImage vel = houder.image();
    ASSERT_EQ(vel.size(), QSize(400, 200));
    EXPECT_EQ(PixelAt(vel, 110, 120), SheetFixtures::Black);
    EXPECT_EQ(PixelAt(vel, 399, 199), SheetFixtures::PijlKleur(1, 3));
    // Too small for its grid, not a picture, a folder under the sheet's name:
    // nothing, and the holder keeps what it had.
    houder = Vb::Surface(3, 3, RGB(1, 2, 3));
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\Arrows.arr"), QSize(400, 201)));
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\Arrows.arr"), QSize(401, 200)));
    ASSERT_TRUE(SheetFixtures::LegBytes(folder.path(), QStringLiteral("logo.arr"), "BM geen bitmap"));
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\logo.arr"), QSize(1, 1)));
    // 629 bytes whose header declares 8193 x 8192 pixels, past what a small file may cost.
    ASSERT_TRUE(SheetFixtures::LegBytes(folder.path(), QStringLiteral("logo.arr"), ImportTest::ReuzenJpeg(8193, 8192)));
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\logo.arr"), QSize(1, 1)));
    QDir(folder.path()).mkpath(QStringLiteral("Data/Plaatjes.arr"));
    EXPECT_FALSE(Plaatjesvel::Laad(houder, QStringLiteral("\\Data\\Plaatjes.arr"), QSize(1, 1)));
    EXPECT_EQ(houder.image(), leeg);
}

TEST(PijlBeeld, QuarterTurnIsClockwise)
{
    const Vb::Surface bron = FromRows({"rg..",  //
                                       "....",  //
                                       "....",  //
                                       "b..k"}, //
                                      Legend);
    Vb::Surface doel(4, 4);
    PijlBeeld::Kwartslag(bron, doel);
    // Top left goes top right, top right bottom right, bottom left top left.
    EXPECT_EQ(ToRows(doel.image(), Legend), (std::vector<std::string>{"b..r", "...g", "....", "k..."}));

    // Four turns give the picture back.
    Vb::Surface a = bron, b(4, 4);
    for (int i = 0; i < 2; ++i) {
        PijlBeeld::Kwartslag(a, b);
        PijlBeeld::Kwartslag(b, a);
    }
    EXPECT_EQ(a.image(), bron.image());
}

TEST(PijlBeeld, HalfSizeIsTheMeanOfEachTwoByTwoBlockRoundedHalfToEven)
{
    Vb::Surface bron(4, 2);
    const QRgb blok[4][2] = {
        {qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(0, 1, 2), qRgb(0, 1, 1)},
        {qRgb(0, 1, 3), qRgb(2, 1, 0)},
    };
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            bron.image().setPixel(x, y, blok[x][y]);
    Vb::Surface doel(3, 2, RGB(7, 7, 7));
    PijlBeeld::Halveer(bron, doel);
    // A plain white block stays exactly white.
    EXPECT_EQ(PixelAt(doel.image(), 0, 0), RGB(255, 255, 255));
    // Red: 2 / 4 = 0.5 -> 0; green: 4 / 4 = 1; blue: 6 / 4 = 1.5 -> 2.
    EXPECT_EQ(PixelAt(doel.image(), 1, 0), RGB(0, 1, 2));
    // Only the half-size area changes.
    EXPECT_EQ(PixelAt(doel.image(), 2, 0), RGB(7, 7, 7));
    EXPECT_EQ(PixelAt(doel.image(), 0, 1), RGB(7, 7, 7));

    // Red 10 / 4 = 2.5 -> 2, green 14 / 4 = 3.5 -> 4, blue 5 / 4 -> 1.
    Vb::Surface twee(2, 2);
    twee.image().setPixel(0, 0, qRgb(10, 14, 3));
    twee.image().setPixel(1, 0, qRgb(0, 0, 0));
    twee.image().setPixel(0, 1, qRgb(0, 0, 0));
    twee.image().setPixel(1, 1, qRgb(0, 0, 2));
    Vb::Surface een(1, 1);
    PijlBeeld::Halveer(twee, een);
    EXPECT_EQ(een.image().pixel(0, 0), qRgb(2, 4, 1));
}

TEST(PijlBeeld, HalfSizeAgreesWithTurnsAndMirrors)
{
    // A picture without any symmetry: the small picture of an edited large one
    // is the edited small picture, pixel for pixel.
    Vb::Surface groot(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            groot.image().setPixel(x, y, qRgb(31 * x + 3 * y, 17 * y + 5 * x * x % 7, (x * y * 13) % 256));
    Vb::Surface klein(4, 4), gedraaid(8, 8), kleinGedraaid(4, 4), verwacht(4, 4);
    PijlBeeld::Halveer(groot, klein);

    PijlBeeld::Kwartslag(groot, gedraaid);
    PijlBeeld::Halveer(gedraaid, kleinGedraaid);
    PijlBeeld::Kwartslag(klein, verwacht);
    EXPECT_EQ(kleinGedraaid.image(), verwacht.image());

    Vb::Surface gespiegeld = groot, kleinGespiegeld(4, 4);
    Filters::FlipHorizontaal(gespiegeld);
    PijlBeeld::Halveer(gespiegeld, kleinGespiegeld);
    Vb::Surface ter = klein;
    Filters::FlipHorizontaal(ter);
    EXPECT_EQ(kleinGespiegeld.image(), ter.image());
}

} // namespace
