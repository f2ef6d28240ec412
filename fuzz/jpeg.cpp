// JPEG streams as the picture reader meets them: what the headers declare,
// read by the decoder, then the whole stream decoded within its scan budget
// (the usual one and a small one), whole and row by row.
#include "platform/JpegLib.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const JpegLib::Kop kop = JpegLib::LeesKop(bytes);
    // A million pixels, and the bytes a picture of that size needs at the
    // least, as the picture reader judges them before it decodes.
    if (!kop.maat.isValid() || qint64(kop.maat.width()) * kop.maat.height() > (qint64(1) << 20) ||
        qint64(size) < JpegLib::MinsteBytes(kop))
        return 0;
    const QImage beeld = JpegLib::Lees(bytes);
    if (!beeld.isNull() && beeld.size() != kop.getoond())
        __builtin_trap(); // the picture is the size its headers declared, turned as noted
    int rijen = 0;
    const bool gelezen = JpegLib::LeesRijen(bytes, [&rijen, &kop](int y, const QRgb *pixels) {
        if (y != rijen++ || y >= kop.maat.height() || !pixels)
            __builtin_trap(); // every row once, top to bottom
    });
    if (gelezen && rijen != kop.maat.height())
        __builtin_trap();
    JpegLib::Lees(bytes, {3, qint64(1) << 16});
    return 0;
}
