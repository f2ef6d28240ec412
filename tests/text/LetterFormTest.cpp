// The special characters window: its grid of Windows-1252 characters, what a
// click appends to the plain text window's text, and where it opens.
#include "support/TestSupport.h"

#include "button/VistaButton.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "textmakers/LetterForm.h"
#include "textmakers/TextForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Cell k holds code 123 + k; 23 cells of 23 x 30 pixels to a row from (10, 7).
QPoint cellCorner(int code)
{
    const int k = code - 123;
    return {10 + 23 * (k % 23), 7 + 30 * (k / 23)};
}
QPoint cellMiddle(int code) { return cellCorner(code) + QPoint(11, 15); }

void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    TestSupport::Muis(w, type, button, held, at);
}

class LetterFormTest : public ::testing::Test {
protected:

    // Opens the special characters window from the plain text window's
    // "Characters" button; returns the text after the driver closed it.
    QString withLetters(std::function<void(LetterForm *)> driver)
    {
        form.show();
        bool ran = false;
        Modal::QueueDriver([&](QDialog *d) {
            auto *letters = qobject_cast<LetterForm *>(d);
            ASSERT_NE(letters, nullptr);
            ran = true;
            EXPECT_EQ(letters->parentWidget(), &form);
            driver(letters);
            QTest::mouseClick(letters->CancelKnop, Qt::LeftButton);
            EXPECT_FALSE(letters->isVisible());
        });
        QTest::mouseClick(form.CharacterKnop, Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_EQ(Modal::PendingDrivers(), 0);
        const QString text = form.Text1->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Voorbeeld")));
        return text.mid(9);
    }

    TextForm form;
};

} // namespace

TEST_F(LetterFormTest, LoadsWithTheGridAndAHiddenPreview)
{
    withLetters([](LetterForm *l) {
        EXPECT_EQ(l->windowTitle(), QStringLiteral("Speciale Characters"));
        EXPECT_EQ(l->Pic->size(), QSize(544, 200));
        EXPECT_FALSE(l->Label2->isVisible());
        EXPECT_EQ(l->Label2->Caption(), QStringLiteral("A"));
        EXPECT_EQ(l->Label2->pos(), QPoint(24, 27));

        // The grid: every code printed with its cell's corner as the text's top-left.
        Vb::Surface expected(544, 200, Vb::RGB(224, 224, 224));
        expected.Font = Vb::FontSpec{QStringLiteral("Arial"), 18, true};
        expected.ForeColor = Vb::RGB(150, 150, 150);
        for (int code = 123; code <= 255; ++code) {
            expected.CurrentX = cellCorner(code).x();
            expected.CurrentY = cellCorner(code).y();
            expected.Print(QString(Vb::Chr(code)), false);
        }
        EXPECT_EQ(l->Pic->surface().image(), expected.image());
        // Six rows, the last one of 18 characters (codes 238 to 255).
        EXPECT_EQ(cellCorner(238), QPoint(10, 157));
        EXPECT_EQ(cellCorner(255), QPoint(10 + 23 * 17, 157));
    });
}

TEST_F(LetterFormTest, ClickOnACharacterAppendsItsWindows1252Character)
{
    const struct {
        int code;
        const char *character;
    } cases[] = {{123, "{"},       {126, "~"},       {128, "\u20AC"}, {130, "\u201A"}, {138, "\u0160"},
                 {145, "\u2018"},  {150, "\u2013"},  {151, "\u2014"}, {153, "\u2122"}, {159, "\u0178"},
                 {169, "\u00A9"},  {233, "\u00E9"},  {255, "\u00FF"}};
    for (const auto &c : cases) {
        form.Text1->setPlainText(QStringLiteral("Voorbeeld"));
        const QString added = withLetters([&](LetterForm *l) {
            QTest::mouseClick(l->Pic, Qt::LeftButton, {}, cellMiddle(c.code));
            EXPECT_TRUE(l->Label2->isVisible());
            EXPECT_EQ(l->Label2->Caption(), QString::fromUtf8(c.character)) << c.code;
        });
        EXPECT_EQ(added, QString::fromUtf8(c.character)) << c.code;
    }
}

