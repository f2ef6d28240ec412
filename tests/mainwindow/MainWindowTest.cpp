// The main window as a user meets it: its start state, where its controls
// stand, what every button and menu item reaches, and how it ends.
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "modules/LoadSaveMod.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Shell.h"
#include "support/EchteBerichten.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// Drives a freshly built Main through its controls and checks its start state, control geometry,
// hover captions, message boxes and the window names it asks Vensters for. SetUp installs the
// window observer before constructing Main, so any request made while Main starts is noted in
// gevraagd too. ScriptedDialogs queues answers for message boxes and records each request,
// watchNextPopup captures the next popup menu, and desktopOpens captures what is handed to the
// desktop. ShutdownTest reuses the fixture and reads the settings file that shutdown writes into
// folder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every window the main window asks for is noted; it must be one that
        // this build has, which opens, and the test closes it again at once.
        Vensters::ZetWaarnemer([this](const QString &naam) {
            gevraagd << naam;
            // Vensters::Namen() lists the names this build knows; for a known name a driver that
            // rejects the next modal dialog is queued, so the request returns instead of blocking
            // the test in a dialog loop.
            if (Vensters::Namen().contains(naam))
                Modal::QueueDriver([](QDialog *d) { d->reject(); });
            else
                ADD_FAILURE() << "the main window asks for \"" << naam.toStdString()
                              << "\", a window this build does not have";
        });
        // Built after the observer is installed, so windows asked for during construction are
        // checked as well.
        main = std::make_unique<Main>();
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so this watch is already in
        // place while main is torn down.
        TestSupport::InstallStrictWindowWatch();
        // Drops the opener set by desktopOpens, whose lambda captures this fixture and writes to
        // opened.
        Shell::SetOpener(nullptr);
    }
    // The menu shown by the next popup, answered without a choice.
    QMenu *shownPopup = nullptr;
    // Queues one answer for the next popup: it stores the shown QMenu in shownPopup and returns a
    // null action, so no menu item runs.
    void watchNextPopup()
    {
        Popup::QueueChoice([this](QMenu *m) {
            shownPopup = m;
            return static_cast<QAction *>(nullptr);
        });
    }
    // Writes straight into the image behind Pic's surface, converting c to QRgb, instead of going
    // through Main's drawing calls.
    void fillCanvas(Vb::Color c) { main->Pic->surface().image().fill(Vb::ToQRgb(c)); }
    // The desktop opens what it is handed, or (without a browser or viewer) nothing; `opened` notes it.
    void desktopOpens(bool opens)
    {
        // Each call appends what was handed over to opened and returns opens, so a test can check
        // both the argument and the path taken when nothing opens.
        Shell::SetOpener([this, opens](const QString &what) {
            opened << what;
            return opens;
        });
    }
    QStringList opened;

    // folder.file builds paths inside this folder; copyShipped places shipped folders such as Data
    // in it.
    TestSupport::TempProgramFolder folder;
    // Window names in the order they were asked for; tests clear it before a step whose requests
    // they count.
    QStringList gevraagd;
    // Declared last, so it is destroyed first, while gevraagd and folder still exist.
    std::unique_ptr<Main> main;
};

