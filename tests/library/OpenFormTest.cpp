// The open window driven as a user: the list and count, the preview with its
// size test, deleting a design, and opening one into the canvas.
#include "LibraryFixture.h"
#include "support/RleBmp.h"
#include "button/VistaButton.h"
#include "designer/OpenForm.h"
#include "modules/Bibliotheek.h"
#include "pictures/Beeldlezer.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QListWidget>

using namespace LibraryTest;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const QString GeenOntwerp = QStringLiteral("Dit is géén orgineel ontwerp!");

// A card of four quarters: red, green / blue, white.
QImage Kwartieren()
{
    QImage img(560, 360, QImage::Format_RGB32);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 560; ++x)
            img.setPixel(x, y, y < 180 ? (x < 280 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                       : (x < 280 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return img;
}

class OpenFormTest : public OpDeMappen {
protected:
    void openen(const std::function<void(OpenForm *)> &driver) { werk<OpenForm>(1, driver); }
    void ontwerpBestand(const QString &file, const QImage &img) { SchrijfBeeld(ontwerp(file), img, "BMP"); }
    static QStringList namen(const OpenForm *f)
    {
        QStringList out;
        for (int i = 0; i < f->List1->count(); ++i)
            out << f->List1->item(i)->text();
        return out;
    }
    static void kies(OpenForm *f, const QString &naam)
    {
        const auto found = f->List1->findItems(naam, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        f->List1->setCurrentItem(found.front());
    }
};

TEST_F(OpenFormTest, ListsTheDesignsWithTheirCount)
{
    ontwerpBestand(QStringLiteral("Kaart.bmp"), Kwartieren());
    ontwerpBestand(QStringLiteral("foto.BMP"), Kwartieren());
    Schrijf(ontwerp(QStringLiteral("Notities.txt")), "x");
    QDir().mkpath(ontwerp(QStringLiteral("Map.bmp")));
    openen([](OpenForm *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Openen van een Ontwerp"));
        EXPECT_EQ(namen(f), (QStringList{QStringLiteral("foto"), QStringLiteral("Kaart")}));
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("2 Ontwerpen"));
        EXPECT_EQ(f->List1->selectedItems().size(), 0);
        // Ruled every 30 twips (2 pixels) from the top.
        const QImage &back = f->surface().image();
        EXPECT_EQ(PixelAt(back, 3, 0), RGB(180, 180, 150));
        EXPECT_EQ(PixelAt(back, 3, 1), RGB(220, 220, 190));
        EXPECT_EQ(PixelAt(back, back.width() - 1, 2), RGB(180, 180, 150));
        f->reject();
    });
}

TEST_F(OpenFormTest, NoDesignLooksChosenUntilTheUserChoosesOne)
{
    ontwerpBestand(QStringLiteral("Een.bmp"), Kwartieren());
    ontwerpBestand(QStringLiteral("Twee.bmp"), Kwartieren());
    const std::set<Vb::Color> ongekozen{RGB(200, 220, 220), RGB(60, 60, 60)}; // the list's back and text
    openen([&](OpenForm *f) {
        // The window opens with the focus in the list: still no entry is marked.
        // The focus reaches the list only once the window is active, which a
        // window manager makes it in its own time, after the window is shown.
        ASSERT_TRUE(TestSupport::Activeer(f));
        ASSERT_TRUE(f->List1->hasFocus());
        EXPECT_EQ(f->List1->currentItem(), nullptr);
        EXPECT_EQ(KleurenVanRij(f->List1, 0), ongekozen);
        // The one the user chooses shows as chosen.
        kies(f, QStringLiteral("Twee"));
        EXPECT_NE(KleurenVanRij(f->List1, 1), ongekozen);
        EXPECT_EQ(KleurenVanRij(f->List1, 0), ongekozen);
        // After a delete none is marked again, also when the list takes the focus anew.
        dialogs.answer(Dialogs::vbYes);
        emit f->DelKnop->Click();
        f->OkKnop->setFocus();
        f->List1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(f->List1->hasFocus());
        EXPECT_EQ(f->List1->currentItem(), nullptr);
        EXPECT_EQ(KleurenVanRij(f->List1, 0), ongekozen);
        f->reject();
    });
}

TEST_F(OpenFormTest, EmptyOrMissingFolderListsNothing)
{
    openen([](OpenForm *f) { EXPECT_EQ(f->Label2->Caption(), QStringLiteral("0 Ontwerpen")); });
    QDir(folder.file(QStringLiteral("Ontwerpen"))).removeRecursively();
    openen([](OpenForm *f) {
        EXPECT_EQ(f->List1->count(), 0);
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("0 Ontwerpen"));
    });
}

TEST_F(OpenFormTest, PreviewShowsTheWholeDesignScaled)
{
    ontwerpBestand(QStringLiteral("Kaart.bmp"), Kwartieren());
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Kaart"));
        EXPECT_TRUE(dialogs.requests.empty());
        const QImage &p = f->Pic1->surface().image();
        ASSERT_EQ(p.size(), QSize(160, 104));
        EXPECT_EQ(PixelAt(p, 0, 0), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(p, 159, 0), RGB(0, 255, 0));
        EXPECT_EQ(PixelAt(p, 0, 103), RGB(0, 0, 255));
        EXPECT_EQ(PixelAt(p, 159, 103), RGB(255, 255, 255));
        EXPECT_EQ(PixelAt(p, 79, 51), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(p, 80, 52), RGB(255, 255, 255));
    });
}

