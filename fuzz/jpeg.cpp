// JPEG streams as every reader of pictures meets them: the declared size, read
// by the decoder, then the whole stream decoded within a bound of pixels and
// its scan limit (the one for its size, and a small one as well).
#include "platform/JpegLib.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QSize maat = JpegLib::Maat(bytes);
    // A million pixels: a small file declaring a giant picture is refused from
    // its header, as the readers refuse it past their own bound.
    constexpr qint64 Grens = qint64(1) << 20;
    const QImage beeld = JpegLib::Lees(bytes, Grens);
    if (!beeld.isNull() && beeld.size() != maat)
        __builtin_trap(); // the picture is the size its header declared
    JpegLib::Lees(bytes, Grens, 3);
    return 0;
}
