// Every test program runs with a real application object on the offscreen
// platform, in a private program folder.
#include "support/TestSupport.h"

#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Omgeving.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    Omgeving::Inrichten();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Files::SetProgramFolder(folder.path());
    ::testing::InitGoogleTest(&argc, argv);
    // A window, menu or message box that a test did not expect closes at
    // once instead of waiting for a user, and fails the test.
    TestSupport::InstallStrictHarness();
    return RUN_ALL_TESTS();
}
