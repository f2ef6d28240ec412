#pragma once
// A shown window holding buttons, a pointer that moves over it as a user's
// mouse does, and a log of the events a button raises. The pointer is the
// test's own: its moves reach the window through the platform's input queue
// and the hover watch reads its place, the same on every window system (a
// real pointer warped under X arrives late and out of step).

#include "button/VistaButton.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every event of one button as text, in the order raised: "MouseDown(1,0,10,5)", "Click", ...
class EventLog {
public:
    explicit EventLog(VistaButton *b)
    {
        QObject::connect(b, &VistaButton::Click, &context_, [this] { add("Click"); });
        QObject::connect(b, &VistaButton::MouseIn, &context_, [this] { add("MouseIn"); });
        QObject::connect(b, &VistaButton::MouseOut, &context_, [this] { add("MouseOut"); });
        QObject::connect(b, &VistaButton::MouseDown, &context_,
                         [this](int bt, int s, double x, double y) { add(mouse("MouseDown", bt, s, x, y)); });
        QObject::connect(b, &VistaButton::MouseMove, &context_,
                         [this](int bt, int s, double x, double y) { add(mouse("MouseMove", bt, s, x, y)); });
        QObject::connect(b, &VistaButton::MouseUp, &context_,
                         [this](int bt, int s, double x, double y) { add(mouse("MouseUp", bt, s, x, y)); });
        QObject::connect(b, &VistaButton::KeyDown, &context_,
                         [this](int k, int s) { add("KeyDown(" + std::to_string(k) + "," + std::to_string(s) + ")"); });
        QObject::connect(b, &VistaButton::KeyPress, &context_,
                         [this](int a) { add("KeyPress(" + std::to_string(a) + ")"); });
        QObject::connect(b, &VistaButton::KeyUp, &context_,
                         [this](int k, int s) { add("KeyUp(" + std::to_string(k) + "," + std::to_string(s) + ")"); });
    }
    // The events since the last take.
    std::vector<std::string> take() { return std::exchange(events_, {}); }
    int count(const std::string &name) const
    {
        int n = 0;
        for (const auto &e : events_)
            if (e == name || e.rfind(name + "(", 0) == 0)
                ++n;
        return n;
    }

private:
    void add(std::string e) { events_.push_back(std::move(e)); }
    static std::string mouse(const char *name, int b, int s, double x, double y)
    {
        auto num = [](double v) { return QString::number(v).toStdString(); };
        return std::string(name) + "(" + std::to_string(b) + "," + std::to_string(s) + "," + num(x) + "," + num(y) +
               ")";
    }
    QObject context_;
    std::vector<std::string> events_;
};

class ButtonHost : public ::testing::Test {
protected:
    static constexpr Vb::Color Behind = 0x302010; // the window's own colour, RGB(16, 32, 48)

    void SetUp() override
    {
        parkPointer();
        window = std::make_unique<QWidget>();
        window->setGeometry(300, 200, 320, 200);
        QPalette pal;
        pal.setColor(QPalette::Window, QColor(Vb::ToQRgb(Behind)));
        window->setPalette(pal);
        window->setAutoFillBackground(true);
        button = add(QStringLiteral("Ok"), 20, 20, 100, 25);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->setFocus(); // no button has the focus to begin with
        parkPointer();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        window.reset();
        Screen::SetTestCursor(std::nullopt);
    }

    VistaButton *add(const QString &caption, int x, int y, int w, int h)
    {
        VistaButton *b = VistaButton::TextButton(window.get(), caption);
        b->setGeometry(x, y, w, h);
        b->show();
        return b;
    }

    // The pointer goes to a point of a widget; the move reaches whatever lies
    // under it. The hover watch then looks once, so that a MouseOut the move
    // causes has come by the time this returns.
    void pointTo(QWidget *w, QPoint local)
    {
        const QPoint global = w->mapToGlobal(local);
        Screen::SetTestCursor(global);
        QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        tickHover();
    }
    void pointTo(QPoint local) { pointTo(button, local); }
    // Off every window.
    void pointAway()
    {
        parkPointer();
        tickHover();
    }
    // Off the window, at the screen's corner. The move reaches the window too,
    // so the next move over a button is a move (the platform drops a move to
    // where the pointer already was).
    void parkPointer()
    {
        Screen::SetTestCursor(QPoint(5, 5));
        if (window && window->windowHandle())
            QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(QPoint(5, 5)));
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }

    // Mouse buttons through the window, as the platform delivers them, at the pointer.
    QPoint atPointer() const { return window->mapFromGlobal(Screen::CursorPos()); }
    void press(Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(window->windowHandle(), b, Qt::NoModifier, atPointer());
    }
    void release(Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(window->windowHandle(), b, Qt::NoModifier, atPointer());
    }
    void doubleClick() { QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, atPointer()); }

    // Lets the window system's events come until `done` holds (focus and
    // activation arrive late under X); false when they never do.
    static bool waitFor(const std::function<bool()> &done, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
            QTest::qSleep(5);
        }
        return done();
    }

    // One tick of every running hover watch.
    void tickHover()
    {
        for (QTimer *t : window ? window->findChildren<QTimer *>(QStringLiteral("Hover")) : QList<QTimer *>())
            if (t->isActive())
                QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
    }
    static bool watching(VistaButton *b)
    {
        int active = 0;
        for (QTimer *t : b->findChildren<QTimer *>(QStringLiteral("Hover")))
            active += t->isActive() ? 1 : 0;
        return active == 1;
    }

    std::unique_ptr<QWidget> window;
    VistaButton *button = nullptr;
};
