// The about window: its text from the program file, with and without one.
#include "HelpTestSupport.h"

#include "button/VistaButton.h"
#include "designer/AboutForm.h"
#include "designer/kern/AboutPlaatje.h"
#include "platform/Controls.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using Vb::RGB;

namespace {

// Each test gets its own temporary program folder, so a file written by one test is never seen by
// another.
class AboutWindow : public ::testing::Test {
protected:
    // A program file of `size` bytes, last changed at `when`.
    void programFile(qint64 size, const QDateTime &when)
    {
        // The test bodies pass this same path to AboutTekst, so the helper writes exactly the file
        // they read.
        QFile f(folder.file(QStringLiteral("Divudevuvove")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file's length is `size` bytes of 'x', and that length is the number printed after
        // "1.0.4 / "; a size of 0 still creates an empty file.
        ASSERT_EQ(f.write(QByteArray(size, 'x')), size);
        // Flush before setting the time, so no pending write can change the modification time
        // afterwards.
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    TestSupport::TempProgramFolder folder;
};

TEST_F(AboutWindow, ShowsDesignVersionLengthAndDateOfTheProgramFile)
{
    // Landinstelling switches the locale to Dutch for this scope, which gives the day-month-year
    // date with dashes.
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    programFile(12345, QDateTime(QDate(2018, 10, 6), QTime(14, 5, 9)));
    // The three lines are joined by "\r\n": the design month, then the version followed by the
    // file's length in bytes, then its date.
    const QString expected = QStringLiteral("Design : October 2018 \r\nVersion : 1.0.4 / 12345\r\nDate : 06-10-2018 14:05:09");
    EXPECT_EQ(AboutForm::AboutTekst(folder.file(QStringLiteral("Divudevuvove"))), expected);
}

TEST_F(AboutWindow, ReadsTheRunningProgramFileWhateverItIsNamed)
{
    // This test program is not named Divudevuvove: the window still finds its length and date.
    const QFileInfo running(QCoreApplication::applicationFilePath());
    ASSERT_NE(running.fileName(), QStringLiteral("Divudevuvove"));
    // ProgramFile is the path of the running executable, whatever it is called, not a fixed name.
    EXPECT_EQ(AboutForm::ProgramFile(), running.filePath());
    AboutForm w;
    // No locale is set here, so the date is whatever GeneralDate writes for the current locale.
    // Splitting on '\n' must leave no '\r' at the line ends, so the label breaks its lines with a
    // bare newline.
    EXPECT_EQ(w.Label1->text().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Design : October 2018 "),
                           QStringLiteral("Version : 1.0.4 / ") + QString::number(running.size()),
                           QStringLiteral("Date : ") + Vb::GeneralDate(running.lastModified())}));
}

TEST_F(AboutWindow, OpensWithoutAReadableProgramFile)
{
    // An unreadable file puts "onbekend" in place of both the length and the date.
    const QString unknown = QStringLiteral("Design : October 2018 \r\nVersion : 1.0.4 / onbekend\r\nDate : onbekend");
    // No program file at all.
    EXPECT_EQ(AboutForm::AboutTekst(folder.file(QStringLiteral("Divudevuvove"))), unknown);
    // A folder under the program file's name.
    QDir().mkpath(folder.file(QStringLiteral("Divudevuvove")));
    // A folder exists under this name, yet it gives no length or date.
    EXPECT_EQ(AboutForm::AboutTekst(folder.file(QStringLiteral("Divudevuvove"))), unknown);
}

TEST_F(AboutWindow, EmptyProgramFileHasLengthZero)
{
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    programFile(0, QDateTime(QDate(2018, 10, 6), QTime(0, 0, 0)));
    // At exactly midnight the date stands alone, as in GeneralDate's 00:00:00 case, while 00:00:01
    // would still show the time.
    EXPECT_EQ(AboutForm::AboutTekst(folder.file(QStringLiteral("Divudevuvove"))),
              QStringLiteral("Design : October 2018 \r\nVersion : 1.0.4 / 0\r\nDate : 06-10-2018"));
}

TEST_F(AboutWindow, LaysOutPictureTextAndButton)
{
    AboutForm w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("About me..."));
    // At 15 twips a pixel, 6480 x 3210 twips is 432 x 214; less 8 for the frame and 30 for the
    // title bar, that gives 424 x 184.
    EXPECT_EQ(w.size(), QSize(432 - 8, 214 - 30)); // 6480 x 3210 twips outside
    const QImage &back = w.surface().image();
    // Rows 0 and 182, both even, are the darker colour and row 1 the lighter, so the background is
    // ruled row by row.
    EXPECT_EQ(TestSupport::PixelAt(back, 300, 0), RGB(190, 190, 160));
    EXPECT_EQ(TestSupport::PixelAt(back, 300, 1), RGB(220, 220, 190));
    EXPECT_EQ(TestSupport::PixelAt(back, 300, 182), RGB(190, 190, 160));
    // The white frame, 2430 twips square, with the 150-pixel picture 90 twips inside it.
    EXPECT_EQ(w.Label2->size(), QSize(162, 162));
    // 90 twips is 6 pixels on each side: 162 - 12 = 150, the size of the picture.
    EXPECT_EQ(w.Image1->geometry(), w.Label2->geometry().adjusted(6, 6, -6, -6));
    EXPECT_EQ(w.Image1->pixmap().size(), QSize(150, 150));
    EXPECT_EQ(AboutPlaatje::Teken().size(), QSize(150, 150));
    // Two calls give equal images, so the drawing depends on no state.
    EXPECT_EQ(AboutPlaatje::Teken(), AboutPlaatje::Teken());
    EXPECT_EQ(w.Label1->size(), QSize(260, 120));
    EXPECT_GT(w.Label1->x(), w.Label2->geometry().right());
    EXPECT_EQ(w.Label1->ForeColor(), RGB(64, 64, 64));
    EXPECT_TRUE(w.Label1->FontSpec().Italic);
    EXPECT_EQ(w.CancelKnop->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(w.CancelKnop->size(), QSize(66, 24));
    // QRect::right() is x + width - 1, so these checks keep the button wholly inside the client
    // area.
    EXPECT_LE(w.CancelKnop->geometry().right(), w.width() - 1);
    EXPECT_LE(w.CancelKnop->geometry().bottom(), w.height() - 1);
}

// The cases cover Dutch, US and German short forms, a midnight time left off, a time one second
// past midnight kept, and an empty result for an invalid QDateTime.
TEST(GeneralDate, WritesTheUsersShortDateAndTimeWithSeconds)
{
    const struct {
        QLocale locale;
        QDateTime when;
        const char *text;
    } cases[] = {
        {TestSupport::Nederlands(), QDateTime(QDate(2018, 3, 6), QTime(14, 5, 9)), "06-03-2018 14:05:09"},
        {TestSupport::Nederlands(), QDateTime(QDate(2018, 12, 25), QTime(9, 5, 7)), "25-12-2018 09:05:07"},
        {TestSupport::Nederlands(), QDateTime(QDate(2018, 12, 25), QTime(0, 0, 0)), "25-12-2018"},
        {TestSupport::Nederlands(), QDateTime(QDate(2018, 12, 25), QTime(0, 0, 1)), "25-12-2018 00:00:01"},
        {TestSupport::Nederlands(), QDateTime(), ""},
        {QLocale(QLocale::English, QLocale::UnitedStates), QDateTime(QDate(2018, 3, 6), QTime(14, 5, 9)),
         "3/6/18 2:05:09 PM"},
        {QLocale(QLocale::German, QLocale::Germany), QDateTime(QDate(2018, 3, 6), QTime(14, 5, 9)), "06.03.18 14:05:09"},
    };
    for (const auto &c : cases) {
        // The locale is set afresh for each case and restored when this iteration ends.
        const TestSupport::Landinstelling regional(c.locale);
        EXPECT_EQ(Vb::GeneralDate(c.when), QString::fromLatin1(c.text)) << c.text;
    }
}

} // namespace
