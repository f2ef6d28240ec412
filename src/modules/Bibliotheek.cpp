#include "Bibliotheek.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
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

namespace {

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// A Windows bitmap whose pixel rows end before its header says they do: the
// reader would fill the missing rows with whatever memory held.
bool IsAfgekapteBitmap(const QString &path, qint64 lengte)
{
    QByteArray kop;
    if (!Files::ReadWhole(path, kop, 54) || kop.size() < 26 || !kop.startsWith("BM"))
        return false;
    const quint32 begin = le32(kop, 10), kopLengte = le32(kop, 14);
    qint64 breedte = 0, hoogte = 0, bits = 0, compressie = 0;
    if (kopLengte == 12) { // the oldest header: 16-bit sizes
        breedte = le16(kop, 18);
        hoogte = le16(kop, 20);
        bits = le16(kop, 24);
    } else if (kop.size() >= 34) {
        breedte = qint32(le32(kop, 18));
        hoogte = qint32(le32(kop, 22));
        bits = le16(kop, 28);
        compressie = le32(kop, 30);
    } else {
        return true; // cut inside its header
    }
    // Compressed rows have no fixed length: the reader itself must tell.
    if (compressie != 0 && compressie != 3 && compressie != 6)
        return false;
    const qint64 rij = (std::abs(breedte) * bits + 31) / 32 * 4;
    return lengte < qint64(begin) + rij * std::abs(hoogte);
}

} // namespace

QImage LeesAfbeelding(const QString &path)
{
    if (!Files::FileExists(path) || IsAfgekapteBitmap(path, Files::FileLen(path)))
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
