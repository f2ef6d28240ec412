// The background library: four categories of 560 x 360 JPEG pictures of our
// own, light and quiet enough to print a name and address on, and the empty
// designs folder.
//
//   Verlopen    soft gradients
//   Patronen    small repeating patterns
//   Structuren  paper, linen, marble, wood and watercolour
//   Zakelijk    a white card with a coloured accent (wave, corner, band, frame)
//
// Every picture comes from fixed numbers only, so each build writes the same files.
#include "MakeData.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using MakeData::Random;

namespace {

// Every picture is W x H pixels; the Zakelijk cards and the circles place their shapes at literal
// coordinates that assume exactly 560 x 360.
constexpr int W = 560, H = 360;

// ---------------------------------------------------------------- colour helpers

struct Rgb {
    // Channels are doubles on the 0..255 scale and stay unclamped while shading and multiplying;
    // perPixel rounds and clamps them only when it writes the pixel.
    double r, g, b;
};

// Drops the alpha byte of the QRgb.
Rgb rgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

Rgb mix(Rgb a, Rgb b, double t)
{
    // Clamping t keeps a noisy weight from overshooting: t = 1.3 gives exactly b, and t = -0.2
    // gives exactly a.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb mix(QRgb a, QRgb b, double t) { return mix(rgb(a), rgb(b), t); }

// Multiplies a colour towards black (t < 0) or white (t > 0).
Rgb shade(Rgb c, double t)
{
    // For example, t = -0.2 moves 20% of the way to black and t = 0.1 moves 10% to white; since
    // mix clamps, any |t| above 1 gives pure black or white.
    return t < 0 ? mix(c, Rgb{0, 0, 0}, -t) : mix(c, Rgb{255, 255, 255}, t);
}

double smoothstep(double a, double b, double x)
{
    // With a = 0 and b = 1, x = 0.25 gives 0.15625 and x = 0.5 gives 0.5. If a > b the ramp runs
    // backwards, which waterverf uses to fade inwards.
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Coverage of a shape from its signed distance in pixels (negative inside):
// a one-pixel soft edge, so that lines and dots are not jagged.
double cover(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

// A picture from a colour per pixel; `grain` adds a faint fixed noise that
// keeps smooth gradients from showing bands.
QImage perPixel(const std::function<Rgb(int, int)> &f, double grain = 0.0, std::uint32_t seed = 1)
{
    // RGB32 has no alpha, so every pixel written below is opaque.
    QImage img(W, H, QImage::Format_RGB32);
    // The grain comes from its own seeded sequence, drawn one value per pixel in row order, so the
    // same seed always gives the same grain.
    Random r(seed);
    for (int y = 0; y < H; ++y) {
        // Format_RGB32 stores one 32-bit word per pixel, so a scan line can be written directly as
        // an array of QRgb.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            Rgb c = f(x, y);
            if (grain > 0) {
                // The same offset goes to all three channels, so the grain changes brightness but
                // not hue.
                const double n = (r.unit() - 0.5) * grain;
                c = {c.r + n, c.g + n, c.b + n};
            }
            // Adding 0.5 before truncating rounds to the nearest level, and the clamp catches
            // overshoots: 258.3 becomes 255, and -3 becomes 0.
            line[x] = qRgb(std::clamp(int(c.r + 0.5), 0, 255), std::clamp(int(c.g + 0.5), 0, 255),
                           std::clamp(int(c.b + 0.5), 0, 255));
        }
    }
    return img;
}

// ---------------------------------------------------------------- noise

// Gradient noise from a hash of the grid point: no table, no repeat.
class Noise {
public:
    // The seed is mixed into every corner hash, so two Noise objects with different seeds give
    // unrelated fields.
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // About -0.7 .. 0.7, smooth.
    double at(double x, double y) const
    {
        // floor rather than truncation keeps negative coordinates, such as those fbm produces with
        // its per-octave offsets, in the right cell: -0.3 lands in cell -1 with fraction 0.7.
        const double fx0 = std::floor(x), fy0 = std::floor(y);
        const int ix = int(fx0), iy = int(fy0);
        const double fx = x - fx0, fy = y - fy0;
        // This quintic has zero first and second derivatives at 0 and 1, so neighbouring cells
        // join without visible creases.
        auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
        const double u = fade(fx), v = fade(fy);
        // Each corner's direction is dotted with the offset from that corner, so the noise is
        // exactly zero on every grid point.
        const double a = grad(ix, iy, fx, fy), b = grad(ix + 1, iy, fx - 1, fy);
        const double c = grad(ix, iy + 1, fx, fy - 1), d = grad(ix + 1, iy + 1, fx - 1, fy - 1);
        // Interpolates along x on the lower and upper rows, then blends the two rows along y.
        return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
    }

    // Octaves of noise, the first at `scale` pixels; about -1 .. 1.
    double fbm(double x, double y, double scale, int octaves, double gain = 0.5) const
    {
        // The frequency f starts at 1/scale. Each octave doubles it and multiplies the amplitude
        // by gain.
        double sum = 0, amp = 1, norm = 0, f = 1 / scale;
        for (int i = 0; i < octaves; ++i) {
            // Shifting each octave by its own offset keeps the octaves from sharing grid points,
            // and so from all being zero at the same place.
            sum += amp * at(x * f + i * 17.3, y * f - i * 9.1);
            norm += amp;
            amp *= gain;
            f *= 2;
        }
        // Dividing by the summed amplitudes (1.875 for four octaves at gain 0.5) makes the range
        // independent of the octave count; the factor 1.4 stretches the roughly ±0.7 of at()
        // towards ±1.
        return sum / norm * 1.4;
    }

    // The sum of absolute octaves: the folds that make marble veins.
    double turbulence(double x, double y, double scale, int octaves) const
    {
        double sum = 0, amp = 1, norm = 0, f = 1 / scale;
        for (int i = 0; i < octaves; ++i) {
            // Taking the absolute value folds the negative lobes upwards, so each zero crossing
            // becomes a sharp crease.
            sum += amp * std::abs(at(x * f + i * 31.7, y * f + i * 5.3));
            norm += amp;
            amp *= 0.5;
            f *= 2;
        }
        return sum / norm;
    }

private:
    // An integer mix of seed and coordinates. Negative coordinates wrap when cast to uint32 and
    // still hash to distinct values.
    std::uint32_t hash(int x, int y) const
    {
        std::uint32_t h = seed_ * 0x9E3779B1u;
        h ^= std::uint32_t(x) * 0x85EBCA77u;
        h = (h << 13) | (h >> 19);
        h ^= std::uint32_t(y) * 0xC2B2AE3Du;
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
        return h;
    }
    double grad(int ix, int iy, double dx, double dy) const
    {
        // A direction of 256, chosen by the hash: enough that no shape shows its grid.
        static const std::vector<std::pair<double, double>> dirs = [] {
            // 256 unit vectors evenly spaced around the circle, 1.40625 degrees apart.
            std::vector<std::pair<double, double>> d(256);
            for (int i = 0; i < 256; ++i)
                d[std::size_t(i)] = {std::cos(i * M_PI / 128), std::sin(i * M_PI / 128)};
            return d;
        }();
        // The low 8 bits of the hash pick the direction.
        const auto &g = dirs[hash(ix, iy) & 255];
        return g.first * dx + g.second * dy;
    }
    std::uint32_t seed_;
};

// ---------------------------------------------------------------- Verlopen

// Colour stops along t = 0..1, eased between stops.
Rgb stops(const std::vector<std::pair<double, QRgb>> &s, double t)
{
    // Stops must be in ascending order. Example, Zonsopkomst at t = 0.5: it lies between 0.35 and
    // 0.7, so u = 0.4286, which eases to 0.394 of the way from the second colour to the third.
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < s.size(); ++i)
        if (t <= s[i].first) {
            const double u = (t - s[i - 1].first) / (s[i].first - s[i - 1].first);
            return mix(s[i - 1].second, s[i].second, smoothstep(0, 1, u));
        }
    // Reached only when t lies past the position of the last stop.
    return rgb(s.back().second);
}

QImage linear(const std::vector<std::pair<double, QRgb>> &s, double angleDeg, std::uint32_t seed)
{
    // c and n are the gradient's direction; span is the picture's width measured along that
    // direction, so the two corners farthest apart along it map to about t = 0 and t = 1. At 90
    // degrees the span is 360, so the top row gets 0 and the bottom row about 0.997.
    const double c = std::cos(qDegreesToRadians(angleDeg)), n = std::sin(qDegreesToRadians(angleDeg));
    const double span = std::abs(W * c) + std::abs(H * n);
    return perPixel([&](int x, int y) { return stops(s, ((x - W / 2.0) * c + (y - H / 2.0) * n) / span + 0.5); },
                    1.5, seed);
}

QImage radial(QRgb inner, QRgb outer, double cx, double cy, double reach, std::uint32_t seed)
{
    // The reach is a fraction of the diagonal: 665.7 x 0.75 = 499 px for Lavendel, beyond which
    // pixels are the pure outer colour.
    const double r = std::hypot(W, H) * reach;
    return perPixel([&](int x, int y) { return mix(inner, outer, smoothstep(0, 1, std::hypot(x - cx, y - cy) / r)); },
                    1.5, seed);
}

// Soft silver: a diagonal sheen with a fine brushed grain.
QImage zilver()
{
    const Noise n(7);
    return perPixel(
        [&](int x, int y) {
            // A diagonal coordinate with x weighted by 0.8: 0 at the top left corner and about
            // 0.998 at the bottom right.
            const double t = (x * 0.8 + y) / (W * 0.8 + H);
            // The sheen is brightest where t = 0.35 and darkest at t = 0.85.
            const double sheen = 0.5 + 0.5 * std::cos((t - 0.35) * 2 * M_PI);
            // Sampling x at 0.08 and y at 4.0 stretches the noise about 50 times along x, so it
            // reads as horizontal brush strokes. After the /255 below, the shade stays within
            // roughly ±0.016.
            const double brush = n.fbm(x * 0.08, y * 4.0, 1.0, 2) * 4;
            return shade(mix(qRgb(196, 200, 206), qRgb(246, 247, 249), sheen), brush / 255.0);
        },
        1.0, 8);
}

// ---------------------------------------------------------------- Patronen

QImage krijtstreep()
{
    const Rgb base = rgb(qRgb(244, 245, 248)), line = rgb(qRgb(176, 186, 204));
    return perPixel([&](int x, int) {
        // p is the signed distance to the nearest stripe centre. Stripes sit where x + 7 is a
        // multiple of 16 plus 8, at x = 1, 17, 33 and so on.
        const double p = std::fmod(x + 7.0, 16.0) - 8.0;
        // The pixel on the stripe gets full cover and its neighbours 0, so each line is one pixel
        // wide at 80% strength.
        return mix(base, line, 0.8 * cover(std::abs(p) - 0.5));
    });
}

QImage diagonaal()
{
    const Rgb base = rgb(qRgb(251, 248, 240)), stripe = rgb(qRgb(236, 222, 196));
    return perPixel([&](int x, int y) {
        // The coordinate across 45-degree stripes, so the 14 px period is measured at right angles
        // to them. x + y is never negative, so fmod stays positive.
        const double u = (x + y) / std::sqrt(2.0);
        const double p = std::fmod(u, 14.0) - 7.0;
        // Full cover for |p| up to 2, so each stripe is about 5 px wide in every 14 px.
        return mix(base, stripe, cover(std::abs(p) - 2.5));
    });
}

QImage stippen()
{
    const Rgb base = rgb(qRgb(252, 251, 247)), dot = rgb(qRgb(214, 222, 236));
    // Dots on a triangular grid: the nearer of the nearest points of two offset rectangular grids.
    constexpr double s = 22, rowPair = s * 1.7320508;
    return perPixel([&](int x, int y) {
        auto nearest = [&](double ox, double oy) {
            // Rounds to the nearest point of one rectangular grid.
            const double cx = std::round((x - ox) / s) * s + ox, cy = std::round((y - oy) / rowPair) * rowPair + oy;
            return std::hypot(x - cx, y - cy);
        };
        // The offsets differ by s/2 across and by s·√3/2 down, which together make an equilateral
        // lattice with 22 px between neighbouring dots.
        const double d = std::min(nearest(s / 2, s / 2), nearest(0, s / 2 + rowPair / 2));
        // Dots have a radius of 3.2 px plus the soft edge.
        return mix(base, dot, cover(d - 3.2));
    });
}

// Gingham: two soft bands that cross, darker where they meet.
QImage ruitjes()
{
    const Rgb base = rgb(qRgb(253, 252, 250)), band = rgb(qRgb(205, 220, 232));
    return perPixel([&](int x, int y) {
        // A band covers the positions where v mod 28 is between 7 and 21: 14 px of every 28.
        auto in = [](double v) { return cover(std::abs(std::fmod(v, 28.0) - 14.0) - 7.0); };
        const double h = in(x), v = in(y);
        // The second mix starts from the already tinted colour, so where the bands cross the band
        // colour reaches 1 - 0.45² ≈ 0.80 instead of 0.55.
        Rgb c = mix(base, band, 0.55 * h);
        c = mix(c, band, 0.55 * v);
        // a hair line in each band
        const auto hair = [](double p) { return cover(std::abs(std::fmod(p, 28.0) - 14.0) - 0.5); };
        // The hair lines sit at the centre of each band. max keeps their crossing from lightening
        // twice.
        return mix(c, Rgb{255, 255, 255}, 0.5 * std::max(hair(x), hair(y)));
    });
}

QImage golfjes()
{
    const Rgb base = rgb(qRgb(242, 248, 252)), line = rgb(qRgb(150, 196, 222));
    return perPixel([&](int x, int y) {
        constexpr double period = 18, amp = 4, wave = 56;
        // One wave is 56 px long.
        const double phase = 2 * M_PI * x / wave;
        // The derivative of the wave curve, at most 4·2π/56 ≈ 0.45.
        const double slope = amp * 2 * M_PI / wave * std::cos(phase);
        // Adding a whole number of periods keeps the fmod argument positive near the top, where y
        // - amp·sin can be as low as -4. fmod keeps the sign of its dividend, so without this the
        // lines would shift there.
        const double p = std::fmod(y - amp * std::sin(phase) + 1000 * period, period) - period / 2;
        // Dividing the vertical distance by √(1 + slope²) approximates the perpendicular distance,
        // so the line keeps its width where the wave is steep.
        return mix(base, line, 0.75 * cover(std::abs(p) / std::sqrt(1 + slope * slope) - 0.7));
    });
}

// Pointy-top hexagons outlined on a pale ground.
QImage honingraat()
{
    const Rgb base = rgb(qRgb(252, 250, 242)), line = rgb(qRgb(222, 204, 150));
    // The circumradius is 18 px and the apothem about 15.59 px.
    constexpr double r = 18, a = r * 0.8660254; // circumradius, apothem
    return perPixel([&](int x, int y) {
        // Measures from pixel centres.
        const double px = x + 0.5, py = y + 0.5;
        auto local = [&](double ox, double oy, double &lx, double &ly) {
            // Finds the nearest centre on a rectangular grid with spacing 2a across and 3r down.
            // Together with the second grid, offset by (a, 1.5r), it forms the hexagon centre
            // lattice.
            const double cx = std::round((px - ox) / (2 * a)) * 2 * a + ox;
            const double cy = std::round((py - oy) / (3 * r)) * 3 * r + oy;
            lx = px - cx;
            ly = py - cy;
        };
        double ax, ay, bx, by;
        local(0, 0, ax, ay);
        local(a, 1.5 * r, bx, by);
        // The nearer of the two centres is the centre of the hexagon that holds the pixel.
        const bool first = ax * ax + ay * ay < bx * bx + by * by;
        const double qx = std::abs(first ? ax : bx), qy = std::abs(first ? ay : by);
        // Folded into the first quadrant by symmetry, the distance is the larger of the distance
        // to the vertical side and to the slanted side (normal 0.5, 0.866), minus the apothem. It
        // is zero on the outline.
        const double d = std::max(qx, 0.5 * qx + 0.8660254 * qy) - a;
        // Full ink within 0.3 px of an edge, fading out by 1.3 px. Both neighbouring hexagons give
        // the same distance, so each line straddles the shared edge.
        return mix(base, line, cover(std::abs(d) - 0.8));
    });
}

// ---------------------------------------------------------------- Structuren

// Short fibres drawn over a picture, light and dark.
void vezels(QImage &img, std::uint32_t seed, int count, QRgb light, QRgb dark, int alpha)
{
    // This painter is destroyed when the function returns, before papier opens its own painter on
    // the same image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every fibre takes its random values in a fixed order, so changing any draw shifts every
    // fibre after it.
    Random r(seed);
    for (int i = 0; i < count; ++i) {
        const double x = r.unit() * W, y = r.unit() * H;
        const double len = 6 + r.unit() * 18, ang = r.unit() * 2 * M_PI, bend = (r.unit() - 0.5) * 8;
        QPainterPath path(QPointF(x, y));
        const QPointF end(x + std::cos(ang) * len, y + std::sin(ang) * len);
        // The control point is the chord's midpoint pushed sideways, perpendicular to the chord,
        // by bend.
        const QPointF mid((x + end.x()) / 2 - std::sin(ang) * bend, (y + end.y()) / 2 + std::cos(ang) * bend);
        path.quadTo(mid, end);
        QColor c(r.unit() < 0.5 ? light : dark);
        c.setAlpha(alpha);
        p.setPen(QPen(c, 0.6 + r.unit() * 0.6));
        p.drawPath(path);
    }
}

QImage papier(QRgb tint, QRgb fleck, std::uint32_t seed, int fibres, int flecks)
{
    const Noise n(seed);
    QImage img = perPixel(
        [&](int x, int y) {
            // A large 120 px cloud of up to about ±0.045 plus a fine 6 px mottle of ±0.02 gives a
            // shade within roughly ±0.065.
            const double cloud = n.fbm(x, y, 120, 4) * 0.045 + n.fbm(x, y, 6, 2) * 0.02;
            return shade(rgb(tint), cloud);
        },
        3.0, seed + 1);
    // Seeds seed+1, seed+2 and seed+3 give the grain, the fibres and the flecks their own
    // sequences, so changing the count of one layer leaves the others as they are.
    vezels(img, seed + 2, fibres, qRgb(255, 255, 255), qRgb(120, 100, 70), 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Random r(seed + 3);
    for (int i = 0; i < flecks; ++i) {
        QColor c(fleck);
        c.setAlpha(60 + r.range(0, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each fleck is a small ellipse: its width comes from s, and its height is between half
        // and all of that.
        const double s = 0.6 + r.unit() * 1.2;
        p.drawEllipse(QPointF(r.unit() * W, r.unit() * H), s, s * (0.5 + r.unit() * 0.5));
    }
    return img;
}

// Linen: threads each way with their own thickness and shade, woven over and under.
QImage linnen()
{
    // The warp values (one per column, 560 of them) are drawn before the weft values (one per row,
    // 360), so their order fixes both tables.
    Random r(37);
    std::vector<double> warp(W), weft(H);
    for (double &v : warp)
        v = r.unit();
    for (double &v : weft)
        v = r.unit();
    const Noise n(38);
    const Rgb base = rgb(qRgb(238, 231, 216));
    return perPixel(
        [&](int x, int y) {
            // A checkerboard of 2 x 2 cells: on (0..1, 0..1) the warp lies on top, and on (2..3,
            // 0..1) the weft does.
            const bool over = ((x / 2) + (y / 2)) % 2 == 0;
            const double thread = over ? warp[std::size_t(x)] : weft[std::size_t(y)];
            const double ridge = over ? std::sin((y % 2 + 0.5) * M_PI / 2) : std::sin((x % 2 + 0.5) * M_PI / 2);
            const double slub = n.fbm(x, y, 80, 3) * 0.03;
            // The thread's own shade moves the colour by up to ±0.05; the slub adds a slow
            // unevenness of about ±0.03.
            return shade(base, (thread - 0.5) * 0.10 + (ridge - 0.8) * 0.10 + slub);
        },
        1.0, 39);
}

QImage marmer()
{
    const Noise n(23);
    const Rgb white = rgb(qRgb(250, 250, 248)), cloud = rgb(qRgb(230, 231, 234)), vein = rgb(qRgb(140, 146, 160));
    return perPixel(
        [&](int x, int y) {
            // Veins: the crests of a wave bent by smooth noise, with fine frayed edges.
            const double bend = n.fbm(x, y, 200, 5) * 1.3 + n.fbm(x, y, 30, 2) * 0.12;
            const double s1 = std::sin((x * 0.55 + y) / 42.0 + bend * 2.0);
            const double s2 = std::sin((x - y * 0.4) / 30.0 + bend * 2.6 + 1.7);
            // The power peaks where s1 crosses zero. At |s1| = 0.1, main ≈ 0.052 while halo ≈
            // 0.13, so the halo widens each vein softly.
            const double main = std::pow(1 - std::abs(s1), 28), halo = std::pow(1 - std::abs(s1), 5) * 0.22;
            // A second family of veins at another angle; the higher power makes them narrower, and
            // they are weaker.
            const double side = std::pow(1 - std::abs(s2), 40) * 0.3;
            // Sampling at x + 300 gives the cloudy ground a pattern that does not line up with the
            // bend field. A weight outside 0..1 is clamped by mix.
            const Rgb base = mix(white, cloud, 0.5 + 0.6 * n.fbm(x + 300, y, 160, 5));
            // The cap keeps overlapping veins from pushing past the vein colour.
            return mix(base, vein, std::min(1.0, main * 0.75 + halo + side));
        },
        1.0, 24);
}

// Light birch: long grain lines that swerve round knots.
QImage hout()
{
    const Noise n(61);
    const Rgb light = rgb(qRgb(244, 230, 206)), dark = rgb(qRgb(206, 176, 134));
    return perPixel(
        [&](int x, int y) {
            // Rings of varying width, gently swerving, with long fine streaks along the grain.
            const double bend = n.fbm(x, y, 320, 3) * 16 + n.fbm(x, y, 110, 2) * 3;
            // the rings crowd and spread: their spacing follows a slow noise across the plank
            const double v = y + bend;
            // The rings are 14 px apart on average. The noise along v alone (x is held at 0.5)
            // spaces them unevenly down the plank, while the small x term roughens each ring.
            const double ring = v / 14.0 + n.fbm(0.5, v, 45, 2) * 2.2 + n.fbm(x * 0.15, y * 0.5, 30, 2) * 0.5;
            // f is the position within the current ring, from 0 to 1.
            const double f = ring - std::floor(ring);
            // Noise at the ring's index gives each ring its own darkness; the division by 0.7
            // scales at() to about ±1, so the strength runs from about 0.1 to 1.
            const double strength = 0.55 + 0.45 * n.at(std::floor(ring) * 0.61, 3.3) / 0.7;
            // A narrow peak at f = 0.85: at f = 0.9 the line is already down to e⁻¹ ≈ 0.37 of its
            // strength.
            const double line = std::exp(-std::pow((f - 0.85) / 0.05, 2)) * strength;
            // The ring darkens gradually from f = 0.4 to 0.85, then snaps back light as f wraps to
            // 0.
            const double band = smoothstep(0.4, 0.85, f) * 0.12;
            const double streak = 0.5 + 0.5 * n.fbm(x * 0.03, y * 1.2, 1.0, 3);
            // The dark weight tops out near 0.5 + 0.12 + 0.15 = 0.77.
            return mix(light, dark, line * 0.5 + band + streak * 0.15);
        },
        1.5, 62);
}

// Watercolour: washes of soft colour that pool darker at their edges.
QImage waterverf()
{
    const Noise n(71);
    struct Wash {
        double x, y, r;
        QRgb c;
    };
    // Centres and radii are in pixels. Some washes reach past the edges of the picture, such as
    // the one at (520, 60) with radius 110.
    const Wash washes[] = {
        {90, 70, 150, qRgb(170, 200, 235)},  {470, 300, 170, qRgb(240, 190, 200)},
        {520, 60, 110, qRgb(200, 225, 190)}, {60, 330, 120, qRgb(245, 215, 170)},
    };
    return perPixel(
        [&](int x, int y) {
            Rgb c = shade(rgb(qRgb(252, 251, 248)), n.fbm(x, y, 5, 2) * 0.015);
            for (std::size_t i = 0; i < std::size(washes); ++i) {
                const Wash &w = washes[i];
                // The outline wobbles by up to about 22% of the radius; the 97·i offset gives each
                // wash its own outline.
                const double edge = w.r * (1 + 0.22 * n.fbm(x + 97.0 * double(i), y, 90, 5));
                const double d = std::hypot(x - w.x, y - w.y);
                // With the edges swapped, inside is 1 up to 40 px within the edge and falls to 0
                // at the edge.
                const double inside = smoothstep(edge, edge - 40, d);
                // A peak centred 6 px inside the edge, 5 px wide: the pooled, darker rim.
                const double rim = std::exp(-std::pow((d - edge + 6) / 5.0, 2)) * 0.5;
                const double a = std::clamp(inside * 0.45 + rim * 0.4, 0.0, 1.0);
                // watercolour darkens what lies under it: multiply
                const Rgb tint = rgb(w.c);
                // Each channel is scaled by (1 - a + a·tint/255). With c.r = 252, tint 170 and a =
                // 0.3, the result is 252 × 0.9 = 226.8; where washes overlap, they multiply in
                // turn.
                c = {c.r * (1 - a + a * tint.r / 255), c.g * (1 - a + a * tint.g / 255),
                     c.b * (1 - a + a * tint.b / 255)};
            }
            return c;
        },
        1.5, 72);
}

// ---------------------------------------------------------------- Zakelijk

QImage card(const std::function<void(QPainter &)> &draw, QRgb ground = qRgb(255, 255, 255))
{
    // The ground is filled first, then shapes are painted with smoothing and, unless draw sets a
    // pen, without outlines.
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    draw(p);
    return img;
}

QLinearGradient gradient(QPointF a, QPointF b, QRgb from, QRgb to)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, QColor(from));
    g.setColorAt(1, QColor(to));
    return g;
}

QImage golflijn()
{
    return card([](QPainter &p) {
        QPainterPath back;
        // Each wave is closed down to the bottom corners, so it fills the whole area beneath its
        // curve.
        back.moveTo(0, 262);
        back.cubicTo(150, 215, 330, 330, 560, 240);
        back.lineTo(560, 360);
        back.lineTo(0, 360);
        back.closeSubpath();
        p.setBrush(gradient({0, 0}, {560, 0}, qRgb(120, 200, 210), qRgb(70, 150, 190)));
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(0, 300);
        front.cubicTo(180, 250, 340, 360, 560, 282);
        front.lineTo(560, 360);
        front.lineTo(0, 360);
        front.closeSubpath();
        p.setBrush(gradient({0, 0}, {560, 0}, qRgb(20, 60, 110), qRgb(30, 100, 150)));
        p.drawPath(front);
        QPainterPath line;
        line.moveTo(0, 248);
        line.cubicTo(150, 200, 330, 315, 560, 226);
        p.setPen(QPen(QColor(120, 200, 210), 1.5));
        // The line's path is open. Clearing the brush keeps it from being filled as if it were
        // closed.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    });
}

QImage hoekaccent()
{
    return card(
        [](QPainter &p) {
            // The grey triangle drawn next is narrower and steeper, and covers part of this orange
            // one.
            p.setBrush(gradient({560, 0}, {400, 120}, qRgb(240, 130, 40), qRgb(250, 175, 80)));
            p.drawPolygon(QPolygonF{{560, 0}, {360, 0}, {560, 150}});
            QColor grey(70, 75, 85);
            p.setBrush(grey);
            p.drawPolygon(QPolygonF{{560, 0}, {470, 0}, {560, 220}});
            // An alpha of 90 lets the ground show through the lower left corner.
            QColor soft(240, 130, 40, 90);
            p.setBrush(soft);
            p.drawPolygon(QPolygonF{{0, 360}, {110, 360}, {0, 290}});
            // card turned the pen off, so the rule needs its own.
            p.setPen(QPen(QColor(240, 130, 40), 2));
            p.drawLine(QPointF(40, 300), QPointF(260, 300));
        },
        qRgb(252, 251, 249));
}

QImage zijbalk()
{
    return card([](QPainter &p) {
        p.setBrush(gradient({0, 0}, {0, 360}, qRgb(28, 40, 70), qRgb(44, 64, 104)));
        p.drawRect(QRectF(0, 0, 128, 360));
        // a fine diagonal weave in the band
        p.setPen(QPen(QColor(255, 255, 255, 14), 1));
        // Lines start as far left as x = -360 so that even the steepest part of the band is
        // crossed. Where they run on over the white ground, white at alpha 14 leaves it unchanged.
        for (int i = -360; i < 128; i += 6)
            p.drawLine(QPointF(i, 0), QPointF(i + 360, 360));
        // The pen is turned off again so the gold bar gets no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(gradient({0, 0}, {0, 360}, qRgb(210, 170, 90), qRgb(236, 206, 130)));
        // A 3 px gold bar, with a 6 px white gap after the band.
        p.drawRect(QRectF(134, 0, 3, 360));
    });
}

QImage diagonaalvlak()
{
    return card([](QPainter &p) {
        p.setBrush(gradient({300, 0}, {560, 360}, qRgb(120, 190, 120), qRgb(40, 130, 110)));
        // The slanting left edge runs from (380, 0) to (250, 360).
        p.drawPolygon(QPolygonF{{380, 0}, {560, 0}, {560, 360}, {250, 360}});
        p.setBrush(QColor(180, 225, 170, 140));
        // The strip has the same slope as the quadrangle's edge, is 22 px wide and sits 8 px to
        // the left of it.
        p.drawPolygon(QPolygonF{{350, 0}, {372, 0}, {242, 360}, {220, 360}});
    });
}

QImage kader()
{
    QImage img = papier(qRgb(250, 246, 234), qRgb(170, 150, 110), 81, 250, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(150, 115, 60);
    p.setPen(QPen(ink, 2.0));
    // The heavy frame is inset 14 px and the thin one 20 px, each the same distance from every
    // side.
    p.drawRect(QRectF(14, 14, W - 28, H - 28));
    p.setPen(QPen(ink, 0.8));
    p.drawRect(QRectF(20, 20, W - 40, H - 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // A diamond 12 px across is centred on each corner of the outer frame.
    for (const QPointF c : {QPointF(14, 14), QPointF(W - 14, 14), QPointF(14, H - 14), QPointF(W - 14, H - 14)})
        p.drawPolygon(QPolygonF{c + QPointF(0, -6), c + QPointF(6, 0), c + QPointF(0, 6), c + QPointF(-6, 0)});
    return img;
}

// Soft see-through circles rising from the lower right corner.
QImage cirkels()
{
    QImage img = linear({{0, qRgb(255, 255, 255)}, {1, qRgb(236, 242, 250)}}, 30, 91);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Random r(92);
    const QRgb colours[] = {qRgb(120, 170, 230), qRgb(150, 120, 220), qRgb(90, 200, 200), qRgb(240, 150, 190)};
    // Each circle takes five unit() draws and one next(), always in this order.
    for (int i = 0; i < 26; ++i) {
        const double t = r.unit();
        // t sets the height: from the bottom at t = 0 up to y = 60 at t = 1, with ±30 px of
        // jitter. The square root pushes cx towards the right edge.
        const double cx = 330 + 230 * std::sqrt(r.unit()), cy = 360 - t * 300 + (r.unit() - 0.5) * 60;
        // Circles get smaller as they rise: the largest possible radius drops from 46 px to 27 px.
        const double rad = 8 + r.unit() * 38 * (1 - t * 0.5);
        QColor c(colours[r.next() % 4]);
        QRadialGradient g(QPointF(cx, cy), rad);
        c.setAlpha(int(40 + 60 * (1 - t)));
        g.setColorAt(0, c);
        // For example, at t = 0.5 the alpha is 70 at the centre, 42 at 85% of the radius and 0 at
        // the rim, so the circles have no hard edge.
        c.setAlpha(int(c.alpha() * 0.6));
        g.setColorAt(0.85, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), rad, rad);
    }
    return img;
}

// ---------------------------------------------------------------- the library

struct Background {
    // category names the subfolder and name the file, without the .jpg extension.
    const char *category;
    const char *name;
    // Lambdas without captures convert to plain function pointers, which lets the table hold them
    // next to the named makers.
    QImage (*make)();
};

// 24 pictures, six per category, saved in this order.
const Background Library[] = {
    {"Verlopen", "Ochtendblauw", [] { return linear({{0, qRgb(252, 253, 255)}, {1, qRgb(176, 204, 236)}}, 90, 1); }},
    {"Verlopen", "Perzik", [] { return linear({{0, qRgb(255, 248, 238)}, {1, qRgb(246, 198, 168)}}, 30, 2); }},
    {"Verlopen", "Mintgroen", [] { return linear({{0, qRgb(244, 252, 247)}, {1, qRgb(178, 226, 202)}}, 0, 3); }},
    {"Verlopen", "Lavendel", [] { return radial(qRgb(255, 255, 255), qRgb(198, 188, 230), 150, 100, 0.75, 4); }},
    {"Verlopen", "Zilvergrijs", zilver},
    {"Verlopen", "Zonsopkomst",
     [] {
         // At 100 degrees the four stops run almost from top to bottom, leaning slightly.
         return linear({{0, qRgb(255, 236, 206)}, {0.35, qRgb(252, 214, 200)}, {0.7, qRgb(226, 208, 236)},
                        {1, qRgb(188, 208, 242)}},
                       100, 5);
     }},
    {"Patronen", "Krijtstreep", krijtstreep},
    {"Patronen", "Diagonaal", diagonaal},
    {"Patronen", "Stippen", stippen},
    {"Patronen", "Ruitjes", ruitjes},
    {"Patronen", "Golfjes", golfjes},
    {"Patronen", "Honingraat", honingraat},
    {"Structuren", "Papier", [] { return papier(qRgb(250, 247, 238), qRgb(150, 140, 120), 11, 700, 120); }},
    {"Structuren", "Kraftpapier", [] { return papier(qRgb(205, 176, 134), qRgb(110, 80, 50), 41, 1400, 500); }},
    {"Structuren", "Linnen", linnen},
    {"Structuren", "Marmer", marmer},
    {"Structuren", "Berkenhout", hout},
    {"Structuren", "Waterverf", waterverf},
    {"Zakelijk", "Golflijn", golflijn},
    {"Zakelijk", "Hoekaccent", hoekaccent},
    {"Zakelijk", "Zijbalk", zijbalk},
    {"Zakelijk", "Diagonaal vlak", diagonaalvlak},
    {"Zakelijk", "Kader", kader},
    {"Zakelijk", "Cirkels", cirkels},
};

bool generate(const QDir &program)
{
    const QString root = program.filePath(QStringLiteral("Achtergronden"));
    QDir(root).removeRecursively(); // exactly this library, nothing left of an older build
    // The designs folder lies beside the library folder, not inside it, so the removal above does
    // not reach it.
    bool ok = QDir().mkpath(program.filePath(QStringLiteral("Ontwerpen")));
    // The save is written before && ok so that every picture is still written after a failure;
    // with ok first, && would skip the remaining saves.
    for (const Background &b : Library)
        ok = MakeData::SaveJpeg(b.make(), root + QLatin1Char('/') + QLatin1String(b.category) + QLatin1Char('/') +
                                              QLatin1String(b.name) + QStringLiteral(".jpg")) &&
             ok;
    return ok;
}

// A file-scope object, constructed before main runs, that hands the name and generate to
// MakeData::Register.
const MakeData::Register reg("Achtergronden", generate);

} // namespace
