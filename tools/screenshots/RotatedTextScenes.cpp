// The two rotated-text windows, opened from the text menu: at opening, at
// 90 degrees, and a marked part placed on the card.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "textmakers/RotateTekst.h"
#include "textmakers/TextRotate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The menu choice is queued before the click on button 3, which opens the menu that the choice is
// picked from.
void open(Main *main, const QString &item)
{
    Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
    main->Knop_Click(3);
}

// A left drag over the drawing area, from one point of its picture to another.
void markeer(PictureBox *vlak, QPoint van, QPoint naar)
{
    // Points are given in picture coordinates, and shifting them by borderStyle() on both axes
    // turns them into widget coordinates, so with a value of 1 the start (40,10) becomes (41,11).
    const QPoint rand(vlak->borderStyle(), vlak->borderStyle());
    const auto muis = [vlak](QEvent::Type type, QPointF p, Qt::MouseButton knop, Qt::MouseButtons vast) {
        QMouseEvent e(type, p, vlak->mapToGlobal(p), knop, vast, Qt::NoModifier);
        QApplication::sendEvent(vlak, &e);
    };
    // This follows Qt's rules for button and buttons: the press and the release name the left
    // button as the one changing, the move names none while the left stays held, and only the
    // release leaves nothing held.
    muis(QEvent::MouseButtonPress, van + rand, Qt::LeftButton, Qt::LeftButton);
    muis(QEvent::MouseMove, naar + rand, Qt::NoButton, Qt::LeftButton);
    muis(QEvent::MouseButtonRelease, naar + rand, Qt::LeftButton, Qt::NoButton);
}

const Scenes::Register rotatie360("rotatetekst", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<RotateTekst *>(d);
        ctx.save(f, QStringLiteral("rotatetekst"));
        // Six presses of Start give the state saved as rotatetekst-90, and two more presses follow
        // after the settings below change.
        for (int druk = 0; druk < 6; ++druk)
            emit f->StartKnop->Click();
        ctx.save(f, QStringLiteral("rotatetekst-90"));
        f->Check1->setChecked(true);
        f->Check3->setChecked(true);
        f->HScroll1[2]->setValue(160);
        f->Combo1->setCurrentIndex(20);
        emit f->StartKnop->Click();
        emit f->StartKnop->Click();
        // The marking uses real mouse events sent through markeer rather than emitted signals, so
        // the window's own event handling does it.
        markeer(f->Pic, {40, 10}, {240, 240});
        ctx.save(f, QStringLiteral("rotatetekst-band"));
        f->ExportKnop_Click();
    });
    open(ctx.main, QStringLiteral("360 Graden"));
    ctx.save(ctx.main, QStringLiteral("rotatetekst-op-kaart"));
});

const Scenes::Register rotatie90("textrotate", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<TextRotate *>(d);
        ctx.save(f, QStringLiteral("textrotate"));
        f->HScroll1->setValue(900);
        ctx.save(f, QStringLiteral("textrotate-90"));
        f->HScroll1->setValue(300);
        f->HScroll2[0]->setValue(180);
        f->Check1[3]->setChecked(true);
        f->Check2->setChecked(true);
        // Marks from (0,100) to (379,339) of the picture, after the sliders and check boxes have
        // been set.
        markeer(f->Pic, {0, 100}, {379, 339});
        ctx.save(f, QStringLiteral("textrotate-band"));
        f->ExportKnop_Click();
    });
    open(ctx.main, QStringLiteral("90 Graden"));
    ctx.save(ctx.main, QStringLiteral("textrotate-op-kaart"));
});

} // namespace
