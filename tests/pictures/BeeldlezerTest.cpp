// The one door of every picture: each format's declared size against each
// reader's bound, before and after decoding; the bytes a picture needs at
// the least; the orientation a camera noted; pixels that no reader leaves
// undefined; and the part and the reduction the background panel keeps.
#include "pictures/Beeldlezer.h"

#include "support/KleineBitmap.h"
#include "support/FaxSupport.h"
#include "support/GifSupport.h"
#include "support/JpegSupport.h"
#include "support/PngSupport.h"
#include "support/RleBmp.h"
#include "modules/Bibliotheek.h"
#include "pictures/BmpKop.h"
#include "pictures/JpegLib.h"
#include "pictures/Orientatie.h"
#include "pictures/QtLezer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Beeldlezer::Reden;
using namespace ImportTest;
using Bibliotheek::OntwerpGrens;
using Bibliotheek::PlaatjeGrens;

namespace {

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
    // the bound comes first, then whether the bytes can carry that size where
    // it costs more than a small file may, then the decoding, and last the
    // decoded size. The picture bound is 2^28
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
        // Costs what a small file may: its decoder finds a row short.
        {"bitmap one byte short", bmp.left(bmp.size() - 1), {560, 360}, Reden::Onleesbaar, Reden::Onleesbaar, {}},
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
            EXPECT_EQ(deel.linksBoven, TestSupport::OpWit(beeld).copy(QRect(0, 0, 560, 360).intersected(beeld.rect()))) << wie;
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

// The bytes this process has read from files so far.
qint64 GelezenBytes()
{
    qint64 n = -1;
    if (FILE *io = std::fopen("/proc/self/io", "r")) {
        char regel[128];
        while (std::fgets(regel, sizeof regel, io))
            if (std::sscanf(regel, "rchar: %lld", &n) == 1)
                break;
        std::fclose(io);
    }
    return n;
}

TEST_F(DeurTest, AFileIsReadAsFarAsItsPictureGoesWhateverFollows)
{
    // A JPEG, a PNG, a bitmap, a WebP and a GIF followed by a gibibyte of zeros (a
    // file with a hole: it takes no disk), and a bitmap whose header puts its
    // rows a gibibyte further on: each reads as its picture, and of the file
    // no more is read than some blocks around the picture.
    const QImage beeld = Verloop(64, 48);
    const qint64 staart = qint64(1) << 30;
    struct Geval {
        const char *naam;
        QByteArray bytes;
        QImage verwacht;
    };
    QByteArray ver = Bibliotheek::BmpBytes(beeld);
    const quint32 vanaf = qFromLittleEndian<quint32>(ver.constData() + 10);
    const QByteArray rijen = ver.mid(vanaf);
    const QByteArray jpeg = ImportTest::JpegBytes(beeld, true);
    const Geval gevallen[] = {
        {"JPEG", jpeg, QtLeest(jpeg)},
        {"PNG", Bytes(beeld, "png"), beeld},
        {"bitmap", Bibliotheek::BmpBytes(beeld), beeld},
        {"bitmap with its rows far on", ver, beeld},
        {"WebP", Bytes(beeld, "webp"), QtLeest(Bytes(beeld, "webp"))},
        {"GIF", ImportTest::EenKleurGif(64, 48), QtLeest(ImportTest::EenKleurGif(64, 48))},
        {"GIF without its trailer", ImportTest::EenKleurGif(64, 48).chopped(1),
         QtLeest(ImportTest::EenKleurGif(64, 48))},
    };
    for (const Geval &g : gevallen) {
        const QString pad = Bestand(QStringLiteral("lang"), g.bytes);
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            if (std::string(g.naam) == "bitmap with its rows far on") {
                // The rows moved to after the hole, and the header saying so.
                ASSERT_TRUE(f.resize(vanaf + staart));
                ASSERT_TRUE(f.seek(vanaf + staart));
                ASSERT_EQ(f.write(rijen), rijen.size());
                ASSERT_TRUE(f.seek(10));
                QByteArray plek(4, '\0');
                qToLittleEndian<quint32>(quint32(vanaf + staart), plek.data());
                ASSERT_EQ(f.write(plek), 4);
            } else {
                ASSERT_TRUE(f.resize(g.bytes.size() + staart));
            }
        }
        for (const bool paneel : {false, true}) {
            const qint64 voor = GelezenBytes();
            ASSERT_GE(voor, 0);
            Reden reden = Reden::Onleesbaar;
            QImage gelezen;
            if (paneel) {
                Beeldlezer::Deel deel;
                if (Beeldlezer::LeesDeel(pad, PlaatjeGrens, QSize(560, 360), QSize(217, 132), deel, &reden))
                    gelezen = deel.linksBoven;
            } else {
                gelezen = Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens, &reden);
            }
            EXPECT_LT(GelezenBytes() - voor, 1 << 20) << g.naam << (paneel ? ", panel" : "");
            EXPECT_EQ(reden, Reden::Geen) << g.naam;
            EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), g.verwacht.convertToFormat(QImage::Format_RGB32))
                << g.naam << (paneel ? ", panel" : "");
        }
    }
}

