// The filters compute their channels with whole-number arithmetic that the
// compiler runs on many pixels at once, and the filter menu runs them from a
// source into a destination. Both must give exactly what the plain rule
// gives: the formula in floating point with the language's rounding, applied
// in place pixel by pixel.
#include "Noise.h"
#include "modules/Filters.h"
#include "platform/Gdi.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using TestSupport::PixelAt;
using Vb::Color;
using Vb::RGB;
using Vb::Surface;

namespace {

// A channel rounded half to even and capped to 0..255, as RGB() takes it.
int Kanaal(double v) { return std::clamp(Vb::CLng(v), 0, 255); }

// Every channel value in every channel: pixel x has channels x, x + 85 and x + 170 (mod 256).
Color AlleWaarden(int x) { return RGB(x % 256, (x + 85) % 256, (x + 170) % 256); }

// Each channel of c through f.
Color PerKanaal(Color c, const std::function<double(int)> &f)
{
    return RGB(Kanaal(f(Vb::Red(c))), Kanaal(f(Vb::Green(c))), Kanaal(f(Vb::Blue(c))));
}

} // namespace

TEST(FilterArithmetic, GreyOfEveryChannelSumIsTheRoundedMean)
{
    // One pixel per sum 0 .. 765.
    Surface bron(766, 1);
    for (int som = 0; som < 766; ++som)
        bron.image().setPixel(som, 0, Vb::ToQRgb(RGB(std::min(som, 255), std::clamp(som - 255, 0, 255),
                                                     std::max(som - 510, 0))));
    Surface doel(766, 1);
    Filters::Grijswaarden(bron, doel);
    for (int som = 0; som < 766; ++som) {
        const int g = Kanaal(som / 3.0);
        ASSERT_EQ(PixelAt(doel.image(), som, 0), RGB(g, g, g)) << som;
    }
}

TEST(FilterArithmetic, NeonOfEveryChannelValueIsTheRoundedFormula)
{
    Surface s(256, 1);
    for (int x = 0; x < 256; ++x)
        s.image().setPixel(x, 0, Vb::ToQRgb(AlleWaarden(x)));
    Filters::Neoneffect(s);
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(PixelAt(s.image(), x, 0), PerKanaal(AlleWaarden(x), [](int c) {
                      return std::abs(2 * (255 - 3 * c)) / 5.0 * 3;
                  })) << x;
}

TEST(FilterArithmetic, FadeOfEveryChannelValueAndPercentageIsTheRoundedFormula)
{
    // Row 0 of the undo card holds every channel value; p runs over the
    // slider's whole range and a few values beyond it.
    Surface undo(560, 360, RGB(7, 8, 9));
    for (int x = 0; x < 560; ++x)
        undo.image().setPixel(x, 0, Vb::ToQRgb(AlleWaarden(x)));
    std::vector<int> procenten = {-40, -1, 101, 250};
    for (int p = 0; p <= 100; ++p)
        procenten.push_back(p);
    for (int p : procenten) {
        Surface pic(560, 360, 0x123456);
        Filters::TransparantRichting(pic, undo, std::int16_t(p), 3, 100);
        for (int x = 0; x < 560; ++x)
            ASSERT_EQ(PixelAt(pic.image(), x, 0), PerKanaal(AlleWaarden(x), [p](int c) {
                          return ((100 - p) * 255 + p * c) / 100.0;
                      })) << "p " << p << ", x " << x;
    }
}

TEST(FilterArithmetic, TheMenusSepiaInOnePassIsGreyThenSepia)
{
    const Surface bron = Noise(37, 23, 5);
    Surface tweeStappen(37, 23), eenStap(37, 23, 0xABCDEF);
    Filters::Grijswaarden(bron, tweeStappen);
    Filters::Sepia(tweeStappen);
    Filters::GrijsSepia(bron, eenStap);
    EXPECT_EQ(eenStap.image(), tweeStappen.image());

    // In place, and from a smaller source (the rest reads black).
    Surface zelf = bron;
    Filters::GrijsSepia(zelf, zelf);
    EXPECT_EQ(zelf.image(), tweeStappen.image());
    Surface groter(40, 25, 0xFFFFFF), groterTwee(40, 25, 0xFFFFFF);
    Filters::GrijsSepia(bron, groter);
    Filters::Grijswaarden(bron, groterTwee);
    Filters::Sepia(groterTwee);
    EXPECT_EQ(groter.image(), groterTwee.image());
}

