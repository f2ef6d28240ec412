// One drawing of the rotated-text window: the text at its opening settings
// and at the limits of the font record, level and turned, with and without
// smoothed edges, on the window's 380 x 340 drawing area.
#include "BenchSupport.h"

#include "platform/Gdi.h"

#include <benchmark/benchmark.h>

#include <climits>

namespace {

void tekenRoteerTekst(benchmark::State &state, int height, int width, bool smooth)
{
    Vb::Surface pic(380, 340);
    Gdi::LogFont lf;
    lf.Height = height;
    lf.Width = width;
    lf.Escapement = int(state.range(0));
    lf.Weight = Gdi::FW_BOLD;
    lf.Quality = smooth ? Gdi::ANTIALIASED_QUALITY : Gdi::NONANTIALIASED_QUALITY;
    lf.FaceName = QStringLiteral("Arial");
    for (auto _ : state) {
        pic.clearPicture();
        Gdi::TextOut(pic, 10, 280, QStringLiteral("Voorbeeld "), lf);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}

} // namespace

static void BM_RotatedText_Opening(benchmark::State &state) { tekenRoteerTekst(state, 30, 0, true); }
BENCHMARK(BM_RotatedText_Opening)->Arg(0)->Arg(450);

static void BM_RotatedText_OpeningWithoutSmoothing(benchmark::State &state) { tekenRoteerTekst(state, 30, 0, false); }
BENCHMARK(BM_RotatedText_OpeningWithoutSmoothing)->Arg(0)->Arg(450);

static void BM_RotatedText_LargestHeightAndWidth(benchmark::State &state)
{
    tekenRoteerTekst(state, INT_MAX, INT_MAX, state.range(1) != 0);
}
BENCHMARK(BM_RotatedText_LargestHeightAndWidth)->Args({0, 0})->Args({450, 0})->Args({0, 1})->Args({450, 1});
