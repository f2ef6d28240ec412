#include "VistaButton.h"

#include "platform/Screen.h"
#include "platform/Form.h"

#include "platform/Keys.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

// ---------------------------------------------------------------- creation

VistaButton::VistaButton(QWidget *parent) : QWidget(parent)
{
    // Every move over the button counts, not only moves with a button held.
    setMouseTracking(true);
    // Reached by Tab and by a click, as the container's TabStop gives it.
    setFocusPolicy(Qt::StrongFocus);
    // The face covers the whole window; the cut corners are outside its mask.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.ScaleMode = Vb::vbPixels;
    surface_.FontTransparent = true;
    surface_.resize(width(), height());
}

VistaButton::~VistaButton() = default;

VistaButton *VistaButton::TextButton(QWidget *parent, const QString &caption)
{
    auto *b = new VistaButton(parent);
    Properties p;
    p.Caption = caption;
    b->ReadProperties(p);
    return b;
}

VistaButton *VistaButton::TextButton(QWidget *parent, const QString &caption, double left, double top,
                                     double width, double height)
{
    VistaButton *b = TextButton(parent, caption);
    Layout::Place(b, left, top, width, height);
    return b;
}

VistaButton *VistaButton::PictureButton(QWidget *parent, const QImage &picture, double fontPoints, bool bold)
{
    auto *b = new VistaButton(parent);
    Properties p;
    p.Picture = picture;
    p.Pictures = 1;
    p.Font.Size = fontPoints;
    p.Font.Bold = bold;
    b->ReadProperties(p);
    return b;
}

void VistaButton::ReadProperties(const Properties &p)
{
    // Straight into the fields: no write accessor runs, so Pictures is taken as stored.
    caption_ = p.Caption;
    foreColor_ = p.ForeColor;
    surface_.Font = p.Font;
    picture_ = p.Picture;
    pictures_ = p.Pictures;
    useMaskColor_ = p.UseMaskColor;
    maskColor_ = p.MaskColor;
    enabled_ = p.Enabled;
    noBackground_ = p.NoBackground;
    surface_.BackColor = p.BackColor;
    pictureOffset_ = p.PictureOffset;
    PreparePicture();
    if (!enabled_)
        state_ = Disabled;
    SyncTabStop();
    Redraw();
}

// ---------------------------------------------------------------- properties

void VistaButton::setCaption(const QString &c)
{
    caption_ = c;
    Redraw();
}

void VistaButton::setForeColor(Vb::Color c)
{
    foreColor_ = c;
    Redraw();
}

void VistaButton::setFont(const Vb::FontSpec &f)
{
    surface_.Font = f;
    Redraw();
}

void VistaButton::setPicture(const QImage &p)
{
    picture_ = p;
    PreparePicture();
    Redraw();
}

void VistaButton::setPictures(int n)
{
    pictures_ = n < 0 ? 1 : n > 2 ? 2 : n;
    Redraw();
}

void VistaButton::setUseMaskColor(bool v)
{
    useMaskColor_ = v;
    Redraw();
}

void VistaButton::setMaskColor(Vb::Color c)
{
    maskColor_ = c;
    Redraw();
}

void VistaButton::setEnabled(bool v)
{
    enabled_ = v;
    state_ = v ? Normal : Disabled;
    if (!v) {
        // A press that was held when the button went off can no longer end in
        // a release it hears; without this the next hover would show it pressed.
        isPressed_ = false;
        clickArmed_ = false;
        spaceArmed_ = false;
    }
    SyncTabStop();
    Redraw();
}

void VistaButton::setNoBackground(bool v)
{
    noBackground_ = v;
    Redraw();
}

void VistaButton::setBackColor(Vb::Color c)
{
    surface_.BackColor = c;
    Redraw();
}

void VistaButton::setPictureOffset(int v)
{
    pictureOffset_ = v; // shows at the next painting
}

// ---------------------------------------------------------------- states

bool VistaButton::SetState(int s)
{
    const int old = state_;
    state_ = s;
    if (old == s)
        return false;
    Redraw();
    return true;
}

bool VistaButton::IsMouseOver() const { return QApplication::widgetAt(Screen::CursorPos()) == this; }

bool VistaButton::Inside(double x, double y) const
{
    return x >= 0 && y >= 0 && x < surface_.ScaleWidth() && y < surface_.ScaleHeight();
}

// ---------------------------------------------------------------- hover watch

void VistaButton::StartHoverTimer()
{
    if (hover_)
        return;
    hover_ = new QTimer(this);
    hover_->setObjectName(QStringLiteral("Hover"));
    hover_->setInterval(10);
    connect(hover_, &QTimer::timeout, this, &VistaButton::HoverTick);
    hover_->start();
}

void VistaButton::HoverTick()
{
    if (!IsMouseOver())
        StopHover();
}

void VistaButton::StopHover()
{
    if (!hover_)
        return;
    QTimer *watch = std::exchange(hover_, nullptr);
    watch->stop();
    watch->deleteLater(); // this may run inside its own tick
    if (enabled_ && !isPressed_)
        SetState(hasFocus_ ? Focused : Normal);
    emit MouseOut();
}

// ---------------------------------------------------------------- tab stop

bool VistaButton::TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }

