// "Roterende Teksten": the text rises at 0 to 90 degrees out of the lower
// left corner; every control redraws at once; the band marks what "Export"
// hands to the card.
#include "RotatedText.h"

#include "button/VistaButton.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "textmakers/TextRotate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Pixels;
using RotatedText::Referentie;

namespace {

// Background of the main drawing area. An empty text leaves all 380 x 340 pixels at this value.
const Vb::Color Wit = 0xFFFFFF;
const Vb::Color Knopkleur = Vb::RGB(240, 240, 240); // the sample's own background

// The record the window makes at opening: Arial, cell 30, bold, antialiased.
Gdi::LogFont opening()
{
    // Every expected image starts from this record and changes only the fields a test alters.
    Gdi::LogFont lf = RotatedText::Font(30, Gdi::FW_BOLD, 0);
    // Antialiasing blends the edges, so the opening picture holds more than two colours.
    lf.Quality = Gdi::ANTIALIASED_QUALITY;
    return lf;
}

// A fresh TextRotate for each test. Most controls redraw as soon as they change, so tests compare
// images right after setting a control.
class TextRotateTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TextRotate>(); }
    QImage beeld() const { return form->Pic->surface().image(); }
    // The pixels of the small sample area, picSampleFont.
    QImage voorbeeld() const { return form->picSampleFont->surface().image(); }
    static QImage verwacht(const Gdi::LogFont &lf, Vb::Color kleur = 0,
                           const QString &tekst = QStringLiteral("Voorbeeld "))
    {
        // Reference of the main area, 380 x 340, with the text's corner at (10, 280) near the
        // lower left.
        return Referentie(380, 340, Wit, kleur, 10, 280, tekst, lf);
    }
    // The record is taken by value, so clearing its escapement here leaves the caller's angle
    // alone. The sample is 217 x 50 on the button colour, with its corner at (0, 0).
    static QImage verwachtVoorbeeld(Gdi::LogFont lf, const QString &tekst = QStringLiteral("Voorbeeld "))
    {
        lf.Escapement = 0;
        return Referentie(217, 50, Knopkleur, 0, 0, 0, tekst, lf);
    }
    std::unique_ptr<TextRotate> form;
};

TEST_F(TextRotateTest, OpensWithTheTextLevelInBothAreas)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Roterende Teksten"));
    // The face list holds every name from Lettertypen::Namen, with Arial selected.
    EXPECT_EQ(form->Combo1->count(), Lettertypen::Namen().size());
    EXPECT_EQ(form->Combo1->itemText(form->Combo1->currentIndex()), QStringLiteral("Arial"));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("Arial"));
    // 31 sizes, from "10" to "70", with "30" current.
    ASSERT_EQ(form->Combo2->count(), 31);
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(form->Combo2->itemText(30), QStringLiteral("70"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("30"));
    // Only the first style box is ticked at opening; it gives the bold weight in the record.
    EXPECT_TRUE(form->Check1[0]->isChecked());
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_FALSE(form->Check1[i]->isChecked());
    EXPECT_TRUE(form->Check3->isChecked());
    EXPECT_FALSE(form->Check2->isChecked());
    EXPECT_EQ(form->Text1->text(), QStringLiteral("10"));
    // The width box holds "10" but stays disabled until Check2 is ticked.
    EXPECT_FALSE(form->Text1->isEnabled());
    EXPECT_EQ(form->Text2->text(), QStringLiteral("Voorbeeld "));
    EXPECT_EQ(form->txtAngle->text(), QStringLiteral("0"));
    // The slider counts tenths of a degree, 0 to 900. One step is 1 degree and one page is 10
    // degrees.
    EXPECT_EQ(form->HScroll1->maximum(), 900);
    EXPECT_EQ(form->HScroll1->singleStep(), 10);
    EXPECT_EQ(form->HScroll1->pageStep(), 100);
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->Label7->Caption(),
              QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek om de tekst heen.\n"
                             "Druk dan op de 'Export' button."));
    EXPECT_EQ(beeld(), verwacht(opening()));
    EXPECT_EQ(voorbeeld(), verwachtVoorbeeld(opening()));
    // The text stands level with its corner at (10, 280); its edges are smoothed.
    const Ink k = InkOf(beeld(), 0);
    EXPECT_GE(k.l, 10);
    EXPECT_GE(k.t, 280);
    EXPECT_LE(k.b, 310);
    // More than two colours in the image shows that the edges are blended.
    EXPECT_GT(ColoursOf(beeld()).size(), 2u);
}

