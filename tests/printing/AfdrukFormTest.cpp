// The print window, opened over the card (from the main window in a few tests) and worked as a user would.
#include "PrintTestSupport.h"
#include "support/WegFixture.h"
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"
#include "printing/AfdrukForm.h"
#include "printing/MargeForm.h"
#include "printing/kern/Voorbeelden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace PrintTest;

namespace {

const Vb::Color Blauw = Vb::RGB(0, 0, 255);
const Vb::Color Wit = Vb::RGB(255, 255, 255);

// Each test gets a program folder holding the shipped backgrounds, a blue test card and scripted
// dialog answers. The main window exists only in tests that call metHoofdvenster. Otherwise the
// window is built or shown on its own.
class Afdrukvenster : public Fixture, protected TestSupport::MetHoofdvenster {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The shipped backgrounds are copied first because the catalogue option lists their
        // folders and EveryJobFromTheWindow counts their files.
        folder.copyShipped(QStringLiteral("Achtergronden"));
        opProefkaart();
        // The card is filled blue after opProefkaart has made it, so the preview tests can tell
        // card pixels (Blauw) from paper pixels (Wit).
        proefkaart->kaart().image().fill(Vb::ToQRgb(Blauw));
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the card goes before the fixture underneath
        // it.
        geenKaart();
        Fixture::TearDown();
    }
    // The real road: a blue card on the main window.
    void metHoofdvenster()
    {
        MetHoofdvenster::metHoofdvenster();
        // The main window's picture is filled blue as well, so a job started from its print button
        // prints the same blue card.
        main->Pic->surface().image().fill(Vb::ToQRgb(Blauw));
    }
    // Builds the window directly, without the modal path, so a test can set its controls and read
    // them back in sequence.
    std::unique_ptr<AfdrukForm> venster() { return std::make_unique<AfdrukForm>(); }
    // Opens the window (on the main window from its print button); the driver works it.
    void open(std::function<void(AfdrukForm *)> driver)
    {
        bool gereden = false;
        // The driver is queued before the window is shown, so it is waiting when the modal window
        // opens and can work it.
        Modal::QueueDriver([&](QDialog *d) {
            auto *f = qobject_cast<AfdrukForm *>(d);
            // A failed ASSERT returns from the lambda before gereden is set, so the EXPECT after
            // the opening also fails.
            ASSERT_NE(f, nullptr);
            gereden = true;
            driver(f);
        });
        // Menu button 3 of the main window opens this window the way the print button does;
        // without a main window it is shown modally on its own.
        if (main)
            main->Menuknop_Click(3);
        else
            Modal::Show(new AfdrukForm);
        EXPECT_TRUE(gereden);
    }
    // Reads one pixel of the preview surface as a Vb::Color, for comparison with Blauw, Wit or a
    // sample picture.
    static Vb::Color pixel(AfdrukForm &f, int x, int y) { return TestSupport::PixelAt(f.Picture1->surface().image(), x, y); }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Afdrukvenster, IsRegisteredAndOpensOnTheEnlargement)
{
    ASSERT_TRUE(Vensters::Bestaat(QStringLiteral("AfdrukForm")));
    auto f = venster();
    // With no installed printers set, the caption and the printer list name only the PDF printer.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Afdrukken (PDF-bestand)"));
    EXPECT_TRUE(f->Option1[0]->isChecked());
    // The calendar option's caption carries the current year, so the expected text is built from
    // today's date.
    EXPECT_EQ(f->Option1[4]->text(), QStringLiteral("Print Jaarkalender (%1)").arg(QDate::currentDate().year()));
    EXPECT_EQ(f->Option1[2]->text(), QStringLiteral("Print 10 pelmorantjes (Staand)"));
    EXPECT_TRUE(f->Check1->isHidden());
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_FALSE(f->Label3->isHidden());
    EXPECT_EQ(f->Label3->Caption(), AfdrukForm::PapierHint());
    EXPECT_EQ(f->Combo2->count(), 1);
    EXPECT_EQ(f->Combo2->currentText(), Printer::PdfPrinterName());
    // The card at (60, 450), 2700 x 1560 twips: pixels 4..183 across, 30..133 down.
    EXPECT_EQ(f->Picture1->surface().widthPx(), 188);
    EXPECT_EQ(f->Picture1->surface().heightPx(), 138);
    // At 15 twips a pixel, 60/15 = 4 and 2700/15 = 180, so the card covers x 4..183. Each corner
    // is checked, and one pixel beyond each edge must be paper.
    EXPECT_EQ(pixel(*f, 4, 30), Blauw);
    EXPECT_EQ(pixel(*f, 183, 133), Blauw);
    EXPECT_EQ(pixel(*f, 3, 30), Wit);
    EXPECT_EQ(pixel(*f, 184, 133), Wit);
    EXPECT_EQ(pixel(*f, 4, 29), Wit);
    EXPECT_EQ(pixel(*f, 4, 134), Wit);
}

