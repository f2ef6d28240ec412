// Export while there is no card (a window opened on its own): one rule for
// every window, kept by the card's door. The window does what it does with a
// card, its own checks and messages included, and closes as after a
// hand-over; only the object goes nowhere.
#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "support/Proefkaart.h"
#include "support/TestSupport.h"
#include "support/VensterFixture.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage Effen(int breedte, int hoogte, Vb::Color kleur)
{
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(Vb::ToQRgb(kleur));
    return beeld;
}

TEST(Bestemming, IsTheCardOfTheRunOrOneThatKeepsNothing)
{
    {
        TestSupport::Proefkaart kaart;
        EXPECT_EQ(&Kaart::Bestemming(), &kaart);
    }
    ASSERT_EQ(Kaart::Huidige(), nullptr);
    Kaart &geen = Kaart::Bestemming();
    EXPECT_EQ(&Kaart::Bestemming(), &geen);
    // Every hand-over is taken, and nothing of it stays.
    geen.ExportNaarClipPic(Effen(20, 10, 0xFF));
    geen.ExportNaarClipPic(Vb::Surface(20, 10), 0, 0, 10, 5);
    EXPECT_FALSE(geen.ObjectWacht());
    geen.ZetInfo(QStringLiteral("Beweeg"));
    geen.ZetTekenModus(50);
    geen.PlaatsZwevendeTekst(QStringLiteral("Tekst"), 0xFF, QStringLiteral("Verschuif"));
    EXPECT_EQ(geen.Info(), QString());
    EXPECT_EQ(geen.TekenModus(), 0);
    EXPECT_EQ(geen.ZwevendeTekst(), Kaart::TekstStijl());
    bool getekend = false;
    geen.TekenOpKaart([&getekend](Vb::Surface &) { getekend = true; });
    EXPECT_FALSE(getekend);
    geen.OpenOntwerp(Effen(560, 360, 0xFF), QStringLiteral("Visite"));
    EXPECT_TRUE(geen.Beeld().isNull());
    EXPECT_EQ(geen.OntwerpNaam(), QStringLiteral("?"));
    // It keeps the card's own rule for a new picture: only one of the card's size is taken.
    EXPECT_TRUE(geen.VervangBeeld(Effen(560, 360, 0xFF)));
    EXPECT_FALSE(geen.VervangBeeld(Effen(559, 360, 0xFF)));
    // It never becomes the card of the run.
    EXPECT_EQ(Kaart::Huidige(), nullptr);
}

// What pressing Export did: the messages it gave, and whether the window
// stayed open, with which result.
struct Uitkomst {
    QStringList vragen;
    bool open = false;
    int resultaat = 0;
    bool operator==(const Uitkomst &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Uitkomst &u)
{
    return os << (u.open ? "open" : "closed") << " (result " << u.resultaat << "), messages: \""
              << u.vragen.join(QStringLiteral("\", \"")).toStdString() << "\"";
}

VistaButton *ExportKnop(QDialog *venster)
{
    for (VistaButton *knop : venster->findChildren<VistaButton *>())
        if (knop->Caption() == QLatin1String("Export"))
            return knop;
    return nullptr;
}

// The window's drawing area: its largest picture box.
PictureBox *Tekenvlak(QDialog *venster)
{
    PictureBox *grootste = nullptr;
    for (PictureBox *p : venster->findChildren<PictureBox *>())
        if (p->isVisibleTo(venster) &&
            (!grootste || p->width() * p->height() > grootste->width() * grootste->height()))
            grootste = p;
    return grootste;
}

class ExportZonderKaart : public TestSupport::VensterFixture {
protected:
    // Opens the window as it opens, drags over its drawing area when asked (a
    // band where it has one) and presses Export; every message gets the safe answer.
    Uitkomst Export(const QString &naam, bool slepen)
    {
        Algemeen::ZetStartwaarden();
        std::unique_ptr<QDialog> venster(Vensters::Maak(naam));
        venster->show();
        Uitkomst uitkomst;
        Dialogs::SetAnswerer([&uitkomst](const Dialogs::Request &r) {
            uitkomst.vragen << r.prompt;
            return TestSupport::SafeAnswer(r);
        });
        if (PictureBox *vlak = Tekenvlak(venster.get()); vlak && slepen)
            TestSupport::Sleep(vlak, QPoint(12, 10), QPoint(60, 50));
        emit ExportKnop(venster.get())->Click();
        TestSupport::InstallStrictAnswerer();
        uitkomst.open = venster->isVisible();
        uitkomst.resultaat = venster->result();
        return uitkomst;
    }
};

TEST_F(ExportZonderKaart, EveryWindowDoesWhatItDoesWithACardAndTheObjectGoesNowhere)
{
    for (const char *map : {"Data", "Cliparts", "Vectors", "Achtergronden"})
        folder.copyShipped(QString::fromLatin1(map));
    int overgegeven = 0, gemeld = 0;
    for (const QString &naam : Vensters::Namen()) {
        {
            std::unique_ptr<QDialog> venster(Vensters::Maak(naam));
            if (!ExportKnop(venster.get()))
                continue; // a window that hands nothing over
        }
        // As it opens, and with a band drawn where it has a drawing area.
        for (const bool slepen : {false, true}) {
            opProefkaart();
            const Uitkomst metKaart = Export(naam, slepen);
            overgegeven += proefkaart->aanroepen.isEmpty() ? 0 : 1;
            gemeld += metKaart.vragen.size();
            geenKaart();
            ASSERT_EQ(Kaart::Huidige(), nullptr);
            EXPECT_EQ(Export(naam, slepen), metKaart) << naam.toStdString() << (slepen ? ", band drawn" : "");
        }
    }
    // Windows that hand something over and windows that first say what is missing.
    EXPECT_GE(overgegeven, 16);
    EXPECT_GE(gemeld, 6);
}

} // namespace
