// The background library panel and the background menu of the main window,
// driven as a user.
#include "LibraryFixture.h"
#include "support/JpegSupport.h"
#include "support/PngSupport.h"

#include <QTemporaryDir>
#include "button/VistaButton.h"
#include "designer/BestandsLijst.h"
#include "designer/Vensters.h"
#include "modules/Bibliotheek.h"
#include "pictures/Beeldlezer.h"

#include <QBuffer>
#include <QComboBox>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>

using namespace LibraryTest;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

// Every test starts from the main window that MetHoofdvenster opens in SetUp, so `main` is always
// set here. The helpers read the panel through main's widgets and only make sense after a menu
// choice such as menu(1) has filled it.
class LibraryPanelTest : public MetHoofdvenster {
protected:
    // `rel` may name a category subfolder, which SchrijfBeeld creates first. JPEG is lossy, so
    // tests that compare exact pixels write another format instead.
    void jpeg(const QString &rel, const QImage &img) { SchrijfBeeld(achtergrond(rel), img, "JPEG"); }
    // The background menu from the first button of the bar, as a user chooses in it.
    void menu(int index)
    {
        // The chosen action must be queued before the click, because the click opens the menu and
        // the queued function is what supplies the user's choice.
        QAction *item = main->Achtergronds[std::size_t(index)];
        Popup::QueueChoice([item](QMenu *) { return item; });
        main->Knop_Click(0);
    }
    QStringList lijst() const
    {
        // Entries are taken in list order, so a comparison with a QStringList also checks how the
        // panel sorted them.
        QStringList out;
        for (int i = 0; i < main->List1->count(); ++i)
            out << main->List1->item(i)->text();
        return out;
    }
    QStringList categorieen() const
    {
        // Returns the category names in combo order, so comparisons also check the sort.
        QStringList out;
        for (int i = 0; i < main->Combo1->count(); ++i)
            out << main->Combo1->itemText(i);
        return out;
    }
    void kies(const QString &naam)
    {
        // An exact match that must be unique. Setting the current item is how a user's click is
        // mimicked: the tests expect the preview and info line to follow from it.
        const auto found = main->List1->findItems(naam, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        main->List1->setCurrentItem(found.front());
    }
    // A pixmap's cache key changes only when a different pixmap is set, so an equal key before and
    // after a choice means the preview was not replaced.
    qint64 previewKey() const { return main->ExamplePic->pixmap().cacheKey(); }
};

// Categories are the library's subfolders in case-insensitive order ("bloemen" before "Leeg"), and
// an empty folder still counts as one. Entries lose their extension whatever its case (.JPG too),
// the text file is left out, and Los.jpg in the root is not shown once categories exist.
TEST_F(LibraryPanelTest, CategoriesFromTheSubfoldersAndBackgroundsWithoutExtension)
{
    jpeg(QStringLiteral("Zomer/Strand.jpg"), Effen(560, 360, qRgb(250, 240, 200)));
    jpeg(QStringLiteral("Zomer/Foto.JPG"), Effen(560, 360, qRgb(200, 240, 250)));
    Schrijf(achtergrond(QStringLiteral("Zomer/Lees mij.txt")), "x");
    jpeg(QStringLiteral("bloemen/Roos.jpg"), Effen(560, 360, qRgb(250, 200, 200)));
    QDir().mkpath(achtergrond(QStringLiteral("Leeg")));
    jpeg(QStringLiteral("Los.jpg"), Effen(560, 360, qRgb(0, 0, 0))); // in no category
    menu(1);
    EXPECT_EQ(categorieen(), (QStringList{QStringLiteral("bloemen"), QStringLiteral("Leeg"), QStringLiteral("Zomer")}));
    // The first category is chosen on opening, so its pictures are listed at once.
    EXPECT_EQ(main->Combo1->currentIndex(), 0);
    EXPECT_EQ(lijst(), QStringList{QStringLiteral("Roos")});
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("1 Bestanden"));

