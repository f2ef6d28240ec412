// PNG files as the picture reader meets them: the header read by libpng
// within a bound, then the picture in Qt's form, whole and row by row, and
// whole at 8 bits a channel.
#include "pictures/PngLib.h"

#include <QBuffer>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

#include <zlib.h>

namespace {
// The bytes as a PNG's chunks after its signature, each chunk's check made
// right: libpng refuses a chunk whose check is wrong before it reads it, and
// the fuzzer would spend its time on that check.
QByteArray AlsPng(const QByteArray &bytes)
{
    static const QByteArray handtekening("\x89PNG\r\n\x1A\n", 8);
    QByteArray png = bytes.startsWith(handtekening) ? bytes : handtekening + bytes;
    qsizetype plek = 8;
    while (plek + 12 <= png.size()) {
        const quint32 lengte = qFromBigEndian<quint32>(png.constData() + plek);
        if (lengte > quint32(png.size() - plek - 12))
            break;
        const uLong som = crc32(0, reinterpret_cast<const Bytef *>(png.constData() + plek + 4), uInt(lengte + 4));
        qToBigEndian<quint32>(quint32(som), png.data() + plek + 8 + lengte);
        plek += 12 + qsizetype(lengte);
    }
    return png;
}

struct Bron {
    QBuffer buffer;
    explicit Bron(const QByteArray &bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        AlsPng(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // A million pixels, as the picture reader bounds a picture before it
    // decodes; libpng takes no more columns or rows.
    const Beeldlezer::Grens grens{qint64(1) << 20, QSize()};
    Bron heel(bytes);
    PngLib::Lezer lezer(&heel.buffer, grens);
    const PngLib::Kop kop = lezer.kop();
    if (!kop.maat.isValid() || kop.vorm == QImage::Format_Invalid ||
        qint64(kop.maat.width()) * kop.maat.height() > grens.pixels)
        return 0;
    const QImage beeld = lezer.lees();
    if (!beeld.isNull() && (beeld.size() != kop.maat || beeld.format() != kop.vorm))
        __builtin_trap(); // the picture is the size and form its header declared
    Bron rijen(bytes);
    PngLib::Lezer rijLezer(&rijen.buffer, grens);
    int n = 0;
    const bool gelezen = rijLezer.leesRijen([&n, &kop](int y, const QImage &rij) {
        if (y != n++ || rij.width() != kop.maat.width() || rij.height() != 1 || rij.format() != kop.vorm)
            __builtin_trap(); // every row once, top to bottom, in the header's form
    });
    if (gelezen && n != kop.maat.height())
        __builtin_trap();
    Bron acht(bytes);
    PngLib::Lezer achtLezer(&acht.buffer, {grens.pixels, QSize(), true});
    const QImage achtBits = achtLezer.lees();
    if (!achtBits.isNull() && (achtBits.size() != kop.maat || achtBits.format() != achtLezer.kop().vorm ||
                               achtBits.depth() > 32))
        __builtin_trap(); // the same size, at 8 bits a channel
    return 0;
}
