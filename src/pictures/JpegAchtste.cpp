/*
 * Builds a JPEG at an eighth of its size from the first coefficient of each block alone. It reads
 * those coefficients from libjpeg's virtual block arrays, one row of blocks at a time. Each
 * finished row goes to a callback, so the picture is never held whole. When a libjpeg error
 * returns control through fouten.terug, the function returns false.
 */
#include "JpegAchtste.h"

#include <QtGlobal>

#include <algorithm>

namespace JpegLib {

namespace {

// The sample of a block of 8 x 8 from its first coefficient alone: the block's
// average, as libjpeg decodes a picture at an eighth of its size.
inline int dcMonster(JCOEF dc, int q)
{
    // DC times the quantizer is eight times the block's mean, and +4 rounds before the shift: dc
    // 10 with q 16 gives (160 + 4) >> 3 = 20, plus 128 is 148.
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

} // namespace

bool achtsteUitDc(jpeg_decompress_struct &info, Fouten &fouten, jvirt_barray_ptr *coef, QRgb *rij,
                  void (*klaar)(void *, int y, const QRgb *, int breedte), void *wie)
{
    // Control comes back here with a nonzero value when a libjpeg error leaves through
    // fouten.terug.
    if (setjmp(fouten.terug))
        return false;
    // One pixel a block, rounded up: a width of 20 gives 3.
    const int breedte = int((info.image_width + DCTSIZE - 1) / DCTSIZE);
    const int hoogte = int((info.image_height + DCTSIZE - 1) / DCTSIZE);
    const int hmax = info.max_h_samp_factor, vmax = info.max_v_samp_factor;
    const bool grijs = info.num_components == 1, rgb = info.jpeg_color_space == JCS_RGB;
    JBLOCKROW blokken[3] = {};
    for (int y = 0; y < hoogte; ++y) {
        for (int c = 0; c < info.num_components; ++c) {
            const jpeg_component_info &comp = info.comp_info[c];
            // A component sampled less than the most shares its block rows: with vmax 2 and a
            // factor of 1, rows 0 and 1 both read block row 0.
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
            // One component is grey, JCS_RGB passes through as it is, and anything else is taken
            // as YCbCr.
            rij[x] = grijs ? qRgb(s[0], s[0], s[0]) : rgb ? qRgb(s[0], s[1], s[2]) : ycc(s[0], s[1], s[2]);
        }
        // The same rij is filled again for the next row, so the callback must use or copy it
        // before returning.
        klaar(wie, y, rij, breedte);
    }
    return true;
}

} // namespace JpegLib
