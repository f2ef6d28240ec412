// The polygon window with a filled hexagon in its drawing area, and the help
// window at its top and slid down to its end.
#include "Scenes.h"

#include "designer/HelpForm.h"
#include "designer/Main.h"
#include "objectmakers/PolyGonForm.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QComboBox>

namespace {

const Scenes::Register polygonen("polygon", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<PolyGonForm *>(d);
        ctx.save(f, QStringLiteral("polygonform"));
        f->Combo4->setCurrentIndex(2);
        f->Picture1_MouseDown(Vb::vbLeftButton, 0, 40, 20);
        f->Picture1_MouseMove(Vb::vbLeftButton, 0, 339, 300);
        f->Picture1_MouseUp(Vb::vbLeftButton, 0, 339, 300);
        f->lblColor_Click(11);
        f->Picture1_MouseDown(Vb::vbRightButton, 0, 190, 170);
        ctx.save(f, QStringLiteral("polygonform-zeshoek"));
        f->ExportKnop_Click();
    });
    ctx.main->Knop_Click(2);
    ctx.save(ctx.main, QStringLiteral("polygon-op-kaart"));
});

const Scenes::Register help("help", [](Scenes::Context &ctx) {
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<HelpForm *>(d);
        ctx.save(f, QStringLiteral("helpform"));
        // Slid up with the left button as far as it goes: the end of the text.
        f->SlidePic4_MouseDown(Vb::vbLeftButton, 0, 100, 300);
        f->SlidePic4_MouseMove(Vb::vbLeftButton, 0, 100, -1e6);
        ctx.save(f, QStringLiteral("helpform-einde"));
        f->OkKnop_Click();
    });
    ctx.main->Knop_Click(8);
});

} // namespace
