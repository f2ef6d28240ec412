// The reading of JPEG files on libjpeg: pixel for pixel what Qt's own reader
// made of them, and a scan limit that counts the scans the decoder itself
// meets, whatever lies between them.
#include "pictures/JpegLib.h"

#include "support/JpegSupport.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <jpeglib.h>

using ImportTest::JpegBytes;
using JpegLib::Fout;
using JpegLib::Lezer;

namespace {

// ---------------------------------------------------------------- references

// What Qt's JPEG reader makes of the bytes, turned as their camera noted: how
// every reader read them before, with the orientation applied.
QImage qtLeest(const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    return reader.read();
}

// A decode on libjpeg without any limit: as Qt's reader runs it, on through
// the end of the picture to its end marker, or as the program's reader runs
// it (`totLaatsteRij`), which ends a picture of one scan with its last row.
// Whether it reads the picture, how many scans the decoder met on the way,
// and, of grey and colour, the picture it decoded (as the program's reader
// makes it: grey as grey, colour as RGB32).
struct Ongeremd {
    bool gelezen;
    int scans;
    QImage beeld;
};

struct TelFout {
    jpeg_error_mgr mgr;
    std::jmp_buf terug;
};
struct Teller {
    jpeg_progress_mgr mgr;
    int meeste;
};

extern "C" {
static void telTerug(j_common_ptr info) { std::longjmp(reinterpret_cast<TelFout *>(info->err)->terug, 1); }
static void stil(j_common_ptr) {}
static void tel(j_common_ptr info)
{
    auto *teller = reinterpret_cast<Teller *>(info->progress);
    teller->meeste = std::max(teller->meeste, reinterpret_cast<j_decompress_ptr>(info)->input_scan_number);
}
}

// No object with a destructor in this frame: an error jumps back into it. The
// rows go to `rijen`, from the decoder's pool that lasts until it is destroyed
// (its picture's own goes at the end of the picture).
bool ongeremdGelezen(jpeg_decompress_struct &info, TelFout &fout, Teller &teller, const QByteArray &jpeg,
                     bool totLaatsteRij, JSAMPARRAY &rijen)
{
    if (setjmp(fout.terug))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &teller.mgr;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_calc_output_dimensions(&info);
    const bool vorm = info.output_components == 1 || info.output_components == 3 ||
                      (info.output_components == 4 && info.out_color_space == JCS_CMYK);
    if (!vorm)
        return false;
    if (info.out_color_space == JCS_RGB) {
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_calc_output_dimensions(&info);
    }
    jpeg_start_decompress(&info);
    rijen = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_PERMANENT,
                                      info.output_width * JDIMENSION(info.output_components), info.output_height);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rijen + info.output_scanline, 1);
    if (!totLaatsteRij)
        jpeg_finish_decompress(&info);
    return true;
}

Ongeremd ongeremd(const QByteArray &jpeg, bool totLaatsteRij = false)
{
    jpeg_decompress_struct info{};
    TelFout fout{};
    Teller teller{};
    teller.mgr.progress_monitor = tel;
    info.err = jpeg_std_error(&fout.mgr);
    fout.mgr.error_exit = telTerug;
    fout.mgr.output_message = stil;
    JSAMPARRAY rijen = nullptr;
    const bool gelezen = ongeremdGelezen(info, fout, teller, jpeg, totLaatsteRij, rijen);
    const int scans = std::max(teller.meeste, info.input_scan_number);
    QImage beeld;
    if (gelezen && (info.out_color_space == JCS_GRAYSCALE || info.out_color_space == JCS_EXT_BGRA)) {
        const bool grijs = info.out_color_space == JCS_GRAYSCALE;
        beeld = QImage(int(info.output_width), int(info.output_height),
                       grijs ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        for (int y = 0; y < beeld.height(); ++y)
            std::memcpy(beeld.scanLine(y), rijen[y], std::size_t(beeld.width()) * (grijs ? 1 : 4));
    }
    jpeg_destroy_decompress(&info);
    return {gelezen, scans, beeld};
}

// What libjpeg itself makes of the bytes at 1/`deler` of their size, each
// pixel as RGB32 (grey as well), row by row with jpeg_read_scanlines.
QImage libjpegLeest(const QByteArray &jpeg, int deler)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr fout{};
    info.err = jpeg_std_error(&fout);
    fout.output_message = stil;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    info.scale_num = 1;
    info.scale_denom = unsigned(deler);
    jpeg_start_decompress(&info);
    QImage uit(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rij = uit.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &rij, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return uit;
}

// ---------------------------------------------------------------- hand-made files

// A picture whose pixels all differ a little, so that a decoder that went
// astray anywhere shows.
QImage Verloop(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) & 255));
    return img;
}

// A progressive JPEG coded arithmetically (ten scans, the colour at half resolution).
QByteArray ArithmetischeJpeg(const QImage &beeld)
{
    return ImportTest::JpegVan(beeld, [](jpeg_compress_struct &c) {
        c.arith_code = TRUE;
        jpeg_simple_progression(&c);
    });
}

// The JPEG with an EXIF segment that says the camera was held on its side
// (orientation 6: turn a quarter to the right to view).
QByteArray MetExifStand(const QByteArray &jpeg) { return ImportTest::MetOrientatie(jpeg, 6); }

