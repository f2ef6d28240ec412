// The star window as a user works it: the eight facets in their two colours,
// the black lines in the chosen width, the octagon, the colour labels, the
// rubber band and the hand-over to the card.
#include "QrTestSupport.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Selectiekader.h"
#include "objectmakers/SterForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "support/WegFixture.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0);
const Vb::Color Rechts = RGB(170, 150, 130), Links = RGB(130, 150, 170);
constexpr double Pi = 3.14159265358979;
// The drawing area's picture is 298 x 298 (300 less its frame): centre and reach 149.
constexpr double Midden = 149;

struct Punt {
    double x, y;
};

// A point at an angle (degrees, counter-clockwise from the right) and a distance from the centre.
Punt op(double graden, double afstand)
{
    return {Midden + afstand * std::cos(graden * Pi / 180), Midden - afstand * std::sin(graden * Pi / 180)};
}

// The centre of the facet between 45k and 45(k+1) degrees: tips lie on the
// axes at the reach R - M, inner corners on the diagonals at T.
Punt facet(int k, int dikte, int marge)
{
    auto afstand = [&](int graden) { return graden % 90 == 0 ? Midden - marge : double(dikte); };
    const Punt a = op(45 * k, afstand(45 * k)), b = op(45 * (k + 1), afstand(45 * (k + 1)));
    return {(Midden + a.x + b.x) / 3, (Midden + a.y + b.y) / 3};
}

class SterFormTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<SterForm>(); }
    Vb::Color pixel(Punt p) const
    {
        return PixelAt(form->Pic->surface().image(), int(std::lround(p.x)), int(std::lround(p.y)));
    }
    // The width of the black run across the vertical axis at row y.
    int zwartBij(int y) const
    {
        const QImage img = form->Pic->surface().image();
        int n = 0;
        for (int x = 140; x < 159; ++x)
            n += PixelAt(img, x, y) == Black;
        return n;
    }
    void zetLijndikte(const QString &tekst) { form->Combo1->setEditText(tekst); }
    QPoint at(int x, int y) const { return QPoint(x + 1, y + 1); } // inside the area's frame
    std::unique_ptr<SterForm> form;
};

TEST_F(SterFormTest, OpensWithItsFigureValuesAndLabels)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sterren en Achthoeken"));
    // 8760 twips wide; the client area a little taller than 5490 twips leave, so the instruction fits.
    EXPECT_EQ(form->size(), QSize(576, 344));
    EXPECT_EQ(form->Pic->surface().image().size(), QSize(298, 298));
    EXPECT_EQ(form->HScroll1->value(), 50);
    EXPECT_EQ(form->HScroll2->value(), 10);
    EXPECT_EQ(form->HScroll1->minimum(), 10);
    EXPECT_EQ(form->HScroll2->maximum(), 150);
    EXPECT_EQ(form->Combo1->count(), 5);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("2"));
    EXPECT_EQ(form->Lijndikte, 2);
    const int rechts[3] = {170, 150, 130}, links[3] = {130, 150, 170};
    const Vb::Color kleur[3] = {RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(form->HScroll3[i]->value(), rechts[i]);
        EXPECT_EQ(form->HScroll4[i]->value(), links[i]);
        EXPECT_EQ(form->Label4[i]->Caption(), QString::number(rechts[i]));
        EXPECT_EQ(form->Label10[i]->Caption(), QString::number(links[i]));
        EXPECT_EQ(form->Label4[i]->ForeColor(), kleur[i]);
        EXPECT_EQ(form->Label10[i]->ForeColor(), kleur[i]);
    }
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Rechtervlak"));
    EXPECT_EQ(form->Label11->Caption(), QStringLiteral("Linkervlak"));
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("Dikte Ster"));
    EXPECT_EQ(form->Label7->Caption(), QStringLiteral("Afmeting Ster"));
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("Lijndikte"));
    EXPECT_EQ(form->Label12->Caption(), QStringLiteral("Maak met ingedrukte linkermuisknop een rechthoek om de ster,\n"
                                                       "klik dan op de button 'Export' om deze op het ontwerp te plaatsen."));
    // The black backdrops reach two pixels beyond their sliders.
    EXPECT_EQ(form->HScroll3[0]->geometry().topLeft() - form->Label3->geometry().topLeft(), QPoint(2, 2));
    EXPECT_EQ(form->HScroll1->geometry().topLeft() - form->Label1->geometry().topLeft(), QPoint(2, 2));
    EXPECT_EQ(form->Label9->BackColor(), Black);
    EXPECT_EQ(form->Label2->BackColor(), Black);
    // Ruled every 2 twips: every pixel row of the window takes the ruling colour.
    const QImage grond = form->surface().image();
    EXPECT_EQ(TestSupport::CountColour(grond, RGB(190, 190, 160)), grond.width() * grond.height());
    EXPECT_FALSE(form->Kader().Layer()->Visible());
    EXPECT_EQ(QrTest::Buiten(form.get()).join(QStringLiteral("; ")).toStdString(), "");
}

