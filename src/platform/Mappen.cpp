/*
 * Collects the places a user browses from and the lines of a folder tree. Plaatsen keeps the
 * mounts that gebruikersVolume accepts, sorts them by path and lists them after the root and the
 * home folder, skipping any cleaned path already listed. PlaatsVan picks the listed place whose
 * path is the longest prefix of a folder, and Boom lists a path's ancestors and then its
 * subfolders.
 */
#include "Mappen.h"

#include "Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace Mappen {

namespace {
bool onder(const QString &path, const QString &folder)
{
    // Matches whole path components only: with folder "/mnt", "/mnt/usb" lies under it but "/mntx"
    // does not. The root "/" already ends in a slash, so every absolute path lies under it.
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Mounts that hold files a user browses: removable media anywhere, and disks
// mounted outside the system's own folders.
bool gebruikersVolume(const Volume &v)
{
    if (v.pad.isEmpty() || v.pad == QLatin1String("/"))
        return false;
    // A media folder itself does not count, only mounts inside it.
    for (const char *media : {"/media", "/mnt", "/run/media", "/Volumes"})
        if (onder(v.pad, QString::fromLatin1(media)) && v.pad != QString::fromLatin1(media))
            return true;
    // Outside the media folders, a mount counts only when its device is named under /dev/.
    if (!v.device.startsWith(QLatin1String("/dev/")))
        return false;
    for (const char *system : {"/boot", "/efi", "/dev", "/proc", "/sys", "/run", "/snap", "/usr", "/var", "/etc", "/tmp",
                               "/opt", "/srv", "/root", "/lib", "/bin", "/sbin"})
        if (onder(v.pad, QString::fromLatin1(system)))
            return false;
    return true;
}
} // namespace

std::vector<Plaats> Plaatsen(const QString &home, const std::vector<Volume> &volumes)
{
    std::vector<Plaats> out{{QStringLiteral("/"), QStringLiteral("/")}};
    auto voegToe = [&out](const QString &naam, const QString &pad) {
        const QString schoon = QDir::cleanPath(pad);
        if (std::none_of(out.begin(), out.end(), [&](const Plaats &p) { return p.pad == schoon; }))
            out.push_back({naam, schoon});
    };
    if (!home.isEmpty())
        voegToe(QDir::cleanPath(home), home);
    std::vector<Volume> gekozen;
    std::copy_if(volumes.begin(), volumes.end(), std::back_inserter(gekozen), gebruikersVolume);
    std::sort(gekozen.begin(), gekozen.end(), [](const Volume &a, const Volume &b) { return a.pad < b.pad; });
    for (const Volume &v : gekozen) {
        const QString pad = QDir::cleanPath(v.pad);
        // A label is shown only when it differs from the folder's own name: "/media/usb" labelled
        // "usb" reads "/media/usb", while labelled "DATA" it reads "/media/usb [DATA]".
        const bool label = !v.naam.isEmpty() && v.naam != QFileInfo(pad).fileName();
        voegToe(label ? pad + QStringLiteral(" [") + v.naam + QLatin1Char(']') : pad, pad);
    }
    return out;
}

std::vector<Plaats> Plaatsen()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady() && QFileInfo(s.rootPath()).isDir())
            volumes.push_back({s.rootPath(), QString::fromLocal8Bit(s.device()), s.name()});
    return Plaatsen(QDir::homePath(), volumes);
}

int PlaatsVan(const std::vector<Plaats> &plaatsen, const QString &folder)
{
    const QString pad = QDir::cleanPath(folder);
    // The holding place with the longest path wins: for "/home/u/x", "/home/u" beats "/". The
    // result is -1 when no place holds the folder.
    int beste = -1;
    for (int i = 0; i < int(plaatsen.size()); ++i)
        if (onder(pad, plaatsen[std::size_t(i)].pad) &&
            (beste < 0 || plaatsen[std::size_t(i)].pad.size() > plaatsen[std::size_t(beste)].pad.size()))
            beste = i;
    return beste;
}

std::vector<Regel> Boom(const QString &folder, int &open)
{
    const QString pad = QDir::cleanPath(QDir(folder).absolutePath());
    std::vector<Regel> out{{QStringLiteral("/"), QStringLiteral("/"), 0}};
    QString tot;
    for (const QString &deel : pad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        tot += QLatin1Char('/') + deel;
        // Each ancestor's level is its index in the list, since the root is 0: for "/a/b", "a"
        // gets 1 and "b" gets 2.
        out.push_back({deel, tot, int(out.size())});
    }
    open = int(out.size()) - 1;
    const int dieper = out.back().niveau + 1;
    for (const Files::Entry &e : Files::Folders(pad))
        out.push_back({e.name, QDir::cleanPath(e.path), dieper});
    return out;
}

} // namespace Mappen
