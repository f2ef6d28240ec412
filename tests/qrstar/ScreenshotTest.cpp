// Pictures of the QR-code window and the star window for a person to look at.
// Runs only when SHOTS_DIR names a folder, on a real display (for example
// under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "button/VistaButton.h"
#include "objectmakers/QRCodeForm.h"
#include "objectmakers/SterForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "QrTestSupport.h"

namespace {

using Screenshots = TestSupport::MainWindowFixture;

TEST_F(Screenshots, QrCodeAndStarWindows)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    main->move(0, 0);

    Modal::QueueDriver([this](QDialog *d) {
        auto *f = qobject_cast<QRCodeForm *>(d);
        // An ASSERT failing here returns only from this lambda; the test itself goes on.
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        f->Text1->setText(QStringLiteral("https://www.voorbeeld.nl/visitekaartje"));
        QTest::mouseClick(f->Option1[2], Qt::LeftButton);
        f->Combo1->setCurrentIndex(2);
        f->HScroll1[2]->setValue(160);
        f->Text2->setText(QStringLiteral("Mijn kaartje"));
        // The OK answer is queued before the click, so a message box raised by generating gets it.
        dialogs.answer(Dialogs::vbOK);
        QTest::mouseClick(f->GenerateKnop, Qt::LeftButton);
        TestSupport::SaveScreenshot(QStringLiteral("qrcodeform-screen.png"));
        f->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("qrcodeform.png")));
        // Closing the dialog lets the trigger below return, so the star window's driver comes
        // next.
        f->reject();
    });
    // The driver is queued first so that it is waiting when this action opens the QR-code window.
    main->ToolsQrcode->trigger();

    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<SterForm *>(d);
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        // Dragging across the drawing area leaves a rubber band in the shots.
        QrTest::Sleep(f->Pic, QPoint(40, 40), QPoint(260, 260));
        TestSupport::SaveScreenshot(QStringLiteral("sterform-screen.png"));
        f->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("sterform.png")));
        // 139 is the reach 149 less the default margin 10: thickness equal to the reach draws a
        // regular octagon.
        f->HScroll1->setValue(139);
        f->Combo1->setCurrentIndex(3);
        f->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("sterform-octagon.png")));
        f->reject();
    });
    main->ToolsSterren->trigger();
}

} // namespace
