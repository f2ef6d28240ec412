// The settings window: border colour, calendar caption, eraser size.
#include "PrintTestSupport.h"
#include "support/Proefkaart.h"
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"
#include "printing/ConfigForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using TestSupport::PixelAt;

namespace {

// Fixture shared by every test here: each one begins from the start values, because the tests
// write straight into the Algemeen globals. The TempProgramFolder lives as long as the test.
class Instellingen : public ::testing::Test {
protected:
    void SetUp() override { Algemeen::ZetStartwaarden(); }
    // Gathers the three stored border colour channels in R, G, B order, so that one comparison
    // checks them all.
    static std::vector<int> randKleur() { return {Algemeen::RandKleurR, Algemeen::RandKleurG, Algemeen::RandKleurB}; }
    TestSupport::TempProgramFolder folder;
};

} // namespace

TEST_F(Instellingen, OpensWithTheCurrentValues)
{
    // The form is looked up by its class name in Vensters before one is built.
    ASSERT_TRUE(Vensters::Bestaat(QStringLiteral("ConfigForm")));
    ConfigForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Instellingen"));
    EXPECT_EQ(f.Text1->text(), Algemeen::StandaardKalenderTekst());
    // With the start values each channel is 180, so the preview shows grey and every slider and
    // number label shows 180.
    EXPECT_EQ(f.Label2->BackColor(), Vb::RGB(180, 180, 180));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.HScroll1[i]->minimum(), 0);
        EXPECT_EQ(f.HScroll1[i]->maximum(), 255);
        EXPECT_EQ(f.HScroll1[i]->value(), 180);
        EXPECT_EQ(f.Label4[i]->Caption(), QStringLiteral("180"));
    }
    // Each number label is tinted after its channel: dark red for R, dark blue for B.
    EXPECT_EQ(f.Label4[0]->ForeColor(), Vb::RGB(128, 0, 0));
    EXPECT_EQ(f.Label4[2]->ForeColor(), Vb::RGB(0, 0, 128));
    // The list holds sizes 10 to 90 in steps of 5, which is 17 items. Index 2 is 20 and index 16
    // is 90, as the later tests use.
    ASSERT_EQ(f.Combo1->count(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(f.Combo1->itemText(i), QString::number(10 + 5 * i));
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("20"));
    EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Grootte Gum (20)"));
    EXPECT_EQ(f.OkKnop->toolTip(), QStringLiteral(" Wijzigingen Opslaan "));
    // The stripes: every second pixel row, down to the last one.
    const QImage &achter = f.surface().image();
    // Column 3 is sampled over the full image height. Even rows, starting at row 0, carry the
    // first stripe colour.
    for (int y = 0; y < achter.height(); ++y)
        ASSERT_EQ(PixelAt(achter, 3, y), y % 2 == 0 ? Vb::RGB(190, 190, 160) : Vb::RGB(210, 210, 170)) << y;

    // Changing the globals and then building a second form shows that the constructor reads the
    // current values each time.
    Algemeen::RandKleurR = 1;
    Algemeen::RandKleurG = 2;
    Algemeen::RandKleurB = 3;
    Algemeen::GumGrootte = 25;
    Algemeen::KalenderTekst = QStringLiteral("Tot ziens");
    ConfigForm g;
    EXPECT_EQ(g.Label2->BackColor(), Vb::RGB(1, 2, 3));
    EXPECT_EQ(g.Label4[1]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(g.Combo1->currentText(), QStringLiteral("25"));
    EXPECT_EQ(g.Label6->Caption(), QStringLiteral("Grootte Gum (25)"));
    EXPECT_EQ(g.Text1->text(), QStringLiteral("Tot ziens"));
}

TEST_F(Instellingen, SlidersAndListFollowedByTheirLabelsOnly)
{
    ConfigForm f;
    // Moving the green slider to 0 repaints the preview at once as 180, 0, 180 and updates only
    // that channel's label.
    f.HScroll1[1]->setValue(0);
    EXPECT_EQ(f.Label2->BackColor(), Vb::RGB(180, 0, 180));
    EXPECT_EQ(f.Label4[1]->Caption(), QStringLiteral("0"));
    // The edit text goes into the caption as it stands, even when it is not a number.
    f.Combo1->setEditText(QStringLiteral("abc"));
    EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Grootte Gum (abc)"));
    f.Combo1->setCurrentIndex(16);
    EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Grootte Gum (90)"));
    // Sliders and list only change what the form shows. Nothing reaches Algemeen before Ok.
    EXPECT_EQ(randKleur(), (std::vector<int>{180, 180, 180})) << "only Ok stores";
    EXPECT_EQ(Algemeen::GumGrootte, 20);
}

TEST_F(Instellingen, OkStoresWhatWasSetAndTheNextOpeningShowsIt)
{
    Main main;
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ConfigForm *>(d);
        ASSERT_NE(f, nullptr);
        // An empty caption is stored as empty, not replaced by the standard text.
        f->Text1->clear();
        f->HScroll1[0]->setValue(10);
        f->HScroll1[2]->setValue(255);
        f->Combo1->setEditText(QStringLiteral("25"));
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
    });
    main.Knop_Click(7);
    EXPECT_EQ(Algemeen::KalenderTekst, QString());
    EXPECT_EQ(randKleur(), (std::vector<int>{10, 180, 255}));
    EXPECT_EQ(Algemeen::GumGrootte, 25);
    ConfigForm g;
    EXPECT_EQ(g.HScroll1[0]->value(), 10);
    EXPECT_EQ(g.Combo1->currentText(), QStringLiteral("25"));
}

