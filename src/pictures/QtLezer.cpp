#include "QtLezer.h"

#include "Beeldgeheugen.h"

#include "Orientatie.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>

namespace QtLezer {

namespace {
// The bytes of a WebP: its RIFF chunk, eight bytes of head and the length
// the head gives; -1 for any other format.
qint64 riffLengte(const QByteArray &begin)
{
    if (begin.size() < 12 || !begin.startsWith("RIFF") || begin.mid(8, 4) != "WEBP")
        return -1;
    return qint64(qFromLittleEndian<quint32>(begin.constData() + 4)) + 8;
}

// The bytes of a GIF: its header, its palette and its blocks up to its
// trailer, or up to the first place where a block should begin and none
// does (what follows there is no part of it); -1 for any other format. Qt's
// GIF reader reads on to the end of its device to learn the picture's size,
// however little of it is picture. Of the blocks only their lengths are read
// (a byte before every 255 bytes of a picture's codes), never what they hold.
qint64 gifLengte(QIODevice *apparaat)
{
    const QByteArray kop = apparaat->peek(13);
    if (kop.size() < 13 || !(kop.startsWith("GIF87a") || kop.startsWith("GIF89a")))
        return -1;
    const qint64 einde = apparaat->size();
    auto palet = [](uchar vlag) { return (vlag & 0x80) ? 3 * (2 << (vlag & 7)) : 0; };
    auto byteOp = [apparaat](qint64 plek) {
        char c = 0;
        return apparaat->seek(plek) && apparaat->getChar(&c) ? int(uchar(c)) : -1;
    };
    qint64 p = 13 + palet(uchar(kop[10]));
    // Blocks of data, each its length and that many bytes, to one of none.
    auto reeks = [&] {
        for (int n = byteOp(p); n >= 0; n = byteOp(p)) {
            ++p;
            if (n == 0)
                return true;
            p += n;
        }
        return false;
    };
    for (;;) {
        const int soort = byteOp(p);
        if (soort == 0x3B)
            return p + 1;
        if (soort == 0x21) { // an extension: its label, then its blocks
            p += 2;
        } else if (soort == 0x2C) { // a frame: its place and size, its palette, its code size, its codes
            const int vlag = byteOp(p + 9);
            if (vlag < 0)
                return einde;
            p += 10 + palet(uchar(vlag)) + 1;
        } else {
            return soort < 0 ? einde : p;
        }
        if (!reeks())
            return einde;
    }
}

// A device that ends where the picture's own bytes end: the first `lengte`
// bytes of another, which it reads and seeks through.
class Begrensd : public QIODevice {
public:
    Begrensd(QIODevice *bron, qint64 lengte) : bron_(bron), lengte_(lengte) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return std::min(lengte_, bron_->size()); }
    bool seek(qint64 plek) override { return bron_->seek(plek) && QIODevice::seek(plek); }

protected:
    qint64 readData(char *data, qint64 meest) override
    {
        return bron_->read(data, std::max<qint64>(0, std::min(meest, lengte_ - bron_->pos())));
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *bron_;
    qint64 lengte_;
};

// What `doe` makes of Qt's reader over the device from its start, with the
// most bytes the reader reads.
template <typename Doe> auto MetLezer(QIODevice *apparaat, const char *formaat, Doe doe)
{
    apparaat->seek(0);
    qint64 lengte = riffLengte(apparaat->peek(12));
    if (lengte < 0) {
        lengte = gifLengte(apparaat);
        apparaat->seek(0);
    }
    std::optional<Begrensd> begrensd;
    if (lengte >= 0)
        apparaat = &begrensd.emplace(apparaat, lengte);
    QImageReader reader(apparaat, formaat);
    if (!formaat)
        reader.setDecideFormatFromContent(true);
    return doe(reader, lengte);
}

// The same over the bytes.
template <typename Doe> auto MetLezer(const QByteArray &bytes, const char *formaat, Doe doe)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return MetLezer(&buffer, formaat, doe);
}

template <typename Bron> Kop leesKop(Bron bron, const char *formaat)
{
    return MetLezer(bron, formaat, [](QImageReader &reader, qint64 lengte) {
        return Kop{reader.size(), reader.imageFormat(), Orientatie::VanQt(reader.transformation()), reader.canRead(),
                   lengte};
    });
}

// Qt's limit on one picture, for as long as this lives.
class Limiet {
public:
    explicit Limiet(qint64 bytes) : vorige_(QImageReader::allocationLimit())
    {
        const qint64 mb = std::max<qint64>(1, (bytes + (1 << 20) - 1) >> 20);
        QImageReader::setAllocationLimit(int(std::min<qint64>(mb, std::numeric_limits<int>::max())));
    }
    ~Limiet() { QImageReader::setAllocationLimit(vorige_); }
    Limiet(const Limiet &) = delete;
    Limiet &operator=(const Limiet &) = delete;

private:
    int vorige_;
};
} // namespace

Kop LeesKop(const QByteArray &bytes, const char *formaat) { return leesKop(bytes, formaat); }
Kop LeesKop(QIODevice *apparaat, const char *formaat) { return leesKop(apparaat, formaat); }

int BitsPerPixel(const Kop &kop)
{
    return kop.vorm == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(kop.vorm).bitsPerPixel();
}

namespace {
template <typename Bron>
QImage lees(Bron bron, const Kop &kop, const char *formaat, bool *geenGeheugen, qint64 meesteBytes)
{
    if (geenGeheugen)
        *geenGeheugen = false;
    const bool metMaat = kop.maat.isValid() && !kop.maat.isEmpty();
    if (!metMaat && meesteBytes <= 0)
        return QImage();
    QImage beeld;
    if (metMaat && kop.vorm != QImage::Format_Invalid) {
        beeld = Beeldgeheugen::Nieuw(kop.maat, kop.vorm, geenGeheugen, Beeldgeheugen::Begin::Gewist);
        if (beeld.isNull())
            return QImage();
    }
    const Limiet limiet(metMaat ? qint64(kop.maat.width()) * kop.maat.height() * std::max(32, BitsPerPixel(kop)) / 8
                                : meesteBytes);
    const bool gelezen =
        MetLezer(bron, formaat, [&beeld](QImageReader &reader, qint64) { return reader.read(&beeld); });
    return gelezen ? beeld : QImage();
}
} // namespace

QImage Lees(const QByteArray &bytes, const Kop &kop, const char *formaat, bool *geenGeheugen, qint64 meesteBytes)
{
    return lees(bytes, kop, formaat, geenGeheugen, meesteBytes);
}

QImage Lees(QIODevice *apparaat, const Kop &kop, const char *formaat, bool *geenGeheugen, qint64 meesteBytes)
{
    return lees(apparaat, kop, formaat, geenGeheugen, meesteBytes);
}

} // namespace QtLezer