TEST_F(Afdrukvenster, EachJobHasItsPreviewHintAndBorderSwitch)
{
    // Each case is one option: the preview's size, sample pixels that must be card or paper, and
    // whether the hint and the border switch show.
    const struct {
        int optie;
        int w, h;                  // the preview's size in pixels
        std::vector<QPoint> kaart; // card pixels
        std::vector<QPoint> wit;   // paper pixels
        bool hint, rand;
    } cases[] = {
        {1, 188, 138, {{9, 11}, {64, 48}, {67, 11}, {125, 91}, {180, 128}}, {{8, 11}, {65, 11}, {9, 49}, {181, 128}},
         true, true},
        {2, 140, 188, {{13, 13}, {68, 43}, {71, 13}, {71, 145}, {126, 175}}, {{12, 13}, {69, 13}, {13, 44}, {127, 175}},
         false, true},
        {4, 140, 188, {{10, 13}, {127, 85}}, {}, false, true},
    };
    auto f = venster();
    // The box is ticked once, before the loop. Each pass then checks that switching the option
    // keeps the tick.
    f->Check1->setChecked(true);
    for (const auto &c : cases) {
        // Option 1 lays nine cards on a landscape preview: x 9 and 64 are card, 8 and 65 are
        // paper, and the next card starts by x 67. Option 2 does the same on a portrait preview.
        f->Option1[c.optie]->setChecked(true);
        EXPECT_EQ(f->Picture1->surface().widthPx(), c.w) << c.optie;
        EXPECT_EQ(f->Picture1->surface().heightPx(), c.h) << c.optie;
        for (const QPoint &p : c.kaart)
            EXPECT_EQ(pixel(*f, p.x(), p.y()), Blauw) << c.optie << " " << p.x() << "," << p.y();
        for (const QPoint &p : c.wit)
            EXPECT_EQ(pixel(*f, p.x(), p.y()), Wit) << c.optie << " " << p.x() << "," << p.y();
        EXPECT_EQ(!f->Label3->isHidden(), c.hint) << c.optie;
        EXPECT_EQ(!f->Check1->isHidden(), c.rand) << c.optie;
        EXPECT_TRUE(f->Check1->isChecked()) << "the tick survives switching";
    }
    // The calendar page's picture under the card.
    const QImage kalender = Voorbeelden::Kalender();
    // The last case was option 4, so the preview now holds the calendar page. Its pixel at (70,
    // 150) must equal that of the sample calendar picture.
    EXPECT_EQ(pixel(*f, 70, 150), Vb::FromQRgb(kalender.pixel(70, 150)));
    // The catalogue: its picture, its hint, no border switch.
    f->Option1[3]->setChecked(true);
    EXPECT_EQ(f->Picture1->surface().widthPx(), 188);
    const QImage catalogus = Voorbeelden::Catalogus();
    // Only every fifth pixel is sampled. ASSERT stops at the first mismatch instead of reporting
    // thousands.
    for (int y = 0; y < catalogus.height(); y += 5)
        for (int x = 0; x < catalogus.width(); x += 5)
            ASSERT_EQ(pixel(*f, x, y), Vb::FromQRgb(catalogus.pixel(x, y))) << x << "," << y;
    EXPECT_TRUE(f->Check1->isHidden());
    EXPECT_EQ(f->Label3->Caption(), QStringLiteral("Bij het printen van alle achtergronden kan het even duren voordat "
                                                   "deze zijn afgedrukt. Per A4 worden er (8x7) 56 achtergronden geprint."));
    // Back to the enlargement: landscape again, the card where it belongs.
    f->Option1[2]->setChecked(true);
    f->Option1[0]->setChecked(true);
    EXPECT_EQ(pixel(*f, 4, 30), Blauw);
    EXPECT_EQ(pixel(*f, 60, 10), Wit);
    EXPECT_TRUE(f->Check1->isHidden());
}

TEST_F(Afdrukvenster, TheCatalogueOptionReadsTheCategoriesEveryTime)
{
    auto f = venster();
    f->Option1[3]->setChecked(true);
    EXPECT_EQ(f->Combo1->count(), 4);
    // The shipped backgrounds give four categories, and the first is selected.
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    QDir().mkpath(folder.file(QStringLiteral("Achtergronden/Eigen")));
    // Option 0 is chosen between the two selections of option 3: checking a radio button that is
    // already checked emits no toggle, so the list would not be refilled.
    f->Option1[0]->setChecked(true);
    f->Option1[3]->setChecked(true);
    ASSERT_EQ(f->Combo1->count(), 5);
    EXPECT_EQ(f->Combo1->itemText(0), QStringLiteral("Eigen"));
}

