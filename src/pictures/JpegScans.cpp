#include "JpegScans.h"

#include <jerror.h>

namespace JpegLib {

namespace {

// An arithmetically coded scan costs up to ten times a Huffman-coded one a block.
constexpr qint64 ArithmetischGewicht = 10;

// The message code of a read the scan guard stops: one of its own, past
// libjpeg's, so that no code an earlier message left tells another reason.
constexpr int ScansTeDuur = JMSG_LASTMSGCODE + 1;

} // namespace

extern "C" {
void bewaakScans(j_common_ptr algemeen)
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
}

} // namespace JpegLib
