// The card sheets: where each card lands, in twips, from the recorded printer
// calls and from the PDF itself.
#include "PrintTestSupport.h"
#include "printing/kern/Kaartvellen.h"

#include <QFile>

using namespace PrintTest;
using Kaartvellen::Plek;

namespace {

const QDateTime Moment(QDate(2018, 12, 6), QTime(9, 5, 7));

class Kaartvel : public Fixture {
protected:
    std::vector<Plek> kaarten() const
    {
        std::vector<Plek> out;
        for (const auto &c : calls(QStringLiteral("PaintPicture")))
            out.push_back({c.x, c.y});
        return out;
    }
};

std::vector<Plek> Rooster(const std::vector<double> &xs, const std::vector<double> &ys)
{
    std::vector<Plek> out;
    for (double y : ys)
        for (double x : xs)
            out.push_back({x, y});
    return out;
}

} // namespace

TEST(Raster, WrapsOnlyWhenTheNextLeftEdgeIsPastTheLimit)
{
    // 690 + 3 * 4570 = 14400 exactly: still in the row.
    const auto p = Kaartvellen::Raster(6, 690, 1200, 4570, 3180, 14400);
    const std::vector<Plek> expected = {{690, 1200}, {5260, 1200}, {9830, 1200}, {14400, 1200}, {690, 4380}, {5260, 4380}};
    EXPECT_EQ(p, expected);
    const auto q = Kaartvellen::Raster(4, 690, 1200, 4571, 3180, 14400);
    EXPECT_EQ(q[3], (Plek{690, 4380}));
}

TEST(KopTekst, TimeIn24HoursAndDateWithMonthsNotMinutes)
{
    EXPECT_EQ(Kaartvellen::KopTekst(QStringLiteral("Divudevuvove"), Moment), QStringLiteral("Divudevuvove / 09:05:07 / 06-12-2018"));
    EXPECT_EQ(Kaartvellen::KopTekst(QStringLiteral("Pelmorant"), QDateTime(QDate(2024, 1, 31), QTime(23, 59, 1))),
              QStringLiteral("Pelmorant / 23:59:01 / 31-01-2024"));
}

TEST_F(Kaartvel, NineCardsWithTheDefaultSettings)
{
    ASSERT_TRUE(Kaartvellen::Print9PerA4(printer(), Kaart(0xFF), false, Moment));
    EXPECT_EQ(kaarten(), Rooster({690, 5580, 10470}, {1200, 4380, 7560}));
    for (const auto &c : calls(QStringLiteral("PaintPicture"))) {
        EXPECT_EQ(c.w, 4860);
        EXPECT_EQ(c.h, 3150);
    }
    EXPECT_TRUE(calls(QStringLiteral("Box")).empty()) << "no border unless asked";
    const auto kop = calls(QStringLiteral("Print"));
    ASSERT_EQ(kop.size(), 1u);
    ExpectTekst(kop[0], QStringLiteral("Divudevuvove / 09:05:07 / 06-12-2018"), 600, 300, QStringLiteral("Arial;12;bold"),
                Vb::RGB(90, 90, 90));
    const auto o = calls(QStringLiteral("Orientation"));
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].x, Printer::vbPRORLandscape);
    EXPECT_EQ(printer().PagesPrinted(), 1);
}

TEST_F(Kaartvel, TenPortraitCardsFromTheMargins)
{
    ASSERT_TRUE(Kaartvellen::Print10Staand(printer(), Kaart(0xFF), false));
    EXPECT_EQ(kaarten(), Rooster({300, 5190}, {300, 3480, 6660, 9840, 13020}));
    EXPECT_TRUE(calls(QStringLiteral("Print")).empty()) << "no header on the portrait sheet";
    EXPECT_EQ(calls(QStringLiteral("Orientation")).at(0).x, Printer::vbPRORPortrait);

    printer().ClearCalls();
    Algemeen::MargeLinks = 712.5;
    Algemeen::MargeBoven = 57;
    ASSERT_TRUE(Kaartvellen::Print10Staand(printer(), Kaart(0xFF), false));
    EXPECT_EQ(kaarten().front(), (Plek{712.5, 57}));
    EXPECT_EQ(kaarten()[2], (Plek{712.5, 57 + 3180}));
}

TEST_F(Kaartvel, RowWrapFollowsCardWidthAndGap)
{
    // 50 mm cards: five in the first row (15090 > 14400 wraps), four in the second.
    Algemeen::KaartBreedte = 2850;
    ASSERT_TRUE(Kaartvellen::Print9PerA4(printer(), Kaart(0xFF), false, Moment));
    auto k = kaarten();
    ASSERT_EQ(k.size(), 9u);
    const double xs[] = {690, 3570, 6450, 9330, 12210, 690, 3570, 6450, 9330};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(k[std::size_t(i)].x, xs[i]) << i;
        EXPECT_EQ(k[std::size_t(i)].y, i < 5 ? 1200 : 4380) << i;
    }
    // A next left edge of exactly 14400 stays in the row.
    printer().ClearCalls();
    Algemeen::KaartBreedte = 4540;
    ASSERT_TRUE(Kaartvellen::Print9PerA4(printer(), Kaart(0xFF), false, Moment));
    k = kaarten();
    EXPECT_EQ(k[3], (Plek{14400, 1200}));
    EXPECT_EQ(k[4], (Plek{690, 4380}));
    // Portrait: the same test against 9000.
    printer().ClearCalls();
    Algemeen::KaartBreedte = 4350; // 300 + 2 * 4350 + 2 * 0 = 9000
    Algemeen::TussenruimteHor = 0;
    ASSERT_TRUE(Kaartvellen::Print10Staand(printer(), Kaart(0xFF), false));
    k = kaarten();
    EXPECT_EQ(k[2], (Plek{9000, 300}));
    EXPECT_EQ(k[3], (Plek{300, 3480}));
}

