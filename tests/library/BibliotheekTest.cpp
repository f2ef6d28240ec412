// The folders of designs and backgrounds as pure code: listings, texts,
// the placing of a background and the writing of a design.
#include "LibraryFixture.h"
#include "support/RleBmp.h"
#include "support/JpegSupport.h"
#include "modules/Bibliotheek.h"
#include "pictures/JpegLib.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


using namespace LibraryTest;
using TestSupport::PixelAt;
using Vb::RGB;
using Bibliotheek::PlaatjeGrens;
using Bibliotheek::OntwerpGrens;

namespace {

class BibliotheekFolders : public ::testing::Test {
protected:
    TestSupport::TempProgramFolder folder;
};

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

} // namespace

TEST(Bibliotheek, InfoLineWithTheDateInTheUsersFormat)
{
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    const QDateTime morning(QDate(2018, 12, 6), QTime(9, 5, 7));
    EXPECT_EQ(Bibliotheek::InfoRegel(QSize(560, 360), 48213, morning),
              QStringLiteral("560 x 360 Pixels  /  48213 Bytes  /  Date : 06-12-2018 09:05:07"));
    EXPECT_EQ(Bibliotheek::InfoRegel(QSize(560, 360), 7, QDateTime(QDate(2021, 10, 2), QTime(0, 0))),
              QStringLiteral("560 x 360 Pixels  /  7 Bytes  /  Date : 02-10-2021")); // midnight: the date alone
}

TEST(Bibliotheek, OnlyTheWholeCardIsADesign)
{
    EXPECT_TRUE(Bibliotheek::IsOntwerpMaat(QSize(560, 360)));
    for (const QSize s : {QSize(561, 360), QSize(500, 420), QSize(360, 560), QSize(560, 359), QSize(0, 0)})
        EXPECT_FALSE(Bibliotheek::IsOntwerpMaat(s)) << s.width() << "x" << s.height();
}

