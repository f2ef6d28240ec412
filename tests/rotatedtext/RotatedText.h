#pragma once
// Helpers of the rotated-text tests: a reference drawing made with the font
// record directly, the card with the main window's menu path to either
// window, and mouse work on a drawing area.
#include "support/Pixels.h"
#include "support/Openen.h"

#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace RotatedText {

// What TextOut draws on a w x h area of the back colour: the reference a
// window's drawing is compared with, pixel for pixel.
inline QImage Referentie(int w, int h, Vb::Color back, Vb::Color fore, int x, int y, const QString &tekst,
                         const Gdi::LogFont &lf)
{
    Vb::Surface s(w, h, back);
    s.ForeColor = fore;
    Gdi::TextOut(s, x, y, tekst, lf);
    return s.image();
}

inline Gdi::LogFont Font(int height, int weight, int escapement, const QString &face = QStringLiteral("Arial"))
{
    Gdi::LogFont lf;
    lf.Height = height;
    lf.Weight = weight;
    lf.Escapement = escapement;
    lf.FaceName = face;
    return lf;
}

// A mouse event on a picture box at a point of its picture (inside its frame).
inline void Muis(PictureBox *vlak, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    TestSupport::Muis(vlak, type, button, held, at + QPoint(vlak->borderStyle(), vlak->borderStyle()));
}

// A left drag from one point of the picture to another.
inline void Sleep(PictureBox *vlak, QPoint van, QPoint naar)
{
    Muis(vlak, QEvent::MouseButtonPress, van, Qt::LeftButton, Qt::LeftButton);
    Muis(vlak, QEvent::MouseMove, (van + naar) / 2, Qt::NoButton, Qt::LeftButton);
    Muis(vlak, QEvent::MouseMove, naar, Qt::NoButton, Qt::LeftButton);
    Muis(vlak, QEvent::MouseButtonRelease, naar, Qt::LeftButton, Qt::NoButton);
}

inline QString Hint()
{
    return QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
}

// A left click without a drag: a band of 0 x 0 at the point.
inline void Klik(PictureBox *vlak, QPoint op)
{
    Muis(vlak, QEvent::MouseButtonPress, op, Qt::LeftButton, Qt::LeftButton);
    Muis(vlak, QEvent::MouseButtonRelease, op, Qt::LeftButton, Qt::NoButton);
}

// The card; opens a window (on the main window from the text menu "Teksten" >
// "Rotatie Tekst" > item) and lets the driver work it.
class OpDeKaart : public TestSupport::WegFixture {
protected:
    template <typename Venster> void open(const QString &item, const std::function<void(Venster *)> &driver)
    {
        openVenster<Venster>(
            [&] {
                Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
                main->Knop_Click(3);
            },
            driver);
    }
    bool objectZichtbaar() const { return Kaart::Huidige()->ObjectWacht(); }
    // The floating object holds exactly the band's part of the drawing (its
    // picture area, the band less its frame), in black and white only.
    void verwachtObject(const QImage &getekend, QRect band) const
    {
        EXPECT_TRUE(dialogs.requests.empty());
        ASSERT_TRUE(objectZichtbaar());
        EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
        EXPECT_EQ(main->ClipPic->size(), band.size());
        EXPECT_EQ(main->InfoLabel->Caption(), Hint());
        const QImage object = main->ClipPic->surface().image();
        ASSERT_EQ(object.size(), band.size() - QSize(2, 2));
        EXPECT_EQ(object, getekend.copy(band.left(), band.top(), band.width() - 2, band.height() - 2));
        EXPECT_EQ(Pixels::ColoursOf(object), (std::set<Vb::Color>{0, 0xFFFFFF}));
    }
};

} // namespace RotatedText
