// Every filter, gradient and whole-card effect over the 560 x 360 card.
// Read each figure as a ratio to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "modules/Filters.h"
#include "modules/Gradient.h"
#include "platform/Gdi.h"

#include <benchmark/benchmark.h>

namespace {

// The card and its undo copy, both of random pixels; f works on them once per iteration.
template <typename F> void BM_Card(benchmark::State &state, F f)
{
    // Each BM_Card run builds its own card and undo copy from two different seeds, and the card is
    // never reset, so every round after the first works on what the round before left.
    Vb::Surface pic = BenchSupport::RandomCanvas(1);
    const Vb::Surface undo = BenchSupport::RandomCanvas(2);
    pic.DrawWidth = 2; // the canvas's pen after drawing with the default width
    for (auto _ : state) {
        // The card goes in to be changed and the undo copy stays read-only; only the filters that
        // read the undo copy use the second argument.
        f(pic, undo);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}

using S = Vb::Surface;
// The two ends of every gradient below, one step inside white and black.
const Vb::Color Links = Vb::RGB(254, 254, 254), Rechts = Vb::RGB(1, 1, 1);

} // namespace

// ---- filters
BENCHMARK_CAPTURE(BM_Card, FlipVertikaal, [](S &p, const S &) { Filters::FlipVertikaal(p); });
BENCHMARK_CAPTURE(BM_Card, FlipHorizontaal, [](S &p, const S &) { Filters::FlipHorizontaal(p); });
// The undo copy goes first and the card second, the same order the clipart benchmark passes its
// two surfaces.
BENCHMARK_CAPTURE(BM_Card, Grijswaarden, [](S &p, const S &u) { Filters::Grijswaarden(u, p); });
BENCHMARK_CAPTURE(BM_Card, KleurWisseling, [](S &p, const S &) { Filters::KleurWisseling(p, 5); });
BENCHMARK_CAPTURE(BM_Card, Sepia, [](S &p, const S &) { Filters::Sepia(p); });
BENCHMARK_CAPTURE(BM_Card, Negatief, [](S &p, const S &) { Filters::Negatief(p); });
BENCHMARK_CAPTURE(BM_Card, Pentekening, [](S &p, const S &u) { Filters::Pentekening(p, u); });
BENCHMARK_CAPTURE(BM_Card, Raster2, [](S &p, const S &) { Filters::Raster(p, 2); });
BENCHMARK_CAPTURE(BM_Card, Neoneffect, [](S &p, const S &) { Filters::Neoneffect(p); });
BENCHMARK_CAPTURE(BM_Card, TransparantRichtingHeleKaart, [](S &p, const S &u) {
    Filters::TransparantRichting(p, u, 50, 1, 100);
});
BENCHMARK_CAPTURE(BM_Card, TransparanteRand20, [](S &p, const S &) { Filters::TransparanteRand(p, 20, 1, 70); });

// ---- gradients
BENCHMARK_CAPTURE(BM_Card, GradientLineairTop, [](S &p, const S &) { Gradient::GradientLineair(p, Links, 0, Rechts); });
BENCHMARK_CAPTURE(BM_Card, GradientLineairLinks, [](S &p, const S &) { Gradient::GradientLineair(p, Links, 1, Rechts); });
BENCHMARK_CAPTURE(BM_Card, GradientLineairBodem, [](S &p, const S &) { Gradient::GradientLineair(p, Links, 2, Rechts); });
BENCHMARK_CAPTURE(BM_Card, GradientLineairRechts, [](S &p, const S &) { Gradient::GradientLineair(p, Links, 3, Rechts); });
BENCHMARK_CAPTURE(BM_Card, GradientLineairLinksboven, [](S &p, const S &) {
    Gradient::GradientLineair(p, Links, 4, Rechts);
});
// Direction 5 is not run here; the menu's direction 5 is the circular gradient, benchmarked on its
// own below.
BENCHMARK_CAPTURE(BM_Card, GradientLineairRechtsonder, [](S &p, const S &) {
    Gradient::GradientLineair(p, Links, 6, Rechts);
});
BENCHMARK_CAPTURE(BM_Card, GradientLineairRechts50, [](S &p, const S &) {
    Gradient::GradientLineair(p, Links, 7, Rechts);
});
BENCHMARK_CAPTURE(BM_Card, GradientCirculair, [](S &p, const S &) {
    Gradient::GradientCirculair(p, Links, Rechts, 255, -1, -1);
});
BENCHMARK_CAPTURE(BM_Card, GradientCirculairPen9, [](S &p, const S &) {
    // The pen width stays 9 for every later round, because this run's card is never set back;
    // other benchmarks get a fresh card at width 2.
    p.DrawWidth = 9;
    Gradient::GradientCirculair(p, Links, Rechts, 255, -1, -1);
});
BENCHMARK_CAPTURE(BM_Card, GradientHoek0, [](S &p, const S &) {
    // The angle gradient over the whole 560 x 360 rectangle, at 0, 45 and 137 degrees in the next
    // two cases.
    Gradient::GradientHoek(p, 0, 0, 560, 360, Links, Rechts, 0);
});
BENCHMARK_CAPTURE(BM_Card, GradientHoek45, [](S &p, const S &) {
    Gradient::GradientHoek(p, 0, 0, 560, 360, Links, Rechts, 45);
});
BENCHMARK_CAPTURE(BM_Card, GradientHoek137, [](S &p, const S &) {
    Gradient::GradientHoek(p, 0, 0, 560, 360, Links, Rechts, 137);
});

// ---- the alphablend panel's blend of the undo copy over a plain card
BENCHMARK_CAPTURE(BM_Card, Alphablend, [](S &p, const S &u) {
    // Clearing to colour 0 each round gives every blend the same plain start, so rounds do not
    // blend over earlier blends.
    p.BackColor = 0;
    p.Cls();
    // The last argument is 255 - 100 = 155.
    Gdi::AlphaBlend(p, 0, 0, 560, 360, u, 0, 0, 560, 360, 255 - 100);
});
