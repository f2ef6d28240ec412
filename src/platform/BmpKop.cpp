#include "BmpKop.h"

#include <QImageIOHandler>
#include <QList>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace BmpKop {

namespace {
template <typename T> T op(const QByteArray &b, qsizetype plek)
{
    return qFromLittleEndian<T>(reinterpret_cast<const uchar *>(b.constData()) + plek);
}
constexpr int BestandsKop = 14; // BITMAPFILEHEADER
constexpr int KernKop = 12;     // the oldest info header: 16-bit sizes, no compression
constexpr int InfoKop = 40;     // the info header every later one begins with
constexpr std::uint32_t Rle8 = 1, Rle4 = 2;

// What the headers of a bitmap declare.
struct Kop {
    std::int64_t pixelsVanaf = 0; // where the pixel data begins
    std::int64_t infoLengte = 0;
    std::int64_t breedte = 0, hoogte = 0; // a negative height: the rows run from the top down
    std::int64_t bits = 0;
    std::uint32_t compressie = 0;
    std::int64_t kleuren = 0; // the palette's entries; 0: as many as the bits can tell apart
};

// False when the bytes end inside the headers.
bool leesKop(const QByteArray &b, Kop &k)
{
    if (b.size() < BestandsKop + 4)
        return false;
    k.pixelsVanaf = op<std::uint32_t>(b, 10);
    k.infoLengte = op<std::uint32_t>(b, BestandsKop);
    if (k.infoLengte == KernKop) {
        if (b.size() < BestandsKop + KernKop)
            return false;
        k.breedte = op<std::uint16_t>(b, 18);
        k.hoogte = op<std::uint16_t>(b, 20);
        k.bits = op<std::uint16_t>(b, 24);
        return true;
    }
    if (b.size() < BestandsKop + 20)
        return false;
    k.breedte = op<std::int32_t>(b, 18);
    k.hoogte = op<std::int32_t>(b, 22);
    k.bits = op<std::uint16_t>(b, 28);
    k.compressie = op<std::uint32_t>(b, 30);
    if (b.size() >= BestandsKop + InfoKop)
        k.kleuren = op<std::uint32_t>(b, 46);
    return true;
}

// A picture at all: at least one pixel each way, each size a positive 32-bit number.
bool maatMogelijk(const Kop &k)
{
    constexpr std::int64_t grootst = std::numeric_limits<std::int32_t>::max();
    return k.breedte >= 1 && k.breedte <= grootst && k.hoogte != 0 && std::llabs(k.hoogte) <= grootst;
}

bool isRle(const Kop &k) { return k.compressie == Rle8 || k.compressie == Rle4; }

// A compressed bitmap. Its codes come in pairs: a count and a colour (a run of
// that many pixels; at 4 bits the colour's two halves alternate), or 0 and an
// escape: 0 ends the line, 1 ends the bitmap, 2 jumps right and down by the next
// two bytes, 3 to 255 gives that many pixels one by one, padded to whole 16-bit
// words. Pixels past the end of a row or below the last row are dropped.
QImage leesRle(const QByteArray &b, const Kop &k)
{
    const bool vier = k.compressie == Rle4;
    const int mogelijk = vier ? 16 : 256;
    const std::int64_t kleuren = k.kleuren == 0 || k.kleuren > mogelijk ? mogelijk : k.kleuren;
    const std::int64_t palet = BestandsKop + k.infoLengte;
    if (k.infoLengte < InfoKop || palet + 4 * kleuren > b.size())
        return QImage();
    const int breedte = int(k.breedte), hoogte = int(std::llabs(k.hoogte));
    QImage beeld;
    if (!QImageIOHandler::allocateImage(QSize(breedte, hoogte), QImage::Format_Indexed8, &beeld))
        return QImage();
    // The pixels the codes skip (a jump, the rest of a line, all after an early
    // end of the bitmap) keep index 0, the first colour of the palette: what a
    // bitmap shows that is decoded into freshly zeroed memory, as Windows gives
    // a new device-independent bitmap.
    beeld.fill(0);
    QList<QRgb> tabel(mogelijk, qRgb(0, 0, 0)); // an index past the palette shows black
    for (qsizetype i = 0; i < kleuren; ++i) {
        const qsizetype p = palet + 4 * i;
        tabel[i] = qRgb(uchar(b[p + 2]), uchar(b[p + 1]), uchar(b[p]));
    }
    beeld.setColorTable(tabel);

    const auto *d = reinterpret_cast<const uchar *>(b.constData());
    const qsizetype eind = b.size();
    qsizetype p = qsizetype(k.pixelsVanaf);
    std::int64_t x = 0, y = 0; // y counts rows in the file's order
    uchar *regel = nullptr;    // row y of the picture; none below the last row
    auto naarRij = [&] {
        regel = y < hoogte ? beeld.scanLine(int(k.hoogte < 0 ? y : hoogte - 1 - y)) : nullptr;
    };
    auto zet = [&](uchar index) {
        if (regel && x < breedte)
            regel[x] = index;
        ++x;
    };
    auto nibble = [](uchar byte, int i) { return uchar(i % 2 ? byte & 15 : byte >> 4); };
    naarRij();
    for (;;) {
        // Codes that end before the end of the bitmap: cut short.
        if (eind - p < 2)
            return QImage();
        const int n = d[p], c = d[p + 1];
        p += 2;
        if (n > 0) {
            for (int i = 0; i < n; ++i)
                zet(vier ? nibble(uchar(c), i) : uchar(c));
            continue;
        }
        if (c == 0) {
            x = 0;
            ++y;
            naarRij();
        } else if (c == 1) {
            return beeld;
        } else if (c == 2) {
            if (eind - p < 2)
                return QImage();
            x += d[p];
            y += d[p + 1];
            p += 2;
            naarRij();
        } else {
            const qsizetype bytes = vier ? (c + 1) / 2 : c;
            const qsizetype gelezen = bytes + (bytes & 1);
            if (eind - p < gelezen)
                return QImage();
            for (int i = 0; i < c; ++i)
                zet(vier ? nibble(d[p + i / 2], i) : d[p + i]);
            p += gelezen;
        }
    }
}
} // namespace

