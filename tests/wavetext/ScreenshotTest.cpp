// Pictures of the wave text window for a person to look at: as it opens from
// the text menu, and with coloured circle text and a marked rectangle. Runs
// only when SHOTS_DIR names a folder, on a real display (for example under
// Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "textmakers/GolfForm.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Willekeur.h"
#include "support/MainWindowFixture.h"

#include <QGuiApplication>
#include <QMenu>

namespace {

class GolfScreenshot : public TestSupport::MainWindowFixture {};

TEST_F(GolfScreenshot, OpeningAndColouredCircle)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    bool gewerkt = false;
    Modal::QueueDriver([&](QDialog *d) {
        auto *f = qobject_cast<GolfForm *>(d);
        ASSERT_NE(f, nullptr);
        gewerkt = true;
        f->move(0, 0);
        TestSupport::SaveScreenshot(QStringLiteral("golfform-opening.png"));

        f->HScroll2->setSliderDown(true);
        f->HScroll2->setSliderPosition(120);
        f->HScroll2->setSliderDown(false);
        Willekeur::ZetReeks({0.5f});
        emit f->KleurenKnop->Click();
        emit f->Pic->MouseDown(1, 0, 200, 10);
        emit f->Pic->MouseMove(1, 0, 480, 300);
        emit f->Pic->MouseUp(1, 0, 480, 300);
        TestSupport::SaveScreenshot(QStringLiteral("golfform-circle.png"));
        emit f->CancelKnop->Click();
    });
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Wave Tekst")); });
    main->Knop_Click(3);
    EXPECT_TRUE(gewerkt);
}

} // namespace
