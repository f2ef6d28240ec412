// Windows: geometry in twips, modal showing with test drivers, and the
// screen-wide pointer.
#include "support/TestSupport.h"

#include "platform/Form.h"
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

TEST(Layout, TwipsBecomePixelsRoundedHalfToEven)
{
    const struct {
        double twips;
        int px;
    } cases[] = {{0, 0}, {15, 1}, {8400, 560}, {5400, 360}, {265, 18}, {7.5, 0}, {22.5, 2}, {-15, -1}};
    // Each case divides by 15 twips per pixel and rounds ties to the even pixel: 7.5 twips is 0.5
    // and goes to 0, 22.5 is 1.5 and goes to 2, while 265 is 17.67 and goes to 18.
    for (const auto &c : cases)
        EXPECT_EQ(Layout::Px(c.twips), c.px) << c.twips;
}

TEST(Layout, PlaceSetsLeftTopWidthAndHeightInTwips)
{
    QWidget parent;
    auto *label = new QLabel(&parent);
    label->resize(33, 44);
    // 150, 300, 900 and 450 twips divided by 15 give the pixel rectangle 10, 20, 60 by 30.
    Layout::Place(label, 150, 300, 900, 450);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 60, 30));
    Layout::Place(label, 15, 30); // without a size the control keeps its own
    EXPECT_EQ(label->geometry(), QRect(1, 2, 60, 30));
}

TEST(Form, OuterSizeLeavesTheClientAreaInsideTheFrame)
{
    Form f;
    // 16500 and 10050 twips are 1100 by 670 pixels for the whole window, so the client width and
    // height are those numbers less the frame sizes.
    f.setOuterSize(16500, 10050);
    EXPECT_EQ(f.width(), 1100 - Layout::FrameWidthPx);
    EXPECT_EQ(f.height(), 670 - Layout::FrameHeightPx);
    EXPECT_EQ(f.surface().widthPx(), f.width());
    EXPECT_EQ(f.surface().heightPx(), f.height());
    // 4500 by 3000 twips set the client area directly, with no frame taken off: 300 by 200 pixels.
    f.setClientSizeTwips(4500, 3000);
    EXPECT_EQ(f.size(), QSize(300, 200));
}

TEST(Form, OpmaakSetsCaptionSizeAndColourInOneCall)
{
    // The outer size, or the client area's own size for a window that needs more.
    struct Geval {
        bool klant;
        double breedte, hoogte;
        QSize maat;
    } gevallen[] = {{false, 4500, 3000, QSize(300 - Layout::FrameWidthPx, 200 - Layout::FrameHeightPx)},
                    {true, 4500, 3000, QSize(300, 200)},
                    {true, 8640, 5160, QSize(576, 344)}};
    // The Klantmaat overload treats the twips as the client size; the plain overload treats them
    // as the outer size and subtracts the frame. 8640 by 5160 twips give 576 by 344 pixels.
    for (const Geval &g : gevallen) {
        Form f;
        if (g.klant)
            f.Opmaak(QStringLiteral("Venster"), Form::Klantmaat{g.breedte, g.hoogte}, 0x00FF00);
        else
            f.Opmaak(QStringLiteral("Venster"), g.breedte, g.hoogte, 0x00FF00);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Venster"));
        EXPECT_EQ(f.size(), g.maat) << g.breedte << (g.klant ? " client" : " outer");
        EXPECT_EQ(f.surface().image().size(), g.maat);
        // The count covers every pixel, so the whole surface is filled with the back colour.
        EXPECT_EQ(TestSupport::CountColour(f.surface().image(), 0x00FF00), g.maat.width() * g.maat.height());
    }
}

TEST(Form, ItsOwnImageIsPaintedUnderItsControls)
{
    Form f;
    f.setClientSizeTwips(300, 150);
    f.setBackColor(0x00FF00);
    f.surface().Line(0, 0, 19, 9, 0x0000FF, Vb::Surface::FilledBox);
    f.surface().PSet(3, 4, 0);
    f.show();
    // The grabbed window is converted to 32-bit RGB before being compared with the surface image.
    const QImage seen = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seen, f.surface().image());
    EXPECT_EQ(TestSupport::PixelAt(seen, 3, 4), 0);
}

TEST(Modal, AQueuedDriverWorksTheWindowWhichIsDeletedAfterwards)
{
    QPointer<QDialog> seen;
    // The queued driver runs on the dialog once Modal::Show has made it visible and modal.
    Modal::QueueDriver([&](QDialog *d) {
        seen = d;
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->isModal());
        d->accept();
    });
    QPointer<QDialog> dialog = new Form;
    EXPECT_EQ(Modal::Show(dialog), QDialog::Accepted);
    // Both QPointers are null afterwards, which shows Show deleted the dialog after it closed.
    EXPECT_EQ(seen.data(), nullptr); // deleted once closed
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Modal::PendingDrivers(), 0);
}

TEST(Modal, AWindowADriverLeavesOpenIsClosedAsCancelled)
{
    // The driver neither accepts nor rejects, so Show closes the window itself and reports
    // Rejected.
    Modal::QueueDriver([](QDialog *) {});
    EXPECT_EQ(Modal::Show(new Form), QDialog::Rejected);
}

TEST(Modal, WindowsOpenedFromAModalWindowTakeTheNextDriver)
{
    std::vector<int> order;
    // The order 1, 2, 3 shows that the nested Show takes the second queued driver and returns
    // before the outer driver goes on.
    Modal::QueueDriver([&](QDialog *outer) {
        order.push_back(1);
        Modal::Show(new Form); // e.g. a text window opening its special-characters window
        order.push_back(3);
        outer->accept();
    });
    Modal::QueueDriver([&](QDialog *inner) {
        order.push_back(2);
        inner->reject();
    });
    EXPECT_EQ(Modal::Show(new Form), QDialog::Accepted);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Screen, ThePointerIsOneValueNotAStack)
{
    Screen::SetMousePointer(Screen::vbHourglass);
    Screen::SetMousePointer(Screen::vbHourglass);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two hourglass calls followed by one vbCustom call leave no override cursor at all.
    Screen::SetMousePointer(Screen::vbCustom); // one reset undoes any number of hourglasses
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Screen::SetMousePointer(Screen::vbHourglass);
    Screen::SetMousePointer(Screen::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // This is the same 15 twips per pixel that Layout::Px divides by.
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
}
