// PNG read on libpng as Qt's own reader reads it, pixel for pixel and in the
// same form, for every colour type and depth, interlaced or not; a
// transparent colour of a 16-bit picture as what its file holds; what a PNG
// carries beside its picture never unpacked, never allocated and never read,
// whatever length it declares; a read that ends a little past the picture's
// last row; libpng's limits those of the reader's bound; and a 16-bit
// picture read at 8 bits a channel for a reader that holds no more.
#include "pictures/Beeldlezer.h"
#include "pictures/PngLib.h"
#include "platform/Surface.h"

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

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <png.h>
#include <zlib.h>

using namespace ImportTest;

namespace {
// Every byte zlib inflates in this program, by whatever library asks it to.
std::atomic<qint64> opgeblazen{0};
} // namespace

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
// The largest block libpng asked for, by whichever reader made it. A block
// past a quarter of a gibibyte is not given (libpng takes that as no memory)
// but counted: a test of a chunk that declares gigabytes needs no gigabytes.
std::atomic<std::size_t> grootsteBlok{0};
constexpr std::size_t NietGegeven = std::size_t(256) << 20;
png_voidp telBlok(png_structp, png_alloc_size_t bytes)
{
    std::size_t was = grootsteBlok;
    while (bytes > was && !grootsteBlok.compare_exchange_weak(was, bytes)) {
    }
    return bytes > NietGegeven ? nullptr : std::malloc(bytes);
}
void geefVrij(png_structp, png_voidp blok) { std::free(blok); }
} // namespace

// Every reader of this program (and Qt's) makes its libpng reader here: its
// memory is counted.
extern "C" png_structp png_create_read_struct(png_const_charp versie, png_voidp fout, png_error_ptr foutFn,
                                              png_error_ptr waarschuwingFn)
{
    return png_create_read_struct_2(versie, fout, foutFn, waarschuwingFn, nullptr, telBlok, geefVrij);
}

namespace {

// The samples of a pixel, each below 2^bits.
using Pixel = std::function<std::vector<int>(int x, int y)>;

// The pixel data of a picture (every row with filter 0), its samples packed
// at `bits` each, highest first; interlaced, the seven passes of Adam7 one
// after the other.
QByteArray Rijen(int w, int h, int bits, const Pixel &pixel, bool interlace)
{
    struct Doorgang {
        int x0, y0, dx, dy;
    };
    const std::vector<Doorgang> doorgangen =
        interlace ? std::vector<Doorgang>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                  : std::vector<Doorgang>{{0, 0, 1, 1}};
    QByteArray uit;
    for (const Doorgang &d : doorgangen) {
        if (d.x0 >= w || d.y0 >= h)
            continue; // a pass without pixels has no rows
        for (int y = d.y0; y < h; y += d.dy) {
            uit += '\0';
            quint32 buffer = 0;
            int vol = 0;
            for (int x = d.x0; x < w; x += d.dx)
                for (const int s : pixel(x, y)) {
                    if (bits == 16) {
                        uit += char(s >> 8);
                        uit += char(s & 255);
                        continue;
                    }
                    buffer = buffer << bits | quint32(s);
                    vol += bits;
                    if (vol == 8) {
                        uit += char(buffer);
                        buffer = 0;
                        vol = 0;
                    }
                }
            if (vol > 0)
                uit += char(buffer << (8 - vol));
        }
    }
    return uit;
}

QByteArray Png(int w, int h, int bits, int kleur, const Pixel &pixel, const QByteArray &voorData = {},
               bool interlace = false)
{
    return PngBegin() + Ihdr(w, h, bits, kleur, interlace) + voorData +
           Chunk("IDAT", qCompress(Rijen(w, h, bits, pixel, interlace)).mid(4)) + Chunk("IEND", QByteArray());
}

QImage QtLeest(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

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
QImage LeesHeel(QIODevice *apparaat, const Beeldlezer::Grens &grens = Bibliotheek::PlaatjeGrens)
{
    PngLib::Lezer lezer(apparaat, grens);
    return lezer.lees();
}
QImage LeesRijen(QIODevice *apparaat, const Beeldlezer::Grens &grens = Bibliotheek::PlaatjeGrens)
{
    PngLib::Lezer lezer(apparaat, grens);
    QImage uit(lezer.kop().maat, lezer.kop().vorm);
    const bool gelezen = lezer.leesRijen([&uit](int y, const QImage &rij) {
        if (y == 0)
            uit.setColorTable(rij.colorTable());
        std::memcpy(uit.scanLine(y), rij.constScanLine(0), std::size_t(uit.bytesPerLine()));
    });
    return gelezen ? uit : QImage();
}
QImage LeesHeel(const QByteArray &bytes, const Beeldlezer::Grens &grens = Bibliotheek::PlaatjeGrens)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LeesHeel(&buffer, grens);
}
QImage LeesRijen(const QByteArray &bytes, const Beeldlezer::Grens &grens = Bibliotheek::PlaatjeGrens)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LeesRijen(&buffer, grens);
}

