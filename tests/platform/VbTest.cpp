#include "platform/Vb.h"

#include <gtest/gtest.h>

using namespace Vb;

TEST(Vb, RoundsHalfToEven)
{
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
}

TEST(Vb, ConversionsSaturateInsteadOfOverflowing)
{
    EXPECT_EQ(CInt(40000), 32767);
    EXPECT_EQ(CInt(-40000), -32768);
    EXPECT_EQ(CLng(1e12), 2147483647);
    EXPECT_EQ(CLng(std::nan("")), 0);
}

TEST(Vb, ValReadsTheLeadingNumber)
{
    const struct {
        const char *in;
        double out;
    } cases[] = {{" 12.5mm", 12.5}, {"1 2", 12}, {"abc", 0}, {"1e2", 100}, {"", 0}, {"\t-3.25x", -3.25},
                 {"12,5", 12}, {".5", 0.5}, {"7e", 7}, {"  14", 14}, {"9.5", 9.5}, {"12abc", 12}, {"+8", 8}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(Vb, IntegerDivisionTruncatesAndModKeepsTheDividendsSign)
{
    EXPECT_EQ(IntDiv(7, 2), 3);
    EXPECT_EQ(IntDiv(-7, 2), -3);
    EXPECT_EQ(IntDiv(7, -2), -3);
    EXPECT_EQ(IntDiv(2.5, 1), 2);  // operands rounded half to even first
    EXPECT_EQ(IntDiv(7, 0), 0);
    EXPECT_EQ(Mod(7, 3), 1);
    EXPECT_EQ(Mod(-7, 3), -1);
    EXPECT_EQ(Mod(7, -3), 1);
    EXPECT_EQ(Mod(-1, 256), -1);
}

TEST(Vb, ColoursSplitAndCompose)
{
    const Color c = RGB(10, 20, 30);
    EXPECT_EQ(c, 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(Red(c), 10);
    EXPECT_EQ(Green(c), 20);
    EXPECT_EQ(Blue(c), 30);
    EXPECT_EQ(Red(-1), -1);
    EXPECT_EQ(Green(-1), 0);
    EXPECT_EQ(Blue(-1), 0);
    EXPECT_EQ(RGB(300, -5, 255), 255 + 65536 * 255);
    EXPECT_EQ(ToQRgb(RGB(1, 2, 3)) & 0xFFFFFF, 0x010203u);
    EXPECT_EQ(FromQRgb(qRgb(1, 2, 3)), RGB(1, 2, 3));
}

TEST(Vb, NumbersAsText)
{
    EXPECT_EQ(Str(12), QStringLiteral(" 12"));
    EXPECT_EQ(Str(-12), QStringLiteral("-12"));
    EXPECT_EQ(Str(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(NumText(712.5), QStringLiteral("712.5"));
    EXPECT_EQ(NumText(300), QStringLiteral("300"));
}

TEST(Vb, PointsBecomePixelsAsOnA96DpiScreen)
{
    EXPECT_EQ(PointsToPixels(8.25), 11);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(12), 16);
    EXPECT_EQ(PointsToPixels(36), 48);
}