TEST_F(SterFormTest, FacetsAlternateTheTwoColoursAroundTheCentre)
{
    struct Geval {
        int dikte, marge;
    } gevallen[] = {{50, 10}, {100, 10}, {30, 40}};
    for (const Geval &g : gevallen) {
        form->HScroll1->setValue(g.dikte);
        form->HScroll2->setValue(g.marge);
        // Clockwise from the top tip: right-hand colour, then left-hand colour, ...
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(pixel(facet(k, g.dikte, g.marge)), k % 2 ? Rechts : Links)
                << "facet " << k << " T " << g.dikte << " M " << g.marge;
        // Outside the star: white; the axes and diagonals: black.
        EXPECT_EQ(pixel({20, 20}), White);
        EXPECT_EQ(pixel(op(22.5, Midden - g.marge - 2)), White);
        EXPECT_EQ(pixel(op(90, (Midden - g.marge) / 2)), Black);
        EXPECT_EQ(pixel(op(45, g.dikte / 2.0)), Black);
    }
    // New colours are drawn at once.
    form->HScroll3[0]->setValue(255);
    form->HScroll4[2]->setValue(0);
    EXPECT_EQ(pixel(facet(1, 30, 40)), RGB(255, 150, 130));
    EXPECT_EQ(pixel(facet(0, 30, 40)), RGB(130, 150, 0));
    EXPECT_EQ(form->RechterVlak(), RGB(255, 150, 130));
    EXPECT_EQ(form->LinkerVlak(), RGB(130, 150, 0));
}

TEST_F(SterFormTest, ThicknessEqualToTheReachGivesARegularOctagon)
{
    form->HScroll2->setValue(10);
    form->HScroll1->setValue(139); // R - M
    for (int k = 0; k < 8; ++k) {
        // Every corner is black; the middle of every edge lies 139 cos 22.5 = 128.4 from the centre.
        EXPECT_EQ(pixel(op(45 * k, 138)), Black) << k;
        EXPECT_EQ(pixel(op(45 * k + 22.5, 122)), k % 2 ? Rechts : Links) << k;
        EXPECT_EQ(pixel(op(45 * k + 22.5, 134)), White) << k;
        // The outline runs straight: black where the edge crosses the ray.
        bool zwart = false;
        for (double d = 125; d <= 132; d += 0.5)
            zwart = zwart || pixel(op(45 * k + 22.5, d)) == Black;
        EXPECT_TRUE(zwart) << k;
    }
    // A larger margin shrinks the star: the top tip moves down.
    form->HScroll2->setValue(60);
    EXPECT_EQ(pixel({Midden, 149 - 89 + 3}), Black);
    EXPECT_EQ(pixel({Midden, 149 - 89 - 6}), White);
}

TEST_F(SterFormTest, LineWidthFromTheListOrTypedKeepsTheLastValidOne)
{
    EXPECT_EQ(zwartBij(60), 2);
    form->Combo1->setCurrentIndex(4);
    EXPECT_EQ(form->Lijndikte, 5);
    EXPECT_EQ(zwartBij(60), 5);
    // The facets' own lines stay 2 pixels: the colours reach the black lines as before.
    EXPECT_EQ(pixel(facet(1, 50, 10)), Rechts);

    struct Geval {
        const char *tekst;
        int dikte;
    } gevallen[] = {{"", 5}, {"0", 5}, {"abc", 5}, {"-3", 5}, {"0.4", 5}, {"7", 7},
                    {"2.5", 2}, {"3.5", 4}, {"1e9", SterForm::GrootsteLijndikte}, {"x", SterForm::GrootsteLijndikte}};
    for (const Geval &g : gevallen) {
        zetLijndikte(QString::fromLatin1(g.tekst));
        EXPECT_EQ(form->Lijndikte, g.dikte) << g.tekst;
    }
    zetLijndikte(QStringLiteral("1"));
    EXPECT_EQ(zwartBij(60), 1);
    zetLijndikte(QString());
    EXPECT_EQ(zwartBij(60), 1);
}

