/*
 * Lists the background library and the designs folder, deletes pictures from them, writes designs
 * and builds the status and refusal texts shown about pictures. Deletion refuses anything reached
 * through a symbolic link. NietVerwijderdBericht turns that refusal reason into a message. Saving
 * a design first encodes the card as bitmap bytes, then resolves the file name through the current
 * design listing, so an existing design keeps its own file.
 */
#include "Bibliotheek.h"

#include <QBuffer>
#include <QFileInfo>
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
    // The linked-folder test comes first, so a linked file inside a linked category reports
    // Gekoppeld rather than Koppeling.
    if (!GekoppeldeMap(path).isEmpty())
        return Verwijderd::Gekoppeld;
    if (Files::IsSymLink(path))
        return Verwijderd::Koppeling;
    // Only a path that passes both link tests ever reaches RemoveFile.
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
    // Ja and Nee get the message without a reason, e.g. "Ontwerp 'Kaart' kan niet worden
    // verwijderd!".
    return kan + QLatin1Char('!');
}

bool PastInGeheugen(const QSize &size) { return Beeldlezer::Binnen(size, PlaatjeGrens); }

// Both sides must match exactly: 560 x 360 is a design size, 561 x 360 is not.
bool IsOntwerpMaat(const QSize &size) { return size.width() == OntwerpBreedte && size.height() == OntwerpHoogte; }

QString TeGrootRegel(const QSize &size)
{
    return QStringLiteral("Deze achtergrond is te groot om te laden: ") + QString::number(size.width()) +
           QStringLiteral(" x ") + QString::number(size.height()) + QStringLiteral(" Pixels");
}

QString InfoRegel(const QSize &size, qint64 bytes, const QDateTime &when)
{
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height()) +
           QStringLiteral(" Pixels  /  ") + QString::number(bytes) + QStringLiteral(" Bytes  /  Date : ") +
           Vb::GeneralDate(when);
}

QImage OpKaart(const QImage &background, const QSize &card, Vb::Color backColor)
{
    QImage out(card, QImage::Format_RGB32);
    // The fill shows only where the background does not reach: a 300 x 200 background on a 560 x
    // 360 card leaves the right and bottom in the back colour.
    out.fill(Vb::ToQRgb(backColor));
    QPainter p(&out);
    // Source mode copies the background's pixels as they are, without blending them with the fill.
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
    // A new name gets a lowercase ".bmp" directly inside the designs folder.
    return OntwerpMap() + QLatin1Char('/') + naam + QStringLiteral(".bmp");
}

QByteArray BmpBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A 32-bit image without alpha is written with 24 bits per pixel.
    QImageWriter writer(&buffer, "bmp");
    // An empty array stands for failure, which SchrijfOntwerp turns into false.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return bytes;
}

bool SchrijfOntwerp(const QImage &card, const QString &naam)
{
    // These checks run before any encoding, so a rejected name or a missing folder writes nothing.
    if (!Files::IsPlainName(naam) || !Files::FolderExists(OntwerpMap()) || card.isNull())
        return false;
    const QByteArray bytes = BmpBytes(card);
    // The bitmap is fully encoded before WriteWhole is given the target path.
    return !bytes.isEmpty() && Files::WriteWhole(OntwerpBestand(naam), bytes);
}

} // namespace Bibliotheek