TEST_F(DeurTest, AFormatQtReadsWholeIsNoLongerThanAnyFileOfAPictureWithinTheBound)
{
    // Qt's readers of other formats may read their file whole: the longest
    // file of a design is eight bytes a pixel and a mebibyte. A PPM of the
    // card's size with bytes after it up to that length reads; one byte more
    // not, refused once its header has been read, as unreadable: it says
    // nothing of its picture's size. A WebP is read as far as its RIFF chunk
    // goes, which is held to that length, whatever follows the chunk, and a
    // GIF as far as its blocks go. The formats the door reads itself are read
    // as far as their picture goes.
    const QImage kaart = Verloop(560, 360);
    const QByteArray gif = ImportTest::EenKleurGif(560, 360), webp = Bytes(kaart, "webp");
    const QByteArray ppm = Bytes(kaart, "ppm");
    const QByteArray jpeg = ImportTest::JpegBytes(kaart, false);
    const qint64 langst = Beeldlezer::LangsteBestand(OntwerpGrens);
    ASSERT_EQ(langst, qint64(560) * 360 * 8 + (1 << 20));
    const struct {
        const char *naam;
        QByteArray bytes;
        qint64 lengte;  // of the file, zeros after the bytes
        bool inChunk;   // the zeros inside a WebP's RIFF chunk
        Reden reden;
    } gevallen[] = {
        {"PPM as long as may be", ppm, langst, false, Reden::Geen},
        {"PPM one byte longer", ppm, langst + 1, false, Reden::TeLang},
        {"GIF with bytes after its blocks", gif, langst + 1, false, Reden::Geen},
        {"WebP whose chunk is as long as may be", webp, langst, true, Reden::Geen},
        {"WebP whose chunk is one byte longer", webp, langst + 1, true, Reden::TeLang},
        {"WebP with bytes after its chunk", webp, langst + 1, false, Reden::Geen},
        {"JPEG", jpeg, langst + 1, false, Reden::Geen},
        {"PNG", Bytes(kaart, "png"), langst + 1, false, Reden::Geen},
        {"bitmap", Bibliotheek::BmpBytes(kaart), langst + 1, false, Reden::Geen},
    };
    for (const auto &g : gevallen) {
        QByteArray bytes = g.bytes;
        if (g.inChunk)
            qToLittleEndian<quint32>(quint32(g.lengte - 8), bytes.data() + 4);
        const QString pad = Bestand(QStringLiteral("Lang"), bytes);
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.resize(g.lengte)) << g.naam;
        }
        Reden reden = Reden::Onleesbaar;
        QSize maat;
        const QImage beeld = Beeldlezer::LeesAfbeelding(pad, OntwerpGrens, &reden, &maat);
        EXPECT_EQ(reden, g.reden) << g.naam;
        EXPECT_EQ(maat, QSize(560, 360)) << g.naam;
        EXPECT_EQ(beeld.convertToFormat(QImage::Format_RGB32),
                  g.reden == Reden::Geen ? QtLeest(g.bytes).convertToFormat(QImage::Format_RGB32) : QImage())
            << g.naam;
        EXPECT_EQ(Beeldlezer::Betekent(reden), g.reden == Reden::Geen ? Beeldlezer::Betekenis::Gelezen
                                                                      : Beeldlezer::Betekenis::Onleesbaar)
            << g.naam;
        Beeldlezer::Deel deel;
        EXPECT_EQ(Beeldlezer::LeesDeel(pad, OntwerpGrens, QSize(560, 360), QSize(217, 132), deel, &reden),
                  g.reden == Reden::Geen)
            << g.naam;
        EXPECT_EQ(reden, g.reden) << g.naam;
    }
}

