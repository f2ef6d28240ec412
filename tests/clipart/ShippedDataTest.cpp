// The clipart strips and line-art pictures the program ships: the loader
// reads every one, the strips hold five cliparts each inside their own cell
// with hard edges against the white, the line art is black lines on white and
// mostly larger than the view.
#include "ClipartFixture.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Bibliotheek.h"
#include "objectmakers/BlackForm.h"
#include "objectmakers/ClipartForm.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using TestSupport::CountColour;
using TestSupport::PixelAt;
using Bibliotheek::PlaatjeGrens;

namespace {

const Vb::Color White = Vb::RGB(255, 255, 255), Black = Vb::RGB(0, 0, 0);

QString shipped(const char *map) { return TestSupport::ShippedProgramFolder() + QLatin1Char('/') + QLatin1String(map); }

class ShippedClipartOpDeKaart : public TestSupport::MainWindowFixture {};

TEST(ShippedCliparts, SixStripsOfFiveCliparts)
{
    const auto strips = Files::FilesIn(shipped("Cliparts"), QStringLiteral("*.clp"));
    ASSERT_GE(strips.size(), 6u);
    for (const Files::Entry &e : strips) {
        const QImage strip = Beeldlezer::LeesAfbeelding(e.path, PlaatjeGrens);
        ASSERT_EQ(strip.size(), QSize(825, 200)) << e.name.toStdString();
        for (int k = 0; k < 5; ++k) {
            const QRect cel(165 * k, 0, 165, 200);
            // Something drawn in every cell, in more than one colour.
            const int wit = CountColour(strip, White, cel);
            EXPECT_GT(165 * 200 - wit, 2000) << e.name.toStdString() << " " << k;
            // On white, and nothing reaches over the cell's edges: a pick takes the whole clipart.
            EXPECT_EQ(CountColour(strip, White, QRect(cel.left(), 0, 2, 200)), 400) << e.name.toStdString() << k;
            EXPECT_EQ(CountColour(strip, White, QRect(cel.right() - 1, 0, 2, 200)), 400) << e.name.toStdString() << k;
            EXPECT_EQ(CountColour(strip, White, QRect(cel.left(), 0, 165, 2)), 330) << e.name.toStdString() << k;
        }
    }
}

// Light, but not the white that a paste without background leaves out: on a
// coloured or dark card such a pixel shows as a speck.
bool BijnaWit(QRgb c) { return c != qRgb(255, 255, 255) && std::min({qRed(c), qGreen(c), qBlue(c)}) >= 230; }

// No clipart has a rim of smoothed, nearly white pixels: every pixel that
// touches the white round the cliparts (itself or by a corner) is white or a
// colour of the drawing.
TEST(ShippedCliparts, HardEdgesAgainstTheWhiteAroundThem)
{
    const Vb::Color Merk = Vb::RGB(255, 0, 255);
    const auto strips = Files::FilesIn(shipped("Cliparts"), QStringLiteral("*.clp"));
    ASSERT_GE(strips.size(), 6u);
    for (const Files::Entry &e : strips) {
        Vb::Surface s;
        s.setImage(Beeldlezer::LeesAfbeelding(e.path, PlaatjeGrens));
        ASSERT_EQ(CountColour(s.image(), Merk), 0) << e.name.toStdString();
        // The white round the cliparts: everything the white edges reach.
        s.FillColor = Merk;
        s.FillStyle = Vb::vbFSSolid;
        ASSERT_TRUE(Gdi::ExtFloodFill(s, 0, 0, White, Gdi::FLOODFILLSURFACE));
        const QImage img = s.image();
        int rand = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (PixelAt(img, x, y) == Merk || !BijnaWit(img.pixel(x, y)))
                    continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (img.valid(x + dx, y + dy) && PixelAt(img, x + dx, y + dy) == Merk) {
                            ++rand;
                            dx = dy = 2;
                        }
            }
        EXPECT_EQ(rand, 0) << e.name.toStdString();
    }
}

// A shipped clipart pasted without background on a black card: the white
// round it stays off the card and no light speck is left where it was.
TEST_F(ShippedClipartOpDeKaart, PastedWithoutBackgroundOnBlackLeavesNoLightRim)
{
    folder.copyShipped(QStringLiteral("Cliparts"));
    main->Pic->surface().BackColor = Black;
    main->Pic->surface().Cls();
    QImage clipart;
    Modal::QueueDriver([&clipart](QDialog *d) {
        auto *f = qobject_cast<ClipartForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("Natuur.clp")));
        ClipartTest::Klik(f->Pic, QPoint(50, 60)); // the tulip
        clipart = f->BigPic->surface().image();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    emit main->Knop[5]->Click();
    ASSERT_EQ(Modal::PendingDrivers(), 0);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));

    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Zonder achtergrond")); });
    QTest::mouseClick(main->ClipPic, Qt::RightButton, {}, QPoint(80, 100));
    EXPECT_EQ(Popup::PendingChoices(), 0);
    ASSERT_FALSE(main->ClipPic->isVisibleTo(main.get()));

    // The picture area lands one pixel right of and below (0, 0): each card
    // pixel there is the card's black where the clipart is white, else the
    // clipart's own colour, and none is light.
    const QImage kaart = main->Pic->surface().image();
    int getekend = 0, licht = 0;
    for (int y = 0; y < clipart.height(); ++y)
        for (int x = 0; x < clipart.width(); ++x) {
            const QRgb c = clipart.pixel(x, y);
            const QRgb opKaart = kaart.pixel(x + 1, y + 1);
            EXPECT_EQ(opKaart, c == qRgb(255, 255, 255) ? qRgb(0, 0, 0) : c) << x << "," << y;
            getekend += c != qRgb(255, 255, 255);
            licht += BijnaWit(opKaart);
        }
    EXPECT_GT(getekend, 2000);
    EXPECT_EQ(licht, 0);
    EXPECT_EQ(CountColour(kaart, Black), 560 * 360 - getekend);
}

TEST(ShippedVectors, LineArtOfBlackOnWhiteMostlyLargerThanTheView)
{
    const auto platen = Files::FilesIn(shipped("Vectors"), QStringLiteral("*.vec"));
    ASSERT_GE(platen.size(), 6u);
    int groter = 0, kleiner = 0;
    for (const Files::Entry &e : platen) {
        const QImage plaat = Beeldlezer::LeesAfbeelding(e.path, PlaatjeGrens).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(plaat.isNull()) << e.name.toStdString();
        const int zwart = CountColour(plaat, Black);
        EXPECT_EQ(zwart + CountColour(plaat, White), plaat.width() * plaat.height()) << e.name.toStdString();
        EXPECT_GT(zwart, 1000) << e.name.toStdString();
        EXPECT_LT(zwart, plaat.width() * plaat.height() / 5) << e.name.toStdString();
        if (plaat.width() > BlackForm::ViewBreedte && plaat.height() > BlackForm::ViewHoogte)
            ++groter;
        if (plaat.width() <= BlackForm::ViewBreedte && plaat.height() <= BlackForm::ViewHoogte)
            ++kleiner;
    }
    EXPECT_GE(groter, 5);
    EXPECT_GE(kleiner, 1);
}

} // namespace
