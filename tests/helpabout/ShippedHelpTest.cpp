// The help the program ships: the help file and the resolution document.
#include "platform/Printer.h"
#include "platform/Surface.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so the isEmpty checks catch a missing
// file.
QByteArray shipped(const QString &relative)
{
    QFile f(QDir(TestSupport::ShippedProgramFolder()).filePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ShippedHelp, HelpFileIsCodePageTextWithCrLfThatFitsWindowAndPage)
{
    const QByteArray bytes = shipped(QStringLiteral("Data/Help.lib"));
    ASSERT_FALSE(bytes.isEmpty());
    // Every line ends with CR LF, and there is no lone CR or LF.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The counts match only when every CR and LF belongs to a pair. For "a\rb\r\n" there are 2 CRs
    // but 1 CR LF, so the check fails.
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const QStringList lines = TextFile::SplitLines(bytes);
    EXPECT_GE(lines.size(), 35);
    EXPECT_LE(lines.size(), 57); // the last printed line stays above the footer
    // Joining the split lines gives back every byte, so no empty line or line end is lost.
    EXPECT_EQ(TextFile::JoinLines(lines), bytes);
    // Only printable characters: no control codes, no byte the code page leaves free.
    for (QChar c : TextFile::FromAnsi(bytes))
        EXPECT_TRUE(c == u'\r' || c == u'\n' || (c >= u' ' && !(c >= u'\x7f' && c < u'\xa0'))) << int(c.unicode());
    EXPECT_TRUE(TextFile::FromAnsi(bytes).contains(QStringLiteral("één")));

    // Each line fits the window's text picture and the printed page.
    Vb::Surface picture(633, 20);
    picture.Font = Vb::FontSpec{QStringLiteral("Arial"), 9};
    Printer &printer = Printer::Current();
    printer.FontName = QStringLiteral("Arial");
    printer.FontSize = 10;
    printer.FontBold = false;
    for (const QString &line : lines) {
        EXPECT_LE(10 + picture.TextWidth(line), 633 - 10) << line.toStdString();
        // The printed page keeps 600 twips free at the left and right of the sheet width for the
        // current orientation.
        EXPECT_LE(600 + printer.TextWidth(line), Papier::Vel(printer.Orientation()).width() - 600) << line.toStdString();
    }
}

TEST(ShippedHelp, ResolutionDocumentIsAOnePagePdfInDutch)
{
    const QByteArray pdf = shipped(QStringLiteral("Data/Schermresolutie.pdf"));
    // The PDF header and end marker are checked even when pdftotext is not installed.
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Data/Schermresolutie.pdf")),
             QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Schermresolutie")));
    EXPECT_TRUE(text.contains(QStringLiteral("één pixel van het kaartje is altijd één pixel op het")));
    // pdftotext ends each page with a form feed.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1); // one page
}

TEST(ShippedHelp, GeneratorWritesTheSameBytesAtEveryRun)
{
    // The generator sits one level above the shipped program folder.
    const QString makedata = QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("../makedata"));
    ASSERT_TRUE(QFileInfo(makedata).isExecutable()) << "the build puts the generator beside the program folder";
    QTemporaryDir out;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the generator run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A different time zone would change any output that depends on local time, so equal bytes
    // show that the files do not.
    env.insert(QStringLiteral("TZ"), QStringLiteral("America/New_York")); // another zone than the build's
    p.setProcessEnvironment(env);
    p.start(makedata, {out.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    for (const char *file : {"Data/Help.lib", "Data/Schermresolutie.pdf"}) {
        QFile f(QDir(out.path()).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        EXPECT_TRUE(f.readAll() == shipped(QString::fromLatin1(file))) << file;
    }
}

} // namespace