bool IsBmp(const QByteArray &begin) { return begin.size() >= 2 && begin[0] == 'B' && begin[1] == 'M'; }

bool Heel(const QByteArray &begin, qint64 lengte)
{
    if (!IsBmp(begin))
        return true;
    Kop k;
    if (lengte < BestandsKop + 4 || !leesKop(begin, k) || !maatMogelijk(k))
        return false;
    if (isRle(k))
        return k.bits == (k.compressie == Rle8 ? 8 : 4);
    // Uncompressed rows (plain or with bit fields) have a fixed length.
    if (k.compressie != 0 && k.compressie != 3 && k.compressie != 6)
        return true;
    if (k.bits != 1 && k.bits != 2 && k.bits != 4 && k.bits != 8 && k.bits != 16 && k.bits != 24 && k.bits != 32)
        return false;
    // With the sizes and the depth in range a row's length fits easily; the rows
    // together are compared by division, so nothing the header says can overflow.
    const std::int64_t rij = (k.breedte * k.bits + 31) / 32 * 4;
    const std::int64_t ruimte = lengte - k.pixelsVanaf;
    return ruimte >= 0 && rij <= ruimte / std::llabs(k.hoogte);
}

QImage Lees(const QByteArray &bestand)
{
    Kop k;
    if (!IsBmp(bestand) || !Heel(bestand, bestand.size()) || !leesKop(bestand, k))
        return QImage();
    if (isRle(k))
        return leesRle(bestand, k);
    QImage beeld;
    if (!beeld.loadFromData(bestand, "BMP"))
        return QImage();
    return beeld;
}

} // namespace BmpKop
