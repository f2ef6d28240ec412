#include "JpegLib.h"

#include "Files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace JpegLib {

namespace {
// The parts of BITMAPFILEHEADER and BITMAPINFOHEADER that tell the file's length.
constexpr int FileHeaderSize = 14;
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiBitfields = 3;

template <typename T> T at(const QByteArray &b, int offset)
{
    return qFromLittleEndian<T>(reinterpret_cast<const uchar *>(b.constData()) + offset);
}
} // namespace

bool IsCompleteBmp(const QByteArray &bytes)
{
    if (bytes.size() < FileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::uint32_t pixelsAt = at<std::uint32_t>(bytes, 10);
    const std::uint32_t infoSize = at<std::uint32_t>(bytes, FileHeaderSize);
    if (infoSize < 40) // an old core header: no compression field to go by
        return true;
    if (bytes.size() < FileHeaderSize + 40)
        return false;
    const std::int64_t width = at<std::int32_t>(bytes, 18);
    const std::int64_t height = std::llabs(std::int64_t(at<std::int32_t>(bytes, 22)));
    const std::int64_t bits = at<std::uint16_t>(bytes, 28);
    const std::uint32_t compression = at<std::uint32_t>(bytes, 30);
    if (width <= 0 || height <= 0)
        return false;
    if (compression != BiRgb && compression != BiBitfields)
        return true;
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return std::int64_t(pixelsAt) + rowBytes * height <= std::int64_t(bytes.size());
}

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    const QFileInfo source(bmpPath);
    if (!source.isFile() || source.isSymLink())
        return false;
    QFile in(bmpPath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bmp = in.readAll();
    in.close();
    if (!IsCompleteBmp(bmp))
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
