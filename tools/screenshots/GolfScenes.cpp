// The wave text window: as it opens from the text menu, and with circle text
// coloured by the bands and a rectangle marked round it.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Willekeur.h"
#include "textmakers/GolfForm.h"

#include <QMenu>

namespace {

const Scenes::Register golf("wavetext", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<GolfForm *>(d);
        ctx.save(f, QStringLiteral("golfform"));

        f->HScroll2->setSliderDown(true);
        f->HScroll2->setSliderPosition(120);
        f->HScroll2->setSliderDown(false);
        Willekeur::ZetReeks({0.5f}); // green bands
        emit f->KleurenKnop->Click();
        emit f->Pic->MouseDown(1, 0, 200, 10);
        emit f->Pic->MouseMove(1, 0, 480, 300);
        emit f->Pic->MouseUp(1, 0, 480, 300);
        ctx.save(f, QStringLiteral("golfform-circel"));
        f->reject();
    });
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Wave Tekst")); });
    ctx.main->Knop_Click(3);
});

} // namespace
