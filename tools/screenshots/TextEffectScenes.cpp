// The shadow text window and the rainbow text window, opened from the text
// menu, at opening and at work, and what they hand to the card.
#include "Scenes.h"

#include "designer/Main.h"
#include "designer/Selectiekader.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "textmakers/ColorTekst.h"
#include "textmakers/SchaduwForm.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

namespace {

// The steps are the same as open in the rotated-text scenes: the choice is queued first, then
// button 3 shows the text menu it is taken from.
void uitTekstMenu(Main *main, const QString &item)
{
    Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
    main->Knop_Click(3);
}

const Scenes::Register schaduw("shadowtext", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<SchaduwForm *>(d);
        ctx.save(f, QStringLiteral("schaduwform"));
        // The handlers are called directly rather than reached through mouse clicks on the
        // controls.
        f->Label1_Click(11);
        f->Option2[3]->setChecked(true);
        f->Check1[1]->setChecked(true);
        ctx.save(f, QStringLiteral("schaduwform-blauw-rechtsonder"));
        f->ExportKnop_Click();
    });
    uitTekstMenu(ctx.main, QStringLiteral("Schaduw Tekst"));
    ctx.save(ctx.main, QStringLiteral("schaduw-op-kaart"));
});

const Scenes::Register regenboog("rainbowtext", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<ColorTekst *>(d);
        ctx.save(f, QStringLiteral("colortekst"));
        f->HScroll1->setValue(150);
        f->OkKnop_Click();
        // The drag from (4,4) to (383,123) is emitted as picture-box signals, so no border offset
        // is added as markeer does.
        emit f->Pic->MouseDown(Vb::vbLeftButton, 0, 4, 4);
        emit f->Pic->MouseMove(Vb::vbLeftButton, 0, 383, 123);
        emit f->Pic->MouseUp(Vb::vbLeftButton, 0, 383, 123);
        ctx.save(f, QStringLiteral("colortekst-start"));
        f->ExportKnop_Click();
    });
    uitTekstMenu(ctx.main, QStringLiteral("Regenboog Tekst"));
    // The card is saved after the menu call returns, once the driver has ended with Export.
    ctx.save(ctx.main, QStringLiteral("regenboog-op-kaart"));
});

} // namespace
