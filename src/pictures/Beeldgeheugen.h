#pragma once
// The one way the picture reader and its formats make a picture: Qt's own
// allocation, checked. A picture that does not fit in memory is the null
// image, and `geenGeheugen` is set, so that every reader can tell "no memory"
// apart from "no picture" and stop there. No reader holds memory of its own
// beside Qt's: a picture lives as long as any of its copies does.

#include <QImage>
#include <QSize>

namespace Beeldgeheugen {

// How the picture starts: as Qt makes it (the reader writes every pixel), or
// cleared to transparent black (a reader that may leave pixels unwritten).
enum class Begin { Ongemoeid, Gewist };

QImage Nieuw(const QSize &maat, QImage::Format vorm, bool *geenGeheugen = nullptr, Begin begin = Begin::Ongemoeid);

} // namespace Beeldgeheugen
