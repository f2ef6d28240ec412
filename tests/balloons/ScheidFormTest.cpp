// The separator-line window with a hand-made tile sheet: every tile one
// colour of its own with a black marker pixel at its (5, 1). The tiles are
// cut at their pitch, a click builds the preview and both strips (the
// vertical one transposed), Export hands over a strip or tiles the card, and
// a missing or bad sheet leaves a window that refuses to work.
#include "objectmakers/ScheidForm.h"

#include "support/Openen.h"

#include "button/VistaButton.h"
#include "designer/Kaart.h"
#include "designer/Main.h"
#include "modules/Bibliotheek.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "support/WegFixture.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// The info text that a strip export is expected to put on the card or on the main window's info
// label, compared word for word in the export tests.
const QString Hint = QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");
// Opaque black, the marker pixel. No tile colour can be black, because TegelKleur's red channel is
// 40 + 3i and so at least 40; the marker therefore stands out in every tile.
constexpr QRgb Merk = 0xFF000000u;

// Each of the 60 tiles gets a colour of its own: red rises by 3 with each index, so no two tiles
// share a colour. For example, tile 5 is (55, 235, 9), since 5 * 53 = 265 and 265 % 256 = 9.
QRgb TegelKleur(int i) { return qRgb(40 + 3 * i, 250 - 3 * i, (i * 53) % 256); }

QImage Tegel(int i)
{
    QImage t(40, 40, QImage::Format_RGB32);
    t.fill(TegelKleur(i));
    // The marker sits off the diagonal at (5, 1). A shifted cut, a transpose and a quarter turn
    // each move it to a different place.
    t.setPixel(5, 1, Merk);
    return t;
}

QImage Blad()
{
    // The sheet holds 12 columns and 5 rows of 40-pixel tiles. Tile i lies at column i % 12 and
    // row i / 12, so tile 59 starts at (440, 160).
    QImage blad(480, 200, QImage::Format_RGB32);
    for (int i = 0; i < 60; ++i)
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                blad.setPixel(40 * (i % 12) + x, 40 * (i / 12) + y, Tegel(i).pixel(x, y));
    return blad;
}

// The colour of the plane covered with one tile, at (x, y).
QRgb Betegeld(int tegel, int x, int y) { return Tegel(tegel).pixel(x % 40, y % 40); }

void Schrijf(const QString &path, const QByteArray &bytes)
{
    // The parent folders are made first, so a path such as Data/Plaatjes.arr can be written into a
    // fresh folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed open ends only this helper. The calling test goes on and finds a missing or stale
    // file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Before each test, the hand-made sheet is written as bitmap bytes to the place the window reads
// it from, so every ScheidForm built in these tests cuts this sheet.
class ScheidFormTest : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        WegFixture::SetUp();
        // This runs after the base set-up, so the sheet goes into the fixture's own program
        // folder.
        Schrijf(blad(), Bibliotheek::BmpBytes(Blad()));
    }
    QString blad() const { return folder.file(QStringLiteral("Data/Plaatjes.arr")); }

    // Opens the window (on the main window from the Tools menu "Scheidingslijnen") and lets `werk` use it.
    void open(const std::function<void(ScheidForm *)> &werk)
    {
        openVenster<ScheidForm>([this] { main->ToolsScheidingslijnen->trigger(); }, werk);
    }
    // The click goes through QTest to the box widget, so it takes the mouse path. Calling
    // Pic_Click would bypass that path.
    static void klik(ScheidForm *f, int tegel) { QTest::mouseClick(f->Pic[std::size_t(tegel)], Qt::LeftButton); }
};

