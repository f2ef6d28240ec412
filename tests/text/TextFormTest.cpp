// The plain text window: what its controls show is what the floating label and
// the canvas get, Export hands the text over, Annuleren leaves no trace.
#include "TextFixture.h"

#include "button/VistaButton.h"
#include "modules/Algemeen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The info caption the main window is expected to show once Export has handed the text over and
// the floating label is live.
const QString Hint = QStringLiteral("Verschuif de tekst met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// Selects a combo entry by its visible text; a missing entry fails the test, but ASSERT_GE only
// returns from pick, so the caller goes on with the combo's previous selection.
void pick(QComboBox *c, const QString &item)
{
    const int i = c->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    c->setCurrentIndex(i);
}

} // namespace

using TextFormTest = TextFixture;

// Opening the window overrides what an earlier text left behind: the controls start at their
// defaults, and those defaults are pushed at once to the floating text, the card and the edit box.
TEST_F(TextFormTest, OpensInItsLoadStateAndAppliesIt)
{
    // An earlier text left a bold, centred, red label behind.
    proefkaart->ZetZwevendeTekst(
        {Vb::FontSpec{QStringLiteral("Liberation Mono"), 20, true, true}, Vb::RGB(255, 0, 0), 2});
    openTextForm([&](TextForm *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Tekst Plaatsen"));
        EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Voorbeeld"));
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Arial"));
        // The size list holds 42 entries, running from 8 up to 90.
        ASSERT_EQ(f->Combo2->count(), 42);
        EXPECT_EQ(f->Combo2->itemText(0), QStringLiteral("8"));
        EXPECT_EQ(f->Combo2->itemText(41), QStringLiteral("90"));
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("10"));
        for (QCheckBox *c : {f->BoldCheck, f->ItalicCheck, f->UnderlineCheck, f->DoorstreeptCheck, f->OpenCheck})
            EXPECT_FALSE(c->isChecked());
        // The first alignment option is ticked, which matches Uitlijning 0 on the floating text.
        EXPECT_TRUE(f->UitlijnCheck[0]->isChecked());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f->HScroll1[i]->value(), 0);
            EXPECT_EQ(f->Label10[i]->Caption(), QStringLiteral("0"));
        }
        // With all three colour sliders at 0 the swatch is black, RGB(0, 0, 0) = 0.
        EXPECT_EQ(f->Label5->BackColor(), 0);

        // The controls' state is what the targets have now, not what was left behind.
        const Vb::FontSpec expected{QStringLiteral("Arial"), 10};
        EXPECT_EQ(proefkaart->ZwevendeTekst().Font, expected);
        EXPECT_EQ(proefkaart->ZwevendeTekst().Uitlijning, 0);
        EXPECT_EQ(proefkaart->ZwevendeTekst().Kleur, 0);
        EXPECT_EQ(card().Font, expected);
        EXPECT_EQ(card().ForeColor, 0);
        EXPECT_EQ(f->Text1->font(), expected.toQFont());
        // The window runs modally inside openTextForm, so the driver has to close it itself, or
        // the test would hang.
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
}