TEST_F(DeurTest, APictureThatCostsMoreThanASmallFileMayNeedsTheBytesToCarryIt)
{
    // Past the budget of a small file (144 MiB at four bytes a pixel, 37.7
    // megapixels): a JPEG needs a bit for every block of every component
    // (declared as 8192 x 8192 with its colour at half resolution: 1024 x
    // 1024 blocks of brightness and 512 x 512 of each colour); a compressed
    // bitmap two bytes for every 255 pixels after the palette of 16 colours;
    // other formats deflate's best (1032 bytes of one) over a quarter of the
    // bits a pixel their reader makes, 8 of RGB32.
    const QByteArray jpeg = ImportTest::ReuzenJpeg(8192, 8192);
    ASSERT_EQ(JpegLib::MinsteBytes(ImportTest::JpegKop(jpeg)), (1024 * 1024 + 2 * 512 * 512) / 8);
    const struct {
        const char *naam;
        QByteArray bytes;
        qint64 minst;
        Reden daar; // at the fewest bytes: the decoder's say
        QSize maat;
    } gevallen[] = {
        {"JPEG", jpeg, (1024 * 1024 + 2 * 512 * 512) / 8, Reden::Geen, {8192, 8192}},
        {"compressed bitmap", LegeRle(255 * 200000, 1), 14 + 40 + 64 + 400000, Reden::Geen, {51000000, 1}},
        // Decoded, it has not the rows it declares.
        {"PNG", PngVerklaard(8192, 8192), qint64(8192) * 8192 / 1032 + 1, Reden::Onleesbaar, {}},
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
    // Within the budget a picture reads whatever its bytes: the same JPEG
    // declared as 4096 x 4096, a bitmap of 4096 x 4096 that is all one run.
    for (const auto &[naam, bytes] : {std::pair{"JPEG", ImportTest::ReuzenJpeg(4096, 4096)},
                                      std::pair{"compressed bitmap", LegeRle(4096, 4096)}}) {
        Reden reden = Reden::Onleesbaar;
        EXPECT_EQ(Beeldlezer::LeesUitBytes(bytes, PlaatjeGrens, &reden).size(), QSize(4096, 4096)) << naam;
        EXPECT_EQ(reden, Reden::Geen) << naam;
    }
}

TEST_F(DeurTest, TheBudgetOfASmallFileIsAPictureOfExactlyItsCost)
{
    // A picture that costs exactly the budget of a small file (144 MiB at
    // four bytes a pixel: 37,748,736 pixels) reads from any bytes; one that
    // costs a pixel more needs the bytes to carry it. A compressed bitmap of
    // one row, all one run; a GIF cut short after its first codes, of 6144 x
    // 6144 and of 4891 x 7718 (two pixels more: no GIF is one pixel more).
    const qint64 pixels = Beeldlezer::KleinBudget / 4;
    ASSERT_EQ(pixels, qint64(6144) * 6144);
    ASSERT_EQ(qint64(4891) * 7718, pixels + 2);
    auto kortGif = [](int w, int h) { return ImportTest::EenKleurGif(w, h).left(3000) + QByteArray("\x00\x3B", 2); };
    const struct {
        const char *naam;
        QByteArray bytes;
        QSize maat;
        Reden reden;
    } gevallen[] = {
        {"compressed bitmap at the budget", LegeRle(int(pixels), 1), {int(pixels), 1}, Reden::Geen},
        {"compressed bitmap a pixel past it", LegeRle(int(pixels) + 1, 1), {int(pixels) + 1, 1}, Reden::TeKort},
        {"GIF at the budget", kortGif(6144, 6144), {6144, 6144}, Reden::Geen},
        {"GIF two pixels past it", kortGif(4891, 7718), {4891, 7718}, Reden::TeKort},
    };
    for (const auto &g : gevallen) {
        ASSERT_LT(g.bytes.size(), 4096) << g.naam;
        Reden reden = Reden::Onleesbaar;
        QSize maat;
        const QImage beeld = Beeldlezer::LeesUitBytes(g.bytes, PlaatjeGrens, &reden, &maat);
        EXPECT_EQ(reden, g.reden) << g.naam;
        EXPECT_EQ(maat, g.maat) << g.naam;
        EXPECT_EQ(beeld.isNull() ? QSize() : beeld.size(), g.reden == Reden::Geen ? g.maat : QSize()) << g.naam;
    }
}

TEST_F(DeurTest, PicturesThatCompressBetterThanTheRuleReadAsQtReadsThem)
{
    // What programs write: a white A4 page as a fax at 300 and 600 dpi, a
    // lossless WebP of one colour, a JPEG of one colour coded arithmetically,
    // and the two formats of one bit a pixel Qt writes as they are.
    QImage effen(2400, 1800, QImage::Format_RGB32);
    effen.fill(qRgb(58, 110, 165));
    // Qt's WBMP writer gets sizes that are a multiple of 128 wrong.
    QImage rondje(1000, 1000, QImage::Format_Mono);
    rondje.fill(0);
    {
        QPainter p(&rondje);
        p.setBrush(Qt::color1);
        p.drawEllipse(100, 100, 800, 800);
    }
    QByteArray webp;
    {
        QBuffer buffer(&webp);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "webp");
        writer.setQuality(100); // lossless
        ASSERT_TRUE(writer.write(effen));
    }
    const struct {
        const char *naam;
        QByteArray bytes;
        QSize maat;
    } gevallen[] = {
        {"A4 fax at 300 dpi", ImportTest::WitteFaxpagina(2480, 3508, 300), {2480, 3508}},
        {"A4 fax at 600 dpi", ImportTest::WitteFaxpagina(4960, 7016, 600), {4960, 7016}},
        {"lossless WebP of one colour", webp, {2400, 1800}},
        {"arithmetically coded JPEG of one colour", ImportTest::EenKleurJpeg(4000, 3000, qRgb(58, 110, 165), true),
         {4000, 3000}},
        {"WBMP", Bytes(rondje, "wbmp"), {1000, 1000}},
        {"XBM", Bytes(rondje, "xbm"), {1000, 1000}},
        {"MNG, which tells no size before it is read", EenMng(Bytes(Verloop(300, 200), "png"), 300, 200), {300, 200}},
    };
    for (const auto &g : gevallen) {
        const QImage qt = QtLeest(g.bytes);
        ASSERT_EQ(qt.size(), g.maat) << g.naam;
        Reden reden = Reden::Onleesbaar;
        const QImage beeld = Beeldlezer::LeesUitBytes(g.bytes, PlaatjeGrens, &reden);
        EXPECT_EQ(reden, Reden::Geen) << g.naam << ": " << g.bytes.size() << " bytes";
        EXPECT_EQ(beeld, qt) << g.naam;
        // The panel and every window that reads a file take it too.
        const QString pad = Bestand(QStringLiteral("eerlijk"), g.bytes);
        EXPECT_EQ(Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens), qt) << g.naam;
        Beeldlezer::Deel deel;
        EXPECT_TRUE(Beeldlezer::LeesDeel(pad, PlaatjeGrens, QSize(560, 360), QSize(217, 132), deel)) << g.naam;
        EXPECT_EQ(deel.maat, g.maat) << g.naam;
        EXPECT_EQ(deel.linksBoven, TestSupport::OpWit(qt).copy(QRect(0, 0, 560, 360).intersected(qt.rect()))) << g.naam;
    }
}