TEST_F(MainWindowTest, StartsWithOnlyTheTitlePanelAndHiddenWorkingControls)
{
    // isVisibleTo(main) does not depend on main itself being shown, so these checks work on a
    // window that was never shown.
    EXPECT_TRUE(main->Frame6->isVisibleTo(main.get()));
    for (FrameBox *f : {main->Frame6a, main->Frame6b, main->Frame6c, main->Frame6d})
        EXPECT_FALSE(f->isVisibleTo(main.get()));
    EXPECT_FALSE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_FALSE(main->TextLabel->isVisibleTo(main.get()));
    EXPECT_FALSE(main->Layer->Visible());
    EXPECT_FALSE(main->Gom->Visible());
    EXPECT_FALSE(main->VerLijn->Visible());
    EXPECT_FALSE(main->HorLijn->Visible());
    EXPECT_FALSE(main->PlaatsKnop->isVisibleTo(main.get()));
    EXPECT_EQ(main->Combo2->currentText(), QStringLiteral("2"));
    EXPECT_EQ(main->Combo3->currentText(), QStringLiteral("30"));
    EXPECT_EQ(main->Combo2->count(), 9);
    EXPECT_EQ(main->Combo3->itemText(8), QStringLiteral("90"));
    EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Informatie..."));
    EXPECT_EQ(main->Label11->Caption(), QStringLiteral("Info..."));
    EXPECT_EQ(main->Label12->Caption(), QStringLiteral("Afmeting kaart 85 x 55 mm"));
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("?"));
    EXPECT_FALSE(main->NaamKaart->isEnabled());
    EXPECT_EQ(main->TitelLabel->Caption(), QStringLiteral("Divudevuvove Bewerken"));
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("0 Bestanden"));
    EXPECT_EQ(main->Label28->Caption(), QStringLiteral("Rotatie (0º)"));
    EXPECT_EQ(main->Label5->Caption(), QStringLiteral("Transparantie (50%)"));
    EXPECT_EQ(main->Label10->Caption(), QStringLiteral("Breedte / Hoogte (50%)"));
    EXPECT_EQ(main->Label24->Caption(), QStringLiteral("Alphablend (lichter en Donker)"));
    EXPECT_EQ(main->CoorLabel->Caption(), QStringLiteral("0 x 0"));
    EXPECT_EQ(main->Check1->text(), QStringLiteral("Show Lijnen"));
    EXPECT_FALSE(main->Check1->isChecked());
    // Algemeen holds shared globals that other tests also set, so these checks read global state
    // rather than members of this Main.
    EXPECT_EQ(Algemeen::TekenModus, 0);
    EXPECT_EQ(Algemeen::GumGrootte, 20);
    EXPECT_EQ(Algemeen::RandKleurR, 180);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Divudevuvove"));
}

