// The wave text window as a user works it: it opens with the wave, only a
// thumb drag redraws (with its group's values at that moment), the colour
// button recolours the text with random bands, and a marked rectangle goes to
// the card as a floating object.
#include "textmakers/GolfForm.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Willekeur.h"
#include "support/MainWindowFixture.h"
#include "support/VensterFixture.h"
#include "support/TestSupport.h"
#include "textmakers/kern/GolfTekst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0);
const QString Voorbeeld = QStringLiteral("Voorbeeld Tekst ");

void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint p)
{
    TestSupport::Muis(w, type, button, held, p);
}

// A left-button drag in a drawing area, in its own pixels (inside its frame).
void markeer(PictureBox *pic, QPoint van, QPoint tot)
{
    const QPoint rand(1, 1);
    mouse(pic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, van + rand);
    mouse(pic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, tot + rand);
    mouse(pic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, tot + rand);
}

// The steps a thumb drag takes the bar through, ending at `waarde`.
void sleep(VbScrollBar *balk, int waarde)
{
    balk->setSliderDown(true);
    balk->setSliderPosition(waarde);
    balk->setSliderDown(false);
}

class GolfFormTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<GolfForm>(); }

    // A white picture of the drawing area's size with the given font.
    Vb::Surface leeg(const Vb::FontSpec &font = Vb::FontSpec{QStringLiteral("Arial"), 40, true}) const
    {
        Vb::Surface s(form->Pic->surface().widthPx(), form->Pic->surface().heightPx(), White);
        s.Font = font;
        return s;
    }
    QImage beeld() const { return form->Pic->surface().image(); }

    std::unique_ptr<GolfForm> form;
};

TEST_F(GolfFormTest, OpensWithTheWaveInArial40Bold)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Wave Tekst"));
    EXPECT_EQ(form->Text1->text(), Voorbeeld);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("Arial"));
    ASSERT_EQ(form->Combo2->count(), 72);
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("8"));
    EXPECT_EQ(form->Combo2->itemText(71), QStringLiteral("150"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("40"));
    EXPECT_TRUE(form->BoldCheck->isChecked());
    EXPECT_EQ(form->Pic->surface().Font, (Vb::FontSpec{QStringLiteral("Arial"), 40, true}));
    // Drawn with the face the text window uses for "Arial" here.
    EXPECT_EQ(form->Pic->surface().Font.toQFont().family(), Vb::ResolveFamily(QStringLiteral("Arial")));
    EXPECT_FALSE(form->Layer->Visible());

    // The drawing area inside its two-pixel border, and the band picture of the same size.
    ASSERT_EQ(form->Pic->surface().image().size(), QSize(681, 336));
    EXPECT_EQ(form->BackPic.image().size(), QSize(681, 336));

    // Drawn once, by the wave's step bar: x0 = round(340.5 - 8 x 40) = 20 (half to even), y0 = 148.
    EXPECT_EQ(form->Hertekend, 1);
    Vb::Surface verwacht = leeg();
    GolfTekst::WaveTekst(verwacht, 20, 148, 40, 800, 30, Voorbeeld);
    EXPECT_EQ(beeld(), verwacht.image());
    Vb::Surface naast = leeg();
    GolfTekst::WaveTekst(naast, 21, 148, 40, 800, 30, Voorbeeld);
    EXPECT_NE(beeld(), naast.image());
}

TEST_F(GolfFormTest, BarsHaveTheirRangesAndStartValues)
{
    struct Balk {
        VbScrollBar *balk;
        int min, max, waarde;
    } balken[] = {
        {form->HScroll2, 0, 200, 0},   {form->HScroll3, 0, 360, 360},  {form->HScroll7, 1, 180, 1},
        {form->HScroll4, 0, 360, 0},   {form->HScroll5, 0, 50, 25},    {form->HScroll13, 0, 100, 30},
        {form->HScroll6, 0, 1800, 800}, {form->HScroll1, 0, 100, 40},  {form->HScroll9, 0, 200, 0},
        {form->HScroll10, 0, 360, 360}, {form->HScroll8, 1, 180, 1},   {form->HScroll11, 1, 100, 1},
        {form->HScroll12, 1, 100, 1},
    };
    for (const Balk &b : balken) {
        SCOPED_TRACE(std::to_string(&b - balken));
        EXPECT_EQ(b.balk->minimum(), b.min);
        EXPECT_EQ(b.balk->maximum(), b.max);
        EXPECT_EQ(b.balk->value(), b.waarde);
        EXPECT_EQ(b.balk->singleStep(), 1);
        EXPECT_EQ(b.balk->pageStep(), 1);
    }
}

