// The floating text on the card: typed and styled in the plain text window,
// dragged with the left button, printed with a right click, undone.
#include "TextFixture.h"

#include "button/VistaButton.h"
#include "modules/Algemeen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <array>

namespace {

const Vb::Color CardColour = Vb::RGB(250, 240, 200);
const Vb::Color Red = Vb::RGB(200, 0, 40);
const Vb::Color Black = Vb::RGB(0, 0, 0), White = Vb::RGB(255, 255, 255);

struct Choice {
    QString text;
    int alignment;  // 0 left, 1 right, 2 centred
    bool outlined;  // "Open Tekst"
};

// The width of one line as the label measures it.
int lineWidth(const Vb::FontSpec &font, const QString &line)
{
    VbLabel probe;
    probe.setAutoSizeCaption(true);
    probe.setFontSpec(font);
    probe.setCaption(line);
    return probe.width();
}

// The pixels the lines cover when printed at the given cell tops, as a mask
// (white on black) of the card's size.
QImage inkMask(const Vb::FontSpec &font, const QStringList &lines, const std::vector<QPoint> &at)
{
    Vb::Surface s(560, 360, Black);
    s.Font = font;
    s.ForeColor = White;
    for (std::size_t i = 0; i < at.size(); ++i) {
        s.CurrentX = at[i].x();
        s.CurrentY = at[i].y();
        s.Print(lines[int(i)]);
    }
    return s.image();
}

bool inMask(const QImage &mask, int x, int y)
{
    return mask.rect().contains(x, y) && Vb::FromQRgb(mask.pixel(x, y)) == White;
}

} // namespace

class FloatingTextTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        metHoofdvenster();
        card().BackColor = CardColour;
        card().Cls();
        Algemeen::OntwerpGewijzigd = false;
    }

    // Types the text with bold Liberation Serif 20 pt in red and exports it.
    void makeText(const Choice &c)
    {
        openTextForm([&](TextForm *f) {
            f->Text1->clear();
            const QStringList lines = c.text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(f->Text1, Qt::Key_Return);
                QTest::keyClicks(f->Text1, lines[i]);
            }
            f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("Liberation Serif")));
            f->Combo2->setCurrentIndex(f->Combo2->findText(QStringLiteral("20")));
            f->BoldCheck->click();
            f->UitlijnCheck[c.alignment]->click();
            f->HScroll1[0]->setValue(Vb::Red(Red));
            f->HScroll1[2]->setValue(Vb::Blue(Red));
            if (c.outlined)
                f->OpenCheck->click();
            QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
        });
    }

    // Where each line's cell top lands, computed as the label's measures say:
    // lines right-aligned end where the whole label ends, centred ones share its
    // centre, and they follow at the label's height / number of lines.
    std::vector<QPoint> expectedCells(const Choice &c, QPoint labelPos, QSize labelSize)
    {
        const QStringList lines = c.text.split(QLatin1Char('\n'));
        const int n = int(lines.size());
        const Vb::FontSpec font = main->TextLabel->FontSpec();
        const int x = labelPos.x() + 1, top = labelPos.y() + 1;
        const int pitch = Vb::CLng(labelSize.height() / double(n));
        std::vector<QPoint> cells;
        for (int i = 0; i < n; ++i) {
            const int w = lineWidth(font, lines[i]);
            int left = x;
            if (c.alignment == 1)
                left = Vb::CLng(x + labelSize.width()) - w;
            else if (c.alignment == 2)
                left = Vb::CLng(x + labelSize.width() / 2.0) - Vb::CLng(w / 2.0);
            cells.push_back({left, top + i * pitch});
        }
        return cells;
    }

    // Makes the text on a clean card, drags it to `to`, right-clicks it and
    // returns where each line's cell top should be.
    std::vector<QPoint> printAt(const Choice &c, QPoint to)
    {
        card().Cls();
        makeText(c);
        dragText({4, 4}, to + QPoint(4, 4));
        EXPECT_EQ(main->TextLabel->pos(), to);
        const QSize size = main->TextLabel->size();
        rightClickText();
        return expectedCells(c, to, size);
    }
};

