// Benchmarks of the card designer. Read each figure as a ratio to
// BM_Baseline_CanvasCopy, one copy of the 560 x 360 canvas.
#include "BenchSupport.h"

#include "designer/Main.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/Omgeving.h"
#include "support/RandomMaze.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BenchSupport {
// Builds the pictures and the shared main window the benchmark files use, times a baseline canvas
// copy and a direct flood fill, and runs the benchmarks through a reporter that repeats each
// figure as a ratio to that copy. main checks its arguments first: writing pictures, writing
// registered results, the rainbow helpers and LeesKosten each run instead of the benchmarks and
// return their own exit code. Results gathers the one-click functions that RegisterResult receives
// from namespace-scope initialisers in other files, before main runs. Every picture is built from
// fixed seeds or fixed rules, so each run sees the same pixels.
Vb::Surface RandomCanvas(unsigned seed)
{
    Vb::Surface s(560, 360);
    unsigned v = seed;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 560; ++x) {
            // A linear congruential step; v >> 8 keeps 24 bits as the RGB value under an opaque
            // alpha. With seed 1 the first step gives v = 1103527590, whose upper 24 bits are
            // 0x41C67E, so pixel (0, 0) becomes 0xFF41C67E.
            v = v * 1103515245u + 12345u;
            s.image().setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    return s;
}

QImage FloatingObject()
{
    Vb::Surface object = RandomCanvas(2);
    // Two pixels smaller than the card in each direction, then white 16-pixel squares over every
    // other cell: (0, 0) to (15, 15) turn white, (16, 0) keeps its random colour.
    object.resize(558, 358);
    for (int y = 0; y < 358; ++y)
        for (int x = 0; x < 558; ++x)
            if ((x / 16 + y / 16) % 2 == 0)
                object.image().setPixel(x, y, 0xFFFFFFFFu);
    return object.image();
}

Vb::Surface SerpentineMaze()
{
    Vb::Surface s(560, 360, 0xFFFFFF);
    // Walls stand on the odd columns and the gaps alternate: for x = 1, (1 / 2) % 2 is 0, so the
    // wall runs from y = 0 to 358 and leaves the bottom row open; for x = 3 it runs from 1 to 359
    // and leaves the top row open. The even columns join into one winding corridor one pixel wide.
    for (int x = 1; x < 560; x += 2) {
        const bool openAtTop = (x / 2) % 2 == 1;
        for (int y = openAtTop ? 1 : 0; y < (openAtTop ? 360 : 359); ++y)
            s.image().setPixel(x, y, 0xFF000000u);
    }
    return s;
}

Vb::Surface RandomMaze(unsigned seed) { return TestSupport::RandomMaze(560, 360, seed); }

// A function-local static, so it already exists when the initialisers of other files call
// RegisterResult, whatever their order.
static std::vector<std::pair<std::string, std::function<QImage()>>> &Results()
{
    static std::vector<std::pair<std::string, std::function<QImage()>>> results;
    return results;
}

bool RegisterResult(const std::string &benchmark, std::function<QImage()> once)
{
    Results().emplace_back(benchmark, std::move(once));
    return true;
}

// The program folder is set before Main is built, and both live for the whole process; the window
// is never deleted.
Main &SharedMainWindow()
{
    static QTemporaryDir folder;
    static Main *main = [] {
        Files::SetProgramFolder(folder.path());
        return new Main;
    }();
    return *main;
}
} // namespace BenchSupport

static void BM_Baseline_CanvasCopy(benchmark::State &state)
{
    Vb::Surface canvas = BenchSupport::RandomCanvas();
    Vb::Surface undo(560, 360);
    for (auto _ : state) {
        Gdi::BitBlt(undo, 0, 0, 560, 360, canvas, 0, 0, Gdi::SRCCOPY);
        benchmark::DoNotOptimize(undo.image().constBits());
    }
}
BENCHMARK(BM_Baseline_CanvasCopy);

