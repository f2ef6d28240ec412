#include "JpegLib.h"

#include "Beeldlezer.h"
#include "BmpKop.h"
#include "Files.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

#include <sys/mman.h>

namespace JpegLib {

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    // Through the door of every picture, bounded as a picture of the most
    // pixels the program holds.
    const Beeldlezer::Grens grens{Beeldlezer::MaxPixels, QSize()};
    QByteArray bmp;
    if (Files::IsSymLink(bmpPath) || !Files::ReadWhole(bmpPath, bmp, Beeldlezer::LangsteBestand(grens)) ||
        !BmpKop::IsBmp(bmp))
        return false;
    const QImage picture = Beeldlezer::LeesUitBytes(bmp, grens);
    if (picture.isNull())
        return false;

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qBound(0, quality, 100));
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return false;
    return Files::WriteWhole(jpgPath, jpeg);
}

bool IsJpeg(const QByteArray &begin)
{
    return begin.size() >= 2 && uchar(begin[0]) == 0xFF && uchar(begin[1]) == 0xD8;
}

QSize Getoond(const QSize &opgeslagen, int orientatie)
{
    return orientatie >= 5 && orientatie <= 8 ? opgeslagen.transposed() : opgeslagen;
}

QSize Kop::getoond() const { return Getoond(maat, orientatie); }

qint64 MinsteBytes(const Kop &kop) { return (kop.blokken + 7) / 8; }

