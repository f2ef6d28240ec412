// "Start" of the rainbow text window as the user presses it, on the window's
// own text (28 characters), on 1 000 characters and on the text field's
// limit of 32 767: every character draws its face, style, size and colour,
// and the text runs on in the drawing area of 544 x 198. Read as ratios to
// BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "platform/PictureBox.h"
#include "textmakers/ColorTekst.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// The window's own sentence, repeated up to n characters.
void ZetLangeTekst(ColorTekst &form, qsizetype n)
{
    const QString zin = form.Text1->text() + QLatin1Char(' ');
    QString tekst;
    while (tekst.size() < n)
        tekst += zin;
    tekst.truncate(n);
    form.Text1->setText(tekst);
}

// Chooses the smallest and largest size from the lists, as the user does.
void KiesGroottes(ColorTekst &form, int minimaal, int maximaal)
{
    form.Combo1->setCurrentIndex(form.Combo1->findText(QString::number(minimaal)));
    form.Combo2->setCurrentIndex(form.Combo2->findText(QString::number(maximaal)));
}

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One press of Start: its time in ms, and the processor time it took.
double DrukMs(ColorTekst &form, double *processor = nullptr)
{
    const double processorBegin = ProcessorMs();
    const auto begin = std::chrono::steady_clock::now();
    form.OkKnop_Click();
    benchmark::DoNotOptimize(form.Pic->surface().image().constBits());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (processor)
        *processor = ProcessorMs() - processorBegin;
    return ms;
}

// The pairs of sizes from the lists (20 to 80 by 2) that cost the most: the
// whole range, the largest sizes alone, the upper half and the smallest alone.
void GrootteParen(benchmark::internal::Benchmark *b)
{
    for (auto [minimaal, maximaal] : {std::pair{20, 80}, {80, 80}, {50, 80}, {20, 50}, {20, 20}})
        b->Args({minimaal, maximaal});
}

} // namespace

static void BM_Regenboog_Start(benchmark::State &state)
{
    ColorTekst form;
    ZetLangeTekst(form, state.range(0));
    for (auto _ : state) {
        form.OkKnop_Click();
        benchmark::DoNotOptimize(form.Pic->surface().image().constBits());
    }
    state.counters["tekens"] = double(form.Text1->text().size());
}
BENCHMARK(BM_Regenboog_Start)->Arg(28)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

// Start after Start on 32 767 characters, at a smallest and largest size from
// the lists, in a window that has had its first Start: the time per Start, and
// the slowest single Start ("traagste_ms").
static void BM_Regenboog_Herhaald(benchmark::State &state)
{
    ColorTekst form;
    ZetLangeTekst(form, 32767);
    KiesGroottes(form, int(state.range(0)), int(state.range(1)));
    form.OkKnop_Click();
    double traagste = 0;
    for (auto _ : state)
        traagste = std::max(traagste, DrukMs(form));
    state.counters["traagste_ms"] = traagste;
}
BENCHMARK(BM_Regenboog_Herhaald)->Apply(GrootteParen)->Unit(benchmark::kMillisecond);

// The first Starts in a newly opened window of a freshly started program. A
// process that has drawn text before keeps its fonts and glyphs, so every
// measurement starts this program anew (card_bench --regenboog-vers): it
// opens the window, chooses the sizes range(0) and range(1), sets 32 767
// characters and presses Start three times, timing each press. The figure is
// press number range(2) (1: the first Start, 2: the second); between presses
// the window waits range(3) ms, as it does while its user looks at a result
// (0: the presses follow at once, sooner than a hand can press). The
// program's start is not counted.
// "processor_ms" is the processor time of that press (what it costs on a
// machine that is busy with other work as well), "traagste_ms" the slowest.
static void BM_Regenboog_Vers(benchmark::State &state)
{
    const QStringList args = {QStringLiteral("--regenboog-vers"), QString::number(state.range(0)),
                              QString::number(state.range(1)), QString::number(state.range(3))};
    const int druk = int(state.range(2));
    double traagste = 0, processor = 0;
    for (auto _ : state) {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(), args);
        const QStringList tijden =
            kind.waitForFinished(60000) && kind.exitCode() == 0
                ? QString::fromLatin1(kind.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                : QStringList();
        if (tijden.size() < 2 * druk) {
            state.SkipWithError("the fresh program gave no times");
            break;
        }
        const double ms = tijden.at(2 * druk - 2).toDouble();
        processor += tijden.at(2 * druk - 1).toDouble();
        traagste = std::max(traagste, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["traagste_ms"] = traagste;
    state.counters["processor_ms"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Regenboog_Vers)
    ->ArgsProduct({{20}, {80}, {1, 2, 3}, {0}})
    ->ArgsProduct({{20}, {80}, {2, 3}, {300}})
    ->ArgsProduct({{20}, {40}, {1, 2, 3}, {0}})
    ->ArgsProduct({{20}, {40}, {2, 3}, {300}})
    ->ArgsProduct({{80}, {80}, {1, 2}, {0}})
    ->ArgsProduct({{20}, {30}, {1}, {0}})
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

namespace BenchSupport {
int RegenboogVers(int minimaal, int maximaal, int pauzeMs)
{
    ColorTekst form;
    ZetLangeTekst(form, 32767);
    KiesGroottes(form, minimaal, maximaal);
    for (int druk = 0; druk < 3; ++druk) {
        if (druk > 0 && pauzeMs > 0) {
            QEventLoop wacht;
            QTimer::singleShot(pauzeMs, &wacht, &QEventLoop::quit);
            wacht.exec();
        }
        double processor = 0;
        const double ms = DrukMs(form, &processor);
        std::printf("%.3f %.3f ", ms, processor);
    }
    std::printf("\n");
    return 0;
}
} // namespace BenchSupport
