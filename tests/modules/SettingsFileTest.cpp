// The settings file "Divudevuvove.ini" as files on disk: start-up reading,
// the rewrite of a missing or short file, and the write at exit.
#include "support/TestSupport.h"

#include "modules/Algemeen.h"
#include "modules/LoadSaveMod.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray Streep = "\"----------------------------\"";
const QByteArray Kop = "\"Divudevuvove - instellingen voor het afdrukken\"";

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray File(const QByteArray &l4, const QByteArray &l5, const QByteArray &l6)
{
    return Kop + "\r\n" + Streep + "\r\n" + Streep + "\r\n" + l4 + "\r\n" + l5 + "\r\n" + l6 + "\r\n";
}

struct Settings {
    std::int32_t MargeBoven;
    double MargeLinks, TussenruimteHor;
    std::int32_t TussenruimteVer;
    double KaartBreedte;
    std::int32_t KaartHoogte;
    bool operator==(const Settings &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Settings &s)
{
    return os << s.MargeBoven << "," << s.MargeLinks << " / " << s.TussenruimteHor << "," << s.TussenruimteVer << " / "
              << s.KaartBreedte << "," << s.KaartHoogte;
}

Settings Held()
{
    using namespace Algemeen;
    return {MargeBoven, MargeLinks, TussenruimteHor, TussenruimteVer, KaartBreedte, KaartHoogte};
}

const Settings StartValues{300, 300, 30, 30, 4860, 3150};

// A start of the program in a private program folder: the start values,
// then the settings file; every message box is recorded.
class SettingsFile : public ::testing::Test {
protected:
    void start()
    {
        Algemeen::MargeBoven = -1; // what an earlier run left behind must not matter
        Algemeen::ZetStartwaarden();
        LoadSaveMod::LaadInstellingen();
    }
    QString path() const { return folder.file(QStringLiteral("Divudevuvove.ini")); }
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(SettingsFile, FirstStartWritesTheStartValues)
{
    start();
    EXPECT_EQ(Held(), StartValues);
    const QByteArray written = Read(path());
    EXPECT_EQ(written, File("300,300", "30,30", "4860,3150"));
    EXPECT_EQ(LoadSaveMod::InstellingenPad(), path());
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, TheHeaderIsOneQuotedTextAndEveryLineEndsWithCrLf)
{
    start();
    const QList<QByteArray> lines = Read(path()).split('\n');
    ASSERT_EQ(lines.size(), 7); // six lines and nothing after the last line end
    EXPECT_TRUE(lines[6].isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines[0].startsWith('"'));
    EXPECT_EQ(lines[0].count('"'), 2);
    EXPECT_EQ(lines[1], Streep + "\r");
    EXPECT_EQ(lines[2], Streep + "\r");
}

TEST_F(SettingsFile, OtherNumbersAreTakenAsTheyStandAndWrittenBackUnchanged)
{
    const QByteArray mine = File("250,712.5", "45,60", "5000.25,3200");
    Write(path(), mine);
    start();
    // Line 4 holds the top margin first; lines 5 and 6 the horizontal value first.
    EXPECT_EQ(Held(), (Settings{250, 712.5, 45, 60, 5000.25, 3200}));
    EXPECT_EQ(Read(path()), mine); // a good file is not rewritten at start
    ASSERT_TRUE(LoadSaveMod::BewaarInstellingen());
    EXPECT_EQ(Read(path()), mine); // nor changed by the write at exit
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, ChangedValuesAreWrittenAtExit)
{
    start();
    Algemeen::MargeLinks = 57 * 12.5;
    Algemeen::KaartHoogte = 57 * 60;
    Algemeen::TussenruimteHor = 0;
    ASSERT_TRUE(LoadSaveMod::BewaarInstellingen());
    EXPECT_EQ(Read(path()), File("300,712.5", "0,30", "4860,3420"));
    // The next start reads them again.
    start();
    EXPECT_EQ(Held(), (Settings{300, 712.5, 0, 30, 4860, 3420}));
}

TEST_F(SettingsFile, AFileCutShortKeepsWhatWasReadAndIsRewrittenAtOnce)
{
    const struct {
        const char *name;
        QByteArray bytes;
        Settings expected;
    } cases[] = {
        {"after line 4", Kop + "\r\n" + Streep + "\r\n" + Streep + "\r\n250,712.5\r\n", {250, 712.5, 30, 30, 4860, 3150}},
        {"inside line 5", Kop + "\r\n" + Streep + "\r\n" + Streep + "\r\n250,712.5\r\n45", {250, 712.5, 45, 30, 4860, 3150}},
        {"before the last value", File("1,2", "3,4", "5,").chopped(2), {1, 2, 3, 4, 5, 3150}},
        {"inside the header", Kop + "\r\n" + Streep, StartValues},
        {"empty", QByteArray(), StartValues},
    };
    for (const auto &c : cases) {
        Write(path(), c.bytes);
        start();
        EXPECT_EQ(Held(), c.expected) << c.name;
        EXPECT_EQ(Read(path()), LoadSaveMod::InstellingenTekst()) << c.name; // complete again
        EXPECT_TRUE(Read(path()).endsWith("\r\n")) << c.name;
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, AFieldThatIsNoNumberReadsZeroAndIsNoFailure)
{
    const struct {
        const char *name;
        QByteArray bytes;
        Settings expected;
    } cases[] = {
        {"words", File("abc,300", "30,x", "4860,3150"), {0, 300, 30, 0, 4860, 3150}},
        {"an empty field before the line end", File("300,", "30,30", "4860,3150"), {300, 0, 30, 30, 4860, 3150}},
        {"a leading number", File("12mm,7.5 cm", "30,30", "4860,3150"), {12, 7.5, 30, 30, 4860, 3150}},
        {"quoted numbers and blanks", File(" \"310\" , 320 ", "30,30", "4860,3150"), {310, 320, 30, 30, 4860, 3150}},
        {"line ends without CR", QByteArray(Kop + "\n" + Streep + "\n" + Streep + "\n1,2\n3,4\n5,6\n"), {1, 2, 3, 4, 5, 6}},
        {"more after the sixth value", File("1,2", "3,4", "5,6,7") + "8,9\r\n", {1, 2, 3, 4, 5, 6}},
        {"negative and huge values", File("-5,-2.5", "0,99999999999", "0,-1e12"), {-5, -2.5, 0, 2147483647, 0, -2147483647 - 1}},
    };
    for (const auto &c : cases) {
        Write(path(), c.bytes);
        start();
        EXPECT_EQ(Held(), c.expected) << c.name;
        EXPECT_EQ(Read(path()), c.bytes) << c.name; // read to the sixth value: not rewritten
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, WhatFollowsTheSixthValueIsNotReadHoweverLong)
{
    // A settings file is read no further than its first 64 KB.
    constexpr qsizetype Begin = 64 * 1024;
    const QByteArray kop = Kop + "\r\n" + Streep + "\r\n" + Streep + "\r\n";
    const QByteArray mine = File("250,712.5", "45,60", "5000.25,3200");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"comment lines", mine + QByteArray(2000, 'x').append("\r\n").repeated(50)},
        {"one long line without an end", mine + QByteArray(Begin * 3, 'y')},
        {"the sixth value's line end the last byte read",
         (kop + "250,712.5\r\n45,60\r\n5000.25,").leftJustified(Begin - 6, ' ') + "3200\r\n" + QByteArray(100, 'z')},
    };
    for (const auto &c : cases) {
        Write(path(), c.bytes);
        start();
        EXPECT_EQ(Held(), (Settings{250, 712.5, 45, 60, 5000.25, 3200})) << c.name;
        EXPECT_EQ(Read(path()), c.bytes) << c.name; // not rewritten
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, AHugeFileIsNotReadWhole)
{
    // Gigabytes that take no room on disk: reading them whole would not fit.
    Write(path(), File("250,712.5", "45,60", "5000.25,3200"));
    ASSERT_TRUE(QFile::resize(path(), qint64(1) << 40));
    start();
    EXPECT_EQ(Held(), (Settings{250, 712.5, 45, 60, 5000.25, 3200}));
    EXPECT_EQ(QFileInfo(path()).size(), qint64(1) << 40); // not rewritten
}

TEST_F(SettingsFile, AValueThatEndsPastTheBytesReadIsMissing)
{
    // Only the first 64 KB are read; a value that runs on past them may be
    // longer than what was read, so the file counts as cut off there: what
    // was read before stays, the rest keeps its start value, and the file is
    // written anew. A header too long to end in them reads nothing.
    constexpr qsizetype Begin = 64 * 1024;
    const QByteArray kop = Kop + "\r\n" + Streep + "\r\n" + Streep + "\r\n";
    const QByteArray lang = '"' + QByteArray(Begin, 'k') + '"';
    const struct {
        const char *name;
        QByteArray bytes;
        Settings expected;
    } cases[] = {
        // "4321" is cut after "43", which must not be taken for the height.
        {"the sixth value cut in two", (kop + "1,2\r\n3,4\r\n5,").leftJustified(Begin - 2, ' ') + "4321\r\n",
         {1, 2, 3, 4, 5, 3150}},
        // Whether "3200" ends there or goes on to "32001" lies past them.
        {"the sixth value ending at the last byte read",
         (kop + "250,712.5\r\n45,60\r\n5000.25,").leftJustified(Begin - 4, ' ') + "3200\r\n",
         {250, 712.5, 45, 60, 5000.25, 3150}},
        {"the fourth value past them", (kop + "1,2\r\n3,").leftJustified(Begin + 10, ' ') + "4\r\n5,6\r\n",
         {1, 2, 3, 30, 4860, 3150}},
        {"a header longer than them", lang + "\r\n" + Streep + "\r\n" + Streep + "\r\n1,2\r\n3,4\r\n5,6\r\n",
         StartValues},
    };
    for (const auto &c : cases) {
        Write(path(), c.bytes);
        start();
        EXPECT_EQ(Held(), c.expected) << c.name;
        EXPECT_EQ(Read(path()), LoadSaveMod::InstellingenTekst()) << c.name; // complete again
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SettingsFile, WholeValuesAreWrittenAsPlainDigitsAndFractionsWithAPoint)
{
    start();
    Algemeen::MargeBoven = -57;
    Algemeen::MargeLinks = 0.5;
    Algemeen::TussenruimteHor = 1e6;
    Algemeen::KaartBreedte = 4860.125;
    ASSERT_TRUE(LoadSaveMod::BewaarInstellingen());
    EXPECT_EQ(Read(path()), File("-57,0.5", "1000000,30", "4860.125,3150"));
}

namespace {

// True when the operating system refuses this process a new file in `dir`
// (it does not for the superuser, whatever the folder's mode).
bool CannotCreateIn(const QString &dir)
{
    QFile probe(QDir(dir).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

} // namespace

TEST(SettingsFileUnwritable, AFolderThatCannotExistStartsAndEndsQuietly)
{
    // A program folder below a regular file: nothing can be made there, not
    // even by the superuser.
    TestSupport::TempProgramFolder base;
    Write(base.file(QStringLiteral("bestand")), "x");
    const QString previous = Files::ProgramFolder();
    Files::SetProgramFolder(base.file(QStringLiteral("bestand/programma")));
    TestSupport::ScriptedDialogs dialogs;
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen();
    EXPECT_EQ(Held(), StartValues);
    Algemeen::MargeLinks = 600;
    EXPECT_FALSE(LoadSaveMod::BewaarInstellingen());
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("bestand")});
    Files::SetProgramFolder(previous);
}

TEST(SettingsFileUnwritable, ASettingsFileThatIsAFolderIsLeftAlone)
{
    TestSupport::TempProgramFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("Divudevuvove.ini")));
    TestSupport::ScriptedDialogs dialogs;
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen();
    EXPECT_EQ(Held(), StartValues);
    EXPECT_FALSE(LoadSaveMod::BewaarInstellingen());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Divudevuvove.ini"))).isDir());
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST(SettingsFileUnwritable, AReadOnlyFolderKeepsItsOldFile)
{
    TestSupport::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Divudevuvove.ini"));
    const QByteArray old = File("250,712.5", "45,60", "5000,3200");
    Write(path, old);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    const bool refused = CannotCreateIn(folder.path());
    TestSupport::ScriptedDialogs dialogs;
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen();
    EXPECT_EQ(Held(), (Settings{250, 712.5, 45, 60, 5000, 3200})); // reading needs no write
    Algemeen::KaartHoogte = 9999;
    const bool written = LoadSaveMod::BewaarInstellingen();
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_TRUE(dialogs.requests.empty());
    if (!refused) {
        // The superuser writes anyway; the folder-below-a-file test covers the refusal.
        EXPECT_TRUE(written);
        GTEST_SKIP() << "the superuser may write in a read-only folder; the refusal is not checked here";
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(path), old); // the old file is whole, never half written
}

TEST(SettingsFileUnwritable, AFullDiskKeepsTheOldFile)
{
    TestSupport::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Divudevuvove.ini"));
    const QByteArray old = File("250,712.5", "45,60", "5000,3200");
    Write(path, old);
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen();
    Algemeen::KaartHoogte = 9999;
    bool written = true;
    {
        // The few bytes fit the write buffer; the disk only fills when they are flushed.
        TestSupport::VolleSchijf vol(16);
        written = LoadSaveMod::BewaarInstellingen();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Divudevuvove.ini")})
        << "no temporary file is left";
}

TEST(SettingsFileUnwritable, ALinkedSettingsFileIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    TestSupport::TempProgramFolder folder;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("iets.txt"));
    Write(target, "van iemand anders");
    const QString path = folder.file(QStringLiteral("Divudevuvove.ini"));
    ASSERT_TRUE(QFile::link(target, path));
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen(); // not a settings file: start values, and no rewrite through the link
    EXPECT_EQ(Held(), StartValues);
    EXPECT_FALSE(LoadSaveMod::BewaarInstellingen());
    EXPECT_EQ(Read(target), QByteArray("van iemand anders"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST(SettingsFileUnwritable, APipeInPlaceOfTheSettingsFileDoesNotHoldUpTheStart)
{
    TestSupport::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Divudevuvove.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen(); // would wait for a writer if it opened the pipe
    EXPECT_EQ(Held(), StartValues);
}
