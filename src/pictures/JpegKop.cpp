#include "JpegKop.h"

#include "JpegLib.h"
#include "Orientatie.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace JpegLib {

bool IsJpeg(const QByteArray &begin)
{
    return begin.size() >= 2 && uchar(begin[0]) == 0xFF && uchar(begin[1]) == 0xD8;
}

QSize Kop::getoond() const { return Orientatie::Getoond(maat, orientatie); }

qint64 MinsteBytes(const Kop &kop) { return (kop.blokken + 7) / 8; }

qint64 DecoderBytes(const Kop &kop) { return kop.meerdereScans ? kop.blokken * DCTSIZE2 * 2 : 0; }

namespace {

// The most the coded data of one block takes in all of its scans: 64
// coefficients, each a code of at most 16 bits and at most 16 bits of value
// (256 bytes); twice that when every byte is 0xFF and followed by the zero
// that keeps it from being a marker; and as much again for what the scans of
// a progressive picture add to each block (the codes that end its bands and
// its runs of zeros, restart markers). Noise at quality 100 takes under 90.
constexpr qint64 BlokBytes = 1024;

} // namespace

qint64 MeesteBytes(const Kop &kop) { return KopRuimte + kop.blokken * BlokBytes; }

qint64 MeesteBytesVanStap(const jpeg_decompress_struct &info, const Kop &kop)
{
    const qint64 rijen = std::max<qint64>(1, info.total_iMCU_rows);
    return KopRuimte + (kop.blokken + rijen - 1) / rijen * BlokBytes;
}

extern "C" {
boolean merkApp1(j_decompress_ptr info)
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

bool leesKop(jpeg_decompress_struct &info, Fouten &fouten, Invoer &invoer, App1 &app1, Raam &raam)
{
    if (setjmp(fouten.terug))
        return false;
    jpeg_abort_decompress(&info);
    invoer.mgr.next_input_byte = nullptr;
    invoer.mgr.bytes_in_buffer = 0;
    invoer.gelezen = 0;
    invoer.sindsVoortgang = 0;
    invoer.scan = 0;
    invoer.rij = 0;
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

} // namespace JpegLib
