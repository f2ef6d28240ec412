// Text files in the Windows code page, read line by line.
#include "platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// CR LF, a lone CR and a lone LF each end a line. A final line end adds no empty line, "\r\n"
// alone is one empty line, and blanks and tabs are kept.
TEST(TextFile, SplitsLinesAsLineInputReadsThem)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"een", {"een"}},
        {"een\r\n", {"een"}},
        {"een\r\ntwee", {"een", "twee"}},
        {"een\r\n\r\ntwee\r\n", {"een", "", "twee"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"een\rtwee\ndrie\r\n", {"een", "twee", "drie"}},
        {"  met blanks  \r\n\ttab", {"  met blanks  ", "\ttab"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::SplitLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(TextFile, DecodesAndEncodesTheWindowsCodePage)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"\x80", QStringLiteral("€")},   {"\xe9\xeb\xef", QStringLiteral("éëï")},
        {"\x84\x93\x94", QStringLiteral("„“”")}, {"\x96\x97", QStringLiteral("–—")},
        {"\x8a\x9a\x9f", QStringLiteral("ŠšŸ")}, {"\xa0\xff", QStringLiteral("\u00a0ÿ")},
        {"abc", QStringLiteral("abc")},
    };
    // Each case is checked in both directions, decoding and encoding.
    for (const auto &c : cases) {
        EXPECT_EQ(TextFile::FromAnsi(c.bytes), c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(TextFile::ToAnsi(c.text), c.bytes) << c.bytes.toHex().toStdString();
    }
    // Every byte reads as a character and writes back as itself.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(TextFile::ToAnsi(TextFile::FromAnsi(all)), all);
    // A character outside the code page is written as a question mark.
    EXPECT_EQ(TextFile::ToAnsi(QStringLiteral("a\u263Ab")), QByteArray("a?b"));
}

TEST(TextFile, JoinsLinesWithCrLfAndReadsThemBack)
{
    const QStringList lines = {QStringLiteral("Één"), QString(), QStringLiteral("€ 3,-")};
    const QByteArray bytes = TextFile::JoinLines(lines);
    // CR LF follows every line, the last one included; "Één" becomes \xc9\xe9n.
    EXPECT_EQ(bytes, QByteArray("\xc9\xe9n\r\n\r\n\x80 3,-\r\n"));
    TestSupport::TempProgramFolder folder;
    QFile f(folder.file(QStringLiteral("t.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QStringList read;
    EXPECT_TRUE(TextFile::ReadLines(folder.file(QStringLiteral("t.txt")), read));
    EXPECT_EQ(read, lines);
}

TEST(TextFile, MissingFileOrFolderReadsNothing)
{
    TestSupport::TempProgramFolder folder;
    // Filled in beforehand, to show that a failed read leaves the list untouched.
    QStringList read{QStringLiteral("al gelezen")};
    EXPECT_FALSE(TextFile::ReadLines(folder.file(QStringLiteral("geen.txt")), read));
    QDir().mkpath(folder.file(QStringLiteral("map")));
    // A folder is not a readable file either.
    EXPECT_FALSE(TextFile::ReadLines(folder.file(QStringLiteral("map")), read));
    EXPECT_EQ(read, QStringList{QStringLiteral("al gelezen")});
}

} // namespace
