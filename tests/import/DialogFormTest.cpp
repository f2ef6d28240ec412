// The import window as a user works it: browse to a picture, scale it, scroll
// over it, cut a part out, take a bitmap from the clipboard, read the help and
// hand the result to the card.
#include "AndermansKlembord.h"
#include "ImportFixture.h"
#include "support/JpegSupport.h"
#include "support/PngSupport.h"
#include "support/RleBmp.h"

#include "button/VistaButton.h"
#include "modules/Bibliotheek.h"
#include "objectmakers/kern/Importeren.h"
#include "objectmakers/MapForm.h"
#include "pictures/Beeldlezer.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"

#include <QAction>
#include <QBuffer>
#include <QImageReader>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QtEndian>

using namespace ImportTest;
using TestSupport::PixelAt;
using Bibliotheek::PlaatjeGrens;

namespace {

// The expected prompts, compared with what the fixture's dialogs recorded. The first is for any
// file or clipboard data that cannot be read. The second is for a picture whose declared size is
// refused before it is decoded. The third is for a picture that does not fit in memory while
// loading.
const QString Onleesbaar = QStringLiteral("Fout bij het laden van de afbeelding!");
const QString TeGroot = QStringLiteral("Deze afbeelding is te groot om te laden!");
const QString PastNiet = QStringLiteral("Deze afbeelding past niet in het geheugen!");
// The card's info text while an imported picture waits as an object to be placed. It is checked
// both after a direct export and after a pick through the main window's menu.
const QString ObjectHint =
    QStringLiteral("Beweeg het object met ingedrukte linkermuisknop, rechts klikken is plaatsen.");

// Tests of the import dialog on its own, driven through its widgets and handlers as a user would
// drive them; every test starts with the dialog already open.
class DialogFormTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The base setup must run first so that the dialog can be built on it. Tests through the
        // main window use ImportFixture directly and reach the dialog through the menu instead.
        open();
    }
    // The scroll bars as (enabled, maximum) pairs.
    std::pair<bool, int> h() const { return {form->HScroll1->isEnabled(), form->HScroll1->maximum()}; }
    std::pair<bool, int> v() const { return {form->VScroll1->isEnabled(), form->VScroll1->maximum()}; }
    // The viewport shows the scaled picture from (x0, y0) on.
    void toontVanaf(int x0, int y0)
    {
        // Samples every seventh pixel both ways and compares it with BackPic shifted by the
        // offset, which is in pixels of the scaled picture. After HScroll1 is set to 150 twips,
        // for example, the call is toontVanaf(10, 0). The viewport must lie wholly inside BackPic.
        const QImage view = viewport();
        for (int y = 0; y < view.height(); y += 7)
            for (int x = 0; x < view.width(); x += 7)
                ASSERT_EQ(view.pixel(x, y), form->BackPic.pixel(x0 + x, y0 + y)) << x << "," << y;
    }
};

TEST_F(DialogFormTest, OpensEmptyWithItsMenusAndLabels)
{
    // The freshly opened state: no file, no scroll, no band. Scale item 6 is checked, and the
    // later tests show it keeps a picture at its loaded size.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Import Pictures (Jpg, Bmp, Gif)"));
    EXPECT_EQ(form->Label4->Caption(), QString());
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size... :"));
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("0 x 0 Pixels"));
    EXPECT_EQ(form->File->title(), QStringLiteral("Bestand"));
    EXPECT_EQ(form->FileSave->text(), QStringLiteral("Opslaan als Achtergrond"));
    EXPECT_EQ(form->EditClipboard->text(), QStringLiteral("Afbeedling van Clipboard"));
    EXPECT_EQ(form->Size->title(), QStringLiteral("Grootte"));
    // SizePic is used from index 1 to 10, and item 9 is only a separator. Index 10 is the card
    // size, 560 x 360.
    EXPECT_TRUE(form->SizePic[9]->isSeparator());
    EXPECT_EQ(form->SizePic[10]->text(), QStringLiteral("560 x 360 pixels"));
    EXPECT_EQ(form->GekozenSchaal(), 6);
    EXPECT_TRUE(form->SizePic[6]->isChecked());
    EXPECT_EQ(form->HelpImporteren->text(), QStringLiteral("Hulp bij Importeren"));
    EXPECT_EQ(form->HoekKnop->Caption(), QStringLiteral("S"));
    EXPECT_TRUE(form->HoekKnop->Font().Bold);
    EXPECT_EQ(form->HoekKnop->toolTip(), QStringLiteral(" Stretch Picture "));
    EXPECT_EQ(form->CancelKnop->Caption(), QStringLiteral("Annuleren"));
    EXPECT_EQ(form->ExportKnop->Caption(), QStringLiteral("Export"));
    // The viewport: card size, the band hidden, nothing to scroll, the help hidden.
    EXPECT_EQ(form->Pic->size(), QSize(560, 360));
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->Layer->borderColor, Vb::RGB(255, 0, 0));
    EXPECT_FALSE(form->HScroll1->isEnabled());
    EXPECT_FALSE(form->VScroll1->isEnabled());
    EXPECT_TRUE(form->HelpFrame->isHidden());
    // The folder list opens at the current folder; the file list waits for a change.
    EXPECT_EQ(form->Dir1->Path(), QDir::cleanPath(QDir::currentPath()));
    EXPECT_EQ(form->List1->count(), 0);
    EXPECT_GE(form->Drive1->count(), 1);
    EXPECT_EQ(form->Drive1->itemText(0), QStringLiteral("/"));
}

