/*
 * Regular polygon outlines, drawn as lines between vertices that RPoint turns about the centre.
 * RPolygoneRegulier turns the same start point by one more step for each vertex, and the caller's
 * angle carries the turn from vertex to vertex.
 */
#include "Polygoon.h"

#include <cmath>
#include <vector>

namespace Polygoon {

namespace {
constexpr double Pi = 3.14159265358979;
}

void RPoint(float angle, float x0, float y0, float x1, float y1, float &outX, float &outY, float &outR, float ratio)
{
    float dx = x1 - x0, dy = y1 - y0;
    // The distances are stretched to a circle before turning and squeezed back after, which makes
    // the path an ellipse.
    if (ratio > 1)
        dx = dx * ratio;
    if (ratio < 1)
        dy = dy * (1 / ratio);
    if (dx == 0 && dy == 0) {
        outR = 0;
        outX = x1;
        outY = y1;
        return;
    }
    outR = float(std::sqrt(double(dx) * dx + double(dy) * dy));
    const double t = dx == 0 ? 301.59289474461985 : double(dy) / dx;
    double a = std::atan(t) + angle;
    // atan only covers half a turn, so points with a negative dx are turned a further half turn.
    if (dx < 0 || (dx == 0 && dy < 0))
        a = a + Pi;
    double x = std::cos(a) * outR;
    if (ratio > 1)
        x = x * (1 / ratio);
    outX = float(x + x0);
    double y = std::sin(a) * outR;
    if (ratio < 1)
        y = y * ratio;
    outY = float(y + y0);
}

void RPolygoneRegulier(Vb::Surface &picture, float &angle, float ratio, float cx, float cy, float r, int n,
                       Vb::Color colour)
{
    if (n < 1)
        return;
    // Index 0 is unused so that vertices run from 1 to n.
    std::vector<float> X(std::size_t(n) + 1), Y(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        float outR = 0;
        // The start point is r to the left of the centre: dx = -r and dy = 0 give a = angle + Pi,
        // so at angle 0 the vertex is (cx - r, cy).
        RPoint(angle, cx, cy, cx - r, cy, X[std::size_t(i)], Y[std::size_t(i)], outR, ratio);
        if (i > 1)
            picture.Line(X[std::size_t(i) - 1], Y[std::size_t(i) - 1], X[std::size_t(i)], Y[std::size_t(i)], colour);
        // The last vertex is joined to the first; with n = 1 this is a line from the vertex to
        // itself.
        if (i == n)
            picture.Line(X[std::size_t(n)], Y[std::size_t(n)], X[1], Y[1], colour);
        angle = float(angle + (Pi + Pi) / n);
    }
}

} // namespace Polygoon