// A JPEG taken apart at its scans: everything before the first scan, then each
// scan from its start-of-scan marker up to the next one (its coded data and the
// tables of the next scan), then the end of the image.
struct Delen {
    QByteArray kop;
    std::vector<QByteArray> scans;
    QByteArray eind;
    QByteArray heel() const
    {
        QByteArray b = kop;
        for (const QByteArray &s : scans)
            b += s;
        return b + eind;
    }
};

Delen InScans(const QByteArray &jpeg)
{
    // Written by libjpeg: a start-of-scan marker never stands in coded data,
    // and the file ends in its end-of-image marker.
    Delen d;
    const QByteArray sos("\xFF\xDA", 2);
    qsizetype p = jpeg.indexOf(sos);
    d.kop = jpeg.left(p);
    while (p >= 0) {
        const qsizetype volgende = jpeg.indexOf(sos, p + 2);
        d.scans.push_back(jpeg.mid(p, (volgende < 0 ? jpeg.size() - 2 : volgende) - p));
        p = volgende;
    }
    d.eind = jpeg.right(2);
    return d;
}

// The start-of-scan segment of a scan: the scan without its coded data.
QByteArray ScanKop(const QByteArray &scan) { return scan.left(2 + (uchar(scan[2]) << 8 | uchar(scan[3]))); }

// A file of `voor`, then `nullen` zero bytes as a file grown by truncate holds
// them (they take no memory here), then `na`; it counts the bytes read from it.
class Telbestand : public QIODevice {
public:
    Telbestand(const QByteArray &voor, qint64 nullen, const QByteArray &na = QByteArray())
        : voor_(voor), nullen_(nullen), na_(na)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 gelezen() const { return gelezen_; }
    void telOpnieuw() { gelezen_ = 0; }
    bool isSequential() const override { return false; }
    qint64 size() const override { return voor_.size() + nullen_ + na_.size(); }

protected:
    qint64 readData(char *data, qint64 meeste) override
    {
        const qint64 begin = pos(), n = std::clamp<qint64>(size() - begin, 0, meeste);
        const qint64 nulVanaf = voor_.size(), naVanaf = voor_.size() + nullen_;
        for (qint64 i = 0; i < n;) {
            const qint64 p = begin + i;
            qint64 stuk = n - i;
            if (p < nulVanaf) {
                stuk = std::min(stuk, nulVanaf - p);
                std::memcpy(data + i, voor_.constData() + p, std::size_t(stuk));
            } else if (p < naVanaf) {
                stuk = std::min(stuk, naVanaf - p);
                std::memset(data + i, 0, std::size_t(stuk));
            } else {
                std::memcpy(data + i, na_.constData() + (p - naVanaf), std::size_t(stuk));
            }
            i += stuk;
        }
        gelezen_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray voor_;
    qint64 nullen_;
    QByteArray na_;
    qint64 gelezen_ = 0;
};

// A picture of noise, every pixel of every channel drawn anew: the most coded
// data a JPEG writer makes of a picture.
QImage Ruis(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 v = 7;
    for (int y = 0; y < h; ++y) {
        auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            v = v * 1664525u + 1013904223u;
            rij[x] = 0xFF000000u | (v >> 8);
        }
    }
    return img;
}

// ---------------------------------------------------------------- tests

class JpegLezen : public ::testing::Test {
protected:
    // Qt's reader says in warnings what it passes over; here that is the point.
    void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false")); }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }
    static constexpr qint64 Ruim = qint64(1) << 24;
};