TEST_F(DialogFormTest, ListsTheBitmapsJpegsAndGifsOfTheChosenFolder)
{
    // Only .bmp, .jpg and .gif names are listed, in any case. The .png, the text file and a folder
    // named like a bitmap stay out. The result is sorted without regard to case: a, b, C.
    schrijf(QStringLiteral("b.JPG"), Effen(4, 4, qRgb(1, 2, 3)), "JPG");
    schrijf(QStringLiteral("a.bmp"), Effen(4, 4, qRgb(1, 2, 3)));
    Schrijf(bestand(QStringLiteral("C.gif")), GifBytes(Effen(4, 4, qRgb(1, 2, 3))));
    schrijf(QStringLiteral("d.png"), Effen(4, 4, qRgb(1, 2, 3)), "PNG");
    Schrijf(bestand(QStringLiteral("e.txt")), "tekst");
    QDir(plaatjes.path()).mkdir(QStringLiteral("map.bmp"));
    form->Dir1->setPath(plaatjes.path());
    QStringList shown;
    for (int i = 0; i < form->List1->count(); ++i)
        shown << form->List1->item(i)->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("a.bmp"), QStringLiteral("b.JPG"), QStringLiteral("C.gif")}));
    // File1Path follows the folder that was chosen.
    EXPECT_EQ(form->File1Path, QDir::cleanPath(plaatjes.path()));

    // Choosing a place opens it in the folder list; a place that cannot be opened leaves the list.
    form->Drive1->Vul({{QStringLiteral("/"), QStringLiteral("/")},
                       {QStringLiteral("weg"), plaatjes.filePath(QStringLiteral("bestaat-niet"))}},
                      plaatjes.path());
    // Entry 1 points to a path that does not exist. Dir1 keeps the folder it had, and entry 0 then
    // moves both lists to the root.
    form->Drive1->setCurrentIndex(1);
    EXPECT_EQ(form->Dir1->Path(), QDir::cleanPath(plaatjes.path()));
    form->Drive1->setCurrentIndex(0);
    EXPECT_EQ(form->Dir1->Path(), QStringLiteral("/"));
    EXPECT_EQ(form->File1Path, QStringLiteral("/"));
}

TEST_F(DialogFormTest, AClickedFileIsShownAtFullSizeWithItsLabels)
{
    // The picture is 600 x 300: wider than the viewport's 560, lower than its 360.
    schrijf(QStringLiteral("breed.bmp"), Plaatsbeeld(600, 300));
    const QString path = bestand(QStringLiteral("breed.bmp"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A fixed modification time makes the date in Label5 predictable.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2018, 3, 6), QTime(14, 5, 9)), QFileDevice::FileModificationTime));
    }
    {
        // Date and length in the user's regional formats.
        const TestSupport::Landinstelling nl(TestSupport::Nederlands());
        // The Dutch locale object exists only in this block, around the choice, so Label5 is
        // formatted with its date format and with a dot as the thousands separator. The byte count
        // 540.054 fits rows of 600 x 3 bytes times 300 rows (540,000) plus 54.
        kies(QStringLiteral("breed.bmp"));
    }
    EXPECT_TRUE(dialogs.requests.empty());
    // Loading a good file shows no message.
    EXPECT_EQ(form->Label4->Caption(), QStringLiteral("File..... : ") + path);
    EXPECT_EQ(form->Label5->Caption(),
              QStringLiteral("Size... : 600 x 300 Pixels  /  Date : 06-03-2018 14:05:09  /  Bytes : 540.054"));
    EXPECT_EQ(form->Orgineel.size(), QSize(600, 300));
    EXPECT_EQ(form->BackPic.size(), QSize(600, 300));
    // The viewport is capped at 560 wide and takes the picture's own height of 300. Only the
    // horizontal bar is needed: (600 - 560) x 15 twips = 600.
    EXPECT_EQ(form->Pic->size(), QSize(560, 300));
    EXPECT_EQ(h(), std::make_pair(true, 600));
    EXPECT_EQ(v(), std::make_pair(false, 0));
    toontVanaf(0, 0);
    // Plaatsbeeld encodes each pixel's place: red is x & 255, green is y & 255, and blue is 77
    // here. The viewport's bottom-right pixel is therefore picture pixel (559, 299).
    EXPECT_EQ(PixelAt(viewport(), 559, 299), Vb::FromQRgb(qRgb(559 & 255, 299 & 255, 77)));
    // Loading leaves the custom mouse pointer set.
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
}

TEST_F(DialogFormTest, ScaleItemsFollowTheirDivisorsWithTheirBars)
{
    schrijf(QStringLiteral("breed.bmp"), Plaatsbeeld(600, 300));
    kies(QStringLiteral("breed.bmp"));
    struct Case {
        int item;
        QSize scaled, view;
        std::pair<bool, int> hbar, vbar;
    } cases[] = {
        {1, {60, 30}, {60, 30}, {false, 0}, {false, 0}},
        {2, {120, 60}, {120, 60}, {false, 0}, {false, 0}},
        {3, {150, 75}, {150, 75}, {false, 0}, {false, 0}},
        {4, {300, 150}, {300, 150}, {false, 0}, {false, 0}},
        {5, {400, 200}, {400, 200}, {false, 0}, {false, 0}},
        {6, {600, 300}, {560, 300}, {true, 600}, {false, 0}},
        {7, {800, 400}, {560, 360}, {true, 3600}, {true, 600}},
        {8, {1200, 600}, {560, 360}, {true, 9600}, {true, 3600}},
        {10, {560, 360}, {560, 360}, {false, 0}, {false, 0}},
    };
    // Each row gives one scale item on the 600 x 300 picture. For item 7 it is scaled to 800 x 400
    // and the viewport is capped at 560 x 360. The bars then run to (800 - 560) x 15 = 3600 and
    // (400 - 360) x 15 = 600. Item 10 stretches to the card without keeping the aspect ratio.
    for (const Case &c : cases) {
        form->SizePic[std::size_t(c.item)]->trigger();
        EXPECT_EQ(form->GekozenSchaal(), c.item);
        // Exactly one item is checked at a time: the one that was chosen.
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(form->SizePic[std::size_t(i)]->isChecked(), i == c.item) << c.item << " " << i;
        EXPECT_EQ(form->BackPic.size(), c.scaled) << c.item;
        EXPECT_EQ(form->Pic->size(), c.view) << c.item;
        EXPECT_EQ(h(), c.hbar) << c.item;
        EXPECT_EQ(v(), c.vbar) << c.item;
        toontVanaf(0, 0);
    }
    // The original stays as loaded: scales never add up.
    EXPECT_EQ(form->Orgineel.size(), QSize(600, 300));
    // The separator does nothing; the "S" button is the card size.
    form->SizePic_Click(6);
    // Choosing the separator's index after item 6 leaves scale 6 and the picture as they were.
    form->SizePic_Click(9);
    EXPECT_EQ(form->GekozenSchaal(), 6);
    EXPECT_EQ(form->BackPic.size(), QSize(600, 300));
    // The "S" button has the same effect as item 10.
    emit form->HoekKnop->Click();
    EXPECT_EQ(form->GekozenSchaal(), 10);
    EXPECT_EQ(form->BackPic.size(), QSize(560, 360));
    // A checked item chosen again stays checked.
    form->SizePic[10]->trigger();
    EXPECT_TRUE(form->SizePic[10]->isChecked());
}