TEST_F(TextRotateTest, TheRecordFollowsTheControls)
{
    // true builds the record for the main area; false builds it for the sample, whose escapement
    // is always 0.
    Gdi::LogFont lf = form->MaakLogFont(true);
    EXPECT_EQ(lf.Height, 30);
    EXPECT_EQ(lf.Width, 0);
    EXPECT_EQ(lf.Escapement, 0);
    EXPECT_EQ(lf.Orientation, 0);
    EXPECT_EQ(lf.Weight, Gdi::FW_BOLD);
    EXPECT_FALSE(lf.Italic || lf.Underline || lf.StrikeOut);
    EXPECT_EQ(lf.Quality, Gdi::ANTIALIASED_QUALITY);
    EXPECT_EQ(lf.FaceName, QStringLiteral("Arial"));

    form->txtAngle->setText(QStringLiteral("40"));
    form->Check1[0]->setChecked(false); // weight 0, not 400
    form->Check1[1]->setChecked(true);
    form->Check1[2]->setChecked(true);
    form->Check1[3]->setChecked(true);
    form->Check3->setChecked(false); // quality 3, not 0
    lf = form->MaakLogFont(true);
    // The typed "40" becomes 400 tenths.
    EXPECT_EQ(lf.Escapement, 400);
    EXPECT_EQ(lf.Weight, 0);
    EXPECT_TRUE(lf.Underline && lf.StrikeOut && lf.Italic);
    // With Check3 off, quality becomes NONANTIALIASED_QUALITY and no blended pixels appear.
    EXPECT_EQ(lf.Quality, Gdi::NONANTIALIASED_QUALITY);
    // The sample is never turned.
    EXPECT_EQ(form->MaakLogFont(false).Escapement, 0);

    // Both areas hold only the text colour and their background now.
    EXPECT_EQ(beeld(), verwacht(lf));
    // Only black and white remain, which confirms that the blending is gone.
    EXPECT_EQ(ColoursOf(beeld()), (std::set<Vb::Color>{0, Wit}));
    EXPECT_EQ(ColoursOf(voorbeeld()), (std::set<Vb::Color>{0, Knopkleur}));
}

TEST_F(TextRotateTest, TheFaceIsTheSelectedEntryNotTheTypedText)
{
    const QImage voor = beeld();
    // Typing into the face box's edit field changes its text, not its selected entry.
    QTest::keyClicks(form->Combo1->lineEdit(), QStringLiteral(" Serif"));
    form->Combo1->setEditText(QStringLiteral("Liberation Serif"));
    EXPECT_EQ(beeld(), voor); // typing redraws nothing
    // Ticking the fourth style box forces a redraw. That redraw still uses Arial, because the face
    // is read from the selected entry.
    form->Check1[3]->setChecked(true);
    Gdi::LogFont lf = opening();
    lf.Italic = true;
    EXPECT_EQ(form->MaakLogFont(true).FaceName, QStringLiteral("Arial"));
    EXPECT_EQ(beeld(), verwacht(lf));

    // Choosing the entry draws with it.
    form->Combo1->setCurrentIndex(form->Combo1->findText(QStringLiteral("Liberation Serif")));
    // Selecting the entry redraws both areas with it, the sample level as always.
    lf.FaceName = QStringLiteral("Liberation Serif");
    EXPECT_EQ(beeld(), verwacht(lf));
    EXPECT_EQ(voorbeeld(), verwachtVoorbeeld(lf));

    // No entry selected: the platform chooses the face.
    form->Combo1->setCurrentIndex(-1);
    // With index -1 the face name is empty, and the reference passes the same empty name.
    EXPECT_EQ(form->MaakLogFont(true).FaceName, QString());
    lf.FaceName.clear();
    EXPECT_EQ(beeld(), verwacht(lf));
}

