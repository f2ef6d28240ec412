/*
 * Shows a Vb::Surface image inside an optional one-pixel frame, and paints shapes and lines over
 * it at paint time without changing the image. The box owns its shapes and lines in unique_ptr
 * vectors, and every setter on them calls update() on the box. The surface's onChanged hook also
 * repaints the box. Mouse positions have the frame width subtracted and are converted to the
 * surface's scale before the mouse signals are emitted.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

// ---------------------------------------------------------------- windowless children

void Shape::changed()
{
    if (owner_)
        owner_->update();
}
void Shape::setVisible(bool v)
{
    if (visible_ != v) {
        visible_ = v;
        changed();
    }
}
void Shape::setLeft(double v) { left_ = v; changed(); }
void Shape::setTop(double v) { top_ = v; changed(); }
// Negative sizes are stored as 0, and paintOverlay skips a shape of zero pixels.
void Shape::setWidth(double v) { width_ = v < 0 ? 0 : v; changed(); }
void Shape::setHeight(double v) { height_ = v < 0 ? 0 : v; changed(); }
void Shape::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    changed();
}

void LineShape::changed()
{
    if (owner_)
        owner_->update();
}
void LineShape::setVisible(bool v)
{
    if (visible_ != v) {
        visible_ = v;
        changed();
    }
}
void LineShape::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

// ---------------------------------------------------------------- picture box

int VbButton(Qt::MouseButtons buttons)
{
    // The bits add up: left and right held together give 3.
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

int VbShift(Qt::KeyboardModifiers mods)
{
    // Shift 1, Ctrl 2, Alt 4 as bits, so Ctrl+Shift gives 3.
    int s = 0;
    if (mods & Qt::ShiftModifier)
        s |= 1;
    if (mods & Qt::ControlModifier)
        s |= 2;
    if (mods & Qt::AltModifier)
        s |= 4;
    return s;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button held are events too (the cursor read-out)
    surface_.onChanged = [this] { update(); };
    resize(surface_.widthPx(), surface_.heightPx());
}

// Cleared so the surface no longer calls update on a widget that is being destroyed.
PictureBox::~PictureBox() { surface_.onChanged = nullptr; }

void PictureBox::setBorderStyle(int style)
{
    const int old = border_;
    // Any non-zero style means the frame; the outer size stays the same and the picture area
    // shrinks or grows by two pixels.
    border_ = style ? 1 : 0;
    if (old != border_)
        setOuterSize(width(), height());
}

void PictureBox::setOuterSize(int widthPx, int heightPx)
{
    widthPx = std::max(0, widthPx);
    heightPx = std::max(0, heightPx);
    // An outer 100 x 50 with a frame gives a 98 x 48 surface; the surface is never smaller than 1
    // x 1.
    surface_.resize(std::max(1, widthPx - 2 * border_), std::max(1, heightPx - 2 * border_));
    resize(widthPx, heightPx);
    update();
}

void PictureBox::Move(double left, double top, double width, double height)
{
    setOuterSize(Vb::TwipsToPixels(width), Vb::TwipsToPixels(height));
    move(Vb::TwipsToPixels(left), Vb::TwipsToPixels(top));
}

void PictureBox::setPicture(const QImage &picture)
{
    surface_.setImage(picture);
    // Unlike setOuterSize, here the outer size follows the surface, plus one frame pixel on each
    // side.
    resize(surface_.widthPx() + 2 * border_, surface_.heightPx() + 2 * border_);
    update();
}

void PictureBox::Refresh()
{
    update();
}

Shape *PictureBox::addShape(int kind)
{
    shapes_.push_back(std::unique_ptr<Shape>(new Shape(this)));
    shapes_.back()->kind = kind;
    return shapes_.back().get();
}

LineShape *PictureBox::addLine()
{
    lines_.push_back(std::unique_ptr<LineShape>(new LineShape(this)));
    return lines_.back().get();
}

// With a frame, widget pixel 1 is surface pixel 0.
double PictureBox::toScaleX(double px) const { return surface_.fromPx(px - border_); }
double PictureBox::toScaleY(double py) const { return surface_.fromPx(py - border_); }

void PictureBox::paintOverlay(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    for (const auto &l : lines_) {
        if (!l->visible_)
            continue;
        p.setPen(QPen(QColor(Vb::ToQRgb(l->borderColor)), 1));
        p.drawLine(QPointF(surface_.toPxF(l->x1_), surface_.toPxF(l->y1_)),
                   QPointF(surface_.toPxF(l->x2_), surface_.toPxF(l->y2_)));
    }
    for (const auto &s : shapes_) {
        if (!s->visible_ || s->borderStyle == Shape::Transparent)
            continue;
        QPen pen(QColor(Vb::ToQRgb(s->borderColor)), 1);
        pen.setStyle(s->borderStyle == Shape::Dot ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        const int l = surface_.toPx(s->left_), t = surface_.toPx(s->top_);
        const int w = surface_.toPx(s->width_), h = surface_.toPx(s->height_);
        if (w <= 0 || h <= 0)
            continue;
        // The outline lies inside the shape's box: w x h pixels from (l, t).
        const QRect r(l, t, w - 1, h - 1);
        if (s->kind == Shape::Circle) {
            // The circle is the largest that fits and is centred: a 40 x 20 box gives a circle 20
            // across, starting 10 pixels in from the left.
            const int d = std::min(w, h);
            p.drawEllipse(QRect(l + (w - d) / 2, t + (h - d) / 2, d - 1, d - 1));
        } else {
            p.drawRect(r);
        }
    }
}

QImage PictureBox::composed() const
{
    // The overlay is painted on a copy, so the surface's image never holds it.
    QImage out = surface_.image().copy();
    QPainter p(&out);
    paintOverlay(p);
    return out;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    // The painter moves inside the frame and clips to the surface, so neither the image nor the
    // overlay covers the frame.
    p.translate(border_, border_);
    p.setClipRect(QRect(0, 0, surface_.widthPx(), surface_.heightPx()));
    p.drawImage(0, 0, surface_.image());
    paintOverlay(p);
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    pressedInside_ = true;
    // A lone button is reported by itself; pressing right while left is held reports 3.
    const int b = e->buttons() == e->button() ? VbButton(e->button()) : VbButton(e->buttons());
    emit MouseDown(b, VbShift(e->modifiers()), toScaleX(e->position().x()), toScaleY(e->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove(VbButton(e->buttons()), VbShift(e->modifiers()), toScaleX(e->position().x()),
                   toScaleY(e->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    const bool inside = rect().contains(e->position().toPoint());
    emit MouseUp(VbButton(e->button()), VbShift(e->modifiers()), toScaleX(e->position().x()),
                 toScaleY(e->position().y()));
    // A picture box clicks with the left and with the right button.
    if (pressedInside_ && inside && (e->button() == Qt::LeftButton || e->button() == Qt::RightButton))
        emit Click();
    // If another button is still held, its own release inside can click too.
    pressedInside_ = e->buttons() != Qt::NoButton;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is still a press for the drawing tools.
    mousePressEvent(e);
    // The press above sets pressedInside_, so the release after a double click also emits Click.
    emit DblClick();
}