TEST(Bibliotheek, BackgroundIsCutOffOrPaddedWithTheCardColour)
{
    // 3 x 2 picture on a 2 x 3 card: the right column is cut off, the bottom row is card colour.
    const auto bg = TestSupport::FromRows({"rgb", "gbr"}, {{'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)}, {'b', RGB(0, 0, 255)}});
    const QImage card = Bibliotheek::OpKaart(bg.image(), QSize(2, 3), RGB(9, 9, 9));
    const std::vector<std::pair<char, Vb::Color>> legend = {
        {'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)}, {'b', RGB(0, 0, 255)}, {'.', RGB(9, 9, 9)}};
    EXPECT_EQ(TestSupport::ToRows(card, legend), (std::vector<std::string>{"rg", "gb", ".."}));
}

TEST_F(BibliotheekFolders, ListsWithoutExtensionKeepingTheRealPath)
{
    const QString cat = folder.file(QStringLiteral("Achtergronden/Zomer"));
    Schrijf(cat + QStringLiteral("/Foto.JPG"), "x");
    Schrijf(cat + QStringLiteral("/bloemen.jpg"), "x");
    Schrijf(cat + QStringLiteral("/Tekst.txt"), "x");
    Schrijf(cat + QStringLiteral("/Ondermap/Diep.jpg"), "x");
    const auto list = Bibliotheek::Achtergronden(cat);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, QStringLiteral("bloemen"));
    EXPECT_EQ(list[1].name, QStringLiteral("Foto"));
    EXPECT_EQ(list[1].path, QDir(cat).filePath(QStringLiteral("Foto.JPG")));
}

TEST_F(BibliotheekFolders, AMissingLibraryHasNoCategories)
{
    // The working folder has subfolders; they must never show up as categories.
    QDir().mkpath(folder.file(QStringLiteral("Ander/Map")));
    const QString old = QDir::currentPath();
    QDir::setCurrent(folder.file(QStringLiteral("Ander")));
    EXPECT_TRUE(Bibliotheek::Categorieen().empty());
    EXPECT_TRUE(Bibliotheek::Ontwerpen().empty());
    QDir::setCurrent(old);
}

TEST(Bibliotheek, DesignIsA24BitBitmapOfTheCard)
{
    const QImage card = Ruis(560, 360, 7);
    const QByteArray bmp = Bibliotheek::BmpBytes(card);
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), quint32(bmp.size()));
    EXPECT_EQ(le32(bmp, 14), 40u);  // the common info header
    EXPECT_EQ(le32(bmp, 18), 560u); // width
    EXPECT_EQ(le32(bmp, 22), 360u); // height, rows bottom-up
    EXPECT_EQ(le16(bmp, 26), 1);    // planes
    EXPECT_EQ(le16(bmp, 28), 24);   // bits per pixel
    EXPECT_EQ(le32(bmp, 30), 0u);   // uncompressed
    EXPECT_EQ(bmp.size(), 54 + 560 * 3 * 360);
    // Bottom-up rows, blue-green-red: the first pixel stored is the bottom-left one.
    const QRgb bottomLeft = card.pixel(0, 359);
    EXPECT_EQ(quint8(bmp[54]), qBlue(bottomLeft));
    EXPECT_EQ(quint8(bmp[55]), qGreen(bottomLeft));
    EXPECT_EQ(quint8(bmp[56]), qRed(bottomLeft));
}

TEST_F(BibliotheekFolders, WritesTheNameAsTypedAndRefusesNamesLeavingTheFolder)
{
    QDir().mkpath(folder.file(QStringLiteral("Ontwerpen")));
    const QImage card = Ruis(560, 360, 3);
    ASSERT_TRUE(Bibliotheek::SchrijfOntwerp(card, QStringLiteral(" Jan ")));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Ontwerpen/ Jan .bmp"))));
    const QString bad[] = {QStringLiteral("a/b"),       QStringLiteral(".."), QStringLiteral("."),
                           QStringLiteral("x\\y"),      QStringLiteral("../Buiten"), QString(),
                           QStringLiteral("nul") + QChar(0)};
    for (const QString &naam : bad)
        EXPECT_FALSE(Bibliotheek::SchrijfOntwerp(card, naam)) << naam.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Buiten.bmp"))));
    EXPECT_EQ(QDir(folder.file(QStringLiteral("Ontwerpen"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(BibliotheekFolders, WithoutTheDesignsFolderNothingIsWritten)
{
    EXPECT_FALSE(Bibliotheek::SchrijfOntwerp(Ruis(560, 360, 1), QStringLiteral("Kaart")));
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("Ontwerpen"))).exists());
}

TEST_F(BibliotheekFolders, AFullDiskKeepsTheOldDesign)
{
    QDir().mkpath(folder.file(QStringLiteral("Ontwerpen")));
    ASSERT_TRUE(Bibliotheek::SchrijfOntwerp(Ruis(560, 360, 1), QStringLiteral("Kaart")));
    QFile f(folder.file(QStringLiteral("Ontwerpen/Kaart.bmp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    {
        VolleSchijf vol(100000);
        EXPECT_FALSE(Bibliotheek::SchrijfOntwerp(Ruis(560, 360, 2), QStringLiteral("Kaart")));
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(folder.file(QStringLiteral("Ontwerpen"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(BibliotheekFolders, ABitmapCutShortReadsAsNothing)
{
    const QByteArray heel = Bibliotheek::BmpBytes(Ruis(560, 360, 4));
    const struct {
        const char *naam;
        qsizetype lengte;
        bool leesbaar;
    } gevallen[] = {
        {"Heel.bmp", heel.size(), true},
        {"EenRijTeKort.bmp", heel.size() - 560 * 3, false},
        {"EenByteTeKort.bmp", heel.size() - 1, false},
        {"AlleenDeKop.bmp", 54, false},
        {"InDeKop.bmp", 20, false},
    };
    for (const auto &g : gevallen) {
        const QString pad = folder.file(QString::fromLatin1(g.naam));
        Schrijf(pad, heel.left(g.lengte));
        EXPECT_EQ(!Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).isNull(), g.leesbaar) << g.naam;
    }
    // One bit and eight bits a pixel, whole: their rows are padded to four bytes.
    for (const QImage::Format formaat : {QImage::Format_Mono, QImage::Format_Indexed8}) {
        const QString pad = folder.file(QStringLiteral("Smal.bmp"));
        SchrijfBeeld(pad, Effen(13, 5, qRgb(0, 0, 0)).convertToFormat(formaat), "BMP");
        EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).size(), QSize(13, 5)) << formaat;
    }
}

TEST_F(BibliotheekFolders, ACompressedBitmapReadsWholeOrAsNothing)
{
    const QByteArray heel = Rle8Bestand(RleOntwerp());
    const struct {
        const char *naam;
        qsizetype lengte;
    } gevallen[] = {
        {"Geknipt.bmp", 3000},
        {"ZonderEinde.bmp", heel.size() - 2},
        {"EenByteTeKort.bmp", heel.size() - 1},
    };
    for (const auto &g : gevallen) {
        const QString pad = folder.file(QString::fromLatin1(g.naam));
        Schrijf(pad, heel.left(g.lengte));
        EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).isNull()) << g.naam;
    }
    const QString pad = folder.file(QStringLiteral("Heel.bmp"));
    Schrijf(pad, heel);
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).convertToFormat(QImage::Format_RGB32),
              RleOntwerp().convertToFormat(QImage::Format_RGB32));
}

TEST_F(BibliotheekFolders, AJpegOfMoreScansThanAPictureHasReadsAsNothing)
{
    // Ten scans of its own and more repeated: up to the limit it reads, past it not.
    const QString pad = folder.file(QStringLiteral("Scans.jpg"));
    Schrijf(pad, ImportTest::ScanRijkeJpeg(JpegLib::Scangrens{}.scans - 10));
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).convertToFormat(QImage::Format_RGB32),
              Effen(8, 8, qRgb(128, 128, 128)));
    Schrijf(pad, ImportTest::ScanRijkeJpeg(JpegLib::Scangrens{}.scans - 9));
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).isNull());
    Schrijf(pad, ImportTest::ScanRijkeJpeg(10000));
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).isNull());
    // A progressive picture of its own reads.
    Schrijf(pad, ImportTest::JpegBytes(Effen(24, 16, qRgb(128, 128, 128)), true));
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).convertToFormat(QImage::Format_RGB32),
              Effen(24, 16, qRgb(128, 128, 128)));
}