// A device of parts one after the other, each some bytes and then a run of
// zeros (a file of gigabytes held in some bytes), read without a buffer of
// Qt's: it counts the bytes read from it.
class Apparaat : public QIODevice {
public:
    struct Deel {
        QByteArray bytes;
        qint64 nullen = 0;
    };
    explicit Apparaat(std::vector<Deel> delen) : delen_(std::move(delen))
    {
        for (const Deel &d : delen_)
            lengte_ += d.bytes.size() + d.nullen;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return lengte_; }
    qint64 gelezen = 0;

protected:
    qint64 readData(char *data, qint64 meeste) override
    {
        qint64 plek = pos(), n = 0, begin = 0;
        for (const Deel &d : delen_) {
            const qint64 eind = begin + d.bytes.size() + d.nullen;
            while (n < meeste && plek >= begin && plek < eind) {
                const qint64 in = plek - begin;
                const qint64 stuk = in < d.bytes.size() ? std::min(meeste - n, d.bytes.size() - in)
                                                        : std::min(meeste - n, eind - plek);
                if (in < d.bytes.size())
                    std::memcpy(data + n, d.bytes.constData() + in, std::size_t(stuk));
                else
                    std::memset(data + n, 0, std::size_t(stuk));
                n += stuk;
                plek += stuk;
            }
            begin = eind;
        }
        gelezen += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::vector<Deel> delen_;
    qint64 lengte_ = 0;
};

// A chunk's length and type, without its data and check.
QByteArray ChunkKop(quint32 lengte, const char *soort)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(lengte, b.data());
    return b + QByteArray(soort, 4);
}

// A picture of 16 x 16 RGB pixels, each (16 x, 16 y, 128).
std::vector<int> Zestien(int x, int y) { return {x * 16, y * 16, 128}; }
QImage ZestienBeeld()
{
    QImage beeld(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            beeld.setPixel(x, y, qRgb(x * 16, y * 16, 128));
    return beeld;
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
        ASSERT_EQ(qt.size(), QSize(w, h)) << g.naam;
        const QImage heel = LeesHeel(g.bytes);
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
        return (x + y) % 3 == 0 ? std::vector<int>{0x1234, 0, 0x1234}
                                : std::vector<int>{x * 1700, y * 2800, 0x5678};
    };
    const QByteArray png = Png(w, h, 16, 2, pixel, Trns({0x1234, 0, 0x1234}));
    QImage verwacht(w, h, QImage::Format_RGBA64);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            verwacht.setPixelColor(x, y, (x + y) % 3 == 0 ? QColor(Qt::transparent)
                                                          : QColor::fromRgba64(quint16(x * 1700), quint16(y * 2800),
                                                                               0x5678, 0xFFFF));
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
    const QByteArray tekst = qCompress(QByteArray(4 << 20, 'A'), 9).mid(4);
    QByteArray bijlagen;
    for (int i = 0; i < 8; ++i)
        bijlagen += Chunk("zTXt", QByteArray("Comment\0\0", 9) + tekst);
    bijlagen += Chunk("iTXt", QByteArray("XML\0\1\0\0\0", 8) + tekst);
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
             return Beeldlezer::LeesDeel(pad, Bibliotheek::PlaatjeGrens, QSize(560, 360), QSize(50, 50), deel)
                        ? deel.linksBoven
                        : QImage();
         }},
        // The design window refuses it for its size, after its header.
        {"design", [&] { return Beeldlezer::LeesAfbeelding(pad, Bibliotheek::OntwerpGrens); }},
    };
    for (const auto &l : lezers) {
        const qint64 voor = opgeblazen;
        const QImage gelezen = l.lees();
        const bool ontwerp = std::string(l.lezer) == "design";
        EXPECT_EQ(opgeblazen - voor, ontwerp ? 0 : rijen.size()) << l.lezer;
        if (ontwerp)
            EXPECT_TRUE(gelezen.isNull());
        else
            EXPECT_EQ(gelezen.convertToFormat(QImage::Format_RGB32), beeld) << l.lezer;
    }
}

