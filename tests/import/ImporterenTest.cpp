// The import's own arithmetic and texts: the scale menu against its divisors,
// the viewport and the ranges of its bars, the cut-out of a band in twips,
// the labels, the limit on what the window holds, and the help page.
#include "objectmakers/kern/Importeren.h"

#include "modules/Bibliotheek.h"

#include "support/JpegSupport.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Importeren;
using Bibliotheek::PastInGeheugen;
using ImportTest::ReuzenJpeg;
using Bibliotheek::PlaatjeGrens;

namespace {

TEST(ImportSchalen, ItemsAgainstTheirDivisorsOnA600x300Picture)
{
    struct Case {
        int item;
        const char *caption;
        QSize size;
    } cases[] = {
        {1, "10%", {60, 30}},   {2, "20%", {120, 60}},  {3, "25%", {150, 75}},
        {4, "50%", {300, 150}}, {5, "75%", {400, 200}}, // two thirds
        {6, "100%", {600, 300}}, {7, "150%", {800, 400}}, // four thirds
        {8, "200%", {1200, 600}}, {10, "560 x 360 pixels", {560, 360}},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(Schalen[std::size_t(c.item)].Bijschrift, c.caption);
        EXPECT_EQ(DoelMaat(QSize(600, 300), c.item), c.size) << c.caption;
    }
    EXPECT_STREQ(Schalen[9].Bijschrift, "-");
    EXPECT_TRUE(DoelMaat(QSize(600, 300), 9).isEmpty());
    EXPECT_TRUE(DoelMaat(QSize(600, 300), 11).isEmpty());
}

TEST(ImportSchalen, TwipsAreCutToWholeTwipsThenTakenToTheNearestPixel)
{
    // 601 px = 9015 twips: / 10 = 901 twips = 60.07 px; / 1.5 = 6010 twips = 400.7 px.
    EXPECT_EQ(DoelMaat(QSize(601, 601), 1), QSize(60, 60));
    EXPECT_EQ(DoelMaat(QSize(601, 601), 5), QSize(401, 401));
    // 7 px = 105 twips: / 10 = 10 twips, less than a pixel: still one pixel.
    EXPECT_EQ(DoelMaat(QSize(7, 3), 1), QSize(1, 1));
    // The card size whatever the proportions.
    EXPECT_EQ(DoelMaat(QSize(3, 2000), 10), QSize(560, 360));
}

TEST(ImportViewport, TakesThePictureSizeUpToTheCardAndTheBarsTheRest)
{
    EXPECT_EQ(Viewport(QSize(600, 300)), QSize(560, 300));
    EXPECT_EQ(Viewport(QSize(100, 900)), QSize(100, 360));
    EXPECT_EQ(Viewport(QSize(560, 360)), QSize(560, 360));
    EXPECT_EQ(ScrollBereik(600, 560), 600);
    EXPECT_EQ(ScrollBereik(560, 560), 0);
    EXPECT_EQ(ScrollBereik(100, 100), 0);
    // Far past 16 bits: a 5000 pixel wide picture scrolls over all of it.
    EXPECT_EQ(ScrollBereik(5000, 560), 66600);
    EXPECT_EQ(ScrollPixels(66600), 4440);
    EXPECT_EQ(ScrollPixels(150), 10);
    EXPECT_EQ(ScrollPixels(7), 0);
    EXPECT_EQ(ScrollPixels(8), 1);
}

TEST(ImportUitsnede, BandInTwipsCutsWholePixelsInsideThePicture)
{
    // Pressed at pixel (10, 10), moved to (30, 20): 301 x 151 twips, a 20 x 10 cut-out.
    EXPECT_EQ(Uitsnede(150, 150, 301, 151, QSize(560, 360)), QRect(10, 10, 20, 10));
    EXPECT_EQ(BandRegel(301, 151), QStringLiteral("20 x 10 Pixels"));
    EXPECT_EQ(BandRegel(0, 0), QStringLiteral("0 x 0 Pixels"));
    // A click without a drag cuts nothing.
    EXPECT_TRUE(Uitsnede(150, 150, 0, 0, QSize(560, 360)).isEmpty());
    EXPECT_TRUE(Uitsnede(150, 150, 1, 1, QSize(560, 360)).isEmpty());
    // A band past the picture keeps the part inside it.
    EXPECT_EQ(Uitsnede(1350, 1050, 3001, 3001, QSize(100, 80)), QRect(90, 70, 10, 10));
    EXPECT_TRUE(Uitsnede(1500, 0, 300, 300, QSize(100, 80)).isEmpty());
}

TEST(ImportLabels, FileSizeDateAndBytesAsTheLabelsShowThem)
{
    struct Case {
        qint64 bytes;
        const char *dot;
        const char *comma;
    } cases[] = {{0, "000", "000"},           {5, "005", "005"},
                 {999, "999", "999"},         {1000, "1.000", "1,000"},
                 {48213, "48.213", "48,213"}, {1234567, "1.234.567", "1,234,567"}};
    for (const Case &c : cases) {
        EXPECT_EQ(Bytes(c.bytes, QStringLiteral(".")), QString::fromLatin1(c.dot));
        EXPECT_EQ(Bytes(c.bytes, QStringLiteral(",")), QString::fromLatin1(c.comma));
    }
    const QDateTime when(QDate(2018, 12, 6), QTime(9, 5, 7));
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    EXPECT_EQ(MaatRegel(QSize(600, 300), when, 48213, QStringLiteral(".")),
              QStringLiteral("Size... : 600 x 300 Pixels  /  Date : 06-12-2018 09:05:07  /  Bytes : 48.213"));
    EXPECT_EQ(BestandRegel(QStringLiteral("/tmp/a.bmp")), QStringLiteral("File..... : /tmp/a.bmp"));
    EXPECT_EQ(KlembordRegel(QSize(12, 34)), QStringLiteral("Size : 12 x 34 Pixels"));
}

TEST(ImportLimiet, AHugeDeclaredSizeIsRefusedBeforeAnythingIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reus.jpg"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ReuzenJpeg(60000, 50000));
    f.close();
    Beeldlezer::Reden fout = Beeldlezer::Reden::Geen;
    QSize maat;
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(path, PlaatjeGrens, &fout, &maat).isNull());
    EXPECT_EQ(fout, Beeldlezer::Reden::BuitenGrens);
    EXPECT_EQ(maat, QSize(60000, 50000));
    EXPECT_FALSE(PastInGeheugen(QSize(60000, 60000)));
    // The limit is 2^28 pixels: 16384 x 16384 and no more.
    EXPECT_TRUE(PastInGeheugen(QSize(16384, 16384)));
    EXPECT_FALSE(PastInGeheugen(QSize(16385, 16384)));
    EXPECT_FALSE(PastInGeheugen(QSize(16384, 16385)));
    EXPECT_FALSE(PastInGeheugen(QSize()));
    // A 108-megapixel photo is held up to 150 %, not at 200 %.
    const QSize foto(12000, 9000);
    for (int item : {1, 2, 3, 4, 5, 6, 7, 10})
        EXPECT_TRUE(PastInGeheugen(DoelMaat(foto, item))) << item;
    EXPECT_EQ(DoelMaat(foto, 7), QSize(16000, 12000));
    EXPECT_FALSE(PastInGeheugen(DoelMaat(foto, 8)));
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(dir.filePath(QStringLiteral("niets.bmp")), PlaatjeGrens, &fout)
                    .isNull());
    EXPECT_EQ(fout, Beeldlezer::Reden::Onleesbaar);
    // A pipe is no picture file: it is not opened (a read would wait for a writer).
    const QString pipe = dir.filePath(QStringLiteral("pijp.jpg"));
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(Beeldlezer::LeesAfbeelding(pipe, PlaatjeGrens, &fout).isNull());
    EXPECT_EQ(fout, Beeldlezer::Reden::Onleesbaar);
}