namespace {

// An arithmetically coded scan costs up to ten times a Huffman-coded one a block.
constexpr qint64 ArithmetischGewicht = 10;

// The decoder's error handler: an error (never a warning, which is passed over
// in silence) jumps back to the call that set `terug`.
struct Fouten {
    jpeg_error_mgr mgr; // first: the decoder hands back a pointer to it
    std::jmp_buf terug;
};

struct Bewaking {
    jpeg_progress_mgr mgr; // first, as above
    Scangrens grens;
    int scan = 0;     // the last scan counted
    qint64 werk = 0;  // the blocks the scans counted so far pass over
};

// Where the first APP1 segment's contents lie in the bytes, as the decoder met it.
struct App1 {
    const uchar *begin = nullptr; // the bytes the decoder reads
    qsizetype lengte = 0;
    qsizetype plek = -1; // the first APP1's contents; -1: none met
    qsizetype inhoud = 0;
};

extern "C" {
static void springTerug(j_common_ptr info) { std::longjmp(reinterpret_cast<Fouten *>(info->err)->terug, 1); }
static void zwijg(j_common_ptr) {}

// Called by the decoder before each step through its input: a scan is counted
// once the decoder has read its header, before any of its data.
static void bewaakScans(j_common_ptr algemeen)
{
    auto *info = reinterpret_cast<j_decompress_ptr>(algemeen);
    auto *b = reinterpret_cast<Bewaking *>(info->progress);
    if (info->input_scan_number == b->scan)
        return;
    b->scan = info->input_scan_number;
    qint64 blokken = 0;
    for (int i = 0; i < info->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
        if (const jpeg_component_info *c = info->cur_comp_info[i])
            blokken += qint64(c->width_in_blocks) * c->height_in_blocks;
    b->werk += blokken * (info->arith_code ? ArithmetischGewicht : 1);
    if (b->scan > b->grens.scans || b->werk > b->grens.werk)
        springTerug(algemeen);
}

// The decoder's reader of an APP1 segment: notes where the first one's
// contents lie and passes over it, as the decoder passes over every segment
// it does not keep.
static boolean merkApp1(j_decompress_ptr info)
{
    jpeg_source_mgr *bron = info->src;
    unsigned lengte = 0;
    for (int i = 0; i < 2; ++i) {
        if (bron->bytes_in_buffer == 0 && !(*bron->fill_input_buffer)(info))
            return FALSE;
        lengte = lengte << 8 | *bron->next_input_byte++;
        --bron->bytes_in_buffer;
    }
    const long rest = long(lengte) - 2;
    auto *app1 = static_cast<App1 *>(info->client_data);
    const uchar *hier = bron->next_input_byte;
    if (app1->plek < 0 && rest > 0 && hier >= app1->begin && hier <= app1->begin + app1->lengte) {
        app1->plek = hier - app1->begin;
        app1->inhoud = std::min<qsizetype>(rest, app1->lengte - app1->plek);
    }
    if (rest > 0)
        (*bron->skip_input_data)(info, rest);
    return TRUE;
}
}

// The orientation in the contents of an APP1 segment, read as Qt's JPEG reader
// reads it: "Exif" and two zeros, a TIFF header, then at most ten directories,
// each further on than the last; the first orientation tag found counts, and
// only as one short of 1 to 8. 1 when there is none that counts.
int exifOrientatie(const uchar *d, qsizetype n)
{
    constexpr qsizetype Kop = 6;
    if (n < Kop + 8 || std::memcmp(d, "Exif\0\0", Kop) != 0)
        return 1;
    const uchar *tiff = d + Kop;
    const qsizetype lengte = n - Kop;
    bool intel;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        intel = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        intel = false;
    else
        return 1;
    auto u16 = [&](qsizetype p) -> quint32 {
        return intel ? qFromLittleEndian<quint16>(tiff + p) : qFromBigEndian<quint16>(tiff + p);
    };
    auto u32 = [&](qsizetype p) -> quint32 {
        return intel ? qFromLittleEndian<quint32>(tiff + p) : qFromBigEndian<quint32>(tiff + p);
    };
    if (u16(2) != 0x2A)
        return 1;
    qint64 plek = 8; // where reading stands
    qint64 map = u32(4);
    for (int n2 = 0; n2 < 10; ++n2) {
        if (map < plek || map >= lengte)
            return 1; // backwards, or past the end
        plek = map;
        if (plek + 2 > lengte)
            return 1;
        quint32 aantal = u16(plek);
        plek += 2;
        for (; aantal > 0; --aantal) {
            if (plek + 12 > lengte)
                return 1; // a directory cut short
            const quint32 tag = u16(plek), soort = u16(plek + 2), tal = u32(plek + 4), waarde = u16(plek + 8);
            plek += 12;
            if (tag == 0x0112)
                return tal == 1 && soort == 3 && waarde >= 1 && waarde <= 8 ? int(waarde) : 1;
        }
        if (plek + 4 > lengte)
            return 1;
        map = u32(plek);
        plek += 4;
        if (map == 0)
            return 1;
    }
    return 1;
}

// The steps that run inside the decoder. An error jumps back into their
// frames, past every frame of the decoder: no object with a destructor may
// live in them.

// Starts the decoder and reads the headers up to the first scan; false, with
// the decoder ended, when that fails.
bool leesKop(jpeg_decompress_struct &info, Fouten &fouten, App1 &app1, const QByteArray &jpeg)
{
    info.err = jpeg_std_error(&fouten.mgr);
    fouten.mgr.error_exit = springTerug;
    fouten.mgr.output_message = zwijg;
    if (setjmp(fouten.terug)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    app1.begin = reinterpret_cast<const uchar *>(jpeg.constData());
    app1.lengte = jpeg.size();
    info.client_data = &app1;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, merkApp1);
    jpeg_mem_src(&info, app1.begin, static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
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

// Where each row goes, how many rows may be asked for at once, and what is
// done with a row once it is there.
struct Doel {
    uchar *(*rij)(void *, int y);
    int tegelijk;
    void (*klaar)(void *, int y, const uchar *rij);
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

// Decodes every row into the place the target gives it, several at a time
// where the target has room for them.
bool decodeer(jpeg_decompress_struct &info, Fouten &fouten, const Doel &doel)
{
    if (setjmp(fouten.terug))
        return false;
    const bool cmyk = info.out_color_space == JCS_CMYK;
    JSAMPROW rijen[MeesteTegelijk];
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        const int n = int(std::min<JDIMENSION>(JDIMENSION(doel.tegelijk), info.output_height - info.output_scanline));
        for (int i = 0; i < n; ++i)
            rijen[i] = doel.rij(doel.wie, y + i);
        const int gelezen = int(jpeg_read_scanlines(&info, rijen, JDIMENSION(n)));
        if (gelezen == 0)
            return false; // a source in memory never waits for more
        for (int i = 0; i < gelezen; ++i) {
            if (cmyk)
                cmykNaarRgb(rijen[i], info.output_width);
            if (doel.klaar)
                doel.klaar(doel.wie, y + i, rijen[i]);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

// The decoder over a stream with its headers read, for as long as it lives;
// `open` is false when the headers could not be read.
struct Decoder {
    jpeg_decompress_struct info{};
    Fouten fouten{};
    App1 app1{};
    Bewaking bewaking{};
    bool open;

    explicit Decoder(const QByteArray &jpeg) : open(IsJpeg(jpeg) && leesKop(info, fouten, app1, jpeg)) {}
    ~Decoder()
    {
        if (open)
            jpeg_destroy_decompress(&info);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    // The blocks of 8 x 8 of all components together.
    qint64 blokken() const
    {
        qint64 n = 0;
        for (int i = 0; i < info.num_components; ++i)
            n += qint64(info.comp_info[i].width_in_blocks) * info.comp_info[i].height_in_blocks;
        return n;
    }

    Kop kop() const
    {
        Kop k;
        if (!open)
            return k;
        k.maat = QSize(int(info.image_width), int(info.image_height));
        k.blokken = blokken();
        if (app1.plek >= 0)
            k.orientatie = exifOrientatie(app1.begin + app1.plek, app1.inhoud);
        return k;
    }

    // Sets the rows' form: grey as grey when `grijsBlijft`, otherwise as
    // RGB32, as libjpeg writes it itself; CMYK as CMYK, made RGB32 row by row.
    // False for components no picture is made of.
    bool kiesVorm(bool grijsBlijft)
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
        jpeg_calc_output_dimensions(&info);
        return true;
    }

    // Reads the scans within the limits: the decoder may take the memory of
    // its coefficients (two bytes each, 64 to a block) and room for its
    // tables and rows, no more.
    bool leesScans(const Scangrens &grens)
    {
        info.mem->max_memory_to_use = long(std::min<qint64>(blokken() * 128 + (qint64(32) << 20),
                                                            std::numeric_limits<long>::max()));
        bewaking.mgr.progress_monitor = bewaakScans;
        bewaking.grens = grens;
        info.progress = &bewaking.mgr;
        return begin(info, fouten);
    }

    Fout fout() const { return fouten.mgr.msg_code == JERR_OUT_OF_MEMORY ? Fout::GeenGeheugen : Fout::Onleesbaar; }
};

// A fresh picture costs the decoder a fault for each page of memory it first
// writes: a large picture is made in memory of large pages where the system
// gives them, which are 512 times fewer.
QImage nieuwBeeld(const QSize &maat, QImage::Format vorm)
{
    constexpr qsizetype GrotePagina = qsizetype(2) << 20;
    const qsizetype perRij = (qsizetype(maat.width()) * (vorm == QImage::Format_Grayscale8 ? 1 : 4) + 3) / 4 * 4;
    const qsizetype bytes = perRij * maat.height();
    if (bytes < 4 * GrotePagina)
        return QImage(maat, vorm);
    void *geheugen = std::aligned_alloc(GrotePagina, std::size_t((bytes + GrotePagina - 1) / GrotePagina * GrotePagina));
    if (!geheugen)
        return QImage();
#ifdef MADV_HUGEPAGE
    ::madvise(geheugen, std::size_t(bytes), MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar *>(geheugen), maat.width(), maat.height(), perRij, vorm, [](void *p) { std::free(p); },
                  geheugen);
}

void zet(Fout *fout, Fout waarde)
{
    if (fout)
        *fout = waarde;
}

} // namespace

Kop LeesKop(const QByteArray &jpeg)
{
    const Decoder d(jpeg);
    return d.kop();
}

QImage Lees(const QByteArray &jpeg, const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    Decoder d(jpeg);
    if (!d.open || !d.kiesVorm(true))
        return QImage();
    const int orientatie = d.kop().orientatie;
    // The picture is made once the scans are in: a file refused on the way
    // never takes its room.
    if (!d.leesScans(grens)) {
        zet(fout, d.fout());
        return QImage();
    }
    QImage beeld = nieuwBeeld(QSize(int(d.info.output_width), int(d.info.output_height)),
                              d.info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (beeld.isNull()) {
        zet(fout, Fout::GeenGeheugen);
        return QImage();
    }
    const Doel doel{[](void *b, int y) { return static_cast<QImage *>(b)->scanLine(y); }, MeesteTegelijk, nullptr,
                    &beeld};
    if (!decodeer(d.info, d.fouten, doel)) {
        zet(fout, d.fout());
        return QImage();
    }
    if (orientatie != 1) {
        beeld = Gedraaid(beeld, orientatie);
        if (beeld.isNull()) {
            zet(fout, Fout::GeenGeheugen);
            return QImage();
        }
    }
    zet(fout, Fout::Geen);
    return beeld;
}

bool LeesRijen(const QByteArray &jpeg, const Rij &rij, const Scangrens &grens, Fout *fout)
{
    zet(fout, Fout::Onleesbaar);
    Decoder d(jpeg);
    if (!d.open || !d.kiesVorm(false))
        return false;
    if (!d.leesScans(grens)) {
        zet(fout, d.fout());
        return false;
    }
    // One row's room, from the decoder's own pool: it goes with the decoder.
    JSAMPARRAY buffer = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                    d.info.output_width * 4, 1);
    struct Wie {
        uchar *buffer;
        const Rij *rij;
    } wie{buffer[0], &rij};
    const Doel doel{[](void *w, int) { return static_cast<Wie *>(w)->buffer; }, 1,
                    [](void *w, int y, const uchar *pixels) {
                        (*static_cast<Wie *>(w)->rij)(y, reinterpret_cast<const QRgb *>(pixels));
                    },
                    &wie};
    if (!decodeer(d.info, d.fouten, doel)) {
        zet(fout, d.fout());
        return false;
    }
    zet(fout, Fout::Geen);
    return true;
}

QImage Gedraaid(const QImage &beeld, int orientatie)
{
    if (orientatie < 2 || orientatie > 8)
        return beeld;
    // Mirrored left to right (2, 7), upside down (4, 5) or both (3), then a
    // quarter to the right (5, 6, 7); 8 is three quarters to the right.
    const bool spiegel = orientatie == 2 || orientatie == 3 || orientatie == 7;
    const bool kantel = orientatie == 3 || orientatie == 4 || orientatie == 5;
    QImage uit = orientatie == 8 ? beeld : beeld.mirrored(spiegel, kantel);
    if (orientatie >= 5)
        uit = uit.transformed(QTransform().rotate(orientatie == 8 ? 270 : 90));
    return uit;
}

QRect OpgeslagenDeel(const QRect &getoond, const QSize &opgeslagen, int orientatie)
{
    const int w = opgeslagen.width(), h = opgeslagen.height();
    const int x0 = getoond.left(), x1 = getoond.right() + 1, y0 = getoond.top(), y1 = getoond.bottom() + 1;
    // The ranges of columns and rows of the stored picture, end excluded.
    auto deel = [](int van, int tot, int van2, int tot2) { return QRect(QPoint(van, van2), QPoint(tot - 1, tot2 - 1)); };
    switch (orientatie) {
    case 2: return deel(w - x1, w - x0, y0, y1);
    case 3: return deel(w - x1, w - x0, h - y1, h - y0);
    case 4: return deel(x0, x1, h - y1, h - y0);
    case 5: return deel(y0, y1, x0, x1);
    case 6: return deel(y0, y1, h - x1, h - x0);
    case 7: return deel(w - y1, w - y0, h - x1, h - x0);
    case 8: return deel(w - y1, w - y0, x0, x1);
    default: return getoond;
    }
}

} // namespace JpegLib