TEST_F(SterFormTest, DraggingAThumbRedrawsAndTheLabelFollows)
{
    form->HScroll4[1]->setSliderDown(true);
    form->HScroll4[1]->setValue(20);
    EXPECT_EQ(form->Label10[1]->Caption(), QStringLiteral("20"));
    EXPECT_EQ(pixel(facet(0, 50, 10)), RGB(130, 20, 170));
    form->HScroll1->setValue(80);
    form->HScroll1->setSliderDown(true);
    form->HScroll1->setValue(120);
    EXPECT_EQ(pixel(op(45, 110)), Black); // the inner corner's diagonal reaches further
    form->HScroll1->setSliderDown(false);
    form->HScroll4[1]->setSliderDown(false);
}

TEST_F(SterFormTest, TheBandGrowsRightAndDownOnly)
{
    QrTest::Sleep(form->Pic, at(50, 40), at(149, 120));
    const Shape *band = form->Kader().Layer();
    EXPECT_TRUE(band->Visible());
    EXPECT_EQ(QRectF(band->Left(), band->Top(), band->Width(), band->Height()), QRectF(50, 40, 100, 81));
    EXPECT_EQ(form->Kader().SelectieBreedte(), 100);
    EXPECT_EQ(form->Kader().SelectieHoogte(), 81);
    // Another colour redraws under the band and leaves it where it is.
    form->HScroll3[1]->setValue(0);
    EXPECT_EQ(QRectF(band->Left(), band->Top(), band->Width(), band->Height()), QRectF(50, 40, 100, 81));
    // Up and to the left: one pixel wide and high.
    QrTest::Sleep(form->Pic, at(200, 100), at(150, 20));
    EXPECT_EQ(QRectF(band->Left(), band->Top(), band->Width(), band->Height()), QRectF(200, 100, 1, 1));
}

// Counts the figures the star window draws: every drawing begins by clearing
// the drawing area, so each change of the area's picture that leaves it all
// white is one. It watches the area from the moment the window has it, while
// the window is still being built.
class Tekeningen : public QObject {
public:
    Tekeningen() { qApp->installEventFilter(this); }
    ~Tekeningen() override { qApp->removeEventFilter(this); }
    int aantal = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The first control added after the drawing area: the area is complete.
        if (!gezien_ && e->type() == QEvent::ChildAdded)
            if (auto *f = qobject_cast<SterForm *>(o); f && f->Pic) {
                gezien_ = true;
                Vb::Surface &s = f->Pic->surface();
                s.onChanged = [this, &s, verder = s.onChanged] {
                    aantal += allesWit(s.image());
                    if (verder)
                        verder();
                };
            }
        return false;
    }

private:
    static bool allesWit(const QImage &img)
    {
        for (int y = 0; y < img.height(); ++y) {
            const auto *rij = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            if (std::any_of(rij, rij + img.width(), [](QRgb p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; }))
                return false;
        }
        return true;
    }
    bool gezien_ = false;
};

