#include "Bibliotheek.h"

#include "platform/BmpKop.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace Bibliotheek {

QString AchtergrondMap() { return Files::InProgramFolder(QStringLiteral("Achtergronden")); }
QString OntwerpMap() { return Files::InProgramFolder(QStringLiteral("Ontwerpen")); }

std::vector<Files::Entry> Categorieen() { return Files::Folders(AchtergrondMap()); }

// Every listed name loses its last four characters: the extension the pattern matched.
static std::vector<Files::Entry> zonderExtensie(std::vector<Files::Entry> files)
{
    for (Files::Entry &e : files)
        e.name.chop(4);
    return files;
}

std::vector<Files::Entry> Achtergronden(const QString &folder)
{
    return zonderExtensie(Files::FilesIn(folder, QStringLiteral("*.jpg")));
}

std::vector<Files::Entry> Ontwerpen() { return zonderExtensie(Files::FilesIn(OntwerpMap(), QStringLiteral("*.bmp"))); }


QImage LeesAfbeelding(const QString &path)
{
    QByteArray begin;
    if (!Files::ReadWhole(path, begin, BmpKop::KopLengte) || !BmpKop::Heel(begin, Files::FileLen(path)))
        return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull() || img.width() < 1 || img.height() < 1)
        return QImage();
    return img;
}

bool IsOntwerpMaat(const QSize &size) { return size.width() == OntwerpBreedte && size.height() == OntwerpHoogte; }

QString InfoRegel(const QSize &size, qint64 bytes, const QDateTime &when)
{
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height()) +
           QStringLiteral(" Pixels  /  ") + QString::number(bytes) + QStringLiteral(" Bytes  /  Date : ") +
           Vb::GeneralDate(when);
}

QImage OpKaart(const QImage &background, const QSize &card, Vb::Color backColor)
{
    QImage out(card, QImage::Format_RGB32);
    out.fill(Vb::ToQRgb(backColor));
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, background.convertToFormat(QImage::Format_RGB32));
    return out;
}

QString OntwerpBestand(const QString &naam)
{
    // A design already there under this name keeps its own file, whatever the
    // case of its extension ("Kaart.BMP"), so saving it again replaces it.
    for (const Files::Entry &e : Ontwerpen())
        if (e.name == naam)
            return e.path;
    return OntwerpMap() + QLatin1Char('/') + naam + QStringLiteral(".bmp");
}

QByteArray BmpBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A 32-bit image without alpha is written with 24 bits per pixel.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return bytes;
}

bool SchrijfOntwerp(const QImage &card, const QString &naam)
{
    if (!Files::IsPlainName(naam) || !Files::FolderExists(OntwerpMap()) || card.isNull())
        return false;
    const QByteArray bytes = BmpBytes(card);
    return !bytes.isEmpty() && Files::WriteWhole(OntwerpBestand(naam), bytes);
}

} // namespace Bibliotheek
