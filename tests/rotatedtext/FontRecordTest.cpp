// The platform's font record: what each field does to the letters drawn.
#include "RotatedText.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <climits>

using namespace Pixels;
using RotatedText::Font;
using RotatedText::Referentie;

namespace {

const QString Tekst = QStringLiteral("HHHHH");

QImage teken(const Gdi::LogFont &lf, const QString &tekst = Tekst, int x = 100, int y = 100, Vb::Color fore = 0)
{
    return Referentie(200, 200, 0xFFFFFF, fore, x, y, tekst, lf);
}

double cel(const QFont &f)
{
    const QFontMetricsF fm(f);
    return fm.ascent() + fm.descent();
}

TEST(FontRecord, PositiveHeightIsTheCellNegativeTheEmZeroTheDefault)
{
    // A cell of 30 holds ascent and descent: its em is smaller than 30.
    const QFont celFont = Gdi::FontFromLogFont(Font(30, 0, 0));
    EXPECT_NEAR(cel(celFont), 30, 0.75);
    EXPECT_LT(celFont.pixelSize(), 30);
    EXPECT_GE(celFont.pixelSize(), 26);
    // A negative height is the em itself.
    EXPECT_EQ(Gdi::FontFromLogFont(Font(-30, 0, 0)).pixelSize(), 30);
    // The cell follows each face's own proportions.
    for (const char *face : {"Times New Roman", "Courier New", "Comic Sans MS"})
        EXPECT_NEAR(cel(Gdi::FontFromLogFont(Font(40, 0, 0, QString::fromLatin1(face)))), 40, 0.75) << face;
    // Height 0 is the default cell of 16 pixels.
    EXPECT_EQ(Gdi::FontFromLogFont(Font(0, 0, 0)), Gdi::FontFromLogFont(Font(Gdi::DefaultCellHeight, 0, 0)));
    EXPECT_EQ(teken(Font(0, 0, 0)), teken(Font(16, 0, 0)));

    // The ink of capitals: a cell of 30 draws smaller letters than an em of 30.
    const Ink klein = InkOf(teken(Font(30, 0, 0)), 0);
    const Ink groot = InkOf(teken(Font(-30, 0, 0)), 0);
    EXPECT_LT(klein.b - klein.t, groot.b - groot.t);
    EXPECT_LT(klein.r - klein.l, groot.r - groot.l);
}

TEST(FontRecord, HeightsAndWidthsBeyondTheBoundAreLimited)
{
    const int grens = Gdi::MaxFontPixels;
    EXPECT_EQ(Gdi::FontFromLogFont(Font(-grens - 1, 0, 0)).pixelSize(), grens);
    EXPECT_EQ(Gdi::FontFromLogFont(Font(INT_MIN, 0, 0)).pixelSize(), grens);
    EXPECT_EQ(Gdi::FontFromLogFont(Font(INT_MAX, 0, 0)), Gdi::FontFromLogFont(Font(grens, 0, 0)));
    Gdi::LogFont breed = Font(-20, 0, 0);
    breed.Width = INT_MAX;
    Gdi::LogFont grensBreed = breed;
    grensBreed.Width = grens;
    EXPECT_EQ(Gdi::FontFromLogFont(breed), Gdi::FontFromLogFont(grensBreed));
    breed.Width = INT_MIN;
    EXPECT_EQ(Gdi::FontFromLogFont(breed), Gdi::FontFromLogFont(grensBreed));

    // Drawing at the limits, turned or not, finishes and stays on the surface.
    for (int height : {INT_MIN, INT_MAX, -grens, grens}) {
        for (int width : {0, INT_MAX}) {
            for (int escapement : {0, 450, INT_MIN}) {
                Gdi::LogFont lf = Font(height, 0, escapement);
                lf.Width = width;
                const QImage img = teken(lf, QStringLiteral("Voorbeeld"), 10, 10);
                EXPECT_EQ(img.size(), QSize(200, 200));
            }
        }
    }
}

TEST(FontRecord, WeightZeroIsNormalAndSixHundredIsBold)
{
    EXPECT_EQ(Gdi::FontFromLogFont(Font(-20, 0, 0)).weight(), QFont::Normal);
    EXPECT_EQ(teken(Font(-20, 0, 0)), teken(Font(-20, Gdi::FW_NORMAL, 0)));
    EXPECT_EQ(Gdi::FontFromLogFont(Font(-20, Gdi::FW_BOLD, 0)).weight(), QFont::Bold);
    EXPECT_EQ(Gdi::FontFromLogFont(Font(-20, 600, 0)).weight(), QFont::DemiBold);
    // The faces here have no demibold: 600 takes the bold letters.
    const int normaal = InkOf(teken(Font(-20, Gdi::FW_NORMAL, 0)), 0).count;
    const int zeshonderd = InkOf(teken(Font(-20, 600, 0)), 0).count;
    EXPECT_GT(zeshonderd, normaal * 5 / 4);
    EXPECT_EQ(teken(Font(-20, 600, 0)), teken(Font(-20, Gdi::FW_BOLD, 0)));
}

TEST(FontRecord, OnlyTheAntialiasedQualitiesBlendTheEdges)
{
    const Vb::Color rood = Vb::RGB(255, 0, 0);
    for (int quality : {Gdi::DEFAULT_QUALITY, Gdi::DRAFT_QUALITY, Gdi::PROOF_QUALITY, Gdi::NONANTIALIASED_QUALITY}) {
        // Small and large letters, level and turned, with their underline.
        for (int height : {30, 100}) {
            for (int escapement : {0, 300}) {
                Gdi::LogFont lf = Font(height, Gdi::FW_BOLD, escapement);
                lf.Quality = quality;
                lf.Underline = true;
                const QImage img = teken(lf, QStringLiteral("Voorbeeld"), 20, 120, rood);
                EXPECT_EQ(ColoursOf(img), (std::set<Vb::Color>{rood, 0xFFFFFF}))
                    << quality << " " << height << " " << escapement;
            }
        }
    }
    for (int quality : {Gdi::ANTIALIASED_QUALITY, Gdi::CLEARTYPE_QUALITY}) {
        Gdi::LogFont lf = Font(30, Gdi::FW_BOLD, 0);
        lf.Quality = quality;
        const std::set<Vb::Color> kleuren = ColoursOf(teken(lf, QStringLiteral("Voorbeeld"), 20, 120, rood));
        EXPECT_GT(kleuren.size(), 4u) << quality;
        // The blends lie between the text colour and the background: full red, green equal to blue.
        for (Vb::Color c : kleuren) {
            EXPECT_EQ(Vb::Red(c), 255) << std::hex << c;
            EXPECT_EQ(Vb::Green(c), Vb::Blue(c)) << std::hex << c;
        }
    }
}

TEST(FontRecord, EscapementTurnsCounterClockwiseAboutTheCellCorner)
{
    const Gdi::LogFont lf = Font(-20, 0, 0);
    const QFontMetrics fm(Gdi::FontFromLogFont(lf));
    const int lengte = fm.horizontalAdvance(Tekst);

    // At 90 degrees the text rises from its pivot, the letters right of it.
    const Ink op = InkOf(teken(Font(-20, 0, 900)), 0);
    ASSERT_GT(op.count, 0);
    EXPECT_LE(op.b, 100);
    EXPECT_GE(op.t, 100 - lengte);
    EXPECT_LT(op.t, 100 - lengte + 5);
    EXPECT_GE(op.l, 100);
    EXPECT_LE(op.r, 100 + fm.height());
    // At 270 it runs down, the letters left of the pivot.
    const Ink neer = InkOf(teken(Font(-20, 0, 2700)), 0);
    EXPECT_GE(neer.t, 100);
    EXPECT_LE(neer.b, 100 + lengte);
    EXPECT_LE(neer.r, 100);
    // At 30 degrees the end of the text lies up and to the right.
    const Ink schuin = InkOf(teken(Font(-20, 0, 300)), 0);
    EXPECT_GT(schuin.r, 100 + lengte * 3 / 4);
    EXPECT_LT(schuin.t, 100 - lengte / 3);

    // Whole turns change nothing; a negative angle turns clockwise.
    EXPECT_EQ(teken(Font(-20, 0, 900 + 3600)), teken(Font(-20, 0, 900)));
    EXPECT_EQ(teken(Font(-20, 0, -900)), teken(Font(-20, 0, 2700)));
    EXPECT_EQ(teken(Font(-20, 0, 3600)), teken(Font(-20, 0, 0)));
    // The orientation does not turn the letters apart from the baseline.
    Gdi::LogFont gedraaid = Font(-20, 0, 900);
    gedraaid.Orientation = 0;
    EXPECT_EQ(teken(gedraaid), teken(Font(-20, 0, 900)));
}

TEST(FontRecord, WidthSetsTheAverageCharacterWidth)
{
    const Ink natuurlijk = InkOf(teken(Font(-30, 0, 0), QStringLiteral("Voorbeeld"), 0, 50), 0);
    const QFont basis = Gdi::FontFromLogFont(Font(-30, 0, 0));
    const int gemiddeld = QFontMetrics(basis).averageCharWidth();
    for (int factor : {2, 4}) {
        Gdi::LogFont smal = Font(-30, 0, 0);
        smal.Width = gemiddeld / factor;
        const Ink k = InkOf(teken(smal, QStringLiteral("Voorbeeld"), 0, 50), 0);
        const int breedte = k.r - k.l + 1, natuurlijkeBreedte = natuurlijk.r - natuurlijk.l + 1;
        EXPECT_NEAR(breedte, natuurlijkeBreedte / factor, natuurlijkeBreedte / factor / 5 + 2) << factor;
        // The height stays.
        EXPECT_NEAR(k.b - k.t, natuurlijk.b - natuurlijk.t, 1) << factor;
        // A negative width counts by its size.
        Gdi::LogFont negatief = smal;
        negatief.Width = -smal.Width;
        EXPECT_EQ(teken(negatief, QStringLiteral("Voorbeeld"), 0, 50), teken(smal, QStringLiteral("Voorbeeld"), 0, 50));
    }
}

TEST(FontRecord, StylesAndFaces)
{
    Gdi::LogFont lf = Font(-30, 0, 0);
    const Ink plat = InkOf(teken(lf), 0);
    lf.Underline = true;
    const Ink onder = InkOf(teken(lf), 0);
    EXPECT_GT(onder.b, plat.b); // the line lies below the baseline
    lf.Underline = false;
    lf.StrikeOut = true;
    const QImage doorgestreept = teken(lf);
    // The line crosses the gaps between the letters, above the baseline.
    const QImage gewoon = teken(Font(-30, 0, 0));
    int gatenGekruist = 0;
    for (int x = plat.l; x <= plat.r; ++x) {
        bool leeg = true, gekruist = false;
        for (int y = plat.t; y <= plat.b; ++y) {
            leeg = leeg && TestSupport::PixelAt(gewoon, x, y) == 0xFFFFFF;
            gekruist = gekruist || TestSupport::PixelAt(doorgestreept, x, y) == 0;
        }
        gatenGekruist += leeg && gekruist;
    }
    EXPECT_GT(gatenGekruist, 4);
    lf.StrikeOut = false;
    lf.Italic = true;
    EXPECT_TRUE(Gdi::FontFromLogFont(lf).italic());
    EXPECT_NE(teken(lf), teken(Font(-30, 0, 0)));

    // No face: the platform's Arial. An unknown face falls back to an installed one.
    EXPECT_EQ(teken(Font(-30, 0, 0, QString())), teken(Font(-30, 0, 0, QStringLiteral("Arial"))));
    EXPECT_GT(InkOf(teken(Font(-30, 0, 0, QStringLiteral("Geen Bestaand Lettertype"))), 0).count, 0);
    EXPECT_NE(teken(Font(-30, 0, 0, QStringLiteral("Courier New"))), teken(Font(-30, 0, 0)));
}

} // namespace
