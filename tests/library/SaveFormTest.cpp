// The save window driven as a user: the name, the bitmap in the designs
// folder, the progress bar and the messages.
#include "LibraryFixture.h"
#include "designer/OpenForm.h"
#include "designer/SaveForm.h"
#include "button/VistaButton.h"
#include "modules/Bibliotheek.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "support/EchteBerichten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

using namespace LibraryTest;
using Bibliotheek::OntwerpGrens;

namespace {

const QString NaamVragen = QStringLiteral("Naam invullen voor het ontwerp a.u.b...");
const QString Mislukt = QStringLiteral("Fout bij het opslaan van het ontwerp...");

class SaveFormTest : public OpDeMappen {
protected:
    // Opens the save window from the top bar; the driver works it.
    void opslaan(const std::function<void(SaveForm *)> &driver) { werk<SaveForm>(2, driver); }
    QStringList ontwerpen() const
    {
        return QDir(folder.file(QStringLiteral("Ontwerpen"))).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(SaveFormTest, RoundTripOfRandomPixels)
{
    metHoofdvenster();
    const QImage card = Ruis(560, 360, 42);
    zetKaart(card);
    Algemeen::OntwerpGewijzigd = true;
    bool closed = false;
    opslaan([&](SaveForm *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Ontwerp Opslaan"));
        EXPECT_EQ(f->Text1->text(), QStringLiteral("?")); // a new design
        EXPECT_EQ(f->Label1->Caption(), QStringLiteral("0%"));
        f->Text1->setText(QStringLiteral("Kaart 1"));
        emit f->SaveKnop->Click();
        closed = !f->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("?")); // saving does not name the card
    ASSERT_EQ(ontwerpen(), QStringList{QStringLiteral("Kaart 1.bmp")});

    // Other programs read it as a 24-bit bitmap of the card.
    QImageReader reader(ontwerp(QStringLiteral("Kaart 1.bmp")));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    EXPECT_EQ(reader.size(), QSize(560, 360));

    // A new card, then the design opened again.
    zetKaart(Effen(560, 360, qRgb(255, 255, 255)));
    main->BewaarUndo();
    Algemeen::OntwerpGewijzigd = true;
    werk<OpenForm>(1, [](OpenForm *f) {
        f->List1->setCurrentRow(0);
        emit f->OkKnop->Click();
    });
    EXPECT_EQ(kaart(), card);
    EXPECT_EQ(main->UndoPic->surface().image(), card);
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("Kaart 1"));
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

// A new design is offered as "?", marked: the name the user types replaces it.
TEST_F(SaveFormTest, TheNameTypedForANewDesignIsTheName)
{
    metHoofdvenster();
    ASSERT_EQ(main->NaamKaart->text(), QStringLiteral("?"));
    opslaan([](SaveForm *f) {
        ASSERT_TRUE(TestSupport::Activeer(f));
        ASSERT_EQ(QApplication::focusWidget(), f->Text1);
        EXPECT_EQ(f->Text1->text(), QStringLiteral("?"));
        EXPECT_EQ(f->Text1->selectedText(), QStringLiteral("?"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Test"));
        QTest::mouseClick(f->SaveKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(ontwerpen(), QStringList{QStringLiteral("Test.bmp")});
}

TEST_F(SaveFormTest, RefusesAnEmptyBlankOrUnnamedName)
{
    for (const QString &naam : {QString(), QStringLiteral("   "), QStringLiteral("?")}) {
        dialogs.requests.clear();
        dialogs.answer(Dialogs::vbOK);
        Algemeen::OntwerpGewijzigd = true;
        opslaan([&](SaveForm *f) {
            f->Text1->setText(naam);
            emit f->SaveKnop->Click();
            verwachtVraag(1, NaamVragen, Dialogs::ProgramTitle(), Dialogs::vbOKOnly);
            EXPECT_EQ(f->Text1->text(), QString());
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(f->Text1->isHidden());
            f->reject();
        });
        EXPECT_TRUE(Algemeen::OntwerpGewijzigd) << naam.toStdString();
        EXPECT_TRUE(ontwerpen().isEmpty()) << naam.toStdString();
    }
}

TEST_F(SaveFormTest, FailuresKeepTheWindowOpenAndWriteNothingOutsideTheFolder)
{
    // A name beginning with "." would be a hidden file that no list ever shows again.
    const QString names[] = {QStringLiteral("a/b"), QStringLiteral("../Buiten"), QStringLiteral("x\\y"),
                             QStringLiteral("."), QStringLiteral(".."), QStringLiteral(".geheim")};
    for (const QString &naam : names) {
        dialogs.requests.clear();
        dialogs.answer(Dialogs::vbOK);
        Algemeen::OntwerpGewijzigd = true;
        const int pointer = Screen::MousePointer();
        opslaan([&](SaveForm *f) {
            f->Text1->setText(naam);
            emit f->SaveKnop->Click();
            verwachtVraag(1, Mislukt, Dialogs::ProgramTitle(), Dialogs::vbOKOnly);
            EXPECT_FALSE(f->Text1->isHidden());
            EXPECT_TRUE(f->Bar->isHidden());
            EXPECT_EQ(f->Label1->Caption(), QStringLiteral("0%"));
            EXPECT_EQ(f->Text1->text(), naam);
            EXPECT_EQ(f->result(), 0);
        });
        EXPECT_EQ(Screen::MousePointer(), pointer);
        EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    }
    EXPECT_TRUE(ontwerpen().isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Divudevuvove.ini")});

    // Without the designs folder.
    QDir(folder.file(QStringLiteral("Ontwerpen"))).removeRecursively();
    dialogs.requests.clear();
    dialogs.answer(Dialogs::vbOK);
    opslaan([&](SaveForm *f) {
        f->Text1->setText(QStringLiteral("Kaart"));
        emit f->SaveKnop->Click();
        EXPECT_EQ(dialogs.lastPrompt(), Mislukt);
    });
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("Ontwerpen"))).exists());
}

TEST_F(SaveFormTest, ADesignSavedUnderItsOwnNameReplacesItsOwnFile)
{
    // Opened as HOOFDLETTERS.BMP, offered under its name, saved: one file, the new card.
    Schrijf(ontwerp(QStringLiteral("HOOFDLETTERS.BMP")), Bibliotheek::BmpBytes(Effen(560, 360, qRgb(1, 2, 3))));
    werk<OpenForm>(1, [](OpenForm *f) {
        f->List1->setCurrentRow(0);
        emit f->OkKnop->Click();
    });
    ASSERT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("HOOFDLETTERS"));
    const QImage card = Ruis(560, 360, 7);
    zetKaart(card);
    opslaan([](SaveForm *f) {
        EXPECT_EQ(f->Text1->text(), QStringLiteral("HOOFDLETTERS"));
        emit f->SaveKnop->Click();
    });
    EXPECT_EQ(ontwerpen(), QStringList{QStringLiteral("HOOFDLETTERS.BMP")});
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(ontwerp(QStringLiteral("HOOFDLETTERS.BMP")), OntwerpGrens), card);
}

TEST_F(SaveFormTest, ADesignFileThatIsALinkIsNotWrittenThrough)
{
    QTemporaryDir elders;
    const QString doel = QDir(elders.path()).filePath(QStringLiteral("iets.bmp"));
    Schrijf(doel, "van iemand anders");
    ASSERT_TRUE(QFile::link(doel, ontwerp(QStringLiteral("Link.bmp"))));
    dialogs.answer(Dialogs::vbOK);
    opslaan([](SaveForm *f) {
        f->Text1->setText(QStringLiteral("Link"));
        emit f->SaveKnop->Click();
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_EQ(dialogs.lastPrompt(), Mislukt);
    QFile f(doel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("van iemand anders"));
    EXPECT_TRUE(QFileInfo(ontwerp(QStringLiteral("Link.bmp"))).isSymLink());
}

TEST_F(SaveFormTest, TheProgressWaitsItsStepsAndRunsTo100WithTheFileAlreadyComplete)
{
    const QImage card = Ruis(560, 360, 5);
    zetKaart(card);
    // What the window shows in each wait: its percentage, the green part of the bar, the pointer.
    struct Stand {
        QString caption;
        int groen;
        int pointer;
        bool barShown, nameHidden, bezig;
    };
    std::vector<Stand> standen;
    bool compleetVoorDeEersteWacht = false;
    int accepted = -1, binnen = 0;
    opslaan([&](SaveForm *f) {
        f->Text1->setText(QStringLiteral("Voortgang"));
        binnen = f->Bar->surface().image().width(); // the bar clips what runs past its right edge
        wachttijden.tijdens = [&] {
            const QImage bar = f->Bar->surface().image();
            int groen = 0;
            while (groen < bar.width() && TestSupport::PixelAt(bar, groen, 9) == Vb::RGB(0, 240, 0))
                ++groen;
            if (standen.empty())
                compleetVoorDeEersteWacht =
                    Beeldlezer::LeesAfbeelding(ontwerp(QStringLiteral("Voortgang.bmp")), OntwerpGrens) == card;
            standen.push_back({f->Label1->Caption(), groen, Screen::MousePointer(), !f->Bar->isHidden(),
                               f->Text1->isHidden(), f->Bezig()});
        };
        emit f->SaveKnop->Click();
        accepted = f->result();
    });
    EXPECT_EQ(accepted, int(QDialog::Accepted));

    // 171 steps of 0.02 seconds, from 0 % up to 97 %, then "100%" for half a second: 3.92 seconds.
    std::vector<float> verwacht(171, 0.02f);
    verwacht.push_back(0.5f);
    EXPECT_EQ(wachttijden.gevraagd, verwacht);
    EXPECT_NEAR(wachttijden.totaal(), 3.92, 1e-5);
    ASSERT_EQ(standen.size(), 172u);
    for (std::size_t i = 0; i < standen.size(); ++i) {
        const Stand &s = standen[i];
        const int x = 2 * int(i);
        const QString caption =
            i < 171 ? QString::number(Vb::CLng(x / 3.5)) + QLatin1Char('%') : QStringLiteral("100%");
        EXPECT_EQ(s.caption, caption) << i;
        EXPECT_EQ(s.groen, std::min(std::min(x, 340) + 1, binnen)) << i;
        EXPECT_EQ(s.pointer, Screen::vbHourglass) << i;
        EXPECT_TRUE(s.barShown && s.nameHidden && s.bezig) << i;
    }
    EXPECT_TRUE(compleetVoorDeEersteWacht);
    EXPECT_EQ(standen[170].caption, QStringLiteral("97%"));
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(SaveFormTest, TheButtonsAndCloseBoxDoNothingWhileTheProgressRuns)
{
    QImage card = Ruis(560, 360, 5);
    zetKaart(card);
    // An opened design is offered under its own name and replaces its own file.
    proefkaart->zetNaam(QStringLiteral("Oud"));
    Schrijf(ontwerp(QStringLiteral("Oud.bmp")), "vorige versie");
    int pogingen = 0, accepted = -1;
    opslaan([&](SaveForm *f) {
        EXPECT_EQ(f->Text1->text(), QStringLiteral("Oud"));
        // A second click, Annuleren and the close box in every wait: each one
        // handled by the event loop while the progress runs.
        wachttijden.tijdens = [&] {
            EXPECT_TRUE(f->Bezig());
            ++pogingen;
            emit f->SaveKnop->Click();
            emit f->CancelKnop->Click();
            f->close();
            f->reject();
            EXPECT_TRUE(f->isVisible());
        };
        emit f->SaveKnop->Click();
        accepted = f->result();
    });
    EXPECT_EQ(accepted, int(QDialog::Accepted));
    EXPECT_EQ(pogingen, 172); // one run: a second click started none
    EXPECT_EQ(wachttijden.gevraagd.size(), 172u);
    EXPECT_EQ(ontwerpen(), QStringList{QStringLiteral("Oud.bmp")});
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(ontwerp(QStringLiteral("Oud.bmp")), OntwerpGrens), card);
}

TEST_F(SaveFormTest, AFullDiskShowsTheFailureAndKeepsTheOldDesign)
{
    Schrijf(ontwerp(QStringLiteral("Kaart.bmp")), Bibliotheek::BmpBytes(Effen(560, 360, qRgb(1, 2, 3))));
    zetKaart(Ruis(560, 360, 9));
    Algemeen::OntwerpGewijzigd = true;
    dialogs.answer(Dialogs::vbOK);
    opslaan([&](SaveForm *f) {
        f->Text1->setText(QStringLiteral("Kaart"));
        {
            VolleSchijf vol(100000);
            emit f->SaveKnop->Click();
        }
        EXPECT_EQ(dialogs.lastPrompt(), Mislukt);
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    EXPECT_EQ(ontwerpen(), QStringList{QStringLiteral("Kaart.bmp")});
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(ontwerp(QStringLiteral("Kaart.bmp")), OntwerpGrens),
              Effen(560, 360, qRgb(1, 2, 3)));
}

TEST_F(SaveFormTest, ShutdownOpensTheSaveWindowWhenAnsweredYes)
{
    metHoofdvenster();
    Algemeen::OntwerpGewijzigd = true;
    dialogs.answer(Dialogs::vbYes);
    bool opened = false;
    Modal::QueueDriver([&](QDialog *d) {
        opened = qobject_cast<SaveForm *>(d) != nullptr;
        d->reject(); // Annuleren: nothing written
    });
    main->Afsluiten();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ontwerpen().isEmpty());
}

// The program stopped after a change (the red stop button, or Bestand > Exit),
// and the main window closed by the window system (its close box, the window
// manager) while the exit question is up, and again while the save window
// that Ja opens is up: no such close ends the program, answers the question
// or ends the save window. The card is saved or not as the user then answers.
struct SluitenAchterDeVraag {
    const char *naam;
    bool viaMenu;         // Bestand > Exit, else the stop button
    bool sluitBijVraag;   // the main window closed while the question is up
    bool ja;              // the answer
    bool sluitBijOpslaan; // the main window closed while the save window is up
    bool opslaan;         // Opslaan pressed there, else Annuleren
};

// A failed case names itself.
void PrintTo(const SluitenAchterDeVraag &g, std::ostream *os) { *os << g.naam; }

class ExitQuestionTest : public SaveFormTest, public ::testing::WithParamInterface<SluitenAchterDeVraag> {};

TEST_P(ExitQuestionTest, ClosingTheMainWindowBehindItAnswersNothing)
{
    const SluitenAchterDeVraag &g = GetParam();
    metHoofdvenster();
    const QImage card = Ruis(560, 360, 11);
    main->TekenOpKaart([&](Vb::Surface &k) { k.setImage(card); });
    ASSERT_TRUE(Algemeen::OntwerpGewijzigd);

    // The close as the window system delivers it: refused, and the program
    // with the window that waits for the user still there.
    const auto sluitHoofdvenster = [this](QWidget *open) {
        EXPECT_FALSE(TestSupport::SluitKnop(main.get()));
        EXPECT_FALSE(TestSupport::GevraagdTeStoppen());
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(open->isVisible());
    };
    TestSupport::EchteBerichten echteBerichten;
    int vragen = 0;
    TestSupport::WanneerOpen<QMessageBox>([&](QMessageBox *vraag) {
        ++vragen;
        EXPECT_EQ(vraag->text(), QStringLiteral("Ontwerp is gewijzigd, wil je deze opslaan?"));
        if (g.sluitBijVraag)
            sluitHoofdvenster(vraag);
        const QString antwoord = g.ja ? QStringLiteral("Ja") : QStringLiteral("Nee");
        for (QAbstractButton *knop : vraag->buttons())
            if (knop->text() == antwoord)
                QTest::mouseClick(knop, Qt::LeftButton);
    });
    bool opgeslagen = false;
    if (g.ja)
        Modal::QueueDriver([&](QDialog *d) {
            auto *f = qobject_cast<SaveForm *>(d);
            ASSERT_NE(f, nullptr);
            if (g.sluitBijOpslaan)
                sluitHoofdvenster(f);
            f->Text1->setText(QStringLiteral("Test"));
            QTest::mouseClick(g.opslaan ? f->SaveKnop : f->CancelKnop, Qt::LeftButton);
            opgeslagen = !f->isVisible() && f->result() == QDialog::Accepted;
        });
    if (g.viaMenu)
        main->FileExit->trigger();
    else
        QTest::mouseClick(main->Menuknop[5], Qt::LeftButton);

    EXPECT_EQ(vragen, 1);
    EXPECT_EQ(opgeslagen, g.opslaan);
    EXPECT_EQ(ontwerpen(), g.opslaan ? QStringList{QStringLiteral("Test.bmp")} : QStringList());
    if (g.opslaan) {
        EXPECT_EQ(Beeldlezer::LeesAfbeelding(ontwerp(QStringLiteral("Test.bmp")), OntwerpGrens), card);
    }
    EXPECT_EQ(Algemeen::OntwerpGewijzigd, !g.opslaan);
    // Then the program ends, as answered.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(TestSupport::GevraagdTeStoppen());
}

INSTANTIATE_TEST_SUITE_P(
    StopEnExit, ExitQuestionTest,
    ::testing::Values(SluitenAchterDeVraag{"ClosedAtTheQuestionNee", false, true, false, false, false},
                      SluitenAchterDeVraag{"ClosedAtTheQuestionJaOpslaan", false, true, true, false, true},
                      SluitenAchterDeVraag{"ClosedAtTheSaveWindowOpslaan", false, false, true, true, true},
                      SluitenAchterDeVraag{"ClosedAtTheSaveWindowAnnuleren", false, false, true, true, false},
                      SluitenAchterDeVraag{"ExitClosedAtBothOpslaan", true, true, true, true, true}),
    [](const ::testing::TestParamInfo<SluitenAchterDeVraag> &geval) { return std::string(geval.param.naam); });

} // namespace