TEST_F(ScheidFormTest, CutsTheSheetIntoTheGridAtItsPitch)
{
    ScheidForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Scheidingslijnen"));
    EXPECT_EQ(form.size(), QSize(590 - 8, 398 - 30));
    ASSERT_TRUE(form.BladGeladen());
    // -1 means no tile has been chosen yet.
    EXPECT_EQ(form.GekozenTegel(), -1);
    for (int i = 0; i < 60; ++i) {
        // The boxes are 40 pixels wide with a pitch of 47 pixels. For example, box 59 is in column
        // 11 and row 4, which puts it at (13 + 517, 62 + 188) = (530, 250).
        EXPECT_EQ(form.Pic[std::size_t(i)]->geometry(), QRect(13 + 47 * (i % 12), 62 + 47 * (i / 12), 40, 40)) << i;
        // Each box must equal its tile exactly. A one-pixel shift in the cut would move the marker
        // and fail this check.
        EXPECT_EQ(form.Pic[std::size_t(i)]->surface().image(), Tegel(i)) << i;
    }
    // The frames on the window: round box 0 from (12, 61) to (54, 103), round the preview.
    const QImage vlak = form.surface().image();
    const Vb::Color Kader = RGB(90, 90, 90), Grond = RGB(230, 230, 190);
    EXPECT_EQ(PixelAt(vlak, 12, 61), Kader);
    EXPECT_EQ(PixelAt(vlak, 54, 61), Kader);
    EXPECT_EQ(PixelAt(vlak, 12, 103), Kader);
    EXPECT_EQ(PixelAt(vlak, 54, 103), Kader);
    // Column 53 lies between box 0's last column (52) and its frame line at 54, so it shows the
    // ground colour.
    EXPECT_EQ(PixelAt(vlak, 53, 80), Grond);
    // These two pixels are one pixel outside the preview's top-left and bottom-right corners. The
    // preview covers 12..571 by 15..54.
    EXPECT_EQ(PixelAt(vlak, 11, 14), Kader);
    EXPECT_EQ(PixelAt(vlak, 572, 55), Kader);
    // The preview with its caption, the options, the number, the buttons.
    EXPECT_EQ(form.Picture1->geometry(), QRect(12, 15, 560, 40));
    const QImage voorbeeld = form.Picture1->surface().image();
    // Before any tile is picked, the preview's left 245 columns are plain. Black text pixels
    // appear only to the right of that.
    EXPECT_EQ(TestSupport::CountColour(voorbeeld, RGB(230, 230, 230), QRect(0, 0, 245, 40)), 245 * 40);
    EXPECT_GT(TestSupport::CountColour(voorbeeld, RGB(0, 0, 0), QRect(245, 12, 80, 20)), 40);
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("1"));
    EXPECT_EQ(form.Label1->Caption(), QStringLiteral("Klik op één van de afbeeldingen voor een voorbeeld\n"
                                                     "van een scheidingslijn, Klik dan op de button 'Export'\n"
                                                     "om de scheidingslijn op het ontwerp te plaatsen."));
    EXPECT_EQ(form.Option1[0]->text(), QStringLiteral("Horizontale lijn"));
    EXPECT_EQ(form.Option1[1]->text(), QStringLiteral("Vertikale lijn"));
    EXPECT_EQ(form.Option1[2]->text(), QStringLiteral("Beeldvullend"));
    EXPECT_TRUE(form.Option1[0]->isChecked());
    EXPECT_EQ(form.Option1[2]->geometry(), QRect(320, 334, 100, 20));
    EXPECT_EQ(form.CancelKnop->geometry(), QRect(448, 328, 62, 24));
    EXPECT_EQ(form.ExportKnop->geometry(), QRect(513, 328, 60, 24));
}

