#include "Deelmaker.h"
#include "Formaat.h"
#include "PngLib.h"

#include <vector>

namespace Beeldlezer {

namespace {

// A PNG on libpng (PngLib.h): its header read once, then its picture in the
// same pass, whole or row by row, within the bound of whoever reads it.
class Png final : public Formaat {
public:
    Png(const Bron &bron, const Grens &grens) : png_(bron.apparaat, grens)
    {
        const PngLib::Kop &png = png_.kop();
        kop_.opgeslagen = png.maat;
        kop_.lengte = bron.lengte;
        if (png.maat.isValid()) {
            kop_.minsteBytes = Kosten::DeflateMinste(png.maat, Kosten::Bits(png.vorm));
            kop_.kosten = Kosten::BeeldBytes(png.maat, Kosten::Bits(png.vorm));
        }
    }

    QImage lees(const Grens &, bool &geenGeheugen) override { return png_.lees(&geenGeheugen); }

    bool leestInRijen() const override { return true; }
    bool rijen(Deelmaker &maker, Reden &reden) override
    {
        std::vector<QRgb> rij;
        bool geenGeheugen = false;
        if (png_.leesRijen([&](int y, const QImage &een) { voerRij(een, y, maker, rij); }, &geenGeheugen))
            return true;
        reden = geenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
        return false;
    }

private:
    PngLib::Lezer png_;
};

} // namespace

std::unique_ptr<Formaat> PngFormaat(const Bron &bron, const Grens &grens)
{
    return std::make_unique<Png>(bron, grens);
}

} // namespace Beeldlezer
