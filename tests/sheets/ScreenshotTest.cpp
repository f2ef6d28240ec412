// Pictures of the arrow and logo windows on the shipped sheets, for a person
// to look at. Runs only when SHOTS_DIR names a folder, on a real display (for
// example under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "objectmakers/ArrowForm.h"
#include "objectmakers/MediaForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool opScherm() { return !qEnvironmentVariableIsEmpty("SHOTS_DIR") && QGuiApplication::platformName() != "offscreen"; }

void bewaar(QWidget *w, const QString &naam)
{
    w->move(20, 20);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    TestSupport::SaveScreenshot(naam + QStringLiteral("-scherm.png"));
    EXPECT_TRUE(w->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(naam + QStringLiteral(".png"))));
}

TEST(SheetScreenshots, ArrowAndLogoWindows)
{
    if (!opScherm())
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    TestSupport::TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("Data"));
    const QString shots = qEnvironmentVariable("SHOTS_DIR");

    // Each row of the arrow sheet as the view shows it.
    {
        ArrowForm f;
        for (int rij = 0; rij < 20; ++rij) {
            f.HScroll1->setValue(rij);
            f.Pic->surface().image().save(QDir(shots).filePath(QStringLiteral("pijlen-rij%1.png").arg(rij, 2, 10, QChar('0'))));
        }
    }
    {
        ArrowForm f;
        f.HScroll1->setValue(1);
        QTest::mouseClick(f.Pic, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
        f.RotatieKnop_Click();
        bewaar(&f, QStringLiteral("arrowform"));
    }
    {
        MediaForm f;
        f.HScroll1->setValue(12);
        bewaar(&f, QStringLiteral("mediaform"));
    }
    {
        TestSupport::TempProgramFolder leeg;
        ArrowForm a;
        bewaar(&a, QStringLiteral("arrowform-zonder-vel"));
        a.hide();
        MediaForm m;
        bewaar(&m, QStringLiteral("mediaform-zonder-vel"));
    }
}

} // namespace
