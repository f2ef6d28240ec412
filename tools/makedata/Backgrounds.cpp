// The background library: a few categories of 560 x 360 JPEG pictures of our
// own, soft enough to print text on, and the empty designs folder.
#include "MakeData.h"

#include <QPainter>
#include <QtMath>

#include <cmath>
#include <functional>

using MakeData::Random;

namespace {

constexpr int W = 560, H = 360;

QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t + 0.5), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t + 0.5),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t + 0.5));
}

QImage perPixel(const std::function<QRgb(int, int)> &f)
{
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < W; ++x)
            line[x] = f(x, y);
    }
    return img;
}

// Smooth value noise on a grid, for textures.
struct Noise {
    explicit Noise(std::uint32_t seed, int cell) : cell(cell)
    {
        Random r(seed);
        for (double &v : grid)
            v = r.unit();
    }
    double at(double x, double y) const
    {
        x /= cell;
        y /= cell;
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        auto g = [&](int gx, int gy) { return grid[std::size_t(((gy & 63) * 64) + (gx & 63))]; };
        auto s = [](double t) { return t * t * (3 - 2 * t); };
        const double a = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * s(fx);
        const double b = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * s(fx);
        return a + (b - a) * s(fy);
    }
    int cell;
    double grid[64 * 64];
};

double fractal(const Noise &n1, const Noise &n2, const Noise &n3, double x, double y)
{
    return n1.at(x, y) * 0.55 + n2.at(x, y) * 0.3 + n3.at(x, y) * 0.15;
}

// --- Verlopen: soft gradients --------------------------------------------
QImage linear(QRgb a, QRgb b, double angleDeg)
{
    const double c = std::cos(qDegreesToRadians(angleDeg)), s = std::sin(qDegreesToRadians(angleDeg));
    const double span = std::abs(W * c) + std::abs(H * s);
    return perPixel([&](int x, int y) {
        const double t = ((x - W / 2.0) * c + (y - H / 2.0) * s) / span + 0.5;
        return mix(a, b, t);
    });
}

QImage radial(QRgb inner, QRgb outer, double cx, double cy)
{
    const double r = std::hypot(W, H) * 0.6;
    return perPixel([&](int x, int y) { return mix(inner, outer, std::hypot(x - cx, y - cy) / r); });
}

// --- Patronen: quiet repeating patterns ----------------------------------
QImage stripes(QRgb base, QRgb stripe, int period, int width, bool diagonal)
{
    return perPixel([&](int x, int y) {
        const int p = diagonal ? (x + y) % period : x % period;
        return p < width ? mix(base, stripe, 0.55) : base;
    });
}

QImage dots(QRgb base, QRgb dot, int spacing, double radius)
{
    return perPixel([&](int x, int y) {
        const int row = y / spacing;
        const double ox = (row % 2) ? spacing / 2.0 : 0;
        const double dx = std::fmod(x + ox, spacing) - spacing / 2.0;
        const double dy = (y % spacing) - spacing / 2.0;
        const double d = std::hypot(dx, dy);
        return d <= radius ? dot : (d <= radius + 1 ? mix(dot, base, d - radius) : base);
    });
}

QImage checks(QRgb a, QRgb b, int size)
{
    return perPixel([&](int x, int y) { return ((x / size + y / size) % 2) ? a : b; });
}

QImage waves(QRgb base, QRgb line, double amplitude, int period)
{
    return perPixel([&](int x, int y) {
        const double v = std::sin((x / 60.0) * 2 * M_PI) * amplitude;
        const double p = std::fmod(y + v + 1000 * period, double(period));
        return p < 2.5 ? mix(base, line, 0.6) : base;
    });
}

// --- Structuren: paper, marble and linen ---------------------------------
QImage paper(QRgb tint, std::uint32_t seed)
{
    const Noise n1(seed, 40), n2(seed + 1, 12), n3(seed + 2, 3);
    Random grain(seed + 3);
    return perPixel([&](int x, int y) {
        const double v = fractal(n1, n2, n3, x, y) * 0.12 + grain.unit() * 0.05;
        return mix(tint, qRgb(150, 140, 120), v);
    });
}

