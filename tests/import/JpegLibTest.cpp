// The bitmap-to-JPEG converter: the file it writes, the quality it writes it
// at, and what it refuses.
#include "platform/Bmp2Jpeg.h"

#include "support/JpegSupport.h"
#include "support/RleBmp.h"
#include "modules/Bibliotheek.h"
#include "pictures/BmpKop.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ImportTest::JpegBytes;
using ImportTest::Kwantisatietabellen;
using ImportTest::LuminantieTabel;
using ImportTest::ScanRijkeJpeg;
using Bibliotheek::PlaatjeGrens;

namespace {

class JpegLibTest : public ::testing::Test {
protected:
    // Four flat blocks of 16 x 16 pixels: JPEG keeps flat blocks almost exactly
    // (away from their edges, where the colour is kept at half resolution).
    static QImage blokken()
    {
        QImage img(32, 32, QImage::Format_RGB32);
        const QRgb kleuren[4] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(240, 240, 240)};
        // Each pixel takes the colour of its 16 x 16 quadrant, indexed (y / 16) * 2 + x / 16:
        // pixel (20, 5) gives 0 * 2 + 1 = 1, green, and (5, 20) gives 2, blue.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.setPixel(x, y, kleuren[(y / 16) * 2 + x / 16]);
        return img;
    }
    QString pad(const QString &name) const { return dir.filePath(name); }
    // The file is closed when `f` leaves scope, so the bytes are on disk before the next step
    // reads them; a failed open stops only this helper, not the test that called it.
    void schrijf(const QString &name, const QByteArray &bytes) const
    {
        QFile f(pad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Hidden and system entries are listed too, so a temporary or dot file left beside the two
    // expected files would still show in the comparison.
    QStringList bestanden() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QTemporaryDir dir;
};

TEST_F(JpegLibTest, WritesTheBitmapAsAJpegAtTheGivenQuality)
{
    schrijf(QStringLiteral("in.bmp"), Bibliotheek::BmpBytes(blokken()));
    ASSERT_TRUE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("in.bmp")), pad(QStringLiteral("uit.jpg")), 95));
    // The bitmap stays for the caller; nothing else is left beside the two.
    EXPECT_EQ(bestanden(), QStringList({QStringLiteral("in.bmp"), QStringLiteral("uit.jpg")}));
    const QImage back = Beeldlezer::LeesAfbeelding(pad(QStringLiteral("uit.jpg")), PlaatjeGrens);
    ASSERT_EQ(back.size(), QSize(32, 32));
    const QImage want = blokken();
    // Keeps offsets 3 to 12 inside each block: x = 19 (offset 3) is checked, x = 29 (offset 13) is
    // not, keeping the compared pixels off the block edges.
    auto binnen = [](int v) { return v % 16 >= 3 && v % 16 <= 12; };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!binnen(x) || !binnen(y))
                continue;
            const QRgb a = back.pixel(x, y), b = want.pixel(x, y);
            // The red, green and blue differences are summed, so a pixel passes only when all
            // three together are off by at most 9.
            ASSERT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 9)
                << x << "," << y;
        }
    // The quantisation tables are read back from the written file, so the quality is checked by
    // what was written, not by what was asked.
    const auto tables = Kwantisatietabellen(pad(QStringLiteral("uit.jpg")));
    ASSERT_GE(tables.size(), 1u);
    EXPECT_EQ(tables[0], LuminantieTabel(95));
    EXPECT_EQ(tables[0][0], 2);

    // Another quality gives another table: the quality is passed on, not fixed.
    ASSERT_TRUE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("in.bmp")), pad(QStringLiteral("uit.jpg")), 50));
    EXPECT_EQ(Kwantisatietabellen(pad(QStringLiteral("uit.jpg")))[0], LuminantieTabel(50));
}

TEST_F(JpegLibTest, RefusesWhatIsNoCompleteBitmapAndWritesNothing)
{
    const QByteArray bmp = Bibliotheek::BmpBytes(blokken());
    ASSERT_FALSE(BmpKop::Lees(bmp).isNull()); // the whole bitmap reads
    // Each case is a file the converter must refuse: one byte short, the first 40 bytes only, a
    // cut-off RLE bitmap, empty, plain text, and a PNG under a .bmp name.
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"kort.bmp", bmp.left(bmp.size() - 1)},
        {"kop.bmp", bmp.left(40)},
        {"rle-kort.bmp", LibraryTest::Rle8Bestand(LibraryTest::RleOntwerp()).left(3000)},
        {"leeg.bmp", QByteArray()},
        {"tekst.bmp", QByteArray("geen plaatje")},
        {"png.bmp", [] {
             QByteArray b;
             QBuffer buf(&b);
             buf.open(QIODevice::WriteOnly);
             blokken().save(&buf, "PNG");
             return b;
         }()},
    };
    // Every case writes to the same `uit.jpg` and checks it is absent right after, so any case
    // that leaves output fails under its own name.
    for (const Case &c : cases) {
        schrijf(QString::fromLatin1(c.name), c.bytes);
        EXPECT_FALSE(Bmp2Jpeg::BmpToJpeg(pad(QString::fromLatin1(c.name)), pad(QStringLiteral("uit.jpg")), 95)) << c.name;
        EXPECT_FALSE(QFile::exists(pad(QStringLiteral("uit.jpg")))) << c.name;
    }
    // A path with no file and a folder as the source are refused too.
    EXPECT_FALSE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("weg.bmp")), pad(QStringLiteral("uit.jpg")), 95));
    EXPECT_FALSE(Bmp2Jpeg::BmpToJpeg(dir.path(), pad(QStringLiteral("uit.jpg")), 95));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("uit.jpg"))));
}

TEST_F(JpegLibTest, ReplacesAnExistingFileButNeverWritesThroughALink)
{
    schrijf(QStringLiteral("in.bmp"), Bibliotheek::BmpBytes(blokken()));
    schrijf(QStringLiteral("oud.jpg"), QByteArray("oude inhoud"));
    // An existing target with other content is overwritten, and the result reads back as the 32 x
    // 32 picture.
    ASSERT_TRUE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("in.bmp")), pad(QStringLiteral("oud.jpg")), 95));
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad(QStringLiteral("oud.jpg")), PlaatjeGrens).size(), QSize(32, 32));

    // A link in the target's place: the file it points to keeps its bytes.
    schrijf(QStringLiteral("elders.txt"), QByteArray("niet aankomen"));
    // `QFile::link` makes `link.jpg` a symbolic link to `elders.txt`; the conversion must refuse
    // it rather than follow it.
    ASSERT_TRUE(QFile::link(pad(QStringLiteral("elders.txt")), pad(QStringLiteral("link.jpg"))));
    EXPECT_FALSE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("in.bmp")), pad(QStringLiteral("link.jpg")), 95));
    QFile elders(pad(QStringLiteral("elders.txt")));
    ASSERT_TRUE(elders.open(QIODevice::ReadOnly));
    EXPECT_EQ(elders.readAll(), QByteArray("niet aankomen"));
    // The link itself is left in place, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(pad(QStringLiteral("link.jpg"))).isSymLink());

    // A link as the source is not read either.
    ASSERT_TRUE(QFile::link(pad(QStringLiteral("in.bmp")), pad(QStringLiteral("bron.bmp"))));
    // A source that is a link to a valid bitmap is refused, and no target file is created.
    EXPECT_FALSE(Bmp2Jpeg::BmpToJpeg(pad(QStringLiteral("bron.bmp")), pad(QStringLiteral("nieuw.jpg")), 95));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("nieuw.jpg"))));
}

} // namespace
