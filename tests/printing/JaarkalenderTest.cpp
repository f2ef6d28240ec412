// The year calendar: every month's first weekday and length read back from
// where its day numbers were printed, against Qt's own calendar.
#include "PrintTestSupport.h"
#include "printing/kern/Jaarkalender.h"

#include <QDate>
#include <QRegularExpression>

#include <map>

using namespace PrintTest;

namespace {

// Top-left corners, in twips, of the month blocks: four columns by three rows, each block 2310
// wide and 2400 high. Block row by and column bx give month by * 4 + bx + 1, so the months run
// left to right, then down.
constexpr double BlokX[4] = {870, 3375, 5880, 8385};
constexpr double BlokY[3] = {8220, 10800, 13380};

struct Maand {
    // -1 until day 1 is seen. After that it is day 1's cell index, with column 0 as the first
    // weekday column.
    int eerste = -1;  // start offset read from the paper
    int dagen = 0;
    int fouten = 0;   // numbers in the wrong colour or out of order
    QString naam;
};

// Fixture that turns the recorded printer calls back into month data, so layout and content are
// checked together.
class Kalender : public Fixture {
protected:
    // Reads the months back from the day numbers: their cell gives the column
    // and row, so the first number tells the month's start offset.
    std::map<int, Maand> maanden() const
    {
        std::map<int, Maand> out;
        // Numbers are printed with one space on each side, so only day numbers match. Weekday
        // names and month names fall through.
        static const QRegularExpression getal(QStringLiteral("^ (\\d+) $"));
        for (const auto &c : calls(QStringLiteral("Print"))) {
            int bx = -1, by = -1;
            for (int i = 0; i < 4; ++i)
                if (c.x >= BlokX[i] && c.x < BlokX[i] + 2310)
                    bx = i;
            for (int j = 0; j < 3; ++j)
                if (c.y >= BlokY[j] && c.y < BlokY[j] + 2400)
                    by = j;
            // Prints outside every block, such as the year title and the caption, are skipped.
            if (bx < 0 || by < 0)
                continue;
            Maand &m = out[by * 4 + bx + 1];
            // A month's name is printed 30 below its block's top and 630 right of its left edge.
            // Any other print on that row would fail the x check.
            if (c.y == BlokY[by] + 30) {
                EXPECT_EQ(c.x, BlokX[bx] + 630);
                m.naam = c.text;
                continue;
            }
            const auto match = getal.match(c.text);
            if (!match.hasMatch())
                continue; // weekday names
            // Day cells begin 30 right of and 645 below the block corner and are 330 by 300 twips.
            // For example, x = 3375 + 30 + 2 * 330 = 4065 gives column 2. A fractional result
            // means the number was misplaced.
            const double col = (c.x - BlokX[bx] - 30) / 330, row = (c.y - BlokY[by] - 645) / 300;
            EXPECT_EQ(col, std::floor(col)) << c.x;
            EXPECT_EQ(row, std::floor(row)) << c.y;
            const int n = match.captured(1).toInt();
            const int cel = int(row) * 7 + int(col); // 0-based
            if (n == 1)
                m.eerste = cel;
            // Day n must sit n - 1 cells after day 1's cell. Otherwise it counts as a fault.
            if (cel - m.eerste != n - 1)
                ++m.fouten;
            // Columns 0 and 6 are the weekend and need the red colour; every other column needs
            // grey.
            const bool weekend = col == 0 || col == 6;
            if (c.colour != (weekend ? Vb::RGB(190, 0, 0) : Vb::RGB(100, 100, 100)))
                ++m.fouten;
            if (c.font != QStringLiteral("Arial;8;bold"))
                ++m.fouten;
            // The highest day number printed is taken as the month's length.
            m.dagen = std::max(m.dagen, n);
        }
        return out;
    }
};

} // namespace