TEST_F(LetterFormTest, ThePreviewShowsTheCharacterAtThePointer)
{
    withLetters([](LetterForm *l) {
        const QPoint first = cellMiddle(123);
        QTest::mouseClick(l->Pic, Qt::LeftButton, {}, first);
        EXPECT_EQ(l->Label2->pos(), first);
        EXPECT_EQ(l->Label2->FontSpec().Size, 36);
        EXPECT_TRUE(l->Label2->FontSpec().Bold);
        EXPECT_EQ(l->Label2->ForeColor(), Vb::RGB(120, 0, 0));
        // In the sixth row (below 150) it stands 40 pixels above the pointer.
        const QPoint low = cellMiddle(240);
        ASSERT_GT(low.y(), 150);
        QTest::mouseClick(l->Pic, Qt::LeftButton, {}, low);
        EXPECT_EQ(l->Label2->pos(), low - QPoint(0, 40));
    });
}

TEST_F(LetterFormTest, BordersMarginsAndRightClicksAppendNothing)
{
    const QPoint misses[] = {
        {33, 20},   // between the first two cells
        {10, 20},   // the first cell's left border
        {20, 7},    // its top border
        {20, 37},   // between the first and second row
        {5, 5},     // the margin
        {450, 170}, // after the last character of the sixth row
        {541, 20},  // right of the last column (516 to 539)
    };
    const QString added = withLetters([&](LetterForm *l) {
        for (const QPoint &p : misses)
            QTest::mouseClick(l->Pic, Qt::LeftButton, {}, p);
        // A miss shows the preview, but keeps its character and place.
        EXPECT_TRUE(l->Label2->isVisible());
        EXPECT_EQ(l->Label2->Caption(), QStringLiteral("A"));
        EXPECT_EQ(l->Label2->pos(), QPoint(24, 27));
        EXPECT_EQ(l->Label2->FontSpec().Size, 36);

        QTest::mouseClick(l->Pic, Qt::RightButton, {}, cellMiddle(150));
        EXPECT_EQ(l->Label2->Caption(), QStringLiteral("A"));
        EXPECT_EQ(l->Label2->pos(), QPoint(24, 27));
    });
    EXPECT_EQ(added, QString());
}

TEST_F(LetterFormTest, EveryClickOnACellAppendsOnce)
{
    const QString added = withLetters([](LetterForm *l) {
        const QPoint euro = cellMiddle(128);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(l->Pic, Qt::LeftButton, {}, euro);
        // A quick second click reaches the grid as a press and a double click;
        // the preview lying at the pointer does not swallow it.
        const QPoint dash = cellMiddle(150);
        send(l->Pic, QEvent::MouseButtonPress, dash, Qt::LeftButton, Qt::LeftButton);
        send(l->Pic, QEvent::MouseButtonRelease, dash, Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(QApplication::widgetAt(l->Pic->mapToGlobal(dash)) == l->Label2, false);
        send(l->Pic, QEvent::MouseButtonPress, dash, Qt::LeftButton, Qt::LeftButton);
        send(l->Pic, QEvent::MouseButtonDblClick, dash, Qt::LeftButton, Qt::LeftButton);
        send(l->Pic, QEvent::MouseButtonRelease, dash, Qt::LeftButton, Qt::NoButton);
    });
    EXPECT_EQ(added, QStringLiteral("\u20AC\u20AC\u20AC\u2013\u2013"));
}

TEST_F(LetterFormTest, OpensLeftOfAndAboveTheTextWindowButOnTheScreen)
{
    const QRect screen = form.screen()->availableGeometry();
    const struct {
        QPoint textForm;
        QPoint letters;
    } cases[] = {
        {screen.topLeft() + QPoint(300, 200), screen.topLeft() + QPoint(300 - 240, 200 - 150)},
        {screen.topLeft() + QPoint(100, 60), screen.topLeft()},
    };
    for (const auto &c : cases) {
        form.move(c.textForm);
        withLetters([&](LetterForm *l) { EXPECT_EQ(l->pos(), c.letters); });
    }
}
