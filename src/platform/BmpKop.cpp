#include "BmpKop.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace BmpKop {

namespace {
template <typename T> T op(const QByteArray &b, int plek)
{
    return qFromLittleEndian<T>(reinterpret_cast<const uchar *>(b.constData()) + plek);
}
constexpr int BestandsKop = 14; // BITMAPFILEHEADER
} // namespace

bool IsBmp(const QByteArray &begin) { return begin.size() >= 2 && begin[0] == 'B' && begin[1] == 'M'; }

bool Heel(const QByteArray &begin, qint64 lengte)
{
    if (!IsBmp(begin))
        return true;
    if (begin.size() < BestandsKop + 4 || lengte < BestandsKop + 4)
        return false;
    const std::int64_t pixelsVanaf = op<std::uint32_t>(begin, 10);
    const std::uint32_t infoLengte = op<std::uint32_t>(begin, BestandsKop);
    std::int64_t breedte = 0, hoogte = 0, bits = 0;
    std::uint32_t compressie = 0;
    if (infoLengte == 12) { // the oldest header: 16-bit sizes, no compression
        if (begin.size() < BestandsKop + 12)
            return false;
        breedte = op<std::uint16_t>(begin, 18);
        hoogte = op<std::uint16_t>(begin, 20);
        bits = op<std::uint16_t>(begin, 24);
    } else {
        if (begin.size() < BestandsKop + 20)
            return false;
        breedte = op<std::int32_t>(begin, 18);
        hoogte = op<std::int32_t>(begin, 22);
        bits = op<std::uint16_t>(begin, 28);
        compressie = op<std::uint32_t>(begin, 30);
    }
    // Uncompressed rows (plain or with bit fields) have a fixed length.
    if (compressie != 0 && compressie != 3 && compressie != 6)
        return true;
    const std::int64_t rij = (std::llabs(breedte) * bits + 31) / 32 * 4;
    return pixelsVanaf + rij * std::llabs(hoogte) <= lengte;
}

} // namespace BmpKop
