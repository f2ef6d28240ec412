// The picture import with a picture at 150 % and a band being drawn, its help
// page, the folder window that saves the picture as a background, and the
// viewport after a cut-out.
#include "Scenes.h"

#include "designer/Main.h"
#include "objectmakers/DialogForm.h"
#include "objectmakers/MapForm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MappenUi.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace {

void muis(PictureBox *pic, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF p)
{
    QMouseEvent e(type, p, pic->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(pic, &e);
}

const Scenes::Register importeren("import", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    const QString zakelijk = QDir(ctx.folder).filePath(QStringLiteral("Achtergronden/Zakelijk"));
    Modal::QueueDriver([&ctx, zakelijk](QDialog *d) {
        auto *f = static_cast<DialogForm *>(d);
        f->Dir1->setPath(zakelijk);
        f->List1->setCurrentItem(f->List1->findItems(QStringLiteral("Golflijn.jpg"), Qt::MatchExactly).value(0));
        f->SizePic[7]->trigger(); // "150%": larger than the viewport both ways
        f->HScroll1->setValue(1500);
        muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(40, 180));
        muis(f->Pic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(200, 250));
        muis(f->Pic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(460, 350));
        ctx.save(f, QStringLiteral("import"));

        f->HelpImporteren->trigger();
        ctx.save(f, QStringLiteral("import-help"));
        f->HelpImporteren->trigger();

        Modal::QueueDriver([&ctx](QDialog *m) {
            auto *map = static_cast<MapForm *>(m);
            map->List1->setCurrentItem(map->List1->findItems(QStringLiteral("Zakelijk"), Qt::MatchExactly).value(0));
            map->Text1->setText(QStringLiteral("Mijn golflijn"));
            ctx.save(map, QStringLiteral("import-mapform"));
            map->reject();
        });
        f->FileSave->trigger();

        // The band released: the viewport shows only the cut-out, on its dark backing.
        muis(f->Pic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(460, 350));
        ctx.save(f, QStringLiteral("import-uitsnede"));
        f->ExportKnop_Click();
    });
    main->Achtergronds_Click(7);
    ctx.save(main, QStringLiteral("import-op-kaart"));
});

} // namespace