TEST(SterFormOpenen, OpensWithOneDrawingAndEveryUserChangeDrawsOnce)
{
    Tekeningen tekeningen;
    auto form = std::make_unique<SterForm>();
    EXPECT_EQ(tekeningen.aantal, 1);
    // That one drawing has every start value: the facets' colours and the lines' width.
    EXPECT_EQ(PixelAt(form->Pic->surface().image(), 154, 100), Rechts);
    EXPECT_EQ(PixelAt(form->Pic->surface().image(), 144, 100), Links);
    int zwart = 0;
    for (int x = 140; x < 159; ++x)
        zwart += PixelAt(form->Pic->surface().image(), x, 60) == Black;
    EXPECT_EQ(zwart, 2);

    const struct {
        const char *naam;
        std::function<void()> doe;
    } wijzigingen[] = {
        {"thickness", [&] { form->HScroll1->setValue(60); }},
        {"size", [&] { form->HScroll2->setValue(20); }},
        {"right-hand red", [&] { form->HScroll3[0]->setValue(200); }},
        {"left-hand blue", [&] { form->HScroll4[2]->setValue(10); }},
        {"typed line width", [&] { form->Combo1->setEditText(QStringLiteral("4")); }},
        {"thumb dragged",
         [&] {
             form->HScroll1->setSliderDown(true);
             form->HScroll1->setSliderPosition(70);
         }},
        {"arrow clicked", [&] { QTest::mouseClick(form->HScroll2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }},
    };
    for (const auto &w : wijzigingen) {
        const int voor = tekeningen.aantal;
        const QImage beeld = form->Pic->surface().image().copy();
        w.doe();
        EXPECT_EQ(tekeningen.aantal, voor + 1) << w.naam;
        EXPECT_NE(form->Pic->surface().image(), beeld) << w.naam;
    }
    EXPECT_EQ(form->HScroll2->value(), 19);
    // Letting go of the thumb is the slider's change: the figure is drawn again, as after every change.
    const int voor = tekeningen.aantal;
    form->HScroll1->setSliderDown(false);
    EXPECT_EQ(tekeningen.aantal, voor + 1);
}

class SterExportTest : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        WegFixture::SetUp();
        form = std::make_unique<SterForm>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        WegFixture::TearDown();
    }
    std::unique_ptr<SterForm> form;
};

TEST_F(SterExportTest, ExportHandsTheBandToTheFloatingObject)
{
    QrTest::Sleep(form->Pic, QPoint(61, 41), QPoint(240, 260)); // area points (60, 40) .. (239, 259)
    form->HScroll2->setValue(20); // the figure changes after the band is drawn
    const QImage figuur = form->Pic->surface().image();
    QTest::mouseClick(form->ExportKnop, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->overgave().Object.topLeft(), QPoint(0, 0));
    EXPECT_EQ(proefkaart->overgave().Object.size(), QSize(180, 220));
    EXPECT_EQ(proefkaart->overgave().Beeld, figuur.copy(60, 40, 178, 218));
    EXPECT_EQ(proefkaart->Info(),
              QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SterExportTest, CancelLeavesTheCardAlone)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    QrTest::Sleep(form->Pic, QPoint(61, 41), QPoint(240, 260));
    QTest::mouseClick(form->CancelKnop, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
}

TEST_F(SterExportTest, FromTheToolsMenuOntoTheCard)
{
    metHoofdvenster();
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<SterForm *>(d);
        ASSERT_NE(f, nullptr);
        f->HScroll3[0]->setValue(255); // right-hand facets RGB(255, 150, 130)
        QrTest::Sleep(f->Pic, QPoint(1, 1), QPoint(298, 298)); // the whole area
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    main->ToolsSterren->trigger();
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    ASSERT_EQ(main->ClipPic->size(), QSize(298, 298));

    QrTest::Sleep(main->ClipPic, QPoint(10, 10), QPoint(110, 30));
    ASSERT_EQ(main->ClipPic->pos(), QPoint(100, 20));
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    QrTest::RechtsKlik(main->ClipPic, QPoint(50, 50));
    EXPECT_FALSE(main->ClipPic->isVisibleTo(main.get()));
    // The object's picture (296 x 296 of the star's area) lands one pixel in from its position.
    const QImage kaart = main->Pic->surface().image();
    const Punt p = facet(1, 50, 10);
    EXPECT_EQ(PixelAt(kaart, 101 + int(std::lround(p.x)), 21 + int(std::lround(p.y))), RGB(255, 150, 130));
    const Punt q = facet(2, 50, 10);
    EXPECT_EQ(PixelAt(kaart, 101 + int(std::lround(q.x)), 21 + int(std::lround(q.y))), Links);
    EXPECT_EQ(PixelAt(kaart, 101 + 149, 21 + 60), Black);
}

} // namespace