TEST_F(JpegLezen, PixelForPixelWhatQtsOwnReaderMadeOfIt)
{
    std::vector<std::pair<QString, QByteArray>> gevallen;
    // Every background the program ships.
    QDirIterator it(QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Achtergronden")),
                    {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gevallen.emplace_back(it.fileName(), f.readAll());
    }
    ASSERT_GE(gevallen.size(), 20u);
    const QImage verloop = Verloop(61, 37);
    const QByteArray basis = JpegBytes(verloop, false), progressief = JpegBytes(verloop, true);
    const QByteArray grijs = JpegBytes(verloop.convertToFormat(QImage::Format_Grayscale8), true);
    gevallen.insert(gevallen.end(), {
        {QStringLiteral("baseline"), basis},
        {QStringLiteral("progressive"), progressief},
        {QStringLiteral("grey, progressive"), grijs},
        {QStringLiteral("grey, baseline"), JpegBytes(verloop.convertToFormat(QImage::Format_Grayscale8), false)},
        {QStringLiteral("CMYK"), ImportTest::CmykJpeg(45, 29, JCS_CMYK)},
        {QStringLiteral("YCCK"), ImportTest::CmykJpeg(45, 29, JCS_YCCK)},
        {QStringLiteral("an EXIF orientation"), MetExifStand(basis)},
        {QStringLiteral("baseline cut in half"), basis.left(basis.size() / 2)},
        {QStringLiteral("progressive cut in half"), progressief.left(progressief.size() / 2)},
        {QStringLiteral("grey cut before its last scans"), grijs.left(grijs.lastIndexOf(QByteArray("\xFF\xDA", 2)))},
    });
    for (const auto &[naam, bytes] : gevallen) {
        const QImage qt = qtLeest(bytes);
        ASSERT_FALSE(qt.isNull()) << naam.toStdString();
        const QImage gelezen = ImportTest::JpegLees(bytes);
        EXPECT_EQ(gelezen.format(), qt.format()) << naam.toStdString();
        EXPECT_EQ(gelezen, qt) << naam.toStdString();
        EXPECT_EQ(ImportTest::JpegKop(bytes).getoond(), qt.size()) << naam.toStdString();
    }
    // The orientation a camera noted is applied: stored on its side, shown upright.
    EXPECT_EQ(ImportTest::JpegKop(MetExifStand(basis)).maat, QSize(61, 37));
    EXPECT_EQ(ImportTest::JpegLees(MetExifStand(basis)).size(), QSize(37, 61));
}

TEST_F(JpegLezen, CommentAndApplicationSegmentsArePassedOverNotKept)
{
    // Tens of thousands of small comment and EXIF segments before the first
    // scan: kept, each new one would walk the list of those before it.
    const QImage verloop = Verloop(24, 16);
    const QByteArray jpeg = JpegBytes(verloop, false);
    QByteArray vol = jpeg.left(2) + QByteArray("\xFF\xFE\x00\x07Hallo", 9);
    for (int i = 0; i < 20000; ++i)
        vol += QByteArray("\xFF\xFE\x00\x02\xFF\xE1\x00\x02", 8);
    vol += jpeg.mid(2);
    EXPECT_EQ(ImportTest::JpegKop(vol).maat, QSize(24, 16));
    const QImage gelezen = ImportTest::JpegLees(vol);
    EXPECT_EQ(gelezen, ImportTest::JpegLees(jpeg));
    EXPECT_EQ(gelezen, qtLeest(jpeg));
    EXPECT_TRUE(gelezen.textKeys().isEmpty()); // nothing of the comments was kept
}

TEST_F(JpegLezen, TheScansPassOverNoMoreBlocksThanTheirBudget)
{
    // Ten scans over 16 x 16 pixels with the colour at half resolution: four
    // blocks of brightness and one of each colour, 32 blocks passed over in all
    // (the first and the seventh scan pass over all six); arithmetically
    // coded, each counts ten times.
    const QImage verloop = Verloop(16, 16);
    const QByteArray huffman = JpegBytes(verloop, true), arithmetisch = ArithmetischeJpeg(verloop);
    const struct {
        const char *naam;
        const QByteArray &bytes;
        qint64 werk;
    } gevallen[] = {{"Huffman", huffman, 32}, {"arithmetic", arithmetisch, 320}};
    for (const auto &g : gevallen) {
        ASSERT_EQ(ongeremd(g.bytes).scans, 10) << g.naam;
        const QImage qt = qtLeest(g.bytes);
        ASSERT_FALSE(qt.isNull()) << g.naam;
        EXPECT_EQ(ImportTest::JpegLees(g.bytes, {256, g.werk}), qt) << g.naam;
        EXPECT_TRUE(ImportTest::JpegLees(g.bytes, {256, g.werk - 1}).isNull()) << g.naam;
        EXPECT_TRUE(ImportTest::JpegLees(g.bytes, {9, g.werk}).isNull()) << g.naam;
    }

    // By default 2^25 blocks. The same scans declared over 4096 x 4096 pixels
    // pass over 2^21 (2^18 blocks of brightness); each refinement of the
    // brightness repeated after them over 2^18 more: 120 fit, the 121st not.
    const Delen d = InScans(ImportTest::GrootVerklaard(huffman, 4096, 4096));
    auto metHerhalingen = [&d](int n) {
        Delen k = d;
        for (int i = 0; i < n; ++i)
            k.eind.prepend(ScanKop(d.scans.back()));
        return k.heel();
    };
    EXPECT_EQ(ImportTest::JpegLees(metHerhalingen(120)).size(), QSize(4096, 4096));
    EXPECT_TRUE(ImportTest::JpegLees(metHerhalingen(121)).isNull());

    // And at most 256 scans, whatever the size: a picture of 16 x 16 pixels
    // with a comment segment of length 0 before 2000 empty scans, each a few
    // bytes that cost the decoder a pass over every block of the picture.
    const Delen klein = InScans(huffman);
    QByteArray b = klein.kop;
    for (const QByteArray &s : klein.scans)
        b += s;
    b += QByteArray("\xFF\xEF\x00\x00", 4);
    for (int i = 0; i < 2000; ++i)
        b += ScanKop(klein.scans.back());
    b += klein.eind;
    EXPECT_EQ(ongeremd(b).scans, 2010);
    EXPECT_TRUE(ImportTest::JpegLees(b).isNull());
    EXPECT_EQ(ImportTest::JpegLees(b, {2010, Ruim}), qtLeest(b));
    EXPECT_EQ(ImportTest::JpegLees(b, {2010, Ruim}).size(), QSize(16, 16));
}

TEST_F(JpegLezen, TheScanLimitCountsWhatTheDecoderMeetsOverMarkerChains)
{
    struct Stuk {
        const char *naam;
        QByteArray bytes;
    };
    const std::vector<Stuk> stukken = {
        {"a comment of length 0", QByteArray("\xFF\xFE\x00\x00", 4)},
        {"a comment of length 1", QByteArray("\xFF\xFE\x00\x01", 4)},
        {"a comment of length 2", QByteArray("\xFF\xFE\x00\x02", 4)},
        {"a comment of length 0xFFFF", QByteArray("\xFF\xFE\xFF\xFF", 4)},
        {"APP15 of length 0", QByteArray("\xFF\xEF\x00\x00", 4)},
        {"APP1 of length 1", QByteArray("\xFF\xE1\x00\x01", 4)},
        {"a comment holding a start of scan", QByteArray("\xFF\xFE\x00\x06\xFF\xDA\x00\x0C", 8)},
        {"fill bytes", QByteArray("\xFF\xFF\xFF", 3)},
        {"stray bytes", QByteArray("abc")},
        {"a restart marker", QByteArray("\xFF\xD0", 2)},
        {"a far restart marker", QByteArray("\xFF\xD5", 2)},
        {"the reserved marker 0x7A", QByteArray("\xFF\x7A", 2)},
        {"the reserved marker 0x01", QByteArray("\xFF\x01", 2)},
        {"a restart interval", QByteArray("\xFF\xDD\x00\x04\x00\x01", 6)},
        {"a restart interval of length 0", QByteArray("\xFF\xDD\x00\x00", 4)},
        {"an end of image", QByteArray("\xFF\xD9", 2)},
    };
    // A restart interval of one unit: coded data written without restarts then
    // never holds the restart marker the decoder looks for.
    const QByteArray dri("\xFF\xDD\x00\x04\x00\x01", 6);
    const QImage verloop = Verloop(16, 16);
    const std::pair<const char *, QByteArray> bronnen[] = {
        {"progressive", JpegBytes(verloop, true)},
        {"progressive grey", JpegBytes(verloop.convertToFormat(QImage::Format_Grayscale8), true)},
        {"baseline", JpegBytes(verloop, false)},
    };
    std::vector<std::pair<std::string, QByteArray>> ketens;
    for (const auto &[bron, jpeg] : bronnen) {
        const Delen d = InScans(jpeg);
        const int n = int(d.scans.size());
        for (const bool metDri : {false, true}) {
            const std::string voor = std::string(bron) + (metDri ? ", restart interval" : "") + ": ";
            Delen basis = d;
            if (metDri)
                basis.kop.insert(2, dri);
            ketens.emplace_back(voor + "as written", basis.heel());
            // Each piece after the start, before the first scan, between scans,
            // before the end, and inside the coded data of a scan.
            for (const Stuk &s : stukken) {
                const QByteArray &stuk = s.bytes;
                const std::string naam = voor + s.naam;
                Delen k = basis;
                k.kop.insert(2 + (metDri ? dri.size() : 0), stuk);
                ketens.emplace_back(naam + " after the start", k.heel());
                k = basis;
                k.kop += stuk;
                ketens.emplace_back(naam + " before the first scan", k.heel());
                for (int i : {1, n / 2, n - 1}) {
                    if (i < 1 || i >= n)
                        continue;
                    k = basis;
                    k.scans[std::size_t(i)].prepend(stuk);
                    ketens.emplace_back(naam + " before scan " + std::to_string(i), k.heel());
                }
                k = basis;
                k.eind.prepend(stuk);
                ketens.emplace_back(naam + " before the end", k.heel());
                for (int i : {0, n / 2}) {
                    k = basis;
                    QByteArray &scan = k.scans[std::size_t(i)];
                    const qsizetype data = ScanKop(scan).size();
                    qsizetype plek = data + std::min<qsizetype>(2, scan.size() - data);
                    while (plek > data && uchar(scan[plek - 1]) == 0xFF)
                        --plek; // not between a 0xFF and its stuffed zero
                    scan.insert(plek, stuk);
                    ketens.emplace_back(naam + " inside the data of scan " + std::to_string(i), k.heel());
                }
                // Before many empty scans: the walk-around of the old second count.
                k = basis;
                k.eind.prepend(stuk + ScanKop(d.scans.back()).repeated(40));
                ketens.emplace_back(naam + " before 40 empty scans", k.heel());
            }
            for (int extra : {1, 2, 5, 40}) {
                Delen k = basis;
                for (int i = 0; i < extra; ++i)
                    k.scans.push_back(d.scans.back());
                ketens.emplace_back(voor + std::to_string(extra) + " scans more", k.heel());
            }
            const QByteArray heel = basis.heel();
            for (qsizetype lengte = 2; lengte < heel.size(); lengte += 5)
                ketens.emplace_back(voor + "cut after " + std::to_string(lengte) + " bytes", heel.left(lengte));
        }
    }
    ASSERT_GT(ketens.size(), 1000u);

    const int grenzen[] = {1, 2, 3, 5, 6, 9, 10, 11, 12, 20, 50, 256};
    int gelezen = 0, geweigerd = 0, nietTotHetEind = 0;
    for (const auto &[naam, bytes] : ketens) {
        const Ongeremd o = ongeremd(bytes), totRij = ongeremd(bytes, true);
        const QImage qt = qtLeest(bytes);
        // The decoder without a limit reads exactly what Qt's reader read.
        ASSERT_EQ(o.gelezen, !qt.isNull()) << naam;
        ASSERT_TRUE(totRij.gelezen || !o.gelezen) << naam;
        if (!qt.isNull()) {
            ASSERT_EQ(o.beeld, qt) << naam;
        }
        // The reader meets the scans up to the last row and reads the picture
        // decoded up to there: a picture of one scan whatever follows its data
        // (more scans, a broken segment).
        if (totRij.gelezen && (!o.gelezen || totRij.scans < o.scans))
            ++nietTotHetEind;
        for (int grens : grenzen) {
            const QImage beeld = ImportTest::JpegLees(bytes, {grens, Ruim});
            const bool verwacht = totRij.gelezen && totRij.scans <= grens;
            ASSERT_EQ(!beeld.isNull(), verwacht) << naam << ": " << totRij.scans << " scans, limit " << grens;
            if (verwacht) {
                ASSERT_EQ(beeld, totRij.beeld) << naam << ", limit " << grens;
                if (!qt.isNull()) {
                    ASSERT_EQ(beeld, qt) << naam << ", limit " << grens;
                }
                ++gelezen;
            } else if (totRij.gelezen) {
                ++geweigerd;
            }
        }
    }
    // Both sides of the limit are met often, and pictures of one scan that
    // are read without what follows their data.
    EXPECT_GT(gelezen, 1000);
    EXPECT_GT(geweigerd, 1000);
    EXPECT_GT(nietTotHetEind, 50);
}

TEST_F(JpegLezen, APictureWithoutItsEndMarkerIsNotReadOnThroughWhatFollowsIt)
{
    // A JPEG whose end marker was cut off, followed by a gibibyte of zeros as
    // a file grown by truncate holds them: a decoder that looks for the end
    // marker passes over every one of them. A picture of one scan is read up
    // to its last row, and a buffer's worth further at the most; one of
    // several scans, whose decoder reads its scans before the first row, up
    // to the budget of its blocks. Each read the same: whole, or row by row.
    const QImage verloop = Verloop(61, 37);
    const QImage grijs = verloop.convertToFormat(QImage::Format_Grayscale8);
    const qint64 staart = qint64(1) << 30;
    const std::pair<const char *, QByteArray> gevallen[] = {
        {"baseline", JpegBytes(verloop, false)},
        {"progressive", JpegBytes(verloop, true)},
        {"grey, baseline", JpegBytes(grijs, false)},
        {"grey, progressive", JpegBytes(grijs, true)},
        {"colour in scans of their own", ImportTest::Comprimeer(
                                             61, 37, 3, JCS_RGB,
                                             [](jpeg_compress_struct &c) {
                                                 // One scan for each component: several scans, not progressive.
                                                 static jpeg_scan_info scans[3];
                                                 for (int i = 0; i < 3; ++i)
                                                     scans[i] = {1, {i, 0, 0, 0}, 0, 63, 0, 0};
                                                 c.scan_info = scans;
                                                 c.num_scans = 3;
                                             },
                                             [&verloop](int y, JSAMPLE *rij) {
                                                 for (int x = 0; x < 61; ++x) {
                                                     const QRgb p = verloop.pixel(x, y);
                                                     rij[3 * x] = JSAMPLE(qRed(p));
                                                     rij[3 * x + 1] = JSAMPLE(qGreen(p));
                                                     rij[3 * x + 2] = JSAMPLE(qBlue(p));
                                                 }
                                             })},
    };
    for (const auto &[naam, jpeg] : gevallen) {
        ASSERT_TRUE(jpeg.endsWith(QByteArray("\xFF\xD9", 2))) << naam;
        const QImage qt = qtLeest(jpeg);
        ASSERT_FALSE(qt.isNull()) << naam;
        Telbestand bestand(jpeg.chopped(2), staart);
        JpegLib::Lezer lezer(&bestand);
        const JpegLib::Kop kop = lezer.kop();
        EXPECT_EQ(kop.meerdereScans, std::string(naam) != "baseline" && std::string(naam) != "grey, baseline")
            << naam;
        const qint64 meeste = kop.meerdereScans ? JpegLib::MeesteBytes(kop) : jpeg.size() + (1 << 16);
        ASSERT_LT(JpegLib::MeesteBytes(kop), staart / 32) << naam;
        EXPECT_EQ(lezer.lees(), qt) << naam;
        EXPECT_LE(bestand.gelezen(), meeste) << naam;
        for (const int deler : {1, 8}) {
            bestand.telOpnieuw();
            int rijen = 0;
            EXPECT_TRUE(lezer.leesRijen([&rijen](int, const QRgb *, int) { ++rijen; }, deler)) << naam;
            EXPECT_EQ(rijen, (37 + deler - 1) / deler) << naam;
            EXPECT_LE(bestand.gelezen(), meeste) << naam << ", 1/" << deler;
        }
    }
}

TEST_F(JpegLezen, AStretchInWhichTheDecoderGetsNoFurtherTakesNoMoreThanARowOfBlocks)
{
    // A progressive picture of a million blocks, whose budget (a gibibyte)
    // would let a tail without an end marker be read on for as long: the
    // decoder reads every scan before the first row, and then passes over
    // the zeros looking for the next marker. What it takes once it gets no
    // further is a row of blocks and the room of the headers, some 17 MB,
    // and the picture is whole. Zeros before its last scan, within that, are
    // passed over and the last scan read; past it, the stream ends there as
    // a file cut short.
    QImage grijs(8192, 8192, QImage::Format_Grayscale8);
    for (int y = 0; y < grijs.height(); ++y)
        std::memset(grijs.scanLine(y), y * 255 / grijs.height(), std::size_t(grijs.width()));
    const QByteArray jpeg = JpegBytes(grijs, true);
    const JpegLib::Kop kop = ImportTest::JpegKop(jpeg);
    ASSERT_TRUE(kop.meerdereScans);
    ASSERT_GT(JpegLib::MeesteBytes(kop), qint64(1) << 30);
    const QImage heel = qtLeest(jpeg);
    ASSERT_FALSE(heel.isNull());
    const qint64 stap = (qint64(17) << 20) + (1 << 16); // the room, a row of 1024 blocks, a buffer
    {
        Telbestand bestand(jpeg.chopped(2), qint64(1) << 30);
        JpegLib::Lezer lezer(&bestand);
        EXPECT_EQ(lezer.lees(), heel);
        EXPECT_LE(bestand.gelezen(), jpeg.size() + stap);
    }
    const qsizetype laatste = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray voor = jpeg.left(laatste), na = jpeg.mid(laatste);
    for (const qint64 nullen : {qint64(8) << 20, qint64(1) << 30}) {
        Telbestand bestand(voor, nullen, na);
        JpegLib::Lezer lezer(&bestand);
        const QImage beeld = lezer.lees();
        EXPECT_LE(bestand.gelezen(), voor.size() + stap) << nullen;
        if (nullen < stap)
            EXPECT_EQ(beeld, heel) << nullen;
        else
            EXPECT_NE(beeld, heel) << nullen;
    }
}

TEST_F(JpegLezen, StrayBytesBeforeAMarkerCountAgainstWhatAReadMayTake)
{
    // Zeros between a JPEG's tables and its scan, which the decoder passes
    // over byte by byte looking for the next marker: of a gibibyte of them it
    // reads no more than the room before the first scan, and finds no scan.
    const QImage verloop = Verloop(61, 37);
    const QByteArray jpeg = JpegBytes(verloop, false);
    const QImage qt = qtLeest(jpeg);
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray tabellen = jpeg.left(sos), scan = jpeg.mid(sos);
    const qint64 kopRuimte = JpegLib::MeesteBytes(JpegLib::Kop{});
    {
        Telbestand bestand(tabellen, qint64(1) << 30, scan);
        JpegLib::Lezer lezer(&bestand);
        EXPECT_FALSE(lezer.kop().maat.isValid());
        EXPECT_TRUE(lezer.lees().isNull());
        EXPECT_LE(bestand.gelezen(), kopRuimte);
    }
    // That room holds the headers up to the last byte of the scan's own:
    // then the picture reads whole; a byte more and it does not.
    const qint64 kopVol = kopRuimte - sos - ScanKop(scan).size();
    for (const qint64 nullen : {kopVol, kopVol + 1}) {
        Telbestand bestand(tabellen, nullen, scan);
        JpegLib::Lezer lezer(&bestand);
        const QImage beeld = lezer.lees();
        if (nullen == kopVol) {
            EXPECT_EQ(beeld, qt);
        } else {
            EXPECT_NE(beeld, qt);
        }
        EXPECT_LE(bestand.gelezen(), JpegLib::MeesteBytes(ImportTest::JpegKop(jpeg)));
    }

    // Between the scans of a progressive JPEG, before its last: the read
    // takes no more than its budget, and up to it the stray bytes and the
    // scan after them, then the stream ends there as a file cut short.
    const QByteArray progressief = JpegBytes(verloop, true);
    const qsizetype laatste = progressief.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray voor = progressief.left(laatste), na = progressief.mid(laatste);
    const qint64 meeste = JpegLib::MeesteBytes(ImportTest::JpegKop(progressief));
    const QImage heel = qtLeest(progressief);
    const qint64 vol = meeste - progressief.size();
    for (const qint64 nullen : {qint64(1) << 20, vol, vol + na.size() / 2, qint64(1) << 30}) {
        Telbestand bestand(voor, nullen, na);
        JpegLib::Lezer lezer(&bestand);
        const QImage beeld = lezer.lees();
        EXPECT_LE(bestand.gelezen(), meeste) << nullen;
        if (bestand.size() <= meeste) {
            EXPECT_EQ(beeld, heel) << nullen;
        } else {
            const QByteArray gelezen = (voor + QByteArray(qsizetype(std::min(nullen, meeste)), '\0') + na).left(meeste);
            EXPECT_EQ(beeld, qtLeest(gelezen)) << nullen;
            EXPECT_NE(beeld, heel) << nullen;
        }
    }
}

TEST_F(JpegLezen, TheMostCodedDataOfAPictureReadsWhole)
{
    // Noise at quality 100 with the colour at full resolution, more coded data
    // than the room before the first scan holds: it reads whole, baseline and
    // progressive, as Qt's reader reads it.
    const QImage ruis = Ruis(2560, 2560);
    auto jpeg = [&ruis](bool progressief) {
        return ImportTest::Comprimeer(
            ruis.width(), ruis.height(), 3, JCS_RGB,
            [=](jpeg_compress_struct &c) {
                jpeg_set_quality(&c, 100, TRUE);
                for (int i = 0; i < c.num_components; ++i)
                    c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
                if (progressief)
                    jpeg_simple_progression(&c);
            },
            [&ruis](int y, JSAMPLE *rij) {
                const auto *p = reinterpret_cast<const QRgb *>(ruis.constScanLine(y));
                for (int x = 0; x < ruis.width(); ++x) {
                    rij[3 * x] = JSAMPLE(qRed(p[x]));
                    rij[3 * x + 1] = JSAMPLE(qGreen(p[x]));
                    rij[3 * x + 2] = JSAMPLE(qBlue(p[x]));
                }
            });
    };
    const struct {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"baseline", jpeg(false)},
        {"progressive", jpeg(true)},
    };
    const qint64 kopRuimte = JpegLib::MeesteBytes(JpegLib::Kop{});
    for (const auto &g : gevallen) {
        const JpegLib::Kop kop = ImportTest::JpegKop(g.bytes);
        ASSERT_GT(g.bytes.size(), kopRuimte) << g.naam;
        ASSERT_LE(g.bytes.size(), JpegLib::MeesteBytes(kop)) << g.naam;
        const QImage qt = qtLeest(g.bytes);
        ASSERT_EQ(qt.size(), ruis.size()) << g.naam;
        Telbestand bestand(g.bytes, 0);
        JpegLib::Lezer lezer(&bestand);
        EXPECT_EQ(lezer.lees(), qt) << g.naam;
        EXPECT_EQ(bestand.gelezen(), g.bytes.size()) << g.naam;
    }
}