TEST_F(DeurTest, SmallFilesDeclaringHugePicturesStayRefused)
{
    // Some kilobytes each, declaring pictures past the budget of a small
    // file: a GIF and a compressed bitmap of 16000 x 16000, a JPEG of 8000 x
    // 8000 with its scans refined over and over, a PNG of 8000 x 8000.
    const struct {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"GIF", ImportTest::EenKleurGif(16000, 16000).left(3000) + QByteArray("\x00\x3B", 2)},
        {"compressed bitmap", LegeRle(16000, 16000)},
        {"JPEG", ImportTest::VerfijndeJpeg()},
        {"PNG", PngVerklaard(8000, 8000)},
    };
    for (const auto &g : gevallen) {
        ASSERT_LT(g.bytes.size(), 4096) << g.naam;
        Reden reden = Reden::Onleesbaar;
        EXPECT_TRUE(Beeldlezer::LeesUitBytes(g.bytes, PlaatjeGrens, &reden).isNull()) << g.naam;
        EXPECT_EQ(reden, Reden::TeKort) << g.naam;
    }
}

TEST_F(DeurTest, OrdinaryLargePicturesReadWhateverTheBytesAPixelQtMakes)
{
    // A 16-bit PNG of 4500 x 4000, made at eight bytes a pixel as Qt's own
    // reader makes it (137 MiB), and an 8-bit one; black, in some tens of
    // kilobytes.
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
        EXPECT_EQ(Orientatie::Gedraaid(opgeslagen.copy(Orientatie::OpgeslagenDeel(getoond, opgeslagen.size(), o)), o),
                  Orientatie::Gedraaid(opgeslagen, o).copy(getoond))
            << "orientation " << o;
    }
}

