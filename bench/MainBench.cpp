// Start-up cost: building and showing the main window (offscreen), as a
// ratio to one canvas copy like every other figure here.
#include "designer/Main.h"
#include "platform/Files.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_MainWindow_BuildAndShow(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = Files::ProgramFolder();
    Files::SetProgramFolder(folder.path());
    for (auto _ : state) {
        Main w;
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&w);
    }
    Files::SetProgramFolder(previous);
}
BENCHMARK(BM_MainWindow_BuildAndShow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