TEST_F(BibliotheekFolders, APhotoOfTodaysPhonesIsReadAndALargerOneIsNot)
{
    const QString pad = folder.file(QStringLiteral("Foto.jpg"));
    Schrijf(pad, ImportTest::Telefoonfoto());
    const QImage foto = Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens);
    ASSERT_EQ(foto.size(), QSize(12000, 9000));
    for (const QPoint p : {QPoint(0, 0), QPoint(11999, 0), QPoint(6000, 4500), QPoint(0, 8999), QPoint(11999, 8999)})
        EXPECT_EQ(foto.pixel(p), qRgb(128, 128, 128)) << p.x() << "," << p.y();
    // Past 2^28 pixels a picture is refused by its header, before it is decoded.
    Schrijf(pad, ImportTest::ReuzenJpeg(16385, 16384));
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens).isNull());
    EXPECT_TRUE(Bibliotheek::PastInGeheugen(QSize(16384, 16384)));
    EXPECT_FALSE(Bibliotheek::PastInGeheugen(QSize(16385, 16384)));
}

TEST_F(BibliotheekFolders, AQtReaderTakesNoMoreRoomThanTheBoundWhateverItsHeaderSays)
{
    // A GIF of 6 x 4 pixels on a logical screen of 65535 x 1023 pixels. Qt's
    // reader declares it 6 x 1023 (past ten times the frame's width it takes
    // the frame's), but makes the whole screen, 256 MB, before it decodes the
    // frame.
    QByteArray gif("GIF89a\xFF\xFF\xFF\x03\xF1\x00\x00", 13);
    gif += QByteArray("\xFF\x00\x00\xAA\x00\x55\x55\x00\xAA\x00\x00\xFF", 12); // four colours
    gif += QByteArray("\x2C\x00\x00\x00\x00\x06\x00\x04\x00\x00", 10);         // the frame
    gif += QByteArray("\x02\x07\x84\x1F\xA9\xC2\x3D\x00\x3B\x00\x3B", 11);     // its codes, the end
    const QString pad = folder.file(QStringLiteral("Scherm.gif"));
    Schrijf(pad, gif);
    QSize maat;
    Beeldlezer::LeesUitBytes(gif, PlaatjeGrens, nullptr, &maat);
    ASSERT_EQ(maat, QSize(6, 1023));
    // In a child process, whose peak of memory starts where this one stands.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        rusage voor{}, na{};
        ::getrusage(RUSAGE_SELF, &voor);
        const QImage beeld = Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens);
        ::getrusage(RUSAGE_SELF, &na);
        // The exit code: the mebibytes taken (ru_maxrss counts kibibytes), at most 100.
        ::_exit(beeld.isNull() ? int(std::min<long>((na.ru_maxrss - voor.ru_maxrss) >> 10, 100)) : 101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 101) << "the screen was read as a picture";
    EXPECT_LT(WEXITSTATUS(status), 32) << "mebibytes taken while reading";
}

