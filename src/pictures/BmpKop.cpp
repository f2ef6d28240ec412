#include "BmpKop.h"

#include "Beeldgeheugen.h"

#include "QtLezer.h"

#include <QIODevice>
#include <QList>
#include <QtEndian>

#include <algorithm>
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
// The info headers the format has, by their length:
constexpr int KernKop = 12;  // the oldest (Windows 2, OS/2 1.x): 16-bit sizes, no compression
constexpr int Os2Kort = 16;  // OS/2 2.x cut after its bit depth: 32-bit sizes, no compression
constexpr int InfoKop = 40;  // Windows 3: the fields every later Windows header begins with
constexpr int InfoKopV2 = 52; // with the red, green and blue masks inside it
constexpr int InfoKopV3 = 56; // with the alpha mask as well
constexpr int Os2Kop = 64;   // OS/2 2.x whole: the 40 fields, then its own
constexpr int InfoKopV4 = 108;
constexpr int InfoKopV5 = 124;
constexpr std::uint32_t Rle8 = 1, Rle4 = 2, BitVelden = 3;
// OS/2 2.x: its compression 3 is Huffman coding, which no reader here decodes.
constexpr std::uint32_t Os2Huffman = 3;

// What the headers of a bitmap declare.
struct Velden {
    std::int64_t pixelsVanaf = 0; // where the pixel data begins
    std::int64_t infoLengte = 0;
    std::int64_t breedte = 0, hoogte = 0; // a negative height: the rows run from the top down
    std::int64_t bits = 0;
    std::uint32_t compressie = 0;
    std::int64_t kleuren = 0; // the palette's entries; 0: as many as the bits can tell apart
};

// False when the bytes end inside the headers, or when the info header has a
// length the format does not define: what lies in it is anyone's guess.
bool leesKop(const QByteArray &b, Velden &k)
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
    const bool os2 = k.infoLengte == Os2Kort || k.infoLengte == Os2Kop;
    const bool windows = k.infoLengte == InfoKop || k.infoLengte == InfoKopV2 || k.infoLengte == InfoKopV3 ||
                         k.infoLengte == InfoKopV4 || k.infoLengte == InfoKopV5;
    if ((!os2 && !windows) || b.size() < BestandsKop + Os2Kort)
        return false;
    // OS/2 2.x gives its sizes without sign: its rows always run from the bottom up.
    k.breedte = os2 ? std::int64_t(op<std::uint32_t>(b, 18)) : op<std::int32_t>(b, 18);
    k.hoogte = os2 ? std::int64_t(op<std::uint32_t>(b, 22)) : op<std::int32_t>(b, 22);
    k.bits = op<std::uint16_t>(b, 28);
    if (k.infoLengte == Os2Kort)
        return true; // a header without the later fields: each is 0
    if (b.size() < BestandsKop + 20)
        return false;
    k.compressie = op<std::uint32_t>(b, 30);
    if (b.size() >= BestandsKop + InfoKop)
        k.kleuren = op<std::uint32_t>(b, 46);
    return true;
}

// Where the pixel rows can begin at the earliest: after the headers, the
// colour masks that follow a 40-byte header and the palette (three bytes an
// entry after the oldest header, four after the others). A file that says
// they begin earlier is read on from there, as Qt's reader does.
std::int64_t naKoppen(const Velden &k)
{
    std::int64_t eind = BestandsKop + k.infoLengte;
    if (k.infoLengte == InfoKop && k.compressie == BitVelden && (k.bits == 16 || k.bits == 32))
        eind += 12;
    if (k.bits >= 1 && k.bits <= 8)
        eind += (k.kleuren != 0 ? k.kleuren : std::int64_t(1) << k.bits) * (k.infoLengte == KernKop ? 3 : 4);
    return eind;
}

// The end of the headers as a reader takes them: a palette of more than 256
// colours is no palette any reader takes.
std::int64_t kopEinde(const Velden &k)
{
    Velden begrensd = k;
    begrensd.kleuren = std::min<std::int64_t>(k.kleuren, 256);
    return naKoppen(begrensd);
}

// A picture at all: at least one pixel each way, each size a positive 32-bit number.
bool maatMogelijk(const Velden &k)
{
    constexpr std::int64_t grootst = std::numeric_limits<std::int32_t>::max();
    return k.breedte >= 1 && k.breedte <= grootst && k.hoogte != 0 && std::llabs(k.hoogte) <= grootst;
}

