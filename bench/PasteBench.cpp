// The paste menu of the floating object and the flood-fill tool, each the
// whole handler a user sets off (undo copy included), on a full-card object.
// Read each figure as a ratio to BM_Baseline_CanvasCopy; "faults" counts the
// page faults of one click.
#include "BenchSupport.h"

#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

namespace {

// A random card with a full-card object waiting over it.
Main &withFloatingObject()
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(BenchSupport::RandomCanvas(1).image());
    m.ExportNaarClipPic(BenchSupport::FloatingObject(), QString());
    return m;
}

void pasteMenu(benchmark::State &state, int index)
{
    Main &m = withFloatingObject();
    BenchSupport::PerClick(state, [&] {
        m.Plak_Click(index);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    });
}

// One click of the fill tool at (x, y) in a colour.
void vulKlik(Main &m, Vb::Color kleur, int x, int y)
{
    Algemeen::TekenModus = 8;
    m.Label20->setBackColor(kleur);
    m.Pic_MouseDown(1, 0, x, y);
    m.Pic_MouseUp(1, 0, x, y);
    Algemeen::TekenModus = 0;
}

// The fill tool clicked at (x, y), alternately in red and in white so that
// every click fills the same area again.
void fillTool(benchmark::State &state, const QImage &card, int x, int y)
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(card);
    int i = 0;
    BenchSupport::PerClick(state, [&] {
        vulKlik(m, (i++ % 2) ? 0xFFFFFF : 0x0000FF, x, y);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    });
}

// What the first click of fillTool leaves at (0, 0) of a card: its fill in red.
QImage EenVulling(const QImage &card)
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(card);
    vulKlik(m, 0x0000FF, 0, 0);
    return m.Pic->surface().image().copy();
}

// Each paste menu item (the Plak index): the three pastes onto the card, then
// the edits of the waiting object, which stays floating while the canvas takes the undo copy.
const std::pair<const char *, int> Plakken[] = {
    {"BM_Paste_Normaal", 3},         {"BM_Paste_Transparant", 4},   {"BM_Paste_ZonderAchtergrond", 5},
    {"BM_Paste_FlipHorizontaal", 7}, {"BM_Paste_FlipVertikaal", 8}, {"BM_Paste_Negatief", 9},
};

// What one paste leaves: the card, or for an edit the object itself.
QImage EenPlak(int index)
{
    Main &m = withFloatingObject();
    m.Plak_Click(index);
    return (index >= 7 ? m.ClipPic : m.Pic)->surface().image().copy();
}

[[maybe_unused]] const bool plakkenGeregistreerd = [] {
    for (const auto &plak : Plakken) {
        const char *name = plak.first;
        const int index = plak.second;
        benchmark::RegisterBenchmark(name, pasteMenu, index);
        BenchSupport::RegisterResult(name, [index] { return EenPlak(index); });
    }
    return true;
}();

} // namespace

// The fill tool on a white card: a click fills the whole card.
static void BM_FloodFillTool_WholeCard(benchmark::State &state)
{
    fillTool(state, Vb::Surface(560, 360, 0xFFFFFF).image(), 280, 180);
}
BENCHMARK(BM_FloodFillTool_WholeCard);

// The fill tool in the serpentine maze: one corridor of one-pixel spans.
static void BM_FloodFillTool_Maze(benchmark::State &state)
{
    fillTool(state, BenchSupport::SerpentineMaze().image(), 0, 0);
}
BENCHMARK(BM_FloodFillTool_Maze);
[[maybe_unused]] static const bool vullingMaze = BenchSupport::RegisterResult(
    "BM_FloodFillTool_Maze", [] { return EenVulling(BenchSupport::SerpentineMaze().image()); });

// The fill tool in the random perfect mazes (the argument is the seed).
static void BM_FloodFillTool_RandomMaze(benchmark::State &state)
{
    fillTool(state, BenchSupport::RandomMaze(unsigned(state.range(0))).image(), 0, 0);
}
BENCHMARK(BM_FloodFillTool_RandomMaze)->Apply(BenchSupport::EveryMazeSeed);
[[maybe_unused]] static const bool vullingRandomMaze = [] {
    for (unsigned seed : BenchSupport::MazeSeeds)
        BenchSupport::RegisterResult("BM_FloodFillTool_RandomMaze/" + std::to_string(seed),
                                     [seed] { return EenVulling(BenchSupport::RandomMaze(seed).image()); });
    return true;
}();
