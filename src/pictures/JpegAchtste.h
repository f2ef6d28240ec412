#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: the
// picture at an eighth of its size, each pixel the average of its block, from
// the coefficients a read kept, without decoding them.

#include "JpegFouten.h"

#include <QRgb>

namespace JpegLib {

// The picture at an eighth of its size from the blocks' first coefficients,
// row by row into `rij` (a row of the decoder's pool), each to `klaar`.
bool achtsteUitDc(jpeg_decompress_struct &info, Fouten &fouten, jvirt_barray_ptr *coef, QRgb *rij,
                  void (*klaar)(void *, int y, const QRgb *, int breedte), void *wie);

} // namespace JpegLib
