// The card sheets: where each card lands, in twips, from the recorded printer
// calls and from the PDF itself.
#include "PrintTestSupport.h"
#include "printing/kern/Catalogus.h"
#include "printing/kern/Jaarkalender.h"
#include "printing/kern/Kaartvellen.h"
#include "platform/Papier.h"

#include <QDir>
#include <QFile>

#include <functional>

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

// Whether the cards of a sheet stay on the A4 paper (11905.5 x 16837.8 twips
// portrait) at the print settings.
TEST(BuitenHetVel, WhichSettingsKeepTheCardsOnThePaper)
{
    using Kaartvellen::BuitenVel;
    using Kaartvellen::Vel;
    const BuitenVel past{}, opzij{true, false}, omlaag{false, true}, beide{true, true};
    const QSizeF staand = Papier::Vel(Papier::vbPRORPortrait);
    const struct {
        const char *wat;
        Vel vel;
        Kaartvellen::Maten maten; // A, B, D, C, Br, Ho in twips
        BuitenVel buiten;
    } gevallen[] = {
        {"start-up settings, portrait", Vel::TienStaand, {300, 300, 30, 30, 4860, 3150}, past},
        {"start-up settings, landscape", Vel::NegenLiggend, {300, 300, 30, 30, 4860, 3150}, past},
        // A 10, B 12, C 3, D 3: the fifth row ends at 17118.
        {"ordinary margins, portrait", Vel::TienStaand, {570, 684, 171, 171, 4860, 3150}, omlaag},
        {"ordinary margins, landscape", Vel::NegenLiggend, {570, 684, 171, 171, 4860, 3150}, past},
        // The bottom edge: the fifth row ends at 16837, then at 16838.
        {"bottom on the edge", Vel::TienStaand, {300, 967, 30, 30, 4860, 3150}, past},
        {"bottom past the edge", Vel::TienStaand, {300, 968, 30, 30, 4860, 3150}, omlaag},
        // The right edge: the second column ends at 11905, then at 11906.
        {"right on the edge", Vel::TienStaand, {2155, 300, 30, 30, 4860, 3150}, past},
        {"right past the edge", Vel::TienStaand, {2156, 300, 30, 30, 4860, 3150}, opzij},
        // Exactly on the edges: the second column ends on the right edge, the
        // fifth row on the bottom edge, the first card starts on the corner.
        {"right exactly on the edge", Vel::TienStaand, {staand.width() - 9750, 300, 30, 30, 4860, 3150}, past},
        {"bottom exactly on the edge", Vel::TienStaand, {300, staand.height() - 15870, 30, 30, 4860, 3150}, past},
        {"from the paper's corner", Vel::TienStaand, {0, 0, 30, 30, 4860, 3150}, past},
        {"margins before the paper", Vel::TienStaand, {-57, -1, 30, 30, 4860, 3150}, beide},
        // A negative card size reaches back from the card's corner: left or up
        // off the paper from a corner on it, or back onto it from a corner past its edge.
        {"a negative width past the left edge", Vel::TienStaand, {300, 300, 5290, 30, -400, 3150}, opzij},
        {"a negative width from past the right edge", Vel::TienStaand, {12500, 300, 9750, 30, -4860, 1000}, opzij},
        {"a negative height past the top edge", Vel::TienStaand, {300, 100, 30, 3380, 4860, -200}, omlaag},
        {"a negative height from past the bottom edge", Vel::TienStaand, {300, 17000, 30, -30, 4860, -3150}, omlaag},
        {"negative sizes on the paper", Vel::TienStaand, {5000, 1600, 9750, 3000, -4860, -1500}, past},
        {"both ways", Vel::TienStaand, {3000, 3000, 30, 30, 4860, 3150}, beide},
        // Landscape: the third row ends at 11905, then at 11907.
        {"landscape bottom on the edge", Vel::NegenLiggend, {0, 0, 30, 2, 4860, 3567}, past},
        {"landscape bottom past the edge", Vel::NegenLiggend, {0, 0, 30, 3, 4860, 3567}, omlaag},
        // 80 mm cards without a gap: a fourth card in the row (left edge 14370) ends at 18930.
        {"four in a landscape row", Vel::NegenLiggend, {0, 0, 0, 0, 4560, 3150}, opzij},
        // The landscape sheet starts at its own corner: the margins do not move it.
        {"landscape ignores the margins", Vel::NegenLiggend, {-5000, 99999, 30, 30, 4860, 3150}, past},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(Kaartvellen::BuitenHetVel(g.vel, g.maten), g.buiten) << g.wat;
}

TEST(BuitenHetVel, TheQuestionNamesTheSettingsThatMoveTheCardsThatWay)
{
    using Kaartvellen::Vel;
    const QString begin = QStringLiteral("De kaartjes passen niet op het A4-vel: ze lopen over de rand van het papier.\r\n"
                                         "Verander bij Tools, \"Marges bij Afdrukken\": ");
    const QString eind = QStringLiteral(".\r\n\r\nToch afdrukken?");
    const struct {
        Vel vel;
        Kaartvellen::BuitenVel buiten;
        const char *instellingen;
    } gevallen[] = {
        {Vel::TienStaand, {false, true}, "B (Topmarge), C (Tussenmarge Y) of Ho (Hoogte kaart)"},
        {Vel::TienStaand, {true, false}, "A (Linkermarge), D (Tussenmarge X) of Br (Breedte kaart)"},
        {Vel::TienStaand, {true, true},
         "A (Linkermarge), B (Topmarge), C (Tussenmarge Y), D (Tussenmarge X), Br (Breedte kaart) of Ho (Hoogte kaart)"},
        // The landscape sheet has no margins to change.
        {Vel::NegenLiggend, {false, true}, "C (Tussenmarge Y) of Ho (Hoogte kaart)"},
        {Vel::NegenLiggend, {true, false}, "D (Tussenmarge X) of Br (Breedte kaart)"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(Kaartvellen::VraagBuitenVel(g.vel, g.buiten), begin + QString::fromUtf8(g.instellingen) + eind)
            << g.instellingen;
}

TEST_F(Kaartvel, TheLayoutsWithoutCardSettingsStayOnTheirPaper)
{
    // Whatever the print settings, the enlargement, the calendar and a full
    // sheet of the catalogue lie inside their paper: they have no question.
    Algemeen::MargeLinks = -5000;
    Algemeen::KaartBreedte = 99999;
    TestSupport::TempProgramFolder folder;
    const QString categorie = folder.file(QStringLiteral("Achtergronden/Natuur"));
    QDir().mkpath(categorie);
    for (int i = 0; i < 56; ++i)
        Kaart(Vb::RGB(255, 0, 0), 8, 6).save(QDir(categorie).filePath(QStringLiteral("b%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), "JPG");
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(Dialogs::vbYes);
    const std::function<bool()> layouts[] = {
        [&] { return Kaartvellen::PrintVergroting(printer(), Kaart(0xFF), Moment); },
        [&] { return Jaarkalender::PrintJaarkalender(printer(), Kaart(0xFF), 2024, true, QStringLiteral("Tekst")); },
        [&] {
            return Catalogus::PrintAlleAchtergronden(printer(), folder.file(QStringLiteral("Achtergronden")),
                                                     {QStringLiteral("Natuur")}, QStringLiteral("*.jpg"), 56);
        },
    };
    for (const auto &layout : layouts) {
        printer().ClearCalls();
        ASSERT_TRUE(layout());
        const auto orientatie = calls(QStringLiteral("Orientation"));
        ASSERT_FALSE(orientatie.empty());
        const QSizeF papier = Papier::Vel(int(orientatie.back().x));
        int getekend = 0;
        for (const auto &c : printer().calls) {
            // The far corner: a picture's is its corner plus its size, a box's and a
            // line's is given; of a text its top-left corner is checked.
            double x2 = c.x, y2 = c.y;
            if (c.op == QLatin1String("PaintPicture")) {
                x2 = c.x + c.w;
                y2 = c.y + c.h;
            } else if (c.op == QLatin1String("Box") || c.op == QLatin1String("Line")) {
                x2 = c.w;
                y2 = c.h;
            } else if (c.op != QLatin1String("Print")) {
                continue;
            }
            ++getekend;
            EXPECT_GE(std::min(c.x, x2), 0) << c.op.toStdString();
            EXPECT_GE(std::min(c.y, y2), 0) << c.op.toStdString();
            EXPECT_LE(std::max(c.x, x2), papier.width()) << c.op.toStdString();
            EXPECT_LE(std::max(c.y, y2), papier.height()) << c.op.toStdString();
        }
        EXPECT_GT(getekend, 0);
    }
}
