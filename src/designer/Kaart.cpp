/*
 * Keeps the card of the run in a file-level pointer that the Kaart constructor sets and the
 * destructor clears. Bestemming hands out that card, or else a static card that keeps nothing, and
 * ObjectBeeld builds the floating object's picture for the region hand-over.
 */
#include "Kaart.h"

#include "modules/Bibliotheek.h"
#include "platform/Gdi.h"

#include <algorithm>

namespace {
Kaart *huidige = nullptr;

// The card while there is none: it takes every hand-over and keeps nothing.
class GeenKaart final : public Kaart {
public:
    // The Los constructor leaves `huidige` alone, so this card never becomes the card of the run.
    GeenKaart() : Kaart(Los{}) {}
    void ExportNaarClipPic(const QImage &, const QString &) override {}
    void ExportNaarClipPic(const Vb::Surface &, double, double, double, double, const QString &) override {}
    bool ObjectWacht() const override { return false; }
    TekstStijl ZwevendeTekst() const override { return {}; }
    void ZetZwevendeTekst(const TekstStijl &) override {}
    TekstStijl KaartTekst() const override { return {}; }
    void ZetKaartTekst(const TekstStijl &) override {}
    void PlaatsZwevendeTekst(const QString &, Vb::Color, const QString &) override {}
    QString Info() const override { return {}; }
    void ZetInfo(const QString &) override {}
    std::uint8_t TekenModus() const override { return 0; }
    void ZetTekenModus(std::uint8_t) override {}
    QImage Beeld() const override { return {}; }
    void BewaarUndo() override {}
    // Gives the same answer a real card gives for the size, so a window without a card runs
    // through its usual checks.
    bool VervangBeeld(const QImage &beeld) override { return Bibliotheek::IsOntwerpMaat(beeld.size()); }
    void TekenOpKaart(const std::function<void(Vb::Surface &)> &) override {}
    QString OntwerpNaam() const override { return QStringLiteral("?"); }
    void OpenOntwerp(const QImage &, const QString &) override {}
};
} // namespace

Kaart *Kaart::Huidige() { return huidige; }

Kaart &Kaart::Bestemming()
{
    static GeenKaart geen;
    return huidige ? *huidige : geen;
}

QString Kaart::HintVoor(const QString &hint)
{
    if (!hint.isEmpty())
        return hint;
    return QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
}

Kaart::Kaart() { huidige = this; }

Kaart::~Kaart()
{
    // An older card going away does not clear a newer one.
    if (huidige == this)
        huidige = nullptr;
}

QImage Kaart::ObjectBeeld(const Vb::Surface &bron, double left, double top, double breedte, double hoogte)
{
    const int buitenBreedte = bron.toPx(breedte), buitenHoogte = bron.toPx(hoogte);
    // The picture area is the outer size less the frame on each side, at least 1 pixel. For a 100
    // x 50 pixel region it is 98 x 48.
    Vb::Surface object(std::max(1, buitenBreedte - 2 * ObjectRand), std::max(1, buitenHoogte - 2 * ObjectRand),
                       ObjectAchtergrond);
    // Copies the full outer size, so only the region's top-left part lands in the smaller picture.
    Gdi::BitBlt(object, 0, 0, buitenBreedte, buitenHoogte, bron, bron.toPx(left), bron.toPx(top), Gdi::SRCCOPY);
    return object.image();
}
