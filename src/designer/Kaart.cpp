#include "Kaart.h"

namespace {
Kaart *huidige = nullptr;
}

Kaart *Kaart::Huidige() { return huidige; }

Kaart::Kaart() { huidige = this; }

Kaart::~Kaart()
{
    if (huidige == this)
        huidige = nullptr;
}
