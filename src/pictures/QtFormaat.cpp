#include "Formaat.h"
#include "QtLezer.h"

#include <algorithm>

namespace Beeldlezer {

namespace {

// A picture in a format Qt's readers know (QtLezer.h). Those readers may read
// all the bytes they are given, whatever their picture: a WebP's reader is
// given its RIFF chunk alone, the others their whole file, so the file's
// length is judged too.
class DoorQt final : public Formaat {
public:
    explicit DoorQt(const Bron &bron) : bron_(bron), qt_(QtLezer::LeesKop(bron.apparaat))
    {
        kop_.opgeslagen = qt_.maat;
        kop_.orientatie = qt_.orientatie;
        kop_.zonderMaat = !qt_.maat.isValid() && qt_.leesbaar;
        kop_.leestHeel = true;
        kop_.lengte = qt_.lengte >= 0 ? std::min(bron.lengte, qt_.lengte) : bron.lengte;
        // Where the reader does not tell its form: one bit a pixel (a GIF's
        // codes of 12 bits give up to 4096 pixels a byte), 32 in memory.
        if (kop_.opgeslagen.isValid()) {
            const bool vorm = qt_.vorm != QImage::Format_Invalid;
            kop_.minsteBytes = Kosten::DeflateMinste(kop_.opgeslagen, vorm ? QtLezer::BitsPerPixel(qt_) : 4);
            kop_.kosten = Kosten::BeeldBytes(kop_.opgeslagen, QtLezer::BitsPerPixel(qt_));
        }
    }

    QImage lees(const Grens &grens, bool &geenGeheugen) override
    {
        return QtLezer::Lees(bron_.apparaat, qt_, nullptr, &geenGeheugen,
                             kop_.zonderMaat ? meesteZonderMaat(bron_.lengte, grens) : 0);
    }

private:
    // What a reader that tells no size before it reads may make: as much as
    // the file's bytes can carry at deflate's best, at one bit a pixel and
    // four bytes in memory, within the bound, and at least the budget of a
    // small file.
    static qint64 meesteZonderMaat(qint64 lengte, const Grens &grens)
    {
        constexpr qint64 Verdichting = Kosten::BesteVerdichting;
        const qint64 pixels = grens.maat.isValid() ? Kosten::Pixels(grens.maat) : grens.pixels;
        const qint64 gedragen = lengte > pixels / (8 * Verdichting) ? pixels : lengte * 8 * Verdichting;
        return std::max(std::min(pixels, gedragen) * 4, grens.maat.isValid() ? 0 : KleinBudget);
    }

    Bron bron_;
    QtLezer::Kop qt_;
};

} // namespace

std::unique_ptr<Formaat> QtFormaat(const Bron &bron) { return std::make_unique<DoorQt>(bron); }

} // namespace Beeldlezer
