// Pictures of the shadow and rainbow text windows for a person to look at.
// Runs only when SHOTS_DIR names a folder, on a real display (for example
// under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "TekstMenu.h"

#include "button/VistaButton.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"
#include "textmakers/ColorTekst.h"
#include "textmakers/SchaduwForm.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>

namespace {

using Screenshots = TestSupport::MainWindowFixture;

void openFromTextMenu(Main *main, const QString &item, const std::function<void(QDialog *)> &driver)
{
    ShadowTest::OpenUitTekstMenu<QDialog>(main, item, [driver](QDialog *d) {
        d->move(0, 0);
        driver(d);
    });
}

TEST_F(Screenshots, ShadowAndRainbowText)
{
    // The offscreen platform has no real screen to capture, so the test skips there as well as
    // when no folder is set.
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    main->move(300, 200);

    openFromTextMenu(main.get(), QStringLiteral("Schaduw Tekst"), [](QDialog *) {
        TestSupport::SaveScreenshot(QStringLiteral("schaduw-open.png"));
    });
    openFromTextMenu(main.get(), QStringLiteral("Schaduw Tekst"), [](QDialog *d) {
        auto *f = qobject_cast<SchaduwForm *>(d);
        QTest::mouseClick(f->Label1[11], Qt::LeftButton);
        // Option2[3] is the direction with dx and dy both -1; it is checked directly rather than
        // clicked.
        f->Option2[3]->setChecked(true);
        TestSupport::SaveScreenshot(QStringLiteral("schaduw-blauw-rechtsonder.png"));
    });
    openFromTextMenu(main.get(), QStringLiteral("Regenboog Tekst"), [](QDialog *) {
        TestSupport::SaveScreenshot(QStringLiteral("regenboog-open.png"));
    });
    openFromTextMenu(main.get(), QStringLiteral("Regenboog Tekst"), [](QDialog *d) {
        auto *f = qobject_cast<ColorTekst *>(d);
        // Sets the scroll value to 150 and calls OkKnop_Click. It then places and shows Layer at
        // (4, 4), size 380 by 120, with Algemeen::StartX and StartY both set to 4, before the
        // picture is taken.
        f->HScroll1->setValue(150);
        f->OkKnop_Click();
        Algemeen::StartX = 4;
        Algemeen::StartY = 4;
        f->Layer->Move(4, 4, 380, 120);
        f->Layer->setVisible(true);
        TestSupport::SaveScreenshot(QStringLiteral("regenboog-start.png"));
    });
}

} // namespace