    // Index 2 is "Zomer"; its two pictures come back sorted, and Label3 counts them.
    main->Combo1->setCurrentIndex(2);
    EXPECT_EQ(lijst(), (QStringList{QStringLiteral("Foto"), QStringLiteral("Strand")}));
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("2 Bestanden"));
    // Index 1 is the empty "Leeg": an empty list and a count of 0.
    main->Combo1->setCurrentIndex(1);
    EXPECT_EQ(lijst(), QStringList());
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("0 Bestanden"));
    // Reading and listing the library raises no message box.
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(LibraryPanelTest, WithoutCategoriesOrLibrary)
{
    // No category: the pictures lying in the library itself are listed.
    jpeg(QStringLiteral("Los.jpg"), Effen(560, 360, qRgb(0, 0, 0)));
    // With no subfolder the combo stays empty, and the root's own pictures are listed.
    menu(1);
    EXPECT_EQ(main->Combo1->count(), 0);
    EXPECT_EQ(main->Combo1->currentText(), QString());
    EXPECT_EQ(lijst(), QStringList{QStringLiteral("Los")});
    // No library at all: nothing, not even the working folder's subfolders.
    QDir(achtergrond(QString())).removeRecursively();
    QDir().mkpath(folder.file(QStringLiteral("Werk/Map")));
    const QString old = QDir::currentPath();
    QDir::setCurrent(folder.file(QStringLiteral("Werk")));
    menu(1);
    QDir::setCurrent(old);
    EXPECT_EQ(main->Combo1->count(), 0);
    EXPECT_EQ(lijst(), QStringList());
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("0 Bestanden"));
}

TEST_F(LibraryPanelTest, PreviewShowsTheInfoLineAndOffersPlaatsen)
{
    // The Dutch locale pins how the info line formats its date.
    const TestSupport::Landinstelling nl(TestSupport::Nederlands());
    jpeg(QStringLiteral("Zomer/Foto.JPG"), Effen(560, 360, qRgb(200, 240, 250)));
    const QString file = achtergrond(QStringLiteral("Zomer/Foto.JPG"));
    {
        // The modification time is set to a fixed moment so the expected date text is known; the
        // inner scope closes the file before the panel reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2018, 12, 6), QTime(9, 5, 7)), QFileDevice::FileModificationTime));
    }
    menu(1);
    // Until an entry is chosen Plaatsen is hidden and Label6 holds the default caption; choosing
    // one shows the button and puts the entry's name there.
    EXPECT_TRUE(main->PlaatsKnop->isHidden());
    EXPECT_EQ(main->Label6->Caption(), QStringLiteral("Achtergrond"));
    kies(QStringLiteral("Foto"));
    EXPECT_EQ(main->InfoLabel->Caption(), QStringLiteral("560 x 360 Pixels  /  ") + QString::number(QFileInfo(file).size()) +
                                              QStringLiteral(" Bytes  /  Date : 06-12-2018 09:05:07"));
    EXPECT_FALSE(main->PlaatsKnop->isHidden());
    EXPECT_EQ(main->Label6->Caption(), QStringLiteral("Foto"));
    // The preview holds the picture at its own size.
    EXPECT_EQ(main->ExamplePic->pixmap().size(), QSize(217, 132));
    EXPECT_EQ(main->BackPic->surface().image().size(), QSize(560, 360));
    EXPECT_TRUE(dialogs.requests.empty());
}

