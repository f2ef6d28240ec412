// The QR-code window with a generated code, and the star window with its
// band and as an octagon.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "objectmakers/QRCodeForm.h"
#include "objectmakers/SterForm.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Each scene queues the dialog driver before it triggers the action that opens the window, then
// saves the main window once the trigger returns and the driver has ended with Export.
const Scenes::Register qrcode("qrcode", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    // ctx is captured by reference, so the driver has to run while this scene is still running,
    // because the Context lives only for one pass of the loop in main.
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<QRCodeForm *>(d);
        ctx.save(f, QStringLiteral("qrcodeform"));
        f->Text1->setText(QStringLiteral("https://www.voorbeeld.nl/visitekaartje"));
        f->Option1[2]->setChecked(true);
        f->Combo1->setCurrentIndex(2);
        f->HScroll1[2]->setValue(160);
        f->Text2->setText(QStringLiteral("Mijn kaartje"));
        // The answer is queued before Generate, so the next message box gets OK instead of the
        // fallback answer in main.
        ctx.answer(Dialogs::vbOK, QString());
        f->GenerateKnop_Click();
        ctx.save(f, QStringLiteral("qrcodeform-code"));
        f->ExportKnop_Click();
    });
    main->ToolsQrcode->trigger();
    ctx.save(main, QStringLiteral("qrcode-op-kaart"));
});

const Scenes::Register sterren("stars", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<SterForm *>(d);
        // The drag from (40,40) to (259,259) is emitted as picture-box signals, in press, move and
        // release order.
        emit f->Pic->MouseDown(Vb::vbLeftButton, 0, 40, 40);
        emit f->Pic->MouseMove(Vb::vbLeftButton, 0, 259, 259);
        emit f->Pic->MouseUp(Vb::vbLeftButton, 0, 259, 259);
        ctx.save(f, QStringLiteral("sterform"));
        f->HScroll1->setValue(139);
        f->Combo1->setCurrentIndex(3);
        ctx.save(f, QStringLiteral("sterform-achthoek"));
        f->ExportKnop_Click();
    });
    main->ToolsSterren->trigger();
    ctx.save(main, QStringLiteral("ster-op-kaart"));
});

} // namespace