TEST_F(DeurTest, APictureReadsTheSameWhateverMemoryHeldBefore)
{
    // Qt's PNG reader leaves pixels of a 16-bit picture with a transparent
    // colour unwritten: Qt's readers are handed a cleared picture to fill,
    // and the door reads such a picture with its own reader. Between the
    // reads the heap holds other bytes, in blocks of the picture's size.
    const QByteArray png = Png16MetTransparanteKleur();
    QImage gewist(37, 23, QImage::Format_RGBA64);
    gewist.fill(0);
    {
        QBuffer buffer;
        buffer.setData(png);
        buffer.open(QIODevice::ReadOnly);
        ASSERT_TRUE(QImageReader(&buffer, "png").read(&gewist));
    }
    const struct {
        const char *naam;
        std::function<QImage()> lees;
        QImage verwacht; // null: the first read
    } lezers[] = {
        {"the door", [&] { return Beeldlezer::LeesUitBytes(png, PlaatjeGrens); }, QImage()},
        {"Qt's PNG reader", [&] { return QtLezer::Lees(png, QtLezer::LeesKop(png, "png"), "png"); }, gewist},
    };
    for (const auto &l : lezers) {
        QImage verwacht = l.verwacht;
        for (const unsigned char vulling : {0x00, 0xA5, 0xFF}) {
            for (int i = 0; i < 8; ++i) {
                void *blok = std::malloc(37 * 23 * 8 + 64 * i);
                std::memset(blok, vulling, 37 * 23 * 8 + 64 * i);
                std::free(blok);
            }
            const QImage beeld = l.lees();
            ASSERT_EQ(beeld.size(), QSize(37, 23)) << l.naam;
            if (verwacht.isNull())
                verwacht = beeld;
            EXPECT_EQ(beeld, verwacht) << l.naam << ", memory filled with " << int(vulling);
        }
    }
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
    // Its sums rounded to the nearest: four pixels of red 0, 0, 0 and 2 make one of 1.
    QImage vier(2, 2, QImage::Format_RGB32);
    vier.fill(qRgb(0, 10, 20));
    vier.setPixel(1, 1, qRgb(2, 10, 20));
    Beeldlezer::Deel afgerond;
    ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("vier.bmp"), Bibliotheek::BmpBytes(vier)), PlaatjeGrens,
                                     QSize(560, 360), QSize(1, 1), afgerond));
    EXPECT_EQ(afgerond.verkleind.pixel(0, 0), qRgb(1, 10, 20));
    // An empty size asked for is not read.
    Beeldlezer::Deel leeg;
    EXPECT_FALSE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("vier.bmp"), Bibliotheek::BmpBytes(vier)), PlaatjeGrens,
                                      QSize(560, 360), QSize(0, 0), leeg));
    EXPECT_FALSE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("vier.bmp"), Bibliotheek::BmpBytes(vier)), PlaatjeGrens,
                                      QSize(0, 360), QSize(217, 132), leeg));
    // A JPEG, row by row: the same as the whole picture read and cut.
    const QByteArray jpeg = ImportTest::JpegBytes(Verloop(900, 700), true);
    Beeldlezer::Deel deel;
    ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("foto.jpg"), jpeg), PlaatjeGrens, QSize(560, 360),
                                     QSize(217, 132), deel));
    EXPECT_EQ(deel.maat, QSize(900, 700));
    EXPECT_EQ(deel.linksBoven, QtLeest(jpeg).copy(0, 0, 560, 360));
}