// By the fifteen-to-one ratio, Menupic's width of 1078 pixels corresponds to 1078 * 15 = 16170
// twips.
TEST_F(MainWindowTest, ControlsStandWhereTheTwipsTablePutsThem)
{
    // One pixel is 15 twips; positions are relative to each control's container.
    struct Case {
        QWidget *w;
        QRect px;
    } cases[] = {
        {main->Menupic, QRect(8, 8, 1078, 60)},
        {main->Menuknop[0], QRect(6, 6, 44, 44)},
        {main->Menuknop[3], QRect(156, 6, 44, 44)},
        {main->Menuknop[4], QRect(974, 6, 44, 44)},
        {main->Menuknop[5], QRect(1024, 6, 44, 44)},
        {main->Frame1, QRect(7, 70, 240, 496)},
        {main->Frame3, QRect(255, 70, 598, 417)},
        {main->Label1, QRect(12, 19, 574, 374)},
        {main->Pic, QRect(18, 26, 560, 360)},
        {main->Frame5, QRect(862, 70, 225, 496)},
        {main->Knop[0], QRect(14, 22, 44, 44)},
        {main->Knop[8], QRect(14, 438, 44, 44)},
        {main->Frame6, QRect(255, 488, 598, 78)},
        {main->Frame6d, QRect(255, 488, 598, 78)},
        {main->Frame2, QRect(7, 568, 240, 44)},
        {main->Frame4, QRect(255, 568, 832, 44)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.w->geometry(), c.px) << c.w->metaObject()->className();
    // Label2 entries stand 52 pixels apart vertically: index 3 is at y = 33 + 156 = 189.
    EXPECT_EQ(main->Label2[3]->pos(), QPoint(66, 33 + 52 * 3));
    EXPECT_EQ(main->Label11->pos(), QPoint(208, 34));
    EXPECT_EQ(main->InfoLabel->pos(), QPoint(10, 17));
    // The drawing surface has Pic's widget size, 560 x 360, which is 201600 pixels, the count the
    // new-design test expects to be white.
    EXPECT_EQ(main->Pic->surface().widthPx(), 560);
    EXPECT_EQ(main->Pic->surface().heightPx(), 360);
    // The labels of the right-hand bar: 16 pt in grey.
    EXPECT_EQ(main->Label2[0]->ForeColor(), RGB(120, 120, 120));
    // 16 pt at 96 dpi is 16 * 96 / 72 = 21.33 pixels, held as a pixel size of 21.
    EXPECT_EQ(main->Label2[0]->font().pixelSize(), 21);
    EXPECT_EQ(main->Label2[6]->Caption(), QStringLiteral("Pijlen en Pins"));
}

TEST_F(MainWindowTest, EveryBarButtonBringsBackTheTitlePanelAndReachesItsTarget)
{
    struct Case {
        int index;
        // Pointer to the Main member that holds the QMenu this button should show, or null when
        // the button should ask for the named window instead.
        QMenu *Main::*popup;
        const char *window;
    } cases[] = {
        {0, &Main::Backgrounds, nullptr}, {1, nullptr, "BallonForm"}, {2, nullptr, "PolyGonForm"},
        {3, &Main::Teksten, nullptr},     {4, &Main::Filteren, nullptr}, {5, nullptr, "ClipartForm"},
        {6, nullptr, "ArrowForm"},        {7, nullptr, "ConfigForm"},  {8, nullptr, "HelpForm"},
    };
    for (const Case &c : cases) {
        // Each round first puts the window in a worked-on state (title panel hidden, Frame6c
        // shown, TekenModus 3), so the checks show that the click undoes it.
        main->Frame6->hide();
        main->Frame6c->show();
        Algemeen::TekenModus = 3;
        gevraagd.clear();
        shownPopup = nullptr;
        if (c.popup)
            watchNextPopup();
        // Click is emitted directly, without a mouse event, so only the connected slots run.
        emit main->Knop[std::size_t(c.index)]->Click();
        EXPECT_TRUE(main->Frame6->isVisibleTo(main.get())) << c.index;
        EXPECT_FALSE(main->Frame6c->isVisibleTo(main.get())) << c.index;
        // Every bar button leaves TekenModus at 99, whatever it reaches.
        EXPECT_EQ(Algemeen::TekenModus, 99) << c.index;
        if (c.popup) {
            // (*main).*(c.popup) reads that member from this Main, so the popup must be the very
            // menu object the window owns.
            EXPECT_EQ(shownPopup, (*main).*(c.popup)) << c.index;
            // A popup answered with no choice runs no item, so no window may be asked for.
            EXPECT_TRUE(gevraagd.isEmpty()) << c.index;
        } else {
            EXPECT_EQ(gevraagd, QStringList{QString::fromLatin1(c.window)}) << c.index;
        }
    }
}

TEST_F(MainWindowTest, HelpMenuItemActsExactlyAsTheHelpButton)
{
    main->Frame6->hide();
    main->Frame6c->show();
    Algemeen::TekenModus = 4;
    // trigger() runs the action's connected slots at once, so the state can be checked on the next
    // line.
    main->HelpHelp->trigger();
    EXPECT_TRUE(main->Frame6->isVisibleTo(main.get()));
    EXPECT_FALSE(main->Frame6c->isVisibleTo(main.get()));
    EXPECT_EQ(Algemeen::TekenModus, 99);
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("HelpForm")});
}

TEST_F(MainWindowTest, KeepsItsSizeAndIsNotMaximised)
{
    // The controls stand at fixed places: a larger window would only show a bare area around them.
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    const QSize size = main->size();
    main->showMaximized();
    // Lets the events from the maximise request be handled before the size is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->size(), size);
    // A direct resize, 300 x 200 larger, must leave the size unchanged as well.
    main->resize(size + QSize(300, 200));
    EXPECT_EQ(main->size(), size);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, TheCategoryListOpensInItsOwnColours)
{
    // Closed and open, the list is light text on a very dark red.
    for (QWidget *w : {static_cast<QWidget *>(main->Combo1), static_cast<QWidget *>(main->Combo1->view())}) {
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(20, 0, 0)) << w->metaObject()->className();
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(250, 250, 250)) << w->metaObject()->className();
    }
}

