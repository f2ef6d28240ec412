// The shadow text without its window: the colour ramp, where the copies start,
// which depths are drawn, and the picture the copies make.
#include "ShadowPixels.h"

#include "textmakers/kern/SchaduwTekst.h"

#include <gtest/gtest.h>

#include <set>

using namespace ShadowTest;
using SchaduwTekst::Positie;
using Vb::RGB;

namespace {

Vb::Color grijs(int v) { return RGB(v, v, v); }

TEST(MengKleur, StepsFromTheFirstColourTowardsTheSecondRoundingHalvesToEven)
{
    struct Geval {
        Vb::Color van, naar;
        int stap, aantal;
        Vb::Color verwacht;
    } gevallen[] = {
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 0, 150, grijs(250)},
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 150, 150, grijs(160)},
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 75, 150, grijs(205)},
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 50, 100, grijs(205)},
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 1, 100, grijs(249)},   // 249.1
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 1, 4, grijs(228)},     // 227.5 goes up to even
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 3, 4, grijs(182)},     // 182.5 goes down to even
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 1, 36, grijs(248)},    // 247.5
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 3, 36, grijs(242)},    // 242.5
        {SchaduwTekst::Licht, SchaduwTekst::Donker, 5, 4, grijs(138)},     // past the end: 137.5
        // Each channel on its own, red in the low byte: 10.5 -> 10, 21.5 -> 22, 32.5 -> 32.
        {RGB(10, 20, 30), RGB(11, 23, 35), 1, 2, RGB(10, 22, 32)},
        {RGB(255, 0, 0), RGB(0, 0, 255), 1, 3, RGB(170, 0, 85)},
        {RGB(0, 0, 0), RGB(255, 255, 255), 1, 2, RGB(128, 128, 128)},     // 127.5
        {RGB(1, 2, 3), RGB(200, 100, 50), 7, 0, RGB(200, 100, 50)},       // no steps: the end colour
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(SchaduwTekst::MengKleur(g.van, g.naar, g.stap, g.aantal), g.verwacht)
            << g.van << " " << g.naar << " " << g.stap << "/" << g.aantal;
}

