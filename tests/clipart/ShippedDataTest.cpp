// The clipart strips and line-art pictures the program ships: the loader
// reads every one, the strips hold five cliparts each inside their own cell,
// the line art is black lines on white and mostly larger than the view.
#include "ClipartFixture.h"

#include "modules/Bibliotheek.h"
#include "objectmakers/BlackForm.h"
#include "objectmakers/ClipartForm.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

using TestSupport::CountColour;
using TestSupport::PixelAt;

namespace {

const Vb::Color White = Vb::RGB(255, 255, 255), Black = Vb::RGB(0, 0, 0);

QString shipped(const char *map) { return TestSupport::ShippedProgramFolder() + QLatin1Char('/') + QLatin1String(map); }

TEST(ShippedCliparts, SixStripsOfFiveCliparts)
{
    const auto strips = Files::FilesIn(shipped("Cliparts"), QStringLiteral("*.clp"));
    ASSERT_GE(strips.size(), 6u);
    for (const Files::Entry &e : strips) {
        const QImage strip = Bibliotheek::LeesAfbeelding(e.path);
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

TEST(ShippedVectors, LineArtOfBlackOnWhiteMostlyLargerThanTheView)
{
    const auto platen = Files::FilesIn(shipped("Vectors"), QStringLiteral("*.vec"));
    ASSERT_GE(platen.size(), 6u);
    int groter = 0, kleiner = 0;
    for (const Files::Entry &e : platen) {
        const QImage plaat = Bibliotheek::LeesAfbeelding(e.path).convertToFormat(QImage::Format_RGB32);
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
