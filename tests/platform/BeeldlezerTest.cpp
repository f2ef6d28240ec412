// The one door of every picture: each format's declared size against each
// reader's bound, before and after decoding; the bytes a picture needs at
// the least; the orientation a camera noted; pixels that no reader leaves
// undefined; and the part and the reduction the background panel keeps.
#include "platform/Beeldlezer.h"

#include "KleineBitmap.h"
#include "import/GifSupport.h"
#include "import/JpegSupport.h"
#include "import/PngSupport.h"
#include "library/RleBmp.h"
#include "modules/Bibliotheek.h"
#include "platform/BmpKop.h"
#include "platform/JpegLib.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using Beeldlezer::Reden;
using namespace ImportTest;
using Bibliotheek::OntwerpGrens;
using Bibliotheek::PlaatjeGrens;

namespace {

// The picture on white, as the panel shows what is transparent in it.
QImage OpWit(const QImage &beeld)
{
    QImage wit(beeld.size(), QImage::Format_RGB32);
    wit.fill(qRgb(255, 255, 255));
    QPainter p(&wit);
    p.drawImage(0, 0, beeld);
    return wit;
}

// A picture whose pixels all differ, so that a part or a turn that went
// astray shows.
QImage Verloop(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * 7 + y * 3) & 255));
    return img;
}

QByteArray Bytes(const QImage &img, const char *format)
{
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(img);
    return b;
}