TEST_F(MainWindowTest, HoverHintsAppearAndClear)
{
    // Expected InfoLabel captions in Knop index order 0 to 8.
    const char *hints[9] = {"Achtergronden openen, ontwerpen en importeren.",
                            "Tekstballonnetjes importeren.",
                            "Polygon objecten (3..20 hoeken)",
                            "Golvend en Circel tekst",
                            "Ontwerp bewerken met een aantal filters.",
                            "Cliparts openen en importeren naar het ontwerp.",
                            "Pijlen, Pins en Vlaggetjes",
                            "Instellingen",
                            "Beknopte uitleg bij dit programma"};
    for (int i = 0; i < 9; ++i) {
        emit main->Knop[std::size_t(i)]->MouseIn();
        EXPECT_EQ(main->InfoLabel->Caption(), QString::fromUtf8(hints[i]));
        // Hovering also turns the Label2 with the same index from grey (120, 120, 120) to black,
        // and leaving turns it back.
        EXPECT_EQ(main->Label2[std::size_t(i)]->ForeColor(), RGB(0, 0, 0));
        emit main->Knop[std::size_t(i)]->MouseOut();
        EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Informatie..."));
        EXPECT_EQ(main->Label2[std::size_t(i)]->ForeColor(), RGB(120, 120, 120));
    }
    // Captions of the top buttons Menuknop 0 to 5, shown in Label11 rather than InfoLabel.
    const char *top[6] = {"Nieuwe pelmorantje ontwerpen", "Opgeslagen pelmorantje openen", "Pelmorantje opslaan (Saven)",
                          "Pelmorantje afdrukken",        "About Me...",                   "Programma stoppen"};
    for (int i = 0; i < 6; ++i) {
        emit main->Menuknop[std::size_t(i)]->MouseIn();
        EXPECT_EQ(main->Label11->Caption(), QString::fromUtf8(top[i]));
        emit main->Menuknop[std::size_t(i)]->MouseOut();
        EXPECT_EQ(main->Label11->Caption(), QStringLiteral("Info..."));
    }
}

TEST_F(MainWindowTest, FileMenuItemsActAsTheTopButtons)
{
    // Records every message box request and answers them from its queue in order; here one vbNo is
    // queued for the new-design question.
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(Dialogs::vbNo);
    // With vbNo, FileNew asks for no window, which is why the expected list starts with OpenForm.
    main->FileNew->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Wil je een nieuw pelmorantje ontwerpen?"));
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Nieuw"));
    main->FileOpen->trigger();
    main->FileSave->trigger();
    main->FilePrint->trigger();
    // Menuknop 1 to 3 repeat the three file actions and Menuknop 4 asks for AboutForm, giving the
    // seven names in order.
    emit main->Menuknop[1]->Click();
    emit main->Menuknop[2]->Click();
    emit main->Menuknop[3]->Click();
    emit main->Menuknop[4]->Click();
    const QStringList expected = {"OpenForm", "SaveForm", "AfdrukForm", "OpenForm", "SaveForm", "AfdrukForm",
                                  "AboutForm"};
    EXPECT_EQ(gevraagd, expected);
}

TEST_F(MainWindowTest, ToolsMenuItemsEachOpenTheirWindow)
{
    for (QAction *a : {main->ToolsMarges, main->ToolsQrcode, main->ToolVector, main->ToolsSterren,
                       main->ToolsScheidingslijnen, main->ToolsMedia})
        a->trigger();
    const QStringList expected = {"MargeForm", "QRCodeForm", "BlackForm", "SterForm", "ScheidForm", "MediaForm"};
    EXPECT_EQ(gevraagd, expected);
}

TEST_F(MainWindowTest, TextMenuItemsOpenTheTextWindows)
{
    // Only these SoortTekst and AantalGraden entries are triggered; their windows must arrive in
    // gevraagd in this order.
    for (int i : {1, 3, 4, 6})
        main->SoortTekst[std::size_t(i)]->trigger();
    main->AantalGraden[1]->trigger();
    main->AantalGraden[2]->trigger();
    const QStringList expected = {"TextForm", "GolfForm", "ColorTekst", "SchaduwForm", "TextRotate", "RotateTekst"};
    EXPECT_EQ(gevraagd, expected);
}

