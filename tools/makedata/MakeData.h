#pragma once
// The generator of everything the program ships in its folder. Each kind of
// data registers one generator; they run in the order of their names, and
// each writes the same bytes at every build.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>

namespace MakeData {

using Generator = bool (*)(const QDir &programDir);

struct Register {
    Register(const char *name, Generator generator);
};

// A small deterministic random generator (the same numbers at every build).
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); } // [0, 1)
    int range(int lo, int hi) { return lo + int(next() % std::uint32_t(hi - lo + 1)); }

private:
    std::uint32_t state_;
};

// Writes a JPEG with a fixed quality; false on failure.
bool SaveJpeg(const QImage &img, const QString &path, int quality = 90);
// Writes a 24-bit Windows bitmap, whatever the file's extension; false on failure.
bool SaveBmp(const QImage &img, const QString &path);
// Writes bytes to a file, creating its folder; false on failure.
bool WriteFile(const QString &path, const QByteArray &bytes);

} // namespace MakeData
