// The clipart window's edits on its 165 x 200 clipart and on the whole card,
// the pick of a clipart from a strip, and one repaint of the line-art
// viewport. Read each figure as a ratio to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "modules/Filters.h"
#include "objectmakers/kern/Clipartstrook.h"
#include "platform/Gdi.h"

#include <benchmark/benchmark.h>

namespace {

// A clipart of random pixels: the top left part of a random card.
Vb::Surface Clipart(unsigned seed)
{
    Vb::Surface s(Clipartstrook::CelBreedte, Clipartstrook::CelHoogte);
    s.image() = BenchSupport::RandomCanvas(seed).image().copy(0, 0, s.widthPx(), s.heightPx());
    return s;
}

void BM_Clipart_ZwartWit(benchmark::State &state)
{
    const Vb::Surface origineel = Clipart(1);
    Vb::Surface big = origineel;
    for (auto _ : state) {
        big.image() = origineel.image();
        Filters::Drempel(big, 90);
        benchmark::DoNotOptimize(big.image().constBits());
    }
}
BENCHMARK(BM_Clipart_ZwartWit);

void BM_Clipart_Grijs(benchmark::State &state)
{
    const Vb::Surface exportPic = Clipart(1);
    Vb::Surface big = Clipart(2);
    for (auto _ : state) {
        Filters::Grijswaarden(exportPic, big);
        benchmark::DoNotOptimize(big.image().constBits());
    }
}
BENCHMARK(BM_Clipart_Grijs);

void BM_Clipart_Negatief(benchmark::State &state)
{
    Vb::Surface big = Clipart(1);
    for (auto _ : state) {
        Filters::Negatief(big);
        benchmark::DoNotOptimize(big.image().constBits());
    }
}
BENCHMARK(BM_Clipart_Negatief);

// The threshold over a whole card, to set beside the card's own filters.
void BM_Card_ZwartWit(benchmark::State &state)
{
    const Vb::Surface origineel = BenchSupport::RandomCanvas(1);
    Vb::Surface pic = origineel;
    for (auto _ : state) {
        pic.image() = origineel.image();
        Filters::Drempel(pic, 90);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}
BENCHMARK(BM_Card_ZwartWit);

void BM_Clipart_Knip(benchmark::State &state)
{
    Vb::Surface strip(825, 200);
    strip.image() = BenchSupport::RandomCanvas(3).image().scaled(825, 200);
    for (auto _ : state) {
        const QImage cel = Clipartstrook::Knip(strip.image(), 330);
        benchmark::DoNotOptimize(cel.constBits());
    }
}
BENCHMARK(BM_Clipart_Knip);

// One repaint of the line-art viewport: 442 x 233 pixels from a large picture.
void BM_LineArt_Viewport(benchmark::State &state)
{
    Vb::Surface plaat(900, 600);
    plaat.image() = BenchSupport::RandomCanvas(4).image().scaled(900, 600);
    Vb::Surface view(442, 233);
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 400;
        view.Cls();
        Gdi::BitBlt(view, 0, 0, 442, 233, plaat, x, x / 2, Gdi::SRCCOPY);
        benchmark::DoNotOptimize(view.image().constBits());
    }
}
BENCHMARK(BM_LineArt_Viewport);

} // namespace
