// The wave, ray, circle and ellipse layouts against their formulas (with
// 3.14 for pi), the print loop, the colour bands and the recolouring of text.
#include "textmakers/kern/GolfTekst.h"

#include "modules/Algemeen.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using GolfTekst::Plek;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

struct Verwacht {
    double x, y;
};

// Each place to three decimals (the places are single precision).
void ExpectPlekken(const std::vector<Plek> &plekken, const std::vector<Verwacht> &verwacht, const char *wat)
{
    ASSERT_EQ(plekken.size(), verwacht.size()) << wat;
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_NEAR(plekken[i].x, verwacht[i].x, 5e-4) << wat << " character " << i + 1;
        EXPECT_NEAR(plekken[i].y, verwacht[i].y, 5e-4) << wat << " character " << i + 1;
        EXPECT_TRUE(std::isfinite(plekken[i].x) && std::isfinite(plekken[i].y)) << wat;
    }
}

TEST(GolfTekstLayout, WaveOfTheOpeningWindow)
{
    // "Voorbeeld Tekst " (16 characters) on the 681 x 336 drawing area: x0 = 20, y0 = 148,
    // step 40, curves 800, amplitude 30.
    ExpectPlekken(GolfTekst::WaveTekst(20, 148, 40, 800, 30, 16),
                  {{60, 128.7062},  {100, 153.1833}, {140, 173.9608}, {180, 176.2089}, {220, 158.3229},
                   {260, 133.0690}, {300, 118.4720}, {340, 124.9506}, {380, 147.8806}, {420, 170.8958},
                   {460, 177.5692}, {500, 163.1377}, {540, 137.9017}, {580, 119.8733}, {620, 121.9203},
                   {660, 142.5816}},
                  "opening wave");
    // Five full waves over three characters.
    ExpectPlekken(GolfTekst::WaveTekst(5, 50, 12, 1800, 20, 3), {{17, 60.0918}, {29, 59.8155}, {41, 30.0025}},
                  "1800 degrees");
}

TEST(GolfTekstLayout, RayCircleAndEllipse)
{
    ExpectPlekken(GolfTekst::RotatieTekst(10, 20, 30, 7, 2), {{16.0631, 23.4984}, {22.1262, 26.9968}}, "ray at 30");
    // Angle 90 runs straight down from one step below the centre (cos(1.57) is not quite 0).
    ExpectPlekken(GolfTekst::RotatieTekst(340, 148, 90, 25, 3), {{340.0199, 173}, {340.0398, 198}, {340.0597, 223}},
                  "ray at 90");
    // A full circle from 2 degrees: the last character closes 0.0032 radians short of the start.
    const std::vector<Plek> cirkel = GolfTekst::CircelTekst(340, 148, 100, 1, 360, 16);
    ExpectPlekken(cirkel,
                  {{381.4496, 56.9949}, {413.1070, 79.7698}, {433.6457, 112.9217}, {439.9419, 151.4086},
                   {431.0381, 189.3771}, {408.2884, 221.0526}, {375.1529, 241.6177}, {336.6710, 247.9446},
                   {298.6954, 239.0710}, {267.0018, 216.3466}, {246.4103, 183.2274}, {240.0528, 144.7506},
                   {248.8961, 106.7679}, {271.5953, 75.0562},  {304.6981, 54.4384},  {343.1698, 48.0503}},
                  "circle");
    const double laatsteHoek = std::atan2(cirkel.back().x - 340.0, 148.0 - cirkel.back().y);
    EXPECT_NEAR(laatsteHoek, 2 * 3.14 / 180 + 6.28 - 2 * 3.14159265358979, 1e-5);
    // Half an ellipse from 90 degrees with xfact 4: half the radius across, the whole radius down.
    ExpectPlekken(GolfTekst::EllipsTekst(340, 148, 100, 45, 4, 1, 180, 5),
                  {{380.4836, 206.6883}, {355.5190, 243.0613}, {324.6325, 243.1596}, {299.6101, 206.9459},
                   {290.0001, 148.2389}},
                  "ellipse");
    // Factors 1 and 1 give the circle.
    EXPECT_EQ(GolfTekst::EllipsTekst(340, 148, 100, 1, 1, 1, 360, 16), cirkel);
}

