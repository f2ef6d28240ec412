// The main window's whole-card effects as the panels run them: one move of
// the alphablend slider re-blends the whole card. Read as a ratio to
// BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A main window of its own with the alphablend panel open over the random card.
struct MetAlphablend {
    QTemporaryDir folder;
    QString previous = Files::ProgramFolder();
    std::unique_ptr<Main> w;
    MetAlphablend()
    {
        Files::SetProgramFolder(folder.path());
        w = std::make_unique<Main>();
        w->Pic->surface().setImage(BenchSupport::RandomCanvas(1).image());
        w->FilterMenu_Click(9); // "Alphablend": the panel and its copy of the card
    }
    ~MetAlphablend()
    {
        w.reset();
        Files::SetProgramFolder(previous);
    }
};

} // namespace

static void BM_Main_AlphablendSliderMove(benchmark::State &state)
{
    MetAlphablend paneel;
    int v = 0;
    for (auto _ : state) {
        v = v == 120 ? -120 : 120; // every move changes the value, so every move blends
        paneel.w->HScroll6->setValue(v);
        benchmark::DoNotOptimize(paneel.w->Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_Main_AlphablendSliderMove);
// The first move: the card blended at 120 over the panel's colour.
static QImage EersteSchuif()
{
    MetAlphablend paneel;
    paneel.w->HScroll6->setValue(120);
    return paneel.w->Pic->surface().image().copy();
}
[[maybe_unused]] static const bool alphablendUitkomst =
    BenchSupport::RegisterResult("BM_Main_AlphablendSliderMove", EersteSchuif);
