#include "BmpKop.h"
#include "Formaat.h"

namespace Beeldlezer {

namespace {

// A bitmap: of its file only its headers, its palette and its rows are read
// (BmpKop.h), whatever else it holds or declares.
class Bitmap final : public Formaat {
public:
    explicit Bitmap(const Bron &bron) : bron_(bron), bmp_(BmpKop::LeesKop(bron.begin))
    {
        kop_.opgeslagen = bmp_.maat;
        kop_.minsteBytes = bmp_.minsteBytes;
        kop_.kosten = Kosten::BeeldBytes(bmp_.maat, 32);
        kop_.lengte = bron.lengte;
    }

    QImage lees(const Grens &, bool &geenGeheugen) override
    {
        QByteArray bytes;
        if (!BmpKop::LeesNodig(bron_.apparaat, bron_.lengte, bron_.begin, bmp_, bytes))
            return QImage();
        return BmpKop::Lees(bytes, &geenGeheugen);
    }

private:
    Bron bron_;
    BmpKop::Kop bmp_;
};

} // namespace

std::unique_ptr<Formaat> BmpFormaat(const Bron &bron) { return std::make_unique<Bitmap>(bron); }

} // namespace Beeldlezer
