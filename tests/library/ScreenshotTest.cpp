// Pictures of the library panel, the save window and the open window for a
// person to look at. Runs only when SHOTS_DIR names a folder, on a real
// display (for example under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "LibraryFixture.h"
#include "button/VistaButton.h"
#include "designer/OpenForm.h"
#include "designer/SaveForm.h"
#include "modules/Bibliotheek.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

using namespace LibraryTest;

namespace {

void choose(QComboBox *combo, const QString &text) { combo->setCurrentIndex(combo->findText(text)); }
void choose(QListWidget *list, const QString &text) { list->setCurrentItem(list->findItems(text, Qt::MatchExactly).front()); }

TEST_F(MetHoofdvenster, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    QDir(achtergrond(QString())).removeRecursively();
    folder.copyShipped(QStringLiteral("Achtergronden"));
    // A few designs to open: shipped backgrounds saved as cards.
    for (const char *name : {"Zakelijk/Golflijn", "Structuren/Marmer", "Verlopen/Zonsopkomst", "Zakelijk/Kader"}) {
        const QString path = achtergrond(QString::fromLatin1(name) + QStringLiteral(".jpg"));
        Bibliotheek::SchrijfOntwerp(Bibliotheek::LeesAfbeelding(path),
                                    QStringLiteral("Kaart ") + QFileInfo(path).completeBaseName());
    }
    main->move(0, 0);
    main->show();

    // The library with a background previewed and placed.
    main->Achtergronds_Click(1);
    choose(main->Combo1, QStringLiteral("Zakelijk"));
    choose(main->List1, QStringLiteral("Golflijn"));
    dialogs.answer(Dialogs::vbYes);
    emit main->PlaatsKnop->Click();
    choose(main->List1, QStringLiteral("Kader"));
    TestSupport::SaveScreenshot(QStringLiteral("library.png"));

    werk<SaveForm>(2, [](SaveForm *f) {
        f->Text1->setText(QStringLiteral("Visitekaartje Jansen"));
        TestSupport::SaveScreenshot(QStringLiteral("saveform.png"));
        f->reject();
    });
    werk<OpenForm>(1, [](OpenForm *f) {
        choose(f->List1, QStringLiteral("Kaart Golflijn"));
        TestSupport::SaveScreenshot(QStringLiteral("openform.png"));
        f->reject();
    });
}

} // namespace
