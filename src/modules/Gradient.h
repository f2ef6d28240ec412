#pragma once
// Two-colour gradients over a whole picture: straight bars in seven layouts,
// concentric filled circles, and a gradient at any angle.
//
// The painters replace the picture (they take no undo copy) and each changed
// surface asks its box to repaint once. Each painter is written as a plan (the
// list of elements with their colours, or the colour table and its walk) and a
// drawing of that plan; the plans are here too, so they can be read and tested.

#include "platform/Surface.h"

#include <cstdint>
#include <vector>

namespace Gradient {

using Vb::Color;
using Vb::Surface;

// Straight bars, the direction code read as three flags: 1 vertical bars (the
// colour changing left to right), else horizontal bars; 2 colours swapped and
// the run walked from its end; 4 long mode: a run of width + height with lines
// as thick as the step (diagonal lines x + y = i, or vertical lines with flag 1).
// Codes: 0 A at the top, 1 A at the left, 2 A at the bottom, 3 A at the right,
// 4 from the top-left corner (A) to the bottom-right (B), 6 the reverse, 7 vertical
// lines over a run of width + height. Each element shows the colour worked out at
// the position before it (the first one colour 2). Leaves the box's scale mode,
// DrawWidth, CurrentX and CurrentY as it found them.
void GradientLineair(Surface &box, Color a, int richting, Color b);

// n concentric filled circles round (cx, cy) (both -1: the middle), from the
// radius that reaches the farthest corner down in n equal steps; circle i has
// colour c1 + ((c2 - c1) * i) \ n per channel (truncated toward zero), its
// outline at the box's DrawWidth. FillColor and FillStyle are restored; n < 1 paints nothing.
// With `onder` the circles are painted over that picture (of the box's size)
// instead of over the box's own pixels, as if it had been copied into the box first.
void GradientCirculair(Surface &box, Color c1, Color c2, std::int16_t n, float cx, float cy,
                       const Surface *onder = nullptr);

// A gradient at `hoek` degrees (counter-clockwise from pointing right) painted
// as one block into the rectangle (x, y, w, h) of the surface: colour 1 on the
// side away from the direction, colour 2 toward it. An empty size paints nothing.
void GradientHoek(Surface &dc, int x, int y, int w, int h, Color c1, Color c2, float hoek);

// ---- the plans ------------------------------------------------------------

struct LineairElement {
    int positie = 0; // twips along the run
    Color kleur = 0;
    // The pixel (row, column, or x + y) that holds the element: the twips
    // position truncated to whole pixels, so the last elements of a run,
    // less than a pixel before its end, lie on the last row of the picture.
    int pixel() const { return positie / Vb::TwipsPerPixel; }
};
struct LineairPlan {
    bool verticaal = false; // flag 1
    bool lang = false;      // flag 4
    int lengte = 0;         // the run in twips
    int stap = 1;           // twips from one element to the next, at least 1
    int lijnDikte = 1;      // the pen in pixels: the box's DrawWidth, or the step in long mode
    std::vector<LineairElement> elementen; // in drawing order
};
LineairPlan MaakLineairPlan(const Surface &box, Color a, int richting, Color b);
// Draws the plan element by element with the box's Line, each on its pixel,
// in the box's draw mode (GradientLineair does this itself for a draw mode other than
// copy pen; in copy pen it paints only the element that ends up on top of each pixel).
void TekenLineairPlan(Surface &box, const LineairPlan &plan);

struct Cirkel {
    float straal = 0; // in the box's scale
    Color kleur = 0;
};
struct CirkelPlan {
    float cx = 0, cy = 0; // the centre, in the box's scale
    std::vector<Cirkel> cirkels; // outermost first
};
CirkelPlan MaakCirkelPlan(const Surface &box, Color c1, Color c2, std::int16_t n, float cx, float cy);
// Draws the circles one by one with the box's Circle, filled, in its draw mode.
void TekenCirkelPlan(Surface &box, const CirkelPlan &plan);

struct HoekPlan {
    int kwadrant = 0;            // Q = a \ 90 with a = (90 - hoek) rounded, Mod 360, made positive
    int rest = 0;                // a Mod 90, degrees
    std::vector<QRgb> tabel;     // the L colours as 0xRRGGBB, index 0 colour 1 (or 2 for Q >= 2)
    std::int32_t sI = 0, cI = 0; // thousandths of a table step per column and per row
    // The running sum at column 0 of picture row y (0 the top row) of a block h rows high.
    std::int64_t rijBegin(int y, int h) const;
    // The table index of picture pixel (x, y): (rijBegin + x * sI) \ 1000, before
    // the painter holds it inside the table. The painter adds sI along a row
    // instead; the tests hold its pixels to this rule.
    std::int64_t index(int x, int y, int h) const;
};
// An empty table for w < 1 or h < 1.
HoekPlan MaakHoekPlan(int w, int h, Color c1, Color c2, float hoek);

} // namespace Gradient
