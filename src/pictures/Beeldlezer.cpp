#include "Beeldlezer.h"

#include "BmpKop.h"
#include "platform/Files.h"
#include "JpegLib.h"
#include "Orientatie.h"
#include "PngLib.h"
#include "QtLezer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace Beeldlezer {

bool Binnen(const QSize &maat, const Grens &grens)
{
    if (grens.maat.isValid())
        return maat == grens.maat;
    return maat.width() > 0 && maat.height() > 0 && qint64(maat.width()) * maat.height() <= grens.pixels;
}

qint64 LangsteBestand(const Grens &grens) { return grens.pixels * 8 + (1 << 20); }

Betekenis Betekent(Reden reden)
{
    switch (reden) {
    case Reden::Geen: return Betekenis::Gelezen;
    case Reden::BuitenGrens: return Betekenis::TeGroot;
    case Reden::GeenGeheugen: return Betekenis::PastNiet;
    default: return Betekenis::Onleesbaar;
    }
}

bool LeestSoort(const QString &soort)
{
    static const QList<QByteArray> soorten = [] {
        QList<QByteArray> qt = QImageReader::supportedMimeTypes();
        qt << "image/jpeg" << "image/png" << "image/bmp";
        return qt;
    }();
    // The database knows the aliases as they are written; a type's name is
    // of any case.
    const QMimeType type = QMimeDatabase().mimeTypeForName(soort);
    return soorten.contains((type.isValid() ? type.name() : soort.toLower()).toLatin1());
}