TEST_F(OpenFormTest, OnlyAWholeCardPreviewsOrOpens)
{
    // The width-plus-height test would let 500 x 420 through; only 560 x 360
    // is a card. A photo of 1000 x 1000 is a bitmap of 3 MB, longer than any
    // card's: it is refused for its size all the same.
    const QSize wrong[] = {{561, 360}, {500, 420}, {360, 560}, {280, 180}, {1000, 1000}};
    for (const QSize s : wrong) {
        const QString naam = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
        ontwerpBestand(naam + QStringLiteral(".bmp"), Effen(s.width(), s.height(), qRgb(0, 0, 0)));
    }
    ontwerpBestand(QStringLiteral("Goed.bmp"), Kwartieren());
    const QImage before = Effen(560, 360, qRgb(10, 20, 30));
    zetKaart(before);
    proefkaart->BewaarUndo();
    for (const QSize s : wrong) {
        const QString naam = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
        dialogs.requests.clear();
        dialogs.answer(Dialogs::vbOK); // the preview's refusal
        dialogs.answer(Dialogs::vbOK); // and Ok's
        openen([&](OpenForm *f) {
            kies(f, QStringLiteral("Goed"));
            const QImage shown = f->Pic1->surface().image();
            kies(f, naam);
            verwachtVraag(1, GeenOntwerp, QStringLiteral("Foute Afbeelding"), Dialogs::vbCritical);
            EXPECT_EQ(f->Pic1->surface().image(), shown); // the preview keeps the card before
            EXPECT_EQ(f->List1->currentItem()->text(), naam);
            // "Ok" tests again: refused, and the window stays open.
            emit f->OkKnop->Click();
            verwachtVraag(2, GeenOntwerp, QStringLiteral("Foute Afbeelding"), Dialogs::vbCritical);
            EXPECT_TRUE(f->isVisible());
            f->reject();
        });
        EXPECT_EQ(kaart(), before);
        EXPECT_EQ(proefkaart->undoBeeld(), before);
        EXPECT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("?"));
    }
}

TEST_F(OpenFormTest, UnreadableFileChangesNothing)
{
    ontwerpBestand(QStringLiteral("Goed.bmp"), Kwartieren());
    Schrijf(ontwerp(QStringLiteral("Kapot.bmp")), "BM geen bitmap");
    ontwerpBestand(QStringLiteral("Klein.bmp"), Effen(20, 20, qRgb(0, 0, 0)));
    const QImage before = Effen(560, 360, qRgb(10, 20, 30));
    zetKaart(before);
    Algemeen::OntwerpGewijzigd = true;
    // After a card: no message, the preview stays.
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Goed"));
        const QImage shown = f->Pic1->surface().image();
        kies(f, QStringLiteral("Kapot"));
        EXPECT_TRUE(dialogs.requests.empty());
        EXPECT_EQ(f->Pic1->surface().image(), shown);
        emit f->OkKnop->Click(); // nothing to open: the window closes
        EXPECT_FALSE(f->isVisible());
    });
    // After a refused picture: no second message either.
    dialogs.answer(Dialogs::vbOK);
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Klein"));
        kies(f, QStringLiteral("Kapot"));
        EXPECT_EQ(dialogs.requests.size(), 1u);
    });
    EXPECT_EQ(kaart(), before);
    EXPECT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("?"));
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
}

