#pragma once
// A main window whose whole-card effects are driven as a user would: the
// filter menu from the button bar, the panels' menus from their buttons, the
// sliders by their values, the border's input box by a scripted answer.

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace EffectsTest {

using Vb::Color;
using Vb::RGB;

constexpr Color Wit = 0xFFFFFF;
constexpr Color Zwart = 0;

// Random pixels, the same for the same seed: a pixel an effect leaves alone cannot pass for a painted one.
inline QImage Ruis(unsigned seed, int w = 560, int h = 360)
{
    QImage img(w, h, QImage::Format_RGB32);
    unsigned v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v = v * 1103515245u + 12345u;
            img.setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    return img;
}

inline QImage Effen(Color c, int w = 560, int h = 360)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Vb::ToQRgb(c));
    return img;
}

class MetKaart : public TestSupport::MainWindowFixture {
protected:
    Vb::Surface &kaart() { return main->Pic->surface(); }
    const QImage &beeld() { return main->Pic->surface().image(); }
    const QImage &undoBeeld() { return main->UndoPic->surface().image(); }
    Color pixel(int x, int y) { return Gdi::GetPixel(kaart(), x, y); }
    // The card gets this picture (a copy, so the test keeps its own).
    void zetKaart(const QImage &img) { kaart().setImage(img.copy()); }

    // Chooses the item with this caption in the menu that `open` pops up; the
    // menu must have been shown.
    void kies(const QString &item, const std::function<void()> &open)
    {
        Popup::QueueChoice([item](QMenu *m) {
            QAction *a = Popup::Find(m, item);
            EXPECT_NE(a, nullptr) << "no item " << item.toStdString();
            return a;
        });
        open();
        EXPECT_EQ(Popup::PendingChoices(), 0) << "no menu for " << item.toStdString();
    }
    // The filter menu of the button bar's "Filters" button.
    void filter(const QString &item)
    {
        kies(item, [this] { emit main->Knop[4]->Click(); });
    }
    // The card gets this picture, then "Alphablend" is chosen in the filter menu.
    void alphablendOp(const QImage &img)
    {
        zetKaart(img);
        filter(QStringLiteral("Alphablend"));
    }
    // The gradient panel's direction menu.
    void gradient(const QString &item)
    {
        kies(item, [this] { emit main->GradientKnop->Click(); });
    }
    // The fade panel's direction menu.
    void vervaag(const QString &item)
    {
        kies(item, [this] { emit main->TransKnop->Click(); });
    }
    // The border button answered with `tekst` and OK, or Cancel when `annuleer`.
    // The border with a typed width; `melding`: the width is refused with a message.
    void rand(const QString &tekst, bool annuleer = false, bool melding = false)
    {
        dialogs.answer(annuleer ? Dialogs::vbCancel : Dialogs::vbOK, tekst);
        if (melding)
            dialogs.answer(Dialogs::vbOK);
        emit main->BorderKnop->Click();
    }
};

} // namespace EffectsTest