TEST(FilterArithmetic, FromASourceEqualsInPlaceOnACopy)
{
    // Odd and even sizes: the vector loops have a rest, the in-place mirrors a middle row or column.
    for (const QSize size : {QSize(37, 23), QSize(560, 360), QSize(1, 1), QSize(2, 7)}) {
        const Surface bron = Noise(size.width(), size.height(), 9);
        const struct {
            const char *naam;
            std::function<void(Surface &)> opZijnPlek;
            std::function<void(const Surface &, Surface &)> vanBron;
        } filters[] = {
            {"FlipVertikaal", [](Surface &s) { Filters::FlipVertikaal(s); },
             [](const Surface &b, Surface &d) { Filters::FlipVertikaal(b, d); }},
            {"FlipHorizontaal", [](Surface &s) { Filters::FlipHorizontaal(s); },
             [](const Surface &b, Surface &d) { Filters::FlipHorizontaal(b, d); }},
            {"Negatief", [](Surface &s) { Filters::Negatief(s); },
             [](const Surface &b, Surface &d) { Filters::Negatief(b, d); }},
            {"Neoneffect", [](Surface &s) { Filters::Neoneffect(s); },
             [](const Surface &b, Surface &d) { Filters::Neoneffect(b, d); }},
        };
        for (const auto &f : filters) {
            Surface opZijnPlek = bron;
            opZijnPlek.image().detach();
            f.opZijnPlek(opZijnPlek);
            // The destination held other pixels: every one of them is written.
            Surface doel = Noise(size.width(), size.height(), 77);
            f.vanBron(bron, doel);
            EXPECT_EQ(doel.image(), opZijnPlek.image()) << f.naam << " " << size.width() << "x" << size.height();
            EXPECT_EQ(bron.image(), Noise(size.width(), size.height(), 9).image()) << f.naam << ": the source stays";
        }
    }
}

TEST(FilterArithmetic, NegativeAndNeonInPlaceAgreeWithThePlainRuleOnNoise)
{
    const Surface bron = Noise(61, 17, 3);
    Surface negatief = bron, neon = bron;
    Filters::Negatief(negatief);
    Filters::Neoneffect(neon);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 61; ++x) {
            const Color c = PixelAt(bron.image(), x, y);
            ASSERT_EQ(PixelAt(negatief.image(), x, y), PerKanaal(c, [](int v) { return 255 - v; }));
            ASSERT_EQ(PixelAt(neon.image(), x, y),
                      PerKanaal(c, [](int v) { return std::abs(2 * (255 - 3 * v)) / 5.0 * 3; }));
        }
}

TEST(FilterArithmetic, AlphablendOverAColourIsTheRoundedMixOfEveryChannelValue)
{
    // Every channel value against a colour with a low, a zero and a high channel.
    Surface bron(256, 1);
    for (int x = 0; x < 256; ++x)
        bron.image().setPixel(x, 0, Vb::ToQRgb(AlleWaarden(x)));
    const Color achtergrond = RGB(90, 0, 255);
    for (int a : {0, 1, 100, 127, 128, 155, 254, 255}) {
        Surface doel(256, 1);
        Filters::AlphablendOpKleur(bron.image(), doel.image(), achtergrond, a);
        for (int x = 0; x < 256; ++x) {
            const Color s = AlleWaarden(x);
            auto meng = [a](int c, int k) { return Kanaal((c * a + k * (255 - a)) / 255.0); };
            ASSERT_EQ(PixelAt(doel.image(), x, 0), RGB(meng(Vb::Red(s), 90), meng(Vb::Green(s), 0),
                                                      meng(Vb::Blue(s), 255)))
                << "alpha " << a << " pixel " << x;
        }
    }
}

TEST(FilterArithmetic, AlphablendOverAColourIsThePlatformsBlendOverTheClearedPicture)
{
    // Widths around the 16 pixels done at once, a source smaller than the
    // picture (the rest is the plain colour), and whether anything changed.
    const struct {
        int bw, bh, w, h;
    } sizes[] = {{1, 1, 1, 1}, {7, 3, 7, 3}, {16, 2, 16, 2}, {17, 5, 17, 5}, {560, 360, 560, 360}, {5, 3, 21, 4}};
    for (const auto &size : sizes)
        for (Color achtergrond : {Color(0), Color(0xFFFFFF), RGB(90, 0, 200)})
            for (int a : {0, 1, 155, 255}) {
                const Surface bron = Noise(size.bw, size.bh, 40);
                Surface verwacht(size.w, size.h);
                verwacht.BackColor = achtergrond;
                verwacht.Cls();
                Gdi::AlphaBlend(verwacht, 0, 0, size.bw, size.bh, bron, 0, 0, size.bw, size.bh, a);
                Surface doel = Noise(size.w, size.h, 41);
                EXPECT_TRUE(Filters::AlphablendOpKleur(bron.image(), doel.image(), achtergrond, a));
                EXPECT_EQ(doel.image(), verwacht.image())
                    << size.bw << "x" << size.bh << " in " << size.w << "x" << size.h << " alpha " << a;
                EXPECT_FALSE(Filters::AlphablendOpKleur(bron.image(), doel.image(), achtergrond, a))
                    << "the same blend again changes nothing";
            }
}