// Each bad file is chosen right after "Goed", so the preview key, info line and Label6 from "Goed"
// form the baseline that must survive the bad choice.
TEST_F(LibraryPanelTest, ACorruptOrGiantPictureShowsNoPreviewAndNoPlaatsen)
{
    jpeg(QStringLiteral("Zomer/Goed.jpg"), Effen(560, 360, qRgb(200, 240, 250)));
    // The explicit length of 10 keeps only the first 10 bytes of the literal.
    Schrijf(achtergrond(QStringLiteral("Zomer/Kapot.jpg")), QByteArray("\xFF\xD8\xFF\xE0 kapot", 10));
    // 629 bytes whose header declares 8193 x 8192 pixels: more blocks than the
    // file has bits, no picture at all.
    Schrijf(achtergrond(QStringLiteral("Zomer/Leeg.jpg")), ImportTest::ReuzenJpeg(8193, 8192));
    // And one declaring more than the program holds, which says its size.
    Schrijf(achtergrond(QStringLiteral("Zomer/Reus.jpg")), ImportTest::ReuzenJpeg(16385, 16384));
    // A pixmap of 640 x 480 and an MNG (which tells no size before it is
    // read) in files longer than any picture the program holds, in formats
    // read whole: refused for their length, which says nothing of their size.
    const qint64 langer = Beeldlezer::LangsteBestand(Bibliotheek::PlaatjeGrens) + 1;
    // Real PNG bytes of 64 x 48 to wrap in the MNG.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Effen(64, 48, qRgb(1, 2, 3)).save(&png, "PNG"));
    // Both files are named .jpg so they still appear in the list (kies asserts each one is found),
    // while the reader meets their real contents.
    for (const auto &[naam, bytes] : {std::pair{"Zomer/Lang.jpg", QByteArray("P6\n640 480\n255\n")},
                                      std::pair{"Zomer/Mng.jpg", ImportTest::EenMng(png.data(), 64, 48)}}) {
        QFile f(achtergrond(QString::fromLatin1(naam)));
        // Any failing step (open, a short write or the resize) fails the assertion, which then
        // names the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.resize(langer)) << naam;
    }
    menu(1);
    // A null `info` means the line must keep what "Goed" put there; only "Reus" replaces it with
    // its declared size.
    const struct {
        const char *naam;
        const char *info; // nullptr: the status line stays
    } gevallen[] = {
        {"Kapot", nullptr},
        {"Leeg", nullptr},
        {"Reus", "Deze achtergrond is te groot om te laden: 16385 x 16384 Pixels"},
        {"Lang", nullptr},
        {"Mng", nullptr},
    };
    for (const auto &g : gevallen) {
        kies(QStringLiteral("Goed"));
        const qint64 preview = previewKey();
        const QString info = main->InfoLabel->Caption();
        kies(QString::fromLatin1(g.naam));
        EXPECT_TRUE(main->PlaatsKnop->isHidden()) << g.naam;
        EXPECT_EQ(previewKey(), preview) << g.naam;
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(main->InfoLabel->Caption().toStdString(), g.info ? std::string(g.info) : info.toStdString())
            << g.naam;
        EXPECT_EQ(main->Label6->Caption(), QStringLiteral("Goed")) << g.naam;
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(LibraryPanelTest, APhotoTakenUprightShowsUprightWithItsSize)
{
    // Stored on its side, 90 x 40, with the camera's note to turn it a
    // quarter to the right: the panel shows and places it 40 x 90.
    QImage liggend(90, 40, QImage::Format_RGB32);
    // A gradient across both axes makes every pixel position distinct, so a wrong or missing turn
    // cannot give an equal image.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x)
            liggend.setPixel(x, y, qRgb(x * 2, y * 5, 100));
    // Orientation 6 is the quarter turn the comment above describes, written into the JPEG's
    // bytes.
    const QByteArray jpeg = ImportTest::MetOrientatie(ImportTest::JpegBytes(liggend, false), 6);
    Schrijf(achtergrond(QStringLiteral("Zomer/Staand.jpg")), jpeg);
    menu(1);
    kies(QStringLiteral("Staand"));
    EXPECT_TRUE(main->InfoLabel->Caption().startsWith(QStringLiteral("40 x 90 Pixels  /  ")))
        << main->InfoLabel->Caption().toStdString();
    // The expected picture comes from QImageReader with autoTransform on, so exact equality holds
    // despite JPEG loss: both sides decode the same bytes.
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    EXPECT_EQ(main->BackPic->surface().image(), reader.read());
    EXPECT_FALSE(main->PlaatsKnop->isHidden());
}

TEST_F(LibraryPanelTest, PlaatsenAsksThenReplacesTheCardWithUndo)
{
    // 600 x 300: cut off on the right, the card's colour below.
    QImage bg(600, 300, QImage::Format_RGB32);
    bg.fill(qRgb(0, 0, 0));
    // A checkerboard of 20-pixel squares, so any shift or scaling changes the cut-out rows.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            bg.setPixel(x, y, (x / 20 + y / 20) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // BMP contents under a .jpg name: the list goes by the name, and the lossless format lets rows
    // be compared exactly.
    SchrijfBeeld(achtergrond(QStringLiteral("Zomer/Blokken.jpg")), bg, "BMP"); // lossless, read by contents
    // Seeded noise, so the card before can be told apart and compared again after undo.
    const QImage before = Ruis(560, 360, 11);
    zetKaart(before);
    // An odd background colour marks the strip the picture does not cover.
    main->Pic->surface().BackColor = RGB(1, 2, 3);
    menu(1);
    kies(QStringLiteral("Blokken"));

    // The answer is queued before the click that asks the question; "No" leaves the card and the
    // changed flag untouched.
    dialogs.answer(Dialogs::vbNo);
    emit main->PlaatsKnop->Click();
    verwachtVraag(1, QStringLiteral("Wil je deze nieuwe achtergrond op het ontwerp plaatsen?"), QStringLiteral("Nieuw"),
                  Dialogs::vbYesNo);
    EXPECT_EQ(kaart(), before);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);

    // With "Yes" the card keeps 560 x 360: the 600-wide picture is cut at x = 560, and rows 300 to
    // 359 take BackColor, giving 560 * 60 = 33600 pixels of RGB(1, 2, 3).
    dialogs.answer(Dialogs::vbYes);
    emit main->PlaatsKnop->Click();
    const QImage card = kaart();
    ASSERT_EQ(card.size(), QSize(560, 360));
    EXPECT_EQ(card.copy(0, 0, 560, 300), bg.copy(0, 0, 560, 300));
    EXPECT_EQ(TestSupport::CountColour(card, RGB(1, 2, 3), QRect(0, 300, 560, 60)), 560 * 60);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    // One undo brings back the noise card.
    main->EditUndo_Click();
    EXPECT_EQ(kaart(), before);
}

TEST_F(LibraryPanelTest, VerwijderAsksAndRemovesFileAndEntry)
{
    jpeg(QStringLiteral("Zomer/Een.jpg"), Effen(560, 360, qRgb(200, 240, 250)));
    jpeg(QStringLiteral("Zomer/Twee.jpg"), Effen(560, 360, qRgb(250, 240, 200)));
    menu(1);
    // With nothing chosen, no question is asked.
    emit main->DeleteKnop->Click(); // nothing chosen
    EXPECT_TRUE(dialogs.requests.empty());

    // "No" keeps both the file and the entry.
    kies(QStringLiteral("Een"));
    dialogs.answer(Dialogs::vbNo);
    emit main->DeleteKnop->Click();
    verwachtVraag(1, QStringLiteral("Wil je de achtergrond 'Een' verwijderen?"), QStringLiteral("Delete"),
                  Dialogs::vbYesNo);
    EXPECT_TRUE(QFile::exists(achtergrond(QStringLiteral("Zomer/Een.jpg"))));
    EXPECT_EQ(lijst().size(), 2);

    dialogs.answer(Dialogs::vbYes);
    emit main->DeleteKnop->Click();
    EXPECT_FALSE(QFile::exists(achtergrond(QStringLiteral("Zomer/Een.jpg"))));
    EXPECT_EQ(lijst(), QStringList{QStringLiteral("Twee")});
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("1 Bestanden"));
    // After a delete the preview shows Image1; it is converted to the pixmap image's format so
    // only the pixels are compared.
    EXPECT_EQ(main->ExamplePic->pixmap().toImage(), main->Image1.convertToFormat(main->ExamplePic->pixmap().toImage().format()));
    // What was loaded last can still be placed.
    EXPECT_FALSE(main->PlaatsKnop->isHidden());
    EXPECT_EQ(main->Label6->Caption(), QStringLiteral("Een"));

    // A file gone meanwhile cannot be deleted: the entry and count stay, and the message says so.
    kies(QStringLiteral("Twee"));
    // Removed behind the panel's back, so the entry still stands while the file is gone.
    QFile::remove(achtergrond(QStringLiteral("Zomer/Twee.jpg")));
    verwijderGeweigerd(main->DeleteKnop, QStringLiteral("Achtergrond 'Twee' kan niet worden verwijderd!"));
    EXPECT_EQ(lijst(), QStringList{QStringLiteral("Twee")});
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("1 Bestanden"));
}

