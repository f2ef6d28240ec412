// The arrow and logo sheets the program ships: bitmaps the loader reads, of
// the sizes their windows cut them by, every cell drawn, none bleeding into
// its neighbour; and both windows open on them.
#include "modules/Bibliotheek.h"
#include "objectmakers/ArrowForm.h"
#include "objectmakers/MediaForm.h"
#include "platform/PictureBox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using TestSupport::CountColour;
using Vb::RGB;
using Bibliotheek::PlaatjeGrens;

namespace {

const Vb::Color White = RGB(255, 255, 255);

QString shipped(const QString &name)
{
    return QDir(TestSupport::ShippedProgramFolder()).filePath(QStringLiteral("Data/") + name);
}

// Every pixel of the part of `area` that lies on the picture is white.
bool allWhite(const QImage &img, QRect area)
{
    area = area.intersected(img.rect());
    return CountColour(img, White, area) == area.width() * area.height();
}

// A 24-bit Windows bitmap, whatever the name says.
void isBitmap24(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray head = f.read(30);
    ASSERT_EQ(head.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(head[28]) | (quint8(head[29]) << 8), 24);
}

TEST(ShippedSheets, ArrowSheetHoldsEightyDistinctPicturesEachInsideItsCell)
{
    isBitmap24(shipped(QStringLiteral("Arrows.arr")));
    const QImage sheet = Beeldlezer::LeesAfbeelding(shipped(QStringLiteral("Arrows.arr")), PlaatjeGrens);
    ASSERT_EQ(sheet.size(), QSize(400, 2000));
    std::set<QByteArray> seen;
    for (int n = 0; n < 80; ++n) {
        const QImage cell = sheet.copy(100 * (n % 4), 100 * (n / 4), 100, 100).convertToFormat(QImage::Format_RGB32);
        SCOPED_TRACE(n);
        // The outer two-pixel ring is white, so no picture touches its neighbour.
        EXPECT_EQ(CountColour(cell, White) - CountColour(cell, White, QRect(2, 2, 96, 96)), 100 * 100 - 96 * 96);
        // A real picture: a good part of the cell is drawn, on a white ground.
        const int drawn = 100 * 100 - CountColour(cell, White);
        EXPECT_GT(drawn, 600);
        EXPECT_LT(drawn, 8000);
        seen.insert(QByteArray(reinterpret_cast<const char *>(cell.constBits()), int(cell.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 80u);
}

TEST(ShippedSheets, LogoSheetHoldsFortyFiveDistinctLogosOnItsPitch)
{
    isBitmap24(shipped(QStringLiteral("logo.arr")));
    const QImage sheet = Beeldlezer::LeesAfbeelding(shipped(QStringLiteral("logo.arr")), PlaatjeGrens)
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(sheet.width(), 530);
    ASSERT_GE(sheet.height(), 290);
    std::set<QByteArray> seen;
    for (int n = 0; n < 45; ++n) {
        const int x = 60 * (n % 9), y = 60 * (n / 9);
        SCOPED_TRACE(n);
        // The strips to the right of and under each logo are never read: left white.
        EXPECT_TRUE(allWhite(sheet, QRect(x + 50, y, 10, 60)));
        EXPECT_TRUE(allWhite(sheet, QRect(x, y + 50, 50, 10)));
        // A coloured tile with a white symbol on it.
        const QImage logo = sheet.copy(x, y, 50, 50);
        EXPECT_GT(CountColour(logo, White, QRect(8, 8, 34, 34)), 80);
        EXPECT_LT(CountColour(logo, White, QRect(8, 8, 34, 34)), 34 * 34 - 200);
        seen.insert(QByteArray(reinterpret_cast<const char *>(logo.constBits()), int(logo.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 45u);
}

TEST(ShippedSheets, BothWindowsOpenOnTheShippedSheets)
{
    TestSupport::TempProgramFolder folder;
    folder.copyShipped(QStringLiteral("Data"));
    ArrowForm pijlen;
    EXPECT_TRUE(pijlen.VelGeladen);
    EXPECT_LT(CountColour(pijlen.Pic->surface().image(), White), 400 * 100);
    MediaForm logos;
    EXPECT_TRUE(logos.VelGeladen);
    EXPECT_LT(CountColour(logos.Pic->surface().image(), White), 50 * 50 - 196);
}

} // namespace