TEST(PngLezer, AChunkThatDeclaresGigabytesIsNeitherAllocatedNorRead)
{
    // A picture of 16 x 16 behind a chunk that declares 2 GiB: of the kinds
    // libpng allocates whole (a calibration, a scale), of those it collects
    // (texts, a profile, a suggested palette, EXIF data), and one it does not
    // know. In a file that has the chunk's bytes the picture reads, with
    // some kilobytes read and none allocated past a row of it; in a file of
    // 3 KB, where the chunk runs past its end, every reader refuses it, as
    // libpng would, without allocating either.
    const QImage verwacht = ZestienBeeld();
    const QByteArray rest = Chunk("IDAT", qCompress(Rijen(16, 16, 8, Zestien, false)).mid(4)) + Chunk("IEND", {});
    constexpr quint32 Lengte = 0x7FFFFFFF;
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("klein.png"));
    for (const char *soort : {"pCAL", "sCAL", "tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf", "prVt"}) {
        const QByteArray kop = PngBegin() + Ihdr(16, 16) + ChunkKop(Lengte, soort);
        for (const bool rijen : {false, true}) {
            Apparaat bestand({{kop, qint64(Lengte) + 4}, {rest, 0}});
            grootsteBlok = 0;
            EXPECT_EQ(rijen ? LeesRijen(&bestand) : LeesHeel(&bestand), verwacht) << soort;
            EXPECT_LT(bestand.gelezen, 1 << 16) << soort;
            EXPECT_LT(grootsteBlok, std::size_t(1) << 20) << soort;
        }
        const QByteArray klein = kop + QByteArray(3000, 'x');
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(klein);
        }
        const struct {
            const char *lezer;
            std::function<bool()> leest;
        } lezers[] = {
            {"device", [&] {
                 QBuffer buffer;
                 buffer.setData(klein);
                 buffer.open(QIODevice::ReadOnly);
                 return !LeesHeel(&buffer).isNull();
             }},
            {"bytes", [&] { return !Beeldlezer::LeesUitBytes(klein, Bibliotheek::ImportGrens).isNull(); }},
            {"file", [&] { return !Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens).isNull(); }},
            {"design", [&] { return !Beeldlezer::LeesAfbeelding(pad, Bibliotheek::OntwerpGrens).isNull(); }},
            {"panel", [&] {
                 Beeldlezer::Deel deel;
                 return Beeldlezer::LeesDeel(pad, Bibliotheek::PlaatjeGrens, QSize(560, 360), QSize(50, 50), deel);
             }},
        };
        for (const auto &l : lezers) {
            grootsteBlok = 0;
            EXPECT_FALSE(l.leest()) << soort << ", " << l.lezer;
            EXPECT_LT(grootsteBlok, std::size_t(1) << 20) << soort << ", " << l.lezer;
        }
    }
}

