// "Start" of the rainbow text window as the user presses it, on the window's
// own text (28 characters), on 1 000 characters and on the text field's
// limit of 32 767: every character draws its face, style, size and colour,
// and the text runs on in the drawing area of 544 x 198. Read as ratios to
// BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "platform/PictureBox.h"
#include "textmakers/ColorTekst.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

static void BM_Regenboog_Start(benchmark::State &state)
{
    ColorTekst form;
    const QString zin = form.Text1->text() + QLatin1Char(' ');
    QString tekst;
    while (tekst.size() < state.range(0))
        tekst += zin;
    tekst.truncate(qsizetype(state.range(0)));
    form.Text1->setText(tekst);
    for (auto _ : state) {
        form.OkKnop_Click();
        benchmark::DoNotOptimize(form.Pic->surface().image().constBits());
    }
    state.counters["tekens"] = double(form.Text1->text().size());
}
BENCHMARK(BM_Regenboog_Start)->Arg(28)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
