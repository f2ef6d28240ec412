// Printing the help: the calls on the printer object and the page that
// comes out of it (a PDF, read back with pdftotext).
#include "HelpTestSupport.h"

#include "button/VistaButton.h"
#include "designer/HelpForm.h"
#include "designer/Main.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using Vb::RGB;

namespace {

// Fixture that points the current printer at a PDF file in a temporary program folder for each
// test and puts the previous output file and device back afterwards. SetUp clears the recorded
// calls so that only calls made by the test are counted, and TearDown clears them again for the
// next test. The fixture also holds a dialog recorder: a test expects its requests to stay empty
// when no message box may appear.
class HelpPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Printer &p = Printer::Current();
        previousOutput = p.OutputFile();
        previousDevice = p.DeviceName();
        p.SelectPrinter(Printer::PdfPrinterName());
        p.SetOutputFile(pdfPath());
        p.ClearCalls();
        p.Opnemen = true;
    }
    void TearDown() override
    {
        Printer &p = Printer::Current();
        p.SetOutputFile(previousOutput);
        p.SelectPrinter(previousDevice);
        p.ClearCalls();
        p.Opnemen = false;
    }
    QString pdfPath() const { return folder.file(QStringLiteral("help.pdf")); }
    // Keeps only the recorded "Print" calls, in the order they were made, so the header, the lines
    // and the footer can be checked by index.
    std::vector<Printer::Call> prints() const
    {
        std::vector<Printer::Call> out;
        for (const auto &c : Printer::Current().calls)
            if (c.op == QLatin1String("Print"))
                out.push_back(c);
        return out;
    }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    QString previousOutput, previousDevice;
};

// KopTekst puts the time (hh:mm:ss) before the date (dd-MM-yyyy), both zero-padded; midnight reads
// 00:00:00.
TEST(HelpPrintHeader, ReadsTimeThenDate)
{
    EXPECT_EQ(HelpForm::KopTekst(QDateTime(QDate(2018, 3, 6), QTime(14, 5, 9))),
              QStringLiteral("Beknopte uitleg Divudevuvove / 14:05:09 / 06-03-2018"));
    EXPECT_EQ(HelpForm::KopTekst(QDateTime(QDate(2019, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("Beknopte uitleg Divudevuvove / 00:00:00 / 31-12-2019"));
}

TEST_F(HelpPrint, PrintButtonPutsHeaderLinesAndFooterOnOnePage)
{
    HelpTest::WriteHelpFile(HelpTest::NumberedLines(10));
    HelpForm w;
    QTest::mouseClick(w.PrintKnop, Qt::LeftButton);
    // No message box was asked for, so the print went through.
    EXPECT_TRUE(dialogs.requests.empty());

    const auto &calls = Printer::Current().calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, QStringLiteral("EndDoc"));
    // With no NewPage call, everything printed landed on one page.
    for (const auto &c : calls)
        EXPECT_NE(c.op, QStringLiteral("NewPage"));
    EXPECT_EQ(Printer::Current().Orientation(), int(Printer::vbPRORPortrait));

    const auto p = prints();
    // 12 = one header, the 10 help lines and one footer.
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0].x, 600);
    EXPECT_EQ(p[0].y, 600);
    EXPECT_EQ(p[0].font, QStringLiteral("Arial;12;bold"));
    EXPECT_EQ(p[0].colour, RGB(0, 0, 90));
    static const QRegularExpression header(
        QStringLiteral("^Beknopte uitleg Divudevuvove / \\d\\d:\\d\\d:\\d\\d / \\d\\d-\\d\\d-\\d{4}$"));
    EXPECT_TRUE(header.match(p[0].text).hasMatch()) << p[0].text.toStdString();
    for (int k = 0; k < 10; ++k) {
        const auto &c = p[std::size_t(k) + 1];
        EXPECT_EQ(c.x, 600) << k;
        // Each line is 255 twips below the one before it, starting at 1200. For k = 9 that is 1200
        // + 2295 = 3495.
        EXPECT_EQ(c.y, 1200 + 255 * k) << k; // 1200, 1455, ..., 3495
        EXPECT_EQ(c.font, QStringLiteral("Arial;10")) << k;
        EXPECT_EQ(c.colour, RGB(60, 60, 60)) << k;
        EXPECT_EQ(c.text, QStringLiteral("Regel %1").arg(k));
    }
    EXPECT_EQ(p[11].x, 600);
    // The footer has a fixed height, independent of the number of lines; the test without a help
    // file expects the same 15900.
    EXPECT_EQ(p[11].y, 15900);
    EXPECT_EQ(p[11].font, QStringLiteral("Arial;12;bold"));
    EXPECT_EQ(p[11].colour, RGB(160, 60, 60));
    EXPECT_EQ(p[11].text, QStringLiteral("Meer software op ") + Main::MeerSoftwareAdres());
    EXPECT_TRUE(QFileInfo::exists(pdfPath()));
}