TEST_F(DialogFormTest, TheBarsScrollTheViewportOverThePictureInTwips)
{
    schrijf(QStringLiteral("groot.bmp"), Plaatsbeeld(700, 500));
    kies(QStringLiteral("groot.bmp"));
    // The picture is 700 x 500 at scale 6. Both bars run to (700 - 560) x 15 = (500 - 360) x 15 =
    // 2100.
    EXPECT_EQ(h(), std::make_pair(true, 2100));
    EXPECT_EQ(v(), std::make_pair(true, 2100));
    // The bar values are in twips, 15 to a pixel.
    form->HScroll1->setValue(150); // ten pixels
    toontVanaf(10, 0);
    // 2100 / 15 = 140. Viewport rows 0 to 359 then show picture rows 140 to 499, so the
    // bottom-left pixel reads (10, 499 & 255, 77).
    form->VScroll1->setValue(2100); // to the bottom
    toontVanaf(10, 140);
    EXPECT_EQ(PixelAt(viewport(), 0, 359), Vb::FromQRgb(qRgb(10, (499) & 255, 77)));
    // A rescale starts again at the top-left corner.
    form->SizePic[8]->trigger();
    EXPECT_EQ(form->HScroll1->value(), 0);
    EXPECT_EQ(form->VScroll1->value(), 0);
    EXPECT_EQ(h(), std::make_pair(true, (1400 - 560) * 15));
    EXPECT_EQ(v(), std::make_pair(true, (1000 - 360) * 15));
    // A drag of the thumb repaints as it goes.
    form->HScroll1->setSliderDown(true);
    form->HScroll1->setSliderPosition(30);
    toontVanaf(2, 0);
    form->HScroll1->setSliderDown(false);
}

TEST_F(DialogFormTest, TheBandCountsInTwipsAndItsLabelLagsOneMove)
{
    schrijf(QStringLiteral("beeld.bmp"), Plaatsbeeld(200, 100));
    kies(QStringLiteral("beeld.bmp"));
    // A press shows the band and stores its start in twips: 10 pixels x 15 = 150.
    druk(QPoint(10, 10));
    EXPECT_TRUE(form->Layer->Visible());
    EXPECT_EQ(Algemeen::StartX, 150);
    EXPECT_EQ(Algemeen::StartY, 150);
    beweeg(QPoint(30, 20));
    // The band's size in twips counts both end pixels: (30 - 10) x 15 + 1 = 301 and (20 - 10) x 15
    // + 1 = 151.
    EXPECT_EQ(form->Layer->Width(), 301);
    EXPECT_EQ(form->Layer->Height(), 151);
    // CoorLabel shows the size from the move before. A second move to the same point is needed to
    // see 20 x 10.
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("0 x 0 Pixels")); // the size before this move
    beweeg(QPoint(30, 20));
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("20 x 10 Pixels"));
    laatLos(QPoint(30, 20));
    // Releasing hides the band and replaces the viewport's contents with the part inside it.
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("20 x 10 Pixels"));
    // The viewport now holds the 20 x 10 cut-out from (10, 10), nothing else.
    ASSERT_EQ(viewport().size(), QSize(20, 10));
    EXPECT_EQ(form->Pic->size(), QSize(20, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(PixelAt(viewport(), x, y), Vb::FromQRgb(qRgb(10 + x, 10 + y, 77))) << x << "," << y;
    // The picture, the bars and the menu are left as they were.
    EXPECT_EQ(form->BackPic.size(), QSize(200, 100));
    EXPECT_EQ(form->GekozenSchaal(), 6);
    // Moving on over the viewport without a button: the label shows the distance from the press.
    beweeg(QPoint(15, 5), Qt::NoButton);
    beweeg(QPoint(15, 5), Qt::NoButton);
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("5 x 0 Pixels"));
}

