#pragma once
// The effect texts of the wave text window: a short text printed character
// by character, each character upright, along a wave, a ray from a centre, a
// circle arc or an ellipse arc; and the random colour bands that recolour the
// printed text.
//
// Each layout is two steps: a function that only computes where the
// characters go (the top-left corners of their cells, in single precision as
// the picture keeps its text position), and one print loop that clears the
// picture and prints the characters there. The numbers can thus be checked
// without drawing anything.
//
// The angle arithmetic uses 3.14 for pi, on purpose: the shapes the users
// know come from it (a full circle of characters closes 0.0032 radians short).

#include "platform/Surface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace GolfTekst {

constexpr double Pi = 3.14;

// Where one character's cell starts.
struct Plek {
    float x = 0;
    float y = 0;
    bool operator==(const Plek &) const = default;
};

// --- the layouts: positions of n characters (none for n <= 0) -------------------
// A cosine wave: the phase grows evenly to `curves` degrees at the last character.
std::vector<Plek> WaveTekst(int x0, int y0, int dx, int curves, int amplitude, int n);
// A straight ray from (cx, cy) at `angle` degrees (0 to the right, 90 down),
// the first character one step dx from the centre.
std::vector<Plek> RotatieTekst(int cx, int cy, int angle, int dx, int n);
// A circle arc, clockwise from the top: the start angle is deg x 2 degrees,
// the arc `arc` degrees; the first character stands one step past the start.
std::vector<Plek> CircelTekst(int cx, int cy, int r, int deg, int arc, int n);
// The same arc on an ellipse: the horizontal radius is r / sqrt(xfact), the
// vertical one r / sqrt(yfact). Factors below 1 count as 1.
std::vector<Plek> EllipsTekst(int cx, int cy, int r, int deg, int xfact, int yfact, int arc, int n);

// --- the print loop -----------------------------------------------------------------
// Clears the picture to its back colour, then prints each character with the
// picture's font and text colour, transparently, its cell's top-left at its
// place (rounded to whole pixels by the text output). Characters without a
// place are left out; what falls outside the picture is clipped.
void Druk(Vb::Surface &picture, const QStringList &tekens, const std::vector<Plek> &plekken);

// The layouts printed into a picture.
void WaveTekst(Vb::Surface &picture, int x0, int y0, int dx, int curves, int amplitude, const QString &tekst);
void RotatieTekst(Vb::Surface &picture, int cx, int cy, int angle, int dx, const QString &tekst);
void CircelTekst(Vb::Surface &picture, int cx, int cy, int r, int deg, int arc, const QString &tekst);
void EllipsTekst(Vb::Surface &picture, int cx, int cy, int r, int deg, int xfact, int yfact, int arc,
                 const QString &tekst);

// --- the colour bands ---------------------------------------------------------------
// The colour of brightness v in a mode: 0 grey, 1 red, 2 green, 3 blue,
// 4 magenta (any other mode: grey).
Vb::Color BandKleur(int modus, int v);
// Paints five horizontal bands of 67 rows from the top of the band picture,
// each black at its edges (rows 0, 67, ..., 335) and brightest (v = 231) in
// its middle, across x = 0..684. Rows below 335 keep what they hold.
void KleurBanden(Vb::Surface &backPic, int modus);
// Every text pixel of the picture (no channel at 255) takes the colour of the
// band picture's pixel at the same place; white, and any colour with one full
// channel (pure red, yellow, cyan), stays. One pass, under the hourglass.
void TekstInkleuren(Vb::Surface &pic, const Vb::Surface &backPic);

} // namespace GolfTekst
