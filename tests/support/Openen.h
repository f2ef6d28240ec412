#pragma once
// Opens a tool window the way the user does (a button or a menu item of the
// main window) and hands it to `werk` while it is shown modally; a window
// that `werk` leaves open is closed without effect afterwards.

#include "platform/Form.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <functional>

template <typename Venster>
void Openen(const std::function<void()> &opener, const std::function<void(Venster *)> &werk)
{
    bool gezien = false;
    Modal::QueueDriver([&](QDialog *d) {
        auto *f = qobject_cast<Venster *>(d);
        ASSERT_NE(f, nullptr);
        gezien = true;
        werk(f);
        if (f->isVisible())
            f->reject();
    });
    opener();
    EXPECT_TRUE(gezien);
}

// Opens a tool window as the main window does (made afresh, shown modally,
// deleted after it closes), without the main window: for a window's tests on
// the stand-in card.
template <typename Venster>
void OpenenZonderHoofdvenster(const std::function<void(Venster *)> &werk)
{
    Openen<Venster>([] { Modal::Show(new Venster); }, werk);
}