TEST(ImportHelp, TwentyOneLinesWithTheirPlacesColoursAndWeights)
{
    ASSERT_EQ(HelpRegels.size(), 21u);
    const Vb::Color geel = Vb::RGB(230, 230, 100), cyaan = Vb::RGB(130, 230, 230), tekst = Vb::RGB(230, 230, 230);
    const int ys[] = {10, 30, 45, 60, 75, 98, 115, 130, 145, 160, 175, 203, 220, 235, 250, 265, 280, 308, 325, 340, 368};
    for (std::size_t i = 0; i < HelpRegels.size(); ++i) {
        EXPECT_EQ(HelpRegels[i].Y, ys[i]) << i;
        const bool kop = i == 5 || i == 11 || i == 17;
        const Vb::Color kleur = i == 0 || i == 20 ? geel : kop ? cyaan : tekst;
        EXPECT_EQ(HelpRegels[i].Kleur, kleur) << i;
        EXPECT_EQ(HelpRegels[i].Vet, i == 0 || kop) << i;
    }
    EXPECT_STREQ(HelpRegels[0].Tekst, "Uitleg importeren van een gedeelte of een hele achtergrond.");
    EXPECT_STREQ(HelpRegels[17].Tekst, "Achtergrond opslaan");
    EXPECT_STREQ(HelpRegels[20].Tekst, "Klik nogmaals op de helpknop om dit scherm weer te verlaten...");
}