// pdftotext -bbox gives every word with its box in points (20 twips).
struct Word {
    QString text;
    double xMin, yMin;
};

// Runs pdftotext -bbox with output to stdout and counts the "<page " tags into *pages. If the tool
// fails or takes longer than 30 s, the output is empty, which gives 0 pages and no words.
std::vector<Word> wordsOf(const QString &pdf, int *pages)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    *pages = int(html.count(QStringLiteral("<page ")));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<Word> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

TEST_F(HelpPrint, PdfHoldsTheLinesAtTheirPlaces)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Per the code-page test, \xe9 reads as é and \x80 as €, so this also checks that the code
    // page is decoded when the text reaches the PDF.
    HelpTest::WriteHelpFile("Eerste\r\nTweede\r\nCaf\xe9 \x80\r\n");
    HelpForm w;
    QTest::mouseClick(w.PrintKnop, Qt::LeftButton);
    int pages = 0;
    const auto words = wordsOf(pdfPath(), &pages);
    EXPECT_EQ(pages, 1);
    // The first word of each printed line: its text cell's top at the line's height,
    // its left edge at 600 twips (a glyph may start a little right of its cell).
    const struct {
        const char *word;
        double twipsY;
    } expected[] = {{"Beknopte", 600}, {"Eerste", 1200}, {"Tweede", 1455}, {"Café", 1710}, {"Meer", 15900}};
    for (const auto &e : expected) {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const Word &woord) { return woord.text == QString::fromUtf8(e.word); });
        ASSERT_NE(it, words.end()) << e.word;
        // Points times 20 gives twips. Allowing 30 twips (1.5 pt): "Tweede" at 1455 twips should
        // have a yMin near 72.75 pt.
        EXPECT_NEAR(it->yMin * 20, e.twipsY, 30) << e.word;
        EXPECT_NEAR(it->xMin * 20, 600, 30) << e.word;
    }
    // The space after "Café" makes the euro sign a word of its own.
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const Word &woord) { return woord.text == QStringLiteral("€"); }));
}

TEST_F(HelpPrint, FailingPrinterShowsAMessageAndTheWindowGoesOn)
{
    HelpTest::WriteHelpFile(HelpTest::NumberedLines(3));
    // A folder that was never created, so writing the PDF fails.
    Printer::Current().SetOutputFile(folder.file(QStringLiteral("geen/map/help.pdf")));
    // Scripts the answer to the message box the failure brings up.
    dialogs.answer(Dialogs::vbOK);
    HelpForm w;
    QTest::mouseClick(w.PrintKnop, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, HelpForm::PrintFoutTekst());
    EXPECT_TRUE(dialogs.requests[0].prompt.startsWith(QStringLiteral("Afdrukken is niet gelukt.")));

    // The next print, on a printer that works, goes through without a message.
    Printer::Current().SetOutputFile(pdfPath());
    QTest::mouseClick(w.PrintKnop, Qt::LeftButton);
    // Still only the one message, from the failed print.
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(pdfPath()));
}

// No help file is written, so only the header and the footer get printed.
TEST_F(HelpPrint, MissingHelpFilePrintsHeaderAndFooter)
{
    HelpForm w;
    QTest::mouseClick(w.PrintKnop, Qt::LeftButton);
    const auto p = prints();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].y, 15900);
    EXPECT_TRUE(dialogs.requests.empty());
}

} // namespace
