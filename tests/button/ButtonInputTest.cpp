/*
 * Drives one VistaButton through the ButtonHost fixture and checks two things: the state its face
 * reports, and the exact event strings an EventLog records. Pointer moves go through pointTo and
 * pointAway, which also tick the hover watch, so a MouseOut is already logged when each check
 * runs. Mouse buttons are pressed at the fake pointer's place. Keys go straight to the button
 * through QTest or raw QKeyEvents. Each test takes the log between steps so that every expectation
 * covers only the events of its own step.
 */
#include <algorithm>
// The button's states and events under the mouse, the keyboard and the focus.

#include "ButtonHost.h"

#include <QDialog>
#include <QKeyEvent>

using Events = std::vector<std::string>;

using ButtonInput = ButtonHost;

TEST_F(ButtonInput, ClickRaisesDownUpClickThenOneMouseOutWhenThePointerLeaves)
{
    EventLog log(button);
    pointTo({10, 12});
    // A move with no button held logs button 0 and shift 0 at the button-local point, then
    // MouseIn, and it starts the single hover watch.
    EXPECT_EQ(log.take(), (Events{"MouseMove(0,0,10,12)", "MouseIn"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
    EXPECT_TRUE(watching(button));

    press();
    EXPECT_EQ(button->ButtonState(), VistaButton::Pressed);
    EXPECT_TRUE(button->IsPressed());
    release();
    // The left button logs as 1, and Click follows MouseUp only because the press and the release
    // both happened over the button.
    EXPECT_EQ(log.take(), (Events{"MouseDown(1,0,10,12)", "MouseUp(1,0,10,12)", "Click"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);

    pointTo(window.get(), {200, 150});
    // pointTo already ticked the watch once. This second tick checks that the stopped watch raises
    // no second MouseOut.
    tickHover();
    EXPECT_EQ(log.take(), (Events{"MouseOut"}));
    // The press gave it the focus.
    EXPECT_TRUE(button->HasFocus());
    EXPECT_EQ(button->ButtonState(), VistaButton::Focused);
    EXPECT_FALSE(watching(button));
}

TEST_F(ButtonInput, EveryMoveOverTheButtonRaisesMouseMoveAndMouseInUnderOneWatch)
{
    EventLog log(button);
    pointTo({10, 10});
    pointTo({11, 10});
    pointTo({12, 11});
    EXPECT_EQ(log.take(), (Events{"MouseMove(0,0,10,10)", "MouseIn", "MouseMove(0,0,11,10)", "MouseIn",
                                  "MouseMove(0,0,12,11)", "MouseIn"}));
    // Three moves leave one Hover timer, so each MouseIn reuses the running watch and does not
    // create a new one.
    EXPECT_EQ(button->findChildren<QTimer *>(QStringLiteral("Hover")).size(), 1);
}

TEST_F(ButtonInput, ExactlyOneMouseOutOnTheRunningTimerAfterThePointerLeaves)
{
    EventLog log(button);
    pointTo({10, 10});
    log.take();
    parkPointer(); // no tick by hand: the watch's own timer notices
    // Waits up to 200 × 5 ms, one second, for the watch's own timer to fire. The extra 50 ms
    // afterwards would catch a duplicate MouseOut.
    for (int i = 0; i < 200 && log.count("MouseOut") == 0; ++i)
        QTest::qWait(5);
    QTest::qWait(50);
    EXPECT_EQ(log.take(), (Events{"MouseOut"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Normal);
    EXPECT_FALSE(watching(button));
}

TEST_F(ButtonInput, TheCutCornersAreOutsideTheButtonForThePointer)
{
    EventLog log(button);
    pointTo({2, 2});
    log.take();
    pointTo({0, 0}); // the corner pixel is the window's
    EXPECT_EQ(log.take(), (Events{"MouseOut"}));
    // The button is 100 × 25, so (0,0) and (99,24) are opposite corner pixels. Both are reported
    // as the window, while (1,0), one pixel in, is the button's.
    EXPECT_EQ(QApplication::widgetAt(button->mapToGlobal(QPoint(0, 0))), window.get());
    EXPECT_EQ(QApplication::widgetAt(button->mapToGlobal(QPoint(99, 24))), window.get());
    EXPECT_EQ(QApplication::widgetAt(button->mapToGlobal(QPoint(1, 0))), button);
}

TEST_F(ButtonInput, SpaceWithThePointerElsewhereClicksOnRelease)
{
    button->setFocus();
    ASSERT_EQ(button->ButtonState(), VistaButton::Focused);
    EventLog log(button);
    QTest::keyPress(button, Qt::Key_Space);
    // With no mouse involved, the press still logs a MouseDown with button 0 at (0,0), and it
    // comes before the key events.
    EXPECT_EQ(log.take(), (Events{"MouseDown(0,0,0,0)", "KeyDown(32,0)", "KeyPress(32)"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Pressed);
    QTest::keyRelease(button, Qt::Key_Space);
    // Here x is -1 because the pointer is off the button. In the next test, with the pointer over
    // it, the same MouseUp reads (0,0).
    EXPECT_EQ(log.take(), (Events{"MouseUp(0,0,-1,0)", "Click", "KeyUp(32,0)"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Focused);
}

TEST_F(ButtonInput, SpaceWithThePointerOverTheButtonEndsHot)
{
    pointTo({30, 10});
    button->setFocus();
    EventLog log(button);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(log.take(), (Events{"MouseDown(0,0,0,0)", "KeyDown(32,0)", "KeyPress(32)", "MouseUp(0,0,0,0)", "Click",
                                  "KeyUp(32,0)"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
    pointAway();
    EXPECT_EQ(button->ButtonState(), VistaButton::Focused);
}

TEST_F(ButtonInput, AHeldSpaceRepeatsThePressButClicksOnceOnRelease)
{
    button->setFocus();
    EventLog log(button);
    // Builds raw key events so the autorepeat flag can be set, which QTest's key helpers do not
    // expose here.
    auto send = [this](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QApplication::sendEvent(button, &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        // This platform repeats a held key as release and press pairs.
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        EXPECT_EQ(button->ButtonState(), VistaButton::Pressed);
    }
    EXPECT_EQ(log.count("Click"), 0);
    send(QEvent::KeyRelease, false);
    // The first press and the three repeats make 4 MouseDowns and 4 KeyDowns. The repeated
    // releases log nothing, so only the final non-repeat release gives the single MouseUp, Click
    // and KeyUp.
    EXPECT_EQ(log.count("MouseDown"), 4);
    EXPECT_EQ(log.count("KeyDown"), 4);
    EXPECT_EQ(log.count("MouseUp"), 1);
    EXPECT_EQ(log.count("Click"), 1);
    EXPECT_EQ(log.count("KeyUp"), 1);
    const Events tail(log.take());
    EXPECT_EQ(Events(tail.end() - 3, tail.end()), (Events{"MouseUp(0,0,-1,0)", "Click", "KeyUp(32,0)"}));
}

TEST_F(ButtonInput, EnterNeverClicksAndEscapeReachesTheWindowAsItsCloseBox)
{
    QDialog dialog(window.get());
    VistaButton *b = VistaButton::TextButton(&dialog, QStringLiteral("Annuleren"));
    b->setGeometry(10, 10, 80, 24);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    b->setFocus();
    // Focus arrives late under X, so this polls instead of checking once.
    ASSERT_TRUE(waitFor([b] { return b->HasFocus(); }));
    EventLog log(b);
    QTest::keyClick(b, Qt::Key_Return);
    // Return and keypad Enter both log key code 13.
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log.take(), (Events{"KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)", "KeyDown(13,0)", "KeyPress(13)",
                                  "KeyUp(13,0)"}));
    // Neither key closes the dialog or changes the face.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(b->ButtonState(), VistaButton::Focused);
    // Escape is the window's: it closes the window (which every tool window treats as cancel), no click.
    QTest::keyPress(b, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    const Events events = log.take();
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("Click")), 0);
}

TEST_F(ButtonInput, OnlyTheLeftButtonClicks)
{
    const struct {
        Qt::MouseButton qt;
        int vb;
        int clicks;
    } cases[] = {{Qt::LeftButton, 1, 1}, {Qt::RightButton, 2, 0}, {Qt::MiddleButton, 4, 0}};
    pointTo({40, 10});
    for (const auto &c : cases) {
        EventLog log(button);
        press(c.qt);
        EXPECT_EQ(button->ButtonState(), VistaButton::Pressed) << c.vb;
        release(c.qt);
        EXPECT_EQ(log.count("Click"), c.clicks) << c.vb;
        // The MouseDown comes first in the log whichever button was used.
        EXPECT_EQ(log.take().front(), QStringLiteral("MouseDown(%1,0,40,10)").arg(c.vb).toStdString());
        EXPECT_EQ(button->ButtonState(), VistaButton::Hot) << c.vb;
    }
}

TEST_F(ButtonInput, TheSecondPressOfADoubleClickRaisesNoSecondClick)
{
    pointTo({40, 10});
    EventLog log(button);
    doubleClick();
    // The second press and release are logged, but no second Click follows them.
    EXPECT_EQ(log.take(), (Events{"MouseDown(1,0,40,10)", "MouseUp(1,0,40,10)", "Click", "MouseDown(1,0,40,10)",
                                  "MouseUp(1,0,40,10)"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
}

TEST_F(ButtonInput, PressDragOutAndReleaseGivesNoClick)
{
    // With the focus the button ends focused, without it normal.
    for (const bool takesFocus : {true, false}) {
        // The same drag runs twice, and the focus policy alone decides the state the button ends
        // in.
        button->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
        // Resets focus between the two rounds.
        window->setFocus();
        pointTo({10, 10});
        EventLog log(button);
        press();
        pointTo(window.get(), {10, 120}); // the held button keeps the pointer's moves
        EXPECT_EQ(button->ButtonState(), VistaButton::Hot) << "hot, not normal, while held outside";
        EXPECT_TRUE(button->IsPressed());
        // While the button is held outside, no hover watch runs, yet the face stays hot.
        EXPECT_FALSE(watching(button));
        release();
        // Window point (10,120) becomes button point (-10,100), because the button sits at
        // (20,20): 10−20 and 120−20.
        EXPECT_EQ(log.take(), (Events{"MouseDown(1,0,10,10)", "MouseMove(1,0,-10,100)", "MouseOut",
                                      "MouseUp(1,0,-10,100)"}));
        EXPECT_EQ(button->ButtonState(), takesFocus ? VistaButton::Focused : VistaButton::Normal);
    }
}

TEST_F(ButtonInput, DraggingBackInWhileHeldPressesAgainUnderANewWatch)
{
    pointTo({10, 10});
    EventLog log(button);
    press();
    pointTo(window.get(), {10, 120});
    log.take();
    // Coming back in with the button held logs button 1 on the move, then MouseIn, and the face is
    // pressed again.
    pointTo({15, 12});
    EXPECT_EQ(log.take(), (Events{"MouseMove(1,0,15,12)", "MouseIn"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Pressed);
    EXPECT_TRUE(watching(button));
    release();
    EXPECT_EQ(log.take(), (Events{"MouseUp(1,0,15,12)", "Click"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
}

TEST_F(ButtonInput, APressOutsideThatEndsOnTheButtonIsNoClick)
{
    EventLog log(button);
    pointTo(window.get(), {200, 150});
    press();
    pointTo({10, 10});
    release();
    EXPECT_EQ(log.count("Click"), 0);
    // The press began over the window, so the button got no MouseDown and cannot click.
    EXPECT_EQ(log.count("MouseDown"), 0);
}

TEST_F(ButtonInput, ADisabledButtonRaisesNothingButTheMouseOutOfItsWatch)
{
    pointTo({10, 10});
    ASSERT_TRUE(watching(button));
    EventLog log(button);
    // Disabled while its watch is already running.
    button->setEnabled(false);
    EXPECT_EQ(button->ButtonState(), VistaButton::Disabled);
    pointTo({20, 10});
    press();
    release();
    doubleClick();
    press(Qt::RightButton);
    release(Qt::RightButton);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_A);
    window->setFocus();
    // Moves, presses, a double click, a right click and keys all log nothing.
    EXPECT_EQ(log.take(), Events{});
    EXPECT_EQ(button->ButtonState(), VistaButton::Disabled);
    pointAway();
    // The watch started before the disable still delivers its one MouseOut.
    EXPECT_EQ(log.take(), (Events{"MouseOut"}));
    EXPECT_EQ(button->ButtonState(), VistaButton::Disabled);
    // Nothing starts a new watch while disabled.
    pointTo({20, 10});
    pointAway();
    EXPECT_EQ(log.take(), Events{});
}

TEST_F(ButtonInput, EnablingShowsTheNormalFaceUntilTheNextMoveOrFocusChange)
{
    pointTo({10, 10});
    button->setFocus();
    button->setEnabled(false);
    button->setEnabled(true);
    // The face is Normal even though the pointer is over the button and it had the focus. Only the
    // next move brings back Hot.
    EXPECT_EQ(button->ButtonState(), VistaButton::Normal);
    pointTo({11, 10});
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
}

TEST_F(ButtonInput, AButtonDisabledWhileHeldDoesNotComeBackPressed)
{
    pointTo({10, 10});
    press();
    button->setEnabled(false);
    release();
    button->setEnabled(true);
    pointTo({12, 10});
    // Releasing while disabled drops the held press, so enabling again does not restore it.
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
}

TEST_F(ButtonInput, FocusTurnsTheFaceFocusedOnlyWithThePointerElsewhere)
{
    VistaButton *other = add(QStringLiteral("Ander"), 20, 60, 100, 25);
    pointTo({10, 10});
    button->setFocus();
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot) << "focus arriving under the pointer leaves it hot";
    other->setFocus();
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot) << "focus leaving under the pointer leaves it hot";
    pointAway();
    // With the pointer gone and the focus on the other button, the face falls back to Normal.
    EXPECT_EQ(button->ButtonState(), VistaButton::Normal);
    button->setFocus();
    EXPECT_EQ(button->ButtonState(), VistaButton::Focused);
    other->setFocus();
    EXPECT_EQ(button->ButtonState(), VistaButton::Normal);
}

TEST_F(ButtonInput, ADisabledButtonIsSkippedByTabUntilEnabledAgain)
{
    VistaButton *second = add(QStringLiteral("Twee"), 20, 60, 100, 25);
    VistaButton *third = add(QStringLiteral("Drie"), 20, 100, 100, 25);
    button->setFocus();
    second->setEnabled(false);
    // Tab skips the disabled second button and lands on the third.
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(third->hasFocus());
    EXPECT_EQ(second->ButtonState(), VistaButton::Disabled);

    second->setEnabled(true);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->ButtonState(), VistaButton::Focused);
}

TEST_F(ButtonInput, ASpaceReleaseWhosePressWentElsewhereDoesNotClick)
{
    VistaButton *other = add(QStringLiteral("Ander"), 20, 60, 100, 25);
    EventLog log(other);
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    other->setFocus(); // focus moves on while Space is held
    // Losing the focus while Space is held ends the press without a Click.
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->ButtonState(), VistaButton::Normal);
    QTest::keyRelease(other, Qt::Key_Space);
    // The other button sees only the KeyUp. Its press happened elsewhere, so it logs no MouseUp or
    // Click.
    EXPECT_EQ(log.take(), (Events{"KeyUp(32,0)"}));
    EXPECT_EQ(other->ButtonState(), VistaButton::Focused);
}

TEST_F(ButtonInput, AResizeRepaintsTheStateItHas)
{
    pointTo({10, 10});
    button->resize(120, 30);
    EXPECT_EQ(button->ButtonState(), VistaButton::Hot);
    // The face image follows the new size while keeping the Hot state.
    EXPECT_EQ(button->face().size(), QSize(120, 30));
}