// What Qt's own reader makes of the bytes, turned as a camera noted.
QImage QtLeest(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

// The bitmap with its rows from the top down (a negative height), as many
// programs write them.
QByteArray VanBovenAf(const QImage &img)
{
    QByteArray b = Bibliotheek::BmpBytes(img);
    const int h = img.height(), rij = (img.width() * 3 + 3) / 4 * 4, vanaf = int(qFromLittleEndian<quint32>(b.constData() + 10));
    QByteArray rijen;
    for (int y = h - 1; y >= 0; --y)
        rijen += b.mid(vanaf + y * rij, rij);
    qToLittleEndian<qint32>(-h, b.data() + 22);
    return b.left(vanaf) + rijen;
}

// A compressed bitmap whose codes end at once: every pixel the first colour.
QByteArray LegeRle(int w, int h) { return LibraryTest::RleBmp(8, w, h, QByteArray("\0\1", 2)); }

// A PNG of 8-bit RGB whose header declares w x h and whose data holds `rijen`
// black rows.
QByteArray PngVerklaard(int w, int h, int rijen = 1)
{
    const QByteArray data(qsizetype(1 + 3 * w) * rijen, '\0');
    return PngBegin() + Ihdr(w, h) + Chunk("IDAT", qCompress(data, 9).mid(4)) + Chunk("IEND", QByteArray());
}

// A 16-bit RGB PNG of 37 x 23 with a transparent colour (a tRNS chunk) that
// every third pixel has.
QByteArray Png16MetTransparanteKleur()
{
    const int w = 37, h = 23;
    QByteArray trns(6, '\0');
    qToBigEndian<quint16>(0x1234, trns.data());
    qToBigEndian<quint16>(0x1234, trns.data() + 4);
    QByteArray rijen;
    for (int y = 0; y < h; ++y) {
        rijen += '\0';
        for (int x = 0; x < w; ++x) {
            QByteArray p(6, '\0');
            const bool doorzichtig = (x + y) % 3 == 0;
            qToBigEndian<quint16>(doorzichtig ? 0x1234 : quint16(x * 1700), p.data());
            qToBigEndian<quint16>(doorzichtig ? 0 : quint16(y * 2800), p.data() + 2);
            qToBigEndian<quint16>(doorzichtig ? 0x1234 : 0x5678, p.data() + 4);
            rijen += p;
        }
    }
    return PngBegin() + Ihdr(w, h, 16) + Chunk("tRNS", trns) + Chunk("IDAT", qCompress(rijen).mid(4)) +
           Chunk("IEND", QByteArray());
}

// A GIF of 6 x 4 pixels on a logical screen of `scherm` x 4: past ten times
// the frame's width Qt's reader declares the frame's size and makes the screen.
QByteArray GifOpScherm(int scherm)
{
    QByteArray gif("GIF89a", 6);
    gif += char(scherm & 255);
    gif += char(scherm >> 8);
    gif += QByteArray("\x04\x00\xF1\x00\x00", 5);
    gif += QByteArray("\xFF\x00\x00\xAA\x00\x55\x55\x00\xAA\x00\x00\xFF", 12); // four colours
    gif += QByteArray("\x2C\x00\x00\x00\x00\x06\x00\x04\x00\x00", 10);         // the frame
    gif += QByteArray("\x02\x07\x84\x1F\xA9\xC2\x3D\x00\x3B\x00\x3B", 11);     // its codes, the end
    return gif;
}

class DeurTest : public ::testing::Test {
protected:
    QTemporaryDir map;
    QString Bestand(const QString &naam, const QByteArray &bytes)
    {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pad;
    }
};

TEST_F(DeurTest, EachFormatAgainstEachReadersBoundBeforeAndAfterDecoding)
{
    // The reason refused tells which check decided: the declared size against
    // the bound comes first, then whether the bytes can carry that size, then
    // the decoding, and last the decoded size. The picture bound is 2^28
    // pixels: 16384 x 16384 lies inside it, 16385 x 16384 one column past.
    const QImage kaart = Verloop(560, 360);
    const QByteArray bmp = Bibliotheek::BmpBytes(kaart);
    const QByteArray jpeg = ImportTest::JpegBytes(kaart, false);
    const QByteArray gedraaid = ImportTest::MetOrientatie(ImportTest::JpegBytes(Verloop(360, 560), true), 6);
    const QByteArray png = Bytes(kaart, "png");
    const struct {
        const char *naam;
        QByteArray bytes;
        QSize maat;       // declared, as shown
        Reden ontwerp;    // by the design window
        Reden plaatje;    // by every other reader
        QImage verwacht;  // what a read gives
    } gevallen[] = {
        {"bitmap", bmp, {560, 360}, Reden::Geen, Reden::Geen, kaart},
        {"bitmap from the top down", VanBovenAf(kaart), {560, 360}, Reden::Geen, Reden::Geen, kaart},
        {"bitmap one column wider", Bibliotheek::BmpBytes(Verloop(561, 360)), {561, 360}, Reden::BuitenGrens,
         Reden::Geen, Verloop(561, 360)},
        {"bitmap one byte short", bmp.left(bmp.size() - 1), {560, 360}, Reden::TeKort, Reden::TeKort, {}},
        {"compressed bitmap, inside the bound", LegeRle(16384, 16384), {16384, 16384}, Reden::BuitenGrens,
         Reden::TeKort, {}},
        {"compressed bitmap, one column past", LegeRle(16385, 16384), {16385, 16384}, Reden::BuitenGrens,
         Reden::BuitenGrens, {}},
        {"JPEG", jpeg, {560, 360}, Reden::Geen, Reden::Geen, QtLeest(jpeg)},
        {"JPEG stored on its side", gedraaid, {560, 360}, Reden::Geen, Reden::Geen, QtLeest(gedraaid)},
        {"JPEG, inside the bound", ImportTest::ReuzenJpeg(16384, 16384), {16384, 16384}, Reden::BuitenGrens,
         Reden::TeKort, {}},
        {"JPEG, one column past", ImportTest::ReuzenJpeg(16385, 16384), {16385, 16384}, Reden::BuitenGrens,
         Reden::BuitenGrens, {}},
        {"PNG", png, {560, 360}, Reden::Geen, Reden::Geen, kaart},
        {"PNG, inside the bound", PngVerklaard(16384, 16384), {16384, 16384}, Reden::BuitenGrens, Reden::TeKort, {}},
        {"PNG, one column past", PngVerklaard(16385, 16384), {16385, 16384}, Reden::BuitenGrens, Reden::BuitenGrens,
         {}},
        // Declared 6 x 4, decoded as the screen of 65535 x 4.
        {"GIF that makes more than it declares", GifOpScherm(65535), {6, 4}, Reden::BuitenGrens, Reden::AndereMaat,
         {}},
        {"GIF that makes what it declares", GifOpScherm(59), {59, 4}, Reden::BuitenGrens, Reden::Geen,
         QtLeest(GifOpScherm(59))},
        {"no picture", QByteArray("geen plaatje"), {}, Reden::Onleesbaar, Reden::Onleesbaar, {}},
    };
    for (const auto &g : gevallen) {
        const struct {
            const char *naam;
            const Beeldlezer::Grens &grens;
            Reden reden;
        } lezers[] = {{"design", OntwerpGrens, g.ontwerp}, {"picture", PlaatjeGrens, g.plaatje}};
        for (const auto &l : lezers) {
            const std::string wie = std::string(l.naam) + ": " + g.naam;
            Reden reden = Reden::Onleesbaar;
            QSize maat;
            const QImage beeld = Beeldlezer::LeesUitBytes(g.bytes, l.grens, &reden, &maat);
            EXPECT_EQ(reden, l.reden) << wie;
            EXPECT_EQ(maat, g.maat) << wie;
            if (l.reden != Reden::Geen) {
                EXPECT_TRUE(beeld.isNull()) << wie;
                continue;
            }
            EXPECT_EQ(beeld.convertToFormat(QImage::Format_RGB32), g.verwacht.convertToFormat(QImage::Format_RGB32))
                << wie;
            // A file reads as its bytes, and the panel keeps the card's part of it.
            const QString pad = Bestand(QStringLiteral("beeld"), g.bytes);
            EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, l.grens), beeld) << wie;
            Beeldlezer::Deel deel;
            ASSERT_TRUE(Beeldlezer::LeesDeel(pad, l.grens, QSize(560, 360), QSize(217, 132), deel)) << wie;
            EXPECT_EQ(deel.maat, g.maat) << wie;
            EXPECT_EQ(deel.linksBoven, OpWit(beeld).copy(QRect(0, 0, 560, 360).intersected(beeld.rect()))) << wie;
        }
    }
}

