#pragma once
// Deterministic noise for the filter and gradient tests, so that a pixel left
// unpainted cannot pass for a painted one.
#include "platform/Surface.h"

inline Vb::Surface Noise(int w, int h, unsigned seed)
{
    Vb::Surface s(w, h);
    unsigned v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v = v * 1103515245u + 12345u;
            s.image().setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    return s;
}
