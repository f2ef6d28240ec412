/*
 * Keeps one screen-wide pointer value and touches Qt's override-cursor stack only when that value
 * moves into or out of the hourglass. The pointer position comes from a point set by SetTestCursor
 * when there is one, else from QCursor. Screen sizes come from the primary screen, scaled to
 * device pixels.
 */
#include "Screen.h"

#include "Vb.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace Screen {

static int current = vbDefault;

void SetMousePointer(int value)
{
    const bool wasBusy = current == vbHourglass;
    const bool busy = value == vbHourglass;
    current = value;
    // Two hourglass calls in a row push only one override, because the busy state did not change.
    // Leaving the hourglass pops every override, including ones pushed elsewhere.
    if (!qGuiApp || wasBusy == busy)
        return;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
}

int MousePointer() { return current; }

static std::optional<QPoint> &testCursor()
{
    static std::optional<QPoint> pos;
    return pos;
}

QPoint CursorPos() { return testCursor() ? *testCursor() : QCursor::pos(); }

void SetTestCursor(std::optional<QPoint> pos) { testCursor() = pos; }

void UseDevicePixels() { qputenv("QT_ENABLE_HIGHDPI_SCALING", "0"); }

int TwipsPerPixelX() { return Vb::TwipsPerPixel; }

static QSize screenSize()
{
    if (!qGuiApp)
        return {};
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return s->geometry().size() * s->devicePixelRatio();
}

int WidthPixels() { return screenSize().width(); }
int HeightPixels() { return screenSize().height(); }

} // namespace Screen
