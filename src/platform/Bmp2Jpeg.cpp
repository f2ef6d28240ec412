#include "Bmp2Jpeg.h"

#include "pictures/Beeldlezer.h"
#include "pictures/BmpKop.h"
#include "Files.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace Bmp2Jpeg {

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    // Only a bitmap, through the door of every picture, bounded as a picture
    // of the most pixels the program holds.
    QByteArray begin;
    bool heel = false;
    if (Files::IsSymLink(bmpPath) || !Files::ReadStart(bmpPath, begin, 2, heel) || !BmpKop::IsBmp(begin))
        return false;
    const QImage picture = Beeldlezer::LeesAfbeelding(bmpPath, {Beeldlezer::MaxPixels, QSize()});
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

} // namespace Bmp2Jpeg
