#pragma once
// A window of the program: geometry in twips converted at one place, a
// persistent image of its own that the window may draw into (ruled lines),
// and colours set as the forms run-time sets them.

#include "Surface.h"

#include <QDialog>

#include <functional>

class QLabel;
class QMenuBar;

namespace Layout {
// Twips to screen pixels, rounded half to even: one pixel is 15 twips.
int Px(double twips);
// Left, Top, Width, Height in twips relative to the control's container;
// a negative width or height keeps the control's own.
void Place(QWidget *w, double left, double top, double width = -1, double height = -1);
void SetBackColor(QWidget *w, Vb::Color c);
void SetForeColor(QWidget *w, Vb::Color c);
// A font in points, drawn without antialiasing, sized as on a 96-dpi screen.
void SetFont(QWidget *w, const QString &name, double points, bool bold = false);
// The extra pixels a window's frame and title bar take round its client area.
constexpr int FrameWidthPx = 8;
constexpr int FrameHeightPx = 30;
} // namespace Layout

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // What every window sets first: its caption, its outer size in twips (a
    // menu bar's height included when it has one, see setOuterSize) and the
    // colour its client area is cleared to.
    void Opmaak(const QString &caption, double widthTwips, double heightTwips, Vb::Color back, int menuBarPx = 0);
    // The same for a window whose controls need more room than its outer
    // size leaves: the size of its client area itself, in twips.
    struct Klantmaat {
        double breedte = 0, hoogte = 0;
    };
    void Opmaak(const QString &caption, Klantmaat klant, Vb::Color back);

    // The window's own image, painted under its controls.
    Vb::Surface &surface() { return surface_; }
    void setBackColor(Vb::Color c);
    // Outer size in twips as the original windows give it; the client area is
    // that less the frame and title bar (and a menu bar when the window has one).
    void setOuterSize(double widthTwips, double heightTwips, int menuBarPx = 0);
    void setClientSizeTwips(double widthTwips, double heightTwips);
    // Rules the window's image with horizontal lines of one colour, every
    // `stepTwips` from the top (y = 0, step, 2 step, ...), each across the whole width.
    void DrawRuling(Vb::Color colour, double stepTwips = 30);

    // A menu bar across the top of the window (MenuBalkPx high; pass that to
    // setOuterSize). The controls then go into Klant(), the client area below
    // the bar, so that their twips count from the client area's top.
    static constexpr int MenuBalkPx = 20;
    QMenuBar *MaakMenuBalk();
    // The client area: the window itself while it has no menu bar.
    QWidget *Klant();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    Vb::Surface surface_;
    QMenuBar *menuBalk_ = nullptr;
    QWidget *klant_ = nullptr;
};

class QMenu;
class QAction;

namespace Popup {
// Shows a popup menu at a screen position and returns the action chosen (or
// none); the chosen action's handler has run when it returns. Tests queue a
// chooser instead of a real menu: it gets the menu and returns the action to
// choose (or nullptr to close the menu without a choice).
QAction *Show(QMenu *menu, const QPoint &globalPos);
void QueueChoice(std::function<QAction *(QMenu *)> chooser);
// Used when no choice is queued (tests close every unexpected menu this way).
void SetFallback(std::function<QAction *(QMenu *)> chooser);
// The harness empties the queue after each test and fails one that left a choice unused.
void ClearChoices();
int PendingChoices();
// The action of a menu (or of its submenus) with this caption, for choosers.
QAction *Find(QMenu *menu, const QString &caption);
} // namespace Popup

namespace Modal {
// Shows a window modally; it is deleted once it closes. Returns the dialog's result.
int Show(QDialog *dialog);
// Tests queue drivers: each modal window that opens is handed to the next one
// once its modal loop runs; the driver works the window like a user and closes it.
void QueueDriver(std::function<void(QDialog *)> driver);
// Used when no driver is queued (tests close every unexpected window this way).
void SetFallback(std::function<void(QDialog *)> driver);
// The harness empties the queue after each test and fails one that left a driver unused.
void ClearDrivers();
int PendingDrivers();
} // namespace Modal
