#pragma once
// A main window on a white canvas, driven with the mouse as a user would.

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

constexpr Vb::Color Wit = 0xFFFFFF;
constexpr Vb::Color Zwart = 0;
constexpr Vb::Color Rood = 0x0000FF;
constexpr Vb::Color Blauw = 0xFF0000;

class CanvasTest : public TestSupport::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        canvas().BackColor = Wit;
        canvas().Cls();
        main->Combo2->setCurrentIndex(0); // pen width "1": every pixel of a shape counts
        Algemeen::OntwerpGewijzigd = false;
    }

    Vb::Surface &canvas() { return main->Pic->surface(); }
    const QImage &image() { return main->Pic->surface().image(); }
    Vb::Color pixel(int x, int y) { return Gdi::GetPixel(canvas(), x, y); }
    int count(Vb::Color c, QRect area = QRect()) { return TestSupport::CountColour(image(), c, area); }

    void tool(int index) { emit main->TekenKnop[std::size_t(index)]->Click(); }
    void colour(int r, int g, int b)
    {
        main->HScroll4[0]->setValue(r);
        main->HScroll4[1]->setValue(g);
        main->HScroll4[2]->setValue(b);
    }

    // The mouse on the canvas, in canvas pixels.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(main->Pic, b, {}, p); }
    void move(QPoint p) { QTest::mouseMove(main->Pic, p); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(main->Pic, b, {}, p); }
    // A move with no button held (the pointer passing over the canvas).
    void hover(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(main->Pic->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main->Pic, &e);
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        move(to);
        release(to);
    }

    // The floating object, dragged with the pointer given in canvas pixels.
    void dragObject(QPoint from, QPoint to)
    {
        PictureBox *clip = main->ClipPic;
        QTest::mousePress(clip, Qt::LeftButton, {}, from - clip->pos());
        QTest::mouseMove(clip, to - clip->pos());
        QTest::mouseRelease(clip, Qt::LeftButton, {}, to - clip->pos());
    }
    // A right click on the floating object, choosing `item` in the paste menu.
    void paste(const QString &item)
    {
        Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
        PictureBox *clip = main->ClipPic;
        QTest::mouseClick(clip, Qt::RightButton, {}, QPoint(1, 1));
        EXPECT_EQ(Popup::PendingChoices(), 0) << "no paste menu for " << item.toStdString();
    }
    // A picture of rows of legend characters, handed over whole.
    void exportObject(const std::vector<std::string> &rows, const std::vector<std::pair<char, Vb::Color>> &legend)
    {
        main->ExportNaarClipPic(TestSupport::FromRows(rows, legend).image(), QString());
    }
    // The canvas rectangle as legend characters.
    std::vector<std::string> rows(QRect area, const std::vector<std::pair<char, Vb::Color>> &legend)
    {
        return TestSupport::ToRows(image().copy(area), legend);
    }
};
