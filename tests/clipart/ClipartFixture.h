#pragma once
// Shared helpers of the clipart and line-art tests: pictures whose every
// pixel tells where it came from, picture files in a private program folder,
// and the mouse as a user moves it.

#include "modules/Bibliotheek.h"
#include "platform/Vb.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages as text, not as bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ClipartTest {

// A picture whose pixel (x, y) is RGB(x mod 256, y mod 256, 16 (x \ 256) + (y \ 256) + merk):
// every pixel differs from every other, so a copy shows where it was taken from.
inline QImage Patroon(int breedte, int hoogte, int merk = 0)
{
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x)
            img.setPixel(x, y, qRgb(x & 255, y & 255, 16 * (x >> 8) + (y >> 8) + merk));
    return img;
}

inline QImage Effen(int breedte, int hoogte, QRgb kleur)
{
    QImage img(breedte, hoogte, QImage::Format_RGB32);
    img.fill(kleur);
    return img;
}

// Writes a picture as a bitmap under any name (a strip ".clp", a line-art ".vec").
inline void SchrijfBeeld(const QString &pad, const QImage &beeld)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_GT(f.write(Bibliotheek::BmpBytes(beeld)), 0);
}

inline void SchrijfTekst(const QString &pad, const QByteArray &tekst)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst);
}

using TestSupport::Klik;
using TestSupport::Muis;
using TestSupport::Sleep;

// The image in Qt's 32-bit form without alpha, for exact comparison.
inline QImage Rgb32(const QImage &img) { return img.convertToFormat(QImage::Format_RGB32); }

} // namespace ClipartTest