TEST_F(Instellingen, EraserSizeReadAsANumberRoundedHalfToEven)
{
    const struct {
        const char *tekst;
        int gum;
    } cases[] = {{"25", 25},  {"22.5", 22}, {"23.5", 24}, {"abc", 0}, {"-5", -5},
                 {"0", 0},    {"7 5", 75},  {"1e12", 2147483647}, {"-1e12", -2147483647 - 1}};
    for (const auto &c : cases) {
        ConfigForm f;
        f.Combo1->setEditText(QString::fromLatin1(c.tekst));
        f.OkKnop_Click();
        EXPECT_EQ(Algemeen::GumGrootte, c.gum) << c.tekst;
    }
}

TEST_F(Instellingen, ResetSetsTheBorderColourAtOnce)
{
    TestSupport::Proefkaart proefkaart;
    Algemeen::RandKleurR = 10;
    Algemeen::RandKleurG = 20;
    Algemeen::RandKleurB = 30;
    Algemeen::GumGrootte = 45;
    Algemeen::KalenderTekst = QStringLiteral("Eigen tekst");
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ConfigForm *>(d);
        f->Combo1->setCurrentIndex(2);
        // Typing over item 2 checks that Reset also replaces free edit text with "20".
        f->Combo1->setEditText(QStringLiteral("33")); // the third item typed over
        QTest::mouseClick(f->ResetKnop, Qt::LeftButton);
        EXPECT_EQ(f->Text1->text(), Algemeen::StandaardKalenderTekst());
        EXPECT_EQ(f->Label2->BackColor(), Vb::RGB(180, 180, 180));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f->HScroll1[i]->value(), 180);
            EXPECT_EQ(f->Label4[i]->Caption(), QStringLiteral("180"));
        }
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("20"));
        EXPECT_EQ(f->Label6->Caption(), QStringLiteral("Grootte Gum (20)"));
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    Modal::Show(new ConfigForm);
    // Reset has already written the border colour, yet Cancel kept the old eraser size and
    // caption: only the colour is stored at once.
    EXPECT_EQ(randKleur(), (std::vector<int>{180, 180, 180})) << "Reset stores the colour at once";
    EXPECT_EQ(Algemeen::GumGrootte, 45);
    EXPECT_EQ(Algemeen::KalenderTekst, QStringLiteral("Eigen tekst"));

    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ConfigForm *>(d);
        // Emitting the Click signals directly runs Reset and then Ok without mouse events, so Ok
        // stores the start eraser size and caption.
        emit f->ResetKnop->Click();
        emit f->OkKnop->Click();
    });
    Modal::Show(new ConfigForm);
    EXPECT_EQ(Algemeen::GumGrootte, 20);
    EXPECT_EQ(Algemeen::KalenderTekst, Algemeen::StandaardKalenderTekst());
}

TEST_F(Instellingen, AnnulerenAndTheCloseBoxChangeNothing)
{
    TestSupport::Proefkaart proefkaart;
    auto verander = [](QDialog *d) {
        auto *f = qobject_cast<ConfigForm *>(d);
        f->HScroll1[0]->setValue(0);
        f->Text1->setText(QStringLiteral("anders"));
        f->Combo1->setEditText(QStringLiteral("90"));
    };
    // The two drivers are used in queue order, one for each Show below: the first cancels, the
    // second closes through the window's close box.
    Modal::QueueDriver([&](QDialog *d) {
        verander(d);
        QTest::mouseClick(qobject_cast<ConfigForm *>(d)->CancelKnop, Qt::LeftButton);
    });
    Modal::QueueDriver([&](QDialog *d) {
        verander(d);
        d->close();
    });
    Modal::Show(new ConfigForm);
    Modal::Show(new ConfigForm);
    EXPECT_EQ(randKleur(), (std::vector<int>{180, 180, 180}));
    EXPECT_EQ(Algemeen::KalenderTekst, Algemeen::StandaardKalenderTekst());
    EXPECT_EQ(Algemeen::GumGrootte, 20);
}