TEST(GolfTekstLayout, DegenerateValuesGiveFiniteSensiblePlaces)
{
    // No characters: no places, whatever the other values.
    EXPECT_TRUE(GolfTekst::WaveTekst(1, 2, 3, 0, 5, 0).empty());
    EXPECT_TRUE(GolfTekst::RotatieTekst(1, 2, 3, 0, 0).empty());
    EXPECT_TRUE(GolfTekst::CircelTekst(1, 2, 0, 1, 0, 0).empty());
    EXPECT_TRUE(GolfTekst::EllipsTekst(1, 2, 3, 1, 0, 0, 0, 0).empty());
    EXPECT_TRUE(GolfTekst::WaveTekst(1, 2, 3, 4, 5, -1).empty());

    // Amplitude 0: a straight line at y0 whatever the curves.
    ExpectPlekken(GolfTekst::WaveTekst(0, 50, 10, 1234, 0, 3), {{10, 50}, {20, 50}, {30, 50}}, "amplitude 0");
    // Curves 0: every character at y0 - amplitude.
    ExpectPlekken(GolfTekst::WaveTekst(0, 50, 10, 0, 30, 3), {{10, 20}, {20, 20}, {30, 20}}, "curves 0");
    // Step 0: all characters on the start (the wave) or on the centre (the ray).
    ExpectPlekken(GolfTekst::WaveTekst(7, 50, 0, 0, 0, 2), {{7, 50}, {7, 50}}, "wave step 0");
    ExpectPlekken(GolfTekst::RotatieTekst(340, 148, 123, 0, 3), {{340, 148}, {340, 148}, {340, 148}}, "ray step 0");
    // Radius 0: all characters on the centre.
    ExpectPlekken(GolfTekst::CircelTekst(340, 148, 0, 17, 250, 3), {{340, 148}, {340, 148}, {340, 148}}, "radius 0");
    ExpectPlekken(GolfTekst::EllipsTekst(340, 148, 0, 17, 3, 9, 250, 2), {{340, 148}, {340, 148}}, "ellipse r 0");
    // Arc 0: every character on the start angle (here 90 degrees: right of the centre).
    ExpectPlekken(GolfTekst::CircelTekst(0, 0, 10, 45, 0, 2), {{10, -0.0080}, {10, -0.0080}}, "arc 0");
    // Factors below 1 cannot come from the window; they count as 1 rather than divide by zero.
    EXPECT_EQ(GolfTekst::EllipsTekst(340, 148, 100, 7, 0, -5, 200, 4),
              GolfTekst::CircelTekst(340, 148, 100, 7, 200, 4));
}

TEST(GolfTekstLayout, CharactersOutsideTheBasicPlaneCountOnce)
{
    const QString tekst = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
    EXPECT_EQ(Algemeen::Tekens(tekst), (QStringList{"a", QString::fromUcs4(U"\U0001F600"), "b"}));
    EXPECT_TRUE(Algemeen::Tekens(QString()).isEmpty());
}

// ---------------------------------------------------------------- the print loop

Vb::Surface Blad(int w, int h)
{
    Vb::Surface s(w, h);
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 12, true};
    return s;
}

TEST(GolfTekstDruk, ClearsThenPrintsEachCharacterAtItsPlace)
{
    // Every character printed on its own at its rounded place (halves to even).
    Vb::Surface verwacht = Blad(80, 40);
    const std::vector<std::pair<QString, QPoint>> losse = {{"W", {2, 2}}, {"i", {30, 12}}, {"g", {52, 0}}};
    for (const auto &[teken, plek] : losse) {
        verwacht.CurrentX = plek.x();
        verwacht.CurrentY = plek.y();
        verwacht.Print(teken, false);
    }

    Vb::Surface s = Blad(80, 40);
    s.Line(0, 39, 80, 39, RGB(255, 0, 0)); // an earlier drawing
    GolfTekst::Druk(s, {"W", "i", "g"}, {{2.4f, 2.5f}, {29.5f, 11.6f}, {52.49f, -0.4f}});
    EXPECT_EQ(s.image(), verwacht.image());
    EXPECT_GT(TestSupport::CountColour(s.image(), RGB(0, 0, 0)), 20);
}

TEST(GolfTekstDruk, EmptyTextOnlyClears)
{
    Vb::Surface s = Blad(40, 20);
    s.Line(0, 5, 40, 5, RGB(0, 0, 0));
    GolfTekst::WaveTekst(s, 0, 0, 10, 800, 30, QString());
    EXPECT_EQ(TestSupport::CountColour(s.image(), RGB(255, 255, 255)), 40 * 20);
}

TEST(GolfTekstDruk, StepZeroPrintsEveryCharacterOnTheCentre)
{
    Vb::Surface verwacht = Blad(60, 40);
    for (const char *teken : {"A", "V", "O"}) {
        verwacht.CurrentX = 20;
        verwacht.CurrentY = 10;
        verwacht.Print(QString::fromLatin1(teken), false);
    }
    Vb::Surface s = Blad(60, 40);
    GolfTekst::RotatieTekst(s, 20, 10, 45, 0, QStringLiteral("AVO"));
    EXPECT_EQ(s.image(), verwacht.image());
}

