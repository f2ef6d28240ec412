// The background library's own routines: a category or a name that is not a
// plain name is refused there, whatever window calls them.
#include "objectmakers/kern/Achtergrondmap.h"

#include "library/LibraryFixture.h"
#include "modules/Bibliotheek.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

using LibraryTest::Effen;

// Creates the categories Feest and Zakelijk, with a JPG in Feest and another JPG at the top of the
// program folder. A name or category reaching upward would point toward those files.
class AchtergrondmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *map : {"Feest", "Zakelijk"})
            QDir().mkpath(folder.file(QStringLiteral("Achtergronden/") + QString::fromLatin1(map)));
        LibraryTest::SchrijfBeeld(folder.file(QStringLiteral("Achtergronden/Feest/Zon.jpg")),
                                  Effen(8, 8, qRgb(250, 200, 0)), "JPG");
        LibraryTest::SchrijfBeeld(folder.file(QStringLiteral("Zon.jpg")), Effen(8, 8, qRgb(0, 200, 250)), "JPG");
    }
    // Every file and folder below the program folder, with its size.
    std::map<QString, qint64> inhoud() const
    {
        std::map<QString, qint64> out;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            out[QDir(folder.path()).relativeFilePath(fi.filePath())] = fi.isDir() ? -1 : fi.size();
        }
        return out;
    }

    TestSupport::TempProgramFolder folder;
};

struct Geval {
    const char *categorie, *naam, *waarom;
};

// Category and name pairs that Bestand and SlaOp must refuse; the reason is printed when a check
// fails.
const Geval NietGewoon[] = {
    {"Feest", "../Zakelijk/Uit", "a name reaching into another category"},
    {"Feest", "../../Uit", "a name reaching up to the program folder"},
    {"Feest", "a\\b", "a name with a backslash"},
    {"Feest", "/tmp/Uit", "a name that is a path"},
    {"Feest", ".verborgen", "a hidden name"},
    {"Feest", "", "no name"},
    {"..", "Uit", "a category reaching up"},
    {"Feest/../Zakelijk", "Uit", "a category that is a path"},
    {".", "Uit", "the library itself as a category"},
    {"", "Uit", "no category"},
};

TEST_F(AchtergrondmapTest, ACategoryOrNameThatIsNotPlainIsRefusedAndNothingIsWritten)
{
    const std::map<QString, qint64> voor = inhoud();
    const QImage beeld = Effen(30, 20, qRgb(20, 90, 160));
    for (const Geval &g : NietGewoon) {
        const QString categorie = QString::fromLatin1(g.categorie), naam = QString::fromLatin1(g.naam);
        // A refused pair gives an empty file name.
        EXPECT_EQ(Achtergrondmap::Bestand(categorie, naam), QString()) << g.waarom;
        EXPECT_FALSE(Achtergrondmap::SlaOp(beeld, categorie, naam)) << g.waarom;
        // Checked after each case, so the case that wrote something is the one reported.
        EXPECT_EQ(inhoud(), voor) << g.waarom;
    }
}

TEST_F(AchtergrondmapTest, APlainCategoryAndNameNameTheFileThatIsWritten)
{
    const QString bestand = Achtergrondmap::Bestand(QStringLiteral("Feest"), QStringLiteral("Nieuw"));
    // The file is the library folder, then the category, then the name with ".jpg" added.
    EXPECT_EQ(bestand, Bibliotheek::AchtergrondMap() + QStringLiteral("/Feest/Nieuw.jpg"));
    ASSERT_TRUE(Achtergrondmap::SlaOp(Effen(30, 20, qRgb(20, 90, 160)), QStringLiteral("Feest"),
                                      QStringLiteral("Nieuw")));
    const QImage terug(bestand);
    EXPECT_EQ(terug.size(), QSize(30, 20));
    // No temporary bitmap file is left behind after a save.
    EXPECT_FALSE(QFileInfo::exists(Achtergrondmap::TijdelijkeBitmap()));
}

} // namespace
