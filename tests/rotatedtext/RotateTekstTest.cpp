// "Rotatie Tekst": the text turns 15 degrees further at every press of
// "Rotate"; the band marks what "Export" hands to the card.
#include "RotatedText.h"

#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "textmakers/RotateTekst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <climits>

using namespace Pixels;
using RotatedText::Font;
using RotatedText::Referentie;

namespace {

// Background colour of the drawing area. The reference images are built on it, and an empty text
// must leave every one of the 400 x 360 pixels at this value.
const Vb::Color Wit = 0xFFFFFF;

// Each test builds a fresh RotateTekst in SetUp, so the angle counter starts over: 0 degrees
// already drawn, 15 next.
class RotateTekstTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<RotateTekst>(); }
    // The current pixels of the drawing surface, compared whole against a reference image.
    QImage beeld() const { return form->Pic->surface().image(); }
    // What the window should show: the text with its corner at the start point.
    static QImage verwacht(const Gdi::LogFont &lf, QPoint start = {200, 180}, Vb::Color kleur = 0,
                           const QString &tekst = QStringLiteral("Voorbeeld"))
    {
        // The reference has the surface's own 400 x 360 size. The default start (200, 180) is its
        // centre, so the text's corner sits at the middle. A different size, colour, point or font
        // field makes the two images unequal.
        return Referentie(400, 360, Wit, kleur, start.x(), start.y(), tekst, lf);
    }
    // Clicks Start. Each click draws at the angle DraaiHoek held, then moves that angle on by 15.
    void druk() { QTest::mouseClick(form->StartKnop, Qt::LeftButton); }
    std::unique_ptr<RotateTekst> form;
};

TEST_F(RotateTekstTest, OpensWithTheTextDrawnAtZeroDegrees)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rotatie Tekst"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("Voorbeeld"));
    ASSERT_EQ(form->Combo2->count(), 4);
    EXPECT_EQ(form->Combo2->itemText(3), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("Arial"));
    ASSERT_EQ(form->Combo1->count(), 21);
    EXPECT_EQ(form->Combo1->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(form->Combo1->itemText(20), QStringLiteral("50"));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(form->Option1[0]->isChecked());
    for (QCheckBox *c : {form->Check1, form->Check2, form->Check3})
        EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(form->Label4->BackColor(), 0);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("0 Graden"));
    // DraaiHoek is the angle the next press will draw, while Label7 shows the last angle drawn.
    EXPECT_EQ(form->DraaiHoek(), 15);
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->Label6->Caption(),
              QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek om de tekst heen.\n"
                             "Druk dan op de 'Export' button."));
    EXPECT_EQ(form->Pic->surface().widthPx(), 400);
    EXPECT_EQ(form->Pic->surface().heightPx(), 360);
    // Arial, cell height 30, normal weight, black, its corner at the centre.
    EXPECT_EQ(beeld(), verwacht(Font(30, 400, 0)));
    // InkOf with colour 0 gives the extent of the black pixels. At 0 degrees the text lies right
    // of and below the corner, within one cell (180 + 30 = 210).
    const Ink k = InkOf(beeld(), 0);
    EXPECT_GE(k.l, 200);
    EXPECT_GE(k.t, 180);
    EXPECT_LE(k.b, 180 + 30);
}

TEST_F(RotateTekstTest, TwentyFivePressesWalkOnceRoundAndOnFifteenDegrees)
{
    for (int press = 1; press <= 25; ++press) {
        druk();
        // Press 24 gives 360 % 360 = 0 and press 25 gives 15, so the angle wraps once. The
        // record's escapement is in tenths of a degree, hence hoek * 10.
        const int hoek = (15 * press) % 360;
        ASSERT_EQ(form->Label7->Caption(), QString::number(hoek) + QStringLiteral(" Graden")) << press;
        // The counter stays one step ahead: after drawing 345 it holds 0.
        ASSERT_EQ(form->DraaiHoek(), (hoek + 15) % 360) << press;
        ASSERT_EQ(beeld(), verwacht(Font(30, 400, hoek * 10))) << press;
    }
    // Press 6 drew at 90 degrees: the text rose from the centre.
    for (int press = 0; press < 5; ++press)
        druk(); // 30, 45, 60, 75, 90
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("90 Graden"));
    // At 90 degrees the text runs upward from the centre. Its ink ends at or above y 180, starts
    // at or right of x 200, and rises more than 90 pixels.
    const Ink k = InkOf(beeld(), 0);
    EXPECT_LE(k.b, 180);
    EXPECT_GE(k.l, 200);
    EXPECT_LT(k.t, 180 - 90);
}