TEST_F(DialogFormTest, ABandNeverGrowsLeftOrUpAndIsCutToThePicture)
{
    schrijf(QStringLiteral("beeld.bmp"), Plaatsbeeld(100, 80));
    kies(QStringLiteral("beeld.bmp"));
    // A click without a drag cuts nothing.
    druk(QPoint(40, 40));
    laatLos(QPoint(40, 40));
    EXPECT_EQ(viewport().size(), QSize(100, 80));
    EXPECT_FALSE(form->Layer->Visible());
    // Dragged up and to the left: a band of one twip, nothing to cut.
    druk(QPoint(40, 40));
    // The band keeps its left edge at 40 x 15 = 600 twips and shrinks to 1 twip. It never reaches
    // left of or above the press.
    beweeg(QPoint(5, 5));
    EXPECT_EQ(form->Layer->Left(), 600);
    EXPECT_EQ(form->Layer->Width(), 1);
    laatLos(QPoint(5, 5));
    EXPECT_EQ(viewport().size(), QSize(100, 80));
    // Dragged past the right and bottom edges: the part inside the picture.
    druk(QPoint(90, 70));
    // Dragged from (90, 70) far past the edges of a 100 x 80 picture, the cut is clipped to the 10
    // x 10 that lies inside it.
    beweeg(QPoint(300, 300));
    laatLos(QPoint(300, 300));
    ASSERT_EQ(viewport().size(), QSize(10, 10));
    EXPECT_EQ(PixelAt(viewport(), 0, 0), Vb::FromQRgb(qRgb(90, 70, 77)));
    EXPECT_EQ(PixelAt(viewport(), 9, 9), Vb::FromQRgb(qRgb(99, 79, 77)));
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("10 x 10 Pixels"));
    // A second band cuts again from the cut-out.
    druk(QPoint(2, 2));
    beweeg(QPoint(6, 4));
    laatLos(QPoint(6, 4));
    ASSERT_EQ(viewport().size(), QSize(4, 2));
    EXPECT_EQ(PixelAt(viewport(), 0, 0), Vb::FromQRgb(qRgb(92, 72, 77)));
    // A rescale shows the whole picture again; so does a scroll of the original size.
    form->SizePic[6]->trigger();
    EXPECT_EQ(viewport().size(), QSize(100, 80));
    toontVanaf(0, 0);
}

TEST_F(DialogFormTest, AMoveBeforeAnyPressDrawsNoBand)
{
    // The start values are set without any press in this dialog. A move with no button must still
    // draw no band and leave the label at zero.
    Algemeen::StartX = 3; // left by another window, in its own units
    Algemeen::StartY = 3;
    beweeg(QPoint(100, 100), Qt::NoButton);
    EXPECT_FALSE(form->Layer->Visible());
    EXPECT_EQ(form->CoorLabel->Caption(), QStringLiteral("0 x 0 Pixels"));
}

TEST_F(DialogFormTest, AnUnreadableFileLeavesTheShownPictureAndLabels)
{
    schrijf(QStringLiteral("goed.bmp"), Plaatsbeeld(200, 100));
    // Five files that cannot be read: one that only begins like a JPEG, an empty file, text named
    // as a bitmap, a run-length bitmap cut off after 3000 bytes, and a JPEG with ten thousand
    // scans.
    Schrijf(bestand(QStringLiteral("kapot.jpg")), QByteArray("\xFF\xD8\xFF\xE0 geen jpeg", 14));
    Schrijf(bestand(QStringLiteral("leeg.gif")), QByteArray());
    Schrijf(bestand(QStringLiteral("tekst.bmp")), QByteArray("Dit is geen plaatje."));
    // A compressed bitmap cut short, and a JPEG of ten thousand scans.
    Schrijf(bestand(QStringLiteral("rle.bmp")), LibraryTest::Rle8Bestand(LibraryTest::RleOntwerp()).left(3000));
    Schrijf(bestand(QStringLiteral("scans.jpg")), ScanRijkeJpeg(10000));
    kies(QStringLiteral("goed.bmp"));
    // Scale 4 is chosen first so that each failure can also be seen to keep the chosen scale.
    form->SizePic[4]->trigger();
    const QString label4 = form->Label4->Caption(), label5 = form->Label5->Caption();
    const QImage shown = viewport();
    for (const char *name : {"kapot.jpg", "leeg.gif", "tekst.bmp", "rle.bmp", "scans.jpg"}) {
        // An answer is queued before each choice so that the message box returns at once with OK.
        dialogs.answer(Dialogs::vbOK);
        kies(QString::fromLatin1(name));
        ASSERT_FALSE(dialogs.requests.empty()) << name;
        EXPECT_EQ(dialogs.requests.back().prompt, Onleesbaar);
        EXPECT_EQ(form->Label4->Caption(), label4) << name;
        EXPECT_EQ(form->Label5->Caption(), label5) << name;
        EXPECT_EQ(viewport(), shown) << name;
        EXPECT_EQ(form->GekozenSchaal(), 4) << name;
        EXPECT_EQ(form->Orgineel.size(), QSize(200, 100));
    }
    // Exactly one message for each file, with no second prompt.
    EXPECT_EQ(dialogs.requests.size(), 5u);
    // A file that went away after it was listed.
    form->Dir1->setPath(plaatjes.path());
    QFile::remove(bestand(QStringLiteral("goed.bmp")));
    dialogs.answer(Dialogs::vbOK);
    form->List1->setCurrentItem(form->List1->findItems(QStringLiteral("goed.bmp"), Qt::MatchExactly).front());
    EXPECT_EQ(dialogs.requests.size(), 6u);
    EXPECT_EQ(dialogs.lastPrompt(), Onleesbaar);
    EXPECT_EQ(viewport(), shown);
}

