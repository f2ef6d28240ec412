/*
 * Converts between single-byte code-page bytes and QString through one 32-entry table for bytes
 * 0x80..0x9F; every other byte maps to the code point of the same value. On top of that it splits
 * byte buffers into lines, reads files whole or until enough line ends have been seen, and joins
 * lines with CR LF.
 */
#include "TextFile.h"

#include "Files.h"

#include <QFile>

namespace TextFile {

namespace {
// The characters of bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Characters outside the directly mapped ranges are looked up one by one in the table, and a
// character the table lacks becomes '?'.
char toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (High[i] == c)
            return char(0x80 + i);
    return '?';
}
} // namespace

QString FromAnsi(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(High[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray ToAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out += toByte(c.unicode());
    return out;
}

QStringList SplitLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // A CR directly followed by LF is one line end. "a\r\n\r\nb" yields "a", "", "b", and a
        // buffer that ends on a line end adds no empty line.
        lines << FromAnsi(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << FromAnsi(bytes.mid(start));
    return lines;
}

bool ReadLines(const QString &path, QStringList &lines, qsizetype maxLines)
{
    if (!Files::IsRegularFile(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes;
    bool ok = true;
    if (maxLines < 0) {
        bytes = f.readAll();
    } else {
        // Read on until the lines asked for are complete: a line end after
        // them, or the end of the file.
        qsizetype ends = 0;
        // Reads in 64 KiB parts. It stops once the count of CR and LF bytes exceeds maxLines, at
        // the end of the file, or on an empty read.
        while (ends <= maxLines && !f.atEnd()) {
            const QByteArray part = f.read(64 * 1024);
            if (part.isEmpty())
                break;
            ends += part.count('\n') + part.count('\r');
            bytes += part;
        }
    }
    // The device's error state decides the result, but whatever was read is still split and
    // appended.
    ok = f.error() == QFileDevice::NoError;
    QStringList read = SplitLines(bytes);
    // Lines beyond the request from the last part are dropped; maxLines 0 reads one part and
    // appends nothing.
    if (maxLines >= 0 && read.size() > maxLines)
        read.resize(maxLines);
    lines << read;
    return ok;
}

QByteArray JoinLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += ToAnsi(l) + "\r\n";
    return out;
}

} // namespace TextFile
