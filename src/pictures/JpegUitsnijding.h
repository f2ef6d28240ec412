#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: a
// part of a picture whose coefficients a read kept, written as a baseline
// JPEG of its blocks as they are, without decoding them.

#include "JpegFouten.h"

#include <cstddef>
#include <cstdlib>

namespace JpegLib {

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

// That rectangle of `coef`, the coefficients a read of `bron` kept, written
// into `uit`. False when it could not be.
bool snijUit(jpeg_decompress_struct &bron, Fouten &bronFouten, jvirt_barray_ptr *coef, Uitsnijding &uit, int x,
             int y, int breedte, int hoogte);

} // namespace JpegLib