TEST_F(LibraryPanelTest, VerwijderDeletesOnlyARegularFileAndSaysWhyALinkStays)
{
    // A background that is a link to a picture elsewhere: the link stays, and so does the picture.
    QTemporaryDir elders;
    const QString doel = QDir(elders.path()).filePath(QStringLiteral("Foto.jpg"));
    SchrijfBeeld(doel, Effen(560, 360, qRgb(10, 200, 30)), "JPEG");
    jpeg(QStringLiteral("Zomer/Een.jpg"), Effen(560, 360, qRgb(200, 240, 250)));
    // A symbolic link named like a picture, so it is listed as "Link".
    ASSERT_TRUE(QFile::link(doel, achtergrond(QStringLiteral("Zomer/Link.jpg"))));
    menu(1);
    kies(QStringLiteral("Link"));
    ASSERT_NO_FATAL_FAILURE(verwijderGeweigerd(main->DeleteKnop,
                                               QStringLiteral("Achtergrond 'Link' kan niet worden verwijderd: het "
                                                              "bestand 'Link.jpg' verwijst naar een ander bestand!")));
    // The first request is the usual question; the refusal follows it.
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Wil je de achtergrond 'Link' verwijderen?"));
    EXPECT_TRUE(QFile::exists(doel));
    EXPECT_TRUE(QFileInfo(achtergrond(QStringLiteral("Zomer/Link.jpg"))).isSymLink());
    EXPECT_EQ(lijst(), (QStringList{QStringLiteral("Een"), QStringLiteral("Link")}));
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("2 Bestanden"));
}