static void BM_FloodFill_WholeCard(benchmark::State &state)
{
    Vb::Surface canvas(560, 360, 0xFFFFFF);
    int i = 0;
    for (auto _ : state) {
        canvas.FillColor = (i++ % 2) ? 0xFFFFFF : 0x0000FF; // alternate so every fill changes the card
        // The target colour is the card's current colour, the opposite of the new fill, so each
        // fill takes back the whole card: on the first pass i is 0, the fill is 0x0000FF and the
        // target is the white card.
        Gdi::ExtFloodFill(canvas, 280, 180, canvas.FillColor == 0xFFFFFF ? 0x0000FF : 0xFFFFFF, Gdi::FLOODFILLSURFACE);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_FloodFill_WholeCard);

namespace {
// The console table as usual, then every figure again as a ratio to one copy
// of the canvas (BM_Baseline_CanvasCopy; keep it in any --benchmark_filter).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times_.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime() * unitNs(r.time_unit));
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double base = 0;
        // rfind at position 0 tests for the prefix, and the last match wins, so a median after the
        // runs becomes the base.
        for (const auto &[name, ns] : times_)
            if (name.rfind("BM_Baseline_CanvasCopy", 0) == 0)
                base = ns;
        // Without the baseline in the run, the ratio table is left out entirely.
        if (base <= 0)
            return;
        std::printf("\nAs a ratio to one copy of the 560 x 360 canvas (%.1f us):\n", base / 1000);
        for (const auto &[name, ns] : times_)
            std::printf("  %-60s %10.1f x\n", name.c_str(), ns / base);
    }

private:
    static double unitNs(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
        // Nanoseconds, and any other unit, count as 1.
        default: return 1;
        }
    }
    std::vector<std::pair<std::string, double>> times_;
};
} // namespace

// With --write-pictures <folder>: writes the pictures the benchmarks work on
// (card.bmp, the random card; object.bmp, the floating object's size of it;
// maze.bmp, the serpentine maze; maze1.bmp ... maze3.bmp, the random mazes of
// those seeds) for a comparison with other programs, and stops.
static int WritePictures(const QString &folder)
{
    const QDir dir(folder);
    // The && chain stops writing after the first save that fails.
    bool ok = BenchSupport::RandomCanvas(1).image().save(dir.filePath(QStringLiteral("card.bmp")), "BMP") &&
              BenchSupport::FloatingObject().save(dir.filePath(QStringLiteral("object.bmp")), "BMP") &&
              BenchSupport::SerpentineMaze().image().save(dir.filePath(QStringLiteral("maze.bmp")), "BMP");
    for (unsigned seed : BenchSupport::MazeSeeds)
        ok = ok && BenchSupport::RandomMaze(seed).image().save(dir.filePath(QStringLiteral("maze%1.bmp").arg(seed)),
                                                               "BMP");
    return ok ? 0 : 1;
}

// With --write-results <folder>: writes what one click of each benchmark that
// registered its result leaves (BenchSupport::RegisterResult), and stops.
static int WriteResults(const QString &folder)
{
    bool ok = true;
    for (const auto &[name, once] : BenchSupport::Results()) {
        // A slash in a name such as BM_FloodFillTool_RandomMaze/3 becomes an underscore, so the
        // file lands in the folder itself and not in a subfolder.
        const QString file = QString::fromStdString(name).replace(QLatin1Char('/'), QLatin1Char('_')) +
                             QStringLiteral(".png");
        // Calling once() ahead of && ok runs every result even after a failure.
        ok = once().save(QDir(folder).filePath(file), "PNG") && ok;
    }
    return ok ? 0 : 1;
}

int main(int argc, char **argv)
{
    // Set before QApplication is built, so the windows can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Omgeving::Inrichten();
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--write-pictures")
        return WritePictures(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--write-results")
        return WriteResults(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::string(argv[1]) == "--regenboog-paren")
        return BenchSupport::RegenboogParen();
    // With four arguments the pause between presses defaults to 0 ms.
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--regenboog-vers")
        return BenchSupport::RegenboogVers(std::atoi(argv[2]), std::atoi(argv[3]), argc == 5 ? std::atoi(argv[4]) : 0);
    if (argc == 4 && std::string(argv[1]) == "--lees")
        return BenchSupport::LeesKosten(argv[2], QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