namespace {

// The most that deflate (the compression of PNG and of most TIFFs) makes of
// one byte, and no format here does better on a real picture.
constexpr qint64 BesteVerdichting = 1032;

enum class Soort { Bmp, Jpeg, Png, Qt };

// What a picture is read from: a device (a file, or the bytes of a paste),
// its length, and its first bytes, which tell its format.
struct Bron {
    QIODevice *apparaat = nullptr;
    qint64 lengte = 0;
    QByteArray begin;
};

// What the format's own header declares, and the reader that read it, which
// goes on to the picture.
struct Kop {
    Soort soort = Soort::Qt;
    QSize opgeslagen;       // as stored; invalid when no header could be read
    int orientatie = 1;     // how it is to be shown (Orientatie.h)
    qint64 minsteBytes = 0; // the fewest bytes that can carry the picture
    qint64 kosten = 0;      // what reading it holds
    bool zonderMaat = false; // a format Qt reads whose reader tells no size before it reads
    BmpKop::Kop bmp;
    QtLezer::Kop qt;
    std::unique_ptr<JpegLib::Lezer> jpeg;
    std::unique_ptr<PngLib::Lezer> png;
    QSize getoond() const { return Orientatie::Getoond(opgeslagen, orientatie); }
};

qint64 pixelsVan(const QSize &maat) { return qint64(maat.width()) * maat.height(); }

// Sums and products that stop at the largest number rather than overflow:
// a header may declare any size.
constexpr qint64 Meest = std::numeric_limits<qint64>::max();
qint64 maal(qint64 a, qint64 b) { return a > 0 && b > Meest / a ? Meest : a * b; }
qint64 plus(qint64 a, qint64 b) { return a > Meest - b ? Meest : a + b; }

// The memory of a picture at `bits` a pixel, or four bytes when it takes
// fewer: every window holds what it shows at four.
qint64 beeldBytes(const QSize &maat, int bits) { return maal(pixelsVan(maat), std::max(32, bits) / 8); }

// The fewest bytes deflate makes of the picture at the fewest bits a pixel
// its file can have: a quarter of those its reader makes (which makes 32 of
// 24, 8 of 2 and 64 of 48), at least one.
qint64 deflateMinste(const QSize &maat, int bits)
{
    return plus(maal(pixelsVan(maat), std::max(1, bits / 4)), 8 * BesteVerdichting - 1) / (8 * BesteVerdichting);
}

int bitsVan(QImage::Format vorm) { return QImage::toPixelFormat(vorm).bitsPerPixel(); }

Kop leesKop(const Bron &bron, const Grens &grens)
{
    Kop k;
    if (JpegLib::IsJpeg(bron.begin)) {
        k.soort = Soort::Jpeg;
        k.jpeg = std::make_unique<JpegLib::Lezer>(bron.apparaat);
        const JpegLib::Kop &jpeg = k.jpeg->kop();
        k.opgeslagen = jpeg.maat;
        k.orientatie = jpeg.orientatie;
        k.minsteBytes = JpegLib::MinsteBytes(jpeg);
        k.kosten = plus(beeldBytes(jpeg.maat, 32), JpegLib::DecoderBytes(jpeg));
    } else if (BmpKop::IsBmp(bron.begin)) {
        k.soort = Soort::Bmp;
        k.bmp = BmpKop::LeesKop(bron.begin);
        k.opgeslagen = k.bmp.maat;
        k.minsteBytes = k.bmp.minsteBytes;
        k.kosten = beeldBytes(k.bmp.maat, 32);
    } else if (PngLib::IsPng(bron.begin)) {
        k.soort = Soort::Png;
        k.png = std::make_unique<PngLib::Lezer>(bron.apparaat, grens);
        const PngLib::Kop &png = k.png->kop();
        k.opgeslagen = png.maat;
        if (png.maat.isValid()) {
            k.minsteBytes = deflateMinste(png.maat, bitsVan(png.vorm));
            k.kosten = beeldBytes(png.maat, bitsVan(png.vorm));
        }
    } else {
        k.qt = QtLezer::LeesKop(bron.apparaat);
        k.opgeslagen = k.qt.maat;
        k.orientatie = k.qt.orientatie;
        k.zonderMaat = !k.qt.maat.isValid() && k.qt.leesbaar;
        // Where the reader does not tell its form: one bit a pixel (a GIF's
        // codes of 12 bits give up to 4096 pixels a byte), 32 in memory.
        if (k.opgeslagen.isValid()) {
            const bool vorm = k.qt.vorm != QImage::Format_Invalid;
            k.minsteBytes = deflateMinste(k.opgeslagen, vorm ? QtLezer::BitsPerPixel(k.qt) : 4);
            k.kosten = beeldBytes(k.opgeslagen, QtLezer::BitsPerPixel(k.qt));
        }
    }
    return k;
}

// The bound before anything is decoded.
Reden voor(const Kop &k, qint64 lengte, const Grens &grens)
{
    // Of a file Qt reads, what its reader takes: a WebP's own chunk.
    if (k.soort == Soort::Qt && k.qt.lengte >= 0)
        lengte = std::min(lengte, k.qt.lengte);
    if (k.zonderMaat)
        return lengte > LangsteBestand(grens) ? Reden::TeLang : Reden::Geen;
    if (!k.opgeslagen.isValid() || k.opgeslagen.isEmpty())
        return Reden::Onleesbaar;
    if (!Binnen(k.getoond(), grens))
        return Reden::BuitenGrens;
    // Qt's readers may read their file whole.
    if (k.soort == Soort::Qt && lengte > LangsteBestand(grens))
        return Reden::TeLang;
    if (lengte < k.minsteBytes && k.kosten > KleinBudget)
        return Reden::TeKort;
    return Reden::Geen;
}

// The bound after: the decoded picture, as it shows, within it, and the
// picture its header declared.
Reden na(const QSize &getoond, const Kop &k, const Grens &grens)
{
    if (!Binnen(getoond, grens))
        return Reden::BuitenGrens;
    if (!k.zonderMaat && getoond != k.getoond())
        return Reden::AndereMaat;
    return Reden::Geen;
}

// What a reader that tells no size before it reads may make: as much as the
// file's bytes can carry at deflate's best, at one bit a pixel and four bytes
// in memory, within the bound, and at least the budget of a small file.
qint64 meesteZonderMaat(qint64 lengte, const Grens &grens)
{
    const qint64 pixels = grens.maat.isValid() ? pixelsVan(grens.maat) : grens.pixels;
    const qint64 gedragen = lengte > pixels / (8 * BesteVerdichting) ? pixels : lengte * 8 * BesteVerdichting;
    return std::max(std::min(pixels, gedragen) * 4, grens.maat.isValid() ? 0 : KleinBudget);
}

// The whole picture as stored, decoded by its format's reader and judged
// after; the null image with the reason when it is not read. `getoond` gets
// the decoded size as shown whenever it was decoded.
QImage decodeer(const Bron &bron, const Kop &k, const Grens &grens, Reden &reden, QSize *getoond = nullptr)
{
    bool geenGeheugen = false;
    QImage beeld;
    switch (k.soort) {
    case Soort::Jpeg: {
        JpegLib::Fout fout = JpegLib::Fout::Geen;
        beeld = k.jpeg->lees({}, &fout);
        geenGeheugen = fout == JpegLib::Fout::GeenGeheugen;
        break;
    }
    case Soort::Bmp: {
        QByteArray bytes;
        if (BmpKop::LeesNodig(bron.apparaat, bron.lengte, bron.begin, k.bmp, bytes))
            beeld = BmpKop::Lees(bytes, &geenGeheugen);
        break;
    }
    case Soort::Png: beeld = k.png->lees(&geenGeheugen); break;
    case Soort::Qt:
        beeld = QtLezer::Lees(bron.apparaat, k.qt, nullptr, &geenGeheugen,
                              k.zonderMaat ? meesteZonderMaat(bron.lengte, grens) : 0);
        break;
    }
    if (beeld.isNull()) {
        reden = geenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
        return beeld;
    }
    const QSize maat = Orientatie::Getoond(beeld.size(), k.orientatie);
    if (getoond)
        *getoond = maat;
    reden = na(maat, k, grens);
    return reden == Reden::Geen ? beeld : QImage();
}

// The whole picture as it is to be shown, judged after.
QImage leesHeel(const Bron &bron, const Grens &grens, Reden &reden, QSize *maat)
{
    Kop k = leesKop(bron, grens);
    if (maat)
        *maat = k.getoond();
    reden = voor(k, bron.lengte, grens);
    if (reden != Reden::Geen)
        return QImage();
    const QImage opgeslagen = decodeer(bron, k, grens, reden, k.zonderMaat ? maat : nullptr);
    if (opgeslagen.isNull())
        return QImage();
    const QImage beeld = Orientatie::Gedraaid(opgeslagen, k.orientatie);
    if (beeld.isNull())
        reden = Reden::GeenGeheugen;
    return beeld;
}

// Opens a file: only a regular file, of which the first bytes are read.
bool openBestand(const QString &path, QFile &bestand, Bron &bron)
{
    bron.lengte = Files::OpenRegular(path, bestand);
    if (bron.lengte < 0 || !Files::ReadOpen(bestand, bron.begin, std::min(bron.lengte, BmpKop::KopBytes)))
        return false;
    bron.apparaat = &bestand;
    return true;
}

// What does not fit in memory is not read, like any other picture that cannot be.
template <typename Lezen> auto zonderGeheugenfout(Reden &reden, Lezen lezen) -> decltype(lezen())
{
    try {
        return lezen();
    } catch (const std::bad_alloc &) {
        reden = Reden::GeenGeheugen;
        return {};
    }
}

void zet(Reden *uit, Reden reden)
{
    if (uit)
        *uit = reden;
}

// Takes a picture's rows as they are stored, one after the other, at full
// size or at a fraction of it, and keeps of them the part that shows at the
// top left and the sums of the cells of the reduction; nothing else of the
// picture is held. The cells lie over the stored picture (they turn with it),
// and each pixel of a fraction counts for the pixels it stands for in each
// cell it reaches into.
class Deelmaker {
public:
    Deelmaker(const QSize &opgeslagen, int orientatie, const QSize &deel, const QSize &verkleining)
        : opgeslagen_(opgeslagen), orientatie_(orientatie), verkleining_(verkleining)
    {
        const QSize getoond = Orientatie::Getoond(opgeslagen, orientatie);
        uitsnede_ = Orientatie::OpgeslagenDeel(QRect(QPoint(0, 0), deel.boundedTo(getoond)), opgeslagen, orientatie);
        // The cells are never more than the stored pixels.
        const QSize cellen = Orientatie::Getoond(verkleining, orientatie).boundedTo(opgeslagen);
        kolommen_ = cellen.width();
        rijen_ = cellen.height();
        begin(1);
    }