TEST_F(DeurTest, EveryBitmapLayoutReadsThroughTheDoorAsTheBitmapReaderReadsIt)
{
    // Every info header the format defines, at every depth it takes here.
    const struct {
        quint32 info;
        int bits;
    } gevallen[] = {{12, 24}, {12, 4}, {16, 24}, {16, 4},  {40, 24},  {40, 4},  {40, 16}, {52, 24}, {52, 4},
                    {52, 16}, {56, 24}, {56, 4}, {56, 32}, {64, 24}, {64, 4}, {108, 24}, {108, 32}, {124, 32}};
    for (const auto &g : gevallen) {
        const std::string naam = std::to_string(g.info) + "-byte header, " + std::to_string(g.bits) + " bits";
        for (const bool vanBoven : {false, true}) {
            QByteArray b = PlatformTest::kleineBitmap(g.info, g.bits);
            if (vanBoven && g.info != 12 && g.info != 16 && g.info != 64) {
                // The same rows from the top down: the two rows change places.
                const int vanaf = int(qFromLittleEndian<quint32>(b.constData() + 10)), rij = (b.size() - vanaf) / 2;
                b = b.left(vanaf) + b.mid(vanaf + rij, rij) + b.mid(vanaf, rij);
                qToLittleEndian<qint32>(-2, b.data() + 22);
            } else if (vanBoven) {
                continue; // the oldest headers and OS/2's have no rows from the top down
            }
            const QImage verwacht = BmpKop::Lees(b);
            ASSERT_EQ(verwacht.size(), QSize(3, 2)) << naam;
            Reden reden = Reden::Onleesbaar;
            EXPECT_EQ(Beeldlezer::LeesUitBytes(b, PlaatjeGrens, &reden), verwacht) << naam << (vanBoven ? ", top down" : "");
            EXPECT_EQ(reden, Reden::Geen) << naam;
        }
    }
}

