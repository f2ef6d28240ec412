/*
 * Allocates a picture and reports whether a null result came from a lack of memory.
 */
#include "Beeldgeheugen.h"

namespace Beeldgeheugen {

QImage Nieuw(const QSize &maat, QImage::Format vorm, bool *geenGeheugen, Begin begin)
{
    QImage beeld(maat, vorm);
    if (geenGeheugen)
        *geenGeheugen = beeld.isNull() && !maat.isEmpty() && vorm != QImage::Format_Invalid;
    if (!beeld.isNull() && begin == Begin::Gewist)
        beeld.fill(0);
    return beeld;
}

} // namespace Beeldgeheugen