    // The stored part that shows at the top left.
    const QRect &uitsnede() const { return uitsnede_; }
    QSize cellen() const { return QSize(kolommen_, rijen_); }

    // Rows to come at 1/`deler` of the stored size: every sum starts afresh.
    void begin(int deler)
    {
        deler_ = deler;
        kolom_ = spreiding(opgeslagen_.width(), kolommen_, deler);
        rij_ = spreiding(opgeslagen_.height(), rijen_, deler);
        som_.assign(std::size_t(kolommen_) * std::size_t(rijen_) * 3, 0);
        if (deler == 1 && deel_.isNull()) {
            deel_ = QImage(uitsnede_.size(), QImage::Format_RGB32);
            if (deel_.isNull())
                throw std::bad_alloc();
        }
    }

    // The part decoded apart, as stored.
    void zetDeel(const QImage &deel) { deel_ = deel; }

    // Row y of the stored picture at the fraction begun, opaque, of `breedte`
    // pixels. A row that is not one of the fraction's, or not as wide, is
    // not taken, and the picture is then not made.
    void rij(int y, const QRgb *pixels, int breedte)
    {
        const Spreiding &k = kolom_, &r = rij_;
        if (y < 0 || std::size_t(y) + 1 >= r.begin.size() || std::size_t(breedte) + 1 != k.begin.size()) {
            scheef_ = true;
            return;
        }
        if (deler_ == 1 && y >= uitsnede_.top() && y <= uitsnede_.bottom() && deel_.size() == uitsnede_.size())
            std::memcpy(deel_.scanLine(y - uitsnede_.top()), pixels + uitsnede_.left(),
                        std::size_t(uitsnede_.width()) * sizeof(QRgb));
        for (int i = r.begin[std::size_t(y)]; i < r.begin[std::size_t(y) + 1]; ++i) {
            quint64 *cellen = som_.data() + std::size_t(r.cel[std::size_t(i)]) * std::size_t(kolommen_) * 3;
            const quint64 hoog = quint64(r.gewicht[std::size_t(i)]);
            if (deler_ == 1) {
                // One cell a pixel, one pixel each: the common case, kept short.
                for (int x = 0; x < breedte; ++x) {
                    quint64 *c = cellen + std::size_t(k.cel[std::size_t(x)]) * 3;
                    const QRgb p = pixels[x];
                    c[0] += quint64(qRed(p)) * hoog;
                    c[1] += quint64(qGreen(p)) * hoog;
                    c[2] += quint64(qBlue(p)) * hoog;
                }
                continue;
            }
            for (int x = 0; x < breedte; ++x) {
                const QRgb p = pixels[x];
                for (int j = k.begin[std::size_t(x)]; j < k.begin[std::size_t(x) + 1]; ++j) {
                    quint64 *c = cellen + std::size_t(k.cel[std::size_t(j)]) * 3;
                    const quint64 w = hoog * quint64(k.gewicht[std::size_t(j)]);
                    c[0] += qRed(p) * w;
                    c[1] += qGreen(p) * w;
                    c[2] += qBlue(p) * w;
                }
            }
        }
    }

