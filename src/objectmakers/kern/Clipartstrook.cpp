/*
 * Maps a press in the scaled strip view to the left edge of one clipart, cuts that clipart out of
 * the strip at 1:1 onto a white cell, and tests strip names against a first-letter filter.
 */
#include "Clipartstrook.h"

#include "platform/Gdi.h"

namespace Clipartstrook {

namespace {
constexpr Vb::Color White = 0xFFFFFF;
}

int KeuzeOffset(double x, double y)
{
    // Only presses strictly between y 5 and 115 can pick a clipart; any other press gives the
    // first one.
    if (!(y > 5 && y < 115))
        return 0;
    // Band k runs from 110 k + 5 to 110 k + 105, both ends left out.
    for (int k = 0; k < AantalCellen; ++k)
        if (x > 110 * k + 5 && x < 110 * k + 105)
            return CelBreedte * k;
    return 0;
}

QImage Knip(const QImage &strip, int offset)
{
    QImage cel(CelBreedte, CelHoogte, QImage::Format_RGB32);
    cel.fill(Vb::ToQRgb(White));
    if (!strip.isNull())
        Gdi::StretchBltImage(cel, 0, 0, CelBreedte, CelHoogte, strip, offset, 0, CelBreedte, CelHoogte, Gdi::SRCCOPY);
    return cel;
}

bool PastBijFilter(const QString &naam, const QString &filter)
{
    const QString letter = filter.left(1).toUpper();
    if (letter == QLatin1String("?"))
        return true;
    return !letter.isEmpty() && naam.left(1).toUpper() == letter;
}

} // namespace Clipartstrook