TEST_F(GolfFormTest, ArrowClicksDrawNothingTheNextThumbDragUsesThem)
{
    const QImage golf = beeld();
    form->HScroll13->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    form->HScroll13->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    form->HScroll6->setValue(1000);
    EXPECT_EQ(form->HScroll13->value(), 32);
    EXPECT_EQ(beeld(), golf);
    EXPECT_EQ(form->Hertekend, 1);

    // A drag of the step bar: amplitude 32, curves 1000, step 30, x0 = round(340.5 - 240) = 100.
    sleep(form->HScroll1, 30);
    EXPECT_EQ(form->Hertekend, 2);
    Vb::Surface verwacht = leeg();
    GolfTekst::WaveTekst(verwacht, 100, 148, 30, 1000, 32, Voorbeeld);
    EXPECT_EQ(beeld(), verwacht.image());
}

TEST_F(GolfFormTest, MouseOnTheArrowChangesTheValueOnlyAThumbDragRedraws)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    VbScrollBar *balk = form->HScroll13;
    const QImage golf = beeld();

    const QPoint pijl = TestSupport::ScrollBarPart(*balk, QStyle::SC_ScrollBarAddLine).center();
    QTest::mouseClick(balk, Qt::LeftButton, Qt::NoModifier, pijl);
    EXPECT_EQ(balk->value(), 31);
    EXPECT_EQ(beeld(), golf);
    EXPECT_EQ(form->Hertekend, 1);

    // While the thumb moves, every redraw shows the value the drag has reached.
    int gecontroleerd = 0;
    QObject::connect(balk, &VbScrollBar::Scroll, form.get(), [&] {
        Vb::Surface verwacht = leeg();
        GolfTekst::WaveTekst(verwacht, 20, 148, 40, 800, balk->value(), Voorbeeld);
        EXPECT_EQ(beeld(), verwacht.image()) << "at " << balk->value();
        ++gecontroleerd;
    });
    const QPoint duim = TestSupport::ScrollBarPart(*balk, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(balk, Qt::LeftButton, Qt::NoModifier, duim);
    QTest::mouseMove(balk, duim + QPoint(25, 0));
    QTest::mouseMove(balk, duim + QPoint(50, 0));
    QTest::mouseRelease(balk, Qt::LeftButton, Qt::NoModifier, duim + QPoint(50, 0));
    EXPECT_GE(gecontroleerd, 1);
    EXPECT_EQ(form->Hertekend, 1 + gecontroleerd);
    EXPECT_GT(balk->value(), 31);
    Vb::Surface verwacht = leeg();
    GolfTekst::WaveTekst(verwacht, 20, 148, 40, 800, balk->value(), Voorbeeld);
    EXPECT_EQ(beeld(), verwacht.image());
}

TEST_F(GolfFormTest, TextFontSizeAndBoldTakeEffectAtTheNextThumbDrag)
{
    const QImage golf = beeld();
    form->Combo1->setCurrentText(QStringLiteral("Times New Roman"));
    ASSERT_EQ(form->Combo1->currentText(), QStringLiteral("Times New Roman"));
    form->Combo2->setCurrentText(QStringLiteral("20"));
    form->BoldCheck->setChecked(false);
    form->Text1->setText(QStringLiteral("Hallo"));
    EXPECT_EQ(beeld(), golf);
    EXPECT_EQ(form->Hertekend, 1);
    const Vb::FontSpec font{QStringLiteral("Times New Roman"), 20, false};
    EXPECT_EQ(form->Pic->surface().Font, font);

    // Any bar's drag draws with them: five characters, x0 = round(340.5 - 2.5 x 40) = 240.
    sleep(form->HScroll6, 900);
    Vb::Surface verwacht = leeg(font);
    GolfTekst::WaveTekst(verwacht, 240, 148, 40, 900, 30, QStringLiteral("Hallo"));
    EXPECT_EQ(beeld(), verwacht.image());

    // An empty text leaves the picture blank.
    form->Text1->clear();
    sleep(form->HScroll2, 50);
    EXPECT_EQ(TestSupport::CountColour(beeld(), White), 681 * 336);
}

