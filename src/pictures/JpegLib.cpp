#include "JpegLib.h"

#include "Orientatie.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace JpegLib {

bool IsJpeg(const QByteArray &begin)
{
    return begin.size() >= 2 && uchar(begin[0]) == 0xFF && uchar(begin[1]) == 0xD8;
}

QSize Kop::getoond() const { return Orientatie::Getoond(maat, orientatie); }

qint64 MinsteBytes(const Kop &kop) { return (kop.blokken + 7) / 8; }

qint64 DecoderBytes(const Kop &kop) { return kop.meerdereScans ? kop.blokken * DCTSIZE2 * 2 : 0; }

namespace {

// The room for everything before the first scan: the tables, and whatever a
// program writes beside them (a colour profile of some megabytes, a preview
// of 64 KB). A segment the decoder passes over by seeking is not read and
// takes nothing of it.
constexpr qint64 KopRuimte = qint64(16) << 20;

// The most the coded data of one block takes in all of its scans: 64
// coefficients, each a code of at most 16 bits and at most 16 bits of value
// (256 bytes); twice that when every byte is 0xFF and followed by the zero
// that keeps it from being a marker; and as much again for what the scans of
// a progressive picture add to each block (the codes that end its bands and
// its runs of zeros, restart markers). Noise at quality 100 takes under 90.
constexpr qint64 BlokBytes = 1024;

} // namespace

qint64 MeesteBytes(const Kop &kop) { return KopRuimte + kop.blokken * BlokBytes; }