TEST_F(DialogFormTest, PicturesTooLargeToHoldAreRefused)
{
    // Headers that declare 60000 x 50000 and 16385 x 16384 pixels (past 2^28): refused before they are read.
    Schrijf(bestand(QStringLiteral("reus.jpg")), ReuzenJpeg(60000, 50000));
    // 16385 x 16384 = 268,451,840 pixels, which is 16,384 over 2^28 = 268,435,456. The other
    // header is far past the limit.
    Schrijf(bestand(QStringLiteral("net-te-groot.jpg")), ReuzenJpeg(16385, 16384));
    for (const char *name : {"reus.jpg", "net-te-groot.jpg"}) {
        dialogs.answer(Dialogs::vbOK);
        kies(QString::fromLatin1(name));
        EXPECT_EQ(dialogs.lastPrompt(), TeGroot) << name;
        // Nothing was loaded before, so Orgineel stays null and Label4 stays empty.
        EXPECT_TRUE(form->Orgineel.isNull()) << name;
        EXPECT_EQ(form->Label4->Caption(), QString()) << name;
    }
    EXPECT_EQ(dialogs.requests.size(), 2u);

    // A photo of 108 megapixels loads; at 200 % (24000 x 18000) it cannot be held,
    // and the menu and the picture keep the scale that is shown.
    Schrijf(bestand(QStringLiteral("foto.jpg")), Telefoonfoto());
    // 12000 x 9000 is 108,000,000 pixels, under 2^28, so it loads without a message.
    kies(QStringLiteral("foto.jpg"));
    EXPECT_EQ(dialogs.requests.size(), 2u);
    form->SizePic[4]->trigger();
    dialogs.answer(Dialogs::vbOK);
    // Item 8 would double it to 24000 x 18000 = 432,000,000 pixels, over 2^28. That is refused
    // with its own prompt, and item 4 stays checked and shown.
    form->SizePic[8]->trigger();
    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Deze afbeelding is te groot voor deze vergroting!"));
    EXPECT_EQ(form->GekozenSchaal(), 4);
    EXPECT_FALSE(form->SizePic[8]->isChecked());
    EXPECT_EQ(form->BackPic.size(), QSize(6000, 4500));
    EXPECT_EQ(form->Orgineel.size(), QSize(12000, 9000));
}

TEST_F(DialogFormTest, AFileRefusedForItsLengthIsUnreadableNotTooLarge)
{
    // A pixmap of 640 x 480 and an MNG (which tells no size before it is
    // read), each in a file longer than any picture the program holds can be
    // in these formats, which are read whole: refused for their length,
    // which says nothing of their size, they cannot be read.
    const qint64 langer = Beeldlezer::LangsteBestand(PlaatjeGrens) + 1;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Plaatsbeeld(64, 48).save(&png, "PNG"));
    const struct {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"lang.gif", QByteArray("P6\n640 480\n255\n")},
        {"mng.gif", EenMng(png.data(), 64, 48)},
    };
    schrijf(QStringLiteral("goed.bmp"), Plaatsbeeld(200, 100));
    for (const auto &g : gevallen) {
        QFile f(bestand(QString::fromLatin1(g.naam)));
        // Each file is written and then grown to the refused length.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(g.bytes) == g.bytes.size() && f.resize(langer)) << g.naam;
    }
    kies(QStringLiteral("goed.bmp"));
    const QString label4 = form->Label4->Caption(), label5 = form->Label5->Caption();
    const QImage shown = viewport();
    for (const auto &g : gevallen) {
        dialogs.answer(Dialogs::vbOK);
        kies(QString::fromLatin1(g.naam));
        // The prompts are compared as std::string so that a failure prints readable text.
        EXPECT_EQ(dialogs.lastPrompt().toStdString(), Onleesbaar.toStdString()) << g.naam;
        EXPECT_EQ(form->Label4->Caption(), label4) << g.naam;
        EXPECT_EQ(form->Label5->Caption(), label5) << g.naam;
        EXPECT_EQ(viewport(), shown) << g.naam;
    }
    // One message each, and none of them is TeGroot.
    EXPECT_EQ(dialogs.requests.size(), 2u);
}

TEST_F(DialogFormTest, APhonePhotoShowsAtEveryScaleThatCanBeHeld)
{
    Schrijf(bestand(QStringLiteral("foto.jpg")), Telefoonfoto());
    kies(QStringLiteral("foto.jpg"));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(form->Orgineel.size(), QSize(12000, 9000));
    EXPECT_TRUE(form->Label5->Caption().startsWith(QStringLiteral("Size... : 12000 x 9000 Pixels  /  ")))
        << form->Label5->Caption().toStdString();
    // The photo fills the viewport with grey at every scale, so a full count of grey shows that
    // the view was drawn.
    const Vb::Color grijs = Vb::RGB(128, 128, 128);
    const struct {
        int item;
        QSize scaled;
    } cases[] = {
        {6, {12000, 9000}}, {1, {1200, 900}},   {2, {2400, 1800}},   {3, {3000, 2250}},
        {4, {6000, 4500}},  {5, {8000, 6000}}, {7, {16000, 12000}}, {10, {560, 360}},
    };
    for (const auto &c : cases) {
        // Item 6 is already current after loading.
        if (c.item != 6)
            form->SizePic[std::size_t(c.item)]->trigger();
        EXPECT_EQ(form->GekozenSchaal(), c.item);
        EXPECT_EQ(form->BackPic.size(), c.scaled) << c.item;
        EXPECT_EQ(form->Pic->size(), QSize(560, 360)) << c.item;
        // The bars are off only for the card size. For item 1, 1200 x 900 gives (1200 - 560) x 15
        // = 9600 and (900 - 360) x 15 = 8100.
        EXPECT_EQ(h(), std::make_pair(c.item != 10, (c.scaled.width() - 560) * 15)) << c.item;
        EXPECT_EQ(v(), std::make_pair(c.item != 10, (c.scaled.height() - 360) * 15)) << c.item;
        EXPECT_EQ(TestSupport::CountColour(viewport(), grijs), 560 * 360) << c.item;
    }
    // The far corner of the largest scale, scrolled to.
    form->SizePic[7]->trigger();
    // The far corner of 16000 x 12000 must still be drawn in full.
    form->HScroll1->setValue(form->HScroll1->maximum());
    form->VScroll1->setValue(form->VScroll1->maximum());
    EXPECT_EQ(TestSupport::CountColour(viewport(), grijs), 560 * 360);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DialogFormTest, TheClipboardGivesABitmapAndTextIsIgnored)
{
    // Text on the clipboard gives no message, loads nothing and leaves Label5 at its default.
    QGuiApplication::clipboard()->setText(QStringLiteral("alleen tekst"));
    form->EditClipboard->trigger();
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(form->Orgineel.isNull());
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size... :"));

    schrijf(QStringLiteral("beeld.bmp"), Plaatsbeeld(200, 100));
    kies(QStringLiteral("beeld.bmp"));
    const QString label4 = form->Label4->Caption();
    form->SizePic[4]->trigger();
    // The third argument gives the picture a blue of 9, so that it differs from the files' 77.
    QGuiApplication::clipboard()->setImage(Plaatsbeeld(640, 120, 9));
    dialogs.answer(Dialogs::vbOK);
    form->EditClipboard->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Afbeelding gecopyeerd van Clipboard..."));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);
    EXPECT_EQ(dialogs.requests[0].title, Dialogs::ProgramTitle());
    // Clipboard pictures use their own label format, keep Label4 and reset the scale to 6, even
    // though 4 was chosen before.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 640 x 120 Pixels"));
    EXPECT_EQ(form->Label4->Caption(), label4);
    EXPECT_EQ(form->GekozenSchaal(), 6);
    EXPECT_EQ(form->Pic->size(), QSize(560, 120));
    // (640 - 560) x 15 = 1200 twips.
    EXPECT_EQ(h(), std::make_pair(true, 80 * 15));
    EXPECT_EQ(PixelAt(viewport(), 33, 44), Vb::FromQRgb(qRgb(33, 44, 9)));
}