bool isRle(const Velden &k) { return k.compressie == Rle8 || k.compressie == Rle4; }

// A compressed bitmap. Its codes come in pairs: a count and a colour (a run of
// that many pixels; at 4 bits the colour's two halves alternate), or 0 and an
// escape: 0 ends the line, 1 ends the bitmap, 2 jumps right and down by the next
// two bytes, 3 to 255 gives that many pixels one by one, padded to whole 16-bit
// words. Pixels past the end of a row or below the last row are dropped.
QImage leesRle(const QByteArray &b, const Velden &k, bool *geenGeheugen)
{
    const bool vier = k.compressie == Rle4;
    const int mogelijk = vier ? 16 : 256;
    const std::int64_t kleuren = k.kleuren == 0 || k.kleuren > mogelijk ? mogelijk : k.kleuren;
    const std::int64_t palet = BestandsKop + k.infoLengte;
    if (palet + 4 * kleuren > b.size())
        return QImage();
    const int breedte = int(k.breedte), hoogte = int(std::llabs(k.hoogte));
    QImage beeld = Beeldgeheugen::Nieuw(QSize(breedte, hoogte), QImage::Format_Indexed8, geenGeheugen);
    if (beeld.isNull())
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

namespace {
// The rows of an uncompressed bitmap (plain or with bit fields) have a fixed
// length; those of a compressed one come as codes.
bool ongecomprimeerd(const Velden &k) { return k.compressie == 0 || k.compressie == BitVelden || k.compressie == 6; }

// A header that declares a picture a reader can make: sound sizes, and a bit
// depth that goes with its compression.
bool maakbaar(const Velden &k)
{
    if (!maatMogelijk(k))
        return false;
    if (isRle(k))
        return k.bits == (k.compressie == Rle8 ? 8 : 4);
    if (!ongecomprimeerd(k))
        return true; // only Qt's reader can tell
    return k.bits == 1 || k.bits == 2 || k.bits == 4 || k.bits == 8 || k.bits == 16 || k.bits == 24 || k.bits == 32;
}

// A compressed bitmap's codes give at most 255 pixels for two bytes.
constexpr std::int64_t PixelsPerCode = 255;
} // namespace

Kop LeesKop(const QByteArray &bestand)
{
    Kop uit;
    Velden k;
    if (!IsBmp(bestand) || !leesKop(bestand, k) || !maakbaar(k))
        return uit;
    uit.maat = QSize(int(k.breedte), int(std::llabs(k.hoogte)));
    const std::int64_t pixels = k.breedte * std::llabs(k.hoogte);
    uit.kopEinde = kopEinde(k);
    uit.rijenVanaf = std::max<std::int64_t>(k.pixelsVanaf, uit.kopEinde);
    if (isRle(k)) {
        uit.minsteBytes = naKoppen(k) + 2 * ((pixels + PixelsPerCode - 1) / PixelsPerCode);
        // At most 2^62 pixels: twice that, and a pair a row, still fit.
        uit.rijBytes = pixels > (std::numeric_limits<std::int64_t>::max() - 2) / 4
                           ? std::numeric_limits<std::int64_t>::max()
                           : 2 * pixels + 2 * std::llabs(k.hoogte) + 2;
    } else if (ongecomprimeerd(k)) {
        // A row's length fits easily with the sizes and the depth in range;
        // all the rows together may not, and then no file holds them.
        const std::int64_t rij = (k.breedte * k.bits + 31) / 32 * 4;
        const std::int64_t begin = std::max(k.pixelsVanaf, naKoppen(k));
        const std::int64_t rijen = std::llabs(k.hoogte);
        uit.minsteBytes = rij > (std::numeric_limits<std::int64_t>::max() - begin) / rijen
                              ? std::numeric_limits<std::int64_t>::max()
                              : begin + rij * rijen;
        uit.rijBytes = rij > std::numeric_limits<std::int64_t>::max() / rijen ? std::numeric_limits<std::int64_t>::max()
                                                                             : rij * rijen;
    } else {
        uit.minsteBytes = naKoppen(k);
    }
    return uit;
}

bool LeesNodig(QIODevice *bron, qint64 lengte, const QByteArray &begin, const Kop &kop, QByteArray &uit)
{
    uit.clear();
    // A writer leaves no more than some bytes between its palette and its
    // rows (a colour profile, an alignment): a file that declares its rows
    // further on is read from there without what lies between.
    constexpr qint64 Gat = qint64(1) << 20;
    const qint64 eind = kop.rijenVanaf >= lengte || kop.rijBytes > lengte - kop.rijenVanaf ? lengte
                                                                                       : kop.rijenVanaf + kop.rijBytes;
    const bool overslaan = kop.rijenVanaf > kop.kopEinde + Gat;
    const qint64 kopDeel = overslaan ? std::min(kop.kopEinde, lengte) : eind;
    const qint64 rijDeel = overslaan ? std::max<qint64>(0, eind - kop.rijenVanaf) : 0;
    if (kopDeel < 0 || kopDeel + rijDeel > lengte)
        return false;
    uit = begin.left(qsizetype(std::min<qint64>(kopDeel, begin.size())));
    uit.resize(qsizetype(kopDeel + rijDeel));
    qint64 gelezen = std::min<qint64>(kopDeel, begin.size());
    auto lees = [&](qint64 tot) {
        while (gelezen < tot) {
            const qint64 n = bron->read(uit.data() + gelezen, tot - gelezen);
            if (n <= 0)
                return false;
            gelezen += n;
        }
        return true;
    };
    if (gelezen < kopDeel && !(bron->seek(gelezen) && lees(kopDeel)))
        return false;
    if (overslaan) {
        if (!bron->seek(kop.rijenVanaf) || !lees(kopDeel + rijDeel))
            return false;
        qToLittleEndian<std::uint32_t>(std::uint32_t(kop.kopEinde), uit.data() + 10);
    }
    return true;
}

QImage Lees(const QByteArray &bestand, bool *geenGeheugen)
{
    if (geenGeheugen)
        *geenGeheugen = false;
    Velden k;
    const Kop kop = LeesKop(bestand);
    if (!kop.maat.isValid() || !leesKop(bestand, k))
        return QImage();
    // Rows of a fixed length must all be there: a bitmap cut short would be
    // read with its missing rows filled from whatever memory held.
    if (ongecomprimeerd(k) && bestand.size() < kop.minsteBytes)
        return QImage();
    // Qt's reader takes the oldest header's sizes for signed: a height past
    // 32767 would come out as fewer rows from the top down.
    if (k.infoLengte == KernKop && k.hoogte > std::numeric_limits<std::int16_t>::max())
        return QImage();
    if (k.infoLengte == Os2Kop) {
        // Only rows from the bottom up (recording 0) of colours given as they
        // are (encoding 0) can be shown; Huffman coding cannot be decoded.
        if (bestand.size() < BestandsKop + Os2Kop || k.compressie == Os2Huffman || op<std::uint16_t>(bestand, 58) != 0 ||
            op<std::uint32_t>(bestand, 70) != 0)
            return QImage();
    }
    if (isRle(k))
        return leesRle(bestand, k, geenGeheugen);
    // Qt's reader knows the headers of 12, 40, 64, 108 and 124 bytes and takes
    // any other for the oldest: the short OS/2 header and those with the masks
    // inside get the fields they lack, as zeros, to become one it knows.
    const int wordt = k.infoLengte == Os2Kort ? InfoKop
                      : k.infoLengte == InfoKopV2 || k.infoLengte == InfoKopV3 ? InfoKopV4
                                                                                : int(k.infoLengte);
    QByteArray voorQt = bestand;
    if (wordt != k.infoLengte) {
        const int erbij = wordt - int(k.infoLengte);
        const qsizetype plek = BestandsKop + k.infoLengte;
        if (bestand.size() < plek)
            return QImage();
        voorQt.insert(plek, erbij, '\0');
        qToLittleEndian<std::uint32_t>(std::uint32_t(wordt), voorQt.data() + BestandsKop);
        if (k.pixelsVanaf >= plek)
            qToLittleEndian<std::uint32_t>(std::uint32_t(k.pixelsVanaf + erbij), voorQt.data() + 10);
    }
    // Qt's reader tells no size for rows from the top down: the header's own counts.
    QtLezer::Kop qt = QtLezer::LeesKop(voorQt, "bmp");
    qt.maat = kop.maat;
    return QtLezer::Lees(voorQt, qt, "bmp", geenGeheugen);
}

} // namespace BmpKop
