#pragma once
// A shown main window in a private program folder, with scripted message
// boxes; menus and windows queued by a test are dropped when it ends.

#include "TestSupport.h"

#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Form.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

// A new main window in `main`, shown, with the design unchanged.
inline void ToonHoofdvenster(std::unique_ptr<Main> &main)
{
    main = std::make_unique<Main>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    Algemeen::OntwerpGewijzigd = false;
}

class MainWindowFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Main> main;

    void SetUp() override { ToonHoofdvenster(main); }
    void TearDown() override
    {
        main.reset();
    }
};

} // namespace TestSupport
