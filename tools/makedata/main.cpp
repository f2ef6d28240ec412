// makedata <program folder>: writes the data the program ships beside it.
#include "MakeData.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <map>
#include <string>

namespace MakeData {

static std::map<std::string, Generator> &generators()
{
    // A function-local map is made on first use, so each Register constructor in any file finds it
    // ready whatever order the files' statics start in; it orders generators by name, which is the
    // order main runs them in.
    static std::map<std::string, Generator> g;
    return g;
}

// A second registration under the same name replaces the first.
Register::Register(const char *name, Generator generator) { generators()[name] = generator; }

bool SaveJpeg(const QImage &img, const QString &path, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path, "jpeg");
    w.setQuality(quality);
    // Plain baseline JPEG: neither optimised nor progressive.
    w.setOptimizedWrite(false);
    w.setProgressiveScanWrite(false);
    return w.write(img.convertToFormat(QImage::Format_RGB32));
}

bool SaveBmp(const QImage &img, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An opaque 32-bit picture is written with 24 bits to the pixel.
    QImageWriter w(&buffer, "bmp");
    // If encoding fails, the && stops before WriteFile, so no file is written.
    return w.write(img.convertToFormat(QImage::Format_RGB32)) && WriteFile(path, bytes);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate replaces any older file entirely.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure.
    return f.write(bytes) == bytes.size();
}

} // namespace MakeData

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makedata <program folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.absolutePath());
    int failures = 0;
    // A failing generator is reported and the rest still run; the exit status is 1 if any failed,
    // 2 on a missing argument.
    for (const auto &[name, generate] : MakeData::generators()) {
        if (!generate(dir)) {
            std::fprintf(stderr, "makedata: %s failed\n", name.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