TEST_F(GolfFormTest, EachBarDrawsItsGroupWithTheWholeGroupsValues)
{
    // Values set in code (no drawing), then a drag of each bar in turn.
    const std::pair<VbScrollBar *, int> waarden[] = {
        {form->HScroll2, 80},   {form->HScroll3, 270}, {form->HScroll7, 20},  {form->HScroll4, 45},
        {form->HScroll5, 30},   {form->HScroll13, 50}, {form->HScroll6, 600}, {form->HScroll1, 35},
        {form->HScroll9, 120},  {form->HScroll10, 300}, {form->HScroll8, 30}, {form->HScroll11, 4},
        {form->HScroll12, 2},
    };
    for (const auto &[balk, waarde] : waarden)
        balk->setValue(waarde);
    EXPECT_EQ(form->Hertekend, 1);

    auto &f = *form;
    enum Groep { Wave, Circel, Rotatie, Ellips };
    const std::pair<VbScrollBar *, Groep> balken[] = {
        {f.HScroll2, Circel},  {f.HScroll3, Circel}, {f.HScroll7, Circel}, {f.HScroll4, Rotatie},
        {f.HScroll5, Rotatie}, {f.HScroll13, Wave},  {f.HScroll6, Wave},   {f.HScroll1, Wave},
        {f.HScroll9, Ellips},  {f.HScroll10, Ellips}, {f.HScroll8, Ellips}, {f.HScroll11, Ellips},
        {f.HScroll12, Ellips},
    };
    int beurt = 1;
    for (const auto &[balk, groep] : balken) {
        sleep(balk, balk->value() + 1);
        EXPECT_EQ(f.Hertekend, ++beurt);
        // The centre is (round(340.5), round(168 - 20)) = (340, 148).
        Vb::Surface verwacht = leeg();
        switch (groep) {
        case Wave:
            GolfTekst::WaveTekst(verwacht, Vb::CLng(340.5 - 8.0 * f.HScroll1->value()), 148, f.HScroll1->value(),
                                 f.HScroll6->value(), f.HScroll13->value(), Voorbeeld);
            break;
        case Circel:
            GolfTekst::CircelTekst(verwacht, 340, 148, f.HScroll2->value(), f.HScroll7->value(), f.HScroll3->value(),
                                   Voorbeeld);
            break;
        case Rotatie:
            GolfTekst::RotatieTekst(verwacht, 340, 148, f.HScroll4->value(), f.HScroll5->value(), Voorbeeld);
            break;
        case Ellips:
            GolfTekst::EllipsTekst(verwacht, 340, 148, f.HScroll9->value(), f.HScroll8->value(), f.HScroll11->value(),
                                   f.HScroll12->value(), f.HScroll10->value(), Voorbeeld);
            break;
        }
        EXPECT_EQ(beeld(), verwacht.image()) << "bar with maximum " << balk->maximum() << " at " << balk->value();
    }
}

