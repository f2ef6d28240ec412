// The print window as it opens, and with the catalogue of all backgrounds
// chosen, which shows the longest note under the preview.
#include "Scenes.h"

#include "designer/Main.h"
#include "platform/Form.h"
#include "printing/AfdrukForm.h"

#include <QAction>
#include <QRadioButton>

namespace {

const Scenes::Register afdrukken("print", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<AfdrukForm *>(d);
        ctx.save(f, QStringLiteral("afdrukform"));
        f->Option1[3]->click();
        ctx.save(f, QStringLiteral("afdrukform-achtergronden"));
        f->CancelKnop_Click();
    });
    main->FilePrint->trigger();
});

} // namespace