TEST_F(LibraryPanelTest, VerwijderDeletesNothingInALinkedCategoryWhereBackgroundsStillShowAndPlace)
{
    // The category "Gedeeld" is a link to a folder elsewhere.
    QTemporaryDir elders;
    const QString winter = QDir(elders.path()).filePath(QStringLiteral("Map/Winter.jpg"));
    SchrijfBeeld(winter, Effen(560, 360, qRgb(0, 0, 255)), "JPEG");
    // The category itself is a link to a folder elsewhere.
    ASSERT_TRUE(QFile::link(QDir(elders.path()).filePath(QStringLiteral("Map")), achtergrond(QStringLiteral("Gedeeld"))));
    menu(1);
    // Chosen by name, since its place in the combo depends on the sort.
    main->Combo1->setCurrentIndex(main->Combo1->findText(QStringLiteral("Gedeeld")));
    ASSERT_EQ(lijst(), QStringList{QStringLiteral("Winter")});
    // Its backgrounds are read, previewed and placed as any other.
    kies(QStringLiteral("Winter"));
    EXPECT_EQ(main->Label6->Caption(), QStringLiteral("Winter"));
    dialogs.answer(Dialogs::vbYes);
    emit main->PlaatsKnop->Click();
    // JPEG is lossy, so the centre pixel only has to be near pure blue: |blue − 255| + red ≤ 4,
    // e.g. blue 253 and red 1 gives 3.
    EXPECT_LE(std::abs(qBlue(kaart().pixel(280, 180)) - 255) + qRed(kaart().pixel(280, 180)), 4);
    // Deleting one is refused with the reason, after the usual question.
    ASSERT_NO_FATAL_FAILURE(verwijderGeweigerd(main->DeleteKnop,
                                               QStringLiteral("Achtergrond 'Winter' kan niet worden verwijderd: de map "
                                                              "'Gedeeld' verwijst naar een map buiten het programma!")));
    // Index 1 because index 0 was the Plaatsen question.
    EXPECT_EQ(dialogs.requests[1].prompt, QStringLiteral("Wil je de achtergrond 'Winter' verwijderen?"));
    EXPECT_TRUE(QFile::exists(winter));
    EXPECT_EQ(lijst(), QStringList{QStringLiteral("Winter")});
    EXPECT_EQ(main->Label3->Caption(), QStringLiteral("1 Bestanden"));
}

