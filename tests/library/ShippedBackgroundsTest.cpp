// The backgrounds the program ships are the ones its library shows: a few
// categories of whole-card JPEG pictures, light enough to print on, the same
// at every build.
#include "LibraryFixture.h"
#include "button/VistaButton.h"
#include "modules/Bibliotheek.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace LibraryTest;

namespace {

// The shipped Achtergronden folder is the reference for every test in this file: its subfolders
// are the categories, and its files are what a second build must reproduce.
QString shipped() { return QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Achtergronden")); }

// Relative path -> hash of the contents, for every file below a folder.
std::map<QString, QByteArray> inhoud(const QString &root)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is left out of the map, so it counts as missing rather than
        // as different.
        if (f.open(QIODevice::ReadOnly))
            out[QDir(root).relativeFilePath(path)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return out;
}

TEST(ShippedBackgrounds, FewCategoriesOfWholeCardJpegsLightEnoughToPrintOn)
{
    const QStringList categories = QDir(shipped()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_GE(categories.size(), 3);
    EXPECT_LE(categories.size(), 4);
    // Only loose files are checked; subfolders at this level are the categories themselves.
    EXPECT_TRUE(QDir(shipped()).entryList(QDir::Files).isEmpty()); // nothing outside a category
    for (const QString &c : categories) {
        const auto backgrounds = Bibliotheek::Achtergronden(QDir(shipped()).filePath(c));
        EXPECT_GE(backgrounds.size(), 3u) << c.toStdString();
        for (const Files::Entry &b : backgrounds) {
            QImageReader reader(b.path);
            EXPECT_EQ(reader.format(), QByteArray("jpeg")) << b.path.toStdString();
            const QImage img = reader.read();
            // ASSERT ends the whole test at the first picture of a wrong size, before the sampling
            // below reads it.
            ASSERT_EQ(img.size(), QSize(560, 360)) << b.path.toStdString();
            double light = 0;
            std::set<QRgb> colours;
            // Samples every third pixel in each direction, giving the average grey and the
            // distinct colours seen.
            for (int y = 0; y < img.height(); y += 3)
                for (int x = 0; x < img.width(); x += 3) {
                    light += qGray(img.pixel(x, y));
                    colours.insert(img.pixel(x, y));
                }
            // This divisor is the number of samples, rounded up per axis: for 560 x 360 it is
            // (362/3) * (562/3) = 120 * 187 = 22440.
            light /= double((img.height() + 2) / 3 * ((img.width() + 2) / 3));
            EXPECT_GT(light, 170) << b.path.toStdString(); // dark print stays readable on most of it
            EXPECT_GT(colours.size(), 4u) << b.path.toStdString(); // not a flat colour
        }
    }
}

TEST_F(MetHoofdvenster, TheLibraryShowsTheShippedBackgrounds)
{
    QDir(achtergrond(QString())).removeRecursively();
    folder.copyShipped(QStringLiteral("Achtergronden"));
    Algemeen::TekenModus = 99;
    main->Achtergronds_Click(1);
    // Sorted by name ignoring case, because each combo index is compared with the category at that
    // position.
    const QStringList categories = QDir(shipped()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    ASSERT_EQ(main->Combo1->count(), categories.size());
    for (int i = 0; i < categories.size(); ++i) {
        main->Combo1->setCurrentIndex(i);
        EXPECT_EQ(main->Combo1->currentText(), categories[i]);
        // The expected count comes from the same Bibliotheek listing the library uses, so a file
        // it skips is not counted here either.
        const int n = int(Bibliotheek::Achtergronden(QDir(shipped()).filePath(categories[i])).size());
        EXPECT_EQ(main->List1->count(), n);
        EXPECT_EQ(main->Label3->Caption(), QStringLiteral("%1 Bestanden").arg(n));
        main->List1->setCurrentRow(0);
        EXPECT_FALSE(main->PlaatsKnop->isHidden());
        EXPECT_TRUE(main->InfoLabel->Caption().startsWith(QStringLiteral("560 x 360 Pixels  /  ")));
    }
}

TEST(ShippedBackgrounds, TheSameAtEveryBuild)
{
    QTemporaryDir again;
    // makedata sits one level above the shipped program folder and is run with the temporary
    // folder as its only argument.
    const QString makedata = QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("../makedata"));
    ASSERT_TRUE(QFile::exists(makedata));
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.start(makedata, {again.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const auto first = inhoud(shipped());
    EXPECT_FALSE(first.empty());
    // Comparing maps of relative path to SHA-256 requires the same file names and the same bytes
    // in both folders.
    EXPECT_EQ(inhoud(QDir(again.path()).filePath(QStringLiteral("Achtergronden"))), first);
}

} // namespace