TEST_F(FloatingTextTest, DragMovesTheLabelWithThePointer)
{
    makeText({QStringLiteral("Jan"), 0, false});
    EXPECT_EQ(main->TextLabel->pos(), QPoint(0, 0));
    dragText({5, 6}, {105, 76});
    EXPECT_EQ(main->TextLabel->pos(), QPoint(100, 70));
    dragText({110, 80}, {90, 85});
    EXPECT_EQ(main->TextLabel->pos(), QPoint(80, 75));
    // Moving without the left button held does not drag.
    VbLabel *l = main->TextLabel;
    mouse(l, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
    mouse(l, QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(l->pos(), QPoint(80, 75));
    EXPECT_EQ(card().image(), Vb::Surface(560, 360, CardColour).image()); // nothing printed yet
}

TEST_F(FloatingTextTest, RightClickPrintsEveryLineWhereTheLabelShowsIt)
{
    const Choice cases[] = {
        {QStringLiteral("Jan\nJansen-Pietersen"), 0, false},
        {QStringLiteral("Jan\nJansen-Pietersen"), 1, false},
        {QStringLiteral("Pietersen\nJan"), 2, false},
        {QStringLiteral("Een\n\nDrie regels, de middelste leeg"), 2, false},
        {QStringLiteral("Wim"), 1, false},
    };
    for (const Choice &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / alignment " + std::to_string(c.alignment));
        const std::vector<QPoint> cells = printAt(c, {37, 53});
        const Vb::FontSpec font = main->TextLabel->FontSpec();
        const QStringList lines = c.text.split(QLatin1Char('\n'));

        // Right-aligned lines end together; centred ones share their middle (to a pixel).
        const QFontMetrics fm(font.toQFont());
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int end0 = cells[0].x() + fm.horizontalAdvance(lines[0]);
            const int end = cells[i].x() + fm.horizontalAdvance(lines[int(i)]);
            if (lines[int(i)].isEmpty()) {
                continue; // nothing shows
            } else if (c.alignment == 1) {
                EXPECT_EQ(end, end0);
            } else if (c.alignment == 2) {
                EXPECT_NEAR((cells[i].x() + end) / 2.0, (cells[0].x() + end0) / 2.0, 1.0);
            }
        }

        // The expected card: each line printed in red at its computed cell top.
        Vb::Surface expected(560, 360, CardColour);
        expected.Font = font;
        expected.ForeColor = Red;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            expected.CurrentX = cells[i].x();
            expected.CurrentY = cells[i].y();
            expected.Print(lines[int(i)]);
        }
        EXPECT_EQ(card().image(), expected.image());
        // No antialiasing: every pixel is the card's or the chosen colour.
        const int ink = TestSupport::CountColour(card().image(), Red);
        EXPECT_GT(ink, 0);
        EXPECT_EQ(ink + TestSupport::CountColour(card().image(), CardColour), 560 * 360);

        EXPECT_FALSE(main->TextLabel->isVisible());
        EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Informatie..."));
        EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    }
}

TEST_F(FloatingTextTest, TheLabelIsAsWideAsItsLongestLineAndPrintsWhereItShowsIt)
{
    // "abcdef" at Arial 10: its "f" overhangs its advance by a pixel, which
    // once made the label a pixel wider than the line and moved the printed
    // right-aligned and centred lines off the places the label showed.
    for (int alignment : {0, 1, 2}) {
        SCOPED_TRACE(alignment);
        card().Cls();
        openTextForm([&](TextForm *f) {
            f->Text1->setPlainText(QStringLiteral("ab\nabcdef"));
            f->UitlijnCheck[alignment]->click();
            f->HScroll1[0]->setValue(Vb::Red(Red));
            f->HScroll1[2]->setValue(Vb::Blue(Red));
            QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
        });
        const QFontMetrics fm(main->TextLabel->font());
        EXPECT_EQ(main->TextLabel->width(), fm.horizontalAdvance(QStringLiteral("abcdef")));
        // What the label shows, as ink on its own background.
        main->TextLabel->setTransparentBack();
        QImage shown = main->TextLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        rightClickText();
        // The card holds the same ink one pixel right of and below the label's place.
        const QPoint at = main->TextLabel->pos() + QPoint(1, 1);
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool inLabel = Vb::FromQRgb(shown.pixel(x, y)) == Red;
                const bool onCard = TestSupport::PixelAt(card().image(), at.x() + x, at.y() + y) == Red;
                ink += inLabel;
                ASSERT_EQ(inLabel, onCard) << x << "," << y;
            }
        EXPECT_GT(ink, 20);
    }
}

