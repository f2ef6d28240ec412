/*
 * Implements the printing tests' shared fixture and the helpers that read a printed PDF back.
 * SetUp resets the program's settings, fixes the installed printer list to empty, selects the PDF
 * printer and points its output at afdruk.pdf in the fixture's temporary folder, then starts
 * recording printer calls. TearDown removes the fixed list and stops the recording. The PDF is
 * inspected by running poppler's command-line tools through Run and parsing what they write to
 * standard output. A missing tool fails the test, but the helper goes on and gets no output to
 * parse.
 */
#include "PrintTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace PrintTest {

void Fixture::SetUp()
{
    Algemeen::ZetStartwaarden();
    // An empty list rather than std::nullopt, so the tests see no installed printers beside the
    // PDF printer.
    Printer::SetInstalledPrinters(QStringList());
    printer().SelectPrinter(Printer::PdfPrinterName());
    printer().SetOutputFile(pdf());
    // Calls left from earlier work are dropped before recording starts, so calls() sees only this
    // test's drawing.
    printer().ClearCalls();
    printer().Opnemen = true;
}

void Fixture::TearDown()
{
    // std::nullopt takes away the fixed list that SetUp installed; the record is then emptied and
    // recording switched off.
    Printer::SetInstalledPrinters(std::nullopt);
    printer().ClearCalls();
    printer().Opnemen = false;
}

QString Fixture::pdf() const { return QDir(dir.path()).filePath(QStringLiteral("afdruk.pdf")); }

std::vector<Printer::Call> Fixture::calls(const QString &op) const
{
    std::vector<Printer::Call> out;
    // The recorded order is kept, so at(0) in a test is the first call of that kind.
    for (const auto &c : Printer::Current().calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

void ExpectPlek(const Printer::Call &c, double x, double y, double w, double h)
{
    // The doubles are compared exactly, with no tolerance; the op name labels any failure.
    EXPECT_EQ(c.x, x) << c.op.toStdString();
    EXPECT_EQ(c.y, y) << c.op.toStdString();
    EXPECT_EQ(c.w, w) << c.op.toStdString();
    EXPECT_EQ(c.h, h) << c.op.toStdString();
}

void ExpectTekst(const Printer::Call &c, const QString &text, double x, double y, const QString &font,
                 Vb::Color colour)
{
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.x, x) << c.text.toStdString();
    EXPECT_EQ(c.y, y) << c.text.toStdString();
    EXPECT_EQ(c.font, font) << c.text.toStdString();
    EXPECT_EQ(c.colour, colour) << c.text.toStdString();
}

QImage Kaart(Vb::Color c, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Vb::ToQRgb turns the Vb colour into the QRgb that QColor takes; the RGB32 image has no
    // alpha, so every pixel is exactly that colour.
    img.fill(QColor(Vb::ToQRgb(c)));
    return img;
}

static QByteArray Run(const QString &tool, const QStringList &args)
{
    // findExecutable searches PATH. An empty result is reported as a test failure, but the run
    // goes on and produces no output.
    const QString exe = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(exe.isEmpty()) << tool.toStdString() << " (poppler-utils) is needed to read the PDF";
    QProcess p;
    p.start(exe, args);
    // Waits up to 60 000 ms. Output is read whatever the outcome, so a tool that fails or times
    // out yields only what it had written.
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

int PdfPages(const QString &pdf)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
    // pdfinfo prints a line such as "Pages: 2"; when no such line appears, as with a missing tool,
    // the count is 0.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage PdfPage(const QString &pdf, int page, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    // -f and -l both name the same page, so only that page is rendered; -singlefile leaves the
    // page number out of the output name, making it prefix plus .png, e.g. afdruk.pdf-page.png.
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    QImage img(prefix + QStringLiteral(".png"));
    // The PNG is deleted once its pixels are loaded into the QImage.
    QFile::remove(prefix + QStringLiteral(".png"));
    // RGB32 matches the format of the images the tests compare with; a failed render stays a null
    // image.
    return img.convertToFormat(QImage::Format_RGB32);
}

std::vector<Woord> PdfWoorden(const QString &pdf, int page)
{
    const QString html = QString::fromUtf8(Run(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
    // Static, so the pattern is compiled once. pdftotext -bbox writes each word as an element with
    // its corners in attributes, and the word's text is taken exactly as it stands between the
    // tags.
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Woord> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const double x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
        // (xMin, yMin) and (xMax, yMax) become opposite corners; e.g. 72, 100, 90, 112 gives a box
        // 18 wide and 12 high.
        out.push_back({m.captured(5), QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    return out;
}

std::vector<QSize> PdfPlaatjes(const QString &pdf)
{
    // "page num type width height ..." after two lines of heading.
    const QStringList regels =
        QString::fromUtf8(Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})).split(QLatin1Char('\n'));
    std::vector<QSize> out;
    // Index 2 skips pdfimages -list's two heading lines; a trailing empty line fails the
    // field-count test and is passed over.
    for (qsizetype i = 2; i < regels.size(); ++i) {
        const QStringList veld = regels[i].simplified().split(QLatin1Char(' '));
        // Only rows whose type field is "image" count, so rows of other types such as masks are
        // left out; e.g. "1 0 image 560 360 rgb ..." gives QSize(560, 360).
        if (veld.size() > 4 && veld[2] == QStringLiteral("image"))
            out.emplace_back(veld[3].toInt(), veld[4].toInt());
    }
    return out;
}

} // namespace PrintTest
