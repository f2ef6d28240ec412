// "Schaduw Tekst" as a user works it: every choice redraws the picture, the
// palette and a press on the picture report colours in the caption, depths
// and sizes that are no numbers keep the picture, Export hands the whole
// picture to the card.
#include "ShadowPixels.h"
#include "TekstMenu.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"
#include "textmakers/SchaduwForm.h"
#include "textmakers/kern/SchaduwTekst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace ShadowTest;
using Vb::RGB;

namespace {

// Initial text colour; the first test expects it on Label2 at start, and the palette test expects
// it gone from the picture once a swatch is clicked.
const Vb::Color Groen = RGB(0, 64, 0);
const QString Voorbeeld = QStringLiteral("Example Schaduwtekst");
const QString Hint = QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// The picture the window should show.
QImage verwacht(const Vb::FontSpec &font, const QString &tekst, int dx, int dy, int diepte, Vb::Color kleur)
{
    // WitVlak gives a 590 by 80 surface in twips carrying the font, and Teken draws the grey
    // copies and the front text onto it, so each test can compare the window's picture with this
    // one pixel for pixel.
    Vb::Surface s = WitVlak(590, 80, Vb::vbTwips, font);
    SchaduwTekst::Teken(s, tekst, dx, dy, std::int16_t(diepte), kleur);
    return s.image();
}

const Vb::FontSpec Arial32{QStringLiteral("Arial"), 32};

class SchaduwFormTest : public ::testing::Test {
protected:
    // Each test gets a fresh form, so colour, direction and text never carry over from an earlier
    // test.
    void SetUp() override { form = std::make_unique<SchaduwForm>(); }
    // Returns a reference to the picture's live image, so each call reads the state after the
    // latest action.
    const QImage &beeld() const { return form->Pic->surface().image(); }
    // The default press point (2, 2) lies inside even the 18 by 18 pixel palette swatches.
    void klik(QWidget *w, QPoint op = QPoint(2, 2)) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, op); }
    std::unique_ptr<SchaduwForm> form;
};

TEST_F(SchaduwFormTest, OpensWithTheExampleInArial32AndItsControls)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schaduw Tekst"));
    EXPECT_EQ(form->Text2->text(), Voorbeeld);
    // 23 sizes from 10 to 54 means a step of 2; the depth list below is 21 values from 100 to 300
    // in steps of 10.
    ASSERT_EQ(form->Combo1->count(), 23);
    EXPECT_EQ(form->Combo1->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(form->Combo1->itemText(22), QStringLiteral("54"));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("32"));
    ASSERT_EQ(form->Combo2->count(), 21);
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("100"));
    EXPECT_EQ(form->Combo2->itemText(20), QStringLiteral("300"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("150"));
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("Arial"));
    QStringList namen;
    for (int i = 0; i < form->Combo3->count(); ++i)
        namen << form->Combo3->itemText(i);
    EXPECT_EQ(namen, Lettertypen::Namen());
    EXPECT_TRUE(form->Option2[0]->isChecked());
    for (QCheckBox *c : form->Check1)
        EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(form->Check1[0]->text(), QStringLiteral("Vet gedrukt"));
    EXPECT_TRUE(form->Check1[0]->font().bold());
    EXPECT_TRUE(form->Check1[1]->font().italic());
    EXPECT_TRUE(form->Check1[2]->font().underline());
    EXPECT_EQ(form->Label2->BackColor(), Groen);
    EXPECT_EQ(form->Label2->Caption(), QStringLiteral("Tekstkleur"));

    // The palette: three rows of six on a 300-twip pitch.
    const Vb::Color palet[18] = {RGB(0, 0, 0),    RGB(120, 120, 120), RGB(240, 240, 240), RGB(60, 0, 0),
                                 RGB(120, 0, 0),  RGB(240, 0, 0),     RGB(0, 60, 0),      RGB(0, 120, 0),
                                 RGB(0, 240, 0),  RGB(0, 0, 60),      RGB(0, 0, 120),     RGB(0, 0, 240),
                                 RGB(60, 60, 0),  RGB(120, 120, 0),   RGB(240, 240, 0),   RGB(60, 0, 60),
                                 RGB(120, 0, 120), RGB(240, 0, 240)};
    // At 15 twips to the pixel the 300-twip pitch is 20 pixels: swatch 7 is row 1, column 1, so it
    // sits at (11 + 20, 20 + 20), and swatch 17 is row 2, column 5, so it sits at (11 + 100, 20 +
    // 40).
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(form->Label1[std::size_t(i)]->BackColor(), palet[i]) << i;
    EXPECT_EQ(form->Label1[0]->geometry(), QRect(11, 20, 18, 18));
    EXPECT_EQ(form->Label1[7]->pos(), QPoint(11 + 20, 20 + 20));
    EXPECT_EQ(form->Label1[17]->pos(), QPoint(11 + 100, 20 + 40));

    // The drawing spans the window: 590 x 80 pixels with the dark red rule under it.
    EXPECT_EQ(form->Pic->geometry(), QRect(0, 0, 590, 80));
    EXPECT_EQ(form->width(), 590);
    EXPECT_EQ(form->PicLijn->geometry(), QRect(0, 80, 590, 6));
    // The pixel is checked at (3, 3), inside the 6-pixel-high rule.
    EXPECT_EQ(TestSupport::PixelAt(form->PicLijn->surface().image(), 3, 3), RGB(128, 0, 0));

    // The picture: the example, shadow up and to the left, depth 150, in dark green.
    EXPECT_EQ(form->Pic->surface().Font, Arial32);
    // Option 0 is the starting direction, with dx and dy both 1; the shadow then lies up and to
    // the left, and the copies start at (0, 0).
    EXPECT_EQ(beeld(), verwacht(Arial32, Voorbeeld, 1, 1, 150, Groen));
    EXPECT_EQ(form->StartPositieX, 0);
    EXPECT_EQ(form->StartPositieY, 0);
}

