#include "Omgeving.h"

#include "pictures/Beeldlezer.h"
#include "Lettertypen.h"
#include "Screen.h"

#include <QImageReader>

namespace Omgeving {

void Inrichten()
{
    Screen::UseDevicePixels();
    Lettertypen::HintMetAutohinter();
    // Qt's own limit (128 MiB) would refuse a picture of 33.5 megapixels.
    QImageReader::setAllocationLimit(int(Beeldlezer::MaxPixels * 4 / (1024 * 1024)));
}

} // namespace Omgeving