TEST_F(DeurTest, ThePanelReadsAPhotoAtAFractionOfItsSizeAndItsPartWhole)
{
    // 640 x 480 in smooth steps, baseline and progressive, stored as it shows
    // (its part at its top: the part alone, then an eighth of it), upside
    // down and on its side (its part elsewhere: one pass over its data);
    // grey as well. The part is the whole picture's, pixel for pixel; each
    // pixel of the reduction of 32 x 24 the average of the 20 x 20 pixels it
    // covers, within three levels.
    QImage zacht(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            zacht.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 128 + (x - y) / 8));
    struct Geval {
        std::string naam;
        QByteArray bytes;
    };
    std::vector<Geval> gevallen;
    for (const bool progressief : {false, true})
        for (const int o : {1, 3, 6})
            gevallen.push_back({std::string(progressief ? "progressive" : "baseline") + ", orientation " +
                                    std::to_string(o),
                                ImportTest::MetOrientatie(ImportTest::JpegBytes(zacht, progressief), o)});
    // Progressive, its last scan left out: the decoder smooths the blocks
    // whose coefficients are left unrefined, and the part is still the
    // whole picture's.
    const QByteArray progressief = ImportTest::JpegBytes(zacht, true);
    const QByteArray onaf = progressief.left(progressief.lastIndexOf(QByteArray("\xFF\xDA", 2)));
    for (const int o : {1, 6})
        gevallen.push_back({"progressive, its last scan left out, orientation " + std::to_string(o),
                            ImportTest::MetOrientatie(onaf, o)});
    gevallen.push_back({"grey", ImportTest::JpegBytes(zacht.convertToFormat(QImage::Format_Grayscale8), false)});
    for (const Geval &g : gevallen) {
        const QImage heel = QtLeest(g.bytes).convertToFormat(QImage::Format_RGB32);
        const QSize verkleining(heel.width() / 20, heel.height() / 20);
        Beeldlezer::Deel deel;
        ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("foto.jpg"), g.bytes), PlaatjeGrens, QSize(64, 48),
                                         verkleining, deel))
            << g.naam;
        EXPECT_EQ(deel.maat, heel.size()) << g.naam;
        EXPECT_EQ(deel.linksBoven, heel.copy(0, 0, 64, 48)) << g.naam;
        ASSERT_EQ(deel.verkleind.size(), verkleining) << g.naam;
        int verste = 0;
        for (int cy = 0; cy < verkleining.height(); ++cy)
            for (int cx = 0; cx < verkleining.width(); ++cx) {
                int som[3] = {};
                for (int y = cy * 20; y < cy * 20 + 20; ++y)
                    for (int x = cx * 20; x < cx * 20 + 20; ++x) {
                        const QRgb p = heel.pixel(x, y);
                        som[0] += qRed(p);
                        som[1] += qGreen(p);
                        som[2] += qBlue(p);
                    }
                const QRgb v = deel.verkleind.pixel(cx, cy);
                verste = std::max({verste, std::abs(qRed(v) - (som[0] + 200) / 400),
                                   std::abs(qGreen(v) - (som[1] + 200) / 400), std::abs(qBlue(v) - (som[2] + 200) / 400)});
            }
        EXPECT_LE(verste, 3) << g.naam;
    }
}

