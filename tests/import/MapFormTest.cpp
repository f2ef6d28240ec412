// The folder window: a picture saved as a background of a category, the
// overwrite question, the refusals, and categories made and removed.
#include "objectmakers/MapForm.h"

#include "support/JpegSupport.h"
#include "button/VistaButton.h"
#include "library/LibraryFixture.h"
#include "modules/Bibliotheek.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using ImportTest::Kwantisatietabellen;
using ImportTest::LuminantieTabel;

namespace {

// The message every failed save must show: a category removed after listing, a full disk, a link
// in the background's place, or a link where the temporary bitmap goes. Several tests compare
// against it, so a change of wording in the form is made here once.
const QString Fout = QStringLiteral("Fout bij opslaan als JPG!");
// Expected both for background names and for new category names that would leave their folder. It
// is compared as a whole string, so any change of wording in the form breaks two tests.
const QString Ongeldig = QStringLiteral("Ongeldige naam! Gebruik geen '/' of '\\', en niet '.' of '..' als naam.");

using LibraryTest::Effen;
using Bibliotheek::PlaatjeGrens;

// Each test gets a fresh temporary program folder with three categories, a recorder of dialog
// requests that answers from queued replies, and an open MapForm holding a 300 x 200 picture.
// Tests queue their replies before the click that asks for them.
class MapFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lower-case "natuur" makes the expected listing order Feest, natuur, Zakelijk differ
        // from a byte-wise sort, which would put Zakelijk before natuur.
        for (const char *map : {"Zakelijk", "Feest", "natuur"})
            QDir().mkpath(achtergrond(QString::fromLatin1(map)));
        // Feest holds two backgrounds whose extensions differ in case, plus a text file that is no
        // background. Later tests rely on all three: ".JPG" still lists, and "lees mij.txt" keeps
        // the folder from being removed.
        LibraryTest::SchrijfBeeld(achtergrond(QStringLiteral("Feest/Zon.jpg")), Effen(8, 8, qRgb(250, 200, 0)), "JPG");
        LibraryTest::SchrijfBeeld(achtergrond(QStringLiteral("Feest/ballon.JPG")), Effen(8, 8, qRgb(250, 0, 0)), "JPG");
        LibraryTest::Schrijf(achtergrond(QStringLiteral("Feest/lees mij.txt")), "tekst");
        // The form opens only after the files exist, so its category list is read from the
        // finished library.
        open();
    }
    // The form is destroyed before the fixture's members, so it never outlives the scripted
    // dialogs or the temporary folder.
    void TearDown() override { form.reset(); }
    // Replaces any earlier form with a fresh one whose result is still 0 and with no category
    // chosen. Tests call it again after a save has closed the previous form. The flat picture
    // colour is what the save test later finds back in the file.
    void open()
    {
        form = std::make_unique<MapForm>();
        form->Afbeelding = Effen(300, 200, qRgb(20, 90, 160));
        form->show();
    }
    // Paths are relative to Achtergronden in the temporary program folder. An empty rel gives the
    // library folder itself.
    QString achtergrond(const QString &rel) const { return folder.file(QStringLiteral("Achtergronden/") + rel); }
    static QStringList tekst(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Exactly one row must match. A fatal assertion in this helper only leaves the helper, so the
    // calling test goes on with whatever was current.
    void kiesMap(const QString &name)
    {
        const auto found = form->List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form->List1->setCurrentItem(found.front());
    }
    // The category list takes the focus and still shows no category as chosen:
    // its first entry only in the list's own colours, without the bar.
    void verwachtGeenMapGemarkeerd()
    {
        // setFocus only takes effect in an active window. The wait makes the focus check below
        // meaningful, and processEvents delivers the focus change and repaint before the colours
        // are read.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->List1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(form->List1->hasFocus());
        EXPECT_EQ(form->List1->currentItem(), nullptr);
        // The set must hold exactly these two colours. A third colour, such as a selection bar,
        // makes the comparison fail.
        EXPECT_EQ(LibraryTest::KleurenVanRij(form->List1, 0),
                  (std::set<Vb::Color>{Vb::RGB(0, 40, 0), Vb::RGB(230, 230, 230)}));
    }
    // Clicks Ok with a real mouse click, so the button's own click handling runs. Some tests
    // instead call OkKnop_Click directly to stay independent of it.
    void bewaar(const QString &map, const QString &naam)
    {
        kiesMap(map);
        form->Text1->setText(naam);
        QTest::mouseClick(form->OkKnop, Qt::LeftButton);
    }
    // Files other than the ones a test expects: temporary files left behind.
    QStringList rommel(const QString &dir) const
    {
        QStringList out;
        for (const QString &f : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!f.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) && f != QLatin1String("lees mij.txt"))
                out << f;
        return out;
    }
    // Returns empty bytes when the file cannot be opened, so a comparison with the earlier
    // non-empty contents also fails if the file vanished.
    static QByteArray lees(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    std::unique_ptr<MapForm> form;
};