TEST(PngLezer, AReadEndsALittleAfterThePicturesLastRow)
{
    // A picture of 16 x 16, interlaced or not, whose compressed data is
    // followed in its chunk by a gibibyte, or whose data's last bytes (its
    // check) lie in a chunk of a gibibyte: it reads, and no more than a
    // mebibyte past its last row is read. Some kilobytes after the data in
    // its chunk are read to the chunk's check, which still counts; so does
    // the data's own end.
    const QImage verwacht = ZestienBeeld();
    constexpr qint64 Gibibyte = qint64(1) << 30;
    const QByteArray eind = Chunk("IEND", {});
    for (const bool interlace : {false, true}) {
        const QByteArray kop = PngBegin() + Ihdr(16, 16, 8, 2, interlace);
        const QByteArray data = qCompress(Rijen(16, 16, 8, Zestien, interlace)).mid(4);
        QByteArray verkeerd = Chunk("IDAT", data);
        verkeerd[verkeerd.size() - 1] = char(verkeerd.back() ^ 1);
        const struct {
            const char *naam;
            std::vector<Apparaat::Deel> delen;
            bool leest;
            qint64 meesteGelezen;
        } gevallen[] = {
            {"a gibibyte after its data in its chunk",
             {{kop + ChunkKop(quint32(data.size() + Gibibyte), "IDAT") + data, Gibibyte + 4}, {eind, 0}}, true,
             2 << 20},
            {"its data's check in a chunk of a gibibyte",
             {{kop + Chunk("IDAT", data.chopped(4)) + ChunkKop(quint32(4 + Gibibyte), "IDAT") + data.right(4),
               Gibibyte + 4},
              {eind, 0}},
             true, 2 << 20},
            {"some kilobytes after its data in its chunk",
             {{kop + Chunk("IDAT", data + QByteArray(4096, '\0')) + eind, 0}}, true, 1 << 16},
            {"its chunk's check wrong", {{kop + verkeerd + eind, 0}}, false, 1 << 16},
            {"its data's check missing", {{kop + Chunk("IDAT", data.chopped(4)) + eind, 0}}, false, 1 << 16},
        };
        for (const auto &g : gevallen)
            for (const bool rijen : {false, true}) {
                Apparaat bestand(g.delen);
                const QImage beeld = rijen ? LeesRijen(&bestand) : LeesHeel(&bestand);
                const std::string naam = std::string(g.naam) + (interlace ? ", interlaced" : "");
                EXPECT_EQ(beeld, g.leest ? verwacht : QImage()) << naam;
                EXPECT_LT(bestand.gelezen, g.meesteGelezen) << naam;
            }
    }
}

TEST(PngLezer, APictureWithinTheBoundReadsWhateverItsWidth)
{
    // libpng's own limits (a million columns and rows) give way to the
    // bound's: a picture within it reads, one past it in a single column or
    // row is refused for its size, told as its header declares it.
    const Beeldlezer::Grens tweeMiljoen{2'000'000, QSize()};
    const auto zwart = [](int w, int h) {
        return PngBegin() + Ihdr(w, h) + Chunk("IDAT", qCompress(QByteArray(qsizetype(1 + 3 * w) * h, '\0'), 9).mid(4)) +
               Chunk("IEND", {});
    };
    const int b = Bibliotheek::OntwerpBreedte, h = Bibliotheek::OntwerpHoogte;
    const struct {
        const char *naam;
        Beeldlezer::Grens grens;
        QSize maat;
        Beeldlezer::Reden reden;
    } gevallen[] = {
        {"the program's bound, 1,000,001 x 1", Bibliotheek::PlaatjeGrens, {1'000'001, 1}, Beeldlezer::Reden::Geen},
        {"the program's bound, 1 x 1,000,001", Bibliotheek::PlaatjeGrens, {1, 1'000'001}, Beeldlezer::Reden::Geen},
        {"two million pixels, 2,000,000 x 1", tweeMiljoen, {2'000'000, 1}, Beeldlezer::Reden::Geen},
        {"two million pixels, 2,000,001 x 1", tweeMiljoen, {2'000'001, 1}, Beeldlezer::Reden::BuitenGrens},
        {"two million pixels, 1 x 2,000,001", tweeMiljoen, {1, 2'000'001}, Beeldlezer::Reden::BuitenGrens},
        {"a design", Bibliotheek::OntwerpGrens, {b, h}, Beeldlezer::Reden::Geen},
        {"a design a column wider", Bibliotheek::OntwerpGrens, {b + 1, h}, Beeldlezer::Reden::BuitenGrens},
        {"a design a row higher", Bibliotheek::OntwerpGrens, {b, h + 1}, Beeldlezer::Reden::BuitenGrens},
    };
    for (const auto &g : gevallen) {
        Beeldlezer::Reden reden = Beeldlezer::Reden::Onleesbaar;
        QSize maat;
        const QImage beeld = Beeldlezer::LeesUitBytes(zwart(g.maat.width(), g.maat.height()), g.grens, &reden, &maat);
        EXPECT_EQ(reden, g.reden) << g.naam;
        EXPECT_EQ(maat, g.maat) << g.naam;
        EXPECT_EQ(beeld.isNull() ? QSize() : beeld.size(), g.reden == Beeldlezer::Reden::Geen ? g.maat : QSize())
            << g.naam;
    }
}

