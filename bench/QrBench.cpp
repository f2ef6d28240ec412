// The QR-code window's two generations and the star window's redraw, each the
// whole handler a user sets off. Read each figure as a ratio to
// BM_Baseline_CanvasCopy.
#include "objectmakers/QRCodeForm.h"
#include "objectmakers/SterForm.h"
#include "platform/Files.h"
#include "platform/QrLib.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString Url = QStringLiteral("https://www.voorbeeld.nl/visitekaartje?naam=Jansen&tel=0612345678");

// One QR-code window for all the benchmarks here, in a program folder of its own.
QRCodeForm &qrVenster()
{
    static QTemporaryDir folder;
    static QRCodeForm *form = [] {
        Files::SetProgramFolder(folder.path());
        auto *f = new QRCodeForm;
        f->Text1->setText(Url);
        return f;
    }();
    return *form;
}

} // namespace

// "Generate" at 150 x 150, level H: encode, draw, write the file, read it back and show it.
static void BM_QRCode_Generate150(benchmark::State &state)
{
    QRCodeForm &f = qrVenster();
    f.Option1[2]->setChecked(true);
    f.Combo1->setCurrentIndex(3);
    for (auto _ : state) {
        f.GenerateKnop_Click();
        benchmark::DoNotOptimize(f.Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_QRCode_Generate150);

// "Fast": the 200 x 200 file, read back and reduced into the 150 x 150 view.
static void BM_QRCode_Fast(benchmark::State &state)
{
    QRCodeForm &f = qrVenster();
    for (auto _ : state) {
        f.FastKnop_Click();
        benchmark::DoNotOptimize(f.Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_QRCode_Fast);

// The code alone, without the file: encode and draw at 150 x 150.
static void BM_QrLib_CodeerEnTeken150(benchmark::State &state)
{
    for (auto _ : state) {
        const auto s = QrLib::Codeer(Url, 3, QrLib::Automatisch);
        QImage beeld = QrLib::Teken(*s, 150, 150, 0xFFFFFF, 0, 5);
        benchmark::DoNotOptimize(beeld.constBits());
    }
}
BENCHMARK(BM_QrLib_CodeerEnTeken150);

// The star's redraw at the largest thickness (1200 fan lines), as on every slider drag.
static void BM_Ster_TekenSter_Dikst(benchmark::State &state)
{
    static SterForm *form = new SterForm;
    form->HScroll1->setValue(150);
    for (auto _ : state) {
        form->TekenSter();
        benchmark::DoNotOptimize(form->Pic->surface().image().constBits());
    }
}
BENCHMARK(BM_Ster_TekenSter_Dikst);
