/*
 * Copies a picture into another with its axes swapped, clipped on each axis to the smaller of the
 * two pictures.
 */
#include "Stroken.h"

#include <algorithm>

namespace Stroken {

void Transponeer(const Vb::Surface &bron, Vb::Surface &doel)
{
    const QImage &b = bron.image();
    QImage &d = doel.image();
    const int breedte = std::min(b.width(), d.height()), hoogte = std::min(b.height(), d.width());
    for (int x = 0; x < breedte; ++x) {
        // Each column x of `bron` fills row x of `doel`.
        auto *rij = reinterpret_cast<QRgb *>(d.scanLine(x));
        for (int y = 0; y < hoogte; ++y)
            rij[y] = b.pixel(x, y);
    }
    doel.changed();
}

} // namespace Stroken