TEST_F(BibliotheekFolders, UnderAMemoryLimitWhatDoesNotFitIsNotReadAndTheProgramGoesOn)
{
    if (TestSupport::MetAdresSanitizer())
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: a limit on it cannot be set here";
    // A photo of 108 megapixels (432 MB as a picture), a bitmap of 512 MiB that
    // holds nothing after its first two bytes (its blocks are never written),
    // and a shipped background.
    const QString foto = folder.file(QStringLiteral("Foto.jpg")), leeg = folder.file(QStringLiteral("Leeg.bmp"));
    Schrijf(foto, ImportTest::Telefoonfoto());
    {
        QFile f(leeg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("BM", 2), 2);
        ASSERT_TRUE(f.resize(qint64(512) << 20));
    }
    const QString diagonaal =
        QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Achtergronden/Patronen/Diagonaal.jpg"));
    // In a child process whose address space may grow by 300 MB: the readers
    // must not end it, whatever does not fit, and say so. The exit code: 32
    // and a bit for each thing read wrongly.
    const int uitkomst = TestSupport::MetGeheugengrens(qint64(300) << 20, [&] {
        using Beeldlezer::Reden;
        int fouten = 32;
        Reden reden = Reden::Geen;
        if (!Beeldlezer::LeesAfbeelding(foto, PlaatjeGrens, &reden).isNull() || reden != Reden::GeenGeheugen)
            fouten |= 1;
        // Its headers end after two bytes: nothing more of it is read.
        if (!Beeldlezer::LeesAfbeelding(leeg, PlaatjeGrens, &reden).isNull() || reden != Reden::Onleesbaar)
            fouten |= 2;
        if (Beeldlezer::LeesAfbeelding(diagonaal, PlaatjeGrens).size() != QSize(560, 360))
            fouten |= 4;
        // The panel holds of the photo only what it shows.
        Beeldlezer::Deel deel;
        if (!Beeldlezer::LeesDeel(foto, PlaatjeGrens, QSize(560, 360), QSize(217, 132), deel) ||
            deel.maat != QSize(12000, 9000) || deel.linksBoven.pixel(559, 359) != qRgb(128, 128, 128))
            fouten |= 8;
        return fouten;
    });
    ASSERT_TRUE(TestSupport::KindGeeindigd(uitkomst));
    EXPECT_EQ(uitkomst & 1, 0) << "the photo was read whole, or not as one that does not fit";
    EXPECT_EQ(uitkomst & 2, 0) << "the empty file was read whole, or read as a picture";
    EXPECT_EQ(uitkomst & 4, 0) << "Diagonaal was not read";
    EXPECT_EQ(uitkomst & 8, 0) << "the panel did not read the photo";
}

