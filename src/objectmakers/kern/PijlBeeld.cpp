/*
 * Two edits of square pixel pictures that read every pixel of `bron` directly from its image and
 * write into `doel`'s image, then call `doel.changed()` once writing is done. Writes are clipped
 * to what `doel` holds, and the rest of `doel` keeps its pixels.
 */
#include "PijlBeeld.h"

#include <algorithm>

namespace PijlBeeld {

void Kwartslag(const Vb::Surface &bron, Vb::Surface &doel)
{
    const QImage &van = bron.image();
    QImage &naar = doel.image();
    // The side is the shorter of the two edges, so a non-square `bron` is turned only in its
    // top-left square.
    const int n = std::min(van.width(), van.height());
    for (int y = 0; y < n; ++y) {
        const auto *rij = reinterpret_cast<const QRgb *>(van.constScanLine(y));
        // Row y of `bron` becomes column N - 1 - y of `doel`; for example, with N = 4, row 0 lands
        // in column 3.
        const int nx = n - 1 - y;
        if (nx >= naar.width())
            continue;
        for (int x = 0; x < n && x < naar.height(); ++x)
            reinterpret_cast<QRgb *>(naar.scanLine(x))[nx] = rij[x];
    }
    doel.changed();
}

namespace {
// (a + b + c + d) / 4 rounded half to even.
int gemiddelde(int som)
{
    // Examples: a sum of 6 gives 1 rest 2 with 1 odd, so 2; a sum of 10 gives 2 rest 2 with 2
    // even, so 2; a sum of 7 gives 2.
    const int heel = som / 4, rest = som % 4;
    return rest > 2 || (rest == 2 && (heel & 1)) ? heel + 1 : heel;
}
} // namespace

void Halveer(const Vb::Surface &bron, Vb::Surface &doel)
{
    const QImage &van = bron.image();
    QImage &naar = doel.image();
    const int w = std::min(van.width() / 2, naar.width()), h = std::min(van.height() / 2, naar.height());
    for (int y = 0; y < h; ++y) {
        const auto *boven = reinterpret_cast<const QRgb *>(van.constScanLine(2 * y));
        const auto *onder = reinterpret_cast<const QRgb *>(van.constScanLine(2 * y + 1));
        auto *rij = reinterpret_cast<QRgb *>(naar.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb a = boven[2 * x], b = boven[2 * x + 1], c = onder[2 * x], d = onder[2 * x + 1];
            // qRgb makes every written pixel opaque, whatever alpha the block had.
            rij[x] = qRgb(gemiddelde(qRed(a) + qRed(b) + qRed(c) + qRed(d)),
                          gemiddelde(qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)),
                          gemiddelde(qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)));
        }
    }
    doel.changed();
}

} // namespace PijlBeeld
