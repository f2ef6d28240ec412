// The tile sheet the program ships: a 24-bit bitmap of 60 tiles that each
// repeat without a seam, and the window that cuts it.
#include "modules/Bibliotheek.h"
#include "objectmakers/ScheidForm.h"
#include "platform/PictureBox.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

using Bibliotheek::PlaatjeGrens;

namespace {

QString Blad() { return TestSupport::ShippedProgramFolder() + QStringLiteral("/Data/Plaatjes.arr"); }

// How much two columns (or rows) of a tile differ: the sum of the channel differences.
int Verschil(const QImage &t, int a, int b, bool kolommen)
{
    int som = 0;
    for (int i = 0; i < 40; ++i) {
        const QRgb p = kolommen ? t.pixel(a, i) : t.pixel(i, a), q = kolommen ? t.pixel(b, i) : t.pixel(i, b);
        som += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return som;
}

TEST(ShippedTiles, ATwentyFourBitBitmapOfSixtyTiles)
{
    QFile f(Blad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kop = f.read(30);
    ASSERT_EQ(kop.size(), 30);
    EXPECT_EQ(kop.left(2), QByteArray("BM"));
    EXPECT_EQ(int(quint8(kop[28])), 24); // bits per pixel
    const QImage blad = Beeldlezer::LeesAfbeelding(Blad(), PlaatjeGrens);
    ASSERT_EQ(blad.size(), QSize(480, 200));
    std::vector<QImage> tegels;
    for (int i = 0; i < 60; ++i)
        tegels.push_back(blad.copy(40 * (i % 12), 40 * (i / 12), 40, 40));
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(tegels[std::size_t(i)], tegels[std::size_t(j)]) << i << " " << j;
}

TEST(ShippedTiles, EveryTileRepeatsWithoutASeam)
{
    const QImage blad = Beeldlezer::LeesAfbeelding(Blad(), PlaatjeGrens).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(blad.size(), QSize(480, 200));
    for (int i = 0; i < 60; ++i) {
        const QImage t = blad.copy(40 * (i % 12), 40 * (i / 12), 40, 40);
        // Where one tile meets the next, the step is no greater than the
        // largest step between two neighbouring columns (rows) inside it.
        for (bool kolommen : {true, false}) {
            int grootste = 0;
            for (int a = 0; a < 39; ++a)
                grootste = std::max(grootste, Verschil(t, a, a + 1, kolommen));
            EXPECT_LE(Verschil(t, 39, 0, kolommen), grootste) << "tile " << i << (kolommen ? " across" : " down");
        }
        // The separator bands run across the middle on a plain ground.
        if (i % 20 < 17) {
            const QRgb grond = t.pixel(0, 0);
            for (int y : {0, 1, 2, 37, 38, 39})
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(t.pixel(x, y), grond) << "tile " << i << " at " << x << "," << y;
        }
    }
}

TEST(ShippedTiles, TheWindowCutsTheShippedSheet)
{
    TestSupport::TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("Data"));
    ScheidForm form;
    ASSERT_TRUE(form.BladGeladen());
    const QImage blad = Beeldlezer::LeesAfbeelding(Blad(), PlaatjeGrens).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form.Pic[0]->surface().image(), blad.copy(0, 0, 40, 40));
    EXPECT_EQ(form.Pic[59]->surface().image(), blad.copy(440, 160, 40, 40));
}

} // namespace
