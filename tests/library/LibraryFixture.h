#pragma once
// A card in a private program folder with scripted message boxes, and small
// pictures written into its folders.

#include "support/TestSupport.h"
#include "support/WegFixture.h"
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>


namespace LibraryTest {

// A picture of one colour.
inline QImage Effen(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Random pixels, the same for the same seed.
inline QImage Ruis(int w, int h, unsigned seed)
{
    std::mt19937 gen(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(int(gen() & 255), int(gen() & 255), int(gen() & 255)));
    return img;
}

inline void Schrijf(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline void SchrijfBeeld(const QString &path, const QImage &img, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(img.save(path, format)) << path.toStdString();
}

using TestSupport::VolleSchijf;

// The colours a list shows in the rectangle of one of its entries.
inline std::set<Vb::Color> KleurenVanRij(QListWidget *list, int row)
{
    const QImage shown = list->viewport()->grab().toImage();
    const QRect r = list->visualItemRect(list->item(row)) & shown.rect();
    std::set<Vb::Color> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out.insert(TestSupport::PixelAt(shown, x, y));
    return out;
}

// The designs and library folders with a card on them: the stand-in card, or
// the main window after metHoofdvenster().
class OpDeMappen : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        QDir().mkpath(folder.file(QStringLiteral("Ontwerpen")));
        QDir().mkpath(folder.file(QStringLiteral("Achtergronden")));
        WegFixture::SetUp();
    }
    // Opens a tool window (on the main window from the top bar: 1 open, 2 save); the driver works it as a user.
    template <class Venster>
    void werk(int menuknop, const std::function<void(Venster *)> &driver)
    {
        Modal::QueueDriver([driver](QDialog *d) {
            auto *window = qobject_cast<Venster *>(d);
            ASSERT_NE(window, nullptr);
            driver(window);
        });
        if (main)
            main->Menuknop_Click(menuknop);
        else
            Modal::Show(new Venster);
        EXPECT_EQ(Modal::PendingDrivers(), 0);
    }
    // The message boxes so far number `count`; the last one reads so.
    void verwachtVraag(std::size_t count, const QString &prompt, const QString &title, int buttons) const
    {
        ASSERT_EQ(dialogs.requests.size(), count);
        const Dialogs::Request &r = dialogs.requests.back();
        EXPECT_EQ(r.prompt, prompt);
        EXPECT_EQ(r.title, title);
        EXPECT_EQ(r.buttons, buttons);
    }
    // The chosen entry's delete button pressed and the question answered "Ja":
    // the file stays, and the message after the question says why.
    void verwijderGeweigerd(VistaButton *knop, const QString &bericht)
    {
        const std::size_t gevraagd = dialogs.requests.size();
        dialogs.answer(Dialogs::vbYes);
        dialogs.answer(Dialogs::vbOK);
        emit knop->Click();
        verwachtVraag(gevraagd + 2, bericht, Dialogs::ProgramTitle(), Dialogs::vbExclamation);
    }
    QString ontwerp(const QString &naam) const { return folder.file(QStringLiteral("Ontwerpen/") + naam); }
    // The save's progress waits pass at once; each is noted.
    TestSupport::Wachttijden wachttijden;
    QString achtergrond(const QString &rel) const { return folder.file(QStringLiteral("Achtergronden/") + rel); }
    QImage kaart() const { return Kaart::Huidige()->Beeld(); }
    void zetKaart(const QImage &img) { (main ? main->Pic->surface() : proefkaart->kaart()).setImage(img); }
};

// The same with the main window on them.
class MetHoofdvenster : public OpDeMappen {
protected:
    void SetUp() override
    {
        OpDeMappen::SetUp();
        metHoofdvenster();
    }
};

} // namespace LibraryTest
