// The clipart window's strip rules: which clipart a press in the strip view
// picks, the clipart cut from the strip at 1:1, and the first-letter filter.
#include "objectmakers/kern/Clipartstrook.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Clipartstrook::CelBreedte;
using Clipartstrook::CelHoogte;

const Vb::Color Wit = Vb::RGB(255, 255, 255);

TEST(Clipartstrook, APressPicksTheClipartOfItsBand)
{
    // Band k runs from 110 k + 5 to 110 k + 105 across and from 5 to 115 down, ends left out.
    const struct {
        double x, y;
        int offset;
    } gevallen[] = {{50, 60, 0},   {116, 60, 165}, {225.5, 60, 330}, {300, 6, 330}, {430, 114, 495},
                    {540, 60, 660}, {105, 60, 0},   {115, 60, 0},     {225, 60, 0},  {440, 60, 0},
                    {300, 5, 0},    {300, 115, 0},  {549, 60, 0},     {-3, 60, 0},   {300, -10, 0}};
    for (const auto &g : gevallen)
        EXPECT_EQ(Clipartstrook::KeuzeOffset(g.x, g.y), g.offset) << g.x << ", " << g.y;
}

// A strip two rows high: cell k is the grey 40 k, with a black first column.
QImage Strook(int breedte)
{
    QImage strook(breedte, 2, QImage::Format_RGB32);
    for (int x = 0; x < breedte; ++x)
        for (int y = 0; y < 2; ++y) {
            const int k = x / CelBreedte;
            strook.setPixel(x, y, x % CelBreedte == 0 ? qRgb(0, 0, 0) : qRgb(40 * k, 40 * k, 40 * k));
        }
    return strook;
}

TEST(Clipartstrook, TheClipartIsCutAtFullSizeAndWhiteWhereTheStripEnds)
{
    const struct {
        const char *wat;
        int strookBreedte, offset;
        int gevuld; // the columns the strip fills, the rest white
        Vb::Color kleur;
    } gevallen[] = {
        {"the first", 5 * CelBreedte, 0, CelBreedte, Vb::RGB(0, 0, 0)},
        {"the third", 5 * CelBreedte, 330, CelBreedte, Vb::RGB(80, 80, 80)},
        {"the last", 5 * CelBreedte, 660, CelBreedte, Vb::RGB(160, 160, 160)},
        {"a strip that ends early", 700, 660, 40, Vb::RGB(160, 160, 160)},
        {"a strip that ends before it", 600, 660, 0, Wit},
    };
    for (const auto &g : gevallen) {
        const QImage cel = Clipartstrook::Knip(Strook(g.strookBreedte), g.offset);
        ASSERT_EQ(cel.size(), QSize(CelBreedte, CelHoogte)) << g.wat;
        QImage verwacht(CelBreedte, CelHoogte, QImage::Format_RGB32);
        verwacht.fill(Vb::ToQRgb(Wit));
        for (int x = 0; x < g.gevuld; ++x)
            for (int y = 0; y < 2; ++y)
                verwacht.setPixel(x, y, x == 0 ? qRgb(0, 0, 0) : Vb::ToQRgb(g.kleur));
        EXPECT_EQ(cel, verwacht) << g.wat;
    }
    // Without a strip the clipart is white.
    EXPECT_EQ(TestSupport::CountColour(Clipartstrook::Knip(QImage(), 0), Wit), CelBreedte * CelHoogte);
}

TEST(Clipartstrook, TheFilterLooksAtTheFirstLetterOnly)
{
    const struct {
        const char *naam, *filter;
        bool past;
    } gevallen[] = {{"Auto", "?", true},  {"", "?", true},      {"auto", "A", true},   {"Auto", "a", true},
                    {"Boot", "A", false}, {"Auto", "Ab", true}, {"Auto", "", false},   {"", "A", false},
                    {"?x", "?", true},    {"1e", "1", true},    {"Étage", "é", true}, {"Etage", "É", false}};
    for (const auto &g : gevallen)
        EXPECT_EQ(Clipartstrook::PastBijFilter(QString::fromUtf8(g.naam), QString::fromUtf8(g.filter)), g.past)
            << g.naam << " / " << g.filter;
}

} // namespace
