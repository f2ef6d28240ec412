#pragma once
// The card in a private program folder (the stand-in, or the main window
// after metHoofdvenster()), with helpers to open the plain text window (on
// the main window through the "Teksten" menu) and to work the main window's
// floating text with the mouse as a user does.

#include "support/TestSupport.h"
#include "support/WegFixture.h"

#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "textmakers/TextForm.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TextFixture : public TestSupport::WegFixture {
protected:
    // The window (on the main window "Teksten" > "Normale Tekst" on the button bar); the driver works it.
    void openTextForm(std::function<void(TextForm *)> driver)
    {
        bool ran = false;
        Modal::QueueDriver([&](QDialog *d) {
            auto *form = qobject_cast<TextForm *>(d);
            ASSERT_NE(form, nullptr);
            ran = true;
            driver(form);
        });
        if (main) {
            Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normale Tekst")); });
            main->Knop_Click(3);
        } else {
            Modal::Show(new TextForm);
        }
        EXPECT_TRUE(ran);
    }

    // A mouse event on a widget at a point given in its own pixels.
    static void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        TestSupport::Muis(w, type, button, held, at);
    }

    // Drags the floating text with the left button from a point of the canvas
    // (inside the label) to another point of the canvas.
    void dragText(QPoint from, QPoint to)
    {
        VbLabel *l = main->TextLabel;
        mouse(l, QEvent::MouseButtonPress, from - l->pos(), Qt::LeftButton, Qt::LeftButton);
        const QPoint half = from + (to - from) / 2;
        mouse(l, QEvent::MouseMove, half - l->pos(), Qt::NoButton, Qt::LeftButton);
        mouse(l, QEvent::MouseMove, to - l->pos(), Qt::NoButton, Qt::LeftButton);
        mouse(l, QEvent::MouseButtonRelease, to - l->pos(), Qt::LeftButton, Qt::NoButton);
    }

    // A right click on the floating text: it is printed into the card.
    void rightClickText(QPoint inside = {2, 2})
    {
        VbLabel *l = main->TextLabel;
        mouse(l, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
        mouse(l, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    }

    Vb::Surface &card() { return main ? main->Pic->surface() : proefkaart->kaart(); }
};