TEST_F(GolfFormTest, ColourButtonPaintsTheBandsOfTheDrawnModeIntoTheText)
{
    struct Geval {
        float willekeurig;
        Vb::Color helderst;
    } gevallen[] = {{0.1f, RGB(231, 231, 231)}, {0.3f, RGB(231, 0, 0)},   {0.5f, RGB(0, 231, 0)},
                    {0.7f, RGB(0, 0, 231)},     {0.9f, RGB(231, 0, 231)}};
    VbScrollBar *sinus = form->HScroll13;
    for (const Geval &g : gevallen) {
        sleep(sinus, sinus->value() == 30 ? 31 : 30); // a fresh black wave
        const QImage zwart = beeld();
        Willekeur::ZetReeks({g.willekeurig});
        emit form->KleurenKnop->Click();
        EXPECT_EQ(Willekeur::Resterend(), 0);
        EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);

        const QImage banden = form->BackPic.image();
        EXPECT_EQ(PixelAt(banden, 0, 0), Black);
        EXPECT_EQ(PixelAt(banden, 300, 33), g.helderst);
        EXPECT_EQ(PixelAt(banden, 680, 34), g.helderst);
        EXPECT_EQ(PixelAt(banden, 5, 67), Black);
        EXPECT_EQ(PixelAt(banden, 5, 335), Black);

        // The black text took the band colour of its place; the white stayed.
        const QImage gekleurd = beeld();
        int tekst = 0;
        for (int y = 0; y < zwart.height(); ++y)
            for (int x = 0; x < zwart.width(); ++x) {
                const Vb::Color was = PixelAt(zwart, x, y);
                ASSERT_TRUE(was == White || was == Black);
                const Vb::Color wordt = was == White ? White : PixelAt(banden, x, y);
                ASSERT_EQ(PixelAt(gekleurd, x, y), wordt) << x << "," << y;
                tekst += was == Black;
            }
        EXPECT_GT(tekst, 1000);
    }

    // The next drag draws the plain black wave again.
    sleep(sinus, 40);
    Vb::Surface verwacht = leeg();
    GolfTekst::WaveTekst(verwacht, 20, 148, 40, 800, 40, Voorbeeld);
    EXPECT_EQ(beeld(), verwacht.image());
}

TEST_F(GolfFormTest, ColouringRunsInOnePassWithoutTheEventLoop)
{
    // Nothing waiting in the event loop (a click on Close or Export, a second
    // Color) can run in the middle of the colouring.
    bool gelopen = false;
    QMetaObject::invokeMethod(form.get(), [&] { gelopen = true; }, Qt::QueuedConnection);
    Willekeur::ZetReeks({0.1f});
    emit form->KleurenKnop->Click();
    EXPECT_FALSE(gelopen);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    QCoreApplication::processEvents();
    EXPECT_TRUE(gelopen);
}

// ---------------------------------------------------------------- export

class GolfExportTest : public TestSupport::VensterFixture {
protected:
    void SetUp() override
    {
        VensterFixture::SetUp();
        form = std::make_unique<GolfForm>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        VensterFixture::TearDown();
    }
    void band(QPoint van, QPoint tot) { markeer(form->Pic, van, tot); }
    // The floating object's picture area against the drawing area from (left, top).
    void expectObjectIs(int left, int top, QSize buiten)
    {
        ASSERT_TRUE(proefkaart->ObjectWacht());
        EXPECT_EQ(proefkaart->overgave().Object.topLeft(), QPoint(0, 0));
        ASSERT_EQ(proefkaart->overgave().Object.size(), buiten);
        const QImage object = proefkaart->overgave().Beeld;
        ASSERT_EQ(object.size(), buiten - QSize(2, 2));
        EXPECT_EQ(object, form->Pic->surface().image().copy(left, top, object.width(), object.height()));
    }
    std::unique_ptr<GolfForm> form;
};

