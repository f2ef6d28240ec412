// The main window opens the help and about windows; each closes with its button or Esc.
#include "HelpTestSupport.h"

#include "button/VistaButton.h"
#include "designer/AboutForm.h"
#include "designer/HelpForm.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "modules/Algemeen.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FromMain : public ::testing::Test {
protected:
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
};

TEST_F(FromMain, HelpButtonAndHelpMenuOpenTheHelpWindow)
{
    HelpTest::WriteHelpFile(HelpTest::NumberedLines(40));
    Main main;
    int opened = 0;
    // The Help button: the window shows the file's lines; "Annuleren" closes it.
    Modal::QueueDriver([&](QDialog *d) {
        auto *w = qobject_cast<HelpForm *>(d);
        ASSERT_NE(w, nullptr);
        ++opened;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Uitleg Programma"));
        EXPECT_EQ(w->HelpList->count(), 40);
        EXPECT_EQ(w->OkKnop->Caption(), QStringLiteral("Annuleren"));
        QTest::mouseClick(w->OkKnop, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    });
    // Button 8 of the main window opens the help window.
    main.Knop_Click(8);
    // Opening help leaves the drawing mode at 99.
    EXPECT_EQ(Algemeen::TekenModus, 99);
    // Help > "Hulp bij dit programma": the same window; Esc closes it.
    Modal::QueueDriver([&](QDialog *d) {
        ASSERT_NE(qobject_cast<HelpForm *>(d), nullptr);
        ++opened;
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    // Set to something else first, so that the 99 afterwards proves the menu path sets it as well.
    Algemeen::TekenModus = 3;
    main.HelpHelp->trigger();
    EXPECT_EQ(Algemeen::TekenModus, 99);
    EXPECT_EQ(opened, 2);
    // Zero pending drivers means each queued driver was used by a dialog.
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(FromMain, TopButtonFourOpensTheAboutWindow)
{
    Main main;
    bool opened = false;
    Modal::QueueDriver([&](QDialog *d) {
        auto *w = qobject_cast<AboutForm *>(d);
        ASSERT_NE(w, nullptr);
        opened = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("About me..."));
        EXPECT_TRUE(w->Label1->text().startsWith(QStringLiteral("Design : October 2018 \nVersion : 1.0.4 / ")));
        QTest::mouseClick(w->CancelKnop, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    });
    // Top button 4 opens the about window.
    main.Menuknop_Click(4);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Modal::PendingDrivers(), 0);
}

} // namespace
