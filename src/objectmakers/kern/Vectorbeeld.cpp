/*
 * Slider ranges and band clipping for a view of fixed size over a larger picture.
 */
#include "Vectorbeeld.h"

#include <algorithm>

namespace Vectorbeeld {

int SchuifMaximum(int beeld, int view, bool &actief)
{
    actief = beeld > view;
    // For example, a 500-pixel picture in the 442-pixel view gives 58.
    return actief ? beeld - view : 0;
}

QRect Uitsnede(const QRect &band, QSize beeld, QPoint offset)
{
    // When the offset reaches past the picture, the width goes negative and the result is empty.
    const QRect zichtbaar(0, 0, std::min(ViewBreedte, beeld.width() - offset.x()),
                          std::min(ViewHoogte, beeld.height() - offset.y()));
    return band.intersected(zichtbaar);
}

} // namespace Vectorbeeld
