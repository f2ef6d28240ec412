#include "JpegBron.h"

#include "JpegKop.h"

#include <QIODevice>

#include <algorithm>

#include <jerror.h>

namespace JpegLib {

namespace {

extern "C" {
static void invoerBegin(j_decompress_ptr) {}
static void invoerEind(j_decompress_ptr) {}

static boolean invoerVul(j_decompress_ptr info)
{
    auto *in = reinterpret_cast<Invoer *>(info->src);
    qint64 ruimte = std::min<qint64>(qint64(sizeof in->buffer), in->budget - in->gelezen);
    if (in->stap > 0) {
        if (info->input_scan_number != in->scan || info->input_iMCU_row != in->rij) {
            in->scan = info->input_scan_number;
            in->rij = info->input_iMCU_row;
            in->sindsVoortgang = 0;
        }
        ruimte = std::min(ruimte, in->stap - in->sindsVoortgang);
    }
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
        in->sindsVoortgang += n;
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
}

} // namespace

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

} // namespace JpegLib
