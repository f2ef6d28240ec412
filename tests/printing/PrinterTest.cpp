// The printer object: when a job and a page start, and how it fails.
#include "PrintTestSupport.h"

#include <QDir>
#include <QFile>

using namespace PrintTest;

namespace {
class PrinterObject : public Fixture {
protected:
    // Every drawing is placed at 600, 600 and printed; the first one starts the job.
    void teken(const QString &tekst = QStringLiteral("x"))
    {
        printer().CurrentX = 600;
        printer().CurrentY = 600;
        printer().Print(tekst);
    }
};
} // namespace

TEST_F(PrinterObject, APageBreakAtTheEndAddsNoBlankSheet)
{
    teken();
    // A page break after the last drawing must not leave an empty page at EndDoc.
    printer().NewPage();
    ASSERT_TRUE(printer().EndDoc());
    EXPECT_EQ(PdfPages(pdf()), 1);

    // A second job runs on the same printer into the same file; its page count is 2, so the first
    // job's page is not added in.
    teken(QStringLiteral("een"));
    printer().NewPage();
    teken(QStringLiteral("twee"));
    ASSERT_TRUE(printer().EndDoc());
    EXPECT_EQ(printer().PagesPrinted(), 2);
    ASSERT_EQ(PdfPages(pdf()), 2);
    EXPECT_EQ(PdfWoorden(pdf(), 2).at(0).text, QStringLiteral("twee"));
}

TEST_F(PrinterObject, OrientationCountsOnlyBeforeTheJobStarts)
{
    printer().setOrientation(Printer::vbPRORPortrait);
    teken();
    // The job started with teken, so the new orientation is refused and Orientation still reads
    // portrait.
    printer().setOrientation(Printer::vbPRORLandscape); // the paper is already in the printer
    EXPECT_EQ(printer().Orientation(), Printer::vbPRORPortrait);
    ASSERT_TRUE(printer().EndDoc());
    // A 20 dpi render is enough to show that the page is taller than it is wide.
    const QImage page = PdfPage(pdf(), 1, 20);
    EXPECT_LT(page.width(), page.height());
    // A4 is 210 mm wide: 210 / 25.4 × 1440 ≈ 11906 twips.
    EXPECT_NEAR(Papier::Vel(printer().Orientation()).width(), 11906, 1); // A4 in twips
}

TEST_F(PrinterObject, AFileThatCannotBeWrittenFailsAndTheNextJobWorks)
{
    // The folders geen/map do not exist inside the temporary folder, so the PDF cannot be written
    // there.
    printer().SetOutputFile(QDir(dir.path()).filePath(QStringLiteral("geen/map/afdruk.pdf")));
    teken();
    printer().PaintPicture(Kaart(0xFF), 0, 0, 100, 100);
    EXPECT_FALSE(printer().EndDoc());
    // The next job yields exactly one page, so nothing of the failed job carried over.
    printer().SetOutputFile(pdf());
    teken();
    EXPECT_TRUE(printer().EndDoc());
    EXPECT_EQ(PdfPages(pdf()), 1);
}

TEST_F(PrinterObject, APrinterThatIsNotThereFails)
{
    Printer::SetInstalledPrinters(QStringList{QStringLiteral("Kantoor")});
    // The PDF printer is listed last, after the installed ones.
    EXPECT_EQ(Printer::PrinterNames(), (QStringList{QStringLiteral("Kantoor"), Printer::PdfPrinterName()}));
    printer().SelectPrinter(QStringLiteral("Kantoor"));
    teken();
    EXPECT_FALSE(printer().EndDoc());
    // The failed job must not fall back to the PDF file the fixture set up.
    EXPECT_FALSE(QFile::exists(pdf())) << "not silently printed elsewhere";
}

TEST_F(PrinterObject, TheAskerChoosesThePdfFileAndCancellingPrintsNothing)
{
    const QString gekozen = QDir(dir.path()).filePath(QStringLiteral("gekozen.pdf"));
    int gevraagd = 0;
    QString antwoord;
    // Counts each request for a file name and answers with whatever antwoord holds at that moment.
    Printer::SetOutputAsker([&](const QString &) {
        ++gevraagd;
        return antwoord;
    });
    // With an empty output file, EndDoc asks for a name.
    printer().SetOutputFile(QString());
    teken();
    // The empty answer stands for a cancelled choice.
    EXPECT_TRUE(printer().EndDoc()) << "a cancelled choice is no failure";
    EXPECT_EQ(gevraagd, 1);
    antwoord = gekozen;
    teken();
    EXPECT_TRUE(printer().EndDoc());
    EXPECT_EQ(gevraagd, 2);
    EXPECT_TRUE(QFile::exists(gekozen));
    // The chosen name stays on as the printer's output file.
    EXPECT_EQ(printer().OutputFile(), gekozen);
    // The asker and output file are put back here, because TearDown resets neither.
    Printer::SetOutputAsker(nullptr);
    printer().SetOutputFile(pdf());
}

TEST_F(PrinterObject, EveryDocumentStartsWithThePrintersOwnFont)
{
    printer().FontName = QStringLiteral("Times New Roman");
    printer().FontSize = 20;
    printer().FontBold = true;
    printer().ForeColor = Vb::RGB(190, 0, 0);
    teken();
    ASSERT_TRUE(printer().EndDoc());
    // Dropping the first job's calls makes at(0) the second job's Print.
    printer().ClearCalls();
    teken();
    ASSERT_TRUE(printer().EndDoc());
    // The second document prints in Arial 10 and colour 0, although the first was set to Times New
    // Roman 20 bold in red.
    ExpectTekst(calls(QStringLiteral("Print")).at(0), QStringLiteral("x"), 600, 600, QStringLiteral("Arial;10"), 0);
}

TEST(Papier, RecordsItsCallsOnlyWhenAsked)
{
    // A page of its own that draws into a picture.
    class Blad : public Papier {
    public:
        QImage beeld{100, 140, QImage::Format_RGB32};

    protected:
        // The in-memory image is the paint device; newDevicePage and closeDevice only report
        // success, so no file or printer is involved.
        QPaintDevice *openDevice(int, bool &) override { return &beeld; }
        bool newDevicePage() override { return true; }
        void closeDevice() override {}
    };
    Blad blad;
    for (int i = 0; i < 1000; ++i)
        blad.Print(QStringLiteral("regel"));
    EXPECT_TRUE(blad.EndDoc());
    // Recording is off by default, so 1000 prints leave no record.
    EXPECT_TRUE(blad.calls.empty()); // a running program keeps no record of what it printed
    blad.Opnemen = true;
    blad.Print(QStringLiteral("regel"));
    blad.EndDoc();
    // With recording on, one Print and one EndDoc leave two calls, with Print first.
    ASSERT_EQ(blad.calls.size(), 2u);
    EXPECT_EQ(blad.calls[0].op, QStringLiteral("Print"));
}
