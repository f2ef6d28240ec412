#include "Bibliotheek.h"

#include "platform/BmpKop.h"
#include "platform/JpegLib.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <new>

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
    if (Files::IsSymLink(path))
        return Verwijderd::Koppeling;
    return Files::RemoveFile(path) ? Verwijderd::Ja : Verwijderd::Nee;
}

QString NietVerwijderdBericht(Verwijderd waarom, const QString &soort, const QString &naam, const QString &path)
{
    const QString kan = soort + QStringLiteral(" '") + naam + QStringLiteral("' kan niet worden verwijderd");
    switch (waarom) {
    case Verwijderd::Gekoppeld:
        return kan + QStringLiteral(": de map '") + QFileInfo(GekoppeldeMap(path)).fileName() +
               QStringLiteral("' verwijst naar een map buiten het programma!");
    case Verwijderd::Koppeling:
        return kan + QStringLiteral(": het bestand '") + QFileInfo(path).fileName() +
               QStringLiteral("' verwijst naar een ander bestand!");
    case Verwijderd::Ja:
    case Verwijderd::Nee: break;
    }
    return kan + QLatin1Char('!');
}

bool PastInGeheugen(const QSize &size) { return Binnen(size, ImportGrens); }

bool Binnen(const QSize &size, const Leesgrens &grens)
{
    if (grens.maat.isValid())
        return size == grens.maat;
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= grens.pixels;
}

namespace {
// What `doe` makes of Qt's reader over the bytes, the format told by their contents.
template <typename Doe> auto MetQtLezer(const QByteArray &bytes, Doe doe)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return doe(reader);
}
} // namespace

QSize GedeclareerdeMaat(const QByteArray &bytes)
{
    // Never Qt's JPEG reader: it keeps every comment and application segment in
    // a list it walks for each new one, so many small ones take minutes.
    if (JpegLib::IsJpeg(bytes))
        return JpegLib::Maat(bytes);
    return MetQtLezer(bytes, [](QImageReader &reader) { return reader.size(); });
}

namespace {
// A file longer than the largest picture a reader takes, at four bytes a
// pixel, with a mebibyte for its headers, is no picture it could take.
qint64 langsteBestand(const Leesgrens &grens) { return grens.pixels * 4 + (1 << 20); }

// Qt's readers may take more room than the size they declare (a GIF's logical
// screen is made whatever size its frames make it declare): while one reads
// for a reader, Qt's limit on one picture is that reader's bound at four bytes
// a pixel, never more than the program's own limit.
class QtGrens {
public:
    explicit QtGrens(const Leesgrens &grens) : vorige_(QImageReader::allocationLimit())
    {
        const qint64 mb = std::max<qint64>(1, (grens.pixels * 4 + (1 << 20) - 1) >> 20);
        QImageReader::setAllocationLimit(int(vorige_ > 0 ? std::min<qint64>(vorige_, mb) : mb));
    }
    ~QtGrens() { QImageReader::setAllocationLimit(vorige_); }
    QtGrens(const QtGrens &) = delete;
    QtGrens &operator=(const QtGrens &) = delete;

private:
    int vorige_;
};

QImage uitBytes(const QByteArray &bytes, const Leesgrens &grens, Leesfout &fout)
{
    fout = Leesfout::Onleesbaar;
    // The size from the header decides before anything is decoded; a picture
    // whose header tells no size is not read at all.
    const QSize declared = GedeclareerdeMaat(bytes);
    if (!declared.isValid())
        return QImage();
    if (!Binnen(declared, grens)) {
        fout = Leesfout::BuitenGrens;
        return QImage();
    }
    QImage img;
    const QtGrens qtGrens(grens);
    if (JpegLib::IsJpeg(bytes)) {
        img = JpegLib::Lees(bytes, grens.pixels);
    } else if (BmpKop::IsBmp(bytes)) {
        img = BmpKop::Lees(bytes);
    } else {
        img = MetQtLezer(bytes, [](QImageReader &reader) { return reader.read(); });
    }
    if (img.isNull())
        return QImage();
    if (!Binnen(img.size(), grens)) {
        fout = Leesfout::BuitenGrens;
        return QImage();
    }
    fout = Leesfout::Geen;
    return img;
}

// Under a limit on the program's memory a picture may not fit: it is then not
// read, like any other picture that cannot be.
template <typename Lezen> QImage zonderGeheugenfout(Leesfout *fout, Lezen lezen)
{
    Leesfout reden = Leesfout::Onleesbaar;
    QImage img;
    try {
        img = lezen(reden);
    } catch (const std::bad_alloc &) {
        reden = Leesfout::Onleesbaar;
        img = QImage();
    }
    if (fout)
        *fout = reden;
    return img;
}
} // namespace

QImage LeesUitBytes(const QByteArray &bytes, const Leesgrens &grens, Leesfout *fout)
{
    return zonderGeheugenfout(fout, [&](Leesfout &reden) { return uitBytes(bytes, grens, reden); });
}

QImage LeesAfbeelding(const QString &path, const Leesgrens &grens, Leesfout *fout)
{
    return zonderGeheugenfout(fout, [&](Leesfout &reden) {
        // Read whole and once: every check and the decoder see the same bytes.
        QByteArray bytes;
        reden = Leesfout::Onleesbaar;
        return Files::ReadWhole(path, bytes, langsteBestand(grens)) ? uitBytes(bytes, grens, reden) : QImage();
    });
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