TEST(BerekenStartPositie, TheFirstCopyLiesOppositeTheDirectionOfTheCopies)
{
    struct Geval {
        int dx, dy;
        std::int16_t diepte;
        Positie verwacht;
    } gevallen[] = {
        {1, 1, 100, {0, 0}},      {-1, 1, 100, {150, 0}},   {1, -1, 100, {0, 100}},   {-1, -1, 100, {150, 100}},
        {1, 1, 150, {0, 0}},      {-1, 1, 150, {200, 0}},   {1, -1, 150, {0, 150}},   {-1, -1, 150, {200, 150}},
        {-1, -1, 300, {350, 300}}, {-1, -1, 32717, {32767, 32717}},
        // A negative depth turns the rule round.
        {1, 1, -100, {150, 100}}, {-1, 1, -100, {0, 100}},  {1, -1, -100, {150, 0}},  {-1, -1, -100, {0, 0}},
        {1, 1, -32717, {32767, 32717}},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(SchaduwTekst::BerekenStartPositie(g.dx, g.dy, g.diepte), g.verwacht)
            << g.dx << "," << g.dy << " " << g.diepte;
}

TEST(SchaduwDiepte, OnlyWholeNumbersThatAre16BitSafeAndNotZero)
{
    struct Geval {
        const char *tekst;
        std::optional<std::int16_t> verwacht;
    } gevallen[] = {
        {"150", 150},      {" 150 ", 150},    {"150.5", 150},   {"151.5", 152}, {"1e2", 100},
        {"-100", -100},    {"32717", 32717},  {"-32717", -32717},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"0", std::nullopt}, {"0.4", std::nullopt}, {"32718", std::nullopt}, {"40000", std::nullopt},
        {"99999999999", std::nullopt}, {"-32718", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(SchaduwTekst::Diepte(QString::fromUtf8(g.tekst)), g.verwacht) << g.tekst;
}

// ---------------------------------------------------------------- the picture

const Vb::FontSpec Arial32{QStringLiteral("Arial"), 32};
const Vb::Color Blauw = RGB(0, 0, 240);
const QString Tekst = QStringLiteral("HI");

struct Richting {
    int dx, dy;
};
const Richting Richtingen[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

Vb::Surface tekening(const Vb::FontSpec &font = Arial32) { return WitVlak(590, 80, Vb::vbTwips, font); }

// The picture drawn copy by copy, as the steps read.
QImage kopieVoorKopie(const Vb::FontSpec &font, const QString &tekst, int dx, int dy, int diepte, Vb::Color kleur)
{
    Vb::Surface s = tekening(font);
    const Positie p = SchaduwTekst::BerekenStartPositie(dx, dy, std::int16_t(diepte));
    for (int i = 0; i <= diepte; ++i) {
        s.ForeColor = SchaduwTekst::MengKleur(SchaduwTekst::Licht, SchaduwTekst::Donker, i, diepte);
        s.CurrentX = p.X + dx * i;
        s.CurrentY = p.Y + dy * i;
        s.Print(tekst, false);
    }
    s.ForeColor = kleur;
    s.CurrentX = p.X + dx * diepte;
    s.CurrentY = p.Y + dy * diepte;
    s.Print(tekst, false);
    return s.image();
}

TEST(SchaduwTekening, GreyCopiesReachFromTheFrontTextToTheStartInEachDirection)
{
    for (int diepte : {15, 100, 150, 300}) {
        for (const Richting &r : Richtingen) {
            SCOPED_TRACE(testing::Message() << "depth " << diepte << " direction " << r.dx << "," << r.dy);
            Vb::Surface s = tekening();
            const Positie start = SchaduwTekst::Teken(s, Tekst, r.dx, r.dy, std::int16_t(diepte), Blauw);
            EXPECT_EQ(start, SchaduwTekst::BerekenStartPositie(r.dx, r.dy, std::int16_t(diepte)));
            const double tekstX = start.X + r.dx * diepte, tekstY = start.Y + r.dy * diepte;

            // The front text is the text alone at its place, pixel for pixel: no copy lies over it.
            const QImage alleen = Alleen(s, Tekst, tekstX, tekstY);
            const QRect voor = Omvang(s.image(), Blauw);
            ASSERT_FALSE(voor.isEmpty());
            EXPECT_EQ(voor, Omvang(alleen, 0));
            EXPECT_EQ(TestSupport::CountColour(s.image(), Blauw), TestSupport::CountColour(alleen, 0));

            // All ink together is the front text's box stretched to the first copy.
            const QPoint verschuiving(s.toPx(start.X) - s.toPx(tekstX), s.toPx(start.Y) - s.toPx(tekstY));
            const QRect verwacht = voor | voor.translated(verschuiving);
            EXPECT_EQ(Omvang(s.image(), [](Vb::Color c) { return c != Wit; }), verwacht);
            // The copies lie on the side the option names.
            EXPECT_EQ(verschuiving.x() < 0, r.dx == 1);
            EXPECT_EQ(verschuiving.y() < 0, r.dy == 1);
            EXPECT_NEAR(std::abs(verschuiving.x()), diepte / 15.0, 1);
            EXPECT_NEAR(std::abs(verschuiving.y()), diepte / 15.0, 1);

            // No antialiasing: every pixel is white, the text colour or a grey of the ramp.
            std::set<Vb::Color> ramp;
            for (int i = 0; i <= diepte; ++i)
                ramp.insert(SchaduwTekst::MengKleur(SchaduwTekst::Licht, SchaduwTekst::Donker, i, diepte));
            int grijs = 0;
            for (int y = 0; y < s.heightPx(); ++y)
                for (int x = 0; x < s.widthPx(); ++x) {
                    const Vb::Color c = TestSupport::PixelAt(s.image(), x, y);
                    if (c == Wit || c == Blauw)
                        continue;
                    ASSERT_TRUE(ramp.count(c)) << x << "," << y << " " << c;
                    ++grijs;
                }
            EXPECT_GT(grijs, 0);
        }
    }
}

TEST(SchaduwTekening, IsTheSamePictureAsEveryCopyDrawnOneByOne)
{
    Vb::FontSpec schuin = Arial32;
    schuin.Italic = true;
    Vb::FontSpec klein{QStringLiteral("Times New Roman"), 14, true, false, true};
    for (const Vb::FontSpec &font : {Arial32, schuin, klein})
        for (int diepte : {1, 14, 16, 100, 150, 301})
            for (const Richting &r : Richtingen) {
                Vb::Surface s = tekening(font);
                SchaduwTekst::Teken(s, QStringLiteral("Example Schaduwtekst"), r.dx, r.dy, std::int16_t(diepte),
                                    RGB(0, 64, 0));
                ASSERT_EQ(s.image(), kopieVoorKopie(font, QStringLiteral("Example Schaduwtekst"), r.dx, r.dy, diepte,
                                                    RGB(0, 64, 0)))
                    << font.Name.toStdString() << " depth " << diepte << " " << r.dx << "," << r.dy;
            }
}

// Deep shadows of long, large texts: copies that lie wholly beside, above or
// below the picture and characters far beyond its right edge are left out,
// and the picture is still every copy drawn whole.
TEST(SchaduwTekening, WhatLiesOutsideThePictureIsLeftOutWithoutChangingIt)
{
    Vb::FontSpec groot{QStringLiteral("Arial"), 72, true, true};
    Vb::FontSpec reus{QStringLiteral("Times New Roman"), 200, false, false, true};
    const QString lang = QStringLiteral("Example Schaduwtekst ").repeated(10);
    const struct {
        Vb::FontSpec font;
        QString tekst;
        int diepte;
    } gevallen[] = {
        {groot, lang, 1500},                      // first copies below the picture, most characters beyond it
        {Arial32, Tekst, 9000},                   // first copies right of the picture
        {reus, QStringLiteral("Wj\u00c5g"), 600}, // glyphs larger than the picture
        {groot, lang, -400},                       // no copies, only the text
    };
    for (const auto &g : gevallen)
        for (const Richting &r : Richtingen) {
            Vb::Surface s = tekening(g.font);
            SchaduwTekst::Teken(s, g.tekst, r.dx, r.dy, std::int16_t(g.diepte), RGB(0, 64, 0));
            ASSERT_EQ(s.image(), kopieVoorKopie(g.font, g.tekst, r.dx, r.dy, g.diepte, RGB(0, 64, 0)))
                << g.font.Name.toStdString() << " depth " << g.diepte << " " << r.dx << "," << r.dy;
        }
}

TEST(SchaduwTekening, CopiesRightOfThePictureAreNotPrinted)
{
    // Depth 9000 running left: the first copy lies at 603 pixels, right of
    // the 590-pixel picture; only the copies that start inside it are printed.
    Vb::Surface s = tekening();
    int prints = 0;
    s.onChanged = [&prints] { ++prints; };
    SchaduwTekst::Teken(s, Tekst, -1, 1, 9000, Blauw);
    std::set<std::pair<int, int>> binnen;
    const Positie start = SchaduwTekst::BerekenStartPositie(-1, 1, 9000);
    for (int i = 0; i <= 9000; ++i)
        if (s.toPx(start.X - i) < s.widthPx())
            binnen.insert({s.toPx(start.X - i), s.toPx(start.Y + i)});
    EXPECT_LE(prints, 1 + int(binnen.size()) + 1); // the clearing, the copies, the text
}

TEST(SchaduwTekening, TheCopiesDarkenTowardsTheText)
{
    // A full stop is a small square; its shadow of depth 150 runs down and to the right.
    Vb::Surface s = tekening();
    SchaduwTekst::Teken(s, QStringLiteral("."), -1, -1, 150, Blauw);
    const QRect punt = Omvang(s.image(), Blauw);
    ASSERT_FALSE(punt.isEmpty());
    // The corner ten pixels further lies on the farthest copies only (first copy at
    // (200, 150) twips, the text at (50, 0)): copies 0 to 7 share that pixel, the
    // last of them shows.
    EXPECT_EQ(TestSupport::PixelAt(s.image(), punt.right() + 10, punt.bottom() + 10),
              SchaduwTekst::MengKleur(SchaduwTekst::Licht, SchaduwTekst::Donker, 7, 150));
    EXPECT_EQ(TestSupport::PixelAt(s.image(), punt.right() + 11, punt.bottom() + 11), Wit);
    // One pixel beside the text the last copy that reaches it (copy 142, 164.8) shows.
    EXPECT_EQ(TestSupport::PixelAt(s.image(), punt.right() + 1, punt.bottom() + 1), grijs(165));
}

TEST(SchaduwTekening, ANegativeDepthDrawsOnlyTheTextAtItsComputedPlace)
{
    Vb::Surface s = tekening();
    const Positie start = SchaduwTekst::Teken(s, Tekst, 1, 1, -100, Blauw);
    EXPECT_EQ(start, (Positie{150, 100}));
    const QImage alleen = Alleen(s, Tekst, 50, 0);
    EXPECT_EQ(Omvang(s.image(), [](Vb::Color c) { return c != Wit; }), Omvang(alleen, 0));
    EXPECT_EQ(TestSupport::CountColour(s.image(), Blauw), TestSupport::CountColour(alleen, 0));
}

TEST(SchaduwTekening, AnEmptyTextLeavesTheClearedPicture)
{
    Vb::Surface s = tekening();
    s.Line(0, 0, 300, 300, 0, Vb::Surface::FilledBox);
    SchaduwTekst::Teken(s, QString(), 1, 1, 150, Blauw);
    EXPECT_EQ(TestSupport::CountColour(s.image(), Wit), 590 * 80);
}

TEST(SchaduwTekening, TheDeepestShadowStaysWithinTheNumbers)
{
    for (const Richting &r : Richtingen)
        for (int diepte : {SchaduwTekst::GrootsteDiepte, -SchaduwTekst::GrootsteDiepte}) {
            Vb::Surface s = tekening();
            const Positie p = SchaduwTekst::Teken(s, Tekst, r.dx, r.dy, std::int16_t(diepte), Blauw);
            EXPECT_GE(p.X, 0);
            EXPECT_GE(p.Y, 0);
        }
}

} // namespace
