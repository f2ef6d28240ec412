#pragma once
// The standard controls of the forms run-time, as thin widgets with the
// properties the windows set: a label with back and fore colour and an
// auto-size caption, a frame with an etched border and caption, and a scroll
// bar that tells a thumb drag from a change.

#include "Surface.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget *parent = nullptr, const QString &caption = QString());

    QString Caption() const { return text(); }
    void setCaption(const QString &c);
    Vb::Color BackColor() const { return back_; }
    void setBackColor(Vb::Color c); // an opaque back style
    void setTransparentBack();      // the container shows through
    Vb::Color ForeColor() const { return fore_; }
    void setForeColor(Vb::Color c);
    Vb::FontSpec FontSpec() const { return font_; }
    void setFontSpec(const Vb::FontSpec &f);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return align_; }
    void setVbAlignment(int a);
    // Sizes itself to its caption (every line, no wrapping).
    void setAutoSizeCaption(bool on);
    // Read by the caption test: a label that sizes itself must hold its caption whole.
    bool AutoSizeCaption() const { return autoSize_; }
    void setBorderSingle(bool on);
    // Pixels drawn between two digits that follow each other, where the
    // font's digits would touch; the other characters keep their places.
    void setCijferafstand(int pixels);
    // Read by the tests only: the width and the pixels they measure follow from this room.
    int Cijferafstand() const { return cijferafstand_; }
    // The room between digits that the label's font needs (Cijferruimte),
    // measured now and again whenever its font changes.
    void MeetCijferafstand();

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void changeEvent(QEvent *) override; // a label that sizes itself follows its font

private:
    void fit();
    void zetCijferafstand(int pixels);
    bool spreidtCijfers() const;
    int regelBreedte(const QString &regel) const;
    Vb::Color back_ = 0xFFFFFF;
    Vb::Color fore_ = 0;
    Vb::FontSpec font_;
    int align_ = 0;
    bool autoSize_ = false;
    bool pressed_ = false;
    int cijferafstand_ = 0;
    bool cijfersMeten_ = false;
};

// The spacing in whole pixels that `font` (a pixel-sized one, drawn in two
// colours) needs between its characters for any two digits to keep a blank
// pixel column between them; 0 for a font that needs none.
int Cijferruimte(const QFont &font);

class FrameBox : public QFrame {
    Q_OBJECT
public:
    explicit FrameBox(QWidget *parent = nullptr, const QString &caption = QString());
    // Read by the caption test, which finds every frame's caption on its window.
    QString Caption() const { return caption_; }
    void setBackColor(Vb::Color c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString caption_;
    Vb::Color back_ = 0xE0E0E0;
};

// A scroll bar with the platform's two notifications: Scroll while the user
// drags the thumb (value() already holds the position the drag reached), and
// Change for every other change of the value (an arrow or track click, a key,
// a value set in code) and once when a drag that changed the value ends.
class VbScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit VbScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

signals:
    void Scroll(int value);
    void Change(int value);

private:
    int pressValue_ = 0;
};
