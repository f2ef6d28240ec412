// Folder and file listings, file tests and the program folder.
#include "support/TestSupport.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Creates or empties the file and writes the bytes. A failed open fails the test, but ASSERT
// returns only from this helper, so the caller goes on. The default "x" makes every fixture file
// one byte long.
void Touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Keeps the entries' order, so comparing the result against a list checks both which names came
// back and how they were sorted.
QStringList Names(const std::vector<Files::Entry> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out << e.name;
    return out;
}

// Each test gets a fresh folder holding eight files and five subfolders. The names are picked to
// trip the patterns: ".verborgen.jpg" and ".cache" are hidden, "gamma.jpg" is a folder, and "jpg"
// is a file with no dot.
class FilesListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three .jpg files in mixed case, a hidden .jpg, two other pictures, a text file, and
        // "jpg", which "*.jpg" must not match.
        for (const char *name : {"b.jpg", "Foto.JPG", "a.Jpg", ".verborgen.jpg", "c.bmp", "d.gif", "notes.txt", "jpg"})
            Touch(folder.file(QString::fromLatin1(name)));
        for (const char *name : {"beta", "Alpha", "gamma.jpg", ".cache", "Zeta"})
            QDir().mkpath(folder.file(QString::fromLatin1(name)));
    }
    // As a member, this is built before SetUp runs, so SetUp can already write into it.
    TestSupport::TempProgramFolder folder;
};

} // namespace