TEST_F(DialogFormTest, AWindowSystemsClipboardPictureIsTakenFromTheStartOrSaysWhyNot)
{
    // 8000 x 8000 pixels (244 MiB as read), before any file was read.
    QGuiApplication::clipboard()->setMimeData(
        new AndermansKlembord({{QStringLiteral("image/png"), ZwartePng(8000, 8000)}}));
    dialogs.answer(Dialogs::vbOK);
    form->EditClipboard->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Afbeelding gecopyeerd van Clipboard..."));
    EXPECT_EQ(form->Orgineel.size(), QSize(8000, 8000));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 8000 x 8000 Pixels"));
    EXPECT_EQ(PixelAt(viewport(), 559, 359), Vb::RGB(0, 0, 0));
    // A picture that cannot be read says so, and what is shown stays.
    const QImage shown = viewport();
    QGuiApplication::clipboard()->setMimeData(
        new AndermansKlembord({{QStringLiteral("image/png"), ZwartePng(8000, 8000).left(4000)}}));
    dialogs.answer(Dialogs::vbOK);
    form->EditClipboard->trigger();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].prompt, QStringLiteral("Fout bij het laden van de afbeelding van Clipboard!"));
    // The read error of the clipboard is shown with the exclamation style; the success message
    // uses vbOKOnly.
    EXPECT_EQ(dialogs.requests[1].buttons, Dialogs::vbExclamation);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 8000 x 8000 Pixels"));
    EXPECT_EQ(viewport(), shown);
}

TEST_F(DialogFormTest, UnderAMemoryLimitWhatDoesNotFitSaysSoAndChangesNothing)
{
    // The memory limit cannot be applied under AddressSanitizer, so the test is skipped there.
    if (TestSupport::MetAdresSanitizer())
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: a limit on it cannot be set here";
    // A picture shown; a photo of 108 megapixels (432 MB as a picture) to
    // load, and on the clipboard a picture of 6000 x 6000 with transparent
    // parts, read but still to be made opaque (144 MB more).
    schrijf(QStringLiteral("goed.bmp"), Plaatsbeeld(200, 100));
    Schrijf(bestand(QStringLiteral("foto.jpg")), Telefoonfoto());
    kies(QStringLiteral("goed.bmp"));
    form->SizePic[4]->trigger();
    // 6000 x 6000 pixels at 4 bytes each is 144,000,000 bytes. Half alpha makes it partly
    // transparent.
    QImage doorzichtig(6000, 6000, QImage::Format_ARGB32);
    doorzichtig.fill(qRgba(10, 20, 30, 128));
    QGuiApplication::clipboard()->setImage(doorzichtig);
    // The test drops its own copy; the clipboard keeps one.
    doorzichtig = QImage();
    const QString label4 = form->Label4->Caption(), label5 = form->Label5->Caption();
    const QImage shown = viewport();
    // In a child process whose address space may grow by 100 MB. The exit
    // code: 32 and a bit for each thing that went wrong.
    const int uitkomst = TestSupport::MetGeheugengrens(qint64(100) << 20, [&] {
        int fouten = 32;
        // Nothing shown may change: both labels, the original's size, the viewport and scale 4.
        auto ongewijzigd = [&] {
            return form->Label4->Caption() == label4 && form->Label5->Caption() == label5 &&
                   form->Orgineel.size() == QSize(200, 100) && viewport() == shown && form->GekozenSchaal() == 4;
        };
        dialogs.answer(Dialogs::vbOK);
        kies(QStringLiteral("foto.jpg"));
        if (dialogs.requests.size() != 1 || dialogs.lastPrompt() != PastNiet)
            fouten |= 1;
        if (!ongewijzigd())
            fouten |= 2;
        dialogs.answer(Dialogs::vbOK);
        form->EditClipboard->trigger();
        if (dialogs.requests.size() != 2 || dialogs.lastPrompt() != PastNiet)
            fouten |= 4;
        if (!ongewijzigd())
            fouten |= 8;
        return fouten;
    });
    // The clipboard is cleared so that the large picture does not stay for later tests.
    QGuiApplication::clipboard()->clear();
    // The bits are read only if the child ended by itself.
    ASSERT_TRUE(TestSupport::KindGeeindigd(uitkomst));
    EXPECT_EQ(uitkomst & 1, 0) << "the photo did not say it does not fit";
    EXPECT_EQ(uitkomst & 2, 0) << "the photo changed what is shown";
    EXPECT_EQ(uitkomst & 4, 0) << "the clipboard did not say it does not fit";
    EXPECT_EQ(uitkomst & 8, 0) << "the clipboard changed what is shown";
}