void VistaButton::setTabStop(bool on)
{
    const int policy = focusPolicy();
    setFocusPolicy(Qt::FocusPolicy(on ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void VistaButton::SyncTabStop()
{
    // A disabled button keeps out of the Tab order; its window still reaches it by a click.
    if (enabled_) {
        if (tabStopSaved_ && TabStop() != savedTabStop_)
            setTabStop(savedTabStop_);
    } else if (TabStop()) {
        savedTabStop_ = true;
        setTabStop(false);
        tabStopSaved_ = true;
    }
}

// ---------------------------------------------------------------- mouse

void VistaButton::handleMouseDown(int button, int shift, double x, double y)
{
    if (!enabled_)
        return;
    QPointer<VistaButton> alive(this);
    emit MouseDown(button, shift, x, y);
    if (!alive)
        return;
    isPressed_ = true;
    SetState(Pressed);
    update();
}

void VistaButton::handleMouseMove(int button, int shift, double x, double y)
{
    if (!enabled_)
        return;
    QPointer<VistaButton> alive(this);
    emit MouseMove(button, shift, x, y);
    if (!alive || !enabled_)
        return;
    if (Inside(x, y)) {
        emit MouseIn();
        if (!alive || !enabled_)
            return;
        if (SetState(isPressed_ ? Pressed : Hot))
            StartHoverTimer();
    } else {
        // Moves outside arrive only while a held button keeps the pointer.
        SetState(Hot);
    }
}

void VistaButton::handleMouseUp(int button, int shift, double x, double y)
{
    if (!enabled_)
        return;
    QPointer<VistaButton> alive(this);
    emit MouseUp(button, shift, x, y);
    if (!alive)
        return;
    isPressed_ = false;
    if (Inside(x, y)) {
        SetState(Hot);
        // The hot face always has a watch to take it back when the pointer leaves,
        // also when no move over the button came before (Space with the pointer resting on it).
        StartHoverTimer();
    } else {
        SetState(hasFocus_ ? Focused : Normal);
    }
}

void VistaButton::mousePressEvent(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    if (e->button() == Qt::LeftButton)
        clickArmed_ = enabled_ && Inside(x, y);
    handleMouseDown(VbButton(e->button()), VbShift(e->modifiers()), x, y);
}

void VistaButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is a press like any other, but the
    // platform reports no second click for it: it never arms one.
    handleMouseDown(VbButton(e->button()), VbShift(e->modifiers()), e->position().x(), e->position().y());
}

void VistaButton::mouseMoveEvent(QMouseEvent *e)
{
    handleMouseMove(VbButton(e->buttons()), VbShift(e->modifiers()), e->position().x(), e->position().y());
}

void VistaButton::mouseReleaseEvent(QMouseEvent *e)
{
    const double x = e->position().x(), y = e->position().y();
    const bool click = e->button() == Qt::LeftButton && std::exchange(clickArmed_, false) && Inside(x, y);
    QPointer<VistaButton> alive(this);
    handleMouseUp(VbButton(e->button()), VbShift(e->modifiers()), x, y);
    if (alive && click && enabled_)
        emit Click();
}

// ---------------------------------------------------------------- keys

void VistaButton::keyPressEvent(QKeyEvent *e)
{
    // Keys end at the focused control: Enter and the rest pass through as
    // events only and never click the button or a default button. Escape
    // still reaches the window, which treats it as its close box (cancel).
    if (e->key() == Qt::Key_Escape)
        e->ignore();
    else
        e->accept();
    const int code = Keys::VbKeyCode(e->key());
    const int shift = VbShift(e->modifiers());
    QPointer<VistaButton> alive(this);
    if (code == Keys::vbKeySpace) {
        if (enabled_)
            spaceArmed_ = true;
        handleMouseDown(0, 0, 0, 0); // a held Space repeats this with every key repeat
        if (!alive)
            return;
    }
    if (!enabled_)
        return;
    emit KeyDown(code, shift);
    if (!alive || !enabled_)
        return;
    if (const int ascii = Keys::VbKeyAscii(e->text()))
        emit KeyPress(ascii);
}

void VistaButton::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    // A held key repeats its key-down only; the one release comes when it is let go.
    if (e->isAutoRepeat())
        return;
    const int code = Keys::VbKeyCode(e->key());
    const int shift = VbShift(e->modifiers());
    QPointer<VistaButton> alive(this);
    // Only a Space pressed on this button clicks it: a release whose press went
    // to another control (focus moved while Space was held) passes through.
    if (code == Keys::vbKeySpace && std::exchange(spaceArmed_, false)) {
        handleMouseUp(0, 0, IsMouseOver() ? 0 : -1, 0);
        if (!alive || !enabled_)
            return;
        emit Click();
        if (!alive)
            return;
    }
    if (enabled_)
        emit KeyUp(code, shift);
}

// ---------------------------------------------------------------- focus

void VistaButton::focusInEvent(QFocusEvent *e)
{
    // A popup menu takes no focus from the control on the original platform.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    hasFocus_ = true;
    if (!IsMouseOver() && enabled_ && !isPressed_)
        SetState(Focused);
}

void VistaButton::focusOutEvent(QFocusEvent *e)
{
    if (e->reason() == Qt::PopupFocusReason)
        return;
    hasFocus_ = false;
    if (std::exchange(spaceArmed_, false)) {
        // Space is still held but its release will go to another control: the
        // press ends here, or the button would stay pressed.
        isPressed_ = false;
        if (IsMouseOver()) {
            SetState(Hot);
            StartHoverTimer();
        }
    }
    if (!IsMouseOver() && enabled_)
        SetState(Normal);
}

// ---------------------------------------------------------------- window

void VistaButton::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), surface_.image(), e->rect());
}

void VistaButton::resizeEvent(QResizeEvent *)
{
    // A size change repaints the current state; it never changes the state.
    surface_.resize(width(), height());
    Redraw();
}