TEST_F(Afdrukvenster, ChoosingAPrinterMakesItTheProgramsPrinter)
{
    // The installed printers must be set before the window is built, because the list is filled
    // when the window opens. Two installed printers plus the PDF printer make three entries, and
    // index 1 is "Thuis".
    Printer::SetInstalledPrinters(QStringList{QStringLiteral("Kantoor"), QStringLiteral("Thuis")});
    auto f = venster();
    ASSERT_EQ(f->Combo2->count(), 3);
    EXPECT_EQ(printer().DeviceName(), Printer::PdfPrinterName()) << "filling the list chooses nothing";
    f->Combo2->setCurrentIndex(1);
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Thuis"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Afdrukken (Thuis)"));
    // A typed text selects no entry: the printer stays, the caption is rebuilt.
    printer().SelectPrinter(QStringLiteral("Kantoor"));
    f->Combo2->setEditText(QStringLiteral("iets anders"));
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Kantoor"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Afdrukken (Kantoor)"));
    // Destroys the window, so the next one fills its list anew and selects the current printer.
    f.reset();
    // The next opening shows the current printer.
    EXPECT_EQ(venster()->Combo2->currentText(), QStringLiteral("Kantoor"));
}

TEST_F(Afdrukvenster, NineCardsWithBordersFromThePrintButton)
{
    metHoofdvenster();
    open([](AfdrukForm *f) {
        QTest::mouseClick(f->Option1[1], Qt::LeftButton);
        QTest::mouseClick(f->Check1, Qt::LeftButton);
        QTest::mouseClick(f->PrintKnop, Qt::LeftButton);
    });
    // Nine pictures and nine grey boxes, one per card, show that the ticked border switch was
    // honoured. No question was asked because the nine cards fit.
    EXPECT_EQ(calls(QStringLiteral("PaintPicture")).size(), 9u);
    EXPECT_EQ(calls(QStringLiteral("Box")).size(), 9u);
    EXPECT_EQ(calls(QStringLiteral("Box")).at(0).colour, Vb::RGB(180, 180, 180));
    EXPECT_EQ(PdfPages(pdf()), 1);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(Afdrukvenster, EveryJobFromTheWindow)
{
    // The catalogue prints every shipped background; the first caption names the first of them.
    int shipped = 0;
    QString firstCaption;
    for (const Files::Entry &category : Files::Folders(folder.file(QStringLiteral("Achtergronden"))))
        for (const Files::Entry &file : Files::FilesIn(category.path, QStringLiteral("*.jpg"))) {
            if (firstCaption.isEmpty())
                firstCaption = category.name + QStringLiteral(" / ") + file.name;
            ++shipped;
        }
    ASSERT_GT(shipped, 0);
    ASSERT_LE(shipped, 56) << "the catalogue case expects one sheet";
    const struct {
        int optie;
        size_t plaatjes;
        QString eersteTekst;
    } cases[] = {
        {0, 1, QStringLiteral("Pelmorant / ")},
        {2, 10, QString()},
        {3, size_t(shipped), firstCaption},
        {4, 1, QStringLiteral(" %1 ").arg(QDate::currentDate().year())},
    };
    for (const auto &c : cases) {
        // Calls and the PDF are cleared before each job, so the counts and the page count belong
        // to that job alone.
        printer().ClearCalls();
        QFile::remove(pdf());
        if (c.optie == 3)
            dialogs.answer(Dialogs::vbYes); // only the catalogue asks first
        open([&](AfdrukForm *f) {
            f->Option1[c.optie]->setChecked(true);
            emit f->PrintKnop->Click();
        });
        EXPECT_EQ(calls(QStringLiteral("PaintPicture")).size(), c.plaatjes) << c.optie;
        const auto teksten = calls(QStringLiteral("Print"));
        // Option 2 has an empty expected caption, so only its picture count and page count are
        // checked.
        if (!c.eersteTekst.isEmpty()) {
            ASSERT_FALSE(teksten.empty()) << c.optie;
            EXPECT_TRUE(teksten[0].text.startsWith(c.eersteTekst)) << teksten[0].text.toStdString();
        }
        EXPECT_EQ(PdfPages(pdf()), 1) << c.optie;
    }
    // After the catalogue job, Algemeen::AantalAchtergronden holds the number of backgrounds it
    // found.
    EXPECT_EQ(Algemeen::AantalAchtergronden, shipped);
    // Only the catalogue asked, so its question is the first request. It names the counted total.
    EXPECT_EQ(dialogs.requests.at(0).prompt,
              QStringLiteral("Totaal %1 achtergronden gevonden,\r\nwil je verder gaan met afdrukken?").arg(shipped));
}

TEST_F(Afdrukvenster, CardsThatRunOffTheSheetArePrintedOnlyAfterYes)
{
    metHoofdvenster();
    // Ordinary margins set in the print settings window: A 10, B 12, C 3, D 3.
    Modal::QueueDriver([](QDialog *d) {
        auto *m = qobject_cast<MargeForm *>(d);
        ASSERT_NE(m, nullptr);
        for (const auto &[rij, mm] : {std::pair{0, "10"}, {1, "12"}, {2, "3"}, {3, "3"}})
            m->Combo1[std::size_t(rij)]->setEditText(QString::fromLatin1(mm));
        QTest::mouseClick(m->OkKnop, Qt::LeftButton);
    });
    main->ToolsMarges->trigger();
    // The top margin is stored as 684 twips. The y position of the tenth card below builds on that
    // value.
    ASSERT_EQ(Algemeen::MargeBoven, 684);

    // Ten on a portrait sheet: the fifth row runs past the bottom. "Nee" prints nothing.
    const QString vraag = QStringLiteral(
        "De kaartjes passen niet op het A4-vel: ze lopen over de rand van het papier.\r\n"
        "Verander bij Tools, \"Marges bij Afdrukken\": B (Topmarge), C (Tussenmarge Y) of Ho (Hoogte kaart).\r\n\r\n"
        "Toch afdrukken?");
    // Queues the answer, then prints ten cards on portrait paper. The window is hidden afterwards,
    // whichever answer is given.
    const auto tien = [this](int antwoord) {
        dialogs.answer(antwoord);
        open([](AfdrukForm *f) {
            QTest::mouseClick(f->Option1[2], Qt::LeftButton);
            QTest::mouseClick(f->PrintKnop, Qt::LeftButton);
            EXPECT_FALSE(f->isVisible());
        });
    };
    tien(Dialogs::vbNo);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, vraag);
    // The buttons are the sum of the Yes/No and exclamation flags.
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbYesNo + Dialogs::vbExclamation);
    EXPECT_EQ(dialogs.requests[0].title, Dialogs::ProgramTitle());
    EXPECT_TRUE(calls(QStringLiteral("PaintPicture")).empty());
    EXPECT_FALSE(QFile::exists(pdf())) << "no job";
    // "Ja" prints the sheet as it is.
    tien(Dialogs::vbYes);
    EXPECT_EQ(dialogs.requests.size(), 2u);
    ASSERT_EQ(calls(QStringLiteral("PaintPicture")).size(), 10u);
    // The tenth card sits in row index 4: 684 + 4 × (3135 + 171) = 684 + 13224 = 13908 twips.
    EXPECT_EQ(calls(QStringLiteral("PaintPicture")).back().y, 684 + 4 * (3135 + 171));
    EXPECT_EQ(PdfPages(pdf()), 1);

    // Nine on a landscape sheet fit with these settings: printed without a question.
    printer().ClearCalls();
    open([](AfdrukForm *f) {
        QTest::mouseClick(f->Option1[1], Qt::LeftButton);
        QTest::mouseClick(f->PrintKnop, Qt::LeftButton);
    });
    // No new request: the landscape sheet of nine fits, so no question was asked.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(calls(QStringLiteral("PaintPicture")).size(), 9u);
}

