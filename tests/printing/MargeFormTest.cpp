// The print settings window: millimetres shown, twips stored.
#include "PrintTestSupport.h"
#include "support/Proefkaart.h"
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Vensters.h"
#include "modules/LoadSaveMod.h"
#include "platform/Controls.h"
#include "printing/MargeForm.h"
#include "printing/kern/Marges.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <limits>
#include <memory>

namespace {

class Margevenster : public ::testing::Test {
protected:
    // Start values are reset before every test because the tests write the shared Algemeen
    // settings, and a MargeForm built afterwards shows whatever they then hold.
    void SetUp() override { Algemeen::ZetStartwaarden(); }
    // The six variables, in the window's row order.
    static std::vector<double> waarden()
    {
        // Collects Marges::Waarde for every index below Marges::Aantal; the tests compare the
        // result with six-element lists, so they hold only while Aantal is 6.
        std::vector<double> v;
        for (int i = 0; i < Marges::Aantal; ++i)
            v.push_back(Marges::Waarde(i));
        return v;
    }
    static std::vector<QString> teksten(const MargeForm &f)
    {
        std::vector<QString> t;
        for (auto *c : f.Combo1)
            t.push_back(c->currentText());
        return t;
    }
    TestSupport::TempProgramFolder folder;
};

} // namespace

TEST_F(Margevenster, ShowsTheSettingsInWholeMillimetres)
{
    ASSERT_TRUE(Vensters::Bestaat(QStringLiteral("MargeForm")));
    MargeForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Marges bij het Afdrukken"));
    // The start values as shown: 5, 5, 0, 0, 85 and 55 millimetres, each the stored twips divided
    // by 57 and rounded down.
    EXPECT_EQ(teksten(f), (std::vector<QString>{"5", "5", "0", "0", "85", "55"}));
    // The expected list per row: the four margins A to D offer 0 to 50 (51 entries) in dark grey,
    // and width Br 70 to 90 and height Ho 40 to 60 (21 entries each) in blue.
    const struct {
        const char *letter, *eerste, *laatste;
        int aantal;
        Vb::Color kleur;
    } rijen[] = {{"A", "0", "50", 51, Vb::RGB(20, 20, 20)},  {"B", "0", "50", 51, Vb::RGB(20, 20, 20)},
                 {"C", "0", "50", 51, Vb::RGB(20, 20, 20)},  {"D", "0", "50", 51, Vb::RGB(20, 20, 20)},
                 {"Br", "70", "90", 21, Vb::RGB(0, 0, 230)}, {"Ho", "40", "60", 21, Vb::RGB(0, 0, 230)}};
    for (int i = 0; i < 6; ++i) {
        const auto &r = rijen[i];
        QComboBox *c = f.Combo1[std::size_t(i)];
        EXPECT_EQ(c->count(), r.aantal) << i;
        EXPECT_EQ(c->itemText(0), QString::fromLatin1(r.eerste)) << i;
        EXPECT_EQ(c->itemText(c->count() - 1), QString::fromLatin1(r.laatste)) << i;
        EXPECT_EQ(f.Label1[std::size_t(i)]->Caption(), QString::fromLatin1(r.letter));
        EXPECT_EQ(f.Label1[std::size_t(i)]->ForeColor(), r.kleur);
    }
    EXPECT_EQ(f.Label2->Caption(), QStringLiteral("Alle maten in Millimeters"));
    EXPECT_EQ(f.OkKnop->toolTip(), QStringLiteral(" Marges Opslaan "));
    // A fraction is shown rounded down; a value outside the list is shown all the same.
    Algemeen::MargeLinks = 712.5;
    // 712.5 / 57 = 12.5 is shown as 12, and 6840 / 57 = 120 lies past the width list's last entry
    // of 90 yet is shown as 120.
    Algemeen::KaartBreedte = 120 * 57;
    MargeForm g;
    EXPECT_EQ(g.Combo1[0]->currentText(), QStringLiteral("12"));
    EXPECT_EQ(g.Combo1[4]->currentText(), QStringLiteral("120"));
}

