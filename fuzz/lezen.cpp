// The whole picture read from a file's bytes, as every window reads one: its
// declared size judged against a bound and against the bytes the file has,
// then the decoder for what it is; and the background panel's part and
// reduction of it, read from a file.
#include "pictures/Beeldlezer.h"

#include "modules/Bibliotheek.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir *map = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's readers say in warnings what they pass over: thousands a second here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QImageReader::setAllocationLimit(int(Beeldlezer::MaxPixels * 4 / (1024 * 1024)));
    map = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The design window's bound, and a bound of a million pixels for the
    // others, whose own bound only allows more of the same.
    static const Beeldlezer::Grens klein{qint64(1) << 20, QSize()};
    for (const Beeldlezer::Grens *grens : {&Bibliotheek::OntwerpGrens, &klein}) {
        Beeldlezer::Reden reden = Beeldlezer::Reden::Geen;
        const QImage beeld = Beeldlezer::LeesUitBytes(bytes, *grens, &reden);
        // A picture is read within its bound, or a reason is given.
        if (beeld.isNull() == (reden == Beeldlezer::Reden::Geen))
            __builtin_trap();
        if (!beeld.isNull() && !Beeldlezer::Binnen(beeld.size(), *grens))
            __builtin_trap();
    }
    const QString pad = map->filePath(QStringLiteral("beeld"));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return 0;
    f.close();
    Beeldlezer::Deel deel;
    Beeldlezer::Reden reden = Beeldlezer::Reden::Geen;
    if (Beeldlezer::LeesDeel(pad, klein, QSize(56, 36), QSize(21, 13), deel, &reden) &&
        (!Beeldlezer::Binnen(deel.maat, klein) || deel.verkleind.size() != QSize(21, 13) ||
         deel.linksBoven.width() > 56 || deel.linksBoven.height() > 36))
        __builtin_trap();
    return 0;
}