TEST_F(Afdrukvenster, CancelAndTheCloseBoxPrintNothing)
{
    Printer::SetInstalledPrinters(QStringList{QStringLiteral("Kantoor"), QStringLiteral("Thuis")});
    open([](AfdrukForm *f) {
        f->Combo2->setCurrentIndex(1);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    open([](AfdrukForm *f) { f->close(); });
    EXPECT_TRUE(calls(QStringLiteral("PaintPicture")).empty());
    EXPECT_FALSE(QFile::exists(pdf()));
    // Choosing in the list sets the program's printer at once, so Cancel does not undo it.
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Thuis")) << "the choice stays as it was made";
}

TEST_F(Afdrukvenster, AFailingPrinterIsReportedAndTheProgramGoesOn)
{
    // With one installed printer, index 0 is "Kapot" and index 1 is the PDF printer. The OK answer
    // is queued for the error message.
    Printer::SetInstalledPrinters(QStringList{QStringLiteral("Kapot")});
    dialogs.answer(Dialogs::vbOK);
    open([](AfdrukForm *f) {
        f->Combo2->setCurrentIndex(0);
        emit f->PrintKnop->Click();
    });
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].prompt.startsWith(QStringLiteral("Afdrukken is mislukt")))
        << dialogs.requests[0].prompt.toStdString();
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbExclamation);
    // The PDF printer still works afterwards.
    open([](AfdrukForm *f) {
        f->Combo2->setCurrentIndex(1);
        emit f->PrintKnop->Click();
    });
    // No second message: the earlier failure left the PDF printer usable.
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(PdfPages(pdf()), 1);
}
