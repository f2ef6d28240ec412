#include "Ster.h"

#include <cmath>
#include <utility>

namespace Ster {

namespace {

constexpr Vb::Color Wit = 0xFFFFFF;
constexpr Vb::Color Zwart = 0;

struct Punt {
    double x, y;
};

void lijn(Vb::Surface &s, Punt a, Punt b, Vb::Color c)
{
    // Worked out in double precision, drawn in single precision.
    s.Line(float(a.x), float(a.y), float(b.x), float(b.y), c);
}

} // namespace

void Teken(Vb::Surface &s, int dikte, int marge, Vb::Color rechts, Vb::Color links, int lijndikte)
{
    s.BackColor = Wit;
    s.Cls();
    const double cx = s.widthPx() / 2.0, cy = s.heightPx() / 2.0, r = s.heightPx() / 2.0;
    const double deg = 4 * std::atan(1.0) / 180;
    const double sn = std::sin(45 * deg);

    const double m = marge;
    const Punt p1{cx, cy - r + m}, p2{cx, cy + r - m}, p3{cx + r - m, cy}, p4{cx - r + m, cy};
    const double t = dikte;
    const Punt tl{cx - sn * t, cy - sn * t}, tr{cx + sn * t, cy - sn * t}, br{cx + sn * t, cy + sn * t},
        bl{cx - sn * t, cy + sn * t};

    // The facets: fan lines from the diagonals to the tips, two per step.
    s.DrawWidth = 2;
    struct Waaier {
        double dx, dy;
        Punt rechterTip, linkerTip;
    };
    const Waaier waaiers[4] = {{1, -1, p1, p3}, {-1, 1, p2, p4}, {-1, -1, p4, p1}, {1, 1, p3, p2}};
    for (const Waaier &w : waaiers)
        for (int i = 1; i <= dikte; ++i) {
            const Punt d{cx + w.dx * sn * i, cy + w.dy * sn * i};
            lijn(s, d, w.rechterTip, rechts);
            lijn(s, d, w.linkerTip, links);
        }

    // The outline, the axes through the tips and the diagonals.
    s.DrawWidth = lijndikte;
    const std::pair<Punt, Punt> lijnen[12] = {{p1, tl}, {p2, br}, {p3, tr}, {p4, bl}, {p1, tr}, {p2, bl},
                                              {p3, br}, {p4, tl}, {p1, p2}, {p3, p4}, {tl, br}, {tr, bl}};
    for (const auto &[a, b] : lijnen)
        lijn(s, a, b, Zwart);
}

} // namespace Ster
