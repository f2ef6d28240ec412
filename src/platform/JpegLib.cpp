#include "JpegLib.h"

#include "BmpKop.h"
#include "Files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstring>

namespace JpegLib {

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    QByteArray bmp;
    if (Files::IsSymLink(bmpPath) || !Files::ReadWhole(bmpPath, bmp))
        return false;
    const QImage picture = BmpKop::Lees(bmp);
    if (picture.isNull())
        return false;

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qBound(0, quality, 100));
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return false;
    return Files::WriteWhole(jpgPath, jpeg);
}

int Scans(const QByteArray &jpeg, int tot)
{
    const auto *d = reinterpret_cast<const uchar *>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 2 || d[0] != 0xFF || d[1] != 0xD8)
        return 0;
    int scans = 0;
    qsizetype p = 2;
    while (scans <= tot) {
        // The next marker: stray bytes before it and fill bytes (0xFF) are passed over.
        const void *ff = p < n ? std::memchr(d + p, 0xFF, std::size_t(n - p)) : nullptr;
        if (!ff)
            break;
        p = static_cast<const uchar *>(ff) - d;
        while (p < n && d[p] == 0xFF)
            ++p;
        if (p >= n)
            break;
        const uchar marker = d[p++];
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // a marker without a segment
        if (n - p < 2)
            break;
        const qsizetype lengte = d[p] * 256 + d[p + 1];
        if (lengte < 2)
            break;
        p += lengte;
        if (marker != 0xDA)
            continue;
        ++scans;
        // The scan's coded data runs to the next marker; a 0xFF followed by a
        // zero byte or by a restart marker belongs to it.
        while (p < n) {
            const void *f = std::memchr(d + p, 0xFF, std::size_t(n - p));
            if (!f) {
                p = n;
                break;
            }
            p = static_cast<const uchar *>(f) - d;
            if (p + 1 < n && (d[p + 1] == 0x00 || (d[p + 1] >= 0xD0 && d[p + 1] <= 0xD7)))
                p += 2;
            else
                break;
        }
    }
    return scans;
}

} // namespace JpegLib
