// Pictures of both rotated-text windows at opening and at 90 degrees, for a
// person to look at. Runs only when SHOTS_DIR names a folder, on a real
// display (for example under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"
#include "support/TestSupport.h"
#include "textmakers/RotateTekst.h"
#include "textmakers/TextRotate.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool opEenScherm() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

void bewaar(QWidget *venster, const QString &naam)
{
    QTest::qWait(200);
    EXPECT_TRUE(venster->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(naam)));
}

TEST(RotatedTextScreens, BothWindowsAtOpeningAndAtNinetyDegrees)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || !opEenScherm())
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";

    std::unique_ptr<RotateTekst> rond(static_cast<RotateTekst *>(Vensters::Maak(QStringLiteral("RotateTekst"))));
    rond->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rond.get()));
    bewaar(rond.get(), QStringLiteral("rotatetekst-open.png"));
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(rond->StartKnop, Qt::LeftButton);
    bewaar(rond.get(), QStringLiteral("rotatetekst-90.png"));

    std::unique_ptr<TextRotate> schuin(static_cast<TextRotate *>(Vensters::Maak(QStringLiteral("TextRotate"))));
    schuin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(schuin.get()));
    bewaar(schuin.get(), QStringLiteral("textrotate-open.png"));
    schuin->HScroll1->setValue(900);
    bewaar(schuin.get(), QStringLiteral("textrotate-90.png"));
}

} // namespace
