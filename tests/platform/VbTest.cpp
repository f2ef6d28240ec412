/*
 * Tests the conversion, number-text and colour helpers in namespace Vb: half-to-even rounding,
 * saturating conversions, Val's reading of a leading number, Str and NumText, integer division and
 * Mod, colour packing with red in the low byte, and point-to-pixel sizes. One test runs Val,
 * NumText and Str under a C library numeric locale with a decimal comma. CommaLocale sets that
 * locale for its lifetime, building one with localedef if none is installed, and its destructor
 * restores the saved locale.
 */
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace Vb;

TEST(Vb, RoundsHalfToEven)
{
    // Ties go to the even neighbour on both sides of zero, so 2.5 gives 2 and 3.5 gives 4;
    // anything off the tie, such as 2.4999 or 2.5001, goes to the nearest integer.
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
    // Out-of-range values clamp to the 16-bit range for CInt and the 32-bit range for CLng, and
    // NaN gives 0.
    EXPECT_EQ(CInt(40000), 32767);
    EXPECT_EQ(CInt(-40000), -32768);
    EXPECT_EQ(CLng(1e12), 2147483647);
    EXPECT_EQ(CLng(std::nan("")), 0);
}

TEST(Vb, ValReadsTheLeadingNumber)
{
    // Spaces, tabs and line breaks are skipped even between digits ('1 2' is 12, '3 . 5' is 3.5).
    // A comma or a second point ends the number, 'd' marks an exponent like 'e', and a bare
    // exponent is dropped. Text with no leading number gives 0.
    const struct {
        const char *in;
        double out;
    } cases[] = {{" 12.5mm", 12.5}, {"1 2", 12}, {"abc", 0}, {"1e2", 100}, {"", 0}, {"\t-3.25x", -3.25},
                 {"12,5", 12}, {".5", 0.5}, {"7e", 7}, {"  14", 14}, {"9.5", 9.5}, {"12abc", 12}, {"+8", 8},
                 {"- 5", -5}, {"--5", 0}, {".", 0}, {"1.2.3", 1.2}, {"1e+2", 100}, {"1E-2", 0.01}, {"1d2", 100},
                 {"2e1x", 20}, {"\r\n 3", 3}, {"3 . 5", 3.5}, {"€5", 0}, {"0012", 12}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

namespace {

// Switches the C library's number format to one with a decimal comma for the
// life of the object, as a Dutch desktop does for the program.
class CommaLocale {
public:
    CommaLocale()
    {
        // setlocale returns a pointer into a buffer that later calls may overwrite, so the name is
        // copied for use() and the destructor to restore.
        old_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char *name : {"nl_NL.UTF-8", "nl_NL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL"})
            if (use(name))
                return;
        // None installed: build a Dutch one in a private folder when the system can.
        if (!QFile::exists(QStringLiteral("/usr/share/i18n/locales/nl_NL")) || !dir_.isValid())
            return;
        const QString target = QDir(dir_.path()).filePath(QStringLiteral("nl_NL.UTF-8"));
        // A negative result means localedef could not be started or crashed. A failing exit code
        // goes on, and use() then finds out whether a comma locale exists.
        if (QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("nl_NL"),
                                                            QStringLiteral("-f"), QStringLiteral("UTF-8"), target}) < 0)
            return;
        qputenv("LOCPATH", QFile::encodeName(dir_.path()));
        use("nl_NL.UTF-8");
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, old_.c_str());
        qunsetenv("LOCPATH");
    }
    bool active() const { return active_; }

private:
    bool use(const char *name)
    {
        // A locale counts only if it loads and its decimal point is a comma. Otherwise the saved
        // locale comes back, so a failed try leaves no trace.
        active_ = std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',';
        if (!active_)
            std::setlocale(LC_NUMERIC, old_.c_str());
        return active_;
    }
    std::string old_;
    QTemporaryDir dir_;
    bool active_ = false;
};

} // namespace

TEST(Vb, ValReadsAPointWhateverTheUsersLocale)
{
    CommaLocale dutch;
    if (!dutch.active())
        GTEST_SKIP() << "no locale with a decimal comma can be made on this system";
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("712.5")), 712.5);
    // Even under the comma locale, a comma ends the number, and NumText and Str write a point.
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("12,5")), 12);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("-0.25e1")), -2.5);
    EXPECT_EQ(NumText(712.5), QStringLiteral("712.5"));
    EXPECT_EQ(Str(-0.5), QStringLiteral("-.5"));
}