TEST_F(SchaduwFormTest, EachDirectionDrawsItsOwnShadow)
{
    struct Geval {
        int optie, dx, dy;
        std::int16_t startX, startY;
    } gevallen[] = {{1, -1, 1, 350, 0}, {2, 1, -1, 0, 300}, {3, -1, -1, 350, 300}, {0, 1, 1, 0, 0}};
    // Index 20 is the last entry, 300, which doubles the default depth so the start positions
    // differ clearly.
    form->Combo2->setCurrentIndex(20); // 300
    for (const Geval &g : gevallen) {
        // Clicking a radio button checks it, and the test expects that alone to redraw and move
        // the start position.
        klik(form->Option2[std::size_t(g.optie)]);
        ASSERT_TRUE(form->Option2[std::size_t(g.optie)]->isChecked());
        EXPECT_EQ(beeld(), verwacht(Arial32, Voorbeeld, g.dx, g.dy, 300, Groen)) << g.optie;
        EXPECT_EQ(form->StartPositieX, g.startX);
        EXPECT_EQ(form->StartPositieY, g.startY);
    }
}

TEST_F(SchaduwFormTest, APaletteClickColoursTheTextAndNamesTheColourInTheCaption)
{
    struct Geval {
        int staal;
        const char *titel;
        Vb::Color kleur;
    } gevallen[] = {
        {5, "Schaduw Tekst (240,0,0)", RGB(240, 0, 0)},
        {11, "Schaduw Tekst (0,0,240)", RGB(0, 0, 240)},
        {13, "Schaduw Tekst (120,120,0)", RGB(120, 120, 0)},
        {16, "Schaduw Tekst (120,0,120)", RGB(120, 0, 120)},
        {0, "Schaduw Tekst (0,0,0)", 0},
    };
    // The caption lists red, green and blue in that order. Black comes last so the caption check
    // after the loop knows which text to expect.
    for (const Geval &g : gevallen) {
        klik(form->Label1[std::size_t(g.staal)]);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(g.titel));
        EXPECT_EQ(form->Label2->BackColor(), g.kleur);
        EXPECT_EQ(form->Pic->surface().ForeColor, g.kleur);
        // Only the front text changes colour; the shadow stays grey.
        EXPECT_EQ(beeld(), verwacht(Arial32, Voorbeeld, 1, 1, 150, g.kleur)) << g.staal;
        // No dark green may remain anywhere, which shows the whole front text was redrawn in the
        // new colour.
        EXPECT_EQ(TestSupport::CountColour(beeld(), Groen), 0);
    }
    // The caption keeps its text through other changes.
    form->Text2->setText(QStringLiteral("Anders"));
    // Changing the text redraws the picture but leaves the caption as the last palette click set
    // it.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schaduw Tekst (0,0,0)"));
}