TEST_F(ScheidFormTest, AClickBuildsThePreviewAndBothStripsTheVerticalOneTransposed)
{
    ScheidForm form;
    form.show();
    // The first tile and the last tile are picked on the same form, so the second pick must
    // replace everything the first one built.
    for (int tegel : {0, 59}) {
        klik(&form, tegel);
        EXPECT_EQ(form.GekozenTegel(), tegel);
        EXPECT_EQ(form.Picture3.image(), Tegel(tegel));
        const QImage voorbeeld = form.Picture1->surface().image(), horizontaal = form.Picture0.image(),
                     verticaal = form.Picture2.image();
        // The preview holds 14 tiles across (560 / 40). The horizontal strip holds 16 tiles (640 /
        // 40). The vertical strip is the preview on its side.
        ASSERT_EQ(voorbeeld.size(), QSize(560, 40));
        ASSERT_EQ(horizontaal.size(), QSize(640, 40));
        ASSERT_EQ(verticaal.size(), QSize(40, 560));
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(voorbeeld.copy(40 * k, 0, 40, 40), Tegel(tegel)) << tegel << " " << k;
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(horizontaal.copy(40 * k, 0, 40, 40), Tegel(tegel)) << tegel << " " << k;
        // Each pixel (x, y) of the preview must appear at (y, x) in the vertical strip, so the
        // whole strip is the transposed preview.
        for (int x = 0; x < 560; ++x)
            for (int y = 0; y < 40; ++y)
                ASSERT_EQ(verticaal.pixel(y, x), voorbeeld.pixel(x, y)) << x << "," << y;
        // The marker at each tile's (5, 1) comes to (1, 5): mirrored about the
        // diagonal, not turned a quarter either way.
        for (int k = 0; k < 14; ++k) {
            // A quarter turn clockwise would take (5, 1) to (38, 5). A quarter turn the other way
            // would take it to (1, 34). The next two checks rule out both.
            EXPECT_EQ(verticaal.pixel(1, 40 * k + 5), Merk) << k;
            EXPECT_NE(verticaal.pixel(38, 40 * k + 5), Merk) << k;
            EXPECT_NE(verticaal.pixel(1, 40 * k + 34), Merk) << k;
        }
        // After a pick, the form leaves the screen pointer in its custom shape.
        EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    }
}

TEST_F(ScheidFormTest, ThePressMovesTheBoxForAFifthOfASecondAndDropsClicksMeanwhile)
{
    ScheidForm form;
    form.show();
    const QPoint plek3 = form.Pic[3]->pos(), plek7 = form.Pic[7]->pos();
    QPoint tijdensDruk;
    // The timer fires 60 ms after the press began. That is inside the fifth of a second the press
    // lasts, so it sees the box while it is still moved and tries two more picks.
    QTimer::singleShot(60, &form, [&] {
        tijdensDruk = form.Pic[3]->pos();
        // A second click while the first is handled: by the mouse, and from code.
        klik(&form, 7);
        form.Pic_Click(9);
    });
    // The click returns only once the press is over, and the timer fires while it waits.
    klik(&form, 3);
    // Halfway through the press, the box sits 2 pixels right of and 2 pixels below its place.
    EXPECT_EQ(tijdensDruk, plek3 + QPoint(2, 2));
    EXPECT_EQ(form.Pic[3]->pos(), plek3);
    // Neither later pick took effect: box 7 never moved, and the chosen tile stays 3 rather than 7
    // or 9.
    EXPECT_EQ(form.Pic[7]->pos(), plek7);
    EXPECT_EQ(form.GekozenTegel(), 3);
    // The preview's 14th tile starts at x = 13 * 40 = 520.
    EXPECT_EQ(form.Picture1->surface().image().copy(520, 0, 40, 40), Tegel(3));
    // The vertical strip's 14th tile starts at row 520, so its marker lands at (1, 520 + 5).
    EXPECT_EQ(form.Picture2.image().pixel(1, 525), Merk);
}

TEST_F(ScheidFormTest, ClosingTheWindowDuringThePressIsSafe)
{
    const QImage kaart = proefkaart->Beeld();
    open([](ScheidForm *f) {
        const QPoint plek = f->Pic[4]->pos();
        // The window closes 60 ms into the press on box 4, while the press is still running.
        QTimer::singleShot(60, f, [f] { f->close(); });
        klik(f, 4);
        EXPECT_FALSE(f->isVisible());
        // The box is put back even though the window is already closed.
        EXPECT_EQ(f->Pic[4]->pos(), plek);
        EXPECT_EQ(f->GekozenTegel(), -1); // nothing more was built for a closed window
    });
    // The card keeps its picture, because no export happened.
    EXPECT_EQ(proefkaart->Beeld(), kaart);
}

TEST_F(ScheidFormTest, TheNumberFollowsThePointerOverTheBoxes)
{
    ScheidForm form;
    // The move is sent with no button held, at a point inside the widget.
    auto beweeg = [](QWidget *w) { TestSupport::Muis(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(10, 10)); };
    beweeg(form.Pic[17]);
    // The number is one-based: box 17 shows "18".
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("18"));
    beweeg(form.Pic[59]);
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("60"));
    // Moving over the preview, which is not a box, keeps the last number shown.
    beweeg(form.Picture1);
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("60"));
}

