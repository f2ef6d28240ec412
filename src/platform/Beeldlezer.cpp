#include "Beeldlezer.h"

#include "BmpKop.h"
#include "Files.h"
#include "JpegLib.h"
#include "QtLezer.h"

#include <QBuffer>
#include <QFile>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <limits>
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

namespace {

// The most that deflate (the compression of PNG and of most TIFFs) makes of
// one byte, and no format here does better on a real picture.
constexpr qint64 BesteVerdichting = 1032;

enum class Soort { Bmp, Jpeg, Qt };

// What a picture is read from: its bytes for a JPEG or a bitmap (their
// readers read memory), a device for the formats of Qt's readers: a file, so
// that a file of hundreds of megabytes is not held beside its picture.
struct Bron {
    QByteArray bytes;              // all of them for a JPEG or a bitmap; otherwise the first
    QIODevice *apparaat = nullptr; // what Qt's readers read, from its start
    qint64 lengte = 0;
};

// What the format's own header declares.
struct Kop {
    Soort soort = Soort::Qt;
    QSize opgeslagen;       // as stored; invalid when no header could be read
    int orientatie = 1;     // a JPEG's, as its camera noted
    qint64 minsteBytes = 0; // the fewest bytes that can carry the picture
    QtLezer::Kop qt;
    QSize getoond() const { return JpegLib::Getoond(opgeslagen, orientatie); }
};

Kop leesKop(const Bron &bron)
{
    const QByteArray &bytes = bron.bytes;
    Kop k;
    if (JpegLib::IsJpeg(bytes)) {
        const JpegLib::Kop jpeg = JpegLib::LeesKop(bytes);
        k.soort = Soort::Jpeg;
        k.opgeslagen = jpeg.maat;
        k.orientatie = jpeg.orientatie;
        k.minsteBytes = JpegLib::MinsteBytes(jpeg);
    } else if (BmpKop::IsBmp(bytes)) {
        const BmpKop::Kop bmp = BmpKop::LeesKop(bytes);
        k.soort = Soort::Bmp;
        k.opgeslagen = bmp.maat;
        k.minsteBytes = bmp.minsteBytes;
    } else {
        k.qt = QtLezer::LeesKop(bron.apparaat);
        k.opgeslagen = k.qt.maat;
        // At the best compression, over the picture at the fewest bits a pixel
        // its file can have: a quarter of those its reader makes (which makes
        // 32 of 24, 8 of 2 and 64 of 48), at least one; one where the reader
        // does not tell (a GIF's codes of 12 bits give up to 4096 pixels).
        if (k.opgeslagen.isValid()) {
            const qint64 pixels = qint64(k.opgeslagen.width()) * k.opgeslagen.height();
            const int bits =
                k.qt.vorm == QImage::Format_Invalid ? 1 : std::max(1, QtLezer::BitsPerPixel(k.qt) / 4);
            k.minsteBytes = pixels > std::numeric_limits<qint64>::max() / bits
                                ? std::numeric_limits<qint64>::max()
                                : (pixels * bits + 8 * BesteVerdichting - 1) / (8 * BesteVerdichting);
        }
    }
    return k;
}

// The bound before anything is decoded.
Reden voor(const Kop &k, qint64 lengte, const Grens &grens)
{
    if (!k.opgeslagen.isValid() || k.opgeslagen.isEmpty())
        return Reden::Onleesbaar;
    if (!Binnen(k.getoond(), grens))
        return Reden::BuitenGrens;
    if (lengte < k.minsteBytes)
        return Reden::TeKort;
    return Reden::Geen;
}

// The bound after: the decoded picture within it, and the picture its header declared.
Reden na(const QImage &beeld, const Kop &k, const Grens &grens)
{
    if (!Binnen(beeld.size(), grens))
        return Reden::BuitenGrens;
    if (beeld.size() != k.getoond())
        return Reden::AndereMaat;
    return Reden::Geen;
}

// The whole picture, decoded by its format's reader and judged after; the
// null image unless the reason is none.
QImage decodeer(const Bron &bron, const Kop &k, const Grens &grens, Reden &reden)
{
    bool geenGeheugen = false;
    QImage beeld;
    switch (k.soort) {
    case Soort::Jpeg: {
        JpegLib::Fout fout = JpegLib::Fout::Geen;
        beeld = JpegLib::Lees(bron.bytes, {}, &fout);
        geenGeheugen = fout == JpegLib::Fout::GeenGeheugen;
        break;
    }
    case Soort::Bmp: beeld = BmpKop::Lees(bron.bytes, &geenGeheugen); break;
    case Soort::Qt: beeld = QtLezer::Lees(bron.apparaat, k.qt, nullptr, &geenGeheugen); break;
    }
    reden = beeld.isNull() ? (geenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar) : na(beeld, k, grens);
    return reden == Reden::Geen ? beeld : QImage();
}

// Opens a file for the bound: only a regular file no longer than any file of
// a picture within it; a JPEG or a bitmap is read whole, of any other its
// first bytes.
bool openBestand(const QString &path, const Grens &grens, QFile &bestand, Bron &bron, Reden &reden)
{
    reden = Reden::Onleesbaar;
    bron.lengte = Files::OpenRegular(path, bestand);
    if (bron.lengte < 0)
        return false;
    if (bron.lengte > LangsteBestand(grens)) {
        reden = Reden::TeLang;
        return false;
    }
    if (!Files::ReadOpen(bestand, bron.bytes, 2))
        return false;
    if (JpegLib::IsJpeg(bron.bytes) || BmpKop::IsBmp(bron.bytes))
        return bestand.seek(0) && Files::ReadOpen(bestand, bron.bytes, bron.lengte);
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

// Takes a picture's rows as they are stored, one after the other, and keeps
// of them the part that shows at the top left and the sums of the cells of
// the reduction; nothing else of the picture is held.
class Deelmaker {
public:
    Deelmaker(const QSize &opgeslagen, int orientatie, const QSize &deel, const QSize &verkleining)
        : opgeslagen_(opgeslagen), orientatie_(orientatie), verkleining_(verkleining)
    {
        const QSize getoond = JpegLib::Getoond(opgeslagen, orientatie);
        uitsnede_ = JpegLib::OpgeslagenDeel(QRect(QPoint(0, 0), deel.boundedTo(getoond)), opgeslagen, orientatie);
        deel_ = QImage(uitsnede_.size(), QImage::Format_RGB32);
        if (deel_.isNull())
            throw std::bad_alloc();
        // The cells, laid over the stored picture (they turn with it), are
        // never more than its pixels.
        const QSize cellen = JpegLib::Getoond(verkleining, orientatie).boundedTo(opgeslagen);
        kolommen_ = cellen.width();
        rijen_ = cellen.height();
        kolom_.resize(std::size_t(opgeslagen.width()));
        for (int x = 0; x < opgeslagen.width(); ++x)
            kolom_[std::size_t(x)] = int(qint64(x) * kolommen_ / opgeslagen.width());
        som_.assign(std::size_t(kolommen_) * std::size_t(rijen_) * 3, 0);
    }

    // Row y of the stored picture, opaque.
    void rij(int y, const QRgb *pixels)
    {
        if (y >= uitsnede_.top() && y <= uitsnede_.bottom())
            std::memcpy(deel_.scanLine(y - uitsnede_.top()), pixels + uitsnede_.left(),
                        std::size_t(uitsnede_.width()) * sizeof(QRgb));
        quint32 *cellen = som_.data() + std::size_t(qint64(y) * rijen_ / opgeslagen_.height()) * kolommen_ * 3;
        const int breedte = opgeslagen_.width();
        for (int x = 0; x < breedte; ++x) {
            quint32 *c = cellen + kolom_[std::size_t(x)] * 3;
            const QRgb p = pixels[x];
            c[0] += qRed(p);
            c[1] += qGreen(p);
            c[2] += qBlue(p);
        }
    }

    // The part and the reduction, turned as the picture shows.
    void klaar(Deel &uit) const
    {
        // The pixels each cell covers: its columns times its rows.
        std::vector<quint32> breed(std::size_t(kolommen_), 0), hoog(std::size_t(rijen_), 0);
        for (int c : kolom_)
            ++breed[std::size_t(c)];
        for (int y = 0; y < opgeslagen_.height(); ++y)
            ++hoog[std::size_t(qint64(y) * rijen_ / opgeslagen_.height())];
        QImage raster(kolommen_, rijen_, QImage::Format_RGB32);
        if (raster.isNull())
            throw std::bad_alloc();
        for (int cy = 0; cy < rijen_; ++cy) {
            auto *uit2 = reinterpret_cast<QRgb *>(raster.scanLine(cy));
            for (int cx = 0; cx < kolommen_; ++cx) {
                const quint32 n = breed[std::size_t(cx)] * hoog[std::size_t(cy)];
                const quint32 *s = som_.data() + (std::size_t(cy) * kolommen_ + std::size_t(cx)) * 3;
                uit2[cx] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
            }
        }
        uit.linksBoven = JpegLib::Gedraaid(deel_, orientatie_);
        uit.verkleind = JpegLib::Gedraaid(raster, orientatie_);
        if (uit.verkleind.size() != verkleining_)
            uit.verkleind = uit.verkleind.scaled(verkleining_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (uit.linksBoven.isNull() || uit.verkleind.isNull())
            throw std::bad_alloc();
    }

private:
    QSize opgeslagen_;
    int orientatie_;
    QSize verkleining_;
    QRect uitsnede_; // the stored part that shows at the top left
    QImage deel_;
    int kolommen_ = 0, rijen_ = 0;
    std::vector<int> kolom_;     // the cell column of each stored column
    std::vector<quint32> som_;   // red, green and blue summed over each cell
};

// A whole decoded picture's rows to the maker, opaque: transparent parts on white.
void voerRijen(const QImage &beeld, Deelmaker &maker)
{
    if (beeld.format() == QImage::Format_RGB32) {
        for (int y = 0; y < beeld.height(); ++y)
            maker.rij(y, reinterpret_cast<const QRgb *>(beeld.constScanLine(y)));
        return;
    }
    std::vector<QRgb> rij(std::size_t(beeld.width()));
    for (int y = 0; y < beeld.height(); ++y) {
        QImage een(beeld.constScanLine(y), beeld.width(), 1, beeld.bytesPerLine(), beeld.format());
        een.setColorTable(beeld.colorTable());
        const QImage voorvermenigvuldigd = een.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (voorvermenigvuldigd.isNull())
            throw std::bad_alloc();
        const auto *in = reinterpret_cast<const QRgb *>(voorvermenigvuldigd.constScanLine(0));
        for (std::size_t x = 0; x < rij.size(); ++x) {
            const int wit = 255 - qAlpha(in[x]);
            rij[x] = qRgb(qRed(in[x]) + wit, qGreen(in[x]) + wit, qBlue(in[x]) + wit);
        }
        maker.rij(y, rij.data());
    }
}

QImage leesHeel(const Bron &bron, const Grens &grens, Reden &reden, QSize *maat)
{
    const Kop k = leesKop(bron);
    if (maat)
        *maat = k.getoond();
    reden = voor(k, bron.lengte, grens);
    return reden == Reden::Geen ? decodeer(bron, k, grens, reden) : QImage();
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
        buffer.open(QIODevice::ReadOnly);
        return leesHeel(Bron{bytes, &buffer, bytes.size()}, grens, reden, maat);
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
        return openBestand(path, grens, bestand, bron, reden) ? leesHeel(bron, grens, reden, maat) : QImage();
    });
    zet(uit, reden);
    return beeld;
}

bool LeesDeel(const QString &path, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *waarom)
{
    uit = Deel();
    Reden reden = Reden::Onleesbaar;
    const bool gelezen = zonderGeheugenfout(reden, [&] {
        QFile bestand;
        Bron bron;
        if (!openBestand(path, grens, bestand, bron, reden))
            return false;
        const Kop k = leesKop(bron);
        uit.maat = k.getoond();
        reden = voor(k, bron.lengte, grens);
        if (reden != Reden::Geen)
            return false;
        Deelmaker maker(k.opgeslagen, k.orientatie, deel, verkleining);
        if (k.soort == Soort::Jpeg) {
            // Row by row: the whole picture is never held.
            JpegLib::Fout fout = JpegLib::Fout::Geen;
            if (!JpegLib::LeesRijen(bron.bytes, [&maker](int y, const QRgb *pixels) { maker.rij(y, pixels); }, {},
                                    &fout)) {
                reden = fout == JpegLib::Fout::GeenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
                return false;
            }
        } else {
            const QImage beeld = decodeer(bron, k, grens, reden);
            if (beeld.isNull())
                return false;
            bron.bytes = QByteArray(); // the picture holds what the file did
            voerRijen(beeld, maker);
        }
        maker.klaar(uit);
        return true;
    });
    if (!gelezen) {
        const QSize maat = uit.maat;
        uit = Deel();
        uit.maat = maat;
    }
    zet(waarom, gelezen ? Reden::Geen : reden);
    return gelezen;
}

} // namespace Beeldlezer
