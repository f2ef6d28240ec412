// Message and input boxes: one replaceable answerer, and the real boxes with
// their Dutch buttons, a text shown as typed that can be selected and copied,
// and a Yes/No question that only its answer ends.
#include "support/EchteBerichten.h"
#include "support/TestSupport.h"

#include "modules/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Dialogs;
using TestSupport::WanneerOpen;

TEST(Dialogs, EveryBoxGoesThroughTheAnswerer)
{
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(vbYes);
    dialogs.answer(vbOK, QStringLiteral("getypt"));
    dialogs.answer(vbCancel, QStringLiteral("weg"));
    dialogs.answer(vbOK);
    dialogs.answer(vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Opslaan?"), vbYesNo + vbQuestion, QStringLiteral("Change")), vbYes);
    EXPECT_EQ(InputBox(QStringLiteral("Naam:"), QString(), QStringLiteral("kaart")), QStringLiteral("getypt"));
    EXPECT_EQ(InputBox(QStringLiteral("Naam:")), QString()); // cancelled: the empty text
    EXPECT_EQ(MsgBox(QStringLiteral("Klaar")), vbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("Zeker?"), vbYesNo), vbNo);

    ASSERT_EQ(dialogs.requests.size(), 5u);
    const Request &first = dialogs.requests[0];
    EXPECT_EQ(first.kind, Request::Message);
    EXPECT_EQ(first.prompt, QStringLiteral("Opslaan?"));
    EXPECT_EQ(first.title, QStringLiteral("Change"));
    EXPECT_EQ(first.buttons, vbYesNo + vbQuestion);
    const Request &input = dialogs.requests[1];
    EXPECT_EQ(input.kind, Request::Input);
    EXPECT_EQ(input.title, QStringLiteral("Divudevuvove")); // the program name when none is given
    EXPECT_EQ(input.defaultText, QStringLiteral("kaart"));
    EXPECT_EQ(dialogs.requests[3].title, QStringLiteral("Divudevuvove"));
}

TEST(Dialogs, WithoutAnAnswererTheSafeChoiceIsTaken)
{
    SetAnswerer(nullptr); // the test's own strict answerer is back with the next test
    EXPECT_EQ(MsgBox(QStringLiteral("x")), vbOK);
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNo), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbOKCancel), vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNoCancel), vbCancel);
    EXPECT_EQ(InputBox(QStringLiteral("x"), QString(), QStringLiteral("standaard")), QString());
    TestSupport::InstallStrictAnswerer();
}

// The harness itself: what a test did not script fails it.
TEST(StrictHarness, AnUnscriptedBoxWindowOrMenuFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Onverwacht")), "message box the test did not expect");
    {
        TestSupport::ScriptedDialogs dialogs;
        EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Leeg"), vbYesNo), "no answer queued");
        EXPECT_EQ(dialogs.requests.size(), 1u);
    }
    EXPECT_NONFATAL_FAILURE(
        {
            TestSupport::ScriptedDialogs dialogs;
            dialogs.answer(vbOK);
        },
        "never asked for");
    EXPECT_NONFATAL_FAILURE(Modal::Show(new QDialog), "a window the test did not expect");
    QMenu menu;
    menu.addAction(QStringLiteral("Ergens"));
    EXPECT_NONFATAL_FAILURE(Popup::Show(&menu, QPoint()), "a menu the test did not expect: Ergens");
}

// ---------------------------------------------------------------- the real boxes

