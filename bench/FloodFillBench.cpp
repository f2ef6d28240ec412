// Border-mode flood fill over a card with a drawn shape: the paint-bucket of
// the drawing tools, filling the inside of an outline that holds other colours.
#include "BenchSupport.h"

#include "platform/Gdi.h"

#include <benchmark/benchmark.h>

namespace {

// A card of background noise with a black ring (a circle and a box inside it
// with a gap), so the area inside runs round an obstacle and holds many colours.
Vb::Surface CardWithShape()
{
    Vb::Surface card = BenchSupport::RandomCanvas(3);
    for (int y = 0; y < card.heightPx(); ++y)
        for (int x = 0; x < card.widthPx(); ++x)
            if (card.image().pixel(x, y) == 0xFF000000u)
                card.image().setPixel(x, y, 0xFF010101u); // no stray border pixels in the noise
    card.DrawWidth = 3;
    card.Circle(280, 180, 170, 0x000000);
    card.Line(200, 120, 360, 240, 0x000000, Vb::Surface::Box);
    card.DrawWidth = 1;
    card.Line(280, 120, 281, 120, 0xFFFFFF); // a gap into the box
    return card;
}

} // namespace

static void BM_FloodFill_BorderModeInsideShape(benchmark::State &state)
{
    const Vb::Surface start = CardWithShape();
    Vb::Surface card = start;
    card.FillStyle = Vb::vbFSSolid;
    int i = 0;
    for (auto _ : state) {
        // Alternate two fill colours: every fill passes over the whole inside again.
        card.FillColor = (i++ % 2) ? 0x00FF00 : 0x0000FF;
        Gdi::FloodFill(card, 120, 180, 0x000000);
        benchmark::DoNotOptimize(card.image().constBits());
    }
    int filled = 0;
    for (int y = 0; y < card.heightPx(); ++y)
        for (int x = 0; x < card.widthPx(); ++x)
            filled += card.image().pixel(x, y) == card.image().pixel(120, 180);
    state.counters["pixels"] = filled;
}
BENCHMARK(BM_FloodFill_BorderModeInsideShape);

namespace {

// Both fill modes in a maze of one-pixel corridors from its top-left corner,
// alternately in two colours so that every fill passes over the whole maze.
void surfaceModeIn(benchmark::State &state, Vb::Surface card)
{
    int i = 0;
    for (auto _ : state) {
        const Vb::Color was = (i % 2) ? 0x0000FF : 0xFFFFFF;
        card.FillColor = (i++ % 2) ? 0xFFFFFF : 0x0000FF;
        Gdi::ExtFloodFill(card, 0, 0, was, Gdi::FLOODFILLSURFACE);
        benchmark::DoNotOptimize(card.image().constBits());
    }
}

void borderModeIn(benchmark::State &state, Vb::Surface card)
{
    card.FillStyle = Vb::vbFSSolid;
    int i = 0;
    for (auto _ : state) {
        card.FillColor = (i++ % 2) ? 0x00FF00 : 0x0000FF;
        Gdi::FloodFill(card, 0, 0, 0x000000);
        benchmark::DoNotOptimize(card.image().constBits());
    }
}

// What the first fill of borderModeIn leaves: the maze filled in red up to its black walls.
QImage EersteVullingTotDeRand(Vb::Surface card)
{
    card.FillStyle = Vb::vbFSSolid;
    card.FillColor = 0x0000FF;
    Gdi::FloodFill(card, 0, 0, 0x000000);
    return card.image();
}

} // namespace

// The serpentine maze: about 100,000 spans of one pixel in straight
// corridors, so the cost per span decides.
static void BM_FloodFill_MazeSurfaceMode(benchmark::State &state)
{
    surfaceModeIn(state, BenchSupport::SerpentineMaze());
}
BENCHMARK(BM_FloodFill_MazeSurfaceMode);

static void BM_FloodFill_MazeBorderMode(benchmark::State &state) { borderModeIn(state, BenchSupport::SerpentineMaze()); }
BENCHMARK(BM_FloodFill_MazeBorderMode);
[[maybe_unused]] static const bool randMaze = BenchSupport::RegisterResult(
    "BM_FloodFill_MazeBorderMode", [] { return EersteVullingTotDeRand(BenchSupport::SerpentineMaze()); });

// The random perfect mazes (the argument is the seed): corridors that turn
// every few pixels, branch and end blind, about 100,000 pixels in all.
static void BM_FloodFill_RandomMazeSurfaceMode(benchmark::State &state)
{
    surfaceModeIn(state, BenchSupport::RandomMaze(unsigned(state.range(0))));
}
BENCHMARK(BM_FloodFill_RandomMazeSurfaceMode)->Apply(BenchSupport::EveryMazeSeed);

static void BM_FloodFill_RandomMazeBorderMode(benchmark::State &state)
{
    borderModeIn(state, BenchSupport::RandomMaze(unsigned(state.range(0))));
}
BENCHMARK(BM_FloodFill_RandomMazeBorderMode)->Apply(BenchSupport::EveryMazeSeed);
[[maybe_unused]] static const bool randRandomMaze = [] {
    for (unsigned seed : BenchSupport::MazeSeeds)
        BenchSupport::RegisterResult("BM_FloodFill_RandomMazeBorderMode/" + std::to_string(seed),
                                     [seed] { return EersteVullingTotDeRand(BenchSupport::RandomMaze(seed)); });
    return true;
}();