TEST_F(DeurTest, ThePanelReadsAJpegThatChangesBetweenItsReadsAsItWasOrNotAtAll)
{
    // 640 x 480, read at an eighth. Where the panel reads the file twice (a
    // picture of one scan: its part, then an eighth; a picture whose scans
    // leave coefficients unrefined: its coefficients, then decoded whole),
    // the second read meets whatever the file has become since the first:
    // headers that differ in anything the first read's buffers were sized by
    // are refused. Where it reads once, the change comes too late to matter.
    const QImage foto = Verloop(640, 480);
    const QByteArray eenScan = JpegBytes(foto, false), progressief = JpegBytes(foto, true);
    const struct {
        const char *naam;
        QByteArray bytes;
        bool tweeKeer;
    } eersten[] = {
        {"one scan", eenScan, true},
        {"several scans", progressief, false},
        {"CMYK of one scan", CmykJpeg(640, 480, JCS_CMYK), true},
        {"CMYK of several scans", CmykJpeg(640, 480, JCS_CMYK, true), false},
        {"several scans, the last left out", progressief.left(progressief.lastIndexOf(QByteArray("\xFF\xDA", 2))),
         true},
    };
    const std::pair<const char *, QByteArray> daarna[] = {
        {"a row more", JpegBytes(Verloop(640, 481), false)},
        {"a column fewer", JpegBytes(Verloop(639, 480), false)},
        {"half the size", JpegBytes(Verloop(320, 240), false)},
        {"twice the size", JpegBytes(Verloop(1280, 960), false)},
        {"grey", JpegBytes(foto.convertToFormat(QImage::Format_Grayscale8), false)},
        {"its colour at full resolution", JpegVan(foto, VolleKleur)},
        {"of several scans", progressief},
        {"of one scan", eenScan},
        {"CMYK", CmykJpeg(640, 480, JCS_CMYK)},
        {"CMYK of several scans", CmykJpeg(640, 480, JCS_CMYK, true)},
    };
    auto gelijk = [](const Beeldlezer::Deel &a, const Beeldlezer::Deel &b) {
        return a.maat == b.maat && a.linksBoven == b.linksBoven && a.verkleind == b.verkleind;
    };
    int geweigerd = 0;
    for (const auto &e : eersten) {
        QBuffer zelf;
        zelf.setData(e.bytes);
        zelf.open(QIODevice::ReadOnly);
        Beeldlezer::Deel onveranderd;
        ASSERT_TRUE(Beeldlezer::LeesDeel(&zelf, PlaatjeGrens, QSize(64, 48), QSize(32, 24), onveranderd)) << e.naam;
        ASSERT_EQ(onveranderd.linksBoven.size(), QSize(64, 48)) << e.naam;
        for (const auto &[naam, bytes] : daarna) {
            const std::string wat = std::string(e.naam) + ", then " + naam;
            // Sought back to its start once for its headers, which the first
            // read goes on from, and again for each read after.
            ImportTest::Wisselbuffer bron(e.bytes, bytes, 2);
            Beeldlezer::Deel deel;
            Reden reden = Reden::Geen;
            const bool gelezen = Beeldlezer::LeesDeel(&bron, PlaatjeGrens, QSize(64, 48), QSize(32, 24), deel, &reden);
            const JpegLib::Kop van = JpegKop(e.bytes), naar = JpegKop(bytes);
            const bool anders =
                van.maat != naar.maat || van.blokken != naar.blokken || van.meerdereScans != naar.meerdereScans;
            if (e.tweeKeer && anders) {
                EXPECT_FALSE(gelezen) << wat;
                EXPECT_EQ(reden, Reden::Onleesbaar) << wat;
                geweigerd += !gelezen;
            } else if (!e.tweeKeer || bytes == e.bytes) {
                ASSERT_TRUE(gelezen) << wat;
                EXPECT_TRUE(gelijk(deel, onveranderd)) << wat;
            } else {
                // The same headers over other coded data: a picture of the size declared.
                ASSERT_TRUE(gelezen) << wat;
                EXPECT_EQ(deel.linksBoven.size(), QSize(64, 48)) << wat;
                EXPECT_EQ(deel.verkleind.size(), QSize(32, 24)) << wat;
            }
        }
    }
    EXPECT_GE(geweigerd, 20);
}