TEST_F(JpegLezen, NoMemoryForThePictureIsToldAsSuch)
{
    if (TestSupport::MetAdresSanitizer())
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: a limit on it cannot be set here";
    // A photo of 108 megapixels (432 MB as a picture) in a process whose
    // address space may grow by 100 MB: no picture, and the reason; the
    // reader goes on to read it at an eighth of its size.
    const QByteArray &foto = ImportTest::Telefoonfoto();
    const int uitkomst = TestSupport::MetGeheugengrens(qint64(100) << 20, [&foto] {
        int fouten = 32;
        QBuffer buffer;
        buffer.setData(foto);
        buffer.open(QIODevice::ReadOnly);
        JpegLib::Lezer lezer(&buffer);
        JpegLib::Fout fout = JpegLib::Fout::Geen;
        if (!lezer.lees({}, &fout).isNull() || fout != JpegLib::Fout::GeenGeheugen)
            fouten |= 1;
        int rijen = 0;
        if (!lezer.leesRijen([&rijen](int, const QRgb *, int) { ++rijen; }, 8, {}, &fout) || rijen != 9000 / 8 ||
            fout != JpegLib::Fout::Geen)
            fouten |= 2;
        return fouten;
    });
    ASSERT_TRUE(TestSupport::KindGeeindigd(uitkomst));
    EXPECT_EQ(uitkomst & 1, 0) << "the photo was read, or not as one that does not fit";
    EXPECT_EQ(uitkomst & 2, 0) << "the reader did not go on";
}

