#include "Form.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <deque>

namespace Layout {

int Px(double twips) { return Vb::TwipsToPixels(twips); }

void Place(QWidget *w, double left, double top, double width, double height)
{
    // A negative extent keeps the widget's current pixel size, so Place(w, 150, 300) moves a
    // control without resizing it; left and top are always converted.
    const int pw = width < 0 ? w->width() : Px(width);
    const int ph = height < 0 ? w->height() : Px(height);
    w->setGeometry(Px(left), Px(top), pw, ph);
}

void SetBackColor(QWidget *w, Vb::Color c)
{
    // Window, Base and Button all take the colour, so plain widgets, edit fields and buttons show
    // it; autoFill makes Qt actually paint the Window colour.
    QPalette pal = w->palette();
    const QColor col(Vb::ToQRgb(c));
    pal.setColor(QPalette::Window, col);
    pal.setColor(QPalette::Base, col);
    pal.setColor(QPalette::Button, col);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetForeColor(QWidget *w, Vb::Color c)
{
    QPalette pal = w->palette();
    const QColor col(Vb::ToQRgb(c));
    pal.setColor(QPalette::WindowText, col);
    pal.setColor(QPalette::Text, col);
    pal.setColor(QPalette::ButtonText, col);
    w->setPalette(pal);
}

void SetFont(QWidget *w, const QString &name, double points, bool bold)
{
    w->setFont(Vb::MakePixelFont(name, Vb::PointsToPixels(points), bold));
}

} // namespace Layout

Form::Form(QWidget *parent) : QDialog(parent)
{
    // Modal::Show deletes dialogs itself once exec returns, so closing must not delete them as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Divudevuvove"));
    setFont(Vb::FontSpec().toQFont());
    // Any change to the surface schedules a repaint, and paintEvent then draws the surface image.
    surface_.onChanged = [this] { update(); };
}

void Form::Opmaak(const QString &caption, double widthTwips, double heightTwips, Vb::Color back, int menuBarPx)
{
    setWindowTitle(caption);
    setOuterSize(widthTwips, heightTwips, menuBarPx);
    setBackColor(back);
}

void Form::Opmaak(const QString &caption, Klantmaat klant, Vb::Color back)
{
    setWindowTitle(caption);
    setClientSizeTwips(klant.breedte, klant.hoogte);
    setBackColor(back);
}

void Form::setBackColor(Vb::Color c)
{
    surface_.BackColor = c;
    surface_.Cls();
}

void Form::setOuterSize(double widthTwips, double heightTwips, int menuBarPx)
{
    // Example: 6000 x 4500 twips with a 20 px menu bar gives 400 x 300 px, a client area of 392 x
    // 250, and a fixed window of 392 x 270 with the bar inside it. The max keeps at least one
    // pixel when the sizes are tiny.
    const int w = std::max(1, Layout::Px(widthTwips) - Layout::FrameWidthPx);
    const int h = std::max(1, Layout::Px(heightTwips) - Layout::FrameHeightPx - menuBarPx);
    setFixedSize(w, h + menuBarPx);
    surface_.resize(w, h + menuBarPx);
}

void Form::setClientSizeTwips(double widthTwips, double heightTwips)
{
    const int w = std::max(1, Layout::Px(widthTwips));
    const int h = std::max(1, Layout::Px(heightTwips));
    setFixedSize(w, h);
    surface_.resize(w, h);
}

void Form::DrawRuling(Vb::Color colour, double stepTwips)
{
    // A zero or negative step would never advance y, so nothing is drawn.
    if (stepTwips <= 0)
        return;
    const double width = Vb::PixelsToTwips(surface_.widthPx());
    const double height = Vb::PixelsToTwips(surface_.heightPx());
    const int oldScale = surface_.ScaleMode;
    // Line takes twips here; the caller's ScaleMode is put back afterwards.
    surface_.ScaleMode = Vb::vbTwips;
    // Lines closer than a pixel fall on the same row: each row is drawn once.
    int laatsteRij = -1;
    for (double y = 0; y < height; y += stepTwips) {
        if (const int rij = surface_.toPx(y); rij != laatsteRij) {
            surface_.Line(0, y, width, y, colour);
            laatsteRij = rij;
        }
    }
    surface_.ScaleMode = oldScale;
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
}

QMenuBar *Form::MaakMenuBalk()
{
    // Built once, so later calls return the same bar. klant_ is made together with it, so klant_
    // is set exactly when menuBalk_ is, and resizeEvent relies on that. A non-native bar stays
    // inside the window.
    if (!menuBalk_) {
        menuBalk_ = new QMenuBar(this);
        menuBalk_->setNativeMenuBar(false);
        menuBalk_->setFixedHeight(MenuBalkPx);
        klant_ = new QWidget(this);
        // Clamped at zero for a window shorter than the bar.
        klant_->setGeometry(0, MenuBalkPx, width(), std::max(0, height() - MenuBalkPx));
        menuBalk_->setGeometry(0, 0, width(), MenuBalkPx);
    }
    return menuBalk_;
}

QWidget *Form::Klant() { return klant_ ? klant_ : this; }

void Form::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (menuBalk_) {
        menuBalk_->setGeometry(0, 0, width(), MenuBalkPx);
        klant_->setGeometry(0, MenuBalkPx, width(), std::max(0, height() - MenuBalkPx));
    }
}