TEST_F(DialogFormTest, APhotoTakenUprightComesInUpright)
{
    // Stored on its side, 90 x 40, with the camera's note to turn it a quarter
    // to the right: it comes in 40 x 90, as Qt's reader turns it.
    QImage liggend(90, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x)
            liggend.setPixel(x, y, qRgb(x * 2, y * 5, 100));
    // Orientation 6 is the note to turn the picture a quarter to the right. 90 x 40 then comes in
    // as 40 x 90.
    const QByteArray jpeg = MetOrientatie(JpegBytes(liggend, false), 6);
    Schrijf(bestand(QStringLiteral("staand.jpg")), jpeg);
    kies(QStringLiteral("staand.jpg"));
    EXPECT_TRUE(dialogs.requests.empty());
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The reference is Qt's own reader with auto-transform on the same bytes.
    EXPECT_EQ(form->Orgineel, reader.read());
    EXPECT_EQ(form->Orgineel.size(), QSize(40, 90));
    EXPECT_TRUE(form->Label5->Caption().startsWith(QStringLiteral("Size... : 40 x 90 Pixels")));
}

TEST_F(DialogFormTest, TheHelpPageTakesThePanelsPlaceAndGivesItBackUnchanged)
{
    schrijf(QStringLiteral("groot.bmp"), Plaatsbeeld(700, 500));
    kies(QStringLiteral("groot.bmp"));
    // 300 twips is 20 pixels, then a 50 x 30 cut is made, so the help must give back a scrolled
    // and cut view.
    form->HScroll1->setValue(300);
    druk(QPoint(10, 10));
    beweeg(QPoint(60, 40));
    laatLos(QPoint(60, 40));
    const QImage cut = viewport();

    form->HelpImporteren->trigger();
    EXPECT_TRUE(form->Frame2->isHidden());
    EXPECT_FALSE(form->HelpFrame->isHidden());
    // The help frame takes exactly Frame2's geometry while Frame2 is hidden.
    EXPECT_EQ(form->HelpFrame->geometry(), form->Frame2->geometry());
    EXPECT_EQ(form->HelpPic->surface().image().size(), QSize(600, 398));
    // The reference page is drawn separately with the same background and drawing routine.
    Vb::Surface page(600, 398, Importeren::HelpAchtergrond);
    Importeren::ImportHelpTekenen(page);
    EXPECT_EQ(form->HelpPic->surface().image(), page.image());

    form->HelpImporteren->trigger();
    EXPECT_FALSE(form->Frame2->isHidden());
    EXPECT_TRUE(form->HelpFrame->isHidden());
    EXPECT_EQ(viewport(), cut);
    EXPECT_EQ(form->HScroll1->value(), 300);

    // While the help shows, the menus work; the rescale is seen when the viewport returns.
    form->HelpImporteren->trigger();
    // The menus work while the help shows. Item 1 makes 700 x 500 into 70 x 50, and the new size
    // shows once the help is closed.
    form->SizePic[1]->trigger();
    EXPECT_EQ(form->Pic->size(), QSize(70, 50));
    form->HelpImporteren->trigger();
    EXPECT_EQ(viewport().size(), QSize(70, 50));
    EXPECT_EQ(form->HelpPic->surface().image(), page.image());
}

// ---------------------------------------------------------------- Export

