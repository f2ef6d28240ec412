#pragma once
// How a stored picture is to be shown: the eight orientations a camera notes
// in a photo's EXIF data (1: as stored; 2 to 8: mirrored and turned), which
// the picture reader applies to a JPEG from its own headers and to the other
// formats from what Qt's reader of that format tells.

#include <QImage>
#include <QImageIOHandler>
#include <QRect>
#include <QSize>

namespace Orientatie {

// The size a stored picture shows once it is turned as an orientation says:
// width and height change places for 5 to 8.
QSize Getoond(const QSize &opgeslagen, int orientatie);

// A picture turned and mirrored as an orientation says (1 to 8, as Qt's
// readers turn a picture when they apply them; any other value leaves it as
// it is).
QImage Gedraaid(const QImage &beeld, int orientatie);

// The part of a stored picture of size `opgeslagen` that shows as `getoond`
// once the picture is turned so.
QRect OpgeslagenDeel(const QRect &getoond, const QSize &opgeslagen, int orientatie);

// The orientation of what Qt's reader says a picture needs to be shown.
int VanQt(QImageIOHandler::Transformations transformatie);

} // namespace Orientatie