TEST_F(TextRotateTest, TypedAnglesTurnWithoutMovingTheSlider)
{
    // Each typed angle in degrees maps to tenths. 7.5 gives 80, so the degrees are rounded before
    // scaling. "12,5" stops at the comma and gives 120. A non-number gives 0.
    const struct {
        const char *tekst;
        int tienden;
    } gevallen[] = {{"45", 450},           {"-30", -300},         {"120", 1200},
                    {"7.5", 80},           {"12,5", 120},         {"abc", 0},
                    {"", 0},               {"214748364", 2147483640}, {"214748365", 0},
                    {"99999999999", 0},    {"90", 900}};
    for (const auto &g : gevallen) {
        form->txtAngle->setText(QString::fromUtf8(g.tekst));
        EXPECT_EQ(form->MaakLogFont(true).Escapement, g.tienden) << g.tekst;
        Gdi::LogFont lf = opening();
        lf.Escapement = g.tienden;
        EXPECT_EQ(beeld(), verwacht(lf)) << g.tekst;
        // Typed angles redraw the areas but never move the slider.
        EXPECT_EQ(form->HScroll1->value(), 0) << g.tekst;
    }
    // Typed like a user; a negative angle turns clockwise: the text runs down.
    form->txtAngle->clear();
    // keyClicks types one character at a time, as a user does, and each character redraws.
    QTest::keyClicks(form->txtAngle, QStringLiteral("-90"));
    // At -90 degrees the ink stays at or below y 280 and at or left of x 10.
    const Ink k = InkOf(beeld(), 0);
    EXPECT_GE(k.t, 280);
    EXPECT_LE(k.r, 10);
}

TEST_F(TextRotateTest, TheSliderSetsWholeDegreesAndAtNinetyTheTextRises)
{
    // 455 tenths shows as "45", and the drawing uses 450. The slider keeps whole degrees only.
    form->HScroll1->setValue(455);
    EXPECT_EQ(form->txtAngle->text(), QStringLiteral("45"));
    Gdi::LogFont lf = opening();
    lf.Escapement = 450;
    EXPECT_EQ(beeld(), verwacht(lf));
    // The sample redraws too, still level.
    EXPECT_EQ(voorbeeld(), verwachtVoorbeeld(lf));

    form->HScroll1->setValue(900);
    EXPECT_EQ(form->txtAngle->text(), QStringLiteral("90"));
    lf.Escapement = 900;
    EXPECT_EQ(beeld(), verwacht(lf));
    // Straight up from (10, 280), the letters to the right of the pivot.
    const Ink k = InkOf(beeld(), 0);
    // At 900 tenths the ink is above y 280, between x 10 and one cell to its right (40), and rises
    // more than 100 pixels.
    EXPECT_LE(k.b, 280);
    EXPECT_GE(k.l, 10);
    EXPECT_LE(k.r, 10 + 30);
    EXPECT_LT(k.t, 280 - 100);
}

TEST_F(TextRotateTest, TheWidthCountsOnlyWithSpecificWeight)
{
    const QImage natuurlijk = beeld();
    // Extent of the text at its natural width, kept for comparison below.
    const Ink breed = InkOf(natuurlijk, 0);
    // A width typed into the disabled box changes nothing.
    form->Text1->setText(QStringLiteral("5"));
    // While Check2 is off, the width is 0 whatever the box holds, and nothing redraws.
    EXPECT_EQ(form->MaakLogFont(true).Width, 0);
    EXPECT_EQ(beeld(), natuurlijk);

    form->Text1->setText(QStringLiteral("10"));
    // Ticking Check2 enables the box and redraws with width 10.
    form->Check2->setChecked(true);
    EXPECT_TRUE(form->Text1->isEnabled());
    EXPECT_EQ(form->MaakLogFont(true).Width, 10);
    Gdi::LogFont lf = opening();
    lf.Width = 10;
    EXPECT_EQ(beeld(), verwacht(lf));
    const Ink smal = InkOf(beeld(), 0);
    // The narrow text is under three quarters of the natural width, while its height stays within
    // 1 pixel.
    EXPECT_LT(smal.r - smal.l, (breed.r - breed.l) * 3 / 4);
    EXPECT_NEAR(smal.b - smal.t, breed.b - breed.t, 1);

    // A non-number gives width 0. A number too large for an int also gives 0.
    form->Text1->setText(QStringLiteral("geen getal"));
    EXPECT_EQ(form->MaakLogFont(true).Width, 0);
    form->Text1->setText(QStringLiteral("99999999999"));
    EXPECT_EQ(form->MaakLogFont(true).Width, 0);

    form->Text1->setText(QStringLiteral("7"));
    // Unticking disables the box, and the picture returns to natural width even with "7" typed.
    form->Check2->setChecked(false);
    EXPECT_FALSE(form->Text1->isEnabled());
    EXPECT_EQ(beeld(), natuurlijk);
}