TEST_F(MapFormTest, OpensWithTheCategoriesAndNothingChosen)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Keuze Map"));
    EXPECT_EQ(form->Nieuwemap->title(), QStringLiteral("Nieuwe Map"));
    EXPECT_EQ(form->Folderkeuze[1]->text(), QStringLiteral("Nieuwe Map aanmaken"));
    EXPECT_EQ(form->Folderkeuze[2]->text(), QStringLiteral("Map Verwijderen"));
    EXPECT_EQ(tekst(form->List1), QStringList({QStringLiteral("Feest"), QStringLiteral("natuur"),
                                               QStringLiteral("Zakelijk")}));
    // Row -1: the form chooses no category by itself.
    EXPECT_EQ(form->List1->currentRow(), -1);
    // The list taking the focus marks no category as chosen either.
    verwachtGeenMapGemarkeerd();
    // The background list stays empty until a category is chosen.
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_EQ(form->Text1->text(), QString());
    EXPECT_EQ(form->Label1->Caption(),
              QStringLiteral("Selecteer één van de bovenstaande mappen waar je de afbeelding wilt plaatsen, typ dan de "
                             "nieuwe naam voor de achtergrond in en klik als laatste op de button 'Ok'"));
    EXPECT_EQ(form->CancelKnop->Caption(), QStringLiteral("Annuleren"));
    EXPECT_EQ(form->OkKnop->Caption(), QStringLiteral("Ok"));
    // The face is ruled every 30 twips from the top of the client area.
    EXPECT_EQ(TestSupport::PixelAt(form->surface().image(), 5, Form::MenuBalkPx), Vb::RGB(170, 210, 210));
    EXPECT_EQ(TestSupport::PixelAt(form->surface().image(), 5, Form::MenuBalkPx + 1), Vb::RGB(220, 240, 240));
    // Choosing a category lists its backgrounds without ".jpg", for reference only.
    kiesMap(QStringLiteral("Feest"));
    // Both ".JPG" and ".jpg" lose their extension. "ballon" before "Zon" shows the order ignores
    // case.
    EXPECT_EQ(tekst(form->List2), QStringList({QStringLiteral("ballon"), QStringLiteral("Zon")}));
    // Choosing a background raises no dialog and does not close the window.
    form->List2->setCurrentRow(0);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MapFormTest, SavesAJpegAtQuality95OfThePicturesSize)
{
    // Leading and trailing spaces are typed on purpose; the path below expects them kept.
    bewaar(QStringLiteral("Zakelijk"), QStringLiteral(" Golf "));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->GekozenMap, QStringLiteral("Zakelijk"));
    // The name keeps its spaces, before the extension.
    const QString path = achtergrond(QStringLiteral("Zakelijk/ Golf .jpg"));
    ASSERT_TRUE(QFileInfo(path).isFile());
    const QImage saved = Beeldlezer::LeesAfbeelding(path, PlaatjeGrens);
    ASSERT_EQ(saved.size(), QSize(300, 200));
    const QRgb mid = saved.pixel(150, 100);
    // The summed channel difference of at most 6 allows for JPEG loss on a flat colour. For
    // example, a read-back of (21, 88, 161) gives 1 + 2 + 1 = 4 and passes.
    EXPECT_LE(std::abs(qRed(mid) - 20) + std::abs(qGreen(mid) - 90) + std::abs(qBlue(mid) - 160), 6);
    // The first quantisation table stored in the file must equal the luminance table for quality
    // 95, which proves the quality used, not only that a JPEG was written.
    const auto tables = Kwantisatietabellen(path);
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables[0], LuminantieTabel(95));
    // No temporary file is left, in the program folder or beside the background.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));
    EXPECT_EQ(rommel(folder.path()), QStringList());
    EXPECT_EQ(rommel(achtergrond(QStringLiteral("Zakelijk"))), QStringList());
}