TEST_F(BibliotheekFolders, OnlyRegularFilesAreRead)
{
    const QString pijp = folder.file(QStringLiteral("Pijp.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0644), 0);
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pijp, PlaatjeGrens).isNull()); // opening it would wait for a writer
    // A link to a picture is read as the picture.
    SchrijfBeeld(folder.file(QStringLiteral("Echt.bmp")), Effen(4, 3, qRgb(1, 2, 3)), "BMP");
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("Echt.bmp")), folder.file(QStringLiteral("Link.bmp"))));
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(folder.file(QStringLiteral("Link.bmp")), PlaatjeGrens).size(), QSize(4, 3));
}

TEST_F(BibliotheekFolders, UnreadablePicturesReadAsNothing)
{
    const QString kapot = folder.file(QStringLiteral("Kapot.jpg"));
    Schrijf(kapot, QByteArray("\xFF\xD8\xFF\xE0 dit is geen jpeg", 22));
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(kapot, PlaatjeGrens).isNull());
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(folder.file(QStringLiteral("Weg.jpg")), PlaatjeGrens).isNull());
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(folder.path(), PlaatjeGrens).isNull());
    // Read by contents: a bitmap under a ".jpg" name is still a picture.
    const QString bmp = folder.file(QStringLiteral("Echt.jpg"));
    SchrijfBeeld(bmp, Effen(4, 3, qRgb(1, 2, 3)), "BMP");
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(bmp, PlaatjeGrens).size(), QSize(4, 3));
}

