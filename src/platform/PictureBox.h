#pragma once
// A picture box: shows its surface one image pixel to one screen pixel,
// paints its windowless children (shapes and lines) over the image and never
// into it, and reports mouse events in its own scale with the platform's
// button values (1 left, 2 right, 4 middle; a press while another button is
// held reports both, which is neither 1 nor 2).

#include "Surface.h"

#include <QWidget>

#include <memory>
#include <vector>

class PictureBox;

// A windowless rectangle or circle drawn over a picture box (a rubber band,
// an eraser outline). Its position and size are in the box's scale.
class Shape {
public:
    enum Kind { Rectangle = 0, Circle = 3 };
    enum Border { Transparent = 0, Solid = 1, Dot = 3 };

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top, double width, double height);

    int kind = Rectangle;
    int borderStyle = Dot;
    Vb::Color borderColor = 0;

private:
    friend class PictureBox;
    explicit Shape(PictureBox *owner) : owner_(owner) {}
    void changed();
    PictureBox *owner_;
    bool visible_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A windowless line (a guide line), in the box's scale.
class LineShape {
public:
    // The getters are read by the tests only: a guide line is painted over
    // the image, never into it.
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    void setPoints(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    Vb::Color borderColor = 0;

private:
    friend class PictureBox;
    explicit LineShape(PictureBox *owner) : owner_(owner) {}
    void changed();
    PictureBox *owner_;
    bool visible_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    Vb::Surface &surface() { return surface_; }
    const Vb::Surface &surface() const { return surface_; }

    // 0 no frame, 1 a flat one-pixel frame round the picture area.
    void setBorderStyle(int style);
    int borderStyle() const { return border_; }
    // Outer size in pixels; the picture area is the outer size less the frame.
    void setOuterSize(int widthPx, int heightPx);
    // Left, Top, Width, Height in twips of the container; the picture area follows the new size.
    void Move(double left, double top, double width, double height);
    // Assign a picture: the box takes its size (plus the frame).
    void setPicture(const QImage &picture);
    // Repaint now from the image (the platform's Refresh).
    void Refresh();

    Shape *addShape(int kind = Shape::Rectangle);
    LineShape *addLine();

    // What a user sees of the box: the image with the windowless children over
    // it. Read by the tests only: the box paints it straight onto the screen.
    QImage composed() const;

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y); // also with no button held
    void MouseUp(int button, int shift, double x, double y);
    void Click(); // a press and release inside with the left or the right button
    void DblClick();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    void paintOverlay(QPainter &p) const;
    double toScaleX(double px) const;
    double toScaleY(double py) const;
    Vb::Surface surface_;
    int border_ = 0;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::vector<std::unique_ptr<LineShape>> lines_;
    bool pressedInside_ = false;
};

// The platform's button values from a Qt mouse state.
int VbButton(Qt::MouseButtons buttons);
int VbShift(Qt::KeyboardModifiers mods);
