// Every test program runs with a real application object on the offscreen
// platform, in a private program folder.
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    Screen::UseDevicePixels();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Files::SetProgramFolder(folder.path());
    // A window or menu that a test did not expect closes at once instead of waiting for a user.
    Modal::SetFallback([](QDialog *d) { d->reject(); });
    Popup::SetFallback([](QMenu *) { return static_cast<QAction *>(nullptr); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
