#include "Kaart.h"

#include "platform/Gdi.h"

#include <algorithm>

namespace {
Kaart *huidige = nullptr;
}

Kaart *Kaart::Huidige() { return huidige; }

QString Kaart::HintVoor(const QString &hint)
{
    if (!hint.isEmpty())
        return hint;
    return QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
}

Kaart::Kaart() { huidige = this; }

Kaart::~Kaart()
{
    if (huidige == this)
        huidige = nullptr;
}

QImage Kaart::ObjectBeeld(const Vb::Surface &bron, double left, double top, double breedte, double hoogte)
{
    const int buitenBreedte = bron.toPx(breedte), buitenHoogte = bron.toPx(hoogte);
    Vb::Surface object(std::max(1, buitenBreedte - 2 * ObjectRand), std::max(1, buitenHoogte - 2 * ObjectRand),
                       ObjectAchtergrond);
    Gdi::BitBlt(object, 0, 0, buitenBreedte, buitenHoogte, bron, bron.toPx(left), bron.toPx(top), Gdi::SRCCOPY);
    return object.image();
}