TEST_F(MapFormTest, AnExistingNameIsReplacedOnlyAfterYes)
{
    const QString zon = achtergrond(QStringLiteral("Feest/Zon.jpg"));
    const QByteArray oud = lees(zon);
    // No is queued before the click, so the overwrite question gets it.
    dialogs.answer(Dialogs::vbNo);
    bewaar(QStringLiteral("Feest"), QStringLiteral("Zon"));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Naam achtergrond bestaat al, overschrijven?"));
    // The title is compared exactly, leading space included.
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral(" Exist"));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbYesNo);
    EXPECT_EQ(lees(zon), oud);
    EXPECT_EQ(form->result(), QDialog::Accepted); // the window closes all the same
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));

    // The previous form closed after its save, so a fresh one is needed.
    open();
    dialogs.answer(Dialogs::vbYes);
    bewaar(QStringLiteral("Feest"), QStringLiteral("Zon"));
    // One more request: the overwrite question, answered Yes.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(zon, PlaatjeGrens).size(), QSize(300, 200));
    EXPECT_EQ(rommel(achtergrond(QStringLiteral("Feest"))), QStringList());
    // The name is compared as the file system does: "zon" is another file here.
    open();
    // No reply is queued; the count staying at 2 shows no question was asked.
    bewaar(QStringLiteral("Feest"), QStringLiteral("zon"));
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_TRUE(QFile::exists(achtergrond(QStringLiteral("Feest/zon.jpg"))));
}

TEST_F(MapFormTest, AnEmptyNameOrNoCategoryKeepsTheWindowOpen)
{
    // An empty name and one of only spaces must get the same message, so the name is judged after
    // trimming.
    for (const QString &naam : {QString(), QStringLiteral("   ")}) {
        kiesMap(QStringLiteral("Feest"));
        form->Text1->setText(naam);
        dialogs.answer(Dialogs::vbOK);
        // Called directly. The window stays open, so the loop can reuse it.
        form->OkKnop_Click();
        EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Naam achtergrond invoeren!"));
        EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly);
        EXPECT_EQ(dialogs.requests.back().title, Dialogs::ProgramTitle());
        EXPECT_TRUE(form->isVisible());
    }
    // Exactly one message for each of the two names.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    // A name but no category: the message says to choose one first.
    form->List1->clearSelection();
    form->List1->setCurrentRow(-1);
    form->Text1->setText(QStringLiteral("Nieuw"));
    dialogs.answer(Dialogs::vbOK);
    QTest::mouseClick(form->OkKnop, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Selecteer eerst een map voor de achtergrond!"));
    EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly);
    EXPECT_EQ(dialogs.requests.back().title, Dialogs::ProgramTitle());
    EXPECT_TRUE(form->isVisible());
    // 0 means the dialog never finished: neither accepted nor rejected.
    EXPECT_EQ(form->result(), 0);
    // Nothing whose name starts with "Nieuw" was created anywhere in the library.
    EXPECT_TRUE(QDir(achtergrond(QString())).entryList({QStringLiteral("Nieuw*")}, QDir::AllEntries).isEmpty());
}

