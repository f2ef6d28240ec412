// Benchmarks of the card designer. Read each figure as a ratio to
// BM_Baseline_CanvasCopy, one copy of the 560 x 360 canvas.
#include "BenchSupport.h"

#include "platform/Gdi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace BenchSupport {
Vb::Surface RandomCanvas(unsigned seed)
{
    Vb::Surface s(560, 360);
    unsigned v = seed;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 560; ++x) {
            v = v * 1103515245u + 12345u;
            s.image().setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    return s;
}
} // namespace BenchSupport

static void BM_Baseline_CanvasCopy(benchmark::State &state)
{
    Vb::Surface canvas = BenchSupport::RandomCanvas();
    Vb::Surface undo(560, 360);
    for (auto _ : state) {
        Gdi::BitBlt(undo, 0, 0, 560, 360, canvas, 0, 0, Gdi::SRCCOPY);
        benchmark::DoNotOptimize(undo.image().constBits());
    }
}
BENCHMARK(BM_Baseline_CanvasCopy);

static void BM_FloodFill_WholeCard(benchmark::State &state)
{
    Vb::Surface canvas(560, 360, 0xFFFFFF);
    int i = 0;
    for (auto _ : state) {
        canvas.FillColor = (i++ % 2) ? 0xFFFFFF : 0x0000FF; // alternate so every fill changes the card
        Gdi::ExtFloodFill(canvas, 280, 180, canvas.FillColor == 0xFFFFFF ? 0x0000FF : 0xFFFFFF, Gdi::FLOODFILLSURFACE);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_FloodFill_WholeCard);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
