// Windows bitmaps as the picture reader meets them: what the headers declare,
// then the whole file read.
#include "pictures/BmpKop.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's readers say in warnings what they pass over: thousands a second here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Qt's limit on one picture, which the bitmap decoder's own picture obeys
    // too: lower than the program's, so that a small file that declares a
    // giant picture keeps a run short.
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const BmpKop::Kop kop = BmpKop::LeesKop(bytes);
    // The decoder's own picture: refused past the limit above, as the
    // picture reader refuses it past its bound.
    if (!kop.maat.isValid() || qint64(kop.maat.width()) * kop.maat.height() > (qint64(1) << 24))
        return 0;
    const QImage beeld = BmpKop::Lees(bytes);
    if (!beeld.isNull() && beeld.size() != kop.maat)
        __builtin_trap(); // the picture is the size its headers declared
    return 0;
}