TEST_F(DialogFormTest, ACardSizedPictureReplacesTheCardPixelForPixel)
{
    // A card drawn on since the last undo copy.
    proefkaart->kaart().setImage(Plaatsbeeld(560, 360, 200));
    // The card differs from its undo copy, so the test can see that export stores the card as it
    // was.
    const QImage before = kaart().copy();
    ASSERT_NE(proefkaart->undoBeeld(), before);
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    schrijf(QStringLiteral("kaart.bmp"), Plaatsbeeld(560, 360, 5));
    kies(QStringLiteral("kaart.bmp"));
    QTest::mouseClick(form->ExportKnop, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    // A picture of exactly 560 x 360 replaces the card pixel for pixel, keeps the info text and
    // waits for no object.
    EXPECT_EQ(kaart(), Plaatsbeeld(560, 360, 5));
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    // The card as it was is the undo copy.
    EXPECT_EQ(proefkaart->undoBeeld(), before);
}

TEST_F(DialogFormTest, AnyOtherSizeFloatsAndLeavesTheCardAlone)
{
    const QImage before = kaart().copy();
    // 559 wide is one pixel short of the card, so the picture is handed over as an object.
    schrijf(QStringLiteral("smal.bmp"), Plaatsbeeld(559, 360, 5));
    kies(QStringLiteral("smal.bmp"));
    form->ExportKnop_Click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(kaart(), before);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    ASSERT_TRUE(proefkaart->ObjectWacht());
    // The object waits at the top-left corner with the whole picture, and the card shows the
    // placing hint.
    EXPECT_EQ(proefkaart->overgave().Object.topLeft(), QPoint(0, 0));
    EXPECT_EQ(proefkaart->overgave().Beeld, Plaatsbeeld(559, 360, 5));
    EXPECT_EQ(proefkaart->Info(), ObjectHint);
}

TEST_F(DialogFormTest, AfterACutOutExportHandsOverTheCutOut)
{
    schrijf(QStringLiteral("beeld.bmp"), Plaatsbeeld(200, 100));
    kies(QStringLiteral("beeld.bmp"));
    druk(QPoint(10, 10));
    beweeg(QPoint(30, 20));
    laatLos(QPoint(30, 20));
    form->ExportKnop_Click();
    ASSERT_TRUE(proefkaart->ObjectWacht());
    // The 20 x 10 cut taken from (10, 10) is handed over.
    EXPECT_EQ(proefkaart->overgave().Beeld, Plaatsbeeld(200, 100).copy(10, 10, 20, 10));
}

TEST_F(DialogFormTest, StretchedToTheCardAnyPictureReplacesIt)
{
    schrijf(QStringLiteral("klein.bmp"), Effen(40, 30, qRgb(10, 120, 200)));
    kies(QStringLiteral("klein.bmp"));
    // Stretched by the "S" button, the 40 x 30 picture fills all 560 x 360 card pixels.
    emit form->HoekKnop->Click();
    form->ExportKnop_Click();
    EXPECT_EQ(TestSupport::CountColour(kaart(), Vb::RGB(10, 120, 200)), 560 * 360);
}

TEST_F(DialogFormTest, ExportWithoutAPictureDoesNothing)
{
    const QImage before = kaart().copy();
    const QImage undo = proefkaart->undoBeeld().copy();
    // Without a picture, export does nothing: the dialog stays open, no result is set, and the
    // card and its undo copy are kept.
    form->ExportKnop_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(kaart(), before);
    EXPECT_EQ(proefkaart->undoBeeld(), undo);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    // Cancelling closes without effect.
    QTest::mouseClick(form->CancelKnop, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(kaart(), before);
}

// ---------------------------------------------------------------- through the main window

TEST_F(ImportFixture, FromTheBackgroundMenuToTheCardAndIntoTheLibrary)
{
    metHoofdvenster();
    // The folder for the user's own backgrounds must exist before saving.
    QDir().mkpath(folder.file(QStringLiteral("Achtergronden/Eigen")));
    Schrijf(bestand(QStringLiteral("vakantie.gif")), GifBytes(Effen(1120, 720, qRgb(40, 160, 90))));

    // The driver acts on the next modal dialog the menu opens, which must be the import dialog.
    Modal::QueueDriver([this](QDialog *d) {
        auto *f = qobject_cast<DialogForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Dir1->setPath(plaatjes.path());
        f->List1->setCurrentRow(0);
        EXPECT_EQ(f->Pic->size(), QSize(560, 360));
        // 1120 x 720 at 50 % is 560 x 360, the card size.
        f->SizePic[4]->trigger(); // 50 %: the whole picture fills the card
        // Saved as a background first: the folder window, driven like a user.
        Modal::QueueDriver([](QDialog *m) {
            auto *map = qobject_cast<MapForm *>(m);
            ASSERT_NE(map, nullptr);
            map->List1->setCurrentRow(0);
            map->Text1->setText(QStringLiteral("Vakantie"));
            QTest::mouseClick(map->OkKnop, Qt::LeftButton);
        });
        f->FileSave->trigger();
        EXPECT_TRUE(f->isVisible()); // the import stays open after saving
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    // Menu entry 7 opens the import; the rest runs inside the queued driver.
    main->Achtergronds_Click(7);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("Maak een keuze uit jouw eigen achtergrond."));
    // Only the part 10 pixels inside each edge of the card is counted.
    EXPECT_EQ(TestSupport::CountColour(kaart(), Vb::RGB(40, 160, 90), QRect(10, 10, 540, 340)), 540 * 340);
    const QImage saved =
        Beeldlezer::LeesAfbeelding(folder.file(QStringLiteral("Achtergronden/Eigen/Vakantie.jpg")), PlaatjeGrens);
    EXPECT_EQ(saved.size(), QSize(560, 360));
    // No working file is left in the program folder after saving.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));
    // The library panel lists it.
    main->Achtergronds_Click(1);
    ASSERT_EQ(main->List1->count(), 1);
    EXPECT_EQ(main->List1->item(0)->text(), QStringLiteral("Vakantie"));
}

TEST_F(ImportFixture, APictureFromTheMenuFloatsAndIsPastedOnTheCard)
{
    metHoofdvenster();
    // 40 x 30 is not the card size, so export hands it over as a floating object.
    schrijf(QStringLiteral("logo.bmp"), Effen(40, 30, qRgb(200, 0, 120)));
    Modal::QueueDriver([this](QDialog *d) {
        auto *f = qobject_cast<DialogForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Dir1->setPath(plaatjes.path());
        f->List1->setCurrentRow(0);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    main->Achtergronds_Click(7);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->InfoLabel->Caption(), ObjectHint);
    // A right click on the object and "Normaal": the picture lands inside the object's frame.
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    // A right press and release are sent straight to the object's widget.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(10, 10), main->ClipPic->mapToGlobal(QPointF(10, 10)), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main->ClipPic, &e);
    }
    EXPECT_EQ(Popup::PendingChoices(), 0);
    EXPECT_FALSE(main->ClipPic->isVisibleTo(main.get()));
    // All 40 x 30 coloured pixels lie in the rectangle offset by the border width, so none land
    // outside the object's frame.
    const int b = main->ClipPic->borderStyle();
    EXPECT_EQ(TestSupport::CountColour(kaart(), Vb::RGB(200, 0, 120)), 40 * 30);
    EXPECT_EQ(TestSupport::CountColour(kaart(), Vb::RGB(200, 0, 120), QRect(b, b, 40, 30)), 40 * 30);
}

} // namespace