namespace {

// An arithmetically coded scan costs up to ten times a Huffman-coded one a block.
constexpr qint64 ArithmetischGewicht = 10;

// The message code of a read the scan guard stops: one of its own, past
// libjpeg's, so that no code an earlier message left tells another reason.
constexpr int ScansTeDuur = JMSG_LASTMSGCODE + 1;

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

// The decoder's input: the device, read a buffer at a time as the decoder
// asks for more, and no further than the budget of a read: the bytes taken
// from the device since the read began from the start of the stream.
struct Invoer {
    jpeg_source_mgr mgr; // first, as above
    QIODevice *apparaat = nullptr;
    qint64 gelezen = 0;
    qint64 budget = KopRuimte; // until the headers tell the picture's blocks
    JOCTET buffer[1 << 16];
};

// The contents of the first APP1 segment, as the decoder met it (a segment
// holds at most 65533 bytes).
struct App1 {
    bool gezien = false;
    int lengte = 0;
    uchar bytes[65536];
};

extern "C" {
static void springTerug(j_common_ptr info) { std::longjmp(reinterpret_cast<Fouten *>(info->err)->terug, 1); }
static void zwijg(j_common_ptr) {}

static void invoerBegin(j_decompress_ptr) {}
static void invoerEind(j_decompress_ptr) {}

static boolean invoerVul(j_decompress_ptr info)
{
    auto *in = reinterpret_cast<Invoer *>(info->src);
    const qint64 ruimte = std::min<qint64>(qint64(sizeof in->buffer), in->budget - in->gelezen);
    const qint64 n = ruimte > 0 ? in->apparaat->read(reinterpret_cast<char *>(in->buffer), ruimte) : 0;
    in->mgr.next_input_byte = in->buffer;
    if (n <= 0) {
        // As libjpeg's own sources do at the end of their bytes: a warning and
        // an end-of-picture marker, so that a stream cut short reads as far as
        // it goes. A stream that goes on past what its picture can hold (a
        // run of stray bytes before a marker, a tail without an end) ends
        // there the same way.
        WARNMS(info, JWRN_JPEG_EOF);
        in->buffer[0] = 0xFF;
        in->buffer[1] = JPEG_EOI;
        in->mgr.bytes_in_buffer = 2;
    } else {
        in->gelezen += n;
        in->mgr.bytes_in_buffer = std::size_t(n);
    }
    return TRUE;
}

// Passes over bytes the decoder does not keep by seeking past them, so that
// a segment of any length costs nothing: the reader reads only a device it
// can seek on, as each read begins at the start of the stream.
static void invoerSla(j_decompress_ptr info, long aantal)
{
    if (aantal <= 0)
        return;
    auto *in = reinterpret_cast<Invoer *>(info->src);
    if (std::size_t(aantal) <= in->mgr.bytes_in_buffer) {
        in->mgr.next_input_byte += aantal;
        in->mgr.bytes_in_buffer -= std::size_t(aantal);
        return;
    }
    const qint64 rest = aantal - qint64(in->mgr.bytes_in_buffer);
    in->mgr.bytes_in_buffer = 0;
    QIODevice *apparaat = in->apparaat;
    apparaat->seek(std::min(apparaat->pos() + rest, apparaat->size()));
}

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
    if (b->scan > b->grens.scans || b->werk > b->grens.werk) {
        algemeen->err->msg_code = ScansTeDuur;
        springTerug(algemeen);
    }
}

// The decoder's reader of an APP1 segment: keeps the first one's contents and
// passes over every other, as the decoder passes over every segment it does
// not keep.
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
    long rest = long(lengte) - 2;
    auto *app1 = static_cast<App1 *>(info->client_data);
    if (app1->gezien || rest <= 0) {
        if (rest > 0)
            (*bron->skip_input_data)(info, rest);
        return TRUE;
    }
    app1->gezien = true;
    while (rest > 0) {
        if (bron->bytes_in_buffer == 0 && !(*bron->fill_input_buffer)(info))
            return FALSE;
        const std::size_t n = std::min<std::size_t>(std::size_t(rest), bron->bytes_in_buffer);
        std::memcpy(app1->bytes + app1->lengte, bron->next_input_byte, n);
        app1->lengte += int(n);
        bron->next_input_byte += n;
        bron->bytes_in_buffer -= n;
        rest -= long(n);
    }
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

bool maak(jpeg_decompress_struct &info, Fouten &fouten, Invoer &invoer, App1 &app1)
{
    info.err = jpeg_std_error(&fouten.mgr);
    fouten.mgr.error_exit = springTerug;
    fouten.mgr.output_message = zwijg;
    if (setjmp(fouten.terug)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    invoer.mgr.init_source = invoerBegin;
    invoer.mgr.fill_input_buffer = invoerVul;
    invoer.mgr.skip_input_data = invoerSla;
    invoer.mgr.resync_to_restart = jpeg_resync_to_restart;
    invoer.mgr.term_source = invoerEind;
    info.src = &invoer.mgr;
    info.client_data = &app1;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, merkApp1);
    return true;
}

// What headers declare that a read sizes its buffers and chooses its way by:
// the size, the components with their sampling, the colour space and the
// precision, and whether the coefficients come in several scans.
struct Raam {
    JDIMENSION breedte = 0, hoogte = 0;
    int componenten = 0, precisie = 0;
    J_COLOR_SPACE kleuren = JCS_UNKNOWN;
    bool progressief = false, meerdereScans = false;
    std::array<std::array<int, 3>, MAX_COMPONENTS> bemonstering{}; // each component's id, across, down
    bool operator==(const Raam &) const = default;
};

// Back to the start of the stream, whatever the decoder did before, and its
// headers read up to the first scan.
bool leesKop(jpeg_decompress_struct &info, Fouten &fouten, Invoer &invoer, App1 &app1, Raam &raam)
{
    if (setjmp(fouten.terug))
        return false;
    jpeg_abort_decompress(&info);
    invoer.mgr.next_input_byte = nullptr;
    invoer.mgr.bytes_in_buffer = 0;
    invoer.gelezen = 0;
    app1.gezien = false;
    app1.lengte = 0;
    if (!invoer.apparaat->seek(0))
        return false;
    jpeg_read_header(&info, TRUE);
    raam = Raam{info.image_width, info.image_height, info.num_components, info.data_precision, info.jpeg_color_space,
                bool(info.progressive_mode), bool(jpeg_has_multiple_scans(&info)), {}};
    for (int c = 0; c < info.num_components && c < MAX_COMPONENTS; ++c)
        raam.bemonstering[std::size_t(c)] = {info.comp_info[c].component_id, info.comp_info[c].h_samp_factor,
                                             info.comp_info[c].v_samp_factor};
    return true;
}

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

// The sample of a block of 8 x 8 from its first coefficient alone: the block's
// average, as libjpeg decodes a picture at an eighth of its size.
inline int dcMonster(JCOEF dc, int q)
{
    const int v = (int(dc) * q + 4) >> 3;
    return std::clamp(v + CENTERJSAMPLE, 0, MAXJSAMPLE);
}

// YCbCr to RGB in libjpeg's own fixed point.
inline QRgb ycc(int y, int cb, int cr)
{
    constexpr int Schaal = 16;
    constexpr qint64 Half = qint64(1) << (Schaal - 1);
    auto fix = [](double v) { return qint64(v * (1 << Schaal) + 0.5); };
    cb -= CENTERJSAMPLE;
    cr -= CENTERJSAMPLE;
    const int r = y + int((fix(1.40200) * cr + Half) >> Schaal);
    const int g = y + int((-fix(0.34414) * cb - fix(0.71414) * cr + Half) >> Schaal);
    const int b = y + int((fix(1.77200) * cb + Half) >> Schaal);
    return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// The picture at an eighth of its size from the blocks' first coefficients,
// row by row into `rij` (a row of the decoder's pool), each to `klaar`.
bool achtsteUitDc(jpeg_decompress_struct &info, Fouten &fouten, jvirt_barray_ptr *coef, QRgb *rij,
                  void (*klaar)(void *, int y, const QRgb *, int breedte), void *wie)
{
    if (setjmp(fouten.terug))
        return false;
    const int breedte = int((info.image_width + DCTSIZE - 1) / DCTSIZE);
    const int hoogte = int((info.image_height + DCTSIZE - 1) / DCTSIZE);
    const int hmax = info.max_h_samp_factor, vmax = info.max_v_samp_factor;
    const bool grijs = info.num_components == 1, rgb = info.jpeg_color_space == JCS_RGB;
    JBLOCKROW blokken[3] = {};
    for (int y = 0; y < hoogte; ++y) {
        for (int c = 0; c < info.num_components; ++c) {
            const jpeg_component_info &comp = info.comp_info[c];
            const JDIMENSION blokrij = JDIMENSION(y * comp.v_samp_factor / vmax);
            blokken[c] = (*info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&info), coef[c], blokrij, 1,
                                                         FALSE)[0];
        }
        for (int x = 0; x < breedte; ++x) {
            int s[3] = {};
            for (int c = 0; c < info.num_components; ++c) {
                const jpeg_component_info &comp = info.comp_info[c];
                s[c] = dcMonster(blokken[c][x * comp.h_samp_factor / hmax][0], comp.quant_table->quantval[0]);
            }
            rij[x] = grijs ? qRgb(s[0], s[0], s[0]) : rgb ? qRgb(s[0], s[1], s[2]) : ycc(s[0], s[1], s[2]);
        }
        klaar(wie, y, rij, breedte);
    }
    return true;
}

// A baseline JPEG in memory of the blocks of a rectangle of whole units of
// blocks (`x` and `y` in such units, `breedte` and `hoogte` in pixels), as they
// are: decoded, it is that part of the picture, pixel for pixel. Its bytes
// grow in memory of its own, which goes with it whatever happens on the way.
struct Uitsnijding {
    jpeg_destination_mgr mgr; // first: the encoder hands back a pointer to it
    jpeg_compress_struct info;
    Fouten fouten;
    bool gemaakt = false;
    jvirt_barray_ptr blokken[MAX_COMPONENTS];
    JDIMENSION breed[MAX_COMPONENTS], hoog[MAX_COMPONENTS]; // each component's blocks
    unsigned char *bytes = nullptr;
    std::size_t ruimte = 0;
    std::size_t lengte = 0; // once it is written
    ~Uitsnijding()
    {
        if (gemaakt)
            jpeg_destroy_compress(&info);
        std::free(bytes);
    }
};

extern "C" {
static void uitvoerBegin(j_compress_ptr info)
{
    auto *uit = reinterpret_cast<Uitsnijding *>(info->dest);
    uit->ruimte = std::size_t(1) << 16;
    uit->bytes = static_cast<unsigned char *>(std::malloc(uit->ruimte));
    if (!uit->bytes)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
    uit->mgr.next_output_byte = uit->bytes;
    uit->mgr.free_in_buffer = uit->ruimte;
}
static boolean uitvoerVol(j_compress_ptr info)
{
    auto *uit = reinterpret_cast<Uitsnijding *>(info->dest);
    auto *meer = static_cast<unsigned char *>(std::realloc(uit->bytes, uit->ruimte * 2));
    if (!meer)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
    uit->bytes = meer;
    uit->mgr.next_output_byte = meer + uit->ruimte;
    uit->mgr.free_in_buffer = uit->ruimte;
    uit->ruimte *= 2;
    return TRUE;
}
static void uitvoerEind(j_compress_ptr info)
{
    auto *uit = reinterpret_cast<Uitsnijding *>(info->dest);
    uit->lengte = uit->ruimte - uit->mgr.free_in_buffer;
}
}

// The encoder made with the source's parameters, for a picture of that size,
// with room for its blocks (whole units of them, as the encoder reads them).
bool maakUitsnijding(jpeg_decompress_struct &bron, Uitsnijding &uit, int breedte, int hoogte)
{
    uit.info.err = jpeg_std_error(&uit.fouten.mgr);
    uit.fouten.mgr.error_exit = springTerug;
    uit.fouten.mgr.output_message = zwijg;
    if (setjmp(uit.fouten.terug))
        return false;
    jpeg_create_compress(&uit.info);
    uit.gemaakt = true;
    uit.mgr.init_destination = uitvoerBegin;
    uit.mgr.empty_output_buffer = uitvoerVol;
    uit.mgr.term_destination = uitvoerEind;
    uit.info.dest = &uit.mgr;
    jpeg_copy_critical_parameters(&bron, &uit.info);
    uit.info.image_width = JDIMENSION(breedte);
    uit.info.image_height = JDIMENSION(hoogte);
    const int hmax = bron.max_h_samp_factor, vmax = bron.max_v_samp_factor;
    auto *algemeen = reinterpret_cast<j_common_ptr>(&uit.info);
    for (int c = 0; c < bron.num_components; ++c) {
        const int h = bron.comp_info[c].h_samp_factor, v = bron.comp_info[c].v_samp_factor;
        uit.breed[c] = JDIMENSION(((breedte * h + hmax * DCTSIZE - 1) / (hmax * DCTSIZE) + h - 1) / h * h);
        uit.hoog[c] = JDIMENSION(((hoogte * v + vmax * DCTSIZE - 1) / (vmax * DCTSIZE) + v - 1) / v * v);
        uit.blokken[c] = (*uit.info.mem->request_virt_barray)(algemeen, JPOOL_IMAGE, FALSE, uit.breed[c], uit.hoog[c],
                                                              JDIMENSION(v));
    }
    (*uit.info.mem->realize_virt_arrays)(algemeen);
    return true;
}

// A row of blocks of a component, of the source or of the cut.
JBLOCKROW blokRij(j_common_ptr info, Fouten &fouten, jvirt_barray_ptr blokken, JDIMENSION rij, boolean schrijven)
{
    if (setjmp(fouten.terug))
        return nullptr;
    return (*info->mem->access_virt_barray)(info, blokken, rij, 1, schrijven)[0];
}

bool schrijfUitsnijding(Uitsnijding &uit)
{
    if (setjmp(uit.fouten.terug))
        return false;
    jpeg_write_coefficients(&uit.info, uit.blokken);
    jpeg_finish_compress(&uit.info);
    return true;
}

bool snijUit(jpeg_decompress_struct &bron, Fouten &bronFouten, jvirt_barray_ptr *coef, Uitsnijding &uit, int x,
             int y, int breedte, int hoogte)
{
    if (!maakUitsnijding(bron, uit, breedte, hoogte))
        return false;
    auto *van = reinterpret_cast<j_common_ptr>(&bron);
    auto *naar = reinterpret_cast<j_common_ptr>(&uit.info);
    for (int c = 0; c < bron.num_components; ++c) {
        const jpeg_component_info &comp = bron.comp_info[c];
        for (JDIMENSION r = 0; r < uit.hoog[c]; ++r) {
            const JBLOCKROW bronRij = blokRij(van, bronFouten, coef[c], JDIMENSION(y * comp.v_samp_factor) + r, FALSE);
            const JBLOCKROW doelRij = blokRij(naar, uit.fouten, uit.blokken[c], r, TRUE);
            if (!bronRij || !doelRij)
                return false;
            std::memcpy(doelRij, bronRij + x * comp.h_samp_factor, uit.breed[c] * sizeof(JBLOCK));
        }
    }
    return schrijfUitsnijding(uit);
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
    QImage beeld(QSize(int(d.info.output_width), int(d.info.output_height)),
                 d.info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (beeld.isNull()) {
        zet(fout, Fout::GeenGeheugen);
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
    QImage uit(stuk.size(), QImage::Format_RGB32);
    if (uit.isNull()) {
        zet(fout, Fout::GeenGeheugen);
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
    QImage omgeving(breedte, hoogte, QImage::Format_RGB32);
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