TEST_F(MapFormTest, NamesThatReachOutOfTheCategoryAreRefused)
{
    // The library's contents before the attempts; they must match afterwards.
    const QStringList voor = QDir(achtergrond(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A name climbing out, a backslash, the two dot names and an absolute path. Each must be
    // refused before anything is written.
    for (const QString &naam : {QStringLiteral("../Zakelijk/x"), QStringLiteral("a\\b"), QStringLiteral(".."),
                                QStringLiteral("."), QStringLiteral("/tmp/x")}) {
        kiesMap(QStringLiteral("Feest"));
        form->Text1->setText(naam);
        dialogs.answer(Dialogs::vbOK);
        form->OkKnop_Click();
        // The name is streamed so a failure shows which case broke.
        EXPECT_EQ(dialogs.lastPrompt(), Ongeldig) << naam.toStdString();
        EXPECT_TRUE(form->isVisible());
    }
    // Five names, five messages: none slipped through without one.
    EXPECT_EQ(dialogs.requests.size(), 5u);
    EXPECT_EQ(QDir(achtergrond(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), voor);
    EXPECT_EQ(rommel(achtergrond(QStringLiteral("Feest"))), QStringList());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));
}

TEST_F(MapFormTest, AnyFailureIsReportedAndLeavesNothingBehind)
{
    // The category went away after it was listed.
    kiesMap(QStringLiteral("natuur"));
    // The folder is removed after the list was read, so the form still offers it.
    QDir(achtergrond(QStringLiteral("natuur"))).removeRecursively();
    form->Text1->setText(QStringLiteral("Bos"));
    dialogs.answer(Dialogs::vbOK);
    form->OkKnop_Click();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, Fout);
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);
    // Even on failure the window closes as accepted.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));

    // A full disk: the old background keeps its bytes.
    const QString zon = achtergrond(QStringLiteral("Feest/Zon.jpg"));
    const QByteArray oud = lees(zon);
    open();
    // Two replies: Yes to the overwrite question, then OK to the failure message.
    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    {
        // The block ends the condition before the old file is read back.
        LibraryTest::VolleSchijf vol(2000);
        bewaar(QStringLiteral("Feest"), QStringLiteral("Zon"));
    }
    // The earlier failure message, plus the overwrite question and this failure message.
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.lastPrompt(), Fout);
    EXPECT_EQ(lees(zon), oud);
    EXPECT_EQ(rommel(folder.path()), QStringList());
    EXPECT_EQ(rommel(achtergrond(QStringLiteral("Feest"))), QStringList());

    // A link in the background's place: the file it points to is not written.
    LibraryTest::Schrijf(folder.file(QStringLiteral("elders.txt")), "niet aankomen");
    // Link.jpg now exists in Feest, so saving as "Link" first asks to overwrite.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("elders.txt")), achtergrond(QStringLiteral("Feest/Link.jpg"))));
    open();
    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    bewaar(QStringLiteral("Feest"), QStringLiteral("Link"));
    // Two more requests: the overwrite question and the failure message.
    EXPECT_EQ(dialogs.requests.size(), 5u);
    EXPECT_EQ(dialogs.lastPrompt(), Fout);
    EXPECT_EQ(lees(folder.file(QStringLiteral("elders.txt"))), QByteArray("niet aankomen"));

    // A link where the temporary bitmap goes is not written through either.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("elders.txt")), folder.file(QStringLiteral("mydummy.bmp"))));
    open();
    dialogs.answer(Dialogs::vbOK);
    bewaar(QStringLiteral("Feest"), QStringLiteral("Nieuw"));
    EXPECT_EQ(dialogs.lastPrompt(), Fout);
    EXPECT_EQ(lees(folder.file(QStringLiteral("elders.txt"))), QByteArray("niet aankomen"));
    EXPECT_FALSE(QFile::exists(achtergrond(QStringLiteral("Feest/Nieuw.jpg"))));
}

