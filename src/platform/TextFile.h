#pragma once
// Text files in the system's single-byte code page (Windows-1252), read and
// written line by line as the platform's line input does: a line ends at
// CR LF (or a lone CR or LF), the last line needs no line end, and a file
// that ends with a line end has no empty line after it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// Bytes of the code page as text. Every byte has a character: the five bytes
// the code page leaves free stand for the control characters of the same value.
QString FromAnsi(const QByteArray &bytes);
// Text as bytes of the code page; a character the code page lacks becomes '?'.
QByteArray ToAnsi(const QString &text);

// The lines of a file's bytes.
QStringList SplitLines(const QByteArray &bytes);
// Reads a file into `lines` (appended): all of it, or its first maxLines
// lines when maxLines is not -1 (the rest of a huge file is not read). Only a
// regular file is read. False when the file cannot be opened or read; the
// lines read before a failure stay in `lines`.
bool ReadLines(const QString &path, QStringList &lines, qsizetype maxLines = -1);
// Lines as file bytes, each ended by CR LF.
QByteArray JoinLines(const QStringList &lines);

} // namespace TextFile
