#pragma once
// The device-context calls the windows make, as functions over surfaces.
// A surface stands for the device context of its picture box: its ForeColor
// is the pen, its FillColor and FillStyle the brush, its DrawWidth the pen width.
//
// Rectangles passed as (left, top, right, bottom) leave out their right and
// bottom edge, as the platform's RoundRect does.

#include "Surface.h"

#include <QRect>
#include <QString>

#include <cstdint>

namespace Gdi {

using Vb::Color;
using Vb::Surface;

constexpr Color CLR_INVALID = -1;

// Raster operations of the block transfers.
constexpr unsigned SRCCOPY = 0x00CC0020;    // src
constexpr unsigned SRCAND = 0x008800C6;     // src AND dst
constexpr unsigned SRCPAINT = 0x00EE0086;   // src OR dst
constexpr unsigned SRCINVERT = 0x00660046;  // src XOR dst
constexpr unsigned MERGEPAINT = 0x00BB0226; // (NOT src) OR dst
constexpr unsigned NOTSRCCOPY = 0x00330008; // NOT src
constexpr unsigned DSTINVERT = 0x00550009;  // NOT dst
constexpr unsigned BLACKNESS = 0x00000042;
constexpr unsigned WHITENESS = 0x00FF0062;

// Flood fill types.
constexpr int FLOODFILLBORDER = 0;  // fill up to the border colour
constexpr int FLOODFILLSURFACE = 1; // fill the area of exactly this colour

// --- pixels --------------------------------------------------------------
Color GetPixel(const Surface &dc, int x, int y);
// Returns the colour set, or -1 outside the surface.
Color SetPixel(Surface &dc, int x, int y, Color c);

// --- flood fill -----------------------------------------------------------
// 4-connected span fill with the surface's FillColor (its brush). Returns
// false when nothing could be filled (start outside, start on the border in
// border mode, start not of the colour in surface mode). Uses a heap stack,
// never recursion; returns at once when the fill would change nothing.
bool ExtFloodFill(Surface &dc, int x, int y, Color c, int type);
inline bool FloodFill(Surface &dc, int x, int y, Color border) { return ExtFloodFill(dc, x, y, border, FLOODFILLBORDER); }

// --- block transfers ------------------------------------------------------
// The source and the destination may be the same surface.
bool BitBlt(Surface &dst, int x, int y, int w, int h, const Surface &src, int sx, int sy, unsigned rop);
// Negative widths or heights mirror: a source of (W-1, 0, -W, H) copies
// column W-1-x to column x. Nearest-pixel sampling, as the default
// stretching mode does.
bool StretchBlt(Surface &dst, int x, int y, int w, int h, const Surface &src, int sx, int sy, int sw, int sh,
                unsigned rop);
// The same over plain images (the source may be any picture).
bool StretchBltImage(QImage &dst, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh,
                     unsigned rop);
// d[i] = s[n - 1 - i]: a row of pixels mirrored into another that does not overlap it.
void ReverseCopy(QRgb *d, const QRgb *s, int n);
// Constant-alpha blend: dst = src * a/255 + dst * (255 - a)/255, rounded.
// The program blends through Filters::AlphablendOpKleur, which gives the same
// pixels over a plain colour in one pass; this is the call the tests and the
// bench hold that one to.
bool AlphaBlend(Surface &dst, int x, int y, int w, int h, const Surface &src, int sx, int sy, int sw, int sh,
                int constantAlpha);
// Copy with one colour left out: source pixels equal to key leave dst as it was.
bool TransparentBlt(Surface &dst, int x, int y, int w, int h, const QImage &src, int sx, int sy, int sw, int sh,
                    Color key);

// --- gradients ------------------------------------------------------------
// A vertex of a gradient fill: 16-bit channels (the colour byte in the high byte).
struct TriVertex {
    int x = 0;
    int y = 0;
    std::uint16_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
constexpr int GRADIENT_FILL_RECT_H = 0;
constexpr int GRADIENT_FILL_RECT_V = 1;
// One rectangle between two vertices (either corner order). The colour runs
// from the upper (vertical) or left (horizontal) vertex's colour on the first
// row (column) to the other vertex's colour on the last row (column); right
// and bottom edges excluded.
bool GradientFill(Surface &dc, const TriVertex &a, const TriVertex &b, int mode);
// The colour byte as a gradient channel: the 8-bit value in the high byte.
inline std::uint16_t ByteToColor16(int c) { return std::uint16_t((c & 255) << 8); }
TriVertex MakeVertex(int x, int y, Color c);

// --- shapes with pen and brush -------------------------------------------
// Pen: ForeColor and DrawWidth of the surface; brush: FillColor when FillStyle is solid.
// Corner ellipse width and height are diameters.
bool RoundRect(Surface &dc, int l, int t, int r, int b, int cornerW, int cornerH);

// --- fonts and text -------------------------------------------------------
// Weights: 0 lets the platform choose (normal), 400 normal, 700 bold.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
// Output qualities. Only the antialiased ones smooth the letters' edges;
// every other quality draws each pixel in the text colour or not at all.
constexpr int DEFAULT_QUALITY = 0;
constexpr int DRAFT_QUALITY = 1;
constexpr int PROOF_QUALITY = 2;
constexpr int NONANTIALIASED_QUALITY = 3;
constexpr int ANTIALIASED_QUALITY = 4;
constexpr int CLEARTYPE_QUALITY = 5;
// A height of 0 asks for the default font: cell height 16 pixels, as the
// platform's system font.
constexpr int DefaultCellHeight = 16;
// Heights and widths beyond this many pixels are limited to it: no card
// needs larger letters, and the text renderer would only waste time on them.
constexpr int MaxFontPixels = 2000;

// The platform's logical font record, the one font description of the text
// calls. Character set, precisions and pitch change nothing here and are left
// out; a clipping precision of CLIP_LH_ANGLES changes nothing either, because
// a surface's y axis always points down.
struct LogFont {
    // > 0: cell height in pixels (ascent + descent, internal leading included);
    // < 0: character height, the em, in pixels; 0: the default height.
    int Height = 0;
    // Average character width in pixels (its magnitude counts); 0: the face's
    // own proportions at that height.
    int Width = 0;
    // Direction of the baseline in tenths of a degree, counter-clockwise.
    int Escapement = 0;
    // Ignored: the letters follow the escapement, as in the platform's
    // compatible graphics mode that the windows draw in.
    int Orientation = 0;
    int Weight = FW_DONTCARE; // 1..1000
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Quality = DEFAULT_QUALITY;
    // Empty: the platform chooses (Arial). An unknown face falls back to the
    // nearest installed one.
    QString FaceName;
};
// The one conversion of the record into a Qt font (pixel sized).
QFont FontFromLogFont(const LogFont &lf);
// The letters' edges are smoothed (ANTIALIASED_ or CLEARTYPE_QUALITY).
bool Antialiased(const LogFont &lf);
// Text with its unrotated cell's top-left at (x, y), in the surface's
// ForeColor, turned counter-clockwise by the font's escapement about (x, y):
// at 900 the text rises from the point. The background is left as it was
// when FontTransparent is set (SetBkMode TRANSPARENT), else the cell is
// filled with the BackColor.
bool TextOut(Surface &dc, int x, int y, const QString &text, const LogFont &lf);

// DrawText flags used by the windows.
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_CALCRECT = 0x400;
// A rectangle as the platform passes it: right and bottom edges excluded.
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// Draws (or with DT_CALCRECT measures) text in a rectangle with the surface's
// font and ForeColor; word breaks at blanks, a word wider than the rectangle
// stands alone on its line. Returns the text height; with DT_CALCRECT the
// rectangle's Right becomes Left + the widest line's width and its Bottom
// Top + the height.
int DrawText(Surface &dc, const QString &text, Rect &rect, unsigned flags);
// The lines DrawText breaks a text into at the given width.
QStringList WrapWords(const QFont &font, const QString &text, int width);

} // namespace Gdi