TEST_F(GolfExportTest, TheBandsPixelsGoToTheFloatingObjectWithoutItsOutline)
{
    band({100, 100}, {299, 199});
    EXPECT_EQ(form->SelectieBreedte(), 200);
    EXPECT_EQ(form->SelectieHoogte(), 100);
    // On the screen the dotted outline runs along row 100, where the drawing is white.
    const QImage scherm = form->Pic->composed();
    EXPECT_EQ(TestSupport::CountColour(form->Pic->surface().image(), White, QRect(100, 100, 200, 1)), 200);
    EXPECT_GT(TestSupport::CountColour(scherm, Black, QRect(100, 100, 200, 1)), 50);

    form->ExportKnop_Click();
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    expectObjectIs(100, 100, QSize(200, 100));
    EXPECT_EQ(TestSupport::CountColour(proefkaart->overgave().Beeld, White, QRect(0, 0, 198, 1)), 198);
    EXPECT_GT(TestSupport::CountColour(proefkaart->overgave().Beeld, Black), 500); // the text is in it
    EXPECT_EQ(proefkaart->Info(),
              QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
}

TEST_F(GolfExportTest, ABandPastTheEdgeIsCutAtTheDrawingArea)
{
    band({600, 300}, {800, 500});
    EXPECT_EQ(form->SelectieBreedte(), 201);
    form->ExportKnop_Click();
    EXPECT_TRUE(dialogs.requests.empty());
    expectObjectIs(600, 300, QSize(81, 36));
}

TEST_F(GolfExportTest, ABandFromTheBordersPixelIsCutToo)
{
    // A press on the box's frame starts the band one pixel left of and above the drawing area.
    mouse(form->Pic, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {0, 0});
    mouse(form->Pic, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {10, 10});
    mouse(form->Pic, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});
    EXPECT_EQ(form->Layer->Left(), -1);
    EXPECT_EQ(form->SelectieBreedte(), 11);
    form->ExportKnop_Click();
    EXPECT_TRUE(dialogs.requests.empty());
    expectObjectIs(0, 0, QSize(10, 10));
}

TEST_F(GolfExportTest, ColouredTextIsHandedOverAsColoured)
{
    Willekeur::ZetReeks({0.3f}); // red bands
    emit form->KleurenKnop->Click();
    band({0, 100}, {680, 200});
    form->ExportKnop_Click();
    expectObjectIs(0, 100, QSize(681, 101));
    EXPECT_GT(TestSupport::CountColour(proefkaart->overgave().Beeld, RGB(231, 0, 0)), 100);
}

TEST_F(GolfExportTest, CancelLeavesTheCardAlone)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    band({10, 10}, {100, 100});
    emit form->CancelKnop->Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
    EXPECT_TRUE(dialogs.requests.empty());
}

// ---------------------------------------------------------------- from the text menu to the card

class GolfRoadTest : public TestSupport::MainWindowFixture {};

TEST_F(GolfRoadTest, WaveTextFromTheTextMenuPastedOnTheCard)
{
    QImage object;
    bool gewerkt = false;
    Modal::QueueDriver([&](QDialog *d) {
        auto *f = qobject_cast<GolfForm *>(d);
        ASSERT_NE(f, nullptr);
        gewerkt = true;
        // A circle of radius 120 by dragging its radius bar, then a band round its top.
        sleep(f->HScroll2, 120);
        markeer(f->Pic, {200, 10}, {479, 109});
        object = f->Pic->surface().image().copy(200, 10, 280, 100);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Wave Tekst")); });
    main->Knop_Click(3);
    ASSERT_TRUE(gewerkt);
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    EXPECT_EQ(Popup::PendingChoices(), 0);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    ASSERT_EQ(main->ClipPic->size(), QSize(280, 100));
    EXPECT_GT(TestSupport::CountColour(object, Black), 300);

    // Pasted "Normaal" where it lies: the picture area lands one pixel right of and below (0, 0).
    main->Pic->surface().BackColor = RGB(250, 240, 200);
    main->Pic->surface().Cls();
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    mouse(main->ClipPic, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {40, 40});
    mouse(main->ClipPic, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {40, 40});
    EXPECT_FALSE(main->ClipPic->isVisibleTo(main.get()));
    const QImage kaart = main->Pic->surface().image();
    EXPECT_EQ(kaart.copy(1, 1, 278, 98), object.copy(0, 0, 278, 98));
    EXPECT_EQ(PixelAt(kaart, 0, 0), RGB(250, 240, 200));
    EXPECT_EQ(PixelAt(kaart, 279, 50), RGB(250, 240, 200));
    EXPECT_TRUE(dialogs.requests.empty());
}

} // namespace
