// The shadow text window's redraw after a keystroke (its 590 x 80 picture in
// twips): the opening text and depth, and a long text at the largest size and
// depth the window takes. Read as ratios to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "textmakers/kern/SchaduwTekst.h"

#include <benchmark/benchmark.h>

// Arguments: characters of text, size in points, depth in twips.
static void BM_Schaduw_Redraw(benchmark::State &state)
{
    Vb::Surface s(590, 80);
    s.ScaleMode = Vb::vbTwips;
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), double(state.range(1))};
    const QString tekst = QStringLiteral("Example Schaduwtekst ").repeated(int(state.range(0)) / 21 + 1).left(int(state.range(0)));
    for (auto _ : state) {
        SchaduwTekst::Teken(s, tekst, -1, -1, std::int16_t(state.range(2)), Vb::RGB(0, 64, 0));
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_Schaduw_Redraw)->Args({20, 32, 150})->Args({3000, 2160, SchaduwTekst::GrootsteDiepte})
    ->Args({32000, 2160, SchaduwTekst::GrootsteDiepte})->Args({3000, 32, SchaduwTekst::GrootsteDiepte})
    ->Unit(benchmark::kMillisecond);