TEST_F(SchaduwFormTest, APressOnThePictureNamesThePixelAndTheBackgroundAsNumbers)
{
    const QRect tekst = Omvang(beeld(), Groen);
    ASSERT_FALSE(tekst.isEmpty());
    // A white pixel, any button.
    QTest::mouseClick(form->Pic, Qt::RightButton, Qt::NoModifier, QPoint(585, 75));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schaduw Tekst (16777215, 16777215)"));

    // A pixel of the blue front text: its colour as one number, blue in the high byte.
    klik(form->Label1[11]);
    QPoint opTekst;
    // The text keeps its place when only its colour changes, so the green box found before the
    // swatch click still bounds the blue text. The outer loop stops once a point is found.
    for (int y = tekst.top(); y <= tekst.bottom() && opTekst.isNull(); ++y)
        for (int x = tekst.left(); x <= tekst.right(); ++x)
            if (TestSupport::PixelAt(beeld(), x, y) == RGB(0, 0, 240)) {
                opTekst = QPoint(x, y);
                break;
            }
    const QImage voor = beeld();
    QTest::mouseClick(form->Pic, Qt::LeftButton, Qt::NoModifier, opTekst);
    // Blue 240 alone gives 240·65536 = 15728640; the second number is still the white background.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schaduw Tekst (15728640, 16777215)"));
    EXPECT_EQ(beeld(), voor); // a press does not redraw

    // A grey pixel of the shadow: left of and above the text.
    const QPoint grijs = opTekst - QPoint(10, 10);
    const Vb::Color c = TestSupport::PixelAt(beeld(), grijs.x(), grijs.y());
    ASSERT_EQ(Vb::Red(c), Vb::Blue(c));
    ASSERT_NE(c, Wit);
    QTest::mouseClick(form->Pic, Qt::LeftButton, Qt::NoModifier, grijs);
    // The caption's first number is the pressed pixel's colour, whatever that grey turns out to
    // be.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schaduw Tekst (") + QString::number(c) + QStringLiteral(", 16777215)"));
}

TEST_F(SchaduwFormTest, StyleChecksRedrawEveryCopy)
{
    Vb::FontSpec font = Arial32;
    font.Italic = true;
    // Check1[1] is italic and Check1[0] is bold. Each click must redraw with every style chosen so
    // far, so the expected font accumulates in step.
    klik(form->Check1[1]);
    EXPECT_EQ(form->Pic->surface().Font, font);
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
    font.Bold = true;
    klik(form->Check1[0]);
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
    font.Underline = true;
    klik(form->Check1[2]);
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
    font.Italic = false;
    klik(form->Check1[1]);
    EXPECT_EQ(form->Pic->surface().Font, font);
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
}

TEST_F(SchaduwFormTest, FontTextSizeAndDepthRedrawAtOnce)
{
    // The font box is edited as text, and typing a name redraws without choosing a list entry.
    form->Combo3->setEditText(QStringLiteral("Times New Roman"));
    Vb::FontSpec font{QStringLiteral("Times New Roman"), 32};
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
    form->Combo1->setCurrentIndex(22); // 54: taller than the picture, cut off
    font.Size = 54;
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 150, Groen));
    form->Combo2->setCurrentIndex(0); // 100
    EXPECT_EQ(beeld(), verwacht(font, Voorbeeld, 1, 1, 100, Groen));
    form->Text2->setText(QStringLiteral("Kaart"));
    EXPECT_EQ(beeld(), verwacht(font, QStringLiteral("Kaart"), 1, 1, 100, Groen));
    // Typing: every keystroke redraws.
    form->Text2->setFocus();
    // setText leaves the cursor at the end, so Backspace removes the final letter, and that one
    // key press must redraw.
    QTest::keyClick(form->Text2, Qt::Key_Backspace);
    EXPECT_EQ(beeld(), verwacht(font, QStringLiteral("Kaar"), 1, 1, 100, Groen));
    // A size as the text window reads it: the leading number.
    const struct {
        const char *tekst;
        double grootte;
    } maten[] = {{"12abc", 12}, {" 14", 14}, {"9.5", 9.5}};
    for (const auto &m : maten) {
        form->Combo1->setEditText(QString::fromUtf8(m.tekst));
        EXPECT_EQ(form->Pic->surface().Font.Size, m.grootte) << m.tekst;
    }
}