TEST_F(FloatingTextTest, LinePitchIsTheLabelHeightOverTheNumberOfLines)
{
    const Choice c{QStringLiteral("A\nB\nC\nD"), 0, false};
    makeText(c);
    const int n = 4;
    const int pitch = Vb::CLng(main->TextLabel->height() / double(n));
    // The lines the label shows do not overlap and follow at the same pitch as the print.
    EXPECT_GE(pitch, QFontMetrics(main->TextLabel->FontSpec().toQFont()).height());
    rightClickText();
    // Each line's ink starts one pitch below the one before.
    std::array<int, n> tops{};
    for (int i = 0; i < n; ++i) {
        const QRect band(0, 1 + i * pitch, 560, pitch);
        tops[std::size_t(i)] = -1;
        for (int y = band.top(); y <= band.bottom() && tops[std::size_t(i)] < 0; ++y)
            for (int x = 0; x < 560; ++x)
                if (TestSupport::PixelAt(card().image(), x, y) == Red) {
                    tops[std::size_t(i)] = y - band.top();
                    break;
                }
    }
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(tops[std::size_t(i)], tops[0]) << "line " << i; // A, B, C, D share their cap height
}

TEST_F(FloatingTextTest, OutlinedTextIsWhiteWithABlackRimAndNoChosenColour)
{
    const Choice cases[] = {
        {QStringLiteral("Jan\nJansen-Pietersen"), 0, true},
        {QStringLiteral("Jan\nJansen-Pietersen"), 2, true},
    };
    for (const Choice &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / alignment " + std::to_string(c.alignment));
        const std::vector<QPoint> cells = printAt(c, {60, 100});

        // White where the letters are; black where a letter lies at one of the
        // eight offsets; the card everywhere else.
        static constexpr std::array<std::array<int, 2>, 8> offsets{
            {{0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}}};
        const QImage mask = inkMask(main->TextLabel->FontSpec(), c.text.split(QLatin1Char('\n')), cells);
        int mismatches = 0, white = 0, black = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 560; ++x) {
                Vb::Color want = CardColour;
                if (inMask(mask, x, y)) {
                    want = White;
                    ++white;
                } else {
                    for (const auto &d : offsets)
                        if (inMask(mask, x - d[0], y - d[1])) {
                            want = Black;
                            ++black;
                            break;
                        }
                }
                mismatches += TestSupport::PixelAt(card().image(), x, y) != want;
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(white, 0);
        EXPECT_GT(black, 0);
        EXPECT_EQ(TestSupport::CountColour(card().image(), Red), 0);
        // The canvas prints white until the text window sets a colour again.
        EXPECT_EQ(card().ForeColor, White);
    }
}

TEST_F(FloatingTextTest, UndoRestoresTheCardWithoutTheText)
{
    card().Line(10, 10, 300, 200, Vb::RGB(0, 90, 0)); // a drawing under the text
    const QImage before = card().image().copy();
    makeText({QStringLiteral("Jan\nJansen"), 2, false});
    dragText({3, 3}, {13, 13});
    rightClickText();
    ASSERT_NE(card().image(), before);
    main->EditUndo_Click();
    EXPECT_EQ(card().image(), before);
    EXPECT_FALSE(main->TextLabel->isVisible());
}
