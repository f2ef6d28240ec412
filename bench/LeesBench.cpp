// Reading pictures: a shipped background and a photo of 12 megapixels through
// the program's reader, through Qt's own, and the photo through libjpeg alone
// as its command djpeg reads it. And, outside the usual
// table, what one read costs in a freshly started program as a window reads
// it (card_bench --lees).
#include "BenchSupport.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Bibliotheek.h"
#include "objectmakers/DialogForm.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QMimeDatabase>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include <jpeglib.h>

namespace {

QByteArray Bestand(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Achtergrond()
{
    return Bestand(QDir(QStringLiteral(PROGRAM_DIR)).filePath(QStringLiteral("Achtergronden/Patronen/Diagonaal.jpg")));
}

// A photo of 12 megapixels (4000 x 3000) as a camera writes one: colour at
// half resolution, quality 90, a picture whose pixels all differ.
const QByteArray &Foto12MP()
{
    static const QByteArray foto = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        unsigned v = 1;
        for (int y = 0; y < img.height(); ++y) {
            auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                v = v * 1103515245u + 12345u;
                rij[x] = qRgb((x / 16 + (v >> 28)) & 255, (y / 12 + (v >> 27)) & 255, ((x + y) / 28) & 255);
            }
        }
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.write(img);
        return b;
    }();
    return foto;
}

// The program's reader.
void Lees(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const QImage beeld = Beeldlezer::LeesUitBytes(bytes, Bibliotheek::PlaatjeGrens);
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

// Qt's own reader on the same bytes.
void LeesQt(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        const QImage beeld = reader.read();
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

// libjpeg alone, as its own command djpeg decodes: the rows as RGB into one
// buffer, made nothing of.
void LeesLibjpeg(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr fout{};
        info.err = jpeg_std_error(&fout);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<JSAMPLE> rij(std::size_t(info.output_width) * std::size_t(info.output_components));
        JSAMPROW r = rij.data();
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, &r, 1);
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(rij.data());
    }
}

void BM_Lees_Achtergrond(benchmark::State &state) { Lees(state, Achtergrond()); }
void BM_Lees_AchtergrondQt(benchmark::State &state) { LeesQt(state, Achtergrond()); }
void BM_Lees_Foto12MP(benchmark::State &state) { Lees(state, Foto12MP()); }
void BM_Lees_Foto12MPQt(benchmark::State &state) { LeesQt(state, Foto12MP()); }
void BM_Lees_Foto12MPLibjpeg(benchmark::State &state) { LeesLibjpeg(state, Foto12MP()); }
BENCHMARK(BM_Lees_Achtergrond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lees_AchtergrondQt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lees_Foto12MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lees_Foto12MPQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lees_Foto12MPLibjpeg)->Unit(benchmark::kMillisecond);

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The memory this process holds now, and the most it has held, in MiB.
double NuMiB()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
double PiekMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

} // namespace

namespace BenchSupport {

int LeesKosten(const std::string &lezer, const QString &pad)
{
    QTemporaryDir map;
    Files::SetProgramFolder(map.path());
    const QFileInfo bron(pad);
    std::function<bool()> lees;
    std::unique_ptr<Main> main;
    std::unique_ptr<DialogForm> import;
    if (lezer == "paneel") {
        // A click on the background in the library list.
        QDir(map.path()).mkpath(QStringLiteral("Achtergronden/Proef"));
        const QString doel = map.filePath(QStringLiteral("Achtergronden/Proef/") + bron.completeBaseName() +
                                          QStringLiteral(".jpg"));
        if (!QFile::copy(pad, doel))
            return 2;
        main = std::make_unique<Main>();
        main->LoadAchtergrondMappen();
        {
            const QSignalBlocker stil(main->List1);
            main->List1->setCurrentRow(0);
        }
        lees = [&] {
            main->List1_Click();
            return main->PlaatsKnop->isVisibleTo(main.get());
        };
    } else if (lezer == "import") {
        import = std::make_unique<DialogForm>();
        lees = [&] { return import->LaadBestand(pad); };
    } else if (lezer == "plaatje") {
        lees = [&] { return !Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens).isNull(); };
    } else if (lezer == "ontwerp") {
        lees = [&] { return !Beeldlezer::LeesAfbeelding(pad, Bibliotheek::OntwerpGrens).isNull(); };
    } else if (lezer == "plakken") {
        // The file's bytes on the clipboard as another program offers them,
        // under their image type, pasted into the import window.
        import = std::make_unique<DialogForm>();
        const QByteArray bytes = Bestand(pad);
        const QString soort = QMimeDatabase().mimeTypeForData(bytes).name();
        auto *inhoud = new QMimeData;
        inhoud->setData(soort.startsWith(QLatin1String("image/")) ? soort : QStringLiteral("image/png"), bytes);
        QGuiApplication::clipboard()->setMimeData(inhoud);
        lees = [&] {
            import->EditClipboard_Click();
            return !import->Orgineel.isNull();
        };
    } else if (lezer == "qt") {
        // Qt's own reader, its picture turned as the file says.
        lees = [&] {
            QImageReader reader(pad);
            reader.setAutoTransform(true);
            return !reader.read().isNull();
        };
    } else {
        return 2;
    }
    const double voor = NuMiB(), processor = ProcessorMs();
    const bool gelezen = lees();
    std::printf("%s %s: %s, %.0f ms processor time, %.0f MiB above the %.0f MiB before\n", lezer.c_str(),
                bron.fileName().toLocal8Bit().constData(), gelezen ? "read" : "not read", ProcessorMs() - processor,
                PiekMiB() - voor, voor);
    return 0;
}

} // namespace BenchSupport
