#include "JpegLib.h"

// The reader and its reads. What they share with the rest is in files of its
// own, each internal to src/pictures: the error handler and its jump target
// (JpegFouten.h), the input from a device with the budget of a read and the
// decoder made over it (JpegBron), the headers as the decoder reads them and
// what they cost (JpegKop), the scans counted against their budget
// (JpegScans), a part written as a baseline JPEG from the coefficients a read
// kept (JpegUitsnijding), and the eighth from the blocks' first coefficients
// (JpegAchtste).

#include "Beeldgeheugen.h"
#include "JpegAchtste.h"
#include "JpegBron.h"
#include "JpegKop.h"
#include "JpegScans.h"
#include "JpegUitsnijding.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include <jerror.h>

namespace JpegLib {

namespace {

// Where each row goes, how many rows may be asked for at once, and what is
// done with a row once it is there (its pixels, and how many).
struct Doel {
    uchar *(*rij)(void *, int y);
    int tegelijk;
    void (*klaar)(void *, int y, const uchar *rij, int breedte);
    void *wie;
};
constexpr int MeesteTegelijk = 16;

// CMYK as Qt takes it (Adobe's, inverted), made RGB32 in its place.
void cmykNaarRgb(uchar *rij, JDIMENSION breedte)
{
    auto *uit = reinterpret_cast<QRgb *>(rij);
    for (JDIMENSION x = 0; x < breedte; ++x, rij += 4) {
        const int k = rij[3];
        uit[x] = qRgb(k * rij[0] / 255, k * rij[1] / 255, k * rij[2] / 255);
    }
}

// The steps that run inside the decoder. An error jumps back into their
// frames, past every frame of the decoder: no object with a destructor may
// live in them.

// The size of the rows for the form and the scale chosen.
bool afmetingen(jpeg_decompress_struct &info, Fouten &fouten)
{
    if (setjmp(fouten.terug))
        return false;
    jpeg_calc_output_dimensions(&info);
    return true;
}

// Reads on to the first row of the picture: all of its scans when it has
// several, whose coefficients the decoder keeps until the end.
bool begin(jpeg_decompress_struct &info, Fouten &fouten)
{
    if (setjmp(fouten.terug))
        return false;
    jpeg_start_decompress(&info);
    return true;
}

// Decodes the rows up to `tot` into the place the target gives each, several
// at a time where the target has room for them.
bool decodeer(jpeg_decompress_struct &info, Fouten &fouten, const Doel &doel, JDIMENSION tot)
{
    if (setjmp(fouten.terug))
        return false;
    const bool cmyk = info.out_color_space == JCS_CMYK;
    JSAMPROW rijen[MeesteTegelijk];
    while (info.output_scanline < tot) {
        const int y = int(info.output_scanline);
        const int n = int(std::min<JDIMENSION>(JDIMENSION(doel.tegelijk), tot - info.output_scanline));
        for (int i = 0; i < n; ++i)
            rijen[i] = doel.rij(doel.wie, y + i);
        const int gelezen = int(jpeg_read_scanlines(&info, rijen, JDIMENSION(n)));
        if (gelezen == 0)
            return false; // a source that has run out gives an end marker, never waits
        for (int i = 0; i < gelezen; ++i) {
            if (cmyk)
                cmykNaarRgb(rijen[i], info.output_width);
            if (doel.klaar)
                doel.klaar(doel.wie, y + i, rijen[i], int(info.output_width));
        }
    }
    return true;
}

// Only the columns from `x` on, `breedte` of them, are decoded (libjpeg widens
// them to whole blocks: it says which it took), and the rows above `y` are
// passed over.
bool snijBij(jpeg_decompress_struct &info, Fouten &fouten, JDIMENSION &x, JDIMENSION &breedte, JDIMENSION y)
{
    if (setjmp(fouten.terug))
        return false;
    jpeg_crop_scanline(&info, &x, &breedte);
    return y == 0 || jpeg_skip_scanlines(&info, y) == y;
}

// A buffer of `rijen` rows of `bytes` each, from the decoder's own pool: it
// goes with the decoder.
JSAMPARRAY rijbuffer(jpeg_decompress_struct &info, Fouten &fouten, JDIMENSION bytes, JDIMENSION rijen)
{
    if (setjmp(fouten.terug))
        return nullptr;
    return (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, bytes, rijen);
}

jvirt_barray_ptr *leesCoefficienten(jpeg_decompress_struct &info, Fouten &fouten)
{
    if (setjmp(fouten.terug))
        return nullptr;
    return jpeg_read_coefficients(&info);
}

void zet(Fout *fout, Fout waarde)
{
    if (fout)
        *fout = waarde;
}

} // namespace

// The decoder over a stream, for as long as the reader lives.
struct Lezer::Decoder {
    jpeg_decompress_struct info{};
    Fouten fouten{};
    Invoer invoer{};
    App1 app1{};
    Bewaking bewaking{};
    bool open = false; // the decoder was made
    bool vers = false; // its headers were just read, nothing decoded since
    Kop kop;
    Raam eerste; // as the headers declared it when they were first read