namespace Popup {

static std::deque<std::function<QAction *(QMenu *)>> &choices()
{
    static std::deque<std::function<QAction *(QMenu *)>> c;
    return c;
}

static std::function<QAction *(QMenu *)> &fallbackChoice()
{
    static std::function<QAction *(QMenu *)> f;
    return f;
}

void QueueChoice(std::function<QAction *(QMenu *)> chooser) { choices().push_back(std::move(chooser)); }
void SetFallback(std::function<QAction *(QMenu *)> chooser) { fallbackChoice() = std::move(chooser); }
void ClearChoices() { choices().clear(); }
int PendingChoices() { return int(choices().size()); }

QAction *Find(QMenu *menu, const QString &caption)
{
    if (!menu)
        return nullptr;
    for (QAction *a : menu->actions()) {
        // Every '&' is dropped before comparing, so "&Open" matches "Open". The search is
        // depth-first: an action's submenu is searched before the next action, and the first match
        // wins.
        if (a->text().remove(QLatin1Char('&')) == caption)
            return a;
        if (QAction *sub = Find(a->menu(), caption))
            return sub;
    }
    return nullptr;
}

// The submenus between a menu and one of its (nested) actions, outermost first.
static QList<QMenu *> submenusLeadingTo(QMenu *menu, QAction *target)
{
    // Empty both when the target sits directly in menu and when it is not found; either way Show
    // emits nothing extra.
    for (QAction *a : menu->actions()) {
        if (a == target)
            return {};
        if (QMenu *sub = a->menu()) {
            if (sub->actions().contains(target))
                return {sub};
            QList<QMenu *> deeper = submenusLeadingTo(sub, target);
            if (!deeper.isEmpty()) {
                deeper.prepend(sub);
                return deeper;
            }
        }
    }
    return {};
}

QAction *Show(QMenu *menu, const QPoint &globalPos)
{
    if (!menu)
        return nullptr;
    // A queued chooser goes before the fallback, and each Show uses up at most one of them.
    if (!choices().empty() || fallbackChoice()) {
        std::function<QAction *(QMenu *)> chooser = fallbackChoice();
        if (!choices().empty()) {
            chooser = std::move(choices().front());
            choices().pop_front();
        }
        // Emitted before the chooser runs, so menus that fill themselves on aboutToShow have their
        // actions by then.
        emit menu->aboutToShow();
        QAction *a = chooser(menu);
        // Choosing inside a submenu first opens that submenu, as the pointer would.
        if (a) {
            for (QMenu *sub : submenusLeadingTo(menu, a))
                emit sub->aboutToShow();
            if (a->menu())
                emit a->menu()->aboutToShow();
        }
        emit menu->aboutToHide();
        // Only an enabled action without a submenu runs; a disabled or submenu action is still
        // returned.
        if (a && a->isEnabled() && !a->menu())
            a->trigger();
        return a;
    }
    return menu->exec(globalPos);
}

} // namespace Popup

namespace Modal {

static std::deque<std::function<void(QDialog *)>> &drivers()
{
    static std::deque<std::function<void(QDialog *)>> d;
    return d;
}

static std::function<void(QDialog *)> &fallbackDriver()
{
    static std::function<void(QDialog *)> f;
    return f;
}

void QueueDriver(std::function<void(QDialog *)> driver) { drivers().push_back(std::move(driver)); }
void SetFallback(std::function<void(QDialog *)> driver) { fallbackDriver() = std::move(driver); }
void ClearDrivers() { drivers().clear(); }
int PendingDrivers() { return int(drivers().size()); }

int Show(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    dialog->setModal(true);
    if (!drivers().empty() || fallbackDriver()) {
        std::function<void(QDialog *)> driver = fallbackDriver();
        if (!drivers().empty()) {
            driver = std::move(drivers().front());
            drivers().pop_front();
        }
        // A zero-time timer fires only once exec's event loop runs, so the driver gets a dialog
        // that is showing. The dialog is the timer's context, so the call is dropped if the dialog
        // goes first.
        QTimer::singleShot(0, dialog, [dialog, driver] {
            driver(dialog);
            if (dialog->isVisible())
                dialog->reject(); // a driver that forgot to close it closes it as Cancel
        });
    }
    const int result = dialog->exec();
    // Deleted whatever the result, so callers must not touch the dialog afterwards; a null dialog
    // gives Rejected and uses up no driver.
    delete dialog;
    return result;
}

} // namespace Modal