TEST_F(OpenFormTest, ADesignRefusedForItsFileLengthIsPassedOverAsUnreadable)
{
    // A card-sized black PPM, which Qt's reader may read whole: in a file as
    // long as any card's picture can be it opens; one byte longer it is
    // refused for its length, which says nothing of its size. It is passed
    // over as a file that cannot be read, without the message of a picture
    // no card.
    QByteArray ppm;
    {
        QBuffer buffer(&ppm);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Effen(560, 360, qRgb(0, 0, 0)).save(&buffer, "ppm"));
    }
    const qint64 langst = Beeldlezer::LangsteBestand(Bibliotheek::OntwerpGrens);
    const struct {
        const char *naam;
        qint64 lengte;
        bool opent;
    } gevallen[] = {{"Net", langst, true}, {"Lang", langst + 1, false}};
    for (const auto &g : gevallen) {
        QFile f(ontwerp(QString::fromLatin1(g.naam) + QStringLiteral(".bmp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ppm) == ppm.size() && f.resize(g.lengte)) << g.naam;
    }
    const QImage before = Effen(560, 360, qRgb(10, 20, 30));
    for (const auto &g : gevallen) {
        zetKaart(before);
        const QString naam = proefkaart->OntwerpNaam();
        openen([&](OpenForm *f) {
            const QImage shown = f->Pic1->surface().image();
            kies(f, QString::fromLatin1(g.naam));
            EXPECT_TRUE(dialogs.requests.empty()) << g.naam;
            EXPECT_EQ(f->Pic1->surface().image() != shown, g.opent) << g.naam;
            emit f->OkKnop->Click();
            EXPECT_FALSE(f->isVisible()) << g.naam;
        });
        EXPECT_EQ(kaart(), g.opent ? Effen(560, 360, qRgb(0, 0, 0)) : before) << g.naam;
        EXPECT_EQ(proefkaart->OntwerpNaam().toStdString(), g.opent ? g.naam : naam.toStdString()) << g.naam;
    }
}

TEST_F(OpenFormTest, ACompressedDesignOpensWholeAndCutShortIsUnreadable)
{
    const QByteArray heel = Rle8Bestand(RleOntwerp());
    Schrijf(ontwerp(QStringLiteral("Heel.bmp")), heel);
    Schrijf(ontwerp(QStringLiteral("Geknipt.bmp")), heel.left(3000));
    const QImage before = Effen(560, 360, qRgb(10, 20, 30));
    zetKaart(before);
    // Cut short: unreadable, so no preview and nothing opened.
    openen([&](OpenForm *f) {
        const QImage shown = f->Pic1->surface().image();
        kies(f, QStringLiteral("Geknipt"));
        EXPECT_EQ(f->Pic1->surface().image(), shown);
        emit f->OkKnop->Click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(kaart(), before);
    EXPECT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("?"));
    // Whole: every pixel as drawn.
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Heel"));
        emit f->OkKnop->Click();
    });
    EXPECT_EQ(kaart(), RleOntwerp().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("Heel"));
}

TEST_F(OpenFormTest, OkWithNothingChosenOnlyCloses)
{
    ontwerpBestand(QStringLiteral("Kaart.bmp"), Kwartieren());
    const QImage before = Effen(560, 360, qRgb(10, 20, 30));
    zetKaart(before);
    openen([](OpenForm *f) {
        emit f->OkKnop->Click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(kaart(), before);
    EXPECT_EQ(proefkaart->OntwerpNaam(), QStringLiteral("?"));
}

TEST_F(OpenFormTest, OkOpensIntoCanvasAndUndoAndNamesTheCard)
{
    metHoofdvenster();
    // The real file name is kept: an upper-case extension opens too.
    ontwerpBestand(QStringLiteral("Foto.BMP"), Kwartieren());
    zetKaart(Effen(560, 360, qRgb(10, 20, 30)));
    Algemeen::OntwerpGewijzigd = true;
    openen([](OpenForm *f) {
        kies(f, QStringLiteral("Foto"));
        emit f->OkKnop->Click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(kaart(), Kwartieren());
    EXPECT_EQ(main->NaamKaart->text(), QStringLiteral("Foto"));
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    // Undo gives the opened design, not the card shown before.
    main->EditUndo_Click();
    EXPECT_EQ(kaart(), Kwartieren());
}

TEST_F(OpenFormTest, DeleteAsksAndRemovesFileAndEntry)
{
    ontwerpBestand(QStringLiteral("Een.bmp"), Kwartieren());
    ontwerpBestand(QStringLiteral("Twee.bmp"), Kwartieren());
    openen([&](OpenForm *f) {
        emit f->DelKnop->Click(); // nothing chosen
        EXPECT_TRUE(dialogs.requests.empty());

        kies(f, QStringLiteral("Een"));
        dialogs.answer(Dialogs::vbNo);
        emit f->DelKnop->Click();
        verwachtVraag(1, QStringLiteral("Wil je het ontwerp 'Een' voorgoed verwijderen?"), QStringLiteral("Delete"),
                      Dialogs::vbYesNo);
        EXPECT_TRUE(QFile::exists(ontwerp(QStringLiteral("Een.bmp"))));
        EXPECT_EQ(f->List1->count(), 2);

        dialogs.answer(Dialogs::vbYes);
        emit f->DelKnop->Click();
        EXPECT_FALSE(QFile::exists(ontwerp(QStringLiteral("Een.bmp"))));
        EXPECT_EQ(namen(f), QStringList{QStringLiteral("Twee")});
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("1 Ontwerpen"));
        EXPECT_EQ(f->List1->selectedItems().size(), 0);
        EXPECT_EQ(dialogs.requests.size(), 2u); // no preview of another entry

        // A file that is gone meanwhile cannot be deleted: its entry stays, and the message says so.
        kies(f, QStringLiteral("Twee"));
        QFile::remove(ontwerp(QStringLiteral("Twee.bmp")));
        verwijderGeweigerd(f->DelKnop, QStringLiteral("Ontwerp 'Twee' kan niet worden verwijderd!"));
        EXPECT_EQ(namen(f), QStringList{QStringLiteral("Twee")});
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("1 Ontwerpen"));
    });
}

} // namespace

TEST_F(OpenFormTest, ADesignThatIsALinkIsNotDeletedAndTheMessageSaysWhy)
{
    QTemporaryDir elders;
    const QString doel = QDir(elders.path()).filePath(QStringLiteral("Kaart.bmp"));
    SchrijfBeeld(doel, Kwartieren(), "BMP");
    ASSERT_TRUE(QFile::link(doel, ontwerp(QStringLiteral("Gedeeld.bmp"))));
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Gedeeld"));
        verwijderGeweigerd(f->DelKnop, QStringLiteral("Ontwerp 'Gedeeld' kan niet worden verwijderd: het bestand "
                                                      "'Gedeeld.bmp' verwijst naar een ander bestand!"));
        EXPECT_TRUE(QFile::exists(doel));
        EXPECT_TRUE(QFileInfo(ontwerp(QStringLiteral("Gedeeld.bmp"))).isSymLink());
        EXPECT_EQ(namen(f), QStringList{QStringLiteral("Gedeeld")});
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("1 Ontwerpen"));
        emit f->CancelKnop->Click();
    });
}

