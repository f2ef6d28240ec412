// Filled circles as the circular gradient draws them: 255 concentric circles
// over the whole card, each outlined and filled.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

static void BM_Circles_255ConcentricOverTheCard(benchmark::State &state)
{
    Vb::Surface card(560, 360);
    card.FillStyle = Vb::vbFSSolid;
    for (auto _ : state) {
        double radius = 332.9;
        for (int i = 0; i < 255; ++i) {
            card.FillColor = Vb::RGB(i, 255 - i, 128);
            card.Circle(280, 180, radius, card.FillColor);
            radius -= 332.9 / 255;
        }
        benchmark::DoNotOptimize(card.image().constBits());
    }
}
BENCHMARK(BM_Circles_255ConcentricOverTheCard);