    ~Decoder()
    {
        if (open)
            jpeg_destroy_decompress(&info);
    }

    // The headers read afresh, unless nothing has been decoded since they
    // were; false when they declare another picture than they first did.
    bool klaarVoorLezen()
    {
        if (!open)
            return false;
        if (vers) {
            vers = false;
            return true;
        }
        Raam raam;
        return leesKop(info, fouten, invoer, app1, raam) && raam == eerste;
    }

    // The blocks of 8 x 8 of all components together.
    qint64 blokken() const
    {
        qint64 n = 0;
        for (int i = 0; i < info.num_components; ++i)
            n += qint64(info.comp_info[i].width_in_blocks) * info.comp_info[i].height_in_blocks;
        return n;
    }

    // Sets the rows' form and size: grey as grey when `grijsBlijft`, otherwise
    // as RGB32, as libjpeg writes it itself; CMYK as CMYK, made RGB32 row by
    // row. False for components no picture is made of.
    bool kiesVorm(bool grijsBlijft, int deler = 1)
    {
        if (info.num_components == 1) {
            info.out_color_space = grijsBlijft ? JCS_GRAYSCALE : JCS_EXT_BGRA;
        } else if (info.num_components == 3 &&
                   (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB)) {
            info.out_color_space = JCS_EXT_BGRA;
        } else if (info.num_components == 4 &&
                   (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)) {
            info.out_color_space = JCS_CMYK;
        } else {
            return false;
        }
        info.scale_num = 1;
        info.scale_denom = unsigned(deler);
        return afmetingen(info, fouten);
    }

    // The limits of one read: the decoder may take the memory of its
    // coefficients (two bytes each, 64 to a block) and room for its tables and
    // rows, no more; its scans are counted against the budget.
    void begrens(const Scangrens &grens)
    {
        info.mem->max_memory_to_use = long(std::min<qint64>(blokken() * DCTSIZE2 * 2 + (qint64(32) << 20),
                                                            std::numeric_limits<long>::max()));
        bewaking = Bewaking{};
        bewaking.mgr.progress_monitor = bewaakScans;
        bewaking.grens = grens;
        info.progress = &bewaking.mgr;
    }

    bool leesScans(const Scangrens &grens)
    {
        begrens(grens);
        return begin(info, fouten);
    }

