// Pictures of the balloon window and the separator-line window with the
// shipped data, for a person to look at. Runs only when SHOTS_DIR names a
// folder, on a real display (for example under Xvfb with QT_QPA_PLATFORM=xcb);
// skipped otherwise.
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/BallonForm.h"
#include "objectmakers/ScheidForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>

namespace {

class Schermafdrukken : public TestSupport::MainWindowFixture {};

TEST_F(Schermafdrukken, BalloonAndSeparatorWindows)
{
    // The test is skipped unless SHOTS_DIR is set and a real platform is used. The offscreen
    // platform cannot take screen pictures.
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    // The shipped data and backgrounds are copied into the fixture's folder, so the windows show
    // the real sheet.
    folder.copyShipped(QStringLiteral("Data"));
    folder.copyShipped(QStringLiteral("Achtergronden"));
    main->move(0, 0);

    // This driver handles the next modal dialog, which must be the balloon window. Its last step,
    // Export, closes the dialog so the button click below returns.
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<BallonForm *>(d);
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        TestSupport::SaveScreenshot(QStringLiteral("ballonform.png"));
        f->Knop_Click(2);
        f->HScroll1->setValue(230);
        f->VScroll1->setValue(140);
        f->FlipHorKnop_Click();
        TestSupport::SaveScreenshot(QStringLiteral("ballonform-wolk.png"));
        f->Knop_Click(3);
        f->ExportKnop_Click();
    });
    emit main->Knop[1]->Click();
    TestSupport::SaveScreenshot(QStringLiteral("ballon-op-kaart.png"));
    // The queued choice answers the popup menu that opens when the right button is released over
    // the waiting object.
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Anuleren")); });
    main->ClipPic_MouseUp(Vb::vbRightButton, 0, 5, 5);

    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ScheidForm *>(d);
        ASSERT_NE(f, nullptr);
        f->move(40, 40);
        TestSupport::SaveScreenshot(QStringLiteral("scheidform.png"));
        f->Pic_Click(4);
        TestSupport::SaveScreenshot(QStringLiteral("scheidform-tegel.png"));
        f->Option1[2]->setChecked(true);
        // In Beeldvullend mode, tile 27 is exported, and the picture taken after trigger returns
        // shows the tiled card.
        f->Pic_Click(27);
        f->ExportKnop_Click();
    });
    main->ToolsScheidingslijnen->trigger();
    TestSupport::SaveScreenshot(QStringLiteral("scheid-beeldvullend.png"));

    // Without its sheet.
    QFile::remove(folder.file(QStringLiteral("Data/Plaatjes.arr")));
    // With the sheet removed, the window is pictured and then rejected.
    Modal::QueueDriver([](QDialog *d) {
        d->move(40, 40);
        TestSupport::SaveScreenshot(QStringLiteral("scheidform-zonder-blad.png"));
        d->reject();
    });
    main->ToolsScheidingslijnen->trigger();
}

} // namespace