TEST_F(OpenFormTest, ADesignInALinkedDesignsFolderOpensButIsNotDeleted)
{
    // The designs folder is a link to a folder elsewhere.
    QTemporaryDir elders;
    ASSERT_TRUE(QDir(ontwerp(QString())).removeRecursively());
    ASSERT_TRUE(QFile::link(elders.path(), folder.file(QStringLiteral("Ontwerpen"))));
    SchrijfBeeld(QDir(elders.path()).filePath(QStringLiteral("Kaart.bmp")), Kwartieren(), "BMP");
    openen([&](OpenForm *f) {
        kies(f, QStringLiteral("Kaart"));
        verwijderGeweigerd(f->DelKnop, QStringLiteral("Ontwerp 'Kaart' kan niet worden verwijderd: de map "
                                                      "'Ontwerpen' verwijst naar een map buiten het programma!"));
        EXPECT_TRUE(QFile::exists(QDir(elders.path()).filePath(QStringLiteral("Kaart.bmp"))));
        EXPECT_EQ(namen(f), QStringList{QStringLiteral("Kaart")});
        EXPECT_EQ(f->Label2->Caption(), QStringLiteral("1 Ontwerpen"));
        emit f->OkKnop->Click();
    });
    EXPECT_EQ(kaart(), Kwartieren());
}
