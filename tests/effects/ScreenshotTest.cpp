// Pictures of the main window with each effect panel shown and an effect
// applied, for a person to look at. Runs only when SHOTS_DIR names a folder,
// on a real display (for example under Xvfb with QT_QPA_PLATFORM=xcb);
// skipped otherwise.
#include "EffectsFixture.h"
#include "modules/Bibliotheek.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

using namespace EffectsTest;

namespace {

TEST_F(MetKaart, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    main->move(0, 0);
    const QImage achtergrond = Bibliotheek::LeesAfbeelding(
        QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Achtergronden/Zakelijk/Golflijn.jpg")));
    ASSERT_FALSE(achtergrond.isNull());

    // Gradient panel: two colours at 30 degrees.
    main->Achtergronds_Click(4);
    main->HScroll2[0]->setValue(250);
    main->HScroll2[1]->setValue(200);
    main->HScroll2[2]->setValue(60);
    main->HScroll3[0]->setValue(30);
    main->HScroll3[1]->setValue(60);
    main->HScroll3[2]->setValue(150);
    main->HScroll8->setValue(30);
    TestSupport::SaveScreenshot(QStringLiteral("effects-gradient.png"));

    // Fade and border panel: the background faded from the west, with a border.
    zetKaart(achtergrond);
    main->Achtergronds_Click(3);
    main->HScroll1->setValue(40);
    main->HScroll5->setValue(60);
    vervaag(QStringLiteral("West > Oost"));
    rand(QStringLiteral("10"));
    TestSupport::SaveScreenshot(QStringLiteral("effects-fade-border.png"));

    // Alphablend panel: the background darkened toward a dark blue.
    zetKaart(achtergrond);
    filter(QStringLiteral("Alphablend"));
    main->HScroll7[0]->setValue(20);
    main->HScroll7[1]->setValue(30);
    main->HScroll7[2]->setValue(90);
    main->HScroll6->setValue(140);
    TestSupport::SaveScreenshot(QStringLiteral("effects-alphablend.png"));
}

} // namespace
