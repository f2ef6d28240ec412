// The background catalogue over a library made for each test.
#include "PrintTestSupport.h"
#include "platform/Screen.h"
#include "printing/kern/Catalogus.h"

#include <QDir>
#include <QFile>

using namespace PrintTest;

namespace {

class Catalogus_ : public Fixture {
protected:
    QString map() const { return folder.file(QStringLiteral("Achtergronden")); }
    // n small JPEG files "b00.jpg" ... in a category.
    void vul(const QString &categorie, int n, const QString &naam = QStringLiteral("b%1.jpg"))
    {
        QDir().mkpath(QDir(map()).filePath(categorie));
        for (int i = 0; i < n; ++i)
            Kaart(Vb::RGB(255, 0, 0), 56, 36)
                .save(QDir(map()).filePath(categorie + QLatin1Char('/') + naam.arg(i, 2, 10, QLatin1Char('0'))),
                      "JPG");
    }
    bool print(const QStringList &categorieen, int antwoord = Dialogs::vbYes)
    {
        dialogs.answer(antwoord);
        const int n = Catalogus::TelAchtergronden(map(), categorieen, QStringLiteral("*.jpg"));
        return Catalogus::PrintAlleAchtergronden(printer(), map(), categorieen, QStringLiteral("*.jpg"), n);
    }
    std::vector<Printer::Call> plaatjes() const { return calls(QStringLiteral("PaintPicture")); }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Catalogus_, TheQuestionNamesTheCount)
{
    vul(QStringLiteral("Natuur"), 57);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}, Dialogs::vbNo));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("Totaal 57 achtergronden gevonden,\r\nwil je verder gaan met afdrukken?"));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbYesNo);
    EXPECT_EQ(dialogs.requests[0].title, Dialogs::ProgramTitle());
    // No: no sheet at all.
    EXPECT_TRUE(plaatjes().empty());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(Catalogus_, FiftySixFillOneSheetWithoutABlankSecond)
{
    vul(QStringLiteral("Natuur"), 56);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 56u);
    const double xs[] = {600, 2550, 4500, 6450, 8400, 10350, 12300, 14250};
    const double ys[] = {600, 2130, 3660, 5190, 6720, 8250, 9780};
    for (int i = 0; i < 56; ++i) {
        EXPECT_EQ(p[std::size_t(i)].x, xs[i % 8]) << i;
        EXPECT_EQ(p[std::size_t(i)].y, ys[i / 8]) << i;
        EXPECT_EQ(p[std::size_t(i)].w, 1800);
        EXPECT_EQ(p[std::size_t(i)].h, 1170);
    }
    EXPECT_EQ(calls(QStringLiteral("NewPage")).size(), 1u); // taken after the 56th
    EXPECT_EQ(printer().PagesPrinted(), 1);
    EXPECT_EQ(PdfPages(pdf()), 1);
}

TEST_F(Catalogus_, FiftySevenTakeTwoSheets)
{
    vul(QStringLiteral("Natuur"), 57);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 57u);
    EXPECT_EQ(p[56].x, 600);
    EXPECT_EQ(p[56].y, 600);
    EXPECT_EQ(printer().PagesPrinted(), 2);
    ASSERT_EQ(PdfPages(pdf()), 2);
    const auto woorden = PdfWoorden(pdf(), 2);
    ASSERT_EQ(woorden.size(), 3u); // "Natuur", "/", "b56.jpg"
    EXPECT_EQ(woorden[2].text, QStringLiteral("b56.jpg"));
    EXPECT_NEAR(woorden[0].box.left(), 600 / 20.0, 1.0);
    EXPECT_NEAR(woorden[0].box.top(), (600 + 1230) / 20.0, 2.0);
}

TEST_F(Catalogus_, CaptionsRunningGridCaseAndFailures)
{
    vul(QStringLiteral("Natuur"), 2);
    vul(QStringLiteral("leeg"), 0);
    vul(QStringLiteral("Patronen"), 1, QStringLiteral("RUIT%1.JPG"));
    QFile tekst(QDir(map()).filePath(QStringLiteral("Patronen/notities.txt")));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.close();
    QFile kapot(QDir(map()).filePath(QStringLiteral("Patronen/kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen plaatje");
    kapot.close();

    const QStringList categorieen = Catalogus::LaadMappen(map());
    EXPECT_EQ(categorieen, (QStringList{QStringLiteral("leeg"), QStringLiteral("Natuur"), QStringLiteral("Patronen")}));
    EXPECT_EQ(Catalogus::TelAchtergronden(map(), categorieen, QStringLiteral("*.jpg")), 4);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);

    // A category that vanished after the listing counts as empty.
    const QStringList metVerdwenen = categorieen + QStringList{QStringLiteral("Weg")};
    ASSERT_TRUE(print(metVerdwenen));
    EXPECT_EQ(dialogs.requests.at(0).prompt.left(27), QStringLiteral("Totaal 4 achtergronden gevo"));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 3u) << "the unreadable picture is left out";
    EXPECT_EQ(p[2].x, 4500) << "no gap where it was left out, none for the empty category";
    std::vector<QString> onderschriften;
    for (const auto &c : calls(QStringLiteral("Print"))) {
        onderschriften.push_back(c.text);
        EXPECT_EQ(c.font, QStringLiteral("Arial;6"));
        EXPECT_EQ(c.colour, Vb::RGB(90, 90, 90));
    }
    const std::vector<QString> verwacht = {QStringLiteral("Natuur / b00.jpg"), QStringLiteral("Natuur / b01.jpg"),
                                           QStringLiteral("Patronen / RUIT00.JPG")};
    EXPECT_EQ(onderschriften, verwacht);
    const auto print1 = calls(QStringLiteral("Print")).at(1);
    EXPECT_EQ(print1.x, 2550);
    EXPECT_EQ(print1.y, 600 + 1230);
    EXPECT_EQ(calls(QStringLiteral("Orientation")).at(0).x, Printer::vbPRORLandscape);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
}

TEST_F(Catalogus_, AnEmptyLibraryPrintsNoSheet)
{
    EXPECT_TRUE(Catalogus::LaadMappen(map()).isEmpty());
    ASSERT_TRUE(print({}));
    EXPECT_EQ(dialogs.requests.at(0).prompt,
              QStringLiteral("Totaal 0 achtergronden gevonden,\r\nwil je verder gaan met afdrukken?"));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(printer().PagesPrinted(), 0);
}
