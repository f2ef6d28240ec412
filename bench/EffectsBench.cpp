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

static void BM_Main_AlphablendSliderMove(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = Files::ProgramFolder();
    Files::SetProgramFolder(folder.path());
    {
        Main w;
        w.Pic->surface().setImage(BenchSupport::RandomCanvas(3).image());
        w.FilterMenu_Click(9); // "Alphablend": the panel and its copy of the card
        int v = 0;
        for (auto _ : state) {
            v = v == 120 ? -120 : 120; // every move changes the value, so every move blends
            w.HScroll6->setValue(v);
            benchmark::DoNotOptimize(w.Pic->surface().image().constBits());
        }
    }
    Files::SetProgramFolder(previous);
}
BENCHMARK(BM_Main_AlphablendSliderMove);
