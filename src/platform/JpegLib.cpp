#include "JpegLib.h"

#include "BmpKop.h"
#include "Files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace JpegLib {

bool IsCompleteBmp(const QByteArray &bytes) { return BmpKop::IsBmp(bytes) && BmpKop::Heel(bytes, bytes.size()); }

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    QByteArray bmp;
    if (Files::IsSymLink(bmpPath) || !Files::ReadWhole(bmpPath, bmp) || !IsCompleteBmp(bmp))
        return false;
    QImage picture;
    if (!picture.loadFromData(bmp, "BMP") || picture.isNull())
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

} // namespace JpegLib
