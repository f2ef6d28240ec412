// PNG read on libpng as Qt's own reader reads it, pixel for pixel and in the
// same form, for every colour type and depth, interlaced or not; a
// transparent colour of a 16-bit picture as what its file holds; and what a
// PNG carries beside its picture never unpacked.
#include "platform/Beeldlezer.h"
#include "platform/PngLib.h"

#include "support/PngSupport.h"
#include "modules/Bibliotheek.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <zlib.h>

using namespace ImportTest;

namespace {
// Every byte zlib inflates in this program, by whatever library asks it to.
std::atomic<qint64> opgeblazen{0};
} // namespace

// Forwards each call to the next inflate in symbol search order, found once with dlsym(RTLD_NEXT),
// and adds the growth of total_out, the bytes that call wrote, to opgeblazen.
extern "C" int inflate(z_streamp stroom, int flush)
{
    using Echt = int (*)(z_streamp, int);
    static const Echt echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "inflate"));
    const uLong voor = stroom->total_out;
    const int uitkomst = echt(stroom, flush);
    opgeblazen += qint64(stroom->total_out - voor);
    return uitkomst;
}

namespace {

// The samples of a pixel, each below 2^bits.
using Pixel = std::function<std::vector<int>(int x, int y)>;

// The pixel data of a picture (every row with filter 0), its samples packed
// at `bits` each, highest first; interlaced, the seven passes of Adam7 one
// after the other.
QByteArray Rijen(int w, int h, int bits, const Pixel &pixel, bool interlace)
{
    // One Adam7 pass: first column and row, then column and row steps.
    struct Doorgang {
        int x0, y0, dx, dy;
    };
    // Without interlacing, one pass with step 1 covers every pixel.
    const std::vector<Doorgang> doorgangen =
        interlace ? std::vector<Doorgang>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                  : std::vector<Doorgang>{{0, 0, 1, 1}};
    QByteArray uit;
    for (const Doorgang &d : doorgangen) {
        // A 1 x 1 picture, for example, has a pixel only in the pass starting at (0,0); the other
        // passes are skipped whole, filter bytes included.
        if (d.x0 >= w || d.y0 >= h)
            continue; // a pass without pixels has no rows
        for (int y = d.y0; y < h; y += d.dy) {
            // The filter type byte, 0 for none, begins every row.
            uit += '\0';
            quint32 buffer = 0;
            int vol = 0;
            for (int x = d.x0; x < w; x += d.dx)
                for (const int s : pixel(x, y)) {
                    // 16-bit samples are written whole, high byte first, never through the bit
                    // buffer.
                    if (bits == 16) {
                        uit += char(s >> 8);
                        uit += char(s & 255);
                        continue;
                    }
                    // Samples below 8 bits gather in buffer with earlier samples in higher bits;
                    // since bits is 1, 2, 4 or 8, vol reaches exactly 8 at each byte.
                    buffer = buffer << bits | quint32(s);
                    vol += bits;
                    if (vol == 8) {
                        uit += char(buffer);
                        buffer = 0;
                        vol = 0;
                    }
                }
            // A row ending mid-byte is padded with zero low bits: three 2-bit samples fill 6 bits
            // and are shifted left by 2.
            if (vol > 0)
                uit += char(buffer << (8 - vol));
        }
    }
    return uit;
}

QByteArray Png(int w, int h, int bits, int kleur, const Pixel &pixel, const QByteArray &voorData = {},
               bool interlace = false)
{
    // qCompress puts a 4-byte length before the zlib stream, and mid(4) drops it so IDAT holds
    // only the stream; voorData goes between the header and the image data, where PLTE and tRNS
    // must stand.
    return PngBegin() + Ihdr(w, h, bits, kleur, interlace) + voorData +
           Chunk("IDAT", qCompress(Rijen(w, h, bits, pixel, interlace)).mid(4)) + Chunk("IEND", QByteArray());
}

QImage QtLeest(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own PNG reader, the reference every other read here is compared with.
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// Two bytes per value, high byte first, as a grey or RGB transparent colour takes them; bytes = 1
// gives one alpha byte per palette entry.
QByteArray Trns(std::initializer_list<int> waarden, int bytes = 2)
{
    QByteArray b;
    for (const int v : waarden) {
        if (bytes == 2)
            b += char(v >> 8);
        b += char(v & 255);
    }
    return Chunk("tRNS", b);
}

QByteArray Plte(int kleuren)
{
    QByteArray b;
    for (int i = 0; i < kleuren; ++i)
        b += QByteArray(1, char(i * 37)) + char(255 - i * 11) + char(i * 5);
    return Chunk("PLTE", b);
}

// The picture as the reader makes it from a device, whole and row by row.
QImage LeesHeel(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PngLib::Lezer lezer(&buffer);
    return lezer.lees();
}
QImage LeesRijen(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PngLib::Lezer lezer(&buffer);
    // The image takes its size and format from the header before any row is read.
    QImage uit(lezer.kop().maat, lezer.kop().vorm);
    const bool gelezen = lezer.leesRijen([&uit](int y, const QImage &rij) {
        if (y == 0)
            uit.setColorTable(rij.colorTable());
        // Copies one line of uit's byte width, which relies on each row image having the header's
        // format.
        std::memcpy(uit.scanLine(y), rij.constScanLine(0), std::size_t(uit.bytesPerLine()));
    });
    // A failed row read gives a null image, which then fails the comparison with Qt's picture.
    return gelezen ? uit : QImage();
}

TEST(PngLezer, EveryColourTypeAndDepthReadsAsQtsReaderReadsIt)
{
    const int w = 23, h = 13;
    auto grijs = [](int bits) {
        return [bits](int x, int y) { return std::vector<int>{(x * 7 + y * 3) % (1 << bits)}; };
    };
    auto kleur = [](int bits, int kanalen) {
        return [bits, kanalen](int x, int y) {
            std::vector<int> s;
            for (int k = 0; k < kanalen; ++k)
                s.push_back((x * (k + 3) * 911 + y * 577 + k * 1000) % (1 << bits));
            return s;
        };
    };
    auto index = [](int bits, int kleuren) {
        // Every index the depth has, also those past the palette.
        return [bits, kleuren](int x, int y) { return std::vector<int>{(x + y * 5) % std::min(1 << bits, kleuren + 2)}; };
    };
    // The colour codes are the PNG ones: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA. Where
    // a tRNS value is given, samples come from a small range, such as grijs(3) or kleur(2, 3), so
    // the transparent value really occurs.
    const struct {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"grey, 1 bit", Png(w, h, 1, 0, grijs(1))},
        {"grey, 2 bits", Png(w, h, 2, 0, grijs(2))},
        {"grey, 4 bits", Png(w, h, 4, 0, grijs(4))},
        {"grey, 8 bits", Png(w, h, 8, 0, grijs(8))},
        {"grey, 16 bits", Png(w, h, 16, 0, kleur(16, 1))},
        {"grey, 1 bit, a transparent grey", Png(w, h, 1, 0, grijs(1), Trns({1}))},
        {"grey, 2 bits, a transparent grey", Png(w, h, 2, 0, grijs(2), Trns({2}))},
        {"grey, 8 bits, a transparent grey", Png(w, h, 8, 0, grijs(8), Trns({17}))},
        {"grey, 16 bits, a transparent grey", Png(w, h, 16, 0, grijs(3), Trns({5}))},
        {"grey and alpha, 8 bits", Png(w, h, 8, 4, kleur(8, 2))},
        {"grey and alpha, 16 bits", Png(w, h, 16, 4, kleur(16, 2))},
        {"RGB, 8 bits", Png(w, h, 8, 2, kleur(8, 3))},
        {"RGB, 16 bits", Png(w, h, 16, 2, kleur(16, 3))},
        {"RGB, 8 bits, a transparent colour", Png(w, h, 8, 2, kleur(2, 3), Trns({1, 2, 3}))},
        {"RGBA, 8 bits", Png(w, h, 8, 6, kleur(8, 4))},
        {"RGBA, 16 bits", Png(w, h, 16, 6, kleur(16, 4))},
        {"palette, 1 bit", Png(w, h, 1, 3, index(1, 2), Plte(2) + Trns({100}, 1))},
        {"palette, 2 bits", Png(w, h, 2, 3, index(2, 3), Plte(3) + Trns({0, 80}, 1))},
        {"palette, 4 bits, indices past it", Png(w, h, 4, 3, index(4, 9), Plte(9) + Trns({0, 80, 160}, 1))},
        {"palette, 8 bits, indices past it", Png(w, h, 8, 3, index(8, 40), Plte(40))},
        {"RGB, 8 bits, interlaced", Png(w, h, 8, 2, kleur(8, 3), {}, true)},
        {"palette, 4 bits, interlaced", Png(w, h, 4, 3, index(4, 9), Plte(9), true)},
        {"grey, 16 bits, interlaced", Png(w, h, 16, 0, kleur(16, 1), {}, true)},
    };
    for (const auto &g : gevallen) {
        const QImage qt = QtLeest(g.bytes);
        // The size check stops at a case Qt cannot read, before the other comparisons run on it.
        ASSERT_EQ(qt.size(), QSize(w, h)) << g.naam;
        const QImage heel = LeesHeel(g.bytes);
        // The format is checked apart from the pixels, so a mismatch in form is reported on its
        // own.
        EXPECT_EQ(heel.format(), qt.format()) << g.naam;
        EXPECT_EQ(heel, qt) << g.naam;
        EXPECT_EQ(LeesRijen(g.bytes), qt) << g.naam;
        EXPECT_EQ(Beeldlezer::LeesUitBytes(g.bytes, Bibliotheek::PlaatjeGrens), qt) << g.naam;
    }
}

TEST(PngLezer, ATransparentColourOfA16BitPictureIsWhatItsFileHolds)
{
    // 37 x 23 pixels of 16-bit RGB; every third pixel has the transparent
    // colour (0x1234, 0, 0x1234), the others (x * 1700, y * 2800, 0x5678).
    const int w = 37, h = 23;
    auto pixel = [](int x, int y) {
        // (x + y) % 3 == 0 selects the transparent colour: (0,0) has it, but (36,22) does not,
        // since 58 % 3 = 1.
        return (x + y) % 3 == 0 ? std::vector<int>{0x1234, 0, 0x1234}
                                : std::vector<int>{x * 1700, y * 2800, 0x5678};
    };
    const QByteArray png = Png(w, h, 16, 2, pixel, Trns({0x1234, 0, 0x1234}));
    // The largest values are 36 * 1700 = 61200 and 22 * 2800 = 61600, both under 65536, so the
    // quint16 casts never wrap.
    QImage verwacht(w, h, QImage::Format_RGBA64);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            verwacht.setPixelColor(x, y, (x + y) % 3 == 0 ? QColor(Qt::transparent)
                                                          : QColor::fromRgba64(quint16(x * 1700), quint16(y * 2800),
                                                                               0x5678, 0xFFFF));
    // Each of the three ways of reading must give RGBA64, with alpha 0 exactly where a pixel holds
    // the transparent colour.
    for (const QImage &beeld : {LeesHeel(png), LeesRijen(png), Beeldlezer::LeesUitBytes(png, Bibliotheek::PlaatjeGrens)}) {
        ASSERT_EQ(beeld.format(), QImage::Format_RGBA64);
        EXPECT_EQ(TestSupport::OpWit(beeld), TestSupport::OpWit(verwacht));
        EXPECT_EQ(beeld.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(beeld.pixelColor(36, 22).rgba64(), QRgba64::fromRgba64(36 * 1700, 22 * 2800, 0x5678, 0xFFFF));
    }
}

TEST(PngLezer, WhatAPngCarriesBesideItsPictureIsNeverUnpacked)
{
    // 100 x 100 pixels after eight compressed texts that unpack to 4 MiB
    // each, an international text and a colour profile: reading the picture
    // unpacks its rows, no more, and the picture is as its rows hold it.
    QImage beeld(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            beeld.setPixel(x, y, qRgb(x * 2, y * 2, 128));
    const QByteArray rijen = Rijen(100, 100, 8, [](int x, int y) { return std::vector<int>{x * 2, y * 2, 128}; }, false);
    // 4 << 20 = 4194304 bytes of one letter, compressed at level 9 to a short stream; with the
    // length prefix dropped, each chunk below holds it as a bare zlib stream.
    const QByteArray tekst = qCompress(QByteArray(4 << 20, 'A'), 9).mid(4);
    QByteArray bijlagen;
    for (int i = 0; i < 8; ++i)
        bijlagen += Chunk("zTXt", QByteArray("Comment\0\0", 9) + tekst);
    // iTXt data: keyword, null, compression flag 1, method 0, then an empty language tag and an
    // empty translated keyword, each ended by a null.
    bijlagen += Chunk("iTXt", QByteArray("XML\0\1\0\0\0", 8) + tekst);
    // iCCP data: profile name, null, compression method 0, then the compressed profile.
    bijlagen += Chunk("iCCP", QByteArray("icc\0\0", 5) + tekst);
    const QByteArray png = PngBegin() + Ihdr(100, 100) + bijlagen + Chunk("IDAT", qCompress(rijen).mid(4)) +
                           Chunk("IEND", QByteArray());
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("tekst.png"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    const struct {
        const char *lezer;
        std::function<QImage()> lees;
    } lezers[] = {
        {"bytes", [&] { return Beeldlezer::LeesUitBytes(png, Bibliotheek::PlaatjeGrens); }},
        {"file", [&] { return Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens); }},
        {"panel", [&] {
             Beeldlezer::Deel deel;
             // LeesDeel fills deel and reports success; only its linksBoven image is compared
             // here.
             return Beeldlezer::LeesDeel(pad, Bibliotheek::PlaatjeGrens, QSize(560, 360), QSize(50, 50), deel)
                        ? deel.linksBoven
                        : QImage();
         }},
        // The design window refuses it for its size, after its header.
        {"design", [&] { return Beeldlezer::LeesAfbeelding(pad, Bibliotheek::OntwerpGrens); }},
    };
    for (const auto &l : lezers) {
        // opgeblazen counts inflates across the whole process, so the difference around one read
        // is what that read unpacked.
        const qint64 voor = opgeblazen;
        const QImage gelezen = l.lees();
        const bool ontwerp = std::string(l.lezer) == "design";
        // Only the rows may be unpacked: 100 rows of one filter byte plus 300 samples make 30100
        // bytes. The design read, refused after the header, unpacks nothing.
        EXPECT_EQ(opgeblazen - voor, ontwerp ? 0 : rijen.size()) << l.lezer;
        if (ontwerp)
            EXPECT_TRUE(gelezen.isNull());
        else
            EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), beeld) << l.lezer;
    }
}

} // namespace