// No button press is needed: each font, style, alignment and colour change reaches the floating
// text, the card and the edit box as soon as it is made.
TEST_F(TextFormTest, EveryChoiceReachesPreviewLabelAndCanvasAtOnce)
{
    openTextForm([&](TextForm *f) {
        pick(f->Combo1, QStringLiteral("Liberation Serif"));
        pick(f->Combo2, QStringLiteral("24"));
        f->BoldCheck->click();
        f->ItalicCheck->click();
        f->UnderlineCheck->click();
        f->DoorstreeptCheck->click();
        f->UitlijnCheck[1]->click();
        Vb::FontSpec expected{QStringLiteral("Liberation Serif"), 24, true, true, true, true};
        EXPECT_EQ(proefkaart->ZwevendeTekst().Font, expected);
        EXPECT_EQ(card().Font, expected);
        EXPECT_EQ(f->Text1->font(), expected.toQFont());
        EXPECT_EQ(proefkaart->ZwevendeTekst().Uitlijning, 1);
        // Alignment option 1 stores Uitlijning 1 and right-aligns the text in the edit box.
        EXPECT_EQ(f->Text1->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);

        // The green slider colours the swatch and the three targets while it moves.
        f->HScroll1[1]->setValue(200);
        EXPECT_EQ(f->Label10[1]->Caption(), QStringLiteral("200"));
        EXPECT_EQ(f->Label10[0]->Caption(), QStringLiteral("0"));
        const Vb::Color green = Vb::RGB(0, 200, 0);
        EXPECT_EQ(f->Label5->BackColor(), green);
        EXPECT_EQ(proefkaart->ZwevendeTekst().Kleur, green);
        EXPECT_EQ(card().ForeColor, green);
        EXPECT_EQ(f->Text1->palette().color(QPalette::Text), QColor(0, 200, 0));

        // Unticking takes the style off again.
        f->BoldCheck->click();
        expected.Bold = false;
        EXPECT_EQ(proefkaart->ZwevendeTekst().Font, expected);
        EXPECT_EQ(card().Font, expected);
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
}

// The size box is read as its leading number, with leading spaces skipped. Text with no positive
// leading number (empty, "0", "abc", "-6") keeps the size already set.
TEST_F(TextFormTest, SizeTextIsReadAsItsLeadingNumber)
{
    metHoofdvenster();
    const struct {
        const char *text;
        double size; // -1: the size before stays
    } cases[] = {{"12abc", 12}, {"  14", 14}, {"9.5", 9.5}, {"", -1}, {"0", -1}, {"abc", -1}, {"-6", -1}, {"32", 32}};
    openTextForm([&](TextForm *f) {
        for (const auto &c : cases) {
            // The size is read before each step, so a rejected text is compared with the last
            // accepted size. For example, "", "0", "abc" and "-6" all keep the 9.5 set by the case
            // before them.
            const double before = main->TextLabel->FontSpec().Size;
            f->Combo2->setEditText(QString::fromUtf8(c.text));
            const double expected = c.size < 0 ? before : c.size;
            EXPECT_DOUBLE_EQ(main->TextLabel->FontSpec().Size, expected) << c.text;
            EXPECT_DOUBLE_EQ(card().Font.Size, expected) << c.text;
            EXPECT_DOUBLE_EQ(f->Lettertype().Size, expected) << c.text;
            // The label always has a usable font.
            EXPECT_GT(main->TextLabel->font().pixelSize(), 0) << c.text;
        }
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
}

// Point sizes turn into the same pixel size for the label and the card, matching pt × 4 / 3
// rounded. For example, 8 → 10.67 → 11, 9.5 → 12.67 → 13 and 36 → 48.
TEST_F(TextFormTest, PointSizesBecomePixelsAlikeForLabelAndCard)
{
    metHoofdvenster();
    openTextForm([&](TextForm *f) {
        const struct {
            const char *size;
            int pixels;
        } cases[] = {{"10", 13}, {"8", 11}, {"12", 16}, {"9.5", 13}, {"36", 48}};
        f->Text1->setPlainText(QStringLiteral("Heg"));
        for (const auto &c : cases) {
            f->Combo2->setEditText(QString::fromUtf8(c.size));
            EXPECT_EQ(main->TextLabel->font().pixelSize(), c.pixels) << c.size;
            EXPECT_EQ(card().Font.toQFont().pixelSize(), c.pixels) << c.size;
        }
        // The size goes back to 10 before placing, so the size checks after the window closes are
        // made at 10 points.
        f->Combo2->setEditText(QStringLiteral("10"));
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    // The floating preview measures what the card prints.
    EXPECT_EQ(main->TextLabel->width(), card().TextWidth(QStringLiteral("Heg")));
    // The label's size is compared with the card's measurement of the same three letters, so a
    // mismatch in the pixel size would show up here.
    EXPECT_EQ(main->TextLabel->height(), card().TextHeight(QStringLiteral("Heg")));
}

// Export copies the typed text, with Return stored as "\n", into the label and the main edit box.
// It also moves the label to (0, 0), shows it, and sets TekstOmlijnd from the "Open Tekst" box.
TEST_F(TextFormTest, ExportHandsTheTextOver)
{
    metHoofdvenster();
    // TekstOmlijnd is set to true beforehand, to show that Export overwrites it instead of leaving
    // it as it was.
    Algemeen::TekstOmlijnd = true;
    // The label is moved off the origin first, to prove that Export puts it back at (0, 0).
    main->TextLabel->move(40, 30);
    openTextForm([&](TextForm *f) {
        f->Text1->clear();
        QTest::keyClicks(f->Text1, QStringLiteral("Jan"));
        QTest::keyClick(f->Text1, Qt::Key_Return);
        QTest::keyClicks(f->Text1, QStringLiteral("Jansen"));
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    EXPECT_EQ(main->TextLabel->Caption(), QStringLiteral("Jan\nJansen"));
    EXPECT_EQ(main->Text1->toPlainText(), QStringLiteral("Jan\nJansen"));
    EXPECT_EQ(main->TextLabel->pos(), QPoint(0, 0));
    EXPECT_TRUE(main->TextLabel->isVisible());
    EXPECT_EQ(main->TextLabel->ForeColor(), 0); // no slider moved: black
    EXPECT_EQ(card().ForeColor, 0);
    EXPECT_FALSE(Algemeen::TekstOmlijnd); // "Open Tekst" not ticked, whatever it was
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);

    openTextForm([&](TextForm *f) {
        f->OpenCheck->click();
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    EXPECT_TRUE(Algemeen::TekstOmlijnd);
    // The second opening starts from "Voorbeeld" again, not from the last exported text.
    EXPECT_EQ(main->TextLabel->Caption(), QStringLiteral("Voorbeeld"));
}

// A cleared text is still placed as an entry, with an empty string.
TEST_F(TextFormTest, EmptyTextIsHandedOverEmpty)
{
    openTextForm([&](TextForm *f) {
        f->Text1->clear();
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    EXPECT_EQ(proefkaart->tekst().Tekst, QString()); // for the label and its hidden lines alike
    EXPECT_TRUE(!proefkaart->teksten.empty());
    // An empty text raises no message dialog.
    EXPECT_TRUE(dialogs.requests.empty());
}

// A styled placement does not carry over: the next opening starts unticked, and placing from it
// resets bold, alignment and colour on the floating text and the card.
TEST_F(TextFormTest, NoStyleIsLeftOverFromAnEarlierOpening)
{
    openTextForm([&](TextForm *f) {
        f->BoldCheck->click();
        f->UitlijnCheck[2]->click();
        f->HScroll1[0]->setValue(90);
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    ASSERT_TRUE(proefkaart->ZwevendeTekst().Font.Bold);
    openTextForm([&](TextForm *f) {
        EXPECT_FALSE(f->BoldCheck->isChecked());
        QTest::mouseClick(f->PlaatsKnop, Qt::LeftButton);
    });
    EXPECT_FALSE(proefkaart->ZwevendeTekst().Font.Bold);
    EXPECT_FALSE(card().Font.Bold);
    EXPECT_EQ(proefkaart->ZwevendeTekst().Uitlijning, 0);
    EXPECT_EQ(proefkaart->ZwevendeTekst().Kleur, 0);
}

// Each of the three ways of closing undoes every live change made in the window: font, colour,
// alignment, text, label visibility, the canvas pixels and the info caption.
TEST_F(TextFormTest, AnnulerenAndTheCloseBoxLeaveLabelAndCanvasAsTheyWere)
{
    metHoofdvenster();
    const Vb::FontSpec before{QStringLiteral("Liberation Mono"), 14, false, true};
    const Vb::Color colour = Vb::RGB(10, 20, 30);
    const auto prepare = [&] {
        main->TextLabel->setFontSpec(before);
        main->TextLabel->setForeColor(colour);
        main->TextLabel->setVbAlignment(1);
        main->TextLabel->setCaption(QStringLiteral("Wacht"));
        main->Text1->setPlainText(QStringLiteral("Wacht"));
        card().Font = before;
        card().ForeColor = colour;
    };
    const auto change = [](TextForm *f) {
        pick(f->Combo1, QStringLiteral("Liberation Serif"));
        pick(f->Combo2, QStringLiteral("30"));
        f->BoldCheck->click();
        f->UitlijnCheck[2]->click();
        f->HScroll1[2]->setValue(255);
        f->Text1->setPlainText(QStringLiteral("Niet"));
    };
    // The three ways of closing are the Annuleren button, the Escape key and the window's close
    // box.
    const std::function<void(TextForm *)> closers[] = {
        [](TextForm *f) { QTest::mouseClick(f->CancelKnop, Qt::LeftButton); },
        [](TextForm *f) { QTest::keyClick(f, Qt::Key_Escape); },
        [](TextForm *f) { f->close(); },
    };
    for (const auto &closer : closers) {
        prepare();
        // The copy keeps a pixel snapshot taken before the window opens, so later drawing cannot
        // alter what the canvas is compared with.
        const QImage canvas = card().image().copy();
        openTextForm([&](TextForm *f) {
            change(f);
            closer(f);
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_EQ(main->TextLabel->FontSpec(), before);
        EXPECT_EQ(main->TextLabel->ForeColor(), colour);
        EXPECT_EQ(main->TextLabel->Alignment(), 1);
        EXPECT_EQ(main->TextLabel->Caption(), QStringLiteral("Wacht"));
        EXPECT_EQ(main->Text1->toPlainText(), QStringLiteral("Wacht"));
        // The label stays hidden after a cancel, unlike after Export.
        EXPECT_FALSE(main->TextLabel->isVisible());
        EXPECT_EQ(card().Font, before);
        EXPECT_EQ(card().ForeColor, colour);
        EXPECT_EQ(card().image(), canvas);
        // The caption keeps its idle text, so the hint about moving the text never appears.
        EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Informatie..."));
    }
}