TEST_F(LibraryPanelTest, MenuItemsSwitchPanelAndHintAndEndTheDrawingTool)
{
    jpeg(QStringLiteral("Zomer/Een.jpg"), Effen(560, 360, qRgb(200, 240, 250)));
    const struct {
        int index;
        // A pointer to member, so each row can name the frame it expects to see.
        FrameBox *Main::*panel;
        const char *hint;
    } items[] = {
        {1, &Main::Frame6, "Maak een keuze uit de achtergronden uit de linkerlijst."},
        {3, &Main::Frame6a, "Maakt de achtergrond transparant (wazig)."},
        {4, &Main::Frame6b, "Een combinatie van 2 kleuren die over elkaar lopen, en een transparante buitenrand."},
        {5, &Main::Frame6c,
         "Lijnen en rechthoeken tekenen, en gedeelte ontwerp opvullen met kleur. Rechtermuisknop is kleur opvragen."},
        {7, &Main::Frame6, "Maak een keuze uit jouw eigen achtergrond."},
    };
    for (const auto &item : items) {
        // The list holds something else: only item 1 fills it anew.
        BestandsLijst::Vul(main->List1, {{QStringLiteral("Oud"), QStringLiteral("/nergens/Oud.jpg")}});
        // A nonzero drawing mode set each round, so a 0 afterwards shows that the item ended the
        // drawing tool.
        Algemeen::TekenModus = 3;
        bool imported = false;
        // Item 7 opens DialogForm only where that window exists; the queued driver rejects it and
        // records that it came.
        if (item.index == 7 && Vensters::Bestaat(QStringLiteral("DialogForm")))
            Modal::QueueDriver([&imported](QDialog *d) {
                imported = true;
                d->reject();
            });
        menu(item.index);
        EXPECT_EQ(imported, item.index == 7 && Vensters::Bestaat(QStringLiteral("DialogForm")));
        EXPECT_EQ(Algemeen::TekenModus, 0) << item.index;
        EXPECT_EQ(main->InfoLabel->Caption(), QString::fromUtf8(item.hint)) << item.index;
        // Exactly the item's frame is shown among the five; items 1 and 7 share Frame6, and
        // Frame6d stays hidden for every row.
        for (FrameBox *f : {main->Frame6, main->Frame6a, main->Frame6b, main->Frame6c, main->Frame6d})
            EXPECT_EQ(f->isHidden(), f != main.get()->*item.panel) << item.index;
        if (item.index == 1)
            EXPECT_EQ(lijst(), QStringList{QStringLiteral("Een")});
        else
            EXPECT_EQ(lijst(), QStringList{QStringLiteral("Oud")}) << item.index;
    }
}

} // namespace