TEST_F(MapFormTest, ANewCategoryIsMadeAndListed)
{
    kiesMap(QStringLiteral("Feest"));
    ASSERT_EQ(form->List2->count(), 2);
    // OK with the typed text; the input request gets this reply.
    dialogs.answer(Dialogs::vbOK, QStringLiteral("Bruiloft"));
    // Triggered through its action, the same path a menu choice takes.
    form->Folderkeuze[1]->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, Dialogs::Request::Input);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("Geef de naam voor de nieuwe Submap in de map 'Achtergronden' voor nieuwe afbeeldingen."));
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Nieuw"));
    EXPECT_EQ(dialogs.requests[0].defaultText, QString());
    EXPECT_TRUE(QFileInfo(achtergrond(QStringLiteral("Bruiloft"))).isDir());
    EXPECT_EQ(tekst(form->List1), QStringList({QStringLiteral("Bruiloft"), QStringLiteral("Feest"),
                                               QStringLiteral("natuur"), QStringLiteral("Zakelijk")}));
    // The new category is listed but not chosen.
    EXPECT_EQ(form->List1->currentRow(), -1);
    // The list keeps its two backgrounds even though no category is chosen any more.
    EXPECT_EQ(form->List2->count(), 2); // the file list keeps what it showed

    // Cancel, an empty answer and spaces change nothing.
    dialogs.answer(Dialogs::vbCancel);
    form->Folderkeuze_Click(1);
    dialogs.answer(Dialogs::vbOK, QStringLiteral("  "));
    form->Folderkeuze_Click(1);
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(form->List1->count(), 4);
    // An unsafe name is refused; an existing one is reported.
    dialogs.answer(Dialogs::vbOK, QStringLiteral("../Buiten"));
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(1);
    EXPECT_EQ(dialogs.lastPrompt(), Ongeldig);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Buiten"))));
    dialogs.answer(Dialogs::vbOK, QStringLiteral("Feest"));
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(1);
    EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Map 'Feest' kon niet worden aangemaakt!"));
    // 3 earlier requests, then 2 for the unsafe name and 2 for the existing one: 7.
    EXPECT_EQ(dialogs.requests.size(), 7u);
    EXPECT_EQ(form->List1->count(), 4);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MapFormTest, ACategoryIsRemovedWithItsBackgroundsOnlyAfterYes)
{
    // With no category chosen, a message asks to choose one first.
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze[2]->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, QStringLiteral("Map selecteren a.u.b."));
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);

    // Written after the form opened; removal must still take it along with the folder.
    LibraryTest::SchrijfBeeld(achtergrond(QStringLiteral("natuur/Bos.jpg")), Effen(8, 8, qRgb(0, 120, 0)), "JPG");
    kiesMap(QStringLiteral("natuur"));
    dialogs.answer(Dialogs::vbNo);
    form->Folderkeuze_Click(2);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].prompt,
              QStringLiteral("Wil je de map 'natuur' voorgoed verwijderen inclusief alle bestanden?"));
    EXPECT_EQ(dialogs.requests[1].title, QStringLiteral("Delete"));
    EXPECT_EQ(dialogs.requests[1].buttons, Dialogs::vbYesNo);
    EXPECT_TRUE(QFile::exists(achtergrond(QStringLiteral("natuur/Bos.jpg"))));

    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(2);
    // The question answered No, the question answered Yes, and the success message.
    ASSERT_EQ(dialogs.requests.size(), 4u);
    EXPECT_EQ(dialogs.requests[3].prompt, QStringLiteral("Map 'natuur' met bestanden succesvol verwijderd"));
    EXPECT_FALSE(QFileInfo::exists(achtergrond(QStringLiteral("natuur"))));
    EXPECT_EQ(tekst(form->List1), QStringList({QStringLiteral("Feest"), QStringLiteral("Zakelijk")}));
    EXPECT_EQ(form->List1->currentRow(), -1);
    // The list taking the focus marks no category as chosen either.
    verwachtGeenMapGemarkeerd();
    EXPECT_EQ(form->List2->count(), 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MapFormTest, ACategoryThatCannotGoIsReportedAsNotRemoved)
{
    // "Feest" holds a file that is no background: its backgrounds go, the folder stays.
    kiesMap(QStringLiteral("Feest"));
    // Yes to the removal question, OK to the message that follows.
    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(2);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].prompt, QStringLiteral("Map 'Feest' kon niet worden verwijderd!"));
    EXPECT_TRUE(QFile::exists(achtergrond(QStringLiteral("Feest/lees mij.txt"))));
    EXPECT_FALSE(QFile::exists(achtergrond(QStringLiteral("Feest/Zon.jpg"))));
    // Feest stays listed exactly once: it is neither dropped nor listed twice.
    EXPECT_EQ(tekst(form->List1).count(QStringLiteral("Feest")), 1);
    // The background list is emptied even though the folder stays.
    EXPECT_EQ(form->List2->count(), 0);

    // A category that is a link to a folder elsewhere: nothing there is deleted.
    QTemporaryDir elders;
    LibraryTest::SchrijfBeeld(QDir(elders.path()).filePath(QStringLiteral("Foto.jpg")), Effen(8, 8, qRgb(1, 2, 3)),
                              "JPG");
    ASSERT_TRUE(QFile::link(elders.path(), achtergrond(QStringLiteral("Gedeeld"))));
    // The categories are read again, so the link just made appears in the list.
    form->LoadMappen();
    kiesMap(QStringLiteral("Gedeeld"));
    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(2);
    EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Map 'Gedeeld' kon niet worden verwijderd!"));
    EXPECT_TRUE(QFile::exists(QDir(elders.path()).filePath(QStringLiteral("Foto.jpg"))));
    // The link itself stays as well.
    EXPECT_TRUE(QFileInfo(achtergrond(QStringLiteral("Gedeeld"))).isSymLink());
}

