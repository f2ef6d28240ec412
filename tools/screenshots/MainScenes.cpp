// The main window: its effect panels with an effect applied, the library
// panel with a background placed, and the save and open windows.
#include "Scenes.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/OpenForm.h"
#include "designer/SaveForm.h"
#include "modules/Bibliotheek.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace {

// The menu argument is not used: the choice is queued by item text and made in whichever popup
// opens inside `open`, so it must be queued before `open` runs.
void kies(QMenu *, const QString &item, const std::function<void()> &open)
{
    Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
    open();
}

// A missing text gives index -1 and clears the combo.
void choose(QComboBox *combo, const QString &text) { combo->setCurrentIndex(combo->findText(text)); }
void choose(QListWidget *list, const QString &text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    // An absent text leaves the list's current item as it was.
    if (!items.isEmpty())
        list->setCurrentItem(items.front());
}

QImage achtergrond(const Scenes::Context &ctx, const char *name)
{
    // Names are relative to Achtergronden under the data folder, with ".jpg" appended:
    // "Zakelijk/Golflijn" reads Achtergronden/Zakelijk/Golflijn.jpg.
    return Beeldlezer::LeesAfbeelding(QDir(ctx.folder).filePath(QStringLiteral("Achtergronden/") +
                                                                  QString::fromLatin1(name) + QStringLiteral(".jpg")),
                                     Bibliotheek::PlaatjeGrens);
}

const Scenes::Register effecten("effects", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    // Gradient panel: two colours at 30 degrees.
    main->Achtergronds_Click(4);
    // Three HScroll2 and three HScroll3 values set the two colours of the gradient; HScroll8 sets
    // the 30 degree angle.
    main->HScroll2[0]->setValue(250);
    main->HScroll2[1]->setValue(200);
    main->HScroll2[2]->setValue(60);
    main->HScroll3[0]->setValue(30);
    main->HScroll3[1]->setValue(60);
    main->HScroll3[2]->setValue(150);
    main->HScroll8->setValue(30);
    ctx.save(main, QStringLiteral("effects-gradient"));
    // The same colours as concentric circles from the corners to the middle.
    kies(main->Gradientkleur, QStringLiteral("Circulair"), [main] { emit main->GradientKnop->Click(); });
    ctx.save(main, QStringLiteral("effects-gradient-circular"));

    // Fade and border panel: a background faded from the west, with a border.
    main->Pic->surface().setImage(achtergrond(ctx, "Zakelijk/Golflijn"));
    main->Achtergronds_Click(3);
    main->HScroll1->setValue(40);
    main->HScroll5->setValue(60);
    kies(main->Transparantie, QStringLiteral("West > Oost"), [main] { emit main->TransKnop->Click(); });
    // Queued before the border click so the question that button asks is answered with OK and
    // "10".
    ctx.answer(Dialogs::vbOK, QStringLiteral("10"));
    emit main->BorderKnop->Click();
    ctx.save(main, QStringLiteral("effects-fade-border"));

    // Alphablend panel: the background darkened toward a dark blue.
    main->Pic->surface().setImage(achtergrond(ctx, "Zakelijk/Golflijn"));
    kies(main->Filteren, QStringLiteral("Alphablend"), [main] { emit main->Knop[4]->Click(); });
    main->HScroll7[0]->setValue(20);
    main->HScroll7[1]->setValue(30);
    main->HScroll7[2]->setValue(90);
    main->HScroll6->setValue(140);
    ctx.save(main, QStringLiteral("effects-alphablend"));
});

const Scenes::Register bibliotheek("library", [](Scenes::Context &ctx) {
    Main *main = ctx.main;
    // A few designs to open: shipped backgrounds saved as cards.
    for (const char *name : {"Zakelijk/Golflijn", "Structuren/Marmer", "Verlopen/Zonsopkomst", "Zakelijk/Kader"})
        Bibliotheek::SchrijfOntwerp(achtergrond(ctx, name),
                                    QStringLiteral("Kaart ") + QFileInfo(QString::fromLatin1(name)).fileName());
    main->Achtergronds_Click(1);
    choose(main->Combo1, QStringLiteral("Zakelijk"));
    choose(main->List1, QStringLiteral("Golflijn"));
    // The yes answer is queued for the question the place button asks.
    ctx.answer(Dialogs::vbYes, QString());
    emit main->PlaatsKnop->Click();
    // After the Golflijn card is placed, the list selection moves to Kader, so the picture shows
    // one card placed and another selected.
    choose(main->List1, QStringLiteral("Kader"));
    ctx.save(main, QStringLiteral("library"));

    // Each driver is queued before the menu button that opens its window; both windows are
    // rejected, so nothing is saved or opened.
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<SaveForm *>(d);
        f->Text1->setText(QStringLiteral("Visitekaartje Jansen"));
        ctx.save(f, QStringLiteral("saveform"));
        f->reject();
    });
    emit main->Menuknop[2]->Click();
    Modal::QueueDriver([&ctx](QDialog *d) {
        auto *f = static_cast<OpenForm *>(d);
        // This selects one of the cards written at the start of this scene.
        choose(f->List1, QStringLiteral("Kaart Golflijn"));
        ctx.save(f, QStringLiteral("openform"));
        f->reject();
    });
    emit main->Menuknop[1]->Click();
});

} // namespace
