/*
 * Chooses a reader by a source's first bytes, and holds the arithmetic that prices a picture from
 * its header without overflowing.
 */
#include "Formaat.h"

#include "BmpKop.h"
#include "JpegLib.h"
#include "Orientatie.h"
#include "PngLib.h"

#include <algorithm>
#include <limits>

namespace Beeldlezer {

QSize Kop::getoond() const { return Orientatie::Getoond(opgeslagen, orientatie); }

// Formats that do not read in rows keep this: asking them for rows reports the picture unreadable.
bool Formaat::rijen(Deelmaker &, Reden &reden)
{
    reden = Reden::Onleesbaar;
    return false;
}

std::unique_ptr<Formaat> Kies(const Bron &bron, const Grens &grens)
{
    // Signatures are tried in this order. Bytes that match none of them go to Qt's readers.
    if (JpegLib::IsJpeg(bron.begin))
        return JpegFormaat(bron);
    if (BmpKop::IsBmp(bron.begin))
        return BmpFormaat(bron);
    if (PngLib::IsPng(bron.begin))
        return PngFormaat(bron, grens);
    return QtFormaat(bron);
}

namespace Kosten {

namespace {
constexpr qint64 Meest = std::numeric_limits<qint64>::max();
}

qint64 Pixels(const QSize &maat) { return qint64(maat.width()) * maat.height(); }
// Stops at Meest when a times b would pass it.
qint64 Maal(qint64 a, qint64 b) { return a > 0 && b > Meest / a ? Meest : a * b; }
qint64 Plus(qint64 a, qint64 b) { return a > Meest - b ? Meest : a + b; }
// A 100 x 100 picture at 1 bit costs max(32, 1) / 8 = 4 bytes a pixel, so 40000 bytes.
qint64 BeeldBytes(const QSize &maat, int bits) { return Maal(Pixels(maat), std::max(32, bits) / 8); }

qint64 DeflateMinste(const QSize &maat, int bits)
{
    // Pixels times a quarter of the bits gives bits, and dividing by 8 * 1032 rounds up: 1000 x
    // 1000 at 32 bits is 8000000 / 8256, so 969 bytes.
    return Plus(Maal(Pixels(maat), std::max(1, bits / 4)), 8 * BesteVerdichting - 1) / (8 * BesteVerdichting);
}

int Bits(QImage::Format vorm) { return QImage::toPixelFormat(vorm).bitsPerPixel(); }

} // namespace Kosten

} // namespace Beeldlezer