TEST_F(ScheidFormTest, HorizontalStripIsSixteenTilesOnA640By42Object)
{
    // With the main window present, the export goes to the main window's ClipPic. In the
    // vertical-strip test, without this call, it goes to the test card instead.
    metHoofdvenster();
    open([](ScheidForm *f) {
        klik(f, 2);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    // The object is 16 tiles wide (640 pixels), with 2 extra pixels of height for its frame: 40 +
    // 2 = 42.
    EXPECT_EQ(main->ClipPic->geometry(), QRect(0, 0, 640, 42));
    EXPECT_EQ(main->InfoLabel->Caption(), Hint);
    const QImage object = main->ClipPic->surface().image();
    // The picture inside the frame is 2 pixels smaller each way: 638 x 40.
    ASSERT_EQ(object.size(), QSize(638, 40)); // within the object's frame
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 638; ++x)
            ASSERT_EQ(object.pixel(x, y), Betegeld(2, x, y)) << x << "," << y;
}

TEST_F(ScheidFormTest, VerticalStripIsTheTransposedPreviewOnA42By560Object)
{
    open([](ScheidForm *f) {
        // The option is set before the pick, so the vertical strip is built for this tile.
        f->Option1[1]->setChecked(true);
        klik(f, 5);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    ASSERT_TRUE(proefkaart->ObjectWacht());
    // The object is 42 wide and 560 tall: the preview's 14 tiles turned on their side, plus the
    // frame.
    EXPECT_EQ(proefkaart->overgave().Object, QRect(0, 0, 42, 560));
    EXPECT_EQ(proefkaart->Info(), Hint);
    const QImage object = proefkaart->overgave().Beeld;
    ASSERT_EQ(object.size(), QSize(40, 558));
    for (int y = 0; y < 558; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(object.pixel(x, y), Betegeld(5, y, x)) << x << "," << y;
}

TEST_F(ScheidFormTest, BeeldvullendWaitsForATileThenTilesTheCardWithAnUndoCopy)
{
    metHoofdvenster();
    // An object already waits to be placed; it stays as it is.
    QImage wachtend(30, 20, QImage::Format_RGB32);
    wachtend.fill(qRgb(1, 2, 3));
    // An object is already waiting with its own hint. Tiling the card must leave both untouched.
    main->ExportNaarClipPic(wachtend, QStringLiteral("Eigen hint"));
    // The red box makes the card before tiling differ from any tiled card, so the undo copy can be
    // told apart.
    main->Pic->surface().Line(10, 10, 100, 50, RGB(255, 0, 0), Vb::Surface::FilledBox);
    const QImage voor = main->Pic->surface().image().copy();
    // The flag is cleared here so that the later checks show only the tiling sets it.
    Algemeen::OntwerpGewijzigd = false;
    // This queues the OK answer for the message that Export gives when no tile has been picked.
    dialogs.answer(Dialogs::vbOK);
    open([&](ScheidForm *f) {
        QTest::mouseClick(f->Option1[2], Qt::LeftButton);
        ASSERT_TRUE(f->Option1[2]->isChecked());
        // Not before a tile was chosen.
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        // Exactly one message was shown, with the form's own "choose first" text. The window stays
        // open, and neither the card nor the flag changed.
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].prompt, ScheidForm::KiesEerstTekst());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(main->Pic->surface().image(), voor);
        EXPECT_FALSE(Algemeen::OntwerpGewijzigd);

        klik(f, 11);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
        // With a tile picked, Export in Beeldvullend mode closes the window.
        EXPECT_FALSE(f->isVisible());
    });
    const QImage kaart = main->Pic->surface().image();
    // The card is covered with tile 11 from its origin: 14 tiles across and 9 down (560 x 360).
    ASSERT_EQ(kaart.size(), QSize(560, 360));
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 560; ++x)
            ASSERT_EQ(kaart.pixel(x, y), Betegeld(11, x, y)) << x << "," << y;
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    // The card as it was before tiling is kept as the undo picture, and EditUndo_Click below
    // restores it.
    EXPECT_EQ(main->UndoPic->surface().image(), voor);
    EXPECT_TRUE(Kaart::Huidige()->ObjectWacht());
    // The waiting object keeps its picture and its hint. Tiling does not replace them.
    EXPECT_EQ(main->ClipPic->surface().image(), wachtend);
    EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Eigen hint"));
    main->EditUndo_Click();
    EXPECT_EQ(main->Pic->surface().image(), voor);
}

TEST_F(ScheidFormTest, CancelChangesNothing)
{
    const QImage kaart = proefkaart->Beeld().copy();
    // A known info text is set, so the test can show that Cancel leaves it as it was.
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    open([](ScheidForm *f) {
        f->Option1[2]->setChecked(true);
        // Cancel still changes nothing, even with Beeldvullend chosen and a tile picked.
        klik(f, 8);
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
    });
    EXPECT_EQ(proefkaart->Beeld(), kaart);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
}

// ---------------------------------------------------------------- a sheet that cannot be used

TEST_F(ScheidFormTest, AMissingOrBadSheetGivesTheMessageAndAWindowThatRefusesToWork)
{
    // Each case names one way the sheet can be unusable and gives the step that creates it at the
    // sheet's path. The "too small" case is 100 x 50 against the 480 x 200 sheet, and the "a
    // folder" case puts a folder where the file should be.
    const struct Geval {
        const char *naam;
        std::function<void(const QString &)> maak;
    } gevallen[] = {
        {"missing", [](const QString &) {}},
        {"not a picture", [](const QString &p) { Schrijf(p, QByteArray("dit is geen plaatje", 19)); }},
        {"empty", [](const QString &p) { Schrijf(p, QByteArray()); }},
        {"too small", [](const QString &p) {
             QImage klein(100, 50, QImage::Format_RGB32);
             klein.fill(qRgb(9, 9, 9));
             Schrijf(p, Bibliotheek::BmpBytes(klein));
         }},
        {"a folder", [](const QString &p) { QDir().mkpath(p); }},
    };
    const QImage kaart = proefkaart->Beeld().copy();
    for (const Geval &g : gevallen) {
        // Both a file and a folder left by the previous case are removed before this case builds
        // its own. "missing" then creates nothing.
        QFile::remove(blad());
        QDir().rmdir(blad());
        g.maak(blad());
        ScheidForm form;
        form.show();
        EXPECT_FALSE(form.BladGeladen()) << g.naam;
        // The message in the preview, from x = 130; the boxes stay empty.
        const QImage voorbeeld = form.Picture1->surface().image();
        // The message is drawn from x = 130. Nothing black appears in the 128 columns to its left.
        EXPECT_GT(TestSupport::CountColour(voorbeeld, RGB(0, 0, 0), QRect(130, 12, 40, 20)), 20) << g.naam;
        EXPECT_EQ(TestSupport::CountColour(voorbeeld, RGB(0, 0, 0), QRect(0, 0, 128, 40)), 0) << g.naam;
        for (PictureBox *box : form.Pic) {
            const QImage t = box->surface().image();
            // Every box is a single colour: all 1600 (40 x 40) pixels match its top-left pixel.
            EXPECT_EQ(TestSupport::CountColour(t, PixelAt(t, 0, 0)), 1600) << g.naam;
        }
        // A pick is ignored: no press, no strips.
        const QPoint plek = form.Pic[0]->pos();
        // The check runs at 50 ms, inside the fifth of a second a press would last. The wait of 80
        // ms below lets it run.
        QTimer::singleShot(50, &form, [&] { EXPECT_EQ(form.Pic[0]->pos(), plek) << g.naam; });
        klik(&form, 0);
        QTest::qWait(80);
        EXPECT_EQ(form.GekozenTegel(), -1) << g.naam;
        // Export is refused in every mode: the window stays, the card and the object are untouched.
        for (QRadioButton *optie : form.Option1) {
            optie->setChecked(true);
            form.ExportKnop_Click();
            EXPECT_TRUE(form.isVisible()) << g.naam;
        }
        EXPECT_FALSE(proefkaart->ObjectWacht()) << g.naam;
        EXPECT_EQ(proefkaart->Beeld(), kaart) << g.naam;
        // The refusal comes without any message. When only the tile is missing, by contrast,
        // Export shows a message.
        EXPECT_TRUE(dialogs.requests.empty()) << g.naam;
        // The window is closed before the next case builds a new one.
        form.reject();
    }
}

} // namespace
