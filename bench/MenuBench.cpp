// Every whole-card effect as the main window runs it from its menus and
// panels: the handler a click sets off, undo copy included, on a card of
// random pixels. Read each figure as a ratio to BM_Baseline_CanvasCopy (the
// undo copy alone is 1 x); "faults" counts the page faults of one click.
#include "BenchSupport.h"

#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

namespace {

using Klik = void (*)(Main &);

// The random card, then the click once per iteration.
void BM_Menu(benchmark::State &state, Klik click)
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(BenchSupport::RandomCanvas(1).image());
    BenchSupport::PerClick(state, [&] {
        click(m);
        benchmark::DoNotOptimize(m.Pic->surface().image().constBits());
    });
}

// The card that one click leaves on the random card.
QImage EenKlik(Klik click)
{
    Main &m = BenchSupport::SharedMainWindow();
    m.Pic->surface().setImage(BenchSupport::RandomCanvas(1).image());
    click(m);
    return m.Pic->surface().image().copy();
}

// The border's input box, answered with a width of 20.
void BorderOf20(Main &m)
{
    Dialogs::SetAnswerer([](const Dialogs::Request &) { return Dialogs::Answer{Dialogs::vbOK, QStringLiteral("20")}; });
    m.BorderKnop_Click();
    Dialogs::SetAnswerer(nullptr);
}

// The circular gradient with the canvas's pen at width w, as a press on the
// canvas leaves it (the width list starts at 2); the pen goes back afterwards.
void CirkelsMetPen(Main &m, int w)
{
    Vb::Surface &pic = m.Pic->surface();
    const int was = pic.DrawWidth;
    pic.DrawWidth = w;
    m.GradientRichting_Click(5);
    pic.DrawWidth = was;
}

// Each menu item or panel click as a user sets it off.
const std::pair<const char *, Klik> Kliks[] = {
    // ---- the filter menu
    {"Grijswaarden", [](Main &m) { m.FilterMenu_Click(1); }},
    {"Spiegelbeeld", [](Main &m) { m.FilterMenu_Click(2); }},
    {"Rotatie180Graden", [](Main &m) { m.FilterMenu_Click(3); }},
    // Opening the submenu takes the undo copy, the item swaps.
    {"KleurwisselingBGR", [](Main &m) {
        m.FilterMenu_Click(4);
        m.Wisseling_Click(5);
    }},
    {"Sepia", [](Main &m) { m.FilterMenu_Click(5); }},
    {"Negatief", [](Main &m) { m.FilterMenu_Click(6); }},
    {"Pentekening", [](Main &m) { m.FilterMenu_Click(7); }},
    {"Neoneffect", [](Main &m) { m.FilterMenu_Click(10); }},

    // ---- the raster of the Tools menu
    {"RasterStep2", [](Main &m) { m.Stappen_Click(2); }},

    // ---- the gradient panel
    {"GradientTop", [](Main &m) { m.GradientRichting_Click(0); }},
    {"GradientLinks", [](Main &m) { m.GradientRichting_Click(1); }},
    {"GradientLinksboven", [](Main &m) { m.GradientRichting_Click(4); }},
    {"GradientCirculair", [](Main &m) { m.GradientRichting_Click(5); }},
    {"GradientCirculairPen2", [](Main &m) { CirkelsMetPen(m, 2); }},
    {"GradientCirculairPen9", [](Main &m) { CirkelsMetPen(m, 9); }},
    {"GradientRechts50", [](Main &m) { m.GradientRichting_Click(7); }},
    // One step of the rotation slider (no undo copy), alternately 44 and 45 degrees.
    {"RotatieSchuif", [](Main &m) { m.HScroll8->setValue(m.HScroll8->value() == 45 ? 44 : 45); }},

    // ---- the fade and border panel
    // The fade over the whole card (band 100%), from the west and from the north.
    {"TransparantWestOost", [](Main &m) {
        m.HScroll5->setValue(100);
        m.SoortRichting_Click(1);
    }},
    {"TransparantNoordZuid", [](Main &m) {
        m.HScroll5->setValue(100);
        m.SoortRichting_Click(3);
    }},
    {"Border20", BorderOf20},
};

[[maybe_unused]] const bool registered = [] {
    for (const auto &k : Kliks) {
        const std::string name = std::string("BM_Menu/") + k.first;
        const Klik klik = k.second;
        benchmark::RegisterBenchmark(name.c_str(), BM_Menu, klik);
        BenchSupport::RegisterResult(name, [klik] { return EenKlik(klik); });
    }
    return true;
}();

} // namespace