TEST_F(Kaartvel, BordersOnlyWhenAskedInTheBorderColourOnTheCardEdges)
{
    Algemeen::RandKleurR = 10;
    Algemeen::RandKleurG = 20;
    Algemeen::RandKleurB = 30;
    for (bool staand : {false, true}) {
        printer().ClearCalls();
        ASSERT_TRUE(staand ? Kaartvellen::Print10Staand(printer(), Kaart(0xFF), true)
                           : Kaartvellen::Print9PerA4(printer(), Kaart(0xFF), true, Moment));
        const auto boxes = calls(QStringLiteral("Box"));
        const auto cards = calls(QStringLiteral("PaintPicture"));
        ASSERT_EQ(boxes.size(), cards.size());
        ASSERT_EQ(boxes.size(), staand ? 10u : 9u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            ExpectPlek(boxes[i], cards[i].x, cards[i].y, cards[i].x + 4860, cards[i].y + 3150); // corners
            EXPECT_EQ(boxes[i].colour, Vb::RGB(10, 20, 30));
        }
    }
}

TEST_F(Kaartvel, EnlargementWithItsHeaderIgnoresTheSettings)
{
    Algemeen::KaartBreedte = 1000;
    Algemeen::MargeLinks = 5000;
    ASSERT_TRUE(Kaartvellen::PrintVergroting(printer(), Kaart(0xFF), Moment));
    const auto cards = calls(QStringLiteral("PaintPicture"));
    ASSERT_EQ(cards.size(), 1u);
    ExpectPlek(cards[0], 450, 900, 15900, 10050);
    const auto kop = calls(QStringLiteral("Print"));
    ASSERT_EQ(kop.size(), 1u);
    ExpectTekst(kop[0], QStringLiteral("Pelmorant / 09:05:07 / 06-12-2018"), 450, 300, QStringLiteral("Arial;12;bold"),
                Vb::RGB(0, 0, 90));
    EXPECT_TRUE(calls(QStringLiteral("Box")).empty());
    EXPECT_EQ(calls(QStringLiteral("Orientation")).at(0).x, Printer::vbPRORLandscape);
}

// The paper itself: at 144 dots per inch one pixel is 10 twips.
namespace {
bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
bool IsWhite(QRgb p) { return qRed(p) > 240 && qGreen(p) < 256 && qGreen(p) > 240 && qBlue(p) > 240; }
bool IsBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120; }
} // namespace

TEST_F(Kaartvel, NineCardSheetInThePdf)
{
    Algemeen::RandKleurR = 0;
    Algemeen::RandKleurG = 0;
    Algemeen::RandKleurB = 255;
    ASSERT_TRUE(Kaartvellen::Print9PerA4(printer(), Kaart(Vb::RGB(255, 0, 0)), true, Moment));
    ASSERT_EQ(PdfPages(pdf()), 1);
    const QImage page = PdfPage(pdf(), 1, 144);
    ASSERT_GT(page.width(), page.height()) << "landscape";
    for (int x : {69, 558, 1047})
        for (int y : {120, 438, 756}) {
            // Inside each card, near its corners; paper just outside; the blue border on the edge.
            EXPECT_TRUE(IsRed(page.pixel(x + 3, y + 3))) << x << "," << y;
            EXPECT_TRUE(IsRed(page.pixel(x + 482, y + 311))) << x << "," << y;
            EXPECT_FALSE(IsRed(page.pixel(x - 3, y + 150))) << x << "," << y;
            EXPECT_FALSE(IsRed(page.pixel(x + 150, y - 3))) << x << "," << y;
            EXPECT_FALSE(IsRed(page.pixel(x + 489, y + 150))) << x << "," << y;
            bool rand = false;
            for (int dx = -1; dx <= 1; ++dx)
                rand = rand || IsBlue(page.pixel(x + dx, y + 150));
            EXPECT_TRUE(rand) << x << "," << y;
        }
    EXPECT_TRUE(IsWhite(page.pixel(1600, 1100)));
    const auto woorden = PdfWoorden(pdf());
    ASSERT_GE(woorden.size(), 5u);
    EXPECT_EQ(woorden[0].text, QStringLiteral("Divudevuvove"));
    EXPECT_NEAR(woorden[0].box.left(), 600 / 20.0, 1.0); // points are 20 twips
    EXPECT_NEAR(woorden[0].box.top(), 300 / 20.0, 3.0);
    EXPECT_EQ(woorden[2].text, QStringLiteral("09:05:07"));
    EXPECT_EQ(woorden[4].text, QStringLiteral("06-12-2018"));
}

TEST_F(Kaartvel, TenCardSheetInThePdfWithoutBorders)
{
    ASSERT_TRUE(Kaartvellen::Print10Staand(printer(), Kaart(Vb::RGB(255, 0, 0)), false));
    const QImage page = PdfPage(pdf(), 1, 144);
    ASSERT_LT(page.width(), page.height()) << "portrait";
    for (int x : {30, 519})
        for (int y : {30, 348, 666, 984, 1302}) {
            EXPECT_TRUE(IsRed(page.pixel(x + 2, y + 2))) << x << "," << y;
            EXPECT_TRUE(IsRed(page.pixel(x, y + 150))) << x << "," << y; // no border on the edge
            EXPECT_FALSE(IsRed(page.pixel(x - 2, y + 150))) << x << "," << y;
        }
    EXPECT_TRUE(PdfWoorden(pdf()).empty());
}

TEST_F(Kaartvel, NothingDrawnNoFile)
{
    EXPECT_TRUE(printer().EndDoc());
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(printer().PagesPrinted(), 0);
}