TEST_F(DeurTest, ALongerFileThanAnyPictureWithinTheBoundIsNotRead)
{
    // The longest file of a design: eight bytes a pixel and a mebibyte. A
    // design with bytes after it up to that length reads; one byte more not.
    const QImage kaart = Verloop(560, 360);
    const QByteArray bmp = Bibliotheek::BmpBytes(kaart);
    const qint64 langst = Beeldlezer::LangsteBestand(OntwerpGrens);
    ASSERT_EQ(langst, qint64(560) * 360 * 8 + (1 << 20));
    const struct {
        const char *naam;
        qint64 lengte;
        Reden reden;
    } gevallen[] = {{"as long as may be", langst, Reden::Geen}, {"one byte longer", langst + 1, Reden::TeLang}};
    for (const auto &g : gevallen) {
        const QString pad = Bestand(QStringLiteral("Lang.bmp"), bmp + QByteArray(g.lengte - bmp.size(), '\0'));
        Reden reden = Reden::Onleesbaar;
        const QImage beeld = Beeldlezer::LeesAfbeelding(pad, OntwerpGrens, &reden);
        EXPECT_EQ(reden, g.reden) << g.naam;
        EXPECT_EQ(beeld.isNull() ? QImage() : beeld.convertToFormat(QImage::Format_RGB32),
                  g.reden == Reden::Geen ? kaart : QImage())
            << g.naam;
        Beeldlezer::Deel deel;
        EXPECT_EQ(Beeldlezer::LeesDeel(pad, OntwerpGrens, QSize(560, 360), QSize(217, 132), deel, &reden),
                  g.reden == Reden::Geen)
            << g.naam;
        EXPECT_EQ(reden, g.reden) << g.naam;
    }
}

TEST_F(DeurTest, AFileMustHoldTheBytesItsPictureNeedsAtTheLeast)
{
    // JPEG: a bit for every block of every component. One block declared as
    // 2048 x 2048 with its colour at half resolution: 256 x 256 blocks of
    // brightness and 128 x 128 of each colour, 98304 bits.
    const QByteArray jpeg = ImportTest::ReuzenJpeg(2048, 2048);
    ASSERT_EQ(JpegLib::MinsteBytes(JpegLib::LeesKop(jpeg)), 98304 / 8);
    // Compressed bitmaps: two bytes for every 255 pixels after the palette of
    // 16 colours. Other formats: deflate's best (1032 bytes of one) over a
    // quarter of the bits a pixel their reader makes, 8 of RGB32.
    const struct {
        const char *naam;
        QByteArray bytes;
        qint64 minst;
        Reden daar; // at the fewest bytes: the decoder's say
        QSize maat;
    } gevallen[] = {
        {"JPEG", jpeg, 98304 / 8, Reden::Geen, {2048, 2048}},
        {"compressed bitmap", LegeRle(255 * 100, 1), 14 + 40 + 64 + 200, Reden::Geen, {25500, 1}},
        // Decoded, it has not the rows it declares.
        {"PNG", PngVerklaard(1032, 1032), 1032, Reden::Onleesbaar, {}},
    };
    for (const auto &g : gevallen) {
        ASSERT_LT(g.bytes.size(), g.minst) << g.naam;
        // Filled up after its own end, to exactly the fewest bytes, it goes to
        // its decoder; one byte less is refused before anything is decoded.
        for (const qint64 lengte : {g.minst - 1, g.minst}) {
            const QByteArray b = g.bytes + QByteArray(lengte - g.bytes.size(), '\0');
            Reden reden = Reden::Onleesbaar;
            const QImage beeld = Beeldlezer::LeesUitBytes(b, PlaatjeGrens, &reden);
            EXPECT_EQ(reden, lengte < g.minst ? Reden::TeKort : g.daar) << g.naam << ", " << lengte << " bytes";
            EXPECT_EQ(beeld.isNull() ? QSize() : beeld.size(), lengte < g.minst ? QSize() : g.maat)
                << g.naam << ", " << lengte << " bytes";
        }
    }
}