// The rows of a page that hold a pixel of a colour.
std::vector<int> rijenMet(const QImage &img, Vb::Color c)
{
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (TestSupport::CountColour(img, c, QRect(0, y, img.width(), 1)) > 0)
            rows.push_back(y);
    return rows;
}

TEST(ImportHelp, EachLineHangsFromTheTopOfItsCellInItsOwnColour)
{
    Vb::Surface page(600, 398, HelpAchtergrond);
    ImportHelpTekenen(page);
    const QImage img = page.image();
    // Only the page's own colours: no antialiasing.
    const Vb::Color geel = Vb::RGB(230, 230, 100), cyaan = Vb::RGB(130, 230, 230), tekst = Vb::RGB(230, 230, 230);
    EXPECT_EQ(TestSupport::CountColour(img, HelpAchtergrond) + TestSupport::CountColour(img, geel) +
                  TestSupport::CountColour(img, cyaan) + TestSupport::CountColour(img, tekst),
              600 * 398);
    // Yellow: the title from y = 10 and the last line from y = 368, each within its cell below that y.
    const std::vector<int> geelRijen = rijenMet(img, geel);
    ASSERT_FALSE(geelRijen.empty());
    EXPECT_GE(geelRijen.front(), 10);
    EXPECT_LE(geelRijen.front(), 14);
    EXPECT_TRUE(std::all_of(geelRijen.begin(), geelRijen.end(), [](int y) { return y < 30 || y >= 368; }));
    EXPECT_GE(*std::find_if(geelRijen.begin(), geelRijen.end(), [](int y) { return y >= 30; }), 368);
    // Cyan: the three headings, from y = 98, 203 and 308.
    const std::vector<int> cyaanRijen = rijenMet(img, cyaan);
    ASSERT_FALSE(cyaanRijen.empty());
    EXPECT_GE(cyaanRijen.front(), 98);
    EXPECT_LE(cyaanRijen.front(), 102);
    EXPECT_TRUE(std::all_of(cyaanRijen.begin(), cyaanRijen.end(), [](int y) {
        return (y >= 98 && y < 115) || (y >= 203 && y < 220) || (y >= 308 && y < 325);
    }));
    // Nothing above the first line and nothing left of x = 10.
    EXPECT_EQ(TestSupport::CountColour(img, HelpAchtergrond, QRect(0, 0, 600, 10)), 600 * 10);
    EXPECT_EQ(TestSupport::CountColour(img, HelpAchtergrond, QRect(0, 0, 10, 398)), 10 * 398);
    // Drawn twice, the page stays the same.
    ImportHelpTekenen(page);
    EXPECT_EQ(page.image(), img);
}

} // namespace