TEST_F(JpegLezen, TheEighthAndThePartOfOnePassAreWhatTheDecoderItselfMakes)
{
    // In one pass over the coefficients: the eighth from each block's first
    // coefficient, rounded as the decoder rounds it when it decodes at an
    // eighth (pixel for pixel its own decoding where each component has a
    // block for each pixel of the eighth: grey, or colour at full
    // resolution), and the part from its own blocks, pixel for pixel the
    // whole picture's. Where the last scans left coefficients unrefined,
    // which the decoder smooths, the pass is not made.
    const QImage verloop = Verloop(203, 117);
    const QImage grijs = verloop.convertToFormat(QImage::Format_Grayscale8);
    const QByteArray progressief = JpegBytes(verloop, true);
    const QByteArray grijsProgressief = JpegBytes(grijs, true);
    const QByteArray sos("\xFF\xDA", 2);
    const struct {
        const char *naam;
        QByteArray bytes;
        bool achtste; // libjpeg's eighth is each block's average
        Lezer::Uitkomst uitkomst;
    } gevallen[] = {
        {"grey", JpegBytes(grijs, false), true, Lezer::Uitkomst::Gelezen},
        {"grey, progressive", grijsProgressief, true, Lezer::Uitkomst::Gelezen},
        {"colour at full resolution", ImportTest::JpegVan(verloop, ImportTest::VolleKleur), true,
         Lezer::Uitkomst::Gelezen},
        {"colour at full resolution, progressive", ImportTest::JpegVan(verloop, [](jpeg_compress_struct &c) {
             ImportTest::VolleKleur(c);
             jpeg_simple_progression(&c);
         }),
         true, Lezer::Uitkomst::Gelezen},
        {"RGB, progressive", ImportTest::JpegVan(verloop, [](jpeg_compress_struct &c) {
             jpeg_set_colorspace(&c, JCS_RGB);
             jpeg_simple_progression(&c);
         }),
         true, Lezer::Uitkomst::Gelezen},
        {"colour at half resolution, progressive", progressief, false, Lezer::Uitkomst::Gelezen},
        {"progressive, its last scan left out", progressief.left(progressief.lastIndexOf(sos)), false,
         Lezer::Uitkomst::NietZo},
        {"progressive, after its first scan", progressief.left(progressief.indexOf(sos, progressief.indexOf(sos) + 2)),
         false, Lezer::Uitkomst::NietZo},
        {"grey, progressive, its last scan left out", grijsProgressief.left(grijsProgressief.lastIndexOf(sos)), true,
         Lezer::Uitkomst::NietZo},
    };
    const QRect stuk(13, 9, 30, 20);
    for (const auto &g : gevallen) {
        QBuffer buffer;
        buffer.setData(g.bytes);
        buffer.open(QIODevice::ReadOnly);
        Lezer lezer(&buffer);
        QImage achtste((203 + 7) / 8, (117 + 7) / 8, QImage::Format_RGB32);
        achtste.fill(0);
        int rijen = 0;
        QImage deel;
        const Lezer::Uitkomst uitkomst = lezer.leesAchtsteEnUitsnede(
            [&](int y, const QRgb *pixels, int breedte) {
                ASSERT_EQ(breedte, achtste.width());
                ASSERT_EQ(y, rijen++);
                std::memcpy(achtste.scanLine(y), pixels, std::size_t(breedte) * 4);
            },
            stuk, deel);
        EXPECT_EQ(uitkomst, g.uitkomst) << g.naam;
        if (uitkomst != Lezer::Uitkomst::Gelezen) {
            EXPECT_EQ(rijen, 0) << g.naam; // nothing given before it says it cannot
            continue;
        }
        EXPECT_EQ(rijen, achtste.height()) << g.naam;
        EXPECT_EQ(deel, libjpegLeest(g.bytes, 1).copy(stuk)) << g.naam;
        if (g.achtste) {
            EXPECT_EQ(achtste, libjpegLeest(g.bytes, 8)) << g.naam;
        }
    }
}

