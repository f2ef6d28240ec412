#include "Kaart.h"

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
