// "Start" of the rainbow text window as the user presses it, on the window's
// own text (28 characters), on 1 000 characters and on the text field's
// limit of 32 767: every character draws its face, style, size and colour,
// and the text runs on in the drawing area of 544 x 198. Read as ratios to
// BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "platform/Gdi.h"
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
// whole range, the largest size alone, the smallest alone, and 20 to 48, the
// most fonts of 64 pixels and less (the font system hints those, and a font
// it hints costs the most to make; card_bench --regenboog-paren has them all).
void GrootteParen(benchmark::internal::Benchmark *b)
{
    for (auto [minimaal, maximaal] : {std::pair{20, 80}, {80, 80}, {20, 20}, {20, 48}})
        b->Args({minimaal, maximaal});
}

// The first three presses in a freshly started program (card_bench
// --regenboog-vers), each press's time and processor time in ms.
QList<double> VersGedrukt(int minimaal, int maximaal, int pauzeMs)
{
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--regenboog-vers"), QString::number(minimaal), QString::number(maximaal),
                QString::number(pauzeMs)});
    QList<double> tijden;
    if (kind.waitForFinished(60000) && kind.exitCode() == 0)
        for (const QString &t : QString::fromLatin1(kind.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            tijden << t.toDouble();
    return tijden;
}

// Waits as the window does while its user looks at a result.
void Wacht(int ms)
{
    QEventLoop wacht;
    QTimer::singleShot(ms, &wacht, &QEventLoop::quit);
    wacht.exec();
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
// the lists, in a window that has had its first Start and then waited half a
// second, as while its user looks at the result: the time per Start, and the
// slowest single Start ("traagste_ms").
static void BM_Regenboog_Herhaald(benchmark::State &state)
{
    ColorTekst form;
    ZetLangeTekst(form, 32767);
    KiesGroottes(form, int(state.range(0)), int(state.range(1)));
    form.OkKnop_Click();
    Wacht(500);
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
    const int druk = int(state.range(2));
    double traagste = 0, processor = 0;
    for (auto _ : state) {
        const QList<double> tijden = VersGedrukt(int(state.range(0)), int(state.range(1)), int(state.range(3)));
        if (tijden.size() < 2 * druk) {
            state.SkipWithError("the fresh program gave no times");
            break;
        }
        const double ms = tijden.at(2 * druk - 2);
        processor += tijden.at(2 * druk - 1);
        traagste = std::max(traagste, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["traagste_ms"] = traagste;
    state.counters["processor_ms"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Regenboog_Vers)
    ->ArgsProduct({{20}, {80}, {1, 2, 3}, {0}})
    ->ArgsProduct({{20}, {80}, {2, 3}, {300}})
    ->ArgsProduct({{20}, {48}, {1, 2, 3}, {0}})
    ->ArgsProduct({{20}, {48}, {2, 3}, {300}})
    ->ArgsProduct({{80}, {80}, {1, 2}, {0}})
    ->ArgsProduct({{20}, {30}, {1}, {0}})
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

namespace BenchSupport {
int RegenboogParen()
{
    // One copy of the canvas, as BM_Baseline_CanvasCopy takes it.
    const Vb::Surface canvas = RandomCanvas();
    Vb::Surface kopie(560, 360);
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 20000; ++i) {
        Gdi::BitBlt(kopie, 0, 0, 560, 360, canvas, 0, 0, Gdi::SRCCOPY);
        benchmark::DoNotOptimize(kopie.image().constBits());
    }
    const double kopieMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() / 20000;
    std::printf("one canvas copy: %.4f ms; then per pair ms (canvas copies)\n", kopieMs);
    std::printf("min max | fresh program, Start 1, 2 and 3 at once: ms (copies) processor ms"
                " | window that waited, Start after Start: mean, slowest of 10, most processor ms of 10\n");
    for (int minimaal = 20; minimaal <= 80; minimaal += 2)
        for (int maximaal = minimaal; maximaal <= 80; maximaal += 2) {
            const QList<double> vers = VersGedrukt(minimaal, maximaal, 0);
            ColorTekst form;
            ZetLangeTekst(form, 32767);
            KiesGroottes(form, minimaal, maximaal);
            form.OkKnop_Click();
            Wacht(400);
            double som = 0, traagste = 0, meesteProcessor = 0;
            for (int druk = 0; druk < 10; ++druk) {
                double processor = 0;
                const double ms = DrukMs(form, &processor);
                som += ms;
                traagste = std::max(traagste, ms);
                meesteProcessor = std::max(meesteProcessor, processor);
            }
            std::printf("%2d %2d |", minimaal, maximaal);
            for (int druk = 0; druk < 3; ++druk)
                std::printf(" %6.2f (%5.0f) %6.2f", vers.value(2 * druk), vers.value(2 * druk) / kopieMs,
                            vers.value(2 * druk + 1));
            std::printf(" | %5.2f (%4.0f) %5.2f (%4.0f) %5.2f\n", som / 10, som / 10 / kopieMs, traagste,
                        traagste / kopieMs, meesteProcessor);
            std::fflush(stdout);
        }
    return 0;
}

int RegenboogVers(int minimaal, int maximaal, int pauzeMs)
{
    ColorTekst form;
    ZetLangeTekst(form, 32767);
    KiesGroottes(form, minimaal, maximaal);
    for (int druk = 0; druk < 3; ++druk) {
        if (druk > 0 && pauzeMs > 0)
            Wacht(pauzeMs);
        double processor = 0;
        const double ms = DrukMs(form, &processor);
        std::printf("%.3f %.3f ", ms, processor);
    }
    std::printf("\n");
    return 0;
}
} // namespace BenchSupport