TEST(Jaarkalender, GregorianRules)
{
    const struct {
        int jaar, eerste;
        bool schrikkel;
    } cases[] = {{2022, 6, false}, {2023, 0, false}, {2024, 1, true}, {2025, 3, false}, {2100, 5, false},
                 {2000, 6, true},  {1900, 1, false}, {1600, 6, true},  {2400, 6, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(Jaarkalender::EersteWeekdag(c.jaar), c.eerste) << c.jaar;
        EXPECT_EQ(Jaarkalender::IsSchrikkeljaar(c.jaar), c.schrikkel) << c.jaar;
        EXPECT_EQ(Jaarkalender::DagenInMaand(2, c.jaar), c.schrikkel ? 29 : 28) << c.jaar;
    }
    for (int jaar = 1583; jaar <= 2500; ++jaar)
        ASSERT_EQ(Jaarkalender::EersteWeekdag(jaar), QDate(jaar, 1, 1).dayOfWeek() % 7) << jaar;
}

TEST_F(Kalender, EveryMonthStartsOnItsWeekdayWithItsLength)
{
    for (int jaar : {2022, 2023, 2024, 2100, 2000}) {
        // The recorded calls are cleared per year, so maanden sees only the calendar just printed.
        printer().ClearCalls();
        ASSERT_TRUE(Jaarkalender::PrintJaarkalender(printer(), Kaart(0xFF0000), jaar, false, QStringLiteral("x")));
        const auto m = maanden();
        ASSERT_EQ(m.size(), 12u) << jaar;
        for (int maand = 1; maand <= 12; ++maand) {
            const QDate eerste(jaar, maand, 1);
            const Maand &gelezen = m.at(maand);
            EXPECT_EQ(gelezen.eerste, eerste.dayOfWeek() % 7) << jaar << "-" << maand;
            EXPECT_EQ(gelezen.dagen, eerste.daysInMonth()) << jaar << "-" << maand;
            EXPECT_EQ(gelezen.fouten, 0) << jaar << "-" << maand;
            EXPECT_EQ(gelezen.naam, Jaarkalender::MaandNaam(maand));
            // Every month name comes out 9 characters long, the length of "September", so no
            // shorter name fits without padding.
            EXPECT_EQ(gelezen.naam.size(), 9);
        }
    }
}

TEST_F(Kalender, TitleCardCaptionAndGrids)
{
    Algemeen::RandKleurR = 1;
    Algemeen::RandKleurG = 2;
    Algemeen::RandKleurB = 3;
    ASSERT_TRUE(Jaarkalender::PrintJaarkalender(printer(), Kaart(0xFF0000), 2024, true, QStringLiteral("Tot ziens")));
    EXPECT_EQ(calls(QStringLiteral("Orientation")).at(0).x, Printer::vbPRORPortrait);
    const auto prints = calls(QStringLiteral("Print"));
    ASSERT_GE(prints.size(), 2u);
    // The year as the run-time prints a number, then the caption.
    ExpectTekst(prints[0], QStringLiteral(" 2024 "), 5220, 450, QStringLiteral("Arial;20;bold"), 0);
    ExpectTekst(prints[1], QStringLiteral("Tot ziens"), 870, 7650, QStringLiteral("Arial;10;bold"), Vb::RGB(90, 90, 90));

    const auto card = calls(QStringLiteral("PaintPicture"));
    ASSERT_EQ(card.size(), 1u);
    ExpectPlek(card[0], 885, 1050, 9785, 6450);
    const auto rand = calls(QStringLiteral("Box"));
    ASSERT_EQ(rand.size(), 1u);
    ExpectPlek(rand[0], 870, 1035, 10670, 7515);
    EXPECT_EQ(rand[0].colour, Vb::RGB(1, 2, 3));

    // Every grid line is black: per month the block, one line, 7 header and 42 day cells of 4 lines.
    const auto lines = calls(QStringLiteral("Line"));
    // Each month draws 4 + 1 + 28 + 168 = 201 lines, which makes 2412 for the year.
    EXPECT_EQ(lines.size(), 12u * (4 + 1 + 7 * 4 + 42 * 4));
    for (const auto &l : lines)
        ASSERT_EQ(l.colour, 0);
    // The last block ends at 15780.
    double onder = 0;
    // For a Line call, w and h hold the end point. The largest y or h is therefore the lowest ink:
    // 13380 + 2400 = 15780.
    for (const auto &l : lines)
        onder = std::max({onder, l.y, l.h});
    EXPECT_EQ(onder, 15780);
    // Weekday names always blue.
    int dagnamen = 0;
    for (const auto &p : prints)
        if (p.text.size() == 2 && p.text[0].isLetter()) {
            ++dagnamen;
            EXPECT_EQ(p.colour, Vb::RGB(0, 0, 200));
        }
    EXPECT_EQ(dagnamen, 12 * 7);
}

TEST_F(Kalender, NoBorderUnlessAskedAndAnEmptyCaption)
{
    ASSERT_TRUE(Jaarkalender::PrintJaarkalender(printer(), Kaart(0xFF0000), 2025, false, QString()));
    EXPECT_TRUE(calls(QStringLiteral("Box")).empty());
    const auto prints = calls(QStringLiteral("Print"));
    // Even an empty caption is printed as the second text, at its usual height.
    EXPECT_EQ(prints.at(1).text, QString());
    EXPECT_EQ(prints.at(1).y, 7650);
}

TEST_F(Kalender, InThePdf)
{
    ASSERT_TRUE(Jaarkalender::PrintJaarkalender(printer(), Kaart(0xFF0000), 2024, false,
                                                QStringLiteral("Met vriendelijke groet")));
    ASSERT_EQ(PdfPages(pdf()), 1);
    const auto woorden = PdfWoorden(pdf());
    auto vind = [&](const QString &t) {
        for (const auto &w : woorden)
            if (w.text == t)
                return w;
        ADD_FAILURE() << t.toStdString() << " not on the page";
        return Woord{};
    };
    const Woord tekst = vind(QStringLiteral("Met"));
    EXPECT_NEAR(tekst.box.left(), 870 / 20.0, 1.0);
    // PDF coordinates are in points of 20 twips, so twips divided by 20 give the expected box
    // position.
    EXPECT_NEAR(tekst.box.top(), 7650 / 20.0, 3.0);
    const Woord september = vind(QStringLiteral("September")); // no padding: its cell starts at bx + 630
    EXPECT_NEAR(september.box.left(), (870 + 630) / 20.0, 1.0);
    EXPECT_NEAR(september.box.top(), (13380 + 30) / 20.0, 3.0);
    EXPECT_NE(vind(QStringLiteral("2024")).box.left(), 0);
    const QImage page = PdfPage(pdf(), 1, 144);
    ASSERT_LT(page.width(), page.height());
    // 885 and 1050 twips at 10 twips a pixel give 88 and 105. Adding about half of 9785 and 6450
    // over 10 lands near the card's middle.
    const QRgb midden = page.pixel(88 + 489, 105 + 322); // the card, at 10 twips a pixel
    // A Kaart colour of 0xFF0000 comes out blue, so the middle pixel must be strongly blue with
    // little red.
    EXPECT_GT(qBlue(midden), 200);
    EXPECT_LT(qRed(midden), 60);
}