TEST(GolfTekstDruk, CharactersOffThePictureAreClipped)
{
    Vb::Surface s = Blad(30, 20);
    GolfTekst::WaveTekst(s, -250, 5, 100, 0, 0, QStringLiteral("abc")); // at -150, -50 and 50
    EXPECT_EQ(TestSupport::CountColour(s.image(), RGB(255, 255, 255)), 30 * 20);
}

// ---------------------------------------------------------------- colour bands

TEST(GolfTekstBanden, ColourOfEachMode)
{
    struct Geval {
        int modus;
        Vb::Color kleur;
    } gevallen[] = {{0, RGB(231, 231, 231)}, {1, RGB(231, 0, 0)},   {2, RGB(0, 231, 0)},
                    {3, RGB(0, 0, 231)},     {4, RGB(231, 0, 231)}, {7, RGB(231, 231, 231)}};
    for (const Geval &g : gevallen)
        EXPECT_EQ(GolfTekst::BandKleur(g.modus, 231), g.kleur) << g.modus;
}

TEST(GolfTekstBanden, FiveBandsBlackAtTheirEdgesBrightestInTheMiddle)
{
    const Vb::Color Rood = RGB(255, 0, 0);
    Vb::Surface s(690, 340, Rood);
    GolfTekst::KleurBanden(s, 0);
    struct Rij {
        int y;
        int v;
    } rijen[] = {{0, 0},    {1, 7},     {10, 70},   {33, 231},  {34, 231},  {35, 224},  {66, 7},
                 {67, 0},   {68, 7},    {100, 231}, {101, 231}, {134, 0},   {167, 231}, {168, 231},
                 {201, 0},  {234, 231}, {235, 231}, {268, 0},   {301, 231}, {302, 231}, {334, 7}, {335, 0}};
    for (const Rij &r : rijen) {
        EXPECT_EQ(PixelAt(s.image(), 0, r.y), RGB(r.v, r.v, r.v)) << "row " << r.y;
        EXPECT_EQ(PixelAt(s.image(), 684, r.y), RGB(r.v, r.v, r.v)) << "row " << r.y;
        EXPECT_EQ(PixelAt(s.image(), 685, r.y), Rood) << "row " << r.y; // the lines end before x = 685
    }
    // Every row down to 335 is a band row; below it the picture keeps its colour.
    EXPECT_EQ(TestSupport::CountColour(s.image(), Rood, QRect(0, 0, 685, 336)), 0);
    EXPECT_EQ(TestSupport::CountColour(s.image(), Rood, QRect(0, 336, 690, 4)), 690 * 4);

    // A smaller picture takes what fits.
    Vb::Surface klein(10, 5, Rood);
    GolfTekst::KleurBanden(klein, 4);
    EXPECT_EQ(PixelAt(klein.image(), 9, 4), RGB(28, 0, 28));
}

TEST(GolfTekstBanden, OnlyPixelsWithoutAFullChannelAreText)
{
    const Vb::Color Band = RGB(10, 20, 200); // red and blue far apart: a swap would show
    const std::vector<std::pair<char, Vb::Color>> legend = {
        {'W', RGB(255, 255, 255)}, {'R', RGB(255, 0, 0)},   {'Y', RGB(255, 255, 0)},   {'C', RGB(0, 255, 255)},
        {'G', RGB(0, 255, 0)},     {'B', RGB(0, 0, 255)},   {'O', RGB(255, 128, 0)},   {'a', RGB(254, 254, 254)},
        {'k', RGB(0, 0, 0)},       {'g', RGB(128, 128, 128)}, {'d', RGB(10, 20, 30)},  {'x', RGB(1, 254, 200)},
        {'q', Band},
    };
    Vb::Surface pic = TestSupport::FromRows({"WRYC", "GBOa", "kgdx"}, legend);
    const Vb::Surface back = TestSupport::FromRows({"qqqq", "qqqq", "qqqq"}, legend);
    Screen::SetMousePointer(Screen::vbDefault);
    GolfTekst::TekstInkleuren(pic, back);
    EXPECT_EQ(TestSupport::ToRows(pic.image(), legend), (std::vector<std::string>{"WRYC", "GBOq", "qqqq"}));
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);

    // Each pixel takes the band pixel at its own place.
    Vb::Surface zwart(3, 2, RGB(0, 0, 0));
    Vb::Surface banden(3, 2);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            banden.PSet(x, y, RGB(x * 50, y * 70, 9));
    GolfTekst::TekstInkleuren(zwart, banden);
    EXPECT_EQ(zwart.image(), banden.image());

    // A band picture smaller than the text picture: the rest stays as it is.
    Vb::Surface groot(4, 4, RGB(0, 0, 0));
    GolfTekst::TekstInkleuren(groot, Vb::Surface(2, 3, Band));
    EXPECT_EQ(TestSupport::CountColour(groot.image(), Band), 6);
    EXPECT_EQ(TestSupport::CountColour(groot.image(), RGB(0, 0, 0)), 10);
}

} // namespace