TEST_F(JpegLezen, AReadAfterTheFirstIsMadeOnlyOfThePictureTheFirstHeadersDeclared)
{
    // Each read after the first reads the stream from its start again, and
    // the file may have been written anew in between: by other headers it
    // is not read, by the same ones it is, whatever its coded data.
    const QImage verloop = Verloop(64, 48);
    const QByteArray eerst = JpegBytes(verloop, false);
    const struct {
        const char *naam;
        QByteArray bytes;
        bool gelezen;
    } daarna[] = {
        {"the same headers over other pixels", JpegBytes(verloop.mirrored(true, false), false), true},
        {"a column more", JpegBytes(Verloop(65, 48), false), false},
        {"a row fewer", JpegBytes(Verloop(64, 47), false), false},
        {"grey", JpegBytes(verloop.convertToFormat(QImage::Format_Grayscale8), false), false},
        {"its colour at full resolution", ImportTest::JpegVan(verloop, ImportTest::VolleKleur), false},
        {"its colour as RGB", ImportTest::JpegVan(verloop, [](jpeg_compress_struct &c) {
             jpeg_set_colorspace(&c, JCS_RGB);
             c.comp_info[0].h_samp_factor = 2;
             c.comp_info[0].v_samp_factor = 2;
         }),
         false},
        {"progressive", JpegBytes(verloop, true), false},
        {"CMYK", ImportTest::CmykJpeg(64, 48, JCS_CMYK), false},
    };
    // Every row a read gives is one of the picture the first headers declared.
    auto rijen = [](int deler) {
        return [deler](int y, const QRgb *, int breedte) {
            ASSERT_EQ(breedte, (64 + deler - 1) / deler);
            ASSERT_LT(y, (48 + deler - 1) / deler);
        };
    };
    const std::pair<const char *, std::function<bool(Lezer &, Fout &)>> lezingen[] = {
        {"whole", [](Lezer &l, Fout &f) { return !l.lees({}, &f).isNull(); }},
        {"row by row", [&](Lezer &l, Fout &f) { return l.leesRijen(rijen(1), 1, {}, &f); }},
        {"at an eighth", [&](Lezer &l, Fout &f) { return l.leesRijen(rijen(8), 8, {}, &f); }},
        {"a part", [](Lezer &l, Fout &f) { return !l.leesUitsnede(QRect(8, 8, 20, 20), {}, &f).isNull(); }},
        {"an eighth and a part",
         [&](Lezer &l, Fout &f) {
             QImage deel;
             return l.leesAchtsteEnUitsnede(rijen(8), QRect(8, 8, 20, 20), deel, {}, &f) == Lezer::Uitkomst::Gelezen;
         }},
    };
    for (const auto &d : daarna)
        for (const auto &[naam, lees] : lezingen) {
            ImportTest::Wisselbuffer bron(eerst, d.bytes, 2);
            Lezer lezer(&bron);
            ASSERT_EQ(lezer.lees().size(), QSize(64, 48)) << d.naam;
            Fout fout = Fout::Geen;
            EXPECT_EQ(lees(lezer, fout), d.gelezen) << d.naam << ", " << naam;
            EXPECT_EQ(fout, d.gelezen ? Fout::Geen : Fout::Onleesbaar) << d.naam << ", " << naam;
        }
}

} // namespace
