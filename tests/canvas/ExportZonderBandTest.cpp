// Export with nothing marked, in every window that hands over what its band
// marks: the window asks for a band, stays open and hands nothing over; a
// right-button drag or a click without a drag marks nothing either.
#include "button/VistaButton.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "objectmakers/SterForm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "support/Openen.h"
#include "support/VensterFixture.h"
#include "textmakers/ColorTekst.h"
#include "textmakers/GolfForm.h"
#include "textmakers/RotateTekst.h"
#include "textmakers/TextRotate.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the table needs of a window: its buttons, its drawing area and its band.
struct Delen {
    VistaButton *exportKnop = nullptr, *cancelKnop = nullptr;
    PictureBox *vlak = nullptr;
    const Shape *band = nullptr;
    std::function<double()> bandBreedte; // the band's width at the last release
};

template <typename Venster> Delen DelenVan(QDialog *d)
{
    auto *f = qobject_cast<Venster *>(d);
    if (!f)
        return {};
    return {f->ExportKnop, f->CancelKnop, f->Pic, f->Kader().Layer(), [f] { return f->Kader().SelectieBreedte(); }};
}

template <> Delen DelenVan<GolfForm>(QDialog *d)
{
    auto *f = qobject_cast<GolfForm *>(d);
    if (!f)
        return {};
    return {f->ExportKnop, f->CancelKnop, f->Pic, f->Layer, [f] { return f->SelectieBreedte(); }};
}

// A mouse event at a point of the drawing area's picture (inside its frame).
void Muis(PictureBox *vlak, QEvent::Type type, QPoint op, Qt::MouseButton knop, Qt::MouseButtons vast)
{
    TestSupport::Muis(vlak, type, knop, vast, op + QPoint(vlak->borderStyle(), vlak->borderStyle()));
}

const QString VraagOmBand = QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek\r\n"
                                           "ter grootte van het object, of klik op Annuleren.");

class ExportZonderBand : public TestSupport::VensterFixture {};

TEST_F(ExportZonderBand, AsksForABandStaysOpenAndHandsNothingOver)
{
    const struct {
        const char *naam;
        QString vraag;
        std::function<Delen(QDialog *)> delen;
        std::function<void(QDialog *)> eerst;  // what the window is given first, if anything
        std::function<void(QDialog *)> daarna; // what else stays as it was
    } vensters[] = {
        {"SterForm", VraagOmBand, DelenVan<SterForm>, nullptr, nullptr},
        {"ColorTekst", VraagOmBand, DelenVan<ColorTekst>,
         [](QDialog *d) { qobject_cast<ColorTekst *>(d)->OkKnop_Click(); }, nullptr},
        {"RotateTekst", VraagOmBand, DelenVan<RotateTekst>, nullptr,
         [](QDialog *d) { EXPECT_EQ(qobject_cast<RotateTekst *>(d)->Label7->Caption(), QStringLiteral("0 Graden")); }},
        {"TextRotate", VraagOmBand, DelenVan<TextRotate>, nullptr, nullptr},
        {"GolfForm",
         QStringLiteral("Selecteer met ingedrukte linkermuisknop een rechthoek\r\n"
                        "om de tekst heen, of klik op Annuleren."),
         DelenVan<GolfForm>, nullptr, nullptr},
    };
    for (const auto &v : vensters) {
        SCOPED_TRACE(v.naam);
        opProefkaart();
        bool gereden = false;
        Openen<QDialog>([&] { Modal::Show(Vensters::Maak(QString::fromLatin1(v.naam))); },
                        [&](QDialog *d) {
                            const Delen delen = v.delen(d);
                            ASSERT_TRUE(delen.exportKnop && delen.vlak && delen.band);
                            gereden = true;
                            if (v.eerst)
                                v.eerst(d);
                            // Each Export below asks for a band, and the window stays open.
                            const auto exporteer = [&] {
                                const std::size_t eerder = dialogs.requests.size();
                                dialogs.answer(Dialogs::vbOK);
                                QTest::mouseClick(delen.exportKnop, Qt::LeftButton);
                                ASSERT_EQ(dialogs.requests.size(), eerder + 1);
                                EXPECT_EQ(dialogs.requests.back().prompt, v.vraag);
                                EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly);
                                EXPECT_EQ(dialogs.requests.back().title, Dialogs::ProgramTitle());
                                EXPECT_TRUE(d->isVisible());
                                EXPECT_FALSE(proefkaart->ObjectWacht());
                            };
                            // Nothing marked yet.
                            exporteer();
                            // A right-button drag moves the start point but shows no band.
                            Muis(delen.vlak, QEvent::MouseButtonPress, {40, 50}, Qt::RightButton, Qt::RightButton);
                            Muis(delen.vlak, QEvent::MouseMove, {90, 80}, Qt::NoButton, Qt::RightButton);
                            Muis(delen.vlak, QEvent::MouseButtonRelease, {90, 80}, Qt::RightButton, Qt::NoButton);
                            EXPECT_EQ(Algemeen::StartX, 40);
                            EXPECT_EQ(Algemeen::StartY, 50);
                            EXPECT_FALSE(delen.band->Visible());
                            exporteer();
                            // A click without a drag shows a band of 0 x 0: nothing to hand over.
                            Muis(delen.vlak, QEvent::MouseButtonPress, {60, 70}, Qt::LeftButton, Qt::LeftButton);
                            Muis(delen.vlak, QEvent::MouseButtonRelease, {60, 70}, Qt::LeftButton, Qt::NoButton);
                            EXPECT_TRUE(delen.band->Visible());
                            EXPECT_EQ(delen.bandBreedte(), 0);
                            exporteer();
                            if (v.daarna)
                                v.daarna(d);
                            QTest::mouseClick(delen.cancelKnop, Qt::LeftButton);
                            EXPECT_FALSE(d->isVisible());
                        });
        EXPECT_TRUE(gereden);
        EXPECT_FALSE(proefkaart->ObjectWacht());
        EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
        EXPECT_TRUE(proefkaart->aanroepen.isEmpty()) << proefkaart->aanroepen.join(QStringLiteral(", ")).toStdString();
        geenKaart();
    }
}

} // namespace