TEST(PngLezer, A16BitPictureReadAt8BitsCostsWhatIts8BitTwinCostsAndShowsTheSame)
{
    // Every 16-bit colour type, interlaced or not, read within a bound of 8
    // bits a channel (the import window's): a picture of the bytes its twin
    // of 8 bits a channel makes (four a pixel for a grey one with a
    // transparent grey, whose twin has a colour table: the window makes it
    // four anyway), and on the window's surface, on white and on a colour,
    // the same pixels as the picture read at 16 bits (as Qt's reader reads
    // it, but for the transparent colour of a 16-bit colour picture, which
    // Qt's leaves unwritten). Row by row as whole.
    const int w = 23, h = 13;
    auto kanalen = [](int n, int schuif) {
        return [n, schuif](int x, int y) {
            std::vector<int> s;
            for (int k = 0; k < n; ++k)
                s.push_back(((x * (k + 3) * 911 + y * 577 + k * 1000) % 65536) >> schuif);
            // Every alpha: none, all, and between.
            if (n % 2 == 0)
                s.back() = ((x + y) % 3 == 0 ? 0 : (x + y) % 3 == 1 ? 65535 : (x * 4099 + y * 70) % 65536) >> schuif;
            return s;
        };
    };
    // Grey or colour where every third pixel has the transparent value.
    auto metTransparant = [](int n, int schuif) {
        return [n, schuif](int x, int y) {
            return std::vector<int>(std::size_t(n), ((x + y) % 3 == 0 ? 0x5678 : (x * 1700 + y * 2800) % 65536) >> schuif);
        };
    };
    const struct {
        const char *naam;
        int kleur;
        std::function<Pixel(int schuif)> pixel;
        bool transparant;
    } gevallen[] = {
        {"grey", 0, [&](int s) { return kanalen(1, s); }, false},
        {"grey, a transparent grey", 0, [&](int s) { return metTransparant(1, s); }, true},
        {"grey and alpha", 4, [&](int s) { return kanalen(2, s); }, false},
        {"RGB", 2, [&](int s) { return kanalen(3, s); }, false},
        {"RGB, a transparent colour", 2, [&](int s) { return metTransparant(3, s); }, true},
        {"RGBA", 6, [&](int s) { return kanalen(4, s); }, false},
    };
    for (const auto &g : gevallen)
        for (const bool interlace : {false, true}) {
            const std::string naam = std::string(g.naam) + (interlace ? ", interlaced" : "");
            const int kanaal = g.kleur == 0 ? 1 : g.kleur == 4 ? 2 : g.kleur == 2 ? 3 : 4;
            const QByteArray trns16 = kanaal == 1 ? Trns({0x5678}) : Trns({0x5678, 0x5678, 0x5678});
            const QByteArray trns8 = kanaal == 1 ? Trns({0x56}) : Trns({0x56, 0x56, 0x56});
            const QByteArray zestien = Png(w, h, 16, g.kleur, g.pixel(0), g.transparant ? trns16 : QByteArray(), interlace);
            const QByteArray acht = Png(w, h, 8, g.kleur, g.pixel(8), g.transparant ? trns8 : QByteArray(), interlace);
            const QImage beeld = Beeldlezer::LeesUitBytes(zestien, Bibliotheek::ImportGrens);
            const QImage tweeling = Beeldlezer::LeesUitBytes(acht, Bibliotheek::ImportGrens);
            const QImage zestienBits = Beeldlezer::LeesUitBytes(zestien, Bibliotheek::PlaatjeGrens);
            ASSERT_EQ(zestienBits.depth(), g.kleur == 0 && !g.transparant ? 16 : 64) << naam;
            ASSERT_EQ(beeld.size(), QSize(w, h)) << naam;
            ASSERT_EQ(tweeling.size(), QSize(w, h)) << naam;
            EXPECT_EQ(beeld.sizeInBytes(), g.kleur == 0 && g.transparant ? qsizetype(w) * h * 4 : tweeling.sizeInBytes())
                << naam;
            EXPECT_EQ(LeesRijen(zestien, Bibliotheek::ImportGrens), beeld) << naam;
            for (const Vb::Color achter : {Vb::Color(0xFFFFFF), Vb::Color(0x3C8A2D)}) {
                Vb::Surface gelezen, zoAls;
                gelezen.BackColor = zoAls.BackColor = achter;
                ASSERT_TRUE(gelezen.setImage(beeld));
                ASSERT_TRUE(zoAls.setImage(zestienBits));
                EXPECT_EQ(gelezen.image(), zoAls.image()) << naam;
            }
        }
}

} // namespace
