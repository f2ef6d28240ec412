// Opening a tool window: building it with its start values and showing it
// (offscreen), the star window beside a few others. Read as ratios to
// BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "designer/Vensters.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_Venster_Openen(benchmark::State &state, const char *naam)
{
    BenchSupport::SharedMainWindow(); // the program folder that some windows read
    for (auto _ : state) {
        std::unique_ptr<QDialog> venster(Vensters::Maak(QString::fromLatin1(naam)));
        venster->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(venster.get());
    }
}
BENCHMARK_CAPTURE(BM_Venster_Openen, SterForm, "SterForm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Venster_Openen, ColorTekst, "ColorTekst")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Venster_Openen, PolyGonForm, "PolyGonForm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Venster_Openen, QRCodeForm, "QRCodeForm")->Unit(benchmark::kMillisecond);