QImage marble(QRgb a, QRgb b, std::uint32_t seed)
{
    const Noise n1(seed, 90), n2(seed + 1, 30), n3(seed + 2, 8);
    return perPixel([&](int x, int y) {
        const double t = 0.5 + 0.5 * std::sin(x / 45.0 + y / 90.0 + fractal(n1, n2, n3, x, y) * 9.0);
        return mix(a, b, std::pow(t, 3));
    });
}

QImage linen(QRgb base, std::uint32_t seed)
{
    Random r(seed);
    std::vector<double> cols(W), rows(H);
    for (double &c : cols)
        c = r.unit();
    for (double &v : rows)
        v = r.unit();
    return perPixel([&](int x, int y) {
        const double v = (cols[std::size_t(x)] + rows[std::size_t(y)]) * 0.06;
        return mix(base, qRgb(90, 80, 70), v);
    });
}

// --- Natuur: sky, sea, sand and meadow, drawn as soft layered bands ------
QImage layered(const std::vector<QRgb> &colours, std::uint32_t seed, double wobble)
{
    const Noise n1(seed, 120), n2(seed + 1, 35), n3(seed + 2, 10);
    const int bands = int(colours.size()) - 1;
    return perPixel([&](int x, int y) {
        const double t = double(y) / H + (fractal(n1, n2, n3, x, y) - 0.5) * wobble;
        const double pos = std::clamp(t, 0.0, 0.9999) * bands;
        const int i = int(pos);
        return mix(colours[std::size_t(i)], colours[std::size_t(i + 1)], pos - i);
    });
}

bool generate(const QDir &program)
{
    const QString root = program.filePath(QStringLiteral("Achtergronden"));
    bool ok = QDir().mkpath(program.filePath(QStringLiteral("Ontwerpen")));
    auto save = [&](const char *category, const char *name, const QImage &img) {
        ok = MakeData::SaveJpeg(img, root + QLatin1Char('/') + QLatin1String(category) + QLatin1Char('/') +
                                         QLatin1String(name) + QStringLiteral(".jpg")) &&
             ok;
    };
    save("Verlopen", "Ochtendblauw", linear(qRgb(250, 252, 255), qRgb(170, 200, 235), 90));
    save("Verlopen", "Perzik", linear(qRgb(255, 246, 236), qRgb(245, 200, 170), 30));
    save("Verlopen", "Mintgroen", linear(qRgb(240, 252, 244), qRgb(180, 225, 200), 0));
    save("Verlopen", "Lavendel", radial(qRgb(255, 255, 255), qRgb(200, 190, 230), 140, 90));
    save("Verlopen", "Zilvergrijs", radial(qRgb(250, 250, 250), qRgb(185, 190, 195), 420, 300));
    save("Patronen", "Krijtstreep", stripes(qRgb(244, 244, 240), qRgb(190, 195, 205), 14, 1, false));
    save("Patronen", "Diagonaal", stripes(qRgb(250, 248, 240), qRgb(225, 210, 180), 18, 6, true));
    save("Patronen", "Stippen", dots(qRgb(252, 250, 245), qRgb(225, 228, 236), 24, 4));
    save("Patronen", "Ruitjes", checks(qRgb(246, 246, 246), qRgb(236, 238, 242), 20));
    save("Patronen", "Golfjes", waves(qRgb(240, 248, 252), qRgb(160, 200, 220), 6, 16));
    save("Structuren", "Papier", paper(qRgb(250, 246, 236), 11));
    save("Structuren", "Marmer", marble(qRgb(250, 250, 248), qRgb(170, 175, 185), 23));
    save("Structuren", "Linnen", linen(qRgb(240, 234, 222), 37));
    save("Structuren", "Kraftpapier", paper(qRgb(214, 190, 150), 41));
    save("Natuur", "Zonsopkomst",
         layered({qRgb(255, 236, 210), qRgb(255, 214, 190), qRgb(230, 210, 235), qRgb(190, 210, 240)}, 51, 0.12));
    save("Natuur", "Zee", layered({qRgb(225, 240, 252), qRgb(190, 222, 245), qRgb(120, 180, 220)}, 61, 0.08));
    save("Natuur", "Strand", layered({qRgb(220, 238, 252), qRgb(250, 240, 215), qRgb(235, 215, 170)}, 71, 0.06));
    save("Natuur", "Weide", layered({qRgb(235, 245, 255), qRgb(225, 240, 215), qRgb(160, 200, 140)}, 81, 0.1));
    return ok;
}

const MakeData::Register reg("Achtergronden", generate);

} // namespace
