// The wave text window's work on its full drawing area (681 x 336): one
// redraw of a layout as a thumb drag sets it off, and the colouring of the
// text with the bands. Read as ratios to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "textmakers/GolfForm.h"
#include "textmakers/kern/GolfTekst.h"

#include <benchmark/benchmark.h>

namespace {

// The opening picture of the window: "Voorbeeld Tekst " as a wave, Arial 40 bold.
Vb::Surface OpeningsGolf()
{
    Vb::Surface s(681, 336);
    s.Font = Vb::FontSpec{QStringLiteral("Arial"), 40, true};
    GolfTekst::WaveTekst(s, 20, 148, 40, 800, 30, QStringLiteral("Voorbeeld Tekst "));
    return s;
}

} // namespace

// One thumb-drag step of the wave's amplitude bar in the window.
static void BM_Golf_WaveRedrawByThumbDrag(benchmark::State &state)
{
    GolfForm form;
    VbScrollBar *balk = form.HScroll13;
    balk->setSliderDown(true);
    int v = 30;
    for (auto _ : state) {
        v = v == 30 ? 31 : 30; // every step changes the value, so every step redraws
        balk->setSliderPosition(v);
        benchmark::DoNotOptimize(form.Pic->surface().image().constBits());
    }
    balk->setSliderDown(false);
}
BENCHMARK(BM_Golf_WaveRedrawByThumbDrag);

// The circle layout printed, without the window.
static void BM_Golf_CircelTekst(benchmark::State &state)
{
    Vb::Surface s = OpeningsGolf();
    for (auto _ : state) {
        GolfTekst::CircelTekst(s, 340, 148, 120, 1, 360, QStringLiteral("Voorbeeld Tekst "));
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_Golf_CircelTekst);

// Colouring the full drawing area: every pixel read twice, the text written.
static void BM_Golf_TekstInkleuren(benchmark::State &state)
{
    const Vb::Surface golf = OpeningsGolf();
    Vb::Surface banden(681, 336, 255);
    GolfTekst::KleurBanden(banden, 1);
    // Coloured text is text still (the bands have no full channel): every
    // round does the same work.
    Vb::Surface s = golf;
    for (auto _ : state) {
        GolfTekst::TekstInkleuren(s, banden);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_Golf_TekstInkleuren);

// The whole Color click: the bands and the colouring.
static void BM_Golf_KleurBandenEnInkleuren(benchmark::State &state)
{
    const Vb::Surface golf = OpeningsGolf();
    Vb::Surface banden(681, 336, 255);
    Vb::Surface s = golf;
    int modus = 0;
    for (auto _ : state) {
        GolfTekst::KleurBanden(banden, modus = (modus + 1) % 5);
        GolfTekst::TekstInkleuren(s, banden);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_Golf_KleurBandenEnInkleuren);
