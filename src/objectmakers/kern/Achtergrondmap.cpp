#include "Achtergrondmap.h"

#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "platform/Files.h"
#include "platform/Bmp2Jpeg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Achtergrondmap {

QString Bestand(const QString &categorie, const QString &naam)
{
    if (!Files::IsPlainName(categorie) || !Files::IsPlainName(naam))
        return QString();
    return Bibliotheek::AchtergrondMap() + QLatin1Char('/') + categorie + QLatin1Char('/') + naam +
           QStringLiteral(".jpg");
}

QString TijdelijkeBitmap() { return Files::InProgramFolder(QStringLiteral("mydummy.bmp")); }

// A file by the program's general test, or a link of that name: also a link
// to a folder or to nothing, which that test does not count as a file.
bool BestaatAl(const QString &path) { return Algemeen::FileExists(path) || Files::IsSymLink(path); }

bool SlaOp(const QImage &picture, const QString &categorie, const QString &naam)
{
    const QString target = Bestand(categorie, naam);
    if (target.isEmpty() || picture.isNull())
        return false;
    const QString bitmap = TijdelijkeBitmap();
    const QByteArray bytes = Bibliotheek::BmpBytes(picture);
    // Only a bitmap written completely just now is converted, never one left from before.
    if (bytes.isEmpty() || !Files::WriteWhole(bitmap, bytes))
        return false;
    const bool ok = Bmp2Jpeg::BmpToJpeg(bitmap, target, JpegKwaliteit);
    Files::RemoveFile(bitmap);
    return ok;
}

bool MaakCategorie(const QString &naam)
{
    if (!Files::IsPlainName(naam) || !Files::FolderExists(Bibliotheek::AchtergrondMap()))
        return false;
    return QDir(Bibliotheek::AchtergrondMap()).mkdir(naam);
}

bool VerwijderCategorie(const QString &naam)
{
    if (!Files::IsPlainName(naam))
        return false;
    const QString folder = Bibliotheek::AchtergrondMap() + QLatin1Char('/') + naam;
    // Nothing is deleted elsewhere: not through a category that is a link, nor
    // below a library that is one.
    const QFileInfo fi(folder);
    if (Files::IsSymLink(folder) || !Bibliotheek::GekoppeldeMap(folder).isEmpty() || !fi.isDir())
        return false;
    // Only regular files go: a background that is a link stays, and so does the category.
    for (const Files::Entry &e : Bibliotheek::Achtergronden(folder))
        Bibliotheek::Verwijder(e.path);
    QDir(Bibliotheek::AchtergrondMap()).rmdir(naam);
    return !QFileInfo::exists(folder);
}

} // namespace Achtergrondmap