TEST(Vb, IntegerDivisionTruncatesAndModKeepsTheDividendsSign)
{
    const struct {
        double a, b;
        int quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1},       {-7, 2, -3, -1},   {7, -2, -3, 1},     {-7, -2, 3, -1},
        {6, 3, 2, 0},       {-6, 3, -2, 0},    {1, 256, 0, 1},     {-1, 256, 0, -1},
        {65535, 256, 255, 255}, {2.5, 1, 2, 0}, // operands rounded half to even first: 2 \ 1
        {3.5, 2, 2, 0},     {7.5, 2, 4, 0},    {7, 2.5, 3, 1},     {7, 0, 0, 0}, // by zero: 0, no fault
        {2147483647, 1, 2147483647, 0},        {-2147483648.0, -1, 2147483647, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
}

TEST(Vb, ColoursSplitAndCompose)
{
    // Red is the low byte and blue the third. The colour -1 splits into red -1 with green and blue
    // 0, and is left out of the round trips below.
    const struct {
        Color c;
        int r, g, b;
    } cases[] = {
        {0, 0, 0, 0},
        {0xFFFFFF, 255, 255, 255},
        {10 + 256 * 20 + 65536 * 30, 10, 20, 30},
        {0x0000FF, 255, 0, 0}, // red is the low byte
        {0xFF0000, 0, 0, 255},
        {0x808080, 128, 128, 128},
        {-1, -1, 0, 0}, // the invalid colour
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Red(c.c), c.r) << c.c;
        EXPECT_EQ(Green(c.c), c.g) << c.c;
        EXPECT_EQ(Blue(c.c), c.b) << c.c;
        if (c.c >= 0) {
            EXPECT_EQ(RGB(c.r, c.g, c.b), c.c);
            EXPECT_EQ(c.r + 256 * c.g + 65536 * c.b, c.c);
            // Qt's order is the reverse: converted at one place, both ways.
            EXPECT_EQ(ToQRgb(c.c), qRgb(c.r, c.g, c.b));
            EXPECT_EQ(FromQRgb(qRgb(c.r, c.g, c.b)), c.c);
        }
    }
}

TEST(Vb, RgbCapsEveryChannel)
{
    // Each channel is clamped to 0..255 before packing, so 300 becomes 255 and -5 becomes 0.
    const struct {
        int r, g, b;
        Color c;
    } cases[] = {
        {300, -5, 255, 255 + 65536 * 255},
        {256, 256, 256, 0xFFFFFF},
        {-1, -1, -1, 0},
        {-1000, 1000, 0, 256 * 255},
        {1, 2, 3, 1 + 256 * 2 + 65536 * 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RGB(c.r, c.g, c.b), c.c) << c.r << "," << c.g << "," << c.b;
}

TEST(Vb, NumbersAsText)
{
    // Str puts a space before a non-negative number and drops the zero before a point, while
    // NumText writes the plain form. 0.1 + 0.2 prints as 0.3 but is not that double, so it is kept
    // out of the read-back check.
    const struct {
        double v;
        const char *str, *text;
    } cases[] = {
        {12, " 12", "12"},        {-12, "-12", "-12"},       {0, " 0", "0"},
        {0.5, " .5", "0.5"},      {-0.5, "-.5", "-0.5"},     {712.5, " 712.5", "712.5"},
        {300, " 300", "300"},     {4860.25, " 4860.25", "4860.25"}, {0.1 + 0.2, " .3", "0.3"},
        {1e6, " 1000000", "1000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Str(c.v), QString::fromLatin1(c.str)) << c.v;
        EXPECT_EQ(NumText(c.v), QString::fromLatin1(c.text)) << c.v;
        if (c.v != 0.1 + 0.2) { // 15 digits: what is written reads back the same
            EXPECT_EQ(Val(NumText(c.v)), c.v) << c.v;
        }
    }
}

TEST(Vb, PointsBecomePixelsAsOnA96DpiScreen)
{
    // Points times 96/72: 8.25 gives exactly 11, 12 gives 16, and 10 gives 13.33, which becomes
    // 13.
    EXPECT_EQ(PointsToPixels(8.25), 11);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(12), 16);
    EXPECT_EQ(PointsToPixels(36), 48);
}