TEST_F(DeurTest, OrdinaryLargePicturesReadWhateverTheBytesAPixelQtMakes)
{
    // A 16-bit PNG of 4500 x 4000, which Qt makes at eight bytes a pixel (137
    // MiB), and a grey one of 16-bit depth; black, in some tens of kilobytes.
    const struct {
        const char *naam;
        QByteArray bytes;
        QImage::Format vorm;
    } gevallen[] = {
        {"16-bit RGB", ZwartePng(4500, 4000, 16), QImage::Format_RGBX64},
        {"8-bit RGB", ZwartePng(4500, 4000, 8), QImage::Format_RGB32},
    };
    for (const auto &g : gevallen) {
        Reden reden = Reden::Onleesbaar;
        const QImage beeld = Beeldlezer::LeesUitBytes(g.bytes, PlaatjeGrens, &reden);
        EXPECT_EQ(reden, Reden::Geen) << g.naam;
        EXPECT_EQ(beeld.size(), QSize(4500, 4000)) << g.naam;
        EXPECT_EQ(beeld.format(), g.vorm) << g.naam;
        EXPECT_EQ(beeld.pixel(4499, 3999), qRgb(0, 0, 0)) << g.naam;
    }
    // A GIF of one colour, 3000 x 2000, as a program writes it: its codes give
    // over a thousand pixels a byte, and Qt's reader tells no form before it
    // reads.
    const QByteArray gif = EenKleurGif(3000, 2000);
    ASSERT_LT(gif.size(), qint64(3000) * 2000 / 1032);
    Reden reden = Reden::Onleesbaar;
    const QImage beeld = Beeldlezer::LeesUitBytes(gif, PlaatjeGrens, &reden);
    EXPECT_EQ(reden, Reden::Geen);
    EXPECT_EQ(beeld.size(), QSize(3000, 2000));
    EXPECT_EQ(beeld.pixel(2999, 1999), qRgb(0, 0, 0));
    EXPECT_EQ(beeld, QtLeest(gif));
}

TEST_F(DeurTest, EveryOrientationACameraNotesIsAppliedAsQtsReaderAppliesIt)
{
    // A picture of 70 x 40 whose pixels all differ, stored with each of the
    // eight orientations, in both byte orders; and orientations that do not
    // count (a value past 8, a tag of another type or count): as stored.
    const QByteArray jpeg = ImportTest::JpegBytes(Verloop(70, 40), false);
    struct Geval {
        std::string naam;
        QByteArray bytes;
        QSize maat;
    };
    std::vector<Geval> gevallen;
    for (int o = 1; o <= 8; ++o)
        for (const bool motorola : {false, true})
            gevallen.push_back({"orientation " + std::to_string(o) + (motorola ? ", Motorola" : ", Intel"),
                                ImportTest::MetOrientatie(jpeg, o, motorola), o >= 5 ? QSize(40, 70) : QSize(70, 40)});
    gevallen.push_back({"orientation 9", ImportTest::MetOrientatie(jpeg, 9), {70, 40}});
    gevallen.push_back({"orientation 6 as a long", ImportTest::MetOrientatie(jpeg, 6, false, 4), {70, 40}});
    gevallen.push_back({"orientation 6 twice", ImportTest::MetOrientatie(jpeg, 6, false, 3, 2), {70, 40}});
    for (const Geval &g : gevallen) {
        const QImage qt = QtLeest(g.bytes);
        ASSERT_EQ(qt.size(), g.maat) << g.naam;
        QSize maat;
        const QImage beeld = Beeldlezer::LeesUitBytes(g.bytes, PlaatjeGrens, nullptr, &maat);
        EXPECT_EQ(maat, g.maat) << g.naam;
        EXPECT_EQ(beeld, qt) << g.naam;
        // The panel, row by row: its part of 30 x 20 at the top left of what shows.
        Beeldlezer::Deel deel;
        ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("foto.jpg"), g.bytes), PlaatjeGrens, QSize(30, 20),
                                         QSize(10, 10), deel))
            << g.naam;
        EXPECT_EQ(deel.maat, g.maat) << g.naam;
        EXPECT_EQ(deel.linksBoven, qt.copy(0, 0, 30, 20)) << g.naam;
    }
    // The stored part that shows as a part, for every orientation.
    const QImage opgeslagen = Verloop(9, 5);
    for (int o = 1; o <= 8; ++o) {
        const QRect getoond(2, 1, 3, 2);
        EXPECT_EQ(JpegLib::Gedraaid(opgeslagen.copy(JpegLib::OpgeslagenDeel(getoond, opgeslagen.size(), o)), o),
                  JpegLib::Gedraaid(opgeslagen, o).copy(getoond))
            << "orientation " << o;
    }
}

