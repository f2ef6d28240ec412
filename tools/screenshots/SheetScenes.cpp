// The arrow window and the logo window with the shipped sheets, the picked
// arrow and the chosen logo on the card, and both windows without a sheet.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/ArrowForm.h"
#include "objectmakers/MediaForm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>

namespace {

void zonderBlad(Scenes::Context &ctx, const QString &blad)
{
    QFile::remove(QDir(ctx.folder).filePath(QStringLiteral("Data/") + blad));
}

const Scenes::Register pijlen("arrows", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<ArrowForm *>(d);
        ctx.save(f, QStringLiteral("arrowform"));
        // Rows of arrows, pins, flags and pointers as the view shows them.
        for (int rij : {4, 9, 11, 14, 16, ArrowForm::LaatsteRij}) {
            f->HScroll1->setValue(rij);
            ctx.save(f->Pic, QStringLiteral("arrowform-rij%1").arg(rij, 2, 10, QLatin1Char('0')));
        }
        // A south-east arrow turned a quarter clockwise: south-west.
        f->HScroll1->setValue(1);
        f->Pic_MouseDown(1, 0, 150, 50);
        f->RotatieKnop_Click();
        ctx.save(f, QStringLiteral("arrowform-gedraaid"));
        // A flag mirrored, handed over small.
        f->HScroll1->setValue(13);
        f->Pic_MouseDown(1, 0, 50, 50);
        f->MirrowKnop_Click();
        f->Option1[1]->setChecked(true);
        ctx.save(f, QStringLiteral("arrowform-vlag-klein"));
        f->ExportKnop_Click();
    });
    emit main->Knop[6]->Click();
    ctx.save(main, QStringLiteral("pijl-op-kaart"));

    zonderBlad(ctx, QStringLiteral("Arrows.arr"));
    Modal::QueueDriver([&ctx](QDialog *d) {
        ctx.save(d, QStringLiteral("arrowform-zonder-blad"));
        d->reject();
    });
    emit main->Knop[6]->Click();
});

const Scenes::Register logos("logos", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<MediaForm *>(d);
        ctx.save(f, QStringLiteral("mediaform"));
        f->HScroll1->setValue(12);
        ctx.save(f, QStringLiteral("mediaform-13"));
        f->ExportKnop_Click();
    });
    main->ToolsMedia->trigger();
    ctx.save(main, QStringLiteral("logo-op-kaart"));

    zonderBlad(ctx, QStringLiteral("logo.arr"));
    Modal::QueueDriver([&ctx](QDialog *d) {
        ctx.save(d, QStringLiteral("mediaform-zonder-blad"));
        d->reject();
    });
    main->ToolsMedia->trigger();
});

} // namespace