TEST_F(TextRotateTest, SizesAndAnEmptiedSizeBox)
{
    const struct {
        const char *tekst;
        int hoogte;
    } gevallen[] = {{"44", 44}, {"30.5", 30}, {"31.5", 32}, {"-20", -20}, {"3000", 3000}, {"99999999999", 0}};
    // Sizes round half to even: 30.5 gives 30 and 31.5 gives 32. 3000 is accepted as it stands.
    // Unlike RotateTekst, a number too large for an int gives 0 here, not INT_MAX.
    for (const auto &g : gevallen) {
        form->Combo2->setEditText(QString::fromUtf8(g.tekst));
        EXPECT_EQ(form->MaakLogFont(true).Height, g.hoogte) << g.tekst;
        Gdi::LogFont lf = opening();
        lf.Height = g.hoogte;
        EXPECT_EQ(beeld(), verwacht(lf)) << g.tekst;
    }
    // Emptying the box redraws nothing, in either area.
    form->Combo2->setEditText(QStringLiteral("24"));
    const QImage voor = beeld(), voorVoorbeeld = voorbeeld();
    // An emptied size box changes no pixel in either area.
    form->Combo2->setEditText(QString());
    EXPECT_EQ(beeld(), voor);
    EXPECT_EQ(voorbeeld(), voorVoorbeeld);
    // The next redraw uses height 0: the default height.
    form->Check1[0]->setChecked(false);
    Gdi::LogFont lf = opening();
    lf.Height = 0;
    lf.Weight = 0;
    EXPECT_EQ(beeld(), verwacht(lf));
    EXPECT_GT(InkOf(beeld(), 0).count, 0);
}

TEST_F(TextRotateTest, TheColourRedrawsTheTextButNotTheSample)
{
    // The three sliders set red, green and blue. Each label shows its value and Label5 shows the
    // mixed colour.
    form->HScroll2[0]->setValue(255);
    form->HScroll2[2]->setValue(128);
    EXPECT_EQ(form->Label6[0]->Caption(), QStringLiteral("255"));
    EXPECT_EQ(form->Label6[1]->Caption(), QStringLiteral("0"));
    EXPECT_EQ(form->Label6[2]->Caption(), QStringLiteral("128"));
    const Vb::Color kleur = Vb::RGB(255, 0, 128);
    EXPECT_EQ(form->Label5->BackColor(), kleur);
    EXPECT_EQ(beeld(), verwacht(opening(), kleur));
    EXPECT_GT(InkOf(beeld(), kleur).count, 0);
    // The sample is always drawn in black, so a colour change leaves it unchanged.
    EXPECT_EQ(voorbeeld(), verwachtVoorbeeld(opening()));
}

TEST_F(TextRotateTest, AnEmptyTextClearsBothAreas)
{
    form->Text2->clear();
    // Clearing the text redraws both areas as solid background, with no pixel of ink.
    EXPECT_EQ(TestSupport::CountColour(beeld(), Wit), 380 * 340);
    EXPECT_EQ(TestSupport::CountColour(voorbeeld(), Knopkleur), 217 * 50);
    // Typing the new text redraws at each key, ending with "Kaart".
    QTest::keyClicks(form->Text2, QStringLiteral("Kaart"));
    EXPECT_EQ(beeld(), verwacht(opening(), 0, QStringLiteral("Kaart")));
}

// ---------------------------------------------------------------- on the card

class TextRotateExport : public RotatedText::OpDeKaart {};

TEST_F(TextRotateExport, ABandOverTheInstructionHandsOverTheDrawingBeneath)
{
    // The main window is opened so that Export can place the object on the card.
    metHoofdvenster();
    QImage getekend;
    // Opened from the text menu through the item "90 Graden".
    open<TextRotate>(QStringLiteral("90 Graden"), [&](TextRotate *f) {
        // A long text at 90 degrees rises through the instruction at the top.
        f->Text2->setText(QStringLiteral("Voorbeeld Voorbeeld Voorbeeld"));
        // Antialiasing is turned off because verwachtObject accepts only black and white pixels.
        f->Check3->setChecked(false);
        f->HScroll1->setValue(900);
        getekend = f->Pic->surface().image();
        // The band area x 0..119, y 0..49 must hold ink from the rising text.
        ASSERT_GT(InkOf(getekend.copy(0, 0, 120, 50), 0).count, 0);

        // The drag covers both ends, giving a band of 120 x 50.
        RotatedText::Sleep(f->Pic, {0, 0}, {119, 49});
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    });
    // The object is that band less its frame: 118 x 58 pixels... 118 x 48 pixels from (0, 0).
    verwachtObject(getekend, QRect(0, 0, 120, 50));
}

} // namespace
