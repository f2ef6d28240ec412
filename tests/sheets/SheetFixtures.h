#pragma once
// Hand-made picture sheets for the arrow and logo windows: every cell a
// plain colour of its own with a black marker pixel, written into the test's
// program folder where the windows look for them.

#include "designer/Main.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Vb.h"
#include "support/Openen.h"
#include "support/TestSupport.h"
#include "support/WegFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SheetFixtures {

// The marker of every cell, in the cell's own coordinates.
constexpr int MarkX = 10, MarkY = 20;
constexpr Vb::Color Black = 0;

// Arrow sheet: cell (row r, column c) is RGB(12 r + 3, 60 c + 10, 100).
inline Vb::Color PijlKleur(int r, int c) { return Vb::RGB(12 * r + 3, 60 * c + 10, 100); }

inline QImage PijlVel(int rows = 20)
{
    QImage sheet(400, 100 * rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    sheet.setPixel(100 * c + x, 100 * r + y, Vb::ToQRgb(PijlKleur(r, c)));
            sheet.setPixel(100 * c + MarkX, 100 * r + MarkY, Vb::ToQRgb(Black));
        }
    return sheet;
}

// Logo sheet: logo n is RGB(5 n + 1, 100, 220 - n); the strips between the
// logos are the gap colour, which a preview must never show.
constexpr Vb::Color Tussenruimte = 1 + 256 * 2 + 65536 * 3;
inline Vb::Color LogoKleur(int n) { return Vb::RGB(5 * n + 1, 100, 220 - n); }

inline QImage LogoVel()
{
    QImage sheet(540, 300, QImage::Format_RGB32);
    sheet.fill(Vb::ToQRgb(Tussenruimte));
    for (int n = 0; n < 45; ++n) {
        const int x0 = 60 * (n % 9), y0 = 60 * (n / 9);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                sheet.setPixel(x0 + x, y0 + y, Vb::ToQRgb(LogoKleur(n)));
        sheet.setPixel(x0 + MarkX, y0 + MarkY, Vb::ToQRgb(Black));
    }
    return sheet;
}

// Writes a sheet as a bitmap under the program folder's "Data" name.
inline bool Leg(const QString &programFolder, const QString &name, const QImage &sheet)
{
    QDir(programFolder).mkpath(QStringLiteral("Data"));
    return sheet.save(QDir(programFolder).filePath(QStringLiteral("Data/") + name), "BMP");
}

inline bool LegBytes(const QString &programFolder, const QString &name, const QByteArray &bytes)
{
    QDir(programFolder).mkpath(QStringLiteral("Data"));
    QFile f(QDir(programFolder).filePath(QStringLiteral("Data/") + name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A window made on a hand-made sheet, by itself.
template <class Venster>
class OpVel : public ::testing::Test {
protected:
    OpVel(const QString &naam, const QImage &vel) : naam_(naam), sheet(vel) {}
    void SetUp() override
    {
        ASSERT_TRUE(Leg(folder.path(), naam_, sheet));
        form = std::make_unique<Venster>();
    }

private:
    QString naam_;

protected:
    TestSupport::TempProgramFolder folder;
    const QImage sheet;
    std::unique_ptr<Venster> form;
};

// A window on a hand-made sheet over a card whose status line reads
// "Informatie...": the stand-in card, or after metHoofdvenster() a shown main
// window that opens it as a user does.
template <class Venster>
class OpVelOpKaart : public TestSupport::WegFixture {
protected:
    OpVelOpKaart(const QString &naam, const QImage &vel, std::function<void(Main &)> opener)
        : naam_(naam), opener_(std::move(opener)), sheet(vel)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(Leg(folder.path(), naam_, sheet));
        WegFixture::SetUp();
        proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    }
    void metHoofdvenster()
    {
        WegFixture::metHoofdvenster();
        main->InfoLabel->setCaption(QStringLiteral("Informatie..."));
    }
    // Opens the window and lets `werk` use it.
    void open(const std::function<void(Venster *)> &werk)
    {
        this->template openVenster<Venster>([this] { opener_(*main); }, werk);
    }
    // No object waits and the status line is as it was.
    void verwachtKaartOngemoeid() const
    {
        EXPECT_FALSE(Kaart::Huidige()->ObjectWacht());
        EXPECT_EQ(Kaart::Huidige()->Info(), QStringLiteral("Informatie..."));
    }

private:
    QString naam_;
    std::function<void(Main &)> opener_;

protected:
    const QImage sheet;
};

} // namespace SheetFixtures
