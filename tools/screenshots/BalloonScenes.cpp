// The balloon window and the separator-line window with the shipped data.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/BallonForm.h"
#include "objectmakers/ScheidForm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>

namespace {

const Scenes::Register ballonnen("balloons", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    // The driver is queued before the button opens the modal window, and runs once that window is
    // showing; its steps save the plain window, a cloud variant, then a third balloon and export
    // it.
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<BallonForm *>(d);
        ctx.save(f, QStringLiteral("ballonform"));
        f->Knop_Click(2);
        f->HScroll1->setValue(230);
        f->VScroll1->setValue(140);
        f->FlipHorKnop_Click();
        ctx.save(f, QStringLiteral("ballonform-wolk"));
        f->Knop_Click(3);
        f->ExportKnop_Click();
    });
    emit main->Knop[1]->Click();
    // Saved after the click returns, showing the main window with the exported balloon.
    ctx.save(main, QStringLiteral("ballon-op-kaart"));
});

const Scenes::Register scheidingslijnen("separators", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<ScheidForm *>(d);
        ctx.save(f, QStringLiteral("scheidform"));
        f->Pic_Click(4);
        ctx.save(f, QStringLiteral("scheidform-tegel"));
        f->Option1[2]->setChecked(true);
        // Option1[2] is checked before Pic_Click(27), so this pick is made with that option on.
        f->Pic_Click(27);
        f->ExportKnop_Click();
    });
    main->ToolsScheidingslijnen->trigger();
    ctx.save(main, QStringLiteral("scheid-beeldvullend"));

    // Without its sheet.
    QFile::remove(QDir(ctx.folder).filePath(QStringLiteral("Data/Plaatjes.arr")));
    // The same window opened again after its sheet file is deleted; it is saved as it then appears
    // and closed without a choice.
    Modal::QueueDriver([&ctx](QDialog *d) {
        ctx.save(d, QStringLiteral("scheidform-zonder-blad"));
        d->reject();
    });
    main->ToolsScheidingslijnen->trigger();
});

} // namespace