TEST_F(MainWindowTest, ClockShowsDateAndTime)
{
    EXPECT_EQ(main->Timer1->interval(), 1000);
    EXPECT_TRUE(main->Timer1->isActive());
    // Called directly rather than waiting a second for the timer to fire.
    main->Timer1_Timer();
    // Two digits, two digits and four digits joined by hyphens, then an hour of one or two digits
    // and two-digit minutes and seconds, so an hour below ten may lack a leading zero.
    static const QRegularExpression clock(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} / \\d{1,2}:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(clock.match(main->KlokLabel->Caption()).hasMatch()) << main->KlokLabel->Caption().toStdString();
}

TEST_F(MainWindowTest, NewDesignYesClearsTheCanvasNoChangesNothing)
{
    TestSupport::ScriptedDialogs dialogs;
    fillCanvas(RGB(10, 20, 30));
    main->NaamKaart->setText(QStringLiteral("Visite"));
    // With vbNo, the canvas and the card name stay as they were, checked at pixel (100, 100).
    dialogs.answer(Dialogs::vbNo);
    emit main->Menuknop[0]->Click();
    EXPECT_EQ(PixelAt(main->Pic->surface().image(), 100, 100), RGB(10, 20, 30));
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("Visite"));

    // Stores the RGB(10, 20, 30) card as the undo copy before the next edit.
    main->BewaarUndo();
    fillCanvas(RGB(40, 50, 60));
    // Marks the design as changed, so the check after Yes shows that the new design clears the
    // flag.
    Algemeen::OntwerpGewijzigd = true;
    dialogs.answer(Dialogs::vbYes);
    emit main->Menuknop[0]->Click();
    // All 560 * 360 = 201600 pixels must be white.
    EXPECT_EQ(TestSupport::CountColour(main->Pic->surface().image(), RGB(255, 255, 255)), 560 * 360);
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("?"));
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    // Undo brings back the card before the last editing step, not the one before the new design.
    main->EditUndo->trigger();
    EXPECT_EQ(PixelAt(main->Pic->surface().image(), 5, 5), RGB(10, 20, 30));
}

TEST_F(MainWindowTest, UndoIsOneLevelAndTwiceIsOnce)
{
    fillCanvas(RGB(1, 2, 3));
    main->BewaarUndo();
    fillCanvas(RGB(4, 5, 6));
    main->EditUndo->trigger();
    EXPECT_EQ(PixelAt(main->Pic->surface().image(), 0, 0), RGB(1, 2, 3));
    // A second undo changes nothing: the single undo copy still holds the 1, 2, 3 card, in Pic
    // (checked at its far corner 559, 359) and in UndoPic.
    main->EditUndo->trigger();
    EXPECT_EQ(PixelAt(main->Pic->surface().image(), 559, 359), RGB(1, 2, 3));
    EXPECT_EQ(PixelAt(main->UndoPic->surface().image(), 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(main->EditUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
}

TEST_F(MainWindowTest, ClipboardGetsAnIndependentCopyAndTheUserIsTold)
{
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(Dialogs::vbOK);
    fillCanvas(RGB(200, 100, 50));
    main->EditKlemboord->trigger();
    // The canvas is painted black after the copy; the clipboard must still show the earlier
    // colour, so it holds its own image.
    fillCanvas(RGB(0, 0, 0));
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(560, 360));
    EXPECT_EQ(Vb::FromQRgb(copied.pixel(10, 10)), RGB(200, 100, 50));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("Afbeelding is gecopyeerd naar Clipboard en...\r\nbeschikbaar in diverse tekenprogramma's."));
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Divudevuvove"));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);
}

TEST_F(MainWindowTest, ScreenInformationAndDocuments)
{
    TestSupport::ScriptedDialogs dialogs;
    desktopOpens(true);
    // Puts the Data folder with the resolution document into the program folder before
    // Helpscreen[2] opens it.
    folder.copyShipped(QStringLiteral("Data"));
    // Two OK answers are queued, for the screen information box and the special characters box;
    // when the desktop opens what it is handed, Helpscreen[2] and HelpMeerSoftware ask nothing.
    dialogs.answer(Dialogs::vbOK);
    dialogs.answer(Dialogs::vbOK);
    main->Helpscreen[1]->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const QStringList lines = dialogs.requests[0].prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Schermresolutie... : 96 Dpi (Dots / Inch)"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Schermgrootte..... : ")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" Pixels")));
    EXPECT_EQ(lines[2], QString(42, QLatin1Char('-')));
    EXPECT_EQ(lines[6], QStringLiteral("Windows XP en Windows 7, 8 en 10."));
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral(" Scherminfo"));

    main->Helpscreen[2]->trigger();
    main->HelpMeerSoftware->trigger();
    // Both openings go through the opener: first the absolute path given by folder.file, then the
    // address that Main::MeerSoftwareAdres returns.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], folder.file(QStringLiteral("Data/Schermresolutie.pdf")));
    EXPECT_EQ(opened[1], Main::MeerSoftwareAdres());

    main->HelpSpecialeTekens->trigger();
    EXPECT_TRUE(dialogs.lastPrompt().startsWith(QStringLiteral("Bijzondere combinaties\r\n")));
}