TEST_F(Margevenster, OkStoresMillimetresTimes57)
{
    const double grootste = std::numeric_limits<double>::max();
    // Each case types one text into one row and expects the stored twips. Rows 0, 3 and 4 keep
    // fractions (12.5 × 57 = 712.5, 0.25 × 57 = 14.25), and 1e307 × 57 passes the double range and
    // becomes the largest double. Row 1 rounds half to even (712.5 to 712, 769.5 to 770), and rows
    // 1 and 2 are held to the 32-bit integer range. Unreadable text gives 0, a comma ends the
    // number ("12,5" gives 12 × 57 = 684), and spaces are dropped (" 4 0" gives 40 × 57 = 2280).
    const struct {
        int rij;
        const char *tekst;
        double twips;
    } cases[] = {
        {0, "12.5", 712.5},   {1, "12.5", 712},   {1, "13.5", 770},    {2, "abc", 0},         {3, "12,5", 684},
        {4, "120", 6840},     {0, "7", 399},      {5, " 4 0", 2280},   {5, "-3", -171},       {3, "0.25", 14.25},
        {1, "1e20", 2147483647}, {2, "-1e20", -2147483647 - 1.0}, {0, "1e307", grootste}, {4, "-1e307", -grootste},
    };
    for (const auto &c : cases) {
        // Each case starts from the start values with a fresh window, so only its own row differs.
        Algemeen::ZetStartwaarden();
        MargeForm f;
        f.Combo1[std::size_t(c.rij)]->setEditText(QString::fromLatin1(c.tekst));
        f.OkKnop_Click();
        EXPECT_EQ(Marges::Waarde(c.rij), c.twips) << c.rij << " " << c.tekst;
        // Every case, unreadable and clamped text included, ends with the window accepted.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
}

TEST_F(Margevenster, ConfirmedUnchangedRoundsDownToWholeMillimetres)
{
    MargeForm f;
    f.OkKnop_Click();
    // No row was touched, yet each goes back as its shown whole millimetres times 57: 5 × 57 =
    // 285, 85 × 57 = 4845 and 55 × 57 = 3135.
    EXPECT_EQ(waarden(), (std::vector<double>{285, 285, 0, 0, 4845, 3135}));
}

TEST_F(Margevenster, TypedAsAUserWould)
{
    TestSupport::Proefkaart proefkaart;
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<MargeForm *>(d);
        ASSERT_NE(f, nullptr);
        // The width row lists 70 to 90: a list that would complete "8" to "80".
        QLineEdit *tekst = f->Combo1[4]->lineEdit();
        // The window is made active and the edit focused so that the key clicks below arrive as
        // typed keys.
        QApplication::setActiveWindow(f);
        tekst->setFocus();
        tekst->selectAll();
        QTest::keyClicks(tekst, QStringLiteral("8"));
        EXPECT_EQ(f->Combo1[4]->currentText(), QStringLiteral("8")) << "no completion to 80";
        // Return must neither close the dialog nor add the typed 8 as a new entry to the 21-entry
        // list.
        QTest::keyClick(tekst, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible()) << "Enter does not close the window";
        EXPECT_EQ(f->Combo1[4]->count(), 21) << "nothing added to the list";
        // Index 20 is the last entry of the height list, which runs from 40 to 60.
        f->Combo1[5]->setCurrentIndex(20); // 60 chosen
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
    });
    Modal::Show(new MargeForm);
    // 8 mm is stored as 8 × 57 = 456 twips, although the width list starts at 70.
    EXPECT_EQ(Algemeen::KaartBreedte, 8 * 57);
    EXPECT_EQ(Algemeen::KaartHoogte, 60 * 57);
}

TEST_F(Margevenster, AnnulerenAndTheCloseBoxChangeNothing)
{
    TestSupport::Proefkaart proefkaart;
    // 301 twips is no whole number of millimetres (it is shown as 5), so a close that wrote back
    // the shown value would store 285 and fail the comparison.
    Algemeen::MargeLinks = 301;
    const auto voor = waarden();
    auto verander = [](MargeForm *f) {
        for (auto *c : f->Combo1)
            c->setEditText(QStringLiteral("33"));
    };
    // Three drivers, one for each Show below, taken in queue order: Annuleren, the close box and
    // Escape, each after 33 is typed into every row.
    Modal::QueueDriver([&](QDialog *d) {
        auto *f = qobject_cast<MargeForm *>(d);
        verander(f);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    Modal::QueueDriver([&](QDialog *d) {
        verander(qobject_cast<MargeForm *>(d));
        d->close();
    });
    Modal::QueueDriver([&](QDialog *d) {
        verander(qobject_cast<MargeForm *>(d));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    for (int i = 0; i < 3; ++i)
        Modal::Show(new MargeForm);
    // With no driver left over, each of the three windows really did open modally.
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    EXPECT_EQ(waarden(), voor);
}

TEST_F(Margevenster, TheValuesReachTheSettingsFileAtExit)
{
    {
        // The block ends Main's life before the settings are reset and read back from the file.
        Main main;
        Modal::QueueDriver([](QDialog *d) {
            auto *f = qobject_cast<MargeForm *>(d);
            f->Combo1[0]->setEditText(QStringLiteral("12.5"));
            f->Combo1[1]->setEditText(QStringLiteral("13.5"));
            f->Combo1[4]->setEditText(QStringLiteral("90"));
            emit f->OkKnop->Click();
        });
        main.ToolsMarges->trigger();
        ASSERT_TRUE(main.Afsluiten());
    }
    // The reset comes first, so the values checked below can only have come from the file.
    Algemeen::ZetStartwaarden();
    ASSERT_TRUE(LoadSaveMod::LeesInstellingen(LoadSaveMod::InstellingenPad()));
    // Row 0 keeps 712.5; row 1's 13.5 × 57 = 769.5 rounds to 770; 90 × 57 = 5130; and the
    // untouched height goes back as 55 × 57 = 3135.
    EXPECT_EQ(Algemeen::MargeLinks, 712.5);
    EXPECT_EQ(Algemeen::MargeBoven, 770);
    EXPECT_EQ(Algemeen::KaartBreedte, 5130);
    EXPECT_EQ(Algemeen::KaartHoogte, 3135);
    // The next opening shows them again.
    MargeForm f;
    // 770 / 57 is 13.5, shown rounded down as 13.
    EXPECT_EQ(f.Combo1[0]->currentText(), QStringLiteral("12"));
    EXPECT_EQ(f.Combo1[1]->currentText(), QStringLiteral("13"));
}