    Fout fout() const { return fouten.mgr.msg_code == JERR_OUT_OF_MEMORY ? Fout::GeenGeheugen : Fout::Onleesbaar; }
};

Lezer::Lezer(QIODevice *bron) : d_(std::make_unique<Decoder>())
{
    Decoder &d = *d_;
    d.invoer.apparaat = bron;
    d.open = bron && maak(d.info, d.fouten, d.invoer, d.app1);
    if (!d.open)
        return;
    if (!leesKop(d.info, d.fouten, d.invoer, d.app1, d.eerste)) {
        jpeg_destroy_decompress(&d.info);
        d.open = false;
        return;
    }
    d.vers = true;
    d.kop.maat = QSize(int(d.info.image_width), int(d.info.image_height));
    d.kop.blokken = d.blokken();
    d.kop.meerdereScans = d.eerste.meerdereScans;
    if (d.app1.gezien)
        d.kop.orientatie = exifOrientatie(d.app1.bytes, d.app1.lengte);
    d.invoer.budget = MeesteBytes(d.kop);
    d.invoer.stap = MeesteBytesVanStap(d.info, d.kop);
}

Lezer::~Lezer() = default;

const Kop &Lezer::kop() const { return d_->kop; }

QImage Lezer::lees(const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    Decoder &d = *d_;
    if (!d.klaarVoorLezen() || !d.kiesVorm(true))
        return QImage();
    // The picture is made once the scans are in: a file refused on the way
    // never takes its room.
    if (!d.leesScans(grens)) {
        zet(fout, d.fout());
        return QImage();
    }
    bool geenGeheugen = false;
    QImage beeld = Beeldgeheugen::Nieuw(
        QSize(int(d.info.output_width), int(d.info.output_height)),
        d.info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32, &geenGeheugen);
    if (beeld.isNull()) {
        zet(fout, geenGeheugen ? Fout::GeenGeheugen : Fout::Onleesbaar);
        return QImage();
    }
    const Doel doel{[](void *b, int y) { return static_cast<QImage *>(b)->scanLine(y); }, MeesteTegelijk, nullptr,
                    &beeld};
    // The read ends with the last row. What follows the coded data of a
    // picture of one scan (its end marker, and whatever a program left behind
    // it) is never read; the decoder of one of several scans read up to its
    // end marker before the first row.
    if (!decodeer(d.info, d.fouten, doel, d.info.output_height)) {
        zet(fout, d.fout());
        return QImage();
    }
    zet(fout, Fout::Geen);
    return beeld;
}

namespace {
// A row of the decoder's pool that each decoded row passes through on its
// way to the reader's function.
struct Doorgeven {
    uchar *buffer;
    const Rij *rij;
};
const Doel &doorgeefdoel()
{
    static const Doel doel{[](void *w, int) { return static_cast<Doorgeven *>(w)->buffer; }, 1,
                           [](void *w, int y, const uchar *pixels, int breedte) {
                               auto *door = static_cast<Doorgeven *>(w);
                               (*door->rij)(y, reinterpret_cast<const QRgb *>(pixels), breedte);
                           },
                           nullptr};
    return doel;
}
} // namespace

bool Lezer::leesRijen(const Rij &rij, int deler, const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    Decoder &d = *d_;
    if (deler != 1 && deler != 2 && deler != 4 && deler != 8)
        return false;
    if (!d.klaarVoorLezen() || !d.kiesVorm(false, deler))
        return false;
    if (!d.leesScans(grens)) {
        zet(fout, d.fout());
        return false;
    }
    JSAMPARRAY buffer = rijbuffer(d.info, d.fouten, d.info.output_width * 4, 1);
    if (!buffer) {
        zet(fout, d.fout());
        return false;
    }
    Doorgeven door{buffer[0], &rij};
    Doel doel = doorgeefdoel();
    doel.wie = &door;
    // As lees: the read ends with the last row.
    if (!decodeer(d.info, d.fouten, doel, d.info.output_height)) {
        zet(fout, d.fout());
        return false;
    }
    zet(fout, Fout::Geen);
    return true;
}

QImage Lezer::leesUitsnede(const QRect &opgeslagen, const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    Decoder &d = *d_;
    if (!d.klaarVoorLezen() || !d.kiesVorm(false))
        return QImage();
    const QSize maat(int(d.info.image_width), int(d.info.image_height));
    const QRect stuk = opgeslagen.intersected(QRect(QPoint(0, 0), maat));
    if (stuk.isEmpty())
        return QImage();
    if (!d.leesScans(grens)) {
        zet(fout, d.fout());
        return QImage();
    }
    // The columns a unit of blocks either side of it as well: colour at a
    // lower resolution is drawn out over the pixels between its samples, and
    // the decoder takes the edges of what it decodes for the picture's.
    const int eenheid = d.info.max_h_samp_factor * DCTSIZE;
    JDIMENSION x = JDIMENSION(std::max(0, stuk.left() - eenheid));
    JDIMENSION breedte = JDIMENSION(std::min(maat.width(), stuk.right() + 1 + eenheid)) - x;
    bool geenGeheugen = false;
    QImage uit = Beeldgeheugen::Nieuw(stuk.size(), QImage::Format_RGB32, &geenGeheugen);
    if (uit.isNull()) {
        zet(fout, geenGeheugen ? Fout::GeenGeheugen : Fout::Onleesbaar);
        return QImage();
    }
    JSAMPARRAY buffer = nullptr;
    if (!snijBij(d.info, d.fouten, x, breedte, JDIMENSION(stuk.top())) ||
        !(buffer = rijbuffer(d.info, d.fouten, d.info.output_width * 4, 1))) {
        zet(fout, d.fout());
        return QImage();
    }
    struct Deel {
        uchar *buffer;
        QImage *uit;
        int x, y;
        bool past = true; // every row held the part's columns, and was one of its rows
    } deel{buffer[0], &uit, stuk.left() - int(x), stuk.top()};
    const Doel doel{[](void *w, int) { return static_cast<Deel *>(w)->buffer; }, 1,
                    [](void *w, int y, const uchar *pixels, int rijBreedte) {
                        auto *dl = static_cast<Deel *>(w);
                        if (y < dl->y || y - dl->y >= dl->uit->height() || dl->x + dl->uit->width() > rijBreedte) {
                            dl->past = false;
                            return;
                        }
                        std::memcpy(dl->uit->scanLine(y - dl->y), pixels + 4 * dl->x,
                                    std::size_t(dl->uit->width()) * 4);
                    },
                    &deel};
    if (!decodeer(d.info, d.fouten, doel, JDIMENSION(stuk.bottom() + 1))) {
        zet(fout, d.fout());
        return QImage();
    }
    if (!deel.past)
        return QImage();
    zet(fout, Fout::Geen);
    return uit; // the rows below it are never decoded: the next read starts afresh
}

Lezer::Uitkomst Lezer::leesAchtsteEnUitsnede(const Rij &achtste, const QRect &opgeslagen, QImage &uitsnede,
                                            const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    uitsnede = QImage();
    Decoder &d = *d_;
    if (!d.klaarVoorLezen())
        return Uitkomst::Onleesbaar;
    const int W = int(d.info.image_width), H = int(d.info.image_height);
    const QRect stuk = opgeslagen.intersected(QRect(0, 0, W, H));
    if (stuk.isEmpty())
        return Uitkomst::Onleesbaar;
    const bool kleuren = d.info.num_components == 1 ||
                         (d.info.num_components == 3 &&
                          (d.info.jpeg_color_space == JCS_YCbCr || d.info.jpeg_color_space == JCS_RGB));
    if (!kleuren) {
        d.vers = true; // nothing read past the headers: the next read goes on from them
        return Uitkomst::NietZo;
    }
    d.begrens(grens);
    jvirt_barray_ptr *coef = leesCoefficienten(d.info, d.fouten);
    if (!coef) {
        zet(fout, d.fout());
        return Uitkomst::Onleesbaar;
    }
    for (int c = 0; c < d.info.num_components; ++c) {
        if (!d.info.comp_info[c].quant_table)
            return Uitkomst::NietZo; // a component that no scan has
        // The decoder smooths the blocks of a progressive picture whose first
        // coefficients were left unrefined: then only its own decoding gives
        // the picture.
        if (d.info.progressive_mode && d.info.coef_bits)
            for (int k = 0; k < 10; ++k)
                if (d.info.coef_bits[c][k] != 0)
                    return Uitkomst::NietZo;
    }
    // The part, from a baseline JPEG of the units of blocks around it (one
    // unit more each side where the picture goes on), decoded.
    const int ew = d.info.max_h_samp_factor * DCTSIZE, eh = d.info.max_v_samp_factor * DCTSIZE;
    const int ex0 = std::max(0, stuk.left() / ew - 1), ey0 = std::max(0, stuk.top() / eh - 1);
    const int ex1 = std::min((W + ew - 1) / ew, (stuk.right() + ew) / ew + 1);
    const int ey1 = std::min((H + eh - 1) / eh, (stuk.bottom() + eh) / eh + 1);
    const int breedte = std::min(W, ex1 * ew) - ex0 * ew, hoogte = std::min(H, ey1 * eh) - ey0 * eh;
    Uitsnijding snede{};
    if (!snijUit(d.info, d.fouten, coef, snede, ex0, ey0, breedte, hoogte))
        return Uitkomst::NietZo;
    QImage omgeving = Beeldgeheugen::Nieuw(QSize(breedte, hoogte), QImage::Format_RGB32);
    bool gelezen = false;
    if (!omgeving.isNull()) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(snede.bytes),
                                                          qsizetype(snede.lengte));
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        Lezer klein(&buffer);
        bool past = true;
        gelezen = klein.kop().maat == omgeving.size() &&
                  klein.leesRijen([&omgeving, &past](int y, const QRgb *pixels, int rijBreedte) {
                      if (y < 0 || y >= omgeving.height() || rijBreedte != omgeving.width())
                          past = false;
                      else
                          std::memcpy(omgeving.scanLine(y), pixels, std::size_t(rijBreedte) * 4);
                  }) &&
                  past;
    }
    if (omgeving.isNull()) {
        zet(fout, Fout::GeenGeheugen);
        return Uitkomst::Onleesbaar;
    }
    if (!gelezen)
        return Uitkomst::NietZo;
    // The eighth, from the coefficients still held.
    const int achtsteBreed = (W + DCTSIZE - 1) / DCTSIZE;
    JSAMPARRAY rij = rijbuffer(d.info, d.fouten, JDIMENSION(achtsteBreed) * 4, 1);
    struct Wie {
        const Rij *rij;
    } wie{&achtste};
    if (!rij || !achtsteUitDc(d.info, d.fouten, coef, reinterpret_cast<QRgb *>(rij[0]),
                              [](void *w, int y, const QRgb *pixels, int rijBreedte) {
                                  (*static_cast<Wie *>(w)->rij)(y, pixels, rijBreedte);
                              },
                              &wie)) {
        zet(fout, d.fout());
        return Uitkomst::Onleesbaar;
    }
    uitsnede = omgeving.copy(stuk.translated(-ex0 * ew, -ey0 * eh));
    if (uitsnede.isNull()) {
        zet(fout, Fout::GeenGeheugen);
        return Uitkomst::Onleesbaar;
    }
    zet(fout, Fout::Geen);
    return Uitkomst::Gelezen;
}

} // namespace JpegLib
