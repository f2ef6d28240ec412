// Pictures of the clipart window and the line-art window with the shipped
// data, for a person to look at. Runs only when SHOTS_DIR names a folder, on
// a real display (for example under Xvfb with QT_QPA_PLATFORM=xcb).
#include "ClipartFixture.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/BlackForm.h"
#include "objectmakers/ClipartForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

using namespace ClipartTest;

namespace {

// Adds nothing to the main-window fixture; the test uses its main window and its copied program
// folder.
class Screenshots : public TestSupport::MainWindowFixture {};

TEST_F(Screenshots, ClipartAndLineArtWindows)
{
    // An offscreen platform has nothing to grab, so the pictures are taken only on a real display
    // with SHOTS_DIR set.
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    // The shipped strips and line art are copied into the fixture's folder, so both windows list
    // the real files.
    folder.copyShipped(QStringLiteral("Cliparts"));
    folder.copyShipped(QStringLiteral("Vectors"));
    main->move(0, 0);

    // Each queued driver handles the next modal dialog that opens, so this one must be queued
    // before the click that opens the clipart window.
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ClipartForm *>(d);
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("Kantoor.clp")));
        Klik(f->Pic, QPoint(60, 60)); // the camera
        TestSupport::SaveScreenshot(QStringLiteral("clipartform.png"));
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("Natuur.clp")));
        Klik(f->Pic, QPoint(170, 60)); // the sunflower
        QTest::mouseClick(f->HorKnop, Qt::LeftButton);
        QTest::mouseClick(f->GrijsKnop, Qt::LeftButton);
        TestSupport::SaveScreenshot(QStringLiteral("clipartform-grijs.png"));
        // Cancel closes the dialog, so the modal call returns and the next driver meets a new
        // dialog.
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    emit main->Knop[5]->Click();

    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<BlackForm *>(d);
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        f->List1->setCurrentItem(f->List1->findItems(QStringLiteral("Vervoer"), Qt::MatchExactly).front());
        f->VScroll->setValue(20);
        // The button stays down after the move, so the band is still on screen when the picture is
        // taken.
        Muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {20, 40});
        Muis(f->Pic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {215, 200});
        TestSupport::SaveScreenshot(QStringLiteral("blackform-band.png"));
        // The release ends the band before the eraser drag on the copy starts.
        Muis(f->Pic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {215, 200});
        // Again press and move without release, so the eraser's work shows in the grab.
        Muis(f->CopyPic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {120, 130});
        Muis(f->CopyPic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {150, 130});
        TestSupport::SaveScreenshot(QStringLiteral("blackform-gum.png"));
        // The eraser pointer, eight times enlarged (a screen grab leaves the pointer out).
        f->GumCursor.pixmap().scaled(256, 256).save(
            QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("blackform-gum-pointer.png")));
        Muis(f->CopyPic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {150, 130});
        // The export closes the line-art window, and its picture is put on the card.
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    // Opens the line-art window, where the queued driver runs; the picture after it shows the
    // exported result on the card.
    main->ToolVector->trigger();
    TestSupport::SaveScreenshot(QStringLiteral("blackform-export.png"));
}

} // namespace
