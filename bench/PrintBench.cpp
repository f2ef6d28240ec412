// Printing to a PDF file: the nine-card sheet and a catalogue of 57
// backgrounds (two sheets). Read as ratios to BM_Baseline_CanvasCopy.
#include "BenchSupport.h"

#include "modules/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "printing/kern/Catalogus.h"
#include "printing/kern/Kaartvellen.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times two print jobs sent to a PDF file in a temporary folder: the nine-card sheet for one
// random card, and the catalogue of 57 generated JPEG backgrounds. Each benchmark calls NaarPdf
// first, which calls Algemeen::ZetStartwaarden and points the current printer at the PDF printer,
// with bench.pdf in the folder as output. The folder lives only as long as the benchmark function.
// Every iteration clears the printer's recorded calls before it prints.
void NaarPdf(const QTemporaryDir &dir)
{
    Algemeen::ZetStartwaarden();
    Printer &p = Printer::Current();
    p.SelectPrinter(Printer::PdfPrinterName());
    p.SetOutputFile(QDir(dir.path()).filePath(QStringLiteral("bench.pdf")));
}

} // namespace

static void BM_Print9PerA4_Pdf(benchmark::State &state)
{
    QTemporaryDir dir;
    NaarPdf(dir);
    const QImage kaart = BenchSupport::RandomCanvas().image();
    for (auto _ : state) {
        Printer::Current().ClearCalls();
        benchmark::DoNotOptimize(Kaartvellen::Print9PerA4(Printer::Current(), kaart, true, QDateTime::currentDateTime()));
    }
}
BENCHMARK(BM_Print9PerA4_Pdf)->Unit(benchmark::kMillisecond);

static void BM_Catalogus57_Pdf(benchmark::State &state)
{
    QTemporaryDir dir;
    NaarPdf(dir);
    // 57 backgrounds of the card's size in three categories.
    const QString bibliotheek = QDir(dir.path()).filePath(QStringLiteral("Achtergronden"));
    const QStringList categorieen = {QStringLiteral("Natuur"), QStringLiteral("Patronen"), QStringLiteral("Verlopen")};
    for (int i = 0; i < 57; ++i) {
        // With i % 3 the backgrounds go round the three categories in turn, 19 in each, and seed i
        // + 1 gives each one a different picture.
        const QString map = QDir(bibliotheek).filePath(categorieen[i % 3]);
        QDir().mkpath(map);
        BenchSupport::RandomCanvas(unsigned(i + 1)).image().save(QDir(map).filePath(QStringLiteral("b%1.jpg").arg(i)), "JPG", 90);
    }
    // Every dialog request gets vbYes with an empty string, so the catalogue print needs no user.
    Dialogs::SetAnswerer([](const Dialogs::Request &) { return Dialogs::Answer{Dialogs::vbYes, QString()}; });
    for (auto _ : state) {
        Printer::Current().ClearCalls();
        // The count sits inside the loop, so scanning the folders is part of each timed print.
        const int n = Catalogus::TelAchtergronden(bibliotheek, categorieen, QStringLiteral("*.jpg"));
        benchmark::DoNotOptimize(Catalogus::PrintAlleAchtergronden(Printer::Current(), bibliotheek, categorieen,
                                                                   QStringLiteral("*.jpg"), n));
    }
    // The answerer is removed once the loop ends, so later benchmarks meet the dialogs as usual.
    Dialogs::SetAnswerer(nullptr);
}
BENCHMARK(BM_Catalogus57_Pdf)->Unit(benchmark::kMillisecond);
