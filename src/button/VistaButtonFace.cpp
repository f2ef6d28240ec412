// How the button paints itself: the window with cut corners, the face of each
// state, the caption and one frame of the picture strip. Everything is drawn
// into the button's persistent surface; a refresh shows it.

#include "ButtonColours.h"
#include "VistaButton.h"

#include "platform/Gdi.h"

#include <QRegion>

namespace {

using Vb::Color;
using Vb::CLng;

// The row where the lower band starts: H / 2.2 rounded (25 -> 11, 28 -> 13, 33 -> 15).
int LowerBandStart(int h) { return CLng(h / 2.2); }

// The shaded corner pixels, L2..L11 from the top and L12..L19 from the bottom
// (dy counts up from the bottom row, 1 being the bottom row itself).
struct CornerPixel {
    int x, dy;
};
constexpr CornerPixel TopCorner[10] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}};
constexpr CornerPixel BottomCorner[8] = {{1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}};

} // namespace

void VistaButton::Redraw()
{
    DrawButton(state_);
    const int w = surface_.widthPx(), h = surface_.heightPx();
    if (w != cachedWidth_ || h != cachedHeight_) {
        MakeRegion();
        cachedWidth_ = w;
        cachedHeight_ = h;
    }
    update();
}

void VistaButton::MakeRegion()
{
    const int w = surface_.widthPx(), h = surface_.heightPx();
    QRegion region(0, 0, w, h);
    for (const QPoint corner : {QPoint(0, 0), QPoint(0, h - 1), QPoint(w - 1, 0), QPoint(w - 1, h - 1)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    // The corners are the window behind's: not painted, and the pointer over them is not over the button.
    setMask(region);
}

void VistaButton::DrawGradient(int x1, int y1, int x2, int y2, Color top, Color bottom)
{
    Gdi::GradientFill(surface_, Gdi::MakeVertex(x1, y1, top), Gdi::MakeVertex(x2, y2, bottom),
                      Gdi::GRADIENT_FILL_RECT_V);
}

void VistaButton::DrawRow(int x1, int x2, int y, Color c)
{
    // A one-pixel-high box: both end pixels, whatever their order.
    surface_.Line(x1, y, x2, y, c, Vb::Surface::Box);
}

void VistaButton::DrawButton(int s)
{
    namespace C = ButtonColours;
    const int W = surface_.widthPx(), H = surface_.heightPx();
    if (noBackground_ && (s == Normal || s == Focused || s == Disabled)) {
        // Resting states of a button without background: caption and picture only.
        surface_.Cls();
        DrawCaption();
        return;
    }
    const C::Table &c = C::ForState(s);
    const int S = LowerBandStart(H);
    surface_.Cls();
    DrawGradient(2, 2, W - 2, S, c.G[0], c.G[1]);
    DrawGradient(2, S, W - 2, H - 2, c.G[2], c.G[3]);
    DrawGradient(1, 3, 2, S, c.G[4], c.G[5]);
    DrawGradient(W - 2, 3, W - 1, S, c.G[4], c.G[5]);
    DrawGradient(1, S, 2, H - 3, c.G[6], c.G[7]);
    DrawGradient(W - 1, S, W - 2, H - 3, c.G[6], c.G[7]);

    if (s == Pressed) {
        // Inner shadow.
        DrawRow(3, 6, 1, C::PressedTopDark);
        DrawRow(3, 6, 2, C::PressedTopLight);
        DrawRow(7, 10, 1, C::PressedTopMid);
        DrawRow(W - 7, W - 4, 1, C::PressedTopDark);
        DrawRow(W - 7, W - 4, 2, C::PressedTopLight);
        DrawRow(W - 11, W - 8, 1, C::PressedTopMid);
        DrawRow(3, 6, H - 2, C::PressedBottomDark);
        DrawRow(3, 6, H - 3, C::PressedBottomLight);
        DrawRow(7, 10, H - 2, C::PressedBottomMid);
        Gdi::SetPixel(surface_, 2, 3, C::PressedCornerLight);
        Gdi::SetPixel(surface_, W - 3, 3, C::PressedCornerLight);
    } else if (s == Focused) {
        // Inner glow.
        DrawRow(3, W - 4, 2, C::FocusTopRow);
        DrawRow(3, W - 4, H - 3, C::FocusBottomRow);
        DrawGradient(2, 3, 3, S, C::FocusGlowUpperTop, C::FocusGlowUpperBottom);
        DrawGradient(W - 2, 3, W - 3, S, C::FocusGlowUpperTop, C::FocusGlowUpperBottom);
        DrawGradient(2, S, 3, H - 3, C::FocusGlowLowerTop, C::FocusGlowLowerBottom);
        DrawGradient(W - 2, S, W - 3, H - 3, C::FocusGlowLowerTop, C::FocusGlowLowerBottom);
    }

    // Picture and caption go over the face, under the outline.
    DrawCaption();

    surface_.Line(0, 0, W - 1, H - 1, c.L[0], Vb::Surface::Box);
    DrawRow(3, W - 4, 1, c.L[1]);
    DrawRow(3, W - 4, H - 2, c.L[20]);
    for (int i = 0; i < 10; ++i)
        Gdi::SetPixel(surface_, TopCorner[i].x, TopCorner[i].dy, c.L[2 + i]);
    for (int i = 0; i < 10; ++i)
        Gdi::SetPixel(surface_, W - 1 - TopCorner[i].x, TopCorner[i].dy, c.L[2 + i]);
    for (int i = 0; i < 8; ++i)
        Gdi::SetPixel(surface_, BottomCorner[i].x, H - BottomCorner[i].dy, c.L[12 + i]);
    for (int i = 0; i < 8; ++i)
        Gdi::SetPixel(surface_, W - 1 - BottomCorner[i].x, H - BottomCorner[i].dy, c.L[12 + i]);
}

// ---------------------------------------------------------------- caption and picture

void VistaButton::PreparePicture()
{
    // Converted once per picture, so that each painting is one block copy.
    pictureDC_ = QImage();
    pictureWidth_ = pictureHeight_ = 0;
    if (picture_.isNull() || picture_.width() < 1 || picture_.height() < 1)
        return;
    pictureDC_ = picture_.convertToFormat(QImage::Format_RGB32);
    pictureWidth_ = pictureDC_.width();
    pictureHeight_ = pictureDC_.height();
}

double VistaButton::FrameWidth() const
{
    // A stored count below 1 reads as one frame: the strip is then one picture.
    return double(pictureWidth_) / (pictures_ >= 1 ? pictures_ : 1);
}

void VistaButton::DrawCaption()
{
    const int W = surface_.widthPx(), H = surface_.heightPx();
    surface_.ForeColor = enabled_ ? foreColor_ : ButtonColours::DisabledText;
    Gdi::Rect measured{0, 0, W, H};
    const int h = Gdi::DrawText(surface_, caption_, measured, Gdi::DT_CALCRECT | Gdi::DT_WORDBREAK | Gdi::DT_CENTER);
    const int cut = DrawPicture(measured.Right);
    // Beside a picture the caption starts 5 pixels right of it: picture and
    // caption make one centred group, or start at x 3 when the group is too wide.
    Gdi::Rect box;
    box.Left = pictureDC_.isNull() ? 3 : CLng(FrameWidth() + 8 - cut);
    box.Top = CLng((H - h) / 2.0);
    box.Right = W - 3;
    box.Bottom = CLng((H + h) / 2.0);
    Gdi::DrawText(surface_, caption_, box, Gdi::DT_WORDBREAK | (cut == 0 ? Gdi::DT_CENTER : 0u));
}

int VistaButton::DrawPicture(int textWidth)
{
    if (pictureDC_.isNull())
        return 0;
    const double W = surface_.widthPx(), H = surface_.heightPx();
    const double fw = FrameWidth();
    const double ph = pictureHeight_;
    // Positions stay fractional until the copy.
    double x = caption_.isEmpty() ? (W - fw) / 2 : (W - textWidth - fw - 5) / 2;
    double y = CLng((H - ph) / 2);
    if (isPressed_) {
        x += pictureOffset_;
        y += pictureOffset_;
    }
    // Clip the frame to the inner area x 3 .. W - 4, y 3 .. H - 4.
    double overRight = 0, cutLeft = 0, overBottom = 0, cutTop = 0;
    if (x + fw > W - 3)
        overRight = (W - 3) - x - fw;
    if (x < 3) {
        cutLeft = 3 - x;
        x = 3;
    }
    if (y + ph > H - 3)
        overBottom = (H - 3) - y - ph;
    if (y < 3) {
        cutTop = 3 - y;
        y = 3;
    }
    // Frame 0 enabled, 1 disabled, 2 held (a strip of three).
    int frame = 0;
    if (pictures_ >= 2 && !enabled_)
        frame = 1;
    if (pictures_ == 3 && enabled_ && isPressed_)
        frame = 2;
    const int dx = CLng(x), dy = CLng(y);
    const int w = CLng(fw - cutLeft + overRight), h = CLng(ph - cutTop + overBottom);
    const int sx = CLng(cutLeft + fw * frame), sy = CLng(cutTop);
    if (w > 0 && h > 0) {
        if (useMaskColor_)
            Gdi::TransparentBlt(surface_, dx, dy, w, h, pictureDC_, sx, sy, w, h, maskColor_);
        else
            Gdi::StretchBltImage(surface_.image(), dx, dy, w, h, pictureDC_, sx, sy, w, h, Gdi::SRCCOPY);
    }
    return CLng(cutLeft);
}
