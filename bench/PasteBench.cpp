// The paste modes of the floating object and the flood-fill tool, each the
// whole handler a user sets off (undo copy included), on a full-card object.
// Read each figure as a ratio to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One main window for all the benchmarks here, in a program folder of its own.
Main &mainWindow()
{
    static QTemporaryDir folder;
    static Main *main = [] {
        Files::SetProgramFolder(folder.path());
        return new Main;
    }();
    return *main;
}

// A random card with a full-card object waiting over it: a white background
// with a random drawing, so that "Zonder achtergrond" keys out a real part.
Main &withFloatingObject()
{
    Main &m = mainWindow();
    m.Pic->surface().setImage(BenchSupport::RandomCanvas(1).image());
    Vb::Surface object = BenchSupport::RandomCanvas(2);
    object.resize(558, 358);
    for (int y = 0; y < 358; ++y)
        for (int x = 0; x < 558; ++x)
            if ((x / 16 + y / 16) % 2 == 0)
                object.image().setPixel(x, y, 0xFFFFFFFFu);
    m.ExportNaarClipPic(object.image(), QString());
    return m;
}

void pasteMode(benchmark::State &state, int index)
{
    Main &m = withFloatingObject();
    for (auto _ : state) {
        m.Plak_Click(index);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    }
}

} // namespace

static void BM_Paste_Normaal(benchmark::State &state) { pasteMode(state, 3); }
BENCHMARK(BM_Paste_Normaal);

static void BM_Paste_Transparant(benchmark::State &state) { pasteMode(state, 4); }
BENCHMARK(BM_Paste_Transparant);

static void BM_Paste_ZonderAchtergrond(benchmark::State &state) { pasteMode(state, 5); }
BENCHMARK(BM_Paste_ZonderAchtergrond);

// The fill tool on a white card: a click fills the whole card, alternately
// red and white so that every click changes every pixel.
static void BM_FloodFillTool_WholeCard(benchmark::State &state)
{
    Main &m = mainWindow();
    m.Pic->surface().BackColor = 0xFFFFFF;
    m.Pic->surface().Cls();
    Algemeen::TekenModus = 8;
    int i = 0;
    for (auto _ : state) {
        m.Label20->setBackColor((i++ % 2) ? 0xFFFFFF : 0x0000FF);
        m.Pic_MouseDown(1, 0, 280, 180);
        m.Pic_MouseUp(1, 0, 280, 180);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_FloodFillTool_WholeCard);
