// Windows bitmaps as every reader of pictures meets them: the header's check
// of the file's length, then the whole file read.
#include "platform/BmpKop.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's readers say in warnings what they pass over: thousands a second here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Qt's limit on one picture, which the bitmap decoder asks before it takes
    // the room: lower than the program's gibibyte, so that a small file that
    // declares a giant picture keeps a run short.
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    BmpKop::Heel(bytes.left(BmpKop::KopLengte), qint64(size));
    BmpKop::Lees(bytes);
    return 0;
}