namespace {

// The real boxes for one test.
class RealBoxes : public ::testing::Test {
protected:
    TestSupport::EchteBerichten echteBerichten;
};

QStringList ButtonTexts(QMessageBox *box)
{
    QStringList out;
    for (QAbstractButton *b : box->buttons())
        out << b->text();
    out.sort();
    return out;
}

QAbstractButton *ButtonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST_F(RealBoxes, MessageBoxesHaveDutchButtons)
{
    const struct {
        int buttons;
        QStringList texts; // sorted
        const char *click;
        int answer;
    } cases[] = {
        {vbOKOnly, {"OK"}, "OK", vbOK},
        {vbOKCancel, {"Annuleren", "OK"}, "Annuleren", vbCancel},
        {vbOKCancel, {"Annuleren", "OK"}, "OK", vbOK},
        {vbYesNo + vbQuestion, {"Ja", "Nee"}, "Ja", vbYes},
        {vbYesNo + vbExclamation, {"Ja", "Nee"}, "Nee", vbNo},
        {vbYesNoCancel, {"Annuleren", "Ja", "Nee"}, "Nee", vbNo},
        {vbYesNoCancel + vbCritical, {"Annuleren", "Ja", "Nee"}, "Annuleren", vbCancel},
    };
    for (const auto &c : cases) {
        QStringList seen;
        QString title, text;
        WanneerOpen<QMessageBox>([&](QMessageBox *box) {
            seen = ButtonTexts(box);
            title = box->windowTitle();
            text = box->text();
            QAbstractButton *b = ButtonNamed(box, QString::fromUtf8(c.click));
            if (b)
                b->click();
            else
                box->reject();
        });
        const int answer = MsgBox(QStringLiteral("Regel 1\r\nRegel 2"), c.buttons);
        EXPECT_EQ(seen, c.texts) << c.buttons;
        EXPECT_EQ(answer, c.answer) << c.buttons << " " << c.click;
        EXPECT_EQ(title, QStringLiteral("Divudevuvove"));
        EXPECT_EQ(text, QStringLiteral("Regel 1\nRegel 2"));
    }
}

TEST_F(RealBoxes, MessageBoxIconsFollowTheButtonsValue)
{
    const struct {
        int buttons;
        QMessageBox::Icon icon;
    } cases[] = {{vbOKOnly, QMessageBox::NoIcon},
                 {vbCritical, QMessageBox::Critical},
                 {vbYesNo + vbQuestion, QMessageBox::Question},
                 {vbExclamation, QMessageBox::Warning},
                 {vbInformation, QMessageBox::Information}};
    for (const auto &c : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        WanneerOpen<QMessageBox>([&](QMessageBox *box) {
            icon = box->icon();
            title = box->windowTitle();
            box->buttons().front()->click();
        });
        MsgBox(QStringLiteral("x"), c.buttons, QStringLiteral("Fout"));
        EXPECT_EQ(icon, c.icon) << c.buttons;
        EXPECT_EQ(title, QStringLiteral("Fout"));
    }
}

namespace {

// A style that offers a message box's text no selection, as the style of a
// desktop may do.
class GeenSelectie : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::LinksAccessibleByMouse;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Where nothing could open a page or a document, the message gives its
// address; its user selects that text and copies it, with the mouse or the
// keys, whatever the style offers.
TEST_F(RealBoxes, TheAddressOfWhatCouldNotOpenCanBeSelectedAndCopied)
{
    const QString stijl = QApplication::style()->name();
    QApplication::setStyle(new GeenSelectie(QStyleFactory::create(stijl)));
    const QString adres = QStringLiteral("https://www.divudevuvove.nl/software");
    Shell::SetOpener([](const QString &) { return false; });
    Qt::TextInteractionFlags vlaggen;
    QString gekopieerd;
    QApplication::clipboard()->clear();
    WanneerOpen<QMessageBox>([&](QMessageBox *box) {
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            vlaggen = label->textInteractionFlags();
            // Dragged over from its first letter to past its last, then copied.
            TestSupport::Sleep(label, QPoint(label->contentsRect().left(), label->height() / 4),
                               QPoint(label->width() - 1, label->height() - 1));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            gekopieerd = QApplication::clipboard()->text();
        }
        box->buttons().front()->click();
    });
    Algemeen::OpenDocument(adres);
    Shell::SetOpener(nullptr);
    QApplication::setStyle(stijl);
    EXPECT_TRUE(vlaggen.testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(vlaggen.testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(gekopieerd, Algemeen::NietGeopendTekst(adres).replace(Dialogs::CrLf(), QStringLiteral("\n")));
}

// Escape and the close box (a click on it, or a close asked by the program)
// answer a box that has Cancel as Cancel and an OK-only message as OK. A
// Yes/No question has no such answer: they leave it open, and only Ja or Nee
// ends it (Enter chooses Ja, the default button).
TEST_F(RealBoxes, EscapeAndTheCloseBoxAnswerOnlyABoxWithCancelOrOK)
{
    const std::pair<const char *, std::function<void(QMessageBox *)>> wegen[] = {
        {"Escape", [](QMessageBox *box) { TestSupport::Toets(box, Qt::Key_Escape); }},
        {"the close box", [](QMessageBox *box) { TestSupport::SluitKnop(box); }},
        {"close()", [](QMessageBox *box) { box->close(); }},
    };
    const struct {
        int buttons;
        int antwoord; // 0: no answer, the box stays open
    } gevallen[] = {{vbYesNoCancel, vbCancel}, {vbOKCancel, vbCancel}, {vbOKOnly, vbOK},
                    {vbYesNo + vbQuestion, 0}, {vbYesNo + vbExclamation, 0}};
    for (const auto &g : gevallen)
        for (const auto &[weg, doe] : wegen) {
            bool bleefOpen = false;
            WanneerOpen<QMessageBox>([&, doe = doe](QMessageBox *box) {
                doe(box);
                bleefOpen = box->isVisible();
                if (box->isVisible())
                    TestSupport::Toets(box, Qt::Key_Return);
                if (box->isVisible()) // never left waiting
                    box->buttons().front()->click();
            });
            const int antwoord = MsgBox(QStringLiteral("x"), g.buttons);
            EXPECT_EQ(bleefOpen, g.antwoord == 0) << g.buttons << " " << weg;
            EXPECT_EQ(antwoord, g.antwoord ? g.antwoord : vbYes) << g.buttons << " " << weg;
        }
}

// Whether a label shows the text as typed: it looks as it does once it holds
// that text as plain text and names no field (which would make an ampersand a
// mnemonic).
bool ToontAlsGetypt(QLabel *label, const QString &getypt)
{
    if (!label)
        return false;
    const QImage getoond = label->grab().toImage();
    label->setBuddy(nullptr);
    label->setTextFormat(Qt::PlainText);
    label->setText(getypt);
    return label->grab().toImage() == getoond;
}

// A message and the input box's prompt show their text as it is typed: a
// name that looks like markup is neither rendered nor followed to a picture.
TEST_F(RealBoxes, AMessageShowsItsTextAsTyped)
{
    const QString teksten[] = {
        QStringLiteral("Wil je de achtergrond '<b>x.jpg' verwijderen?"),
        QStringLiteral("<img src=\"x.png\"> en <i>schuin</i> &amp; meer"),
        QStringLiteral("<h1>Kop</h1>\r\nRegel 2"),
        QStringLiteral("Naam & adres"),
    };
    for (const QString &tekst : teksten) {
        const QString getypt = QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        bool bericht = false, vraag = false;
        WanneerOpen<QMessageBox>([&](QMessageBox *box) {
            bericht = ToontAlsGetypt(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), getypt);
            box->buttons().front()->click();
        });
        MsgBox(tekst);
        WanneerOpen<QInputDialog>([&](QInputDialog *dlg) {
            vraag = ToontAlsGetypt(dlg->findChild<QLabel *>(), getypt);
            dlg->reject();
        });
        InputBox(tekst);
        EXPECT_TRUE(bericht) << tekst.toStdString();
        EXPECT_TRUE(vraag) << tekst.toStdString();
    }
}

TEST_F(RealBoxes, InputBoxHasDutchButtonsAndReturnsTheTypedText)
{
    QStringList texts;
    WanneerOpen<QInputDialog>([&](QInputDialog *dlg) {
        for (QPushButton *b : dlg->findChildren<QPushButton *>())
            texts << b->text();
        texts.sort();
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Naam"));
        EXPECT_EQ(dlg->labelText(), QStringLiteral("Geef een naam"));
        EXPECT_EQ(dlg->findChild<QLineEdit *>()->text(), QStringLiteral("kaart1"));
        dlg->findChild<QLineEdit *>()->setText(QStringLiteral("visite"));
        for (QPushButton *b : dlg->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    EXPECT_EQ(InputBox(QStringLiteral("Geef een naam"), QStringLiteral("Naam"), QStringLiteral("kaart1")),
              QStringLiteral("visite"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Annuleren"), QStringLiteral("OK")}));

    WanneerOpen<QInputDialog>([](QInputDialog *dlg) {
        dlg->findChild<QLineEdit *>()->setText(QStringLiteral("niet dit"));
        for (QPushButton *b : dlg->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Annuleren"))
                b->click();
    });
    EXPECT_EQ(InputBox(QStringLiteral("Geef een naam")), QString());
}
