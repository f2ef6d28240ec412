/*
 * Writes a rectangle of a picture's kept DCT coefficients as a new JPEG without decoding them.
 * snijUit builds an encoder with the source's critical parameters and asks libjpeg for one block
 * array per component, sized in whole units of blocks. It copies each source block row, shifted by
 * the rectangle's offset, into those arrays, then writes them as coefficients. The output goes to
 * a buffer that starts at 64 KiB and doubles whenever libjpeg fills it. Each libjpeg call sits
 * behind a setjmp in its own small function, so an error returns false from that step.
 */
#include "JpegUitsnijding.h"

#include <cstring>

#include <jerror.h>

namespace JpegLib {

namespace {

extern "C" {
// The first buffer is 64 KiB; running out of memory ends the encode through the error exit, like
// any libjpeg error.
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
// Doubles the buffer and points libjpeg at its new second half, which is exactly as large as the
// old whole, so no written byte is lost.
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
// What was written is the buffer's size less what libjpeg left unused.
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
    // An error inside this frame lands here; gemaakt stays false until the encoder exists, so the
    // destructor frees only what was made.
    if (setjmp(uit.fouten.terug))
        return false;
    jpeg_create_compress(&uit.info);
    uit.gemaakt = true;
    uit.mgr.init_destination = uitvoerBegin;
    uit.mgr.empty_output_buffer = uitvoerVol;
    uit.mgr.term_destination = uitvoerEind;
    uit.info.dest = &uit.mgr;
    // Component count, sampling and quantisation tables come from the source, so the copied
    // coefficients mean the same in the cut.
    jpeg_copy_critical_parameters(&bron, &uit.info);
    uit.info.image_width = JDIMENSION(breedte);
    uit.info.image_height = JDIMENSION(hoogte);
    const int hmax = bron.max_h_samp_factor, vmax = bron.max_v_samp_factor;
    auto *algemeen = reinterpret_cast<j_common_ptr>(&uit.info);
    for (int c = 0; c < bron.num_components; ++c) {
        const int h = bron.comp_info[c].h_samp_factor, v = bron.comp_info[c].v_samp_factor;
        // Blocks rounded up to whole units and then to a multiple of the sampling factor: for a
        // width of 100 with hmax 2, a component of h 2 gets (215/16 = 13 → 14) blocks and one of h
        // 1 gets 7.
        uit.breed[c] = JDIMENSION(((breedte * h + hmax * DCTSIZE - 1) / (hmax * DCTSIZE) + h - 1) / h * h);
        uit.hoog[c] = JDIMENSION(((hoogte * v + vmax * DCTSIZE - 1) / (vmax * DCTSIZE) + v - 1) / v * v);
        // Each array is accessed one unit row of v block rows at a time.
        uit.blokken[c] = (*uit.info.mem->request_virt_barray)(algemeen, JPOOL_IMAGE, FALSE, uit.breed[c], uit.hoog[c],
                                                              JDIMENSION(v));
    }
    (*uit.info.mem->realize_virt_arrays)(algemeen);
    return true;
}

// A row of blocks of a component, of the source or of the cut.
JBLOCKROW blokRij(j_common_ptr info, Fouten &fouten, jvirt_barray_ptr blokken, JDIMENSION rij, boolean schrijven)
{
    // The jump target is set in this frame, so a libjpeg error while accessing the array returns
    // null here.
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

} // namespace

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
            // Source block rows start y units down, v rows to a unit; columns start x units in, h
            // blocks to a unit.
            const JBLOCKROW bronRij = blokRij(van, bronFouten, coef[c], JDIMENSION(y * comp.v_samp_factor) + r, FALSE);
            const JBLOCKROW doelRij = blokRij(naar, uit.fouten, uit.blokken[c], r, TRUE);
            if (!bronRij || !doelRij)
                return false;
            std::memcpy(doelRij, bronRij + x * comp.h_samp_factor, uit.breed[c] * sizeof(JBLOCK));
        }
    }
    return schrijfUitsnijding(uit);
}

} // namespace JpegLib
