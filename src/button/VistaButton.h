#pragma once
// The program's own push button: a plain widget that paints its own face
// (two-band gradient, cut corners, word-wrapped caption, a frame of a picture
// strip), tracks five display states and raises its events like the
// original control. Enter never clicks it; Space clicks it once on release.

#include "platform/Surface.h"

#include <QImage>
#include <QWidget>

class QTimer;

class VistaButton : public QWidget {
    Q_OBJECT
public:
    enum State { Normal = 0, Hot = 1, Pressed = 2, Focused = 3, Disabled = 4 };

    // The stored properties of one button, as its window gives them when it builds it.
    struct Properties {
        QString Caption;
        Vb::Color ForeColor = 0;
        Vb::FontSpec Font{QStringLiteral("Arial"), 8.25};
        QImage Picture;
        int Pictures = 2;
        bool UseMaskColor = true;
        Vb::Color MaskColor = 0xFF00;
        bool Enabled = true;
        bool NoBackground = false;
        Vb::Color BackColor = 0xFFFFFF;
        int PictureOffset = 0;
    };

    explicit VistaButton(QWidget *parent = nullptr);
    ~VistaButton() override;

    // A text button as every window stores it (Arial 8.25 pt, 2 frames, white back).
    static VistaButton *TextButton(QWidget *parent, const QString &caption);
    // The same, placed at (left, top) twips with the usual size of a window's button.
    static VistaButton *TextButton(QWidget *parent, const QString &caption, double left, double top,
                                   double width = 990, double height = 360);
    // A picture-only button (no caption, 1 frame, green key colour).
    static VistaButton *PictureButton(QWidget *parent, const QImage &picture, double fontPoints = 8.25,
                                      bool bold = false);

    // Loading a stored button: the values go straight into the fields.
    void ReadProperties(const Properties &p);

    // Properties (each write repaints, except PictureOffset). No window writes
    // one at run time (its buttons come from ReadProperties) and few read one;
    // the pairs stay whole as the control's interface, and its tests check
    // what each write does to the face.
    QString Caption() const { return caption_; }
    void setCaption(const QString &c);
    Vb::Color ForeColor() const { return foreColor_; }
    void setForeColor(Vb::Color c);
    Vb::FontSpec Font() const { return surface_.Font; }
    void setFont(const Vb::FontSpec &f);
    QImage Picture() const { return picture_; }
    void setPicture(const QImage &p);
    int Pictures() const { return pictures_; }
    void setPictures(int n);
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool v);
    Vb::Color MaskColor() const { return maskColor_; }
    void setMaskColor(Vb::Color c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool NoBackground() const { return noBackground_; }
    void setNoBackground(bool v);
    Vb::Color BackColor() const { return surface_.BackColor; }
    void setBackColor(Vb::Color c);
    int PictureOffset() const { return pictureOffset_; }
    void setPictureOffset(int v);

    // The state the face is painted in, and what gives it; read by the tests.
    int ButtonState() const { return state_; }
    bool IsPressed() const { return isPressed_; }
    bool HasFocus() const { return hasFocus_; }
    // The painted face (the persistent image of the button's surface); read by the tests.
    const QImage &face() const { return surface_.image(); }

signals:
    void Click();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseIn();
    void MouseOut();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;

private:
    // --- states, input and hover (VistaButton.cpp)
    bool SetState(int s);
    // The widget under the screen pointer is this button (its cut corners belong to the window behind).
    bool IsMouseOver() const;
    void StartHoverTimer();
    void HoverTick();
    void StopHover();
    void SyncTabStop();
    bool TabStop() const;
    void setTabStop(bool on);
    bool Inside(double x, double y) const;
    void handleMouseDown(int button, int shift, double x, double y);
    void handleMouseMove(int button, int shift, double x, double y);
    void handleMouseUp(int button, int shift, double x, double y);

    // --- painting (VistaButtonFace.cpp)
    void Redraw(); // the resize handling: face, region when the size changed, refresh
    void DrawButton(int s);
    void DrawGradient(int x1, int y1, int x2, int y2, Vb::Color top, Vb::Color bottom);
    void DrawRow(int x1, int x2, int y, Vb::Color c);
    void MakeRegion();
    void PreparePicture();
    double FrameWidth() const;
    void DrawCaption();
    int DrawPicture(int textWidth);

    Vb::Surface surface_;
    QString caption_;
    Vb::Color foreColor_ = 0;
    QImage picture_;
    int pictures_ = 0;
    bool useMaskColor_ = false;
    Vb::Color maskColor_ = 0;
    bool enabled_ = false;
    bool noBackground_ = false;
    int pictureOffset_ = 0;

    int state_ = Normal;
    bool isPressed_ = false;
    bool hasFocus_ = false;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    bool savedTabStop_ = false, tabStopSaved_ = false;
    int cachedWidth_ = 0, cachedHeight_ = 0;
    // The picture ready for the block copies; null when there is no usable picture.
    QImage pictureDC_;
    QTimer *hover_ = nullptr;
    // A left press on the enabled button that its release may turn into a Click.
    bool clickArmed_ = false;
    // A Space press on the enabled button that its release turns into a Click.
    bool spaceArmed_ = false;
};
