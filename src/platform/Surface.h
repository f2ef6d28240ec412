#pragma once
// The persistent image of a picture box (or a form, or a printer page) with
// the drawing state the windows set on it, and its drawing methods.
//
// Coordinates passed to the drawing methods are in the surface's scale:
// pixels (ScaleMode 3) or twips (ScaleMode 1, 15 twips to the pixel). They
// are turned into pixels by half-to-even rounding, at one place (toPx).
//
// Rasterisation follows the platform the windows were written for, not Qt's
// defaults: no antialiasing anywhere (text included), a one-pixel line leaves
// out its end point, `Line ... B` boxes cover both corners, and `Circle`
// covers centre +/- radius on both axes.

#include "Vb.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace Vb {

enum ScaleModes { vbTwips = 1, vbPixels = 3 };
// Draw modes used by the windows: copy pen (13), invert (6), xor pen (7).
enum DrawModes { vbInvert = 6, vbXorPen = 7, vbCopyPen = 13 };
// Fill styles: solid (0) or transparent (1).
enum FillStyles { vbFSSolid = 0, vbFSTransparent = 1 };

// A font as the forms run-time describes it: a face name and a size in points.
struct FontSpec {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    // The QFont that draws this font on a 96-dpi grid, without antialiasing.
    QFont toQFont() const;
    bool operator==(const FontSpec &) const = default;
};

// Maps the platform's font names to the fonts installed here where fontconfig
// knows no alias (called once by every QFont made from a FontSpec).
QString ResolveFamily(const QString &name);
// A pixel-sized QFont of the given family, no antialiasing, no hinting surprises.
QFont MakePixelFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false,
                    bool underline = false, bool strikeout = false, int weight = 0);

class Surface {
public:
    Surface();
    Surface(int widthPx, int heightPx, Color back = 0xFFFFFF);

    // --- the image -------------------------------------------------------
    QImage &image() { return img_; }
    const QImage &image() const { return img_; }
    int widthPx() const { return img_.width(); }
    int heightPx() const { return img_.height(); }
    // Resize the image, keeping what fits and filling new area with BackColor.
    void resize(int widthPx, int heightPx);
    // Replace the whole image (the picture box's Picture = ... with AutoSize);
    // transparent parts of the picture take the BackColor. False, and the
    // image as it was, when there is no memory for the picture's copy.
    bool setImage(const QImage &picture);
    // The empty picture: the image is cleared to BackColor, size unchanged.
    void clearPicture();
    // Called after every change of the image (a picture box repaints itself).
    std::function<void()> onChanged;
    void changed() const;

    // --- scale -----------------------------------------------------------
    int ScaleMode = vbPixels;
    double ScaleWidth() const;
    double ScaleHeight() const;
    int toPx(double v) const;      // scale units -> pixels (half to even)
    double toPxF(double v) const;  // scale units -> pixels, unrounded
    double fromPx(double px) const; // pixels -> scale units

    // --- drawing state ---------------------------------------------------
    Color ForeColor = 0;
    Color BackColor = 0xFFFFFF;
    Color FillColor = 0;
    int FillStyle = vbFSTransparent;
    int DrawWidth = 1;
    int DrawMode = vbCopyPen;
    bool FontTransparent = true;
    double CurrentX = 0;
    double CurrentY = 0;
    FontSpec Font;

    // --- methods ---------------------------------------------------------
    // Clear to BackColor; CurrentX and CurrentY back to 0.
    void Cls();
    // Set one pixel (a DrawWidth > 1 sets a disc of that diameter).
    void PSet(double x, double y, Color c);
    void PSet(double x, double y) { PSet(x, y, ForeColor); }
    // The colour at (x, y), -1 outside the image.
    Color Point(double x, double y) const;

    enum LineKind { Plain, Box, FilledBox };
    // Line (x1,y1)-(x2,y2), c [, B | BF]. Leaves CurrentX/Y at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, Color c, LineKind kind = Plain);
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
    // Circle (x, y), radius, c, , , aspect: aspect = vertical / horizontal radius.
    // Filled with FillColor when FillStyle is solid.
    void Circle(double x, double y, double radius, Color c, double aspect = 1.0);
    // Print: the text cell's top at CurrentY, left at CurrentX. With newline,
    // CurrentX returns to 0 and CurrentY moves down one text height; without,
    // CurrentX moves to the text's end.
    void Print(const QString &text, bool newline = true);
    double TextWidth(const QString &text) const;  // in scale units (the tests: how far Print moves)
    double TextHeight(const QString &text) const; // in scale units
    // PaintPicture src, x, y[, w, h[, sx, sy, sw, sh[, rop]]]: all in this surface's scale
    // for the destination and in pixels of the source; -1 for w/h/sw/sh means "whole".
    void PaintPicture(const QImage &src, double x, double y, double w = -1, double h = -1, double sx = 0,
                      double sy = 0, double sw = -1, double sh = -1, unsigned rop = 0xCC0020);

    // A painter on the image with the drawing state's pen and no antialiasing
    // (used by Gdi and by the drawing methods).
    void preparePainter(QPainter &p, Color penColor) const;

private:
    QImage img_;
};

} // namespace Vb