TEST_F(BibliotheekFolders, DeletesOnlyInTheProgramsOwnFolders)
{
    // Folders elsewhere, reached through links in the program folder: a linked
    // category, a linked library and a linked designs folder.
    QTemporaryDir elders;
    const auto buiten = [&](const QString &rel) { return QDir(elders.path()).filePath(rel); };
    for (const char *map : {"Gedeeld", "Bibliotheek/Zomer", "Ontwerpen"})
        QDir().mkpath(buiten(QString::fromLatin1(map)));
    QDir().mkpath(folder.file(QStringLiteral("Eigen/Achtergronden/Zomer")));
    ASSERT_TRUE(QFile::link(buiten(QStringLiteral("Gedeeld")), folder.file(QStringLiteral("Eigen/Achtergronden/Gedeeld"))));
    ASSERT_TRUE(QFile::link(buiten(QStringLiteral("Bibliotheek")), folder.file(QStringLiteral("Achtergronden"))));
    ASSERT_TRUE(QFile::link(buiten(QStringLiteral("Ontwerpen")), folder.file(QStringLiteral("Ontwerpen"))));
    Schrijf(buiten(QStringLiteral("Foto.jpg")), "x");
    ASSERT_TRUE(QFile::link(buiten(QStringLiteral("Foto.jpg")), folder.file(QStringLiteral("Eigen/Achtergronden/Zomer/Link.jpg"))));

    const struct {
        const char *bestand;   // written where it really lies, then deleted as the program reaches it
        const char *echt;      // where it really lies: "" for the program folder itself
        const char *gekoppeld; // the linked folder that refuses the delete: "" when there is none
        Bibliotheek::Verwijderd gedaan;
    } gevallen[] = {
        {"Eigen/Achtergronden/Zomer/Strand.jpg", "", "", Bibliotheek::Verwijderd::Ja},
        {"mydummy.bmp", "", "", Bibliotheek::Verwijderd::Ja},
        {"Eigen/Achtergronden/Gedeeld/Strand.jpg", "Gedeeld/Strand.jpg", "Eigen/Achtergronden/Gedeeld",
         Bibliotheek::Verwijderd::Gekoppeld},
        {"Achtergronden/Zomer/Strand.jpg", "Bibliotheek/Zomer/Strand.jpg", "Achtergronden",
         Bibliotheek::Verwijderd::Gekoppeld},
        {"Ontwerpen/Kaart.bmp", "Ontwerpen/Kaart.bmp", "Ontwerpen", Bibliotheek::Verwijderd::Gekoppeld},
        // A background that is itself a link, and one that is gone: nothing is deleted either.
        {"Eigen/Achtergronden/Zomer/Link.jpg", "Foto.jpg", "", Bibliotheek::Verwijderd::Koppeling},
        {"Eigen/Achtergronden/Zomer/Weg.jpg", "", "", Bibliotheek::Verwijderd::Nee},
    };
    for (const auto &g : gevallen) {
        const QString pad = folder.file(QString::fromLatin1(g.bestand));
        const QString echt = *g.echt ? buiten(QString::fromLatin1(g.echt)) : pad;
        const QString naam = QFileInfo(pad).fileName();
        if (naam != QLatin1String("Link.jpg") && naam != QLatin1String("Weg.jpg"))
            Schrijf(echt, "x");
        const QString gekoppeld = *g.gekoppeld ? QDir::cleanPath(folder.file(QString::fromLatin1(g.gekoppeld))) : QString();
        EXPECT_EQ(Bibliotheek::GekoppeldeMap(pad), gekoppeld) << g.bestand;
        EXPECT_EQ(Bibliotheek::Verwijder(pad), g.gedaan) << g.bestand;
        EXPECT_EQ(QFileInfo::exists(echt), g.gedaan != Bibliotheek::Verwijderd::Ja && naam != QLatin1String("Weg.jpg"))
            << g.bestand;
    }
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Eigen/Achtergronden/Zomer/Link.jpg"))).isSymLink());
    // A file outside the program folder stays, also when its path climbs out of
    // it, or climbs back into it after a link (which leads elsewhere on disk).
    const QString los = buiten(QStringLiteral("Los.jpg"));
    Schrijf(los, "x");
    Schrijf(buiten(QStringLiteral("Zomer/Strand.jpg")), "x");
    Schrijf(folder.file(QStringLiteral("Eigen/Achtergronden/Zomer/Strand.jpg")), "x");
    const QString omweg = folder.file(QStringLiteral("Eigen/../../") + QFileInfo(elders.path()).fileName() +
                                      QStringLiteral("/Los.jpg"));
    const QString terug = folder.file(QStringLiteral("Eigen/Achtergronden/Gedeeld/../Zomer/Strand.jpg"));
    for (const QString &pad : {los, omweg, terug}) {
        EXPECT_FALSE(Bibliotheek::GekoppeldeMap(pad).isEmpty()) << pad.toStdString();
        EXPECT_EQ(Bibliotheek::Verwijder(pad), Bibliotheek::Verwijderd::Gekoppeld) << pad.toStdString();
    }
    EXPECT_EQ(Bibliotheek::GekoppeldeMap(los), QDir::cleanPath(elders.path()));
    EXPECT_TRUE(QFileInfo::exists(los));
    EXPECT_TRUE(QFileInfo::exists(buiten(QStringLiteral("Zomer/Strand.jpg"))));
    // The messages: why each one stays.
    const struct {
        Bibliotheek::Verwijderd waarom;
        const char *soort, *naam, *pad, *bericht;
    } berichten[] = {
        {Bibliotheek::Verwijderd::Gekoppeld, "Achtergrond", "Strand", "Eigen/Achtergronden/Gedeeld/Strand.jpg",
         "Achtergrond 'Strand' kan niet worden verwijderd: de map 'Gedeeld' verwijst naar een map buiten het "
         "programma!"},
        {Bibliotheek::Verwijderd::Koppeling, "Achtergrond", "Link", "Eigen/Achtergronden/Zomer/Link.jpg",
         "Achtergrond 'Link' kan niet worden verwijderd: het bestand 'Link.jpg' verwijst naar een ander bestand!"},
        {Bibliotheek::Verwijderd::Koppeling, "Ontwerp", "Kaart", "mydummy.BMP",
         "Ontwerp 'Kaart' kan niet worden verwijderd: het bestand 'mydummy.BMP' verwijst naar een ander bestand!"},
        {Bibliotheek::Verwijderd::Nee, "Achtergrond", "Weg", "Eigen/Achtergronden/Zomer/Weg.jpg",
         "Achtergrond 'Weg' kan niet worden verwijderd!"},
    };
    for (const auto &b : berichten)
        EXPECT_EQ(Bibliotheek::NietVerwijderdBericht(b.waarom, QString::fromLatin1(b.soort), QString::fromLatin1(b.naam),
                                                     folder.file(QString::fromLatin1(b.pad))),
                  QString::fromLatin1(b.bericht));
}
