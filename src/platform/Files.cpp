#include "Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>

namespace Files {

static QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString ProgramFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString &folder) { programFolderOverride() = folder; }

QString ProgramFile() { return QCoreApplication::applicationFilePath(); }

QString InProgramFolder(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir(ProgramFolder()).filePath(rel);
}

static void sortEntries(std::vector<Entry> &v)
{
    std::sort(v.begin(), v.end(), [](const Entry &a, const Entry &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
}

// The entries of a folder that `keep` accepts, sorted; nothing for a missing
// folder (never the working folder's entries for an empty name).
template <typename Keep> static std::vector<Entry> listing(const QString &folder, QDir::Filters filters, Keep keep)
{
    std::vector<Entry> out;
    if (folder.isEmpty())
        return out;
    const QDir dir(folder);
    if (!dir.exists())
        return out;
    for (const QFileInfo &fi : dir.entryInfoList(filters))
        if (keep(fi.fileName()))
            out.push_back({fi.fileName(), fi.absoluteFilePath()});
    sortEntries(out);
    return out;
}

std::vector<Entry> Folders(const QString &folder)
{
    return listing(folder, QDir::Dirs | QDir::NoDotAndDotDot, [](const QString &) { return true; });
}

std::vector<Entry> FilesIn(const QString &folder, const QString &pattern)
{
    std::vector<QRegularExpression> patterns;
    for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                              QRegularExpression::CaseInsensitiveOption);
    return listing(folder, QDir::Files, [&patterns](const QString &name) {
        return patterns.empty() ||
               std::any_of(patterns.begin(), patterns.end(), [&](const auto &re) { return re.match(name).hasMatch(); });
    });
}

bool IsRegularFile(const QString &path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsSymLink(const QString &path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FileExists(const QString &path) { return IsRegularFile(path); }

qint64 OpenRegular(const QString &path, QFile &f)
{
    // A pipe, a device or a folder would block or mean nothing: only regular files are read.
    if (!IsRegularFile(path))
        return -1;
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The length of the file that is open, whatever the path names by now.
    struct stat st {};
    if (::fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

bool ReadOpen(QFile &f, QByteArray &bytes, qint64 n)
{
    bytes.resize(qsizetype(n));
    qint64 gelezen = 0;
    while (gelezen < n) {
        const qint64 r = f.read(bytes.data() + gelezen, n - gelezen);
        if (r <= 0)
            break;
        gelezen += r;
    }
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return false;
    }
    bytes.truncate(qsizetype(gelezen));
    return true;
}

bool ReadWhole(const QString &path, QByteArray &bytes, qint64 maxBytes)
{
    bytes.clear();
    QFile f;
    const qint64 size = OpenRegular(path, f);
    if (size < 0 || (maxBytes >= 0 && size > maxBytes))
        return false;
    return ReadOpen(f, bytes, size);
}

bool ReadStart(const QString &path, QByteArray &bytes, qint64 maxBytes, bool &whole)
{
    bytes.clear();
    whole = false;
    QFile f;
    const qint64 size = OpenRegular(path, f);
    if (size < 0 || !ReadOpen(f, bytes, std::min(size, std::max<qint64>(0, maxBytes))))
        return false;
    whole = size <= maxBytes;
    return true;
}

bool RemoveFile(const QString &path)
{
    // Only a regular file itself: never a link (nor what it points to), a folder or a device.
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return QFile::remove(path);
}

QString LinkedFolder(const QString &root, const QString &path)
{
    const QString top = QDir::cleanPath(QDir(root).absolutePath());
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString below = top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/');
    // The way is read from the text of the path: a ".." after a link would lead
    // elsewhere than the text says, so a path that climbs counts as elsewhere.
    if ((folder != top && !folder.startsWith(below)) || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return folder;
    // From the top down, so that the link the user made is the one named.
    QString step = top;
    for (const QString &part : folder.mid(top.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        step = QDir(step).filePath(part);
        if (IsSymLink(step))
            return step;
    }
    return QString();
}

bool FolderExists(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

qint64 FileLen(const QString &path) { return IsRegularFile(path) ? QFileInfo(path).size() : -1; }

QDateTime FileDateTime(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() ? fi.lastModified() : QDateTime();
}

bool IsPlainName(const QString &name)
{
    // A name beginning with "." would be hidden from every listing (and "." and ".." are no names).
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool WriteWhole(const QString &path, const QByteArray &bytes)
{
    // Never through a symbolic link: that would write wherever the link points.
    if (path.isEmpty() || IsSymLink(path))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A full disk may only show when the buffered bytes are flushed, and the
    // commit does not look at that: the old file must stay.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool CopyFolder(const QString &from, const QString &to)
{
    bool ok = QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(dst) && ok;
        else if (!QFileInfo::exists(dst))
            ok = QFile::copy(src, dst) && ok;
    }
    return ok;
}

} // namespace Files
