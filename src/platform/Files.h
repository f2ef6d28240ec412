#pragma once
// Folders and files as the windows see them: the program folder, sorted
// listings of folders and files, and a file's length and date.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class QFile;

namespace Files {

// The folder of the program file. Tests may point it elsewhere.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);
// The running program's own file, whatever it is named.
QString ProgramFile();
// Program folder + relative path written with "\" or "/" ("\Data\Help.lib").
QString InProgramFolder(const QString &relative);

struct Entry {
    QString name; // as shown in a list: the file or folder name
    QString path; // the real path on disk
};

// Subfolders of a folder, sorted without regard to case, hidden ones left out.
// A missing folder lists nothing.
std::vector<Entry> Folders(const QString &folder);
// Files of a folder matching a pattern such as "*.jpg" or "*.bmp;*.jpg;*.gif"
// without regard to case, sorted without regard to case, hidden ones left out.
std::vector<Entry> FilesIn(const QString &folder, const QString &pattern);

// True for a regular file (also through a link to one); false for a folder,
// a pipe, a device or nothing.
bool IsRegularFile(const QString &path);
bool IsSymLink(const QString &path); // the path itself is a symbolic link
bool FileExists(const QString &path); // a regular file is there
// Opens a regular file for reading (also through a link to one) and gives its
// length as the open file has it, whatever the path names by now; -1 for a
// folder, a pipe, a device or nothing, or when it cannot be opened.
qint64 OpenRegular(const QString &path, QFile &f);
// Reads at most n bytes from where an open file stands, fewer when it ends
// before (it may have shrunk since it was opened); false when it cannot be
// read. The buffer takes what is read, never the most it may hold.
bool ReadOpen(QFile &f, QByteArray &bytes, qint64 n);
// Reads a regular file whole; false for anything else, when it cannot be read,
// or when it holds more than maxBytes (unless that is -1). The buffer is sized
// to the file: it may throw std::bad_alloc when the file does not fit.
bool ReadWhole(const QString &path, QByteArray &bytes, qint64 maxBytes = -1);
// Reads the first maxBytes of a regular file, or all of a shorter one; false
// as ReadWhole. `whole` says whether the bytes are the whole file.
bool ReadStart(const QString &path, QByteArray &bytes, qint64 maxBytes, bool &whole);
// Deletes a regular file; a symbolic link, a folder or anything else is left
// alone and gives false.
bool RemoveFile(const QString &path);
// The first folder below `root` on the way to `path` (the path's own folder
// included, the path itself not) that is a symbolic link, so that the path
// lies elsewhere; the path's own folder when it does not lie below `root` at
// all or climbs with ".."; the empty text when it lies in `root`'s own folders.
QString LinkedFolder(const QString &root, const QString &path);
bool FolderExists(const QString &path);
qint64 FileLen(const QString &path);         // -1 when it cannot be read
QDateTime FileDateTime(const QString &path); // invalid when it cannot be read

// A name that stays inside its folder and shows in its listings: not empty,
// no "/" or "\", not beginning with "." (hidden, and "." and "..").
bool IsPlainName(const QString &name);
// Write bytes to a file through a temporary file beside it, replacing the old
// file only once the new one is complete. False for a path that is a
// symbolic link: nothing is written through it.
bool WriteWhole(const QString &path, const QByteArray &bytes);
// Copies a folder with everything below it into `to` (made when missing);
// existing files in `to` are kept. False when something could not be copied.
bool CopyFolder(const QString &from, const QString &to);

} // namespace Files