TEST_F(MainWindowTest, APageOrDocumentThatCannotBeOpenedIsNamedForTheUser)
{
    // No web browser and no document viewer: the desktop opens nothing.
    TestSupport::ScriptedDialogs dialogs;
    desktopOpens(false);
    const QString pdf = folder.file(QStringLiteral("Data/Schermresolutie.pdf"));
    dialogs.answer(Dialogs::vbOK);
    // With the opener reporting failure, the address is shown in an OK-only box.
    main->HelpMeerSoftware->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("De pagina kon niet worden geopend. Typ dit adres in je webbrowser:\r\n"
                             "https://www.divudevuvove.nl/software"));
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Divudevuvove"));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);

    // The screen resolution document: missing, then there but without a viewer.
    for (bool present : {false, true}) {
        if (present)
            folder.copyShipped(QStringLiteral("Data"));
        dialogs.answer(Dialogs::vbOK);
        main->Helpscreen[2]->trigger();
        EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Het document kon niet worden geopend:\r\n") + pdf) << present;
    }
    // One message for the web page and one for each round: three requests.
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(opened, (QStringList{Main::MeerSoftwareAdres(), pdf})); // a missing file starts no viewer
}

TEST_F(MainWindowTest, StartReadsTheSettingsFileAndWritesOneWhenMissing)
{
    // The fixture's window found no file and wrote one with the start values.
    QFile f(folder.file(QStringLiteral("Divudevuvove.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // split on '\n' keeps each '\r' of a CR LF line end, which is why the expected lines end in
    // \r.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[3], QByteArray("300,300\r"));
    EXPECT_EQ(lines[4], QByteArray("30,30\r"));
    EXPECT_EQ(lines[5], QByteArray("4860,3150\r"));
}

// ---------------------------------------------------------------- shutdown

class ShutdownTest : public MainWindowTest {
protected:
    QByteArray settings() const
    {
        QFile f(folder.file(QStringLiteral("Divudevuvove.ini")));
        // An unreadable or missing file gives an empty array, so contains() is false and isEmpty()
        // is true.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ShutdownTest, EveryWayOutRunsTheSameShutdownOnce)
{
    // The three ways out: closing the window, the FileExit menu action and the stop button
    // Menuknop[5].
    const std::function<void(Main &)> ways[] = {
        [](Main &m) { m.close(); },
        [](Main &m) { m.FileExit->trigger(); },
        [](Main &m) { emit m.Menuknop[5]->Click(); },
    };
    for (const auto &way : ways) {
        // A new Main for each way, since the previous one is already shut down; it is shown so
        // that isVisible afterwards proves it was hidden.
        main = std::make_unique<Main>();
        main->show();
        TestSupport::ScriptedDialogs dialogs;
        // MargeBoven at 111 appears in the settings as "111,300", so the check below proves this
        // shutdown wrote the file.
        Algemeen::MargeBoven = 111;
        Algemeen::OntwerpGewijzigd = true;
        // vbNo answers the save question, so no save window is asked for.
        dialogs.answer(Dialogs::vbNo);
        way(*main);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Ontwerp is gewijzigd, wil je deze opslaan?"));
        EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Change"));
        // & 7 keeps the low bits, which pick the button set, and ignores icon and default-button
        // flags.
        EXPECT_EQ(dialogs.requests[0].buttons & 7, Dialogs::vbYesNo);
        EXPECT_TRUE(settings().contains("111,300"));
        EXPECT_FALSE(main->isVisible());
        EXPECT_FALSE(main->Timer1->isActive());
        // A second attempt runs nothing more.
        Algemeen::MargeBoven = 222;
        main->close();
        EXPECT_EQ(dialogs.requests.size(), 1u);
        EXPECT_FALSE(settings().contains("222"));
    }
}

// The red stop button after a change, with the real question: Escape and
// the question's close box are no answer, so the program stays open on the
// card as it is; Enter then chooses Ja and the save window opens.
TEST_F(ShutdownTest, TheSaveQuestionOfTheStopButtonWaitsForJaOrNee)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Painting through Main sets OntwerpGewijzigd, so the stop button will ask the save question.
    main->TekenOpKaart([](Vb::Surface &kaart) { kaart.image().fill(qRgb(200, 30, 90)); });
    ASSERT_TRUE(Algemeen::OntwerpGewijzigd);
    // The card as painted, compared after each way that must leave it as it is.
    const QImage kaart = main->Pic->surface().image();
    TestSupport::EchteBerichten echteBerichten;
    QStringList gebleven;
    // Runs once the question is open: it tries Escape and then the close box, noting each way
    // after which the question stays up and the window, card and changed flag are unchanged.
    TestSupport::WanneerOpen<QMessageBox>([&](QMessageBox *vraag) {
        const std::pair<const char *, std::function<void()>> wegen[] = {
            {"Escape", [vraag] { TestSupport::Toets(vraag, Qt::Key_Escape); }},
            {"the close box", [vraag] { TestSupport::SluitKnop(vraag); }},
        };
        for (const auto &[weg, doe] : wegen) {
            doe();
            // If a way closed the question, the handler returns early and gebleven lacks the
            // remaining names, so the expectation below fails.
            if (!vraag->isVisible())
                return;
            if (main->isVisible() && main->Pic->surface().image() == kaart && Algemeen::OntwerpGewijzigd)
                gebleven << QString::fromUtf8(weg);
        }
        TestSupport::Toets(vraag, Qt::Key_Return);
    });
    // A real mouse click, so the question runs in its own event loop while the handler acts on it.
    QTest::mouseClick(main->Menuknop[5], Qt::LeftButton);
    EXPECT_EQ(gebleven, (QStringList{QStringLiteral("Escape"), QStringLiteral("the close box")}));
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("SaveForm")});
    EXPECT_FALSE(main->isVisible());
}

TEST_F(ShutdownTest, UnchangedDesignAsksNothingAndYesOpensTheSaveWindow)
{
    TestSupport::ScriptedDialogs dialogs;
    Algemeen::OntwerpGewijzigd = false;
    // With no change recorded, close asks nothing.
    main->close();
    EXPECT_TRUE(dialogs.requests.empty());

    // A fresh Main, since the first one is shut down and a second close would run nothing.
    main = std::make_unique<Main>();
    gevraagd.clear();
    Algemeen::OntwerpGewijzigd = true;
    dialogs.answer(Dialogs::vbYes);
    main->close();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("SaveForm")});
    // Answering Yes opens SaveForm and still writes the settings file.
    EXPECT_FALSE(settings().isEmpty());
}

} // namespace
