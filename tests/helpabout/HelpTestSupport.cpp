/*
 * Helpers shared by the help and about tests. One writes given bytes as Data/Help.lib in the
 * current program folder and one builds numbered CR LF lines for that file. One finds the bounding
 * box of a colour in an image, which another uses to locate where a printed text puts its ink.
 * Mouse events are passed on to the shared test support.
 */
#include "HelpTestSupport.h"

#include "support/TestSupport.h"

#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace HelpTest {

void WriteHelpFile(const QByteArray &bytes)
{
    const QString path = Files::InProgramFolder(QStringLiteral("Data/Help.lib"));
    // A fresh temporary program folder has no Data folder yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray NumberedLines(int n, const char *prefix)
{
    QByteArray out;
    for (int k = 0; k < n; ++k)
        out += QByteArray(prefix) + QByteArray::number(k) + "\r\n";
    return out;
}

QRect InkBox(const QImage &img, Vb::Color c, QRect area)
{
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    // Alpha is forced to opaque on both sides, so only red, green and blue are compared.
    const QRgb want = Vb::ToQRgb(c) | 0xFF000000u;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if ((line[x] | 0xFF000000u) == want)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

QRect InkOfText(const QString &text, const Vb::FontSpec &font)
{
    Vb::Surface s(700, 60, 0);
    s.Font = font;
    // White ink, so InkBox picks out only the pixels that Print drew.
    s.ForeColor = 0xFFFFFF;
    s.Print(text);
    return InkBox(s.image(), 0xFFFFFF);
}

void SendMouse(QWidget *w, int type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos)
{
    TestSupport::Muis(w, QEvent::Type(type), button, buttons, pos);
}

} // namespace HelpTest