TEST_F(SchaduwFormTest, ADepthOrSizeThatIsNoNumberKeepsThePicture)
{
    const QImage voor = beeld();
    // 32718 and beyond are past GrootsteDiepte. "0.4" rounds to zero, which is rejected. For
    // depth, "12abc" counts as no number at all.
    for (const char *diepte : {"", "abc", "12abc", "0", "0.4", "32718", "40000", "99999999999", "-40000"}) {
        form->Combo2->setEditText(QString::fromUtf8(diepte));
        EXPECT_EQ(beeld(), voor) << "depth '" << diepte << "'";
    }
    form->Combo2->setEditText(QStringLiteral("150"));
    for (const char *grootte : {"", "0", "abc", "-12", "5000"}) {
        form->Combo1->setEditText(QString::fromUtf8(grootte));
        // A rejected size keeps the previous font size of 32 rather than falling back to some
        // default.
        EXPECT_EQ(form->Pic->surface().Font.Size, 32) << "size '" << grootte << "'";
        EXPECT_EQ(beeld(), voor) << "size '" << grootte << "'";
    }
    // A negative depth: no copies, the text at its computed place.
    form->Combo2->setEditText(QStringLiteral("-100"));
    EXPECT_EQ(beeld(), verwacht(Arial32, Voorbeeld, 1, 1, -100, Groen));
    // Only white and the text colour may appear, which shows that no grey copy was drawn.
    EXPECT_EQ(Omvang(beeld(), [](Vb::Color c) { return c != Wit && c != Groen; }), QRect());
    // The deepest shadow still draws.
    form->Combo2->setEditText(QString::number(SchaduwTekst::GrootsteDiepte));
    EXPECT_EQ(beeld(), verwacht(Arial32, Voorbeeld, 1, 1, SchaduwTekst::GrootsteDiepte, Groen));
}

// ---------------------------------------------------------------- on the card

class SchaduwExportTest : public TestSupport::WegFixture {
protected:
    void open(const std::function<void(SchaduwForm *)> &driver)
    {
        // Opens the window through the main window's text menu, and the driver acts on it while it
        // is open.
        openVenster<SchaduwForm>([this] { KiesUitTekstMenu(*main, QStringLiteral("Schaduw Tekst")); }, driver);
    }
};

TEST_F(SchaduwExportTest, ExportHandsTheWholePictureToTheCard)
{
    metHoofdvenster();
    QImage getekend;
    open([&](SchaduwForm *f) {
        QTest::mouseClick(f->Label1[5], Qt::LeftButton);
        QTest::mouseClick(f->Option2[3], Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        // The picture is copied before Export, so it can still be compared once the window has
        // closed.
        getekend = f->Pic->surface().image().copy();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    EXPECT_EQ(main->ClipPic->size(), QSize(590, 80));
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);
    // The picture area (the outer size less its frame) is the top left of the drawing.
    EXPECT_EQ(main->ClipPic->surface().image(), getekend.copy(0, 0, 588, 78));
    EXPECT_EQ(verwacht(Arial32, Voorbeeld, -1, -1, 150, RGB(240, 0, 0)), getekend);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SchaduwExportTest, AnEmptyTextHandsOverAWhitePicture)
{
    open([&](SchaduwForm *f) {
        f->Text2->clear();
        // Clearing the text redraws at once, leaving all 47200 pixels white.
        EXPECT_EQ(TestSupport::CountColour(f->Pic->surface().image(), Wit), 590 * 80);
        // Calls the export handler directly instead of clicking the button.
        f->ExportKnop_Click();
    });
    ASSERT_TRUE(proefkaart->ObjectWacht());
    // The handed-over picture is the 588 by 78 area, 45864 pixels, all white.
    EXPECT_EQ(TestSupport::CountColour(proefkaart->overgave().Beeld, Wit), 588 * 78);
}

TEST_F(SchaduwExportTest, AnnulerenLeavesTheCardAlone)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    // The card's picture and info text are saved first so the test can check that Cancel changes
    // neither.
    const QImage kaart = proefkaart->Beeld().copy();
    open([&](SchaduwForm *f) {
        QTest::mouseClick(f->Label1[5], Qt::LeftButton);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
    });
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
    EXPECT_EQ(proefkaart->Beeld(), kaart);
}

} // namespace