TEST_F(DeurTest, AReductionOfAnyPictureTheProgramHoldsKeepsItsColour)
{
    // A white photo of 6000 x 4000 reduced to one pixel: the sums of its cell
    // go past 32 bits.
    const QByteArray wit = ImportTest::EenKleurJpeg(6000, 4000, qRgb(255, 255, 255), true);
    ASSERT_EQ(QtLeest(wit).pixel(5999, 3999), qRgb(255, 255, 255));
    for (const int o : {1, 6}) {
        Beeldlezer::Deel deel;
        ASSERT_TRUE(Beeldlezer::LeesDeel(Bestand(QStringLiteral("wit.jpg"), ImportTest::MetOrientatie(wit, o)),
                                         PlaatjeGrens, QSize(560, 360), QSize(1, 1), deel))
            << "orientation " << o;
        EXPECT_EQ(deel.verkleind.pixel(0, 0), qRgb(255, 255, 255)) << "orientation " << o;
        EXPECT_EQ(deel.linksBoven.pixel(559, 359), qRgb(255, 255, 255)) << "orientation " << o;
    }
}

TEST_F(DeurTest, AJpegCostsWhatItsPictureCanHoldWhateverFollowsItOrLiesBeforeItsScan)
{
    // A design as a JPEG of the card's size, named as the open window lists
    // designs, with a gibibyte of zeros (a file with a hole: it takes no
    // disk) after its coded data in place of its end marker, or between its
    // tables and its scan. The design reader, the picture reader and the
    // panel read the first as its picture and refuse the second, and of
    // neither read more than the budget of the picture's blocks.
    const QImage ontwerp = Verloop(Bibliotheek::OntwerpBreedte, Bibliotheek::OntwerpHoogte);
    const qint64 gat = qint64(1) << 30;
    const QByteArray basis = ImportTest::JpegBytes(ontwerp, false), progressief = ImportTest::JpegBytes(ontwerp, true);
    const struct {
        const char *naam;
        const QByteArray &jpeg;
        bool voorDeScan;
    } gevallen[] = {
        {"baseline without its end marker", basis, false},
        {"progressive without its end marker", progressief, false},
        {"baseline with zeros before its scan", basis, true},
    };
    for (const auto &g : gevallen) {
        const qsizetype sos = g.jpeg.indexOf(QByteArray("\xFF\xDA", 2));
        const QString pad = map.filePath(QStringLiteral("Ontwerp.bmp"));
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (g.voorDeScan) {
                ASSERT_EQ(f.write(g.jpeg.left(sos)), sos);
                ASSERT_TRUE(f.seek(sos + gat));
                ASSERT_EQ(f.write(g.jpeg.mid(sos)), g.jpeg.size() - sos);
            } else {
                ASSERT_EQ(f.write(g.jpeg.chopped(2)), g.jpeg.size() - 2);
                ASSERT_TRUE(f.resize(gat));
            }
        }
        const qint64 meeste = JpegLib::MeesteBytes(ImportTest::JpegKop(g.jpeg)) + (1 << 20);
        ASSERT_LT(meeste, gat / 16);
        const QImage verwacht = g.voorDeScan ? QImage() : QtLeest(g.jpeg);
        for (const char *lezer : {"design", "picture", "panel"}) {
            const qint64 voor = GelezenBytes();
            ASSERT_GE(voor, 0);
            Reden reden = Reden::Geen;
            QImage gelezen;
            if (std::string(lezer) == "panel") {
                Beeldlezer::Deel deel;
                if (Beeldlezer::LeesDeel(pad, PlaatjeGrens, QSize(560, 360), QSize(217, 132), deel, &reden))
                    gelezen = deel.linksBoven;
            } else {
                gelezen = Beeldlezer::LeesAfbeelding(pad, std::string(lezer) == "design" ? OntwerpGrens : PlaatjeGrens,
                                                     &reden);
            }
            EXPECT_LE(GelezenBytes() - voor, meeste) << g.naam << ", " << lezer;
            EXPECT_EQ(reden, g.voorDeScan ? Reden::Onleesbaar : Reden::Geen) << g.naam << ", " << lezer;
            EXPECT_EQ(gelezen, verwacht) << g.naam << ", " << lezer;
        }
    }
}

} // namespace
