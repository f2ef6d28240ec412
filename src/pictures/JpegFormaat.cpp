#include "Deelmaker.h"
#include "Formaat.h"
#include "JpegLib.h"

namespace Beeldlezer {

namespace {

// The fraction of a JPEG's size whose pixels still give each cell of the
// reduction two of them each way: an eighth for a photo, the whole for a
// picture not much larger than the reduction.
int jpegDeler(const QSize &opgeslagen, const QSize &cellen)
{
    for (const int deler : {8, 4, 2})
        if ((opgeslagen.width() + deler - 1) / deler >= 2 * cellen.width() &&
            (opgeslagen.height() + deler - 1) / deler >= 2 * cellen.height())
            return deler;
    return 1;
}

// The panel's part and reduction of a JPEG, at the least cost. A picture of
// one scan in two short passes: the part alone (the rows above it passed
// over), then the picture at a fraction of its size. A picture of several
// scans, whose decoder keeps the coefficients of every block anyway, in one
// pass over its data: the reduction from the blocks' first coefficients, the
// part from its own blocks. Where that cannot be, decoded whole row by row.
bool jpegDeel(JpegLib::Lezer &jpeg, Deelmaker &maker, Reden &reden)
{
    const JpegLib::Kop &kop = jpeg.kop();
    const QSize cellen = maker.cellen();
    const int deler = jpegDeler(kop.maat, cellen);
    JpegLib::Fout fout = JpegLib::Fout::Geen;
    auto mislukt = [&] {
        reden = fout == JpegLib::Fout::GeenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
        return false;
    };
    const JpegLib::Rij naarMaker = [&maker](int y, const QRgb *pixels, int breedte) { maker.rij(y, pixels, breedte); };
    if (deler > 1 && !kop.meerdereScans) {
        const QImage deel = jpeg.leesUitsnede(maker.uitsnede(), {}, &fout);
        if (deel.isNull())
            return mislukt();
        maker.zetDeel(deel);
        maker.begin(deler);
        return jpeg.leesRijen(naarMaker, deler, {}, &fout) || mislukt();
    }
    if (deler == 8) {
        QImage deel;
        maker.begin(8);
        switch (jpeg.leesAchtsteEnUitsnede(naarMaker, maker.uitsnede(), deel, {}, &fout)) {
        case JpegLib::Lezer::Uitkomst::Gelezen: maker.zetDeel(deel); return true;
        case JpegLib::Lezer::Uitkomst::Onleesbaar: return mislukt();
        case JpegLib::Lezer::Uitkomst::NietZo: break;
        }
    }
    maker.begin(1);
    return jpeg.leesRijen(naarMaker, 1, {}, &fout) || mislukt();
}

// A JPEG on libjpeg (JpegLib.h): its headers read by the decoder, its
// picture decoded from the file as it goes, the panel's part and reduction
// at the least cost. What it costs is the picture and, for a picture of
// several scans, the coefficients its decoder keeps.
class Jpeg final : public Formaat {
public:
    explicit Jpeg(const Bron &bron) : jpeg_(bron.apparaat)
    {
        const JpegLib::Kop &jpeg = jpeg_.kop();
        kop_.opgeslagen = jpeg.maat;
        kop_.orientatie = jpeg.orientatie;
        kop_.minsteBytes = JpegLib::MinsteBytes(jpeg);
        kop_.kosten = Kosten::Plus(Kosten::BeeldBytes(jpeg.maat, 32), JpegLib::DecoderBytes(jpeg));
        kop_.lengte = bron.lengte;
    }

    QImage lees(const Grens &, bool &geenGeheugen) override
    {
        JpegLib::Fout fout = JpegLib::Fout::Geen;
        QImage beeld = jpeg_.lees({}, &fout);
        geenGeheugen = fout == JpegLib::Fout::GeenGeheugen;
        return beeld;
    }

    bool leestInRijen() const override { return true; }
    bool rijen(Deelmaker &maker, Reden &reden) override { return jpegDeel(jpeg_, maker, reden); }

private:
    JpegLib::Lezer jpeg_;
};

} // namespace

std::unique_ptr<Formaat> JpegFormaat(const Bron &bron) { return std::make_unique<Jpeg>(bron); }

} // namespace Beeldlezer
