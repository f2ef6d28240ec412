#include "Bibliotheek.h"

#include "platform/BmpKop.h"

#include <QBuffer>
#include <QFileInfo>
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

QString GekoppeldeMap(const QString &path) { return Files::LinkedFolder(Files::ProgramFolder(), path); }

Verwijderd Verwijder(const QString &path)
{
    if (!GekoppeldeMap(path).isEmpty())
        return Verwijderd::Gekoppeld;
    return Files::RemoveFile(path) ? Verwijderd::Ja : Verwijderd::Nee;
}

QString GekoppeldBericht(const QString &soort, const QString &naam, const QString &path)
{
    return soort + QStringLiteral(" '") + naam + QStringLiteral("' kan niet worden verwijderd: de map '") +
           QFileInfo(GekoppeldeMap(path)).fileName() +
           QStringLiteral("' verwijst naar een map buiten het programma!");
}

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

QString AlgemeneDatum(const QDateTime &when)
{
    const QDate d = when.date();
    const QString date = QStringLiteral("%1-%2-%3").arg(d.day()).arg(d.month()).arg(d.year(), 4, 10, QLatin1Char('0'));
    const QTime t = when.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return date;
    return date + QLatin1Char(' ') + when.toString(QStringLiteral("H:mm:ss"));
}

QString InfoRegel(const QSize &size, qint64 bytes, const QDateTime &when)
{
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height()) +
           QStringLiteral(" Pixels  /  ") + QString::number(bytes) + QStringLiteral(" Bytes  /  Date : ") +
           AlgemeneDatum(when);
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
