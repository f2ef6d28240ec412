// Pictures of the import window with a picture, its help page and the folder
// window, for a person to look at. Runs only when SHOTS_DIR names a folder, on
// a real display (for example under Xvfb with QT_QPA_PLATFORM=xcb); skipped otherwise.
#include "ImportFixture.h"

#include "objectmakers/MapForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>

using namespace ImportTest;

namespace {

TEST_F(ImportFixture, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("SHOTS_DIR") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "set SHOTS_DIR and run on a display";
    folder.copyShipped(QStringLiteral("Achtergronden"));
    for (const char *name : {"Zakelijk/Golflijn.jpg", "Structuren/Marmer.jpg", "Verlopen/Zonsopkomst.jpg"})
        QFile::copy(folder.file(QStringLiteral("Achtergronden/") + QString::fromLatin1(name)),
                    bestand(QFileInfo(QString::fromLatin1(name)).fileName()));
    main->move(0, 0);

    Modal::QueueDriver([this](QDialog *d) {
        auto *f = qobject_cast<DialogForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Dir1->setPath(plaatjes.path());
        f->List1->setCurrentRow(0); // Golflijn.jpg
        f->SizePic[7]->trigger();   // "150%": larger than the viewport both ways
        f->HScroll1->setValue(1500);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 50), f->Pic->mapToGlobal(QPointF(60, 50)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Pic, &press);
        for (QPointF p : {QPointF(200, 150), QPointF(320, 210)}) {
            QMouseEvent move(QEvent::MouseMove, p, f->Pic->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(f->Pic, &move);
        }
        TestSupport::SaveScreenshot(QStringLiteral("import.png"));

        f->HelpImporteren->trigger();
        TestSupport::SaveScreenshot(QStringLiteral("import-help.png"));
        f->HelpImporteren->trigger();

        Modal::QueueDriver([](QDialog *m) {
            auto *map = qobject_cast<MapForm *>(m);
            ASSERT_NE(map, nullptr);
            map->List1->setCurrentRow(3); // Zakelijk
            map->Text1->setText(QStringLiteral("Mijn golflijn"));
            TestSupport::SaveScreenshot(QStringLiteral("mapform.png"));
            map->reject();
        });
        f->FileSave->trigger();

        // The band released: the viewport shows only the cut-out, on its dark backing.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(320, 210), f->Pic->mapToGlobal(QPointF(320, 210)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->Pic, &release);
        TestSupport::SaveScreenshot(QStringLiteral("import-uitsnede.png"));
        f->reject();
    });
    main->Achtergronds_Click(7);
}

} // namespace
