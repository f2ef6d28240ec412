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

// The fill tool clicked at (x, y), alternately in red and in white so that
// every click fills the same area again.
void fillTool(benchmark::State &state, const QImage &card, int x, int y)
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(card);
    Algemeen::TekenModus = 8;
    int i = 0;
    BenchSupport::PerClick(state, [&] {
        m.Label20->setBackColor((i++ % 2) ? 0xFFFFFF : 0x0000FF);
        m.Pic_MouseDown(1, 0, x, y);
        m.Pic_MouseUp(1, 0, x, y);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    });
    Algemeen::TekenModus = 0;
}

} // namespace

static void BM_Paste_Normaal(benchmark::State &state) { pasteMenu(state, 3); }
BENCHMARK(BM_Paste_Normaal);

static void BM_Paste_Transparant(benchmark::State &state) { pasteMenu(state, 4); }
BENCHMARK(BM_Paste_Transparant);

static void BM_Paste_ZonderAchtergrond(benchmark::State &state) { pasteMenu(state, 5); }
BENCHMARK(BM_Paste_ZonderAchtergrond);

// The edits of the waiting object: it stays floating, the canvas takes the undo copy.
static void BM_Paste_FlipHorizontaal(benchmark::State &state) { pasteMenu(state, 7); }
BENCHMARK(BM_Paste_FlipHorizontaal);

static void BM_Paste_FlipVertikaal(benchmark::State &state) { pasteMenu(state, 8); }
BENCHMARK(BM_Paste_FlipVertikaal);

static void BM_Paste_Negatief(benchmark::State &state) { pasteMenu(state, 9); }
BENCHMARK(BM_Paste_Negatief);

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

// The fill tool in the random perfect mazes (the argument is the seed).
static void BM_FloodFillTool_RandomMaze(benchmark::State &state)
{
    fillTool(state, BenchSupport::RandomMaze(unsigned(state.range(0))).image(), 0, 0);
}
BENCHMARK(BM_FloodFillTool_RandomMaze)->Apply(BenchSupport::EveryMazeSeed);