    // The part and the reduction, turned as the picture shows; false when a
    // row was not taken, which makes the picture unreadable.
    bool klaar(Deel &uit, Reden &reden) const
    {
        if (scheef_) {
            reden = Reden::Onleesbaar;
            return false;
        }
        // The stored pixels each cell covers: its columns times its rows.
        std::vector<quint64> breed(std::size_t(kolommen_), 0), hoog(std::size_t(rijen_), 0);
        for (int x = 0; x < opgeslagen_.width(); ++x)
            ++breed[std::size_t(celVan(x, opgeslagen_.width(), kolommen_))];
        for (int y = 0; y < opgeslagen_.height(); ++y)
            ++hoog[std::size_t(celVan(y, opgeslagen_.height(), rijen_))];
        QImage raster(kolommen_, rijen_, QImage::Format_RGB32);
        if (raster.isNull() || deel_.size() != uitsnede_.size())
            throw std::bad_alloc();
        for (int cy = 0; cy < rijen_; ++cy) {
            auto *uit2 = reinterpret_cast<QRgb *>(raster.scanLine(cy));
            for (int cx = 0; cx < kolommen_; ++cx) {
                const quint64 n = breed[std::size_t(cx)] * hoog[std::size_t(cy)];
                const quint64 *s = som_.data() + (std::size_t(cy) * std::size_t(kolommen_) + std::size_t(cx)) * 3;
                uit2[cx] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
            }
        }
        uit.linksBoven = Orientatie::Gedraaid(deel_, orientatie_);
        uit.verkleind = Orientatie::Gedraaid(raster, orientatie_);
        if (uit.verkleind.size() != verkleining_)
            uit.verkleind = uit.verkleind.scaled(verkleining_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (uit.linksBoven.isNull() || uit.verkleind.isNull())
            throw std::bad_alloc();
        return true;
    }

private:
    // For each column (or row) of a fraction: the cells it reaches into, and
    // how many stored pixels it stands for in each.
    struct Spreiding {
        std::vector<int> begin; // where each column's cells begin in `cel`, and the end
        std::vector<int> cel, gewicht;
    };
    static int celVan(int p, int lengte, int cellen) { return int(qint64(p) * cellen / lengte); }
    static Spreiding spreiding(int lengte, int cellen, int deler)
    {
        Spreiding s;
        const int n = (lengte + deler - 1) / deler;
        s.begin.reserve(std::size_t(n) + 1);
        for (int i = 0; i < n; ++i) {
            s.begin.push_back(int(s.cel.size()));
            for (int p = i * deler; p < std::min(lengte, i * deler + deler); ++p) {
                const int c = celVan(p, lengte, cellen);
                if (s.cel.size() > std::size_t(s.begin.back()) && s.cel.back() == c) {
                    ++s.gewicht.back();
                } else {
                    s.cel.push_back(c);
                    s.gewicht.push_back(1);
                }
            }
        }
        s.begin.push_back(int(s.cel.size()));
        return s;
    }

    QSize opgeslagen_;
    int orientatie_;
    QSize verkleining_;
    QRect uitsnede_;
    QImage deel_;
    int kolommen_ = 0, rijen_ = 0;
    int deler_ = 1;
    Spreiding kolom_, rij_;
    std::vector<quint64> som_; // red, green and blue summed over each cell
    bool scheef_ = false;      // a row was given that the fraction has no room for
};

// A row of a decoded picture to the maker, opaque: transparent parts on white.
void voerRij(const QImage &een, int y, Deelmaker &maker, std::vector<QRgb> &rij)
{
    if (een.format() == QImage::Format_RGB32) {
        maker.rij(y, reinterpret_cast<const QRgb *>(een.constScanLine(0)), een.width());
        return;
    }
    const QImage voorvermenigvuldigd = een.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (voorvermenigvuldigd.isNull())
        throw std::bad_alloc();
    const auto *in = reinterpret_cast<const QRgb *>(voorvermenigvuldigd.constScanLine(0));
    rij.resize(std::size_t(een.width()));
    for (std::size_t x = 0; x < rij.size(); ++x) {
        const int wit = 255 - qAlpha(in[x]);
        rij[x] = qRgb(qRed(in[x]) + wit, qGreen(in[x]) + wit, qBlue(in[x]) + wit);
    }
    maker.rij(y, rij.data(), een.width());
}

// A whole decoded picture's rows to the maker.
void voerRijen(const QImage &beeld, Deelmaker &maker)
{
    std::vector<QRgb> rij;
    for (int y = 0; y < beeld.height(); ++y) {
        QImage een(beeld.constScanLine(y), beeld.width(), 1, beeld.bytesPerLine(), beeld.format());
        een.setColorTable(beeld.colorTable());
        voerRij(een, y, maker, rij);
    }
}

// The fraction of a JPEG's size whose pixels still give each cell of the
// reduction two of them each way: an eighth for a photo, the whole for a
// picture not much larger than the reduction.
int jpegDeler(const QSize &opgeslagen, const QSize &cellen)
{
    for (const int deler : {8, 4, 2})
        if ((opgeslagen.width() + deler - 1) / deler >= 2 * cellen.width() &&
            (opgeslagen.height() + deler - 1) / deler >= 2 * cellen.height())
            return deler;
    return 1;
}

// The panel's part and reduction of a JPEG, at the least cost. A picture of
// one scan in two short passes: the part alone (the rows above it passed
// over), then the picture at a fraction of its size. A picture of several
// scans, whose decoder keeps the coefficients of every block anyway, in one
// pass over its data: the reduction from the blocks' first coefficients, the
// part from its own blocks. Where that cannot be, decoded whole row by row.
bool jpegDeel(JpegLib::Lezer &jpeg, Deelmaker &maker, Reden &reden)
{
    const JpegLib::Kop &kop = jpeg.kop();
    const QSize cellen = maker.cellen();
    const int deler = jpegDeler(kop.maat, cellen);
    JpegLib::Fout fout = JpegLib::Fout::Geen;
    auto mislukt = [&] {
        reden = fout == JpegLib::Fout::GeenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
        return false;
    };
    const JpegLib::Rij naarMaker = [&maker](int y, const QRgb *pixels, int breedte) { maker.rij(y, pixels, breedte); };
    if (deler > 1 && !kop.meerdereScans) {
        const QImage deel = jpeg.leesUitsnede(maker.uitsnede(), {}, &fout);
        if (deel.isNull())
            return mislukt();
        maker.zetDeel(deel);
        maker.begin(deler);
        return jpeg.leesRijen(naarMaker, deler, {}, &fout) || mislukt();
    }
    if (deler == 8) {
        QImage deel;
        maker.begin(8);
        switch (jpeg.leesAchtsteEnUitsnede(naarMaker, maker.uitsnede(), deel, {}, &fout)) {
        case JpegLib::Lezer::Uitkomst::Gelezen: maker.zetDeel(deel); return true;
        case JpegLib::Lezer::Uitkomst::Onleesbaar: return mislukt();
        case JpegLib::Lezer::Uitkomst::NietZo: break;
        }
    }
    maker.begin(1);
    return jpeg.leesRijen(naarMaker, 1, {}, &fout) || mislukt();
}

} // namespace

QImage LeesUitBytes(const QByteArray &bytes, const Grens &grens, Reden *uit, QSize *maat)
{
    if (maat)
        *maat = QSize();
    Reden reden = Reden::Onleesbaar;
    QImage beeld = zonderGeheugenfout(reden, [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return QImage();
        return leesHeel(Bron{&buffer, bytes.size(), bytes.left(qsizetype(BmpKop::KopBytes))}, grens, reden, maat);
    });
    zet(uit, reden);
    return beeld;
}

QImage LeesAfbeelding(const QString &path, const Grens &grens, Reden *uit, QSize *maat)
{
    if (maat)
        *maat = QSize();
    Reden reden = Reden::Onleesbaar;
    QImage beeld = zonderGeheugenfout(reden, [&] {
        QFile bestand;
        Bron bron;
        return openBestand(path, bestand, bron) ? leesHeel(bron, grens, reden, maat) : QImage();
    });
    zet(uit, reden);
    return beeld;
}

namespace {
// The panel's part and reduction of the picture of the source that `open`
// gives (false when there is none), as LeesDeel tells them.
template <typename Open>
bool leesDeel(Open open, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit, Reden *waarom)
{
    uit = Deel();
    Reden reden = Reden::Onleesbaar;
    const bool gelezen = !deel.isEmpty() && !verkleining.isEmpty() && zonderGeheugenfout(reden, [&] {
        Bron bron;
        if (!open(bron))
            return false;
        Kop k = leesKop(bron, grens);
        uit.maat = k.getoond();
        reden = voor(k, bron.lengte, grens);
        if (reden != Reden::Geen)
            return false;
        if (k.soort == Soort::Jpeg || k.soort == Soort::Png) {
            // Row by row, or at a fraction of its size: the whole picture is never held.
            Deelmaker maker(k.opgeslagen, k.orientatie, deel, verkleining);
            if (k.soort == Soort::Jpeg) {
                if (!jpegDeel(*k.jpeg, maker, reden))
                    return false;
            } else {
                std::vector<QRgb> rij;
                bool geenGeheugen = false;
                if (!k.png->leesRijen([&](int y, const QImage &een) { voerRij(een, y, maker, rij); },
                                      &geenGeheugen)) {
                    reden = geenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
                    return false;
                }
            }
            return maker.klaar(uit, reden);
        }
        // Decoded whole, as stored; a size first known now.
        const QImage beeld = decodeer(bron, k, grens, reden, k.zonderMaat ? &uit.maat : nullptr);
        if (beeld.isNull())
            return false;
        Deelmaker maker(beeld.size(), k.orientatie, deel, verkleining);
        voerRijen(beeld, maker);
        return maker.klaar(uit, reden);
    });
    if (!gelezen) {
        const QSize maat = uit.maat;
        uit = Deel();
        uit.maat = maat;
    }
    zet(waarom, gelezen ? Reden::Geen : reden);
    return gelezen;
}
} // namespace

bool LeesDeel(const QString &path, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *waarom)
{
    QFile bestand;
    return leesDeel([&](Bron &bron) { return openBestand(path, bestand, bron); }, grens, deel, verkleining, uit,
                    waarom);
}

bool LeesDeel(QIODevice *apparaat, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *waarom)
{
    return leesDeel(
        [&](Bron &bron) {
            if (!apparaat || !apparaat->isReadable())
                return false;
            bron.apparaat = apparaat;
            bron.lengte = apparaat->size();
            bron.begin = apparaat->read(std::min(bron.lengte, BmpKop::KopBytes));
            return true;
        },
        grens, deel, verkleining, uit, waarom);
}

} // namespace Beeldlezer
