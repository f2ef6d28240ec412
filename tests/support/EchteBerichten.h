#pragma once
// The real message boxes in a test: the program's own answerer while the
// object lives, a box handed to the test once it is open, and what the window
// system delivers to a box (a key, a click on its close box).

#include "TestSupport.h"

#include "platform/DialogsUi.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace TestSupport {

// The real boxes with their Dutch buttons while it lives; the strict
// answerer is back afterwards.
class EchteBerichten {
public:
    EchteBerichten() { Dialogs::InstallWindowAnswerer(); }
    ~EchteBerichten() { InstallStrictAnswerer(); }
    EchteBerichten(const EchteBerichten &) = delete;
    EchteBerichten &operator=(const EchteBerichten &) = delete;
};

// Once a window of type T is on the screen, hands it to `werk` (which must
// close it). Only then are its controls where a click finds them: a window
// that is shown but not yet exposed may not have laid them out.
template <typename T> void WanneerOpen(std::function<void(T *)> werk)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, werk] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *venster = qobject_cast<T *>(w);
                venster && venster->isVisible() && venster->windowHandle() && venster->windowHandle()->isExposed()) {
                poll->stop();
                poll->deleteLater();
                werk(venster);
                return;
            }
    });
    poll->start();
}

// A key pressed and let go as the window system delivers it: to the window,
// which hands it to its focus widget, with the text the key types (a Tab
// types a tab character into what takes it).
inline void Toets(QWidget *venster, Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
{
    QString tekst;
    switch (toets) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: tekst = QStringLiteral("\t"); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: tekst = QStringLiteral("\r"); break;
    case Qt::Key_Escape: tekst = QStringLiteral("\x1b"); break;
    default: break;
    }
    for (QEvent::Type soort : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            venster->windowHandle(), soort, toets, met, tekst);
}

// A click on the window's close box, as the window system delivers it; true
// when the window took it and closes.
inline bool SluitKnop(QWidget *venster)
{
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        venster->windowHandle());
}

} // namespace TestSupport