TEST_F(RotateTekstTest, OtherControlsShowAtTheNextPressAndNeverResetTheAngle)
{
    druk();
    druk(); // drew 30; 45 is next
    // Snapshot taken before any other control changes, to show that those changes draw nothing.
    const QImage voor = beeld();
    form->Text1->setText(QStringLiteral("Kaart"));
    form->Combo2->setCurrentIndex(2);
    form->Combo1->setCurrentIndex(0);
    form->Option1[1]->setChecked(true);
    form->Check1->setChecked(true);
    form->Check2->setChecked(true);
    form->Check3->setChecked(true);
    form->HScroll1[0]->setValue(200);
    form->HScroll1[2]->setValue(50);
    // The two sliders set red and blue, and the colour box shows them at once, while the drawing
    // stays as it was.
    EXPECT_EQ(form->Label4->BackColor(), Vb::RGB(200, 0, 50));
    EXPECT_EQ(beeld(), voor);
    // Other controls leave the counter alone: 45 is still next and 30 is still the last drawn.
    EXPECT_EQ(form->DraaiHoek(), 45);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("30 Graden"));

    druk();
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("45 Graden"));
    // Bold is weight 600 here; the start point near the lower left corner.
    Gdi::LogFont lf = Font(10, 600, 450, QStringLiteral("Courier New"));
    lf.Italic = true;
    lf.Underline = true;
    // The next press uses every change together: start (5, 310) from the second option, Courier
    // New from index 2, size 10 from index 0, the new colour and the new text.
    EXPECT_EQ(beeld(), verwacht(lf, {5, 310}, Vb::RGB(200, 0, 50), QStringLiteral("Kaart")));
    // At least one pixel is exactly the chosen colour, not only blends of it.
    EXPECT_GT(InkOf(beeld(), Vb::RGB(200, 0, 50)).count, 0);
}

TEST_F(RotateTekstTest, SizeIsTheLeadingNumberRoundedHalfToEven)
{
    // Each typed size maps to the record's height. 30.5 gives 30 and 31.5 gives 32 (half to even).
    // Leading spaces and trailing words are ignored, no leading number gives 0, a sign is kept,
    // and too large a number is clamped to INT_MAX.
    const struct {
        const char *tekst;
        int hoogte;
    } gevallen[] = {{"30.5", 30}, {"31.5", 32}, {"33", 33}, {" 24 punten", 24}, {"abc", 0}, {"", 0},
                    {"-20", -20}, {"99999999999", INT_MAX}};
    for (const auto &g : gevallen) {
        // Read before the press, because the press draws at this angle and then moves it on.
        const int hoek = form->DraaiHoek();
        form->Combo1->setEditText(QString::fromUtf8(g.tekst));
        druk();
        EXPECT_EQ(beeld(), verwacht(Font(g.hoogte, 400, hoek * 10))) << g.tekst;
    }
    // A size without a number draws in the default height, not nothing.
    form->Combo1->setEditText(QStringLiteral("abc"));
    druk();
    EXPECT_GT(InkOf(beeld(), 0).count, 0);
}

TEST_F(RotateTekstTest, TheFaceIsWhatItsBoxHolds)
{
    // A face typed into the box, also one the list does not offer.
    for (const char *face : {"Liberation Serif", "Times New Roman", "Onbekend Lettertype"}) {
        const int hoek = form->DraaiHoek();
        // The face is the box's edit text as typed, even a name the list does not hold.
        form->Combo2->setEditText(QString::fromLatin1(face));
        druk();
        EXPECT_EQ(beeld(), verwacht(Font(30, 400, hoek * 10, QString::fromLatin1(face)))) << face;
    }
    // Liberation Serif must draw differently from Arial, so the loop would catch a face that is
    // ignored.
    EXPECT_NE(verwacht(Font(30, 400, 0, QStringLiteral("Liberation Serif"))), verwacht(Font(30, 400, 0)));
}

TEST_F(RotateTekstTest, AnEmptyTextLeavesTheAreaWhiteAndStillTurns)
{
    form->Text1->clear();
    druk();
    // Nothing is drawn, but the press still counts: it drew at 15 and 30 is next.
    EXPECT_EQ(TestSupport::CountColour(beeld(), Wit), 400 * 360);
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("15 Graden"));
    EXPECT_EQ(form->DraaiHoek(), 30);
}

// ---------------------------------------------------------------- on the card

class RotateTekstExport : public RotatedText::OpDeKaart {};

TEST_F(RotateTekstExport, ABandOverTheInstructionHandsOverTheDrawingBeneath)
{
    // The main window is opened so that Export has a card to place the object on.
    metHoofdvenster();
    QImage getekend;
    // Opened through the text menu, choosing the item "360 Graden".
    open<RotateTekst>(QStringLiteral("360 Graden"), [&](RotateTekst *f) {
        // A long text at 90 degrees rises from the centre through the instruction.
        f->Text1->setText(QStringLiteral("Voorbeeld Voorbeeld Voorbeeld"));
        f->Combo1->setCurrentIndex(20); // 50
        // Six presses draw 15, 30, ... 90.
        for (int press = 0; press < 6; ++press)
            QTest::mouseClick(f->StartKnop, Qt::LeftButton);
        ASSERT_EQ(f->Label7->Caption(), QStringLiteral("90 Graden"));
        getekend = f->Pic->surface().image();
        // The top strip x 150..299, y 0..59 must hold black ink, so the band below covers part of
        // the text.
        ASSERT_GT(InkOf(getekend.copy(150, 0, 150, 60), 0).count, 0);

        // The drag runs from (150, 0) to (299, 59) with both ends included, giving a band of 150 x
        // 60.
        RotatedText::Sleep(f->Pic, {150, 0}, {299, 59});
        EXPECT_EQ(f->Layer->Width(), 150);
        EXPECT_EQ(f->Layer->Height(), 60);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    // The object must be the band less its frame: 148 x 58 pixels taken from (150, 0).
    verwachtObject(getekend, QRect(150, 0, 150, 60));
}

} // namespace