TEST_F(MapFormTest, ALinkedCategoryTakesNewBackgroundsAndALinkedLibraryLosesNone)
{
    // A category that is a link to a folder elsewhere is written into as any other.
    QTemporaryDir elders;
    ASSERT_TRUE(QFile::link(elders.path(), achtergrond(QStringLiteral("Gedeeld"))));
    form->LoadMappen();
    // Saving through a linked category asks no questions.
    bewaar(QStringLiteral("Gedeeld"), QStringLiteral("Sneeuw"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const QString sneeuw = QDir(elders.path()).filePath(QStringLiteral("Sneeuw.jpg"));
    EXPECT_EQ(Beeldlezer::LeesAfbeelding(sneeuw, PlaatjeGrens).size(), QSize(300, 200));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("mydummy.bmp"))));
    EXPECT_TRUE(dialogs.requests.empty());

    // A library that is itself a link: none of its categories is removed.
    TestSupport::TempProgramFolder ander;
    QTemporaryDir bibliotheek;
    const QString zon = QDir(bibliotheek.path()).filePath(QStringLiteral("Feest/Zon.jpg"));
    LibraryTest::SchrijfBeeld(zon, Effen(8, 8, qRgb(250, 200, 0)), "JPG");
    ASSERT_TRUE(QFile::link(bibliotheek.path(), ander.file(QStringLiteral("Achtergronden"))));
    open();
    kiesMap(QStringLiteral("Feest"));
    dialogs.answer(Dialogs::vbYes);
    dialogs.answer(Dialogs::vbOK);
    form->Folderkeuze_Click(2);
    EXPECT_EQ(dialogs.lastPrompt(), QStringLiteral("Map 'Feest' kon niet worden verwijderd!"));
    EXPECT_TRUE(QFile::exists(zon));
    // The form goes before ander and bibliotheek are destroyed at the end of this scope.
    form.reset();
}

TEST_F(MapFormTest, CancelWritesNothing)
{
    kiesMap(QStringLiteral("Feest"));
    form->Text1->setText(QStringLiteral("Nieuw"));
    // Cancel with a category chosen and a name typed still writes nothing and asks nothing.
    QTest::mouseClick(form->CancelKnop, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(achtergrond(QStringLiteral("Feest/Nieuw.jpg"))));
    EXPECT_TRUE(dialogs.requests.empty());
}

} // namespace
