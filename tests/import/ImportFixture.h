#pragma once
// The picture import as a user meets it: the stand-in card (or the main
// window) in a private program folder, a folder of pictures to browse to, and
// the import window opened over the card. Pictures are small and hand-made,
// so every pixel can be checked.

#include "objectmakers/DialogForm.h"

#include "designer/Main.h"
#include "library/LibraryFixture.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MappenUi.h"
#include "platform/PictureBox.h"
#include "support/TestSupport.h"
#include "support/WegFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ImportTest {

using LibraryTest::Effen;
using LibraryTest::Schrijf;

// A picture whose every pixel tells where it lies: red = x, green = y, blue fixed.
inline QImage Plaatsbeeld(int w, int h, int blue = 77)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 255, y & 255, blue));
    return img;
}

// A GIF of a picture with at most four colours, its codes kept at three bits
// by a clear code before every second pixel (so no compressor is needed).
inline QByteArray GifBytes(const QImage &img)
{
    QList<QRgb> palette;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!palette.contains(img.pixel(x, y)))
                palette << img.pixel(x, y);
    Q_ASSERT(palette.size() <= 4);
    while (palette.size() < 4)
        palette << qRgb(0, 0, 0);
    QByteArray b("GIF89a");
    auto le16 = [&b](int v) { b.append(char(v & 255)).append(char(v >> 8)); };
    le16(img.width());
    le16(img.height());
    b.append(char(0x81)).append(char(0)).append(char(0)); // a global table of 4 colours
    for (QRgb c : palette)
        b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    b.append(',');
    le16(0);
    le16(0);
    le16(img.width());
    le16(img.height());
    b.append(char(0)).append(char(2)); // no local table; minimum code size 2
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 255));
            bits >>= 8;
            count -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (n++ % 2 == 0)
                code(4);
            code(int(palette.indexOf(img.pixel(x, y))));
        }
    code(5);
    if (count > 0)
        data.append(char(bits & 255));
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        b.append(char(block.size())).append(block);
    }
    b.append(char(0)).append(';');
    return b;
}

// A card, a folder of pictures and message boxes that the test answers.
class ImportFixture : public TestSupport::WegFixture {
protected:
    void TearDown() override
    {
        form.reset();
        WegFixture::TearDown();
    }

    // The import window over the card, shown but not modal.
    void open()
    {
        form.reset(qobject_cast<DialogForm *>(Vensters::Maak(QStringLiteral("DialogForm"))));
        ASSERT_NE(form, nullptr);
        form->show();
    }
    QString bestand(const QString &name) const { return QDir(plaatjes.path()).filePath(name); }
    void schrijf(const QString &name, const QImage &img, const char *format = "BMP")
    {
        ASSERT_TRUE(img.save(bestand(name), format)) << name.toStdString();
    }
    // Browses to the pictures folder (reading it again when it is open) and clicks a file of the list.
    void kies(const QString &name)
    {
        if (form->Dir1->Path() == QDir::cleanPath(plaatjes.path()))
            emit form->Dir1->itemActivated(form->Dir1->item(form->Dir1->OpenIndex()));
        else
            form->Dir1->setPath(plaatjes.path());
        const auto found = form->List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form->List1->setCurrentItem(found.front());
    }

    // The mouse on the viewport, in its pixels.
    void muis(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint p)
    {
        TestSupport::Muis(form->Pic, type, button, held, p);
    }
    void druk(QPoint p) { muis(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p); }
    void beweeg(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { muis(QEvent::MouseMove, Qt::NoButton, held, p); }
    void laatLos(QPoint p) { muis(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p); }

    QImage viewport() const { return form->Pic->surface().image(); }
    QImage kaart() const { return Kaart::Huidige()->Beeld(); }

    QTemporaryDir plaatjes;
    std::unique_ptr<DialogForm> form;
};

} // namespace ImportTest
