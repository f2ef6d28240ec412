#pragma once
// Whole-picture pixel routines: flips, grey, channel swaps, sepia, negative,
// pen drawing, dot raster, neon, the fade toward white and the bevelled border.
//
// Each routine changes the persistent image of the surface(s) it is given in
// place; pass a picture box's surface(). None takes an undo copy: the caller
// copies the canvas into its undo picture first where it wants one. The work
// runs straight through on the image's rows (a whole card takes a fraction of
// a millisecond); each changed surface asks its box to repaint once at the end.
// The routines that show the hourglass set the screen pointer to 11 before
// their loop and to 99 after it.
//
// Extents are the surfaces' sizes in pixels (every caller's boxes are measured
// in pixels), except for the fade, which covers the fixed 560 x 360 card.

#include "platform/Surface.h"

#include <QImage>
#include <QRect>

#include <cstdint>

namespace Filters {

using Vb::Color;
using Vb::Surface;

// The channel splits of the per-pixel routines, inline so that a pixel loop
// that calls them runs as fast as one that splits by itself.
// Channel split of the grey filter (Grijswaarden, GrijsSepia):
// R = c Mod 256, G = (c \ 256) Mod 256, B = c \ 65536.
inline void SplitsRGB(Color c, std::int16_t &r, std::int16_t &g, std::int16_t &b)
{
    r = std::int16_t(Vb::Red(c));
    g = std::int16_t(Vb::Green(c));
    b = std::int16_t(Vb::Blue(c));
}
// Channel split of the border band (TransparanteRand): the exact bytes
// R = c And 255, G = (c \ 256) And 255, B = (c \ 65536) And 255.
inline void SplitsRGBLong(Color c, std::int32_t &r, std::int32_t &g, std::int32_t &b)
{
    r = c & 255;
    g = (c / 256) & 255;
    b = (c / 65536) & 255;
}

// Turns the image upside down (row y takes row H - 1 - y), by one mirroring block copy onto itself.
void FlipVertikaal(Surface &box);
// Mirrors the image left to right (column x takes column W - 1 - x).
void FlipHorizontaal(Surface &box);
// The same flips from `bron` into every pixel of `doel`, a surface of the same
// size (or the same surface): what the flip of a copy of bron would give.
void FlipVertikaal(const Surface &bron, Surface &doel);
void FlipHorizontaal(const Surface &bron, Surface &doel);

// Writes into `doel` the grey of `bron`: g = (R + G + B) / 3, rounded. The
// extents are the destination's; a destination pixel outside the source reads
// the invalid colour -1, whose grey is 0. `bron` and `doel` may be the same
// surface. Hourglass.
void Grijswaarden(const Surface &bron, Surface &doel);

// Swaps the colour channels of every pixel: 1 RBG, 2 GRB, 3 GBR, 4 BRG, 5 BGR
// (the new red, green, blue); any other mode leaves the pixels as they are. Hourglass.
void KleurWisseling(Surface &box, int modus);

// Sepia tint: R' = R; G' = |G - 40|, or 0 when that exceeds R; B' = |B - 80|,
// or 0 when that exceeds G'. Meant for a grey picture (the filter menu greys first).
// The program runs it only inside GrijsSepia; it stays on its own as the step
// the tests check the tint's rule on, for any colour, and hold GrijsSepia to.
void Sepia(Surface &box);
// The filter menu's sepia in one pass: Grijswaarden(bron, doel) and then Sepia(doel). Hourglass.
void GrijsSepia(const Surface &bron, Surface &doel);

// Each channel v becomes 255 - v. Hourglass.
void Negatief(Surface &box);
// The same from `bron` into every pixel of `doel` (of the same size, or the same surface).
void Negatief(const Surface &bron, Surface &doel);

// Black and white by a threshold: a pixel whose channel mean (R + G + B) / 3,
// rounded, is at least `drempel` becomes white, every other pixel black. So 0
// whitens every pixel and anything above 255 blackens every one. The caller
// shows the hourglass where it wants one.
void Drempel(Surface &box, double drempel);

// Pen drawing: paints `undoPic` onto `pic` at (1, 1), stretched to pic's size,
// with (NOT source) OR destination. Right after the canvas was copied into
// `undoPic` this leaves dark lines at colour edges on white; column 0 and row 0 keep their pixels.
void Pentekening(Surface &pic, const Surface &undoPic);

// A black dot (in the box's draw mode) at (1 + stap * i, 1 + stap * j) for
// every such point with x <= width and y <= height that lies on the image.
// Sets the box's DrawWidth to 1 (it stays 1). A step below 1 draws nothing. Hourglass.
void Raster(Surface &box, int stap);

// Neon: each channel c becomes |2 * (255 - 3c)| / 5 * 3, rounded, capped at 255.
// The module's in-place form, as the other filters have one. The filter menu
// runs the form below instead, from the undo picture that the card's own
// picture has just become, which spares it a copy of the card.
void Neoneffect(Surface &box);
// The same from `bron` into every pixel of `doel` (of the same size, or the same surface).
void Neoneffect(const Surface &bron, Surface &doel);

// Fade toward white: every pixel of the band reads `undoPic` and is written
// into `pic` with each channel c as ((100 - p) * 255 + p * c) / 100, rounded
// (p = 100 leaves it unchanged). The band covers v percent of the card from
// the named side: 1 west (columns 0 .. 559 - (100 - v) * 5.6, not rounded),
// 2 east (the same width from column 559), 3 north (rows 0 .. CLng(359 - (100 - v) * 3.6)),
// 4 south (the same height from row 359). Other pixels keep their canvas value;
// another direction changes nothing. Hourglass.
void TransparantRichting(Surface &pic, const Surface &undoPic, std::int16_t p, std::int16_t richting, int v);
// The band of the card that the fade of this direction and band size covers (empty for another direction).
QRect TransparantBand(std::int16_t richting, int v);

// Bevelled border band, w + 1 pixels wide on each side. Each band pixel moves
// toward a target: every channel ch becomes ch - ch * a + t * a, rounded (t 255
// for light, 0 for dark), with a = s / 255 on the left and right bands and
// a + 0.09 on the top and bottom bands. k = 1 is raised (left and top light,
// right and bottom dark), any other k sunken. The side bands run along rows
// c .. H - 1 - c and the top and bottom bands along columns 1 + r .. W - 2 - r,
// so the bands meet on mitred diagonals without overlap.
void TransparanteRand(Surface &pic, std::int32_t w, std::int16_t k, double s);

// The alphablend panel's picture: `bron` blended with constant alpha `alfa`
// over the plain colour `achtergrond`, exactly as the platform's AlphaBlend
// gives it over a picture cleared to that colour: each channel
// (s * alfa + k * (255 - alfa) + 127) / 255, rounded. Written into every pixel
// of `doel` (what lies outside `bron` takes the plain colour). Returns whether
// any pixel's colour changed.
bool AlphablendOpKleur(const QImage &bron, QImage &doel, Color achtergrond, int alfa);

} // namespace Filters