TEST_F(DeurTest, APictureReadsTheSameWhateverMemoryHeldBefore)
{
    // Qt's PNG reader leaves the pixels of a 16-bit picture's transparent
    // colour unwritten: the door hands it a cleared picture to fill. Between
    // the reads the heap holds other bytes, in blocks of the picture's size.
    const QByteArray png = Png16MetTransparanteKleur();
    std::vector<QImage> gelezen;
    for (const unsigned char vulling : {0x00, 0xA5, 0xFF}) {
        for (int i = 0; i < 8; ++i) {
            void *blok = std::malloc(37 * 23 * 8 + 64 * i);
            std::memset(blok, vulling, 37 * 23 * 8 + 64 * i);
            std::free(blok);
        }
        gelezen.push_back(Beeldlezer::LeesUitBytes(png, PlaatjeGrens));
        ASSERT_EQ(gelezen.back().size(), QSize(37, 23));
    }
    EXPECT_EQ(gelezen[0], gelezen[1]);
    EXPECT_EQ(gelezen[0], gelezen[2]);
}

TEST_F(DeurTest, ThePanelKeepsTheCardsPartAndAReductionOfEveryPixel)
{
    // 434 x 264, twice the reduction each way: each of its pixels the average
    // of a square of four, red 10 and 30, green 60 and 100, blue its place.
    QImage groot(434, 264, QImage::Format_RGB32);
    for (int y = 0; y < groot.height(); ++y)
        for (int x = 0; x < groot.width(); ++x)
            groot.setPixel(x, y, qRgb(x % 2 ? 10 : 30, y % 2 ? 100 : 60, (x / 2 + y / 2) % 200));
    // A picture with transparent parts: the part shows them on white.
    QImage doorzichtig(4, 2, QImage::Format_ARGB32);
    doorzichtig.fill(qRgba(255, 0, 0, 128));
    doorzichtig.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const struct {
        const char *naam;
        QByteArray bytes;
        QImage deel;
        QImage verkleind;
    } gevallen[] = {
        {"twice the reduction", Bibliotheek::BmpBytes(groot), groot, [] {
             QImage v(217, 132, QImage::Format_RGB32);
             for (int y = 0; y < 132; ++y)
                 for (int x = 0; x < 217; ++x)
                     v.setPixel(x, y, qRgb(20, 80, (x + y) % 200));
             return v;
         }()},
        {"larger than the card", Bibliotheek::BmpBytes(Verloop(700, 500)), Verloop(700, 500).copy(0, 0, 560, 360),
         QImage()},
        {"smaller than the reduction: enlarged smoothly", Bibliotheek::BmpBytes(Verloop(100, 50)), Verloop(100, 50),
         Verloop(100, 50).scaled(217, 132, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
        {"transparent parts", Bytes(doorzichtig, "png"), [] {
             QImage v(4, 2, QImage::Format_RGB32);
             v.fill(qRgb(255, 127, 127));
             v.setPixel(0, 0, qRgb(255, 255, 255));
             return v;
         }(), QImage()},
    };
    for (const auto &g : gevallen) {
        Beeldlezer::Deel deel;
        ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("achtergrond.jpg"), g.bytes), PlaatjeGrens,
                                         QSize(560, 360), QSize(217, 132), deel))
            << g.naam;
        EXPECT_EQ(deel.linksBoven, g.deel) << g.naam;
        EXPECT_EQ(deel.verkleind.size(), QSize(217, 132)) << g.naam;
        if (!g.verkleind.isNull()) {
            EXPECT_EQ(deel.verkleind, g.verkleind) << g.naam;
        }
    }
    // A JPEG, row by row: the same as the whole picture read and cut.
    const QByteArray jpeg = ImportTest::JpegBytes(Verloop(900, 700), true);
    Beeldlezer::Deel deel;
    ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("foto.jpg"), jpeg), PlaatjeGrens, QSize(560, 360),
                                     QSize(217, 132), deel));
    EXPECT_EQ(deel.maat, QSize(900, 700));
    EXPECT_EQ(deel.linksBoven, QtLeest(jpeg).copy(0, 0, 560, 360));
}

} // namespace
