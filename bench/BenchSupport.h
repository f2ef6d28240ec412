#pragma once
// Every figure is read as a ratio to the baseline: one copy of the 560 x 360 canvas.

#include "platform/Surface.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include <sys/resource.h>

class Main;

namespace BenchSupport {

// A canvas of deterministic random pixels.
Vb::Surface RandomCanvas(unsigned seed = 1);

// The floating object of the paste benchmarks (558 x 358, a full-card object):
// random pixels with a checkerboard of white squares, so that a paste without
// background keys out a real part.
QImage FloatingObject();

// A serpentine maze of 1-pixel corridors on a white card: black walls in
// every odd column, open alternately at the bottom and at the top, so the
// one corridor runs down and up every even column (about 100,000 pixels in
// spans of one pixel each).
Vb::Surface SerpentineMaze();

// The seeds of the random perfect mazes of 1-pixel corridors over the whole
// card (support/RandomMaze.h): corridors that wind, branch and end blind.
inline constexpr unsigned MazeSeeds[] = {1, 2, 3};
Vb::Surface RandomMaze(unsigned seed);
// A benchmark once per maze, the seed as its argument: ->Apply(EveryMazeSeed).
inline void EveryMazeSeed(benchmark::internal::Benchmark *b)
{
    for (unsigned seed : MazeSeeds)
        b->Arg(seed);
}

// What one click of a benchmark leaves on its start pictures, for comparing
// pixels with other programs: `card_bench --write-results <folder>` writes
// each as <benchmark name>.png (a '/' in the name as '_'). Returns true.
bool RegisterResult(const std::string &benchmark, std::function<QImage()> once);

// One main window for the benchmarks that drive it, in a program folder of its own.
Main &SharedMainWindow();

// The minor page faults of this process so far.
inline long PageFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Runs `click` once per iteration and reports its page faults per click: a
// click that takes a fresh whole-card image from the system faults about
// 200 times, one that reuses its images not at all.
template <typename F> void PerClick(benchmark::State &state, F click)
{
    click(); // the first click may set up what the later ones reuse
    const long before = PageFaults();
    for (auto _ : state)
        click();
    state.counters["faults"] =
        benchmark::Counter(double(PageFaults() - before), benchmark::Counter::kAvgIterations);
}

// card_bench --regenboog-vers <min> <max> [<pause>]: in this freshly started
// program, opens the rainbow text window and times its first three Starts on
// 32 767 characters at these sizes, the window waiting <pause> ms between
// them as it does while its user looks (0: the presses follow at once);
// prints on one line each press's time and processor time in ms.
int RegenboogVers(int minimaal, int maximaal, int pauzeMs);
// card_bench --regenboog-paren: for every smallest and largest size the
// lists offer (smallest not above largest), the first three Starts in a
// freshly started program, and Start after Start in a window that has
// waited; in ms and as ratios to one canvas copy, a line per pair.
int RegenboogParen();

// card_bench --lees <reader> <file>: one read of a picture file in this
// freshly started program, as the background panel reads it on a click in its
// list ("paneel"), as the import window loads it ("import"), as the import
// window pastes its bytes offered on the clipboard under their image type
// ("plakken"), as the strips and sheets read theirs ("plaatje"), as the
// open window reads a design ("ontwerp"), or by Qt's own reader ("qt");
// prints whether it was read, the processor time and the peak of memory
// above what the program held before.
int LeesKosten(const std::string &reader, const QString &path);

} // namespace BenchSupport
