// The whole picture read from a file's bytes, as every window reads one: its
// declared size judged against a bound, then the decoder for what it is.
#include "modules/Bibliotheek.h"
#include "platform/Omgeving.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's readers say in warnings what they pass over: thousands a second here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QImageReader::setAllocationLimit(int(Omgeving::MaxPixels * 4 / (1024 * 1024)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The design window's bound, and a bound of a million pixels for the
    // others, whose own bounds only allow more of the same.
    static const Bibliotheek::Leesgrens klein{qint64(1) << 20, QSize()};
    for (const Bibliotheek::Leesgrens *grens : {&Bibliotheek::OntwerpGrens, &klein}) {
        Bibliotheek::Leesfout fout = Bibliotheek::Leesfout::Geen;
        const QImage beeld = Bibliotheek::LeesUitBytes(bytes, *grens, &fout);
        // A picture is read within its bound, or a reason is given.
        if (beeld.isNull() == (fout == Bibliotheek::Leesfout::Geen))
            __builtin_trap();
        if (!beeld.isNull() && !Bibliotheek::Binnen(beeld.size(), *grens))
            __builtin_trap();
    }
    return 0;
}
