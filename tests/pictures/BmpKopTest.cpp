// Windows bitmaps as every reader reads them: what a header may declare, and
// compressed bitmaps decoded pixel for pixel from small hand-made codes.
#include "pictures/BmpKop.h"

#include "support/KleineBitmap.h"
#include "support/RleBmp.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using LibraryTest::RleBmp;
using LibraryTest::RleKleur;
using PlatformTest::kleineBitmap;
using PlatformTest::Zes;

namespace {

// A bitmap's headers (a 40-byte info header, or the oldest one of 12 bytes),
// its pixels declared from byte `vanaf` on, the file padded with zeros to `lengte`.
QByteArray bitmap(std::int32_t w, std::int32_t h, int bits, int compressie, int lengte, int info = 40, int vanaf = 54)
{
    // The buffer is at least 54 bytes so every header field below can be written even for a tiny
    // `lengte`; the final left(lengte) then cuts the file back, e.g. lengte 70 keeps 70 bytes,
    // lengte 20 keeps only the first 20.
    QByteArray b(std::max(lengte, 54), '\0');
    b[0] = 'B';
    b[1] = 'M';
    // Offset 2 holds the file length, 10 where the pixels begin, 14 the info header's own length;
    // all are little-endian.
    qToLittleEndian<quint32>(quint32(lengte), b.data() + 2);
    qToLittleEndian<quint32>(quint32(vanaf), b.data() + 10);
    qToLittleEndian<quint32>(quint32(info), b.data() + 14);
    // The 12-byte header stores width, height, planes and bits as 16-bit fields from byte 18. Any
    // other `info` value gets the 40-byte layout.
    if (info == 12) {
        qToLittleEndian<quint16>(quint16(w), b.data() + 18);
        qToLittleEndian<quint16>(quint16(h), b.data() + 20);
        qToLittleEndian<quint16>(1, b.data() + 22);
        qToLittleEndian<quint16>(quint16(bits), b.data() + 24);
    } else {
        // The 40-byte layout stores width and height as signed 32-bit fields, so a negative height
        // marks rows stored top-down. Planes follow at 26, bits at 28, compression at 30.
        qToLittleEndian<qint32>(w, b.data() + 18);
        qToLittleEndian<qint32>(h, b.data() + 22);
        qToLittleEndian<quint16>(1, b.data() + 26);
        qToLittleEndian<quint16>(quint16(bits), b.data() + 28);
        qToLittleEndian<quint32>(quint32(compressie), b.data() + 30);
    }
    // Cuts away the zero padding that std::max added when `lengte` is under 54.
    return b.left(lengte);
}

// Worked sizes: 4 x 3 at 24 bits has 12-byte rows, so 36 bytes after 54. A 1-bit row of 13 pixels
// needs 2 bytes, padded to 4, so 5 rows take 20 bytes after a 2-entry palette ending at 62. Bit
// fields add 12 bytes of masks, giving 66. An 8-bit palette is 1024 bytes and a 4-bit one 64.
TEST(BmpKop, WhatTheHeadersDeclareAndTheFewestBytesThatCarryIt)
{
    // Whether the headers declare a possible picture (`maat`: its size), and
    // whether the file holds the bytes such a picture needs at the least
    // (`heel`): all of its rows after the headers and the palette, or for
    // codes, two bytes for every 255 pixels after the palette.
    constexpr std::int32_t groot = std::numeric_limits<std::int32_t>::max();
    // `vanaf` defaults to 54, so only cases whose rows begin elsewhere give a ninth value.
    const struct {
        const char *naam;
        std::int32_t w, h;
        int bits, compressie, lengte, info;
        QSize maat;
        bool heel;
        int vanaf = 54;
    } gevallen[] = {
        {"24 bits, 4 x 3, whole", 4, 3, 24, 0, 54 + 36, 40, {4, 3}, true},
        {"24 bits, one byte short", 4, 3, 24, 0, 54 + 35, 40, {4, 3}, false},
        {"top-down, whole", 4, -3, 24, 0, 54 + 36, 40, {4, 3}, true},
        {"top-down, one byte short", 4, -3, 24, 0, 54 + 35, 40, {4, 3}, false},
        {"1 bit, rows padded to four bytes, after the palette", 13, 5, 1, 0, 62 + 20, 40, {13, 5}, true, 62},
        {"1 bit, rows said to begin inside the palette", 13, 5, 1, 0, 54 + 20, 40, {13, 5}, false},
        {"1 bit, rows said to begin at byte 0", 13, 5, 1, 0, 54 + 20, 40, {13, 5}, false, 0},
        {"bit fields, whole after the masks", 4, 3, 32, 3, 66 + 48, 40, {4, 3}, true, 66},
        {"bit fields, rows said to begin on the masks", 4, 3, 32, 3, 54 + 48, 40, {4, 3}, false},
        {"oldest header, whole", 4, 3, 24, 0, 54 + 36, 12, {4, 3}, true},
        {"oldest header, short", 4, 3, 24, 0, 54 + 35, 12, {4, 3}, false},
        {"oldest header, rows said to begin inside it", 4, 3, 24, 0, 26 + 35, 12, {4, 3}, false, 20},
        {"largest sizes, 65535 bits (70 bytes)", groot, groot, 65535, 0, 70, 40, {}, false},
        {"largest sizes, 32 bits", groot, groot, 32, 0, 70, 40, {groot, groot}, false},
        {"largest sizes, top-down", groot, -groot, 32, 0, 70, 40, {groot, groot}, false},
        {"height -2^31", 4, std::numeric_limits<std::int32_t>::min(), 24, 0, 1000, 40, {}, false},
        {"width 0", 0, 3, 24, 0, 1000, 40, {}, false},
        {"negative width", -4, 3, 24, 0, 1000, 40, {}, false},
        {"height 0", 4, 0, 24, 0, 1000, 40, {}, false},
        {"oldest header, width 0", 0, 3, 24, 0, 1000, 12, {}, false},
        {"0 bits", 4, 3, 0, 0, 1000, 40, {}, false},
        {"3 bits", 4, 3, 3, 0, 1000, 40, {}, false},
        {"64 bits", 4, 3, 64, 0, 1000, 40, {}, false},
        {"8-bit codes after the whole palette", 4, 3, 8, 1, 54 + 1024 + 2, 40, {4, 3}, true},
        {"8-bit codes inside the palette", 4, 3, 8, 1, 54 + 1024 + 1, 40, {4, 3}, false},
        {"4-bit codes, 255 pixels in two bytes", 255, 1, 4, 2, 54 + 64 + 2, 40, {255, 1}, true},
        {"4-bit codes, 256 pixels in two bytes", 256, 1, 4, 2, 54 + 64 + 2, 40, {256, 1}, false},
        {"4-bit codes, 256 pixels in four bytes", 256, 1, 4, 2, 54 + 64 + 4, 40, {256, 1}, true},
        {"8-bit codes at 4 bits", 4, 3, 4, 1, 60, 40, {}, false},
        {"4-bit codes at 24 bits", 4, 3, 24, 2, 60, 40, {}, false},
        {"codes for the largest sizes", groot, groot, 4, 2, 70, 40, {groot, groot}, false},
        {"codes with a width 0", 0, 3, 8, 1, 60, 40, {}, false},
    };
    // Each case is built, its header read, and its declared size and completeness compared against
    // the table.
    for (const auto &g : gevallen) {
        const QByteArray b = bitmap(g.w, g.h, g.bits, g.compressie, g.lengte, g.info, g.vanaf);
        const BmpKop::Kop kop = BmpKop::LeesKop(b);
        EXPECT_EQ(kop.maat, g.maat) << g.naam;
        // A file counts as whole only if the header gives a valid size and the file holds at least
        // `minsteBytes`; an invalid size is never whole, whatever the length.
        EXPECT_EQ(kop.maat.isValid() && b.size() >= kop.minsteBytes, g.heel) << g.naam;
        // Only uncompressed cases that fall short are also given to the full reader. Coded files
        // are decoded from hand-made codes in the next test.
        if (!g.heel && g.compressie == 0) {
            EXPECT_TRUE(BmpKop::Lees(b).isNull()) << g.naam;
        }
    }
    // Codes declaring 2^31 - 1 pixels each way: more than a picture can be given.
    EXPECT_TRUE(BmpKop::Lees(RleBmp(8, groot, groot, QByteArray("\0\1", 2))).isNull());
}

// Each int becomes one byte through char, so values from 0 to 255 give exactly that byte.
QByteArray codes(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

// The expected pixels, top row first: a hexadecimal digit is a palette index,
// 'z' black (an index past the palette).
struct Geval {
    // Names the case in failure messages.
    const char *naam;
    int bits, w, h;
    // The raw codes placed after the palette by RleBmp.
    QByteArray codes;
    std::vector<std::string> rijen; // empty: unreadable
    // Palette entries given to RleBmp. The 'z' case uses 2, so index 5 lies past the palette and
    // must read as black.
    int kleuren = 16;
};

// Codes follow the standard run-length encoding: a count and an index make a run; 0,0 ends a line;
// 0,1 ends the bitmap; 0,2,dx,dy jumps; 0,n gives n pixels one by one, padded to an even byte
// count. Pixels no code reaches read as index 0.
TEST(BmpKop, CompressedBitmapsDefineEveryPixelOrReadAsNothing)
{
    // Trace of the jump case: 1,1 paints index 1 at x 0 of the bottom row. 0,2,2,1 moves right 2
    // and one row up, to x 3. 1,2 paints index 2 there, giving top-first rows "0000", "0002",
    // "1000".
    const Geval gevallen[] = {
        {"8 bits: runs, bottom row first", 8, 4, 2, codes({4, 1, 0, 0, 2, 2, 2, 3, 0, 1}), {"2233", "1111"}},
        {"8 bits: top-down", 8, 4, -2, codes({4, 1, 0, 0, 2, 2, 2, 3, 0, 1}), {"1111", "2233"}},
        {"8 bits: three given one by one, padded", 8, 5, 1, codes({0, 3, 5, 6, 7, 0, 2, 8, 0, 1}), {"56788"}},
        {"8 bits: four given one by one, no padding", 8, 5, 1, codes({0, 4, 1, 2, 3, 4, 1, 9, 0, 1}), {"12349"}},
        {"8 bits: a jump skips pixels", 8, 4, 3, codes({1, 1, 0, 2, 2, 1, 1, 2, 0, 1}), {"0000", "0002", "1000"}},
        {"8 bits: a line ended early", 8, 4, 2, codes({1, 3, 0, 0, 2, 4, 0, 1}), {"4400", "3000"}},
        {"8 bits: the bitmap ended early", 8, 3, 2, codes({3, 5, 0, 1}), {"000", "555"}},
        {"8 bits: a run past the row's end is cut", 8, 3, 2, codes({5, 7, 0, 0, 1, 8, 0, 1}), {"800", "777"}},
        // Rows without padding: the pixel after a row is the next row's first,
        // and after the last row in memory the picture ends.
        {"8 bits: runs past the ends of unpadded rows", 8, 4, 2, codes({6, 7, 0, 0, 6, 8, 0, 1}), {"8888", "7777"}},
        {"8 bits: pixels one by one past the end of an unpadded row", 8, 4, 2,
         codes({4, 7, 0, 0, 0, 6, 8, 8, 8, 8, 9, 9, 0, 1}), {"8888", "7777"}},
        {"4 bits: runs past the ends of unpadded rows", 4, 8, 2, codes({10, 0x12, 0, 0, 10, 0x34, 0, 1}),
         {"34343434", "12121212"}},
        {"8 bits: a jump below the last row", 8, 2, 1, codes({0, 2, 0, 5, 1, 9, 0, 1}), {"00"}},
        {"8 bits: an index past the palette", 8, 2, 1, codes({1, 1, 1, 5, 0, 1}), {"1z"}, 2},
        {"4 bits: a run alternates, odd width", 4, 5, 1, codes({5, 0x12, 0, 1}), {"12121"}},
        {"4 bits: three given one by one, no padding", 4, 5, 1, codes({0, 3, 0xAB, 0xC0, 2, 0xDE, 0, 1}), {"abcde"}},
        {"4 bits: five given one by one, padded", 4, 7, 1, codes({0, 5, 0x12, 0x34, 0x50, 0, 2, 0x66, 0, 1}),
         {"1234566"}},
        {"4 bits: a jump and two rows", 4, 3, 2, codes({0, 2, 1, 1, 2, 0x77, 0, 1}), {"077", "000"}},
        {"cut short: no end of the bitmap", 8, 3, 2, codes({3, 5, 0, 0, 3, 6}), {}},
        {"cut short: inside a run", 8, 3, 2, codes({3}), {}},
        {"cut short: inside pixels given one by one", 8, 5, 1, codes({0, 5, 1, 2}), {}},
        {"cut short: without the padding", 8, 5, 1, codes({0, 3, 1, 2, 3}), {}},
        {"cut short: inside a jump", 8, 5, 1, codes({0, 2, 1}), {}},
        {"cut short: no codes at all", 4, 5, 1, QByteArray(), {}},
    };
    // Each case is encoded as a whole file by RleBmp and decoded by the reader under test.
    for (const Geval &g : gevallen) {
        const QImage beeld = BmpKop::Lees(RleBmp(g.bits, g.w, g.h, g.codes, g.kleuren));
        // An empty row list marks codes the reader must reject with a null image, not a partial
        // one.
        if (g.rijen.empty()) {
            EXPECT_TRUE(beeld.isNull()) << g.naam;
            continue;
        }
        // The height is taken as its absolute value, since a negative height only marks top-down
        // rows. ASSERT stops the case so the pixel loop never indexes rows the image lacks.
        ASSERT_EQ(beeld.size(), QSize(g.w, std::abs(g.h))) << g.naam;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                const char c = g.rijen[std::size_t(y)][std::size_t(x)];
                // A hexadecimal digit such as 'a' gives index 10 and the colour RleKleur returns
                // for it. 'z' expects opaque black.
                const QRgb verwacht = c == 'z' ? qRgb(0, 0, 0) : RleKleur(std::stoi(std::string(1, c), nullptr, 16));
                EXPECT_EQ(beeld.pixel(x, y), verwacht) << g.naam << " at " << x << "," << y;
            }
    }
}

// Each header length is paired with several bit depths. Every generated file is a 3 x 2 picture
// that must be read with the same six pixels.
TEST(BmpKop, EveryInfoHeaderTheFormatDefinesIsReadPixelForPixel)
{
    const struct {
        quint32 info;
        int bits;
    } gevallen[] = {{12, 24},  {12, 4},  {16, 24}, {16, 4},  {40, 24},  {40, 4},  {40, 16},  {52, 24},
                    {52, 4},   {52, 16}, {56, 24}, {56, 4},  {56, 32},  {64, 24}, {64, 4},   {108, 24},
                    {108, 4},  {108, 32}, {124, 24}, {124, 4}, {124, 32}};
    for (const auto &g : gevallen) {
        const QByteArray b = kleineBitmap(g.info, g.bits);
        const std::string naam = std::to_string(g.info) + "-byte header, " + std::to_string(g.bits) + " bits";
        EXPECT_EQ(BmpKop::LeesKop(b).maat, QSize(3, 2)) << naam;
        // The file must also be complete by the header's own measure, or Lees would have cause to
        // refuse it.
        EXPECT_GE(b.size(), BmpKop::LeesKop(b).minsteBytes) << naam;
        const QImage beeld = BmpKop::Lees(b);
        EXPECT_EQ(beeld.size(), QSize(3, 2)) << naam;
        // A wrong size has already failed above; skipping the pixels keeps that case from adding
        // six more failures.
        if (beeld.size() != QSize(3, 2))
            continue;
        // Pixel i lies at column i % 3 and row i / 3, so i = 4 is at (1, 1).
        for (int i = 0; i < 6; ++i) {
            // At 16 bits the reader shifts each channel's 5 or 6 bits up: full is 0xF8 or 0xFC.
            const QRgb c = Zes[i];
            // At 4 bits pixel i is palette entry i. At 16 bits a full red 0xFF is expected as 0xF8
            // and a full green as 0xFC. At 32 bits alpha is expected as 0x80.
            const QRgb verwacht = g.bits == 4    ? RleKleur(i)
                                  : g.bits == 16 ? qRgb(qRed(c) & 0xF8, qGreen(c) & 0xFC, qBlue(c) & 0xF8)
                                  : g.bits == 32 ? qRgba(qRed(c), qGreen(c), qBlue(c), 0x80)
                                                 : c;
            EXPECT_EQ(beeld.pixel(i % 3, i / 3), verwacht) << naam << " at " << i % 3 << "," << i / 3;
        }
    }
}

TEST(BmpKop, InfoHeadersOfOtherLengthsAndOs2BitmapsThatCannotBeShownReadAsNothing)
{
    // These build edits for kleineBitmap that write a little-endian value at a byte offset of the
    // finished file.
    auto le16 = [](int at, quint16 v) { return [=](QByteArray &b) { qToLittleEndian(v, b.data() + at); }; };
    auto le32 = [](int at, quint32 v) { return [=](QByteArray &b) { qToLittleEndian(v, b.data() + at); }; };
    const struct {
        const char *naam;
        QByteArray b;
    } gevallen[] = {
        {"OS/2, Huffman codes", kleineBitmap(64, 24, le32(30, 3))},
        {"OS/2, Huffman codes at 16 bits", kleineBitmap(64, 16, le32(30, 3))},
        {"OS/2, rows from the top down", kleineBitmap(64, 24, le16(58, 1))},
        {"OS/2, palette indices for colours", kleineBitmap(64, 4, le32(70, 0xFFFFFFFF))},
        {"OS/2, a height past 2^31 - 1", kleineBitmap(64, 24, le32(22, 0xFFFFFFFE))},
        {"short OS/2, a height past 2^31 - 1", kleineBitmap(16, 24, le32(22, 0xFFFFFFFE))},
        {"OS/2, cut inside its own fields", kleineBitmap(64, 24).left(14 + 50)},
        {"oldest header, a height past 32767",
         kleineBitmap(12, 24, [](QByteArray &b) {
             // A height of 32770 goes past 32767. The 32768 rows of 12 bytes added next (3 pixels
             // of 3 bytes, padded to 12) give the file all its rows, so only the height can cause
             // the rejection.
             qToLittleEndian<quint16>(32770, b.data() + 20);
             b.resize(b.size() + 32768 * 12, '\0');
         })},
    };
    // Every case must read as a null image.
    for (const auto &g : gevallen) {
        EXPECT_TRUE(BmpKop::Lees(g.b).isNull()) << g.naam;
    }

    // A file of 46 bytes whose info header says 13 bytes and holds the fields
    // of the oldest header, 560 x 360 at 24 bits; what follows, read as the
    // fields of a 40-byte header, is no compression a reader knows. Read in
    // the oldest layout it was a card whose rows no file held.
    for (const quint32 lengte : {13u, 39u, 41u, 200u, 0xFFFFFFFFu}) {
        // All bytes past the written fields stay 0xFF, so a 40-byte reading finds 0xFFFFFFFF where
        // the compression lies.
        QByteArray b(46, char(0xFF));
        b[0] = 'B';
        b[1] = 'M';
        qToLittleEndian<quint32>(46, b.data() + 2);
        qToLittleEndian<quint32>(0, b.data() + 6);
        // Pixels are declared to begin at 26, right after a 14-byte file header and a 12-byte info
        // header.
        qToLittleEndian<quint32>(26, b.data() + 10);
        // None of these lengths is one the previous test accepts, so the reader may not fall back
        // to the 12-byte layout.
        qToLittleEndian<quint32>(lengte, b.data() + 14);
        qToLittleEndian<quint16>(560, b.data() + 18);
        qToLittleEndian<quint16>(360, b.data() + 20);
        qToLittleEndian<quint16>(1, b.data() + 22);
        qToLittleEndian<quint16>(24, b.data() + 24);
        // Both the header reader and the full reader must refuse it.
        EXPECT_FALSE(BmpKop::LeesKop(b).maat.isValid()) << "info header of " << lengte << " bytes";
        EXPECT_TRUE(BmpKop::Lees(b).isNull()) << "info header of " << lengte << " bytes";
    }
}

// Qt's own BMP writer supplies the file, so the reader is checked against a writer outside this
// code.
TEST(BmpKop, UncompressedBitmapsAreReadWholeOrNotAtAll)
{
    // Six distinct colours make any swapped or shifted pixel show up in the comparison.
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb kleuren[6] = {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12), qRgb(13, 14, 15),
                             qRgb(16, 17, 18)};
    for (int i = 0; i < 6; ++i)
        img.setPixel(i % 3, i / 3, kleuren[i]);
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "BMP"));
    // The read image is converted to RGB32 first so the comparison sees only pixel values, not the
    // format the reader chose.
    EXPECT_EQ(BmpKop::Lees(b).convertToFormat(QImage::Format_RGB32), img);
    // One byte short of what the writer produced must give nothing, not a picture with a damaged
    // row.
    EXPECT_TRUE(BmpKop::Lees(b.left(b.size() - 1)).isNull());
    // Data without the 'BM' signature is not a bitmap at all.
    EXPECT_TRUE(BmpKop::Lees(QByteArray("GIF89a")).isNull());
}

} // namespace
