// JPEG streams as the picture reader meets them: what the headers declare,
// read by the decoder, then the whole stream decoded within its scan budget
// (the usual one and a small one), whole, row by row at full size and at an
// eighth, a part at full size alone, and an eighth with a part from the
// coefficients in one pass.
#include "pictures/JpegLib.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
// A reader over the bytes, from their start.
struct Bron {
    QBuffer buffer;
    std::unique_ptr<JpegLib::Lezer> lezer;
    explicit Bron(const QByteArray &bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        lezer = std::make_unique<JpegLib::Lezer>(&buffer);
    }
};

// Rows given once each, top to bottom, each `breedte` wide, `hoogte` of them
// when the read says so.
void telRijen(JpegLib::Lezer &lezer, int deler, int breedte, int hoogte)
{
    int n = 0;
    const bool gelezen = lezer.leesRijen(
        [&n, breedte, hoogte](int y, const QRgb *pixels, int w) {
            if (y != n++ || y >= hoogte || w != breedte || !pixels)
                __builtin_trap();
        },
        deler);
    if (gelezen && n != hoogte)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Bron bron(bytes);
    JpegLib::Lezer &lezer = *bron.lezer;
    const JpegLib::Kop kop = lezer.kop();
    // A million pixels, and the bytes a picture of that size needs at the
    // least, as the picture reader judges them before it decodes.
    if (!kop.maat.isValid() || qint64(kop.maat.width()) * kop.maat.height() > (qint64(1) << 20) ||
        qint64(size) < JpegLib::MinsteBytes(kop))
        return 0;
    const int w = kop.maat.width(), h = kop.maat.height();
    const QImage beeld = lezer.lees();
    if (!beeld.isNull() && beeld.size() != kop.maat)
        __builtin_trap(); // the picture is the size its headers declared
    // The same reader again, each read from the start.
    telRijen(lezer, 1, w, h);
    telRijen(lezer, 8, (w + 7) / 8, (h + 7) / 8);
    const QRect onder(w / 2, h / 2, 24, 16);
    const QImage uitsnede = lezer.leesUitsnede(onder);
    if (!uitsnede.isNull() && uitsnede.size() != onder.intersected(QRect(0, 0, w, h)).size())
        __builtin_trap();
    int achtste = 0;
    QImage deel;
    const auto uitkomst = lezer.leesAchtsteEnUitsnede(
        [&achtste, w, h](int y, const QRgb *pixels, int breedte) {
            if (y != achtste++ || y >= (h + 7) / 8 || breedte != (w + 7) / 8 || !pixels)
                __builtin_trap();
        },
        onder, deel);
    if (uitkomst == JpegLib::Lezer::Uitkomst::Gelezen &&
        (achtste != (h + 7) / 8 || deel.size() != onder.intersected(QRect(0, 0, w, h)).size()))
        __builtin_trap();
    if (uitkomst == JpegLib::Lezer::Uitkomst::NietZo && achtste != 0)
        __builtin_trap(); // nothing given before it says it cannot
    lezer.lees({3, qint64(1) << 16});
    return 0;
}
