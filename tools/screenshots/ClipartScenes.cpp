// The clipart window and the line-art window with the shipped data.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/BlackForm.h"
#include "objectmakers/ClipartForm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {

void muis(QWidget *w, QEvent::Type type, Qt::MouseButtons held, QPoint p)
{
    // A move event carries no button of its own, only the buttons held; press and release use the
    // left button.
    const Qt::MouseButton knop = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Coordinates are local to w; the global position is derived from them so both stay
    // consistent.
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), knop, held, Qt::NoModifier);
    // sendEvent delivers at once, so the widget has handled the event before the next line runs.
    QApplication::sendEvent(w, &e);
}

// If the name is absent, findText gives -1 and the combo ends up with no selection.
void kiesStrip(ClipartForm *f, const QString &naam) { f->Combo1->setCurrentIndex(f->Combo1->findText(naam)); }

const Scenes::Register cliparts("cliparts", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<ClipartForm *>(d);
        kiesStrip(f, QStringLiteral("Kantoor.clp"));
        muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, {60, 60}); // the camera
        ctx.save(f, QStringLiteral("clipartform"));
        kiesStrip(f, QStringLiteral("Natuur.clp"));
        muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, {170, 60}); // the sunflower
        f->HorKnop_Click();
        f->GrijsKnop_Click();
        ctx.save(f, QStringLiteral("clipartform-grijs"));
        kiesStrip(f, QStringLiteral("Vervoer.clp"));
        muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, {60, 60}); // the car
        // The answer is queued before BWKnop_Click so the question that button asks gets 1 and
        // "120".
        ctx.answer(1, QStringLiteral("120"));
        f->BWKnop_Click();
        ctx.save(f, QStringLiteral("clipartform-zwartwit"));
        f->ExportKnop_Click();
    });
    // Opening the clipart window runs the driver queued above; when it returns, the exported
    // result is on the main window.
    emit ctx.main->Knop[5]->Click();
    ctx.save(ctx.main, QStringLiteral("clipart-op-kaart"));
});

const Scenes::Register lijnwerk("lineart", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<BlackForm *>(d);
        ctx.save(f, QStringLiteral("blackform"));
        f->List1->setCurrentItem(f->List1->findItems(QStringLiteral("Vervoer"), Qt::MatchExactly).front());
        // The list is scrolled before the band is drawn, so the band starts at scrolled
        // coordinates.
        f->VScroll->setValue(20);
        muis(f->Pic, QEvent::MouseButtonPress, Qt::LeftButton, {20, 40});
        muis(f->Pic, QEvent::MouseMove, Qt::LeftButton, {215, 200});
        // Saved between the move and the release, while the band is still on screen.
        ctx.save(f, QStringLiteral("blackform-band"));
        muis(f->Pic, QEvent::MouseButtonRelease, Qt::NoButton, {215, 200});
        // The same press, move, save, release pattern, this time on the copy, dragging the eraser
        // 30 px to the right.
        muis(f->CopyPic, QEvent::MouseButtonPress, Qt::LeftButton, {120, 130});
        muis(f->CopyPic, QEvent::MouseMove, Qt::LeftButton, {150, 130});
        ctx.save(f, QStringLiteral("blackform-gum"));
        muis(f->CopyPic, QEvent::MouseButtonRelease, Qt::NoButton, {150, 130});
        // The eraser pointer, eight times enlarged: a picture of a window leaves the pointer out.
        QLabel wijzer;
        wijzer.setPixmap(f->GumCursor.pixmap().scaled(256, 256));
        // A white backing, so the cursor's transparent parts come out white in the saved picture.
        wijzer.setStyleSheet(QStringLiteral("background: white"));
        wijzer.resize(256, 256);
        ctx.save(&wijzer, QStringLiteral("blackform-gumwijzer"));
        f->ExportKnop_Click();
    });
    ctx.main->ToolVector->trigger();
    ctx.save(ctx.main, QStringLiteral("lijnwerk-op-kaart"));

    // Without its folder.
    QDir(QDir(ctx.folder).filePath(QStringLiteral("Vectors"))).removeRecursively();
    // The window opened again once the Vectors folder is gone, saved as it appears and closed.
    Modal::QueueDriver([&ctx](QDialog *d) {
        ctx.save(d, QStringLiteral("blackform-zonder-map"));
        d->reject();
    });
    ctx.main->ToolVector->trigger();
});

} // namespace