TEST_F(FilesListing, FilesMatchWithoutRegardToCaseAndSortWithoutRegardToCase)
{
    const auto jpgs = Files::FilesIn(folder.path(), QStringLiteral("*.jpg"));
    // The expected order is a, b, Foto. A case-sensitive sort would put "Foto.JPG" first, because
    // capitals come before small letters in code-point order.
    EXPECT_EQ(Names(jpgs), (QStringList{"a.Jpg", "b.jpg", "Foto.JPG"}));
    for (const auto &e : jpgs) {
        EXPECT_TRUE(QFileInfo(e.path).isFile()) << e.path.toStdString();
        EXPECT_EQ(QFileInfo(e.path).fileName(), e.name); // the real name, its case kept
        EXPECT_EQ(QFileInfo(e.path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    }
    // Patterns are split on ';', with or without a following space, and each one matches without
    // regard to case.
    EXPECT_EQ(Names(Files::FilesIn(folder.path(), QStringLiteral("*.BMP;*.gif"))), (QStringList{"c.bmp", "d.gif"}));
    // The matches of both patterns are merged into one sorted list. That is why c.bmp sits between
    // b.jpg and Foto.JPG instead of after the .jpg group.
    EXPECT_EQ(Names(Files::FilesIn(folder.path(), QStringLiteral("*.bmp; *.JPG"))),
              (QStringList{"a.Jpg", "b.jpg", "c.bmp", "Foto.JPG"}));
    // A pattern with no wildcard works as an exact name, still without regard to case.
    EXPECT_EQ(Names(Files::FilesIn(folder.path(), QStringLiteral("FOTO.jpg"))), (QStringList{"Foto.JPG"}));
}

TEST_F(FilesListing, HiddenEntriesAndFoldersAreLeftOutOfFileListings)
{
    const QStringList all = Names(Files::FilesIn(folder.path(), QStringLiteral("*.*")));
    EXPECT_FALSE(all.contains(QStringLiteral(".verborgen.jpg")));
    EXPECT_FALSE(all.contains(QStringLiteral("gamma.jpg"))); // a folder
    EXPECT_TRUE(all.contains(QStringLiteral("notes.txt")));
    // Seven is the eight files minus the hidden one. Folders are never counted, and "jpg" is.
    EXPECT_EQ(Names(Files::FilesIn(folder.path(), QStringLiteral("*"))).size(), 7);
}

TEST_F(FilesListing, FoldersAreSortedWithoutRegardToCaseAndHiddenOnesLeftOut)
{
    const auto folders = Files::Folders(folder.path());
    // The folder "gamma.jpg" appears here, while the hidden ".cache" does not.
    EXPECT_EQ(Names(folders), (QStringList{"Alpha", "beta", "gamma.jpg", "Zeta"}));
    for (const auto &e : folders)
        EXPECT_TRUE(QFileInfo(e.path).isDir()) << e.path.toStdString();
}

TEST(Files, MissingFoldersListNothing)
{
    // An empty or absent path gives an empty list rather than an error.
    EXPECT_TRUE(Files::Folders(QString()).empty());
    EXPECT_TRUE(Files::Folders(QStringLiteral("/geen/map/hier")).empty());
    EXPECT_TRUE(Files::FilesIn(QString(), QStringLiteral("*.jpg")).empty());
    EXPECT_TRUE(Files::FilesIn(QStringLiteral("/geen/map/hier"), QStringLiteral("*.jpg")).empty());
}

TEST(Files, FileExistsOnlyForFiles)
{
    TestSupport::TempProgramFolder folder;
    Touch(folder.file(QStringLiteral("kaart.bmp")));
    QDir().mkpath(folder.file(QStringLiteral("Ontwerpen")));
    EXPECT_TRUE(Files::FileExists(folder.file(QStringLiteral("kaart.bmp"))));
    EXPECT_FALSE(Files::FileExists(folder.file(QStringLiteral("Ontwerpen"))));
    EXPECT_FALSE(Files::FileExists(folder.file(QStringLiteral("anders.bmp"))));
    EXPECT_FALSE(Files::FileExists(QString()));
    // A path with a control character and characters that are not allowed in names simply gives
    // false.
    EXPECT_FALSE(Files::FileExists(QStringLiteral("\x01:/<>|")));
    EXPECT_TRUE(Files::FolderExists(folder.file(QStringLiteral("Ontwerpen"))));
    EXPECT_FALSE(Files::FolderExists(folder.file(QStringLiteral("kaart.bmp"))));
    EXPECT_FALSE(Files::FolderExists(QString()));
}

TEST(Files, LengthAndDateOfAFile)
{
    TestSupport::TempProgramFolder folder;
    Touch(folder.file(QStringLiteral("tien.txt")), "0123456789");
    EXPECT_EQ(Files::FileLen(folder.file(QStringLiteral("tien.txt"))), 10);
    // Both a missing file and a folder give -1.
    EXPECT_EQ(Files::FileLen(folder.file(QStringLiteral("geen.txt"))), -1);
    EXPECT_EQ(Files::FileLen(folder.path()), -1);
    EXPECT_TRUE(Files::FileDateTime(folder.file(QStringLiteral("tien.txt"))).isValid());
    EXPECT_FALSE(Files::FileDateTime(folder.file(QStringLiteral("geen.txt"))).isValid());
}

TEST(Files, AFileIsReadWholeUpToItsBoundAndFromAnOpenFileAsFarAsAsked)
{
    TestSupport::TempProgramFolder folder;
    const QString tien = folder.file(QStringLiteral("tien.txt"));
    Touch(tien, "0123456789");
    const struct {
        qint64 grens;
        // The first two fields are the bound and whether the read succeeds. A bound of -1 reads
        // without limit; 10 and 11 hold the ten-byte file; 9 and 0 are smaller than the file, so
        // it is refused.
        bool gelezen;
    } gevallen[] = {{-1, true}, {10, true}, {11, true}, {9, false}, {0, false}};
    for (const auto &g : gevallen) {
        // Starting from "oud" shows that a successful read replaces the bytes and a refused one
        // leaves them empty.
        QByteArray bytes("oud");
        EXPECT_EQ(Files::ReadWhole(tien, bytes, g.grens), g.gelezen) << g.grens;
        EXPECT_EQ(bytes, g.gelezen ? QByteArray("0123456789") : QByteArray()) << g.grens;
    }
    // Opened once: its length, then its bytes from where it stands.
    QFile f;
    // Returns the length, 10, and leaves f open at its start. Each ReadOpen replaces bytes with at
    // most the asked count, read from where the file stands: first 4 gives "0123", then 100 gives
    // the six bytes left.
    ASSERT_EQ(Files::OpenRegular(tien, f), 10);
    QByteArray bytes;
    ASSERT_TRUE(Files::ReadOpen(f, bytes, 4));
    EXPECT_EQ(bytes, QByteArray("0123"));
    ASSERT_TRUE(Files::ReadOpen(f, bytes, 100));
    EXPECT_EQ(bytes, QByteArray("456789"));
    QFile map;
    // A folder and a missing file both give -1.
    EXPECT_EQ(Files::OpenRegular(folder.path(), map), -1);
    EXPECT_EQ(Files::OpenRegular(folder.file(QStringLiteral("geen.txt")), map), -1);
}

// The start of a file up to a number of bytes: a file of exactly that many is
// whole, one byte longer is not and gives its first bytes.
TEST(Files, TheStartOfAFileIsReadUpToItsBoundAndSaysWhetherThatIsAll)
{
    TestSupport::TempProgramFolder folder;
    const QString tien = folder.file(QStringLiteral("tien.txt")), leeg = folder.file(QStringLiteral("leeg.txt"));
    Touch(tien, "0123456789");
    Touch(leeg, "");
    const struct {
        const QString &pad;
        qint64 grens;
        bool gelezen;
        QByteArray bytes;
        bool heel;
    } gevallen[] = {
        {tien, 11, true, "0123456789", true},
        {tien, 10, true, "0123456789", true},
        {tien, 9, true, "012345678", false},
        {tien, 1, true, "0", false},
        {tien, 0, true, "", false},
        {leeg, 0, true, "", true},
        {leeg, 5, true, "", true},
        {folder.path(), 10, false, "", false},
    };
    for (const auto &g : gevallen) {
        QByteArray bytes("oud");
        // heel starts as the opposite of the expected value, so each case proves ReadStart sets
        // it. For example, a bound of 9 gives "012345678" and false, while an empty file counts as
        // whole even at bound 0.
        bool heel = !g.heel;
        EXPECT_EQ(Files::ReadStart(g.pad, bytes, g.grens, heel), g.gelezen) << QFileInfo(g.pad).fileName().toStdString() << " " << g.grens;
        EXPECT_EQ(bytes, g.bytes) << QFileInfo(g.pad).fileName().toStdString() << " " << g.grens;
        EXPECT_EQ(heel, g.heel) << QFileInfo(g.pad).fileName().toStdString() << " " << g.grens;
    }
}

TEST(Files, PathsInTheProgramFolderTakeEitherSeparator)
{
    TestSupport::TempProgramFolder folder;
    // While this object lives, the program folder is the temporary folder.
    EXPECT_EQ(Files::ProgramFolder(), folder.path());
    const QString want = QDir(folder.path()).filePath(QStringLiteral("Data/Help.lib"));
    // A leading separator of either kind is dropped and backslashes count as separators, so all
    // three forms give Data/Help.lib.
    EXPECT_EQ(Files::InProgramFolder(QStringLiteral("\\Data\\Help.lib")), want);
    EXPECT_EQ(Files::InProgramFolder(QStringLiteral("Data/Help.lib")), want);
    EXPECT_EQ(Files::InProgramFolder(QStringLiteral("/Data\\Help.lib")), want);
}

TEST(Files, PlainNamesStayInsideTheirFolder)
{
    // "a..b" is plain because its dots sit inside one name. Empty, ".", ".." and anything with a
    // separator are not.
    for (const char *good : {"kaart", "mijn kaart.bmp", "a..b"})
        EXPECT_TRUE(Files::IsPlainName(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", ".", "..", "a/b", "..\\x", "map\\kaart"})
        EXPECT_FALSE(Files::IsPlainName(QString::fromLatin1(bad))) << bad;
}

TEST(Files, WriteWholeReplacesAFileOnlyWhenComplete)
{
    TestSupport::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"));
    EXPECT_TRUE(Files::WriteWhole(path, "eerste"));
    // The second write leaves only "tweede" in the file.
    EXPECT_TRUE(Files::WriteWhole(path, "tweede"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("tweede"));
    // A folder that cannot exist: refused, nothing written.
    EXPECT_FALSE(Files::WriteWhole(folder.file(QStringLiteral("a.txt/b.txt")), "x"));
    // a.txt is a file, so a.txt/b.txt cannot be made. The folder still holds only a.txt, with no
    // leftover file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}
