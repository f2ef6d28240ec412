// The QR-code window as a user works it: type a text, choose level, encoding,
// size and background, press "Generate" or "Fast", read the code back from the
// file and from the screen, export it and paste it on the card.
#include "QrTestSupport.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Bibliotheek.h"
#include "objectmakers/QRCodeForm.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "platform/QrLib.h"
#include "support/WegFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::PixelAt;
using Vb::RGB;
using Bibliotheek::PlaatjeGrens;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0), Red = RGB(255, 0, 0), Green = RGB(0, 255, 0);
const QString Titel = QStringLiteral("Generate en Save QR-Code");
const QString Url = QStringLiteral("https://www.voorbeeld.nl/contact");
// Text with characters outside ASCII and outside the alphanumeric set, used where the byte
// encoding is needed.
const QString Euro = QStringLiteral("Prijs: € 12,50 — café");

QString bevestiging(const QString &naam)
{
    // The exact text confirming a successful save, with the name and the .bmp extension filled in.
    return QStringLiteral("Deze QR-Code is opgeslagen in de map 'QRCode' als '") + naam + QStringLiteral(".bmp'");
}

QByteArray inhoud(const QString &pad)
{
    QFile f(pad);
    // A file that cannot be opened reads as empty, so a missing file and an empty one compare
    // equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class QRCodeFormTest : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the window is built and shown, and is torn down only
        // after the window is destroyed.
        WegFixture::SetUp();
        form = std::make_unique<QRCodeForm>();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        WegFixture::TearDown();
    }
    // Every saved code lands in the QRCode subfolder of the test's folder, named after Text2 with
    // .bmp added.
    QString bestand(const QString &naam) const { return folder.file(QStringLiteral("QRCode/") + naam + QStringLiteral(".bmp")); }
    QImage view() const { return form->Pic->surface().image(); }
    // A click on "Generate" or "Fast" that the confirmation answers.
    void genereer(VistaButton *knop)
    {
        // Queues an OK answer for the message the click raises, then demands exactly one new
        // message. Because this ASSERT sits in a void helper, a failure ends only the helper and
        // the test goes on.
        const std::size_t voor = dialogs.requests.size();
        dialogs.answer(Dialogs::vbOK);
        QTest::mouseClick(knop, Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), voor + 1);
    }
    std::unique_ptr<QRCodeForm> form;
};

TEST_F(QRCodeFormTest, OpensFromTheToolsMenuWithItsDefaults)
{
    // Only this test needs the main window, for its Tools menu.
    metHoofdvenster();
    bool gezien = false;
    // The driver runs while the window is modal; gezien shows afterwards that it ran at all.
    Modal::QueueDriver([&gezien](QDialog *d) {
        auto *f = qobject_cast<QRCodeForm *>(d);
        ASSERT_NE(f, nullptr);
        gezien = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("QR-Code"));
        // The window's outer size of 580 by 300, less Layout's frame allowances.
        EXPECT_EQ(f->size(), QSize(580 - Layout::FrameWidthPx, 300 - Layout::FrameHeightPx));
        const QStringList niveaus = {QStringLiteral("Level-L"), QStringLiteral("Level-M"), QStringLiteral("Level-Q"),
                                     QStringLiteral("Level-H")};
        const QStringList coderingen = {QStringLiteral("Alpfa"), QStringLiteral("Byte"), QStringLiteral("Numeric"),
                                        QStringLiteral("Kanji"), QStringLiteral("Auto")};
        QStringList items;
        for (int i = 0; i < f->Combo1->count(); ++i)
            items << f->Combo1->itemText(i);
        EXPECT_EQ(items, niveaus);
        items.clear();
        for (int i = 0; i < f->Combo2->count(); ++i)
            items << f->Combo2->itemText(i);
        EXPECT_EQ(items, coderingen);
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Level-L"));
        EXPECT_FALSE(f->Combo1->isEditable());
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Auto"));
        EXPECT_TRUE(f->Combo2->isEditable());
        EXPECT_EQ(f->Combo3->count(), 5);
        EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("0"));
        EXPECT_EQ(f->Option1[0]->text(), QStringLiteral("100 x 100 Pixels"));
        EXPECT_EQ(f->Option1[2]->text(), QStringLiteral("150 x 150 Pixels"));
        EXPECT_TRUE(f->Option1[1]->isChecked());
        for (VbScrollBar *s : f->HScroll1)
            EXPECT_EQ(s->value(), 255);
        EXPECT_EQ(f->Label7->BackColor(), White);
        EXPECT_EQ(f->Label8->Caption(), QStringLiteral("Achtergrondkleur"));
        EXPECT_EQ(f->Label4->Caption(), QStringLiteral("Naam doelbestand"));
        EXPECT_EQ(f->Text2->text(), QStringLiteral("Voorbeeld"));
        EXPECT_EQ(f->Label9->Caption(), QStringLiteral("De afbeeldingen van de gemaakte QR-Code's worden ook opgeslagen "
                                                       "in de map 'QRCode' als... 'Voorbeeld.bmp'"));
        EXPECT_FALSE(f->Text1->text().isEmpty());
        EXPECT_EQ(f->FastKnop->toolTip(), QStringLiteral(" 200 x 200 pixels "));
        EXPECT_EQ(f->GenerateKnop->Caption(), QStringLiteral("Generate"));
        EXPECT_EQ(f->ExportKnop->Caption(), QStringLiteral("Export"));
        EXPECT_EQ(f->CancelKnop->Caption(), QStringLiteral("Annuleren"));
        // The drawing area: 150 x 150 in the window's colour, 5 pixels inside its panel.
        EXPECT_EQ(f->Pic->surface().image().size(), QSize(150, 150));
        EXPECT_EQ(TestSupport::CountColour(f->Pic->surface().image(), White), 150 * 150);
        EXPECT_EQ(f->Pic->pos() - f->Label1->pos(), QPoint(5, 5));
        EXPECT_FALSE(f->BackPic->isVisible());
        // The names are joined into one string, so anything QrTest::Buiten reports appears in the
        // failure message.
        EXPECT_EQ(QrTest::Buiten(f).join(QStringLiteral("; ")).toStdString(), "");
        // Rejecting the window ends its modal run, so trigger() returns.
        f->reject();
    });
    main->ToolsQrcode->trigger();
    EXPECT_TRUE(gezien);
    // Merely opening the window must not create the QRCode folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("QRCode"))));
}

TEST_F(QRCodeFormTest, GenerateWritesTheNamedFileAndShowsItAtItsOwnSize)
{
    ASSERT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("QRCode"))));
    form->Text1->setText(Url);
    genereer(form->GenerateKnop);
    EXPECT_EQ(dialogs.requests.back().prompt, bevestiging(QStringLiteral("Voorbeeld")));
    EXPECT_EQ(dialogs.requests.back().title, Titel);
    EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly);

    // The folder was made; the file holds the 125-pixel code on white.
    const QImage code = Beeldlezer::LeesAfbeelding(bestand(QStringLiteral("Voorbeeld")), PlaatjeGrens);
    // The file is 125 pixels square, the size of the option that is checked at start-up.
    ASSERT_EQ(code.size(), QSize(125, 125));
    EXPECT_EQ(QrTest::Lees(bestand(QStringLiteral("Voorbeeld"))), Url);
    // The view: the code in its top-left corner, the background beyond.
    const QImage v = view();
    // The view is RGB32, so the file's image is converted before the exact comparison.
    EXPECT_EQ(v.copy(0, 0, 125, 125), code.convertToFormat(QImage::Format_RGB32));
    // The 150-pixel view less the 125-pixel code leaves a 25-pixel strip on the right and another
    // below, both white.
    EXPECT_EQ(TestSupport::CountColour(v, White, QRect(125, 0, 25, 150)), 25 * 150);
    EXPECT_EQ(TestSupport::CountColour(v, White, QRect(0, 125, 150, 25)), 150 * 25);
    EXPECT_EQ(QrTest::Lees(v), Url);
    EXPECT_TRUE(form->isVisible()); // the window stays open
}

// The width in pixels of one module of the code in a picture: the run of dark
// pixels along the top edge of its top-left finder pattern (seven modules),
// which begins at the first dark pixel. 0 when the run does not begin at
// `hoek` or is no whole number of modules.
int ModuleBreedte(const QImage &beeld, QPoint hoek)
{
    int x = hoek.x();
    // Counts dark pixels rightward from hoek, stopping at the first other colour or at the image's
    // edge.
    while (x < beeld.width() && PixelAt(beeld, x, hoek.y()) == Black)
        ++x;
    const int run = x - hoek.x();
    // E.g. a run of 28 gives 4, while a run of 26 is no multiple of 7 and gives 0.
    return run % 7 == 0 ? run / 7 : 0;
}

// Every size, level and encoding the window offers: the code reads back from
// the file, stands centred in the standard quiet zone of four modules and has
// the largest whole-pixel modules that leave room for that zone.
TEST_F(QRCodeFormTest, EachSizeLevelAndEncodingReadsBackWithTheLargestModules)
{
    // A text each encoding holds; "Byte" and "Auto" take one beyond ASCII.
    const QString teksten[] = {QStringLiteral("KAART 85X55 MM"), Euro, QStringLiteral("0612345678"),
                               QStringLiteral("漢字の名刺"), Euro};
    // Each size option is clicked in turn; the mouse click itself must check it.
    for (std::size_t i = 0; i < form->Option1.size(); ++i) {
        QTest::mouseClick(form->Option1[i], Qt::LeftButton);
        ASSERT_TRUE(form->Option1[i]->isChecked());
        const int maat = QRCodeForm::Maten[i];
        for (int niveau = 0; niveau < 4; ++niveau) {
            form->Combo1->setCurrentIndex(niveau);
            for (int codering = 0; codering < form->Combo2->count(); ++codering) {
                form->Combo2->setCurrentIndex(codering);
                const QString &tekst = teksten[codering];
                form->Text1->setText(tekst);
                // The file is named after size, level and encoding, so every case writes a file of
                // its own.
                form->Text2->setText(QStringLiteral("maat%1-%2-%3").arg(maat).arg(niveau).arg(codering));
                genereer(form->GenerateKnop);
                const QString pad = bestand(form->Text2->text());
                const std::string geval = form->Text2->text().toStdString();
                EXPECT_EQ(QrTest::Lees(pad), tekst) << geval;

                const QImage beeld = Beeldlezer::LeesAfbeelding(pad, PlaatjeGrens);
                ASSERT_EQ(beeld.size(), QSize(maat, maat)) << geval;
                // The library is asked for the same symbol to learn its width n in modules.
                const auto symbool = QrLib::Codeer(tekst, niveau, codering);
                ASSERT_TRUE(symbool) << geval;
                const int n = symbool->breedte;
                // This is the largest whole-pixel module that still leaves the quiet zone on both
                // sides; e.g. 125 pixels, 21 modules and a four-module zone give 125 / (21 + 8) =
                // 4.
                const int module = maat / (n + 2 * QrLib::StandaardStilleZone);
                ASSERT_GE(module, 1) << geval;
                // Centred: of an odd number of pixels left, the one more lies right and below.
                const int links = (maat - module * n) / 2;
                // A finder pattern's corner module is dark, so the symbol must start exactly at
                // links.
                EXPECT_EQ(PixelAt(beeld, links, links), Black) << geval;
                EXPECT_EQ(ModuleBreedte(beeld, {links, links}), module) << geval;
                // Every pixel is either white or black: no other colour and no blended edges.
                EXPECT_EQ(TestSupport::CountColour(beeld, White), maat * maat - TestSupport::CountColour(beeld, Black))
                    << geval;
                EXPECT_EQ(TestSupport::CountColour(beeld, Black, QRect(links, links, module * n, module * n)),
                          TestSupport::CountColour(beeld, Black))
                    << geval << ": dark pixels outside the symbol";
            }
        }
    }
}

TEST_F(QRCodeFormTest, SlidersColourTheSwatchAndTheNextCode)
{
    // HScroll1 holds red, green and blue in that order: green 0 here and blue 0 below leave red,
    // (255, 0, 0).
    form->HScroll1[1]->setValue(0);
    // A thumb drag colours the swatch as it goes.
    form->HScroll1[2]->setSliderDown(true);
    form->HScroll1[2]->setValue(0);
    EXPECT_EQ(form->Label7->BackColor(), Red);
    form->HScroll1[2]->setSliderDown(false);

    form->Text1->setText(Url);
    genereer(form->GenerateKnop);
    const QImage code = Beeldlezer::LeesAfbeelding(bestand(QStringLiteral("Voorbeeld")), PlaatjeGrens);
    // The chosen background fills the file around the modules, so every pixel is red or black.
    EXPECT_EQ(PixelAt(code, 0, 0), Red);
    EXPECT_EQ(TestSupport::CountColour(code, Red) + TestSupport::CountColour(code, Black), 125 * 125);
    EXPECT_EQ(PixelAt(view(), 0, 0), Red);
    // Beyond the 125-pixel code, the view keeps its own white rather than the chosen background.
    EXPECT_EQ(PixelAt(view(), 140, 140), White);
    EXPECT_EQ(QrTest::Lees(code), Url);
}

TEST_F(QRCodeFormTest, FastIgnoresTheChoicesAndCoversTheWholeView)
{
    // Red at 0 and blue at 0 make green, a background that Fast must not use.
    form->HScroll1[0]->setValue(0); // a green background, level H, 100 pixels, a quiet zone: all ignored
    form->HScroll1[2]->setValue(0);
    form->Combo1->setCurrentIndex(3);
    form->Combo3->setCurrentIndex(4);
    QTest::mouseClick(form->Option1[0], Qt::LeftButton);
    // The view is prefilled with a colour no code uses, to prove that Fast redraws every pixel.
    form->Pic->surface().image().fill(Vb::ToQRgb(RGB(1, 2, 3)));
    form->Text1->setText(Euro);
    genereer(form->FastKnop);
    EXPECT_EQ(dialogs.requests.back().prompt, bevestiging(QStringLiteral("Voorbeeld")));

    const QImage code = Beeldlezer::LeesAfbeelding(bestand(QStringLiteral("Voorbeeld")), PlaatjeGrens);
    ASSERT_EQ(code.size(), QSize(200, 200));
    // Fast draws black on white at 200 × 200, whatever background was chosen.
    EXPECT_EQ(TestSupport::CountColour(code, White) + TestSupport::CountColour(code, Black), 200 * 200);
    EXPECT_EQ(form->BackPic->surface().image().size(), QSize(200, 200));
    // The view is the file reduced by a quarter, nearest pixel, over all of it.
    QImage verwacht(150, 150, QImage::Format_RGB32);
    // The expected view is the 200-pixel file shrunk to 150 pixels, three quarters, by the same
    // nearest-pixel copy.
    Gdi::StretchBltImage(verwacht, 0, 0, 150, 150, code.convertToFormat(QImage::Format_RGB32), 0, 0, 200, 200,
                         Gdi::SRCCOPY);
    EXPECT_EQ(view(), verwacht);
    EXPECT_EQ(TestSupport::CountColour(view(), RGB(1, 2, 3)), 0);
    EXPECT_EQ(TestSupport::CountColour(view(), Green), 0);
    EXPECT_EQ(QrTest::Lees(view()), Euro);
    EXPECT_EQ(QrTest::Lees(bestand(QStringLiteral("Voorbeeld"))), Euro);
}

TEST_F(QRCodeFormTest, TheEncodingListAndTheQuietZone)
{
    EXPECT_EQ(form->Codering(), QrLib::Automatisch);
    form->Combo2->setCurrentIndex(2);
    EXPECT_EQ(form->Codering(), QrLib::Numeriek);
    // A typed entry of the list chooses it; any other typed text counts as the first.
    form->Combo2->setEditText(QStringLiteral("Byte"));
    EXPECT_EQ(form->Codering(), QrLib::Bytes);
    // An entry not in the list, and empty text too, fall back to the first entry, Alfanumeriek.
    form->Combo2->setEditText(QStringLiteral("Unicode"));
    EXPECT_EQ(form->Codering(), QrLib::Alfanumeriek);
    form->Combo2->setEditText(QString());
    EXPECT_EQ(form->Codering(), QrLib::Alfanumeriek);

    // The typed text gives the same file as the first entry; a URL the
    // alphanumeric mode cannot hold still reads back.
    form->Text1->setText(Url);
    form->Combo2->setEditText(QStringLiteral("Unicode"));
    form->Text2->setText(QStringLiteral("getypt"));
    genereer(form->GenerateKnop);
    const QString eerste = folder.file(QStringLiteral("eerste.bmp"));
    // A reference file drawn directly by the library, with Alfanumeriek among its arguments and
    // 125 × 125 as its size.
    ASSERT_EQ(QrLib::FullQRCode(-1, 0, White, 0, Url, 0, QrLib::Alfanumeriek, 0, 5, 125, 125, eerste), QrLib::Gelukt);
    // Identical bytes show that the window passed that same choice on to the library.
    EXPECT_EQ(inhoud(bestand(QStringLiteral("getypt"))), inhoud(eerste));
    EXPECT_EQ(QrTest::Lees(bestand(QStringLiteral("getypt"))), Url);

    // The quiet-zone list changes nothing.
    form->Combo3->setCurrentIndex(4);
    form->Text2->setText(QStringLiteral("zone"));
    genereer(form->GenerateKnop);
    // Quiet-zone index 4 is selected, yet the bytes still equal the reference's, so Combo3 does
    // not reach the file.
    EXPECT_EQ(inhoud(bestand(QStringLiteral("zone"))), inhoud(eerste));
}

TEST_F(QRCodeFormTest, TheFileNameFollowsEveryKeystroke)
{
    // Typed one key at a time, so Label9 is checked after real keystrokes rather than after a
    // whole setText.
    form->Text2->clear();
    QTest::keyClicks(form->Text2, QStringLiteral("Jan"));
    EXPECT_EQ(form->Label9->Caption(), QStringLiteral("De afbeeldingen van de gemaakte QR-Code's worden ook opgeslagen "
                                                      "in de map 'QRCode' als... 'Jan.bmp'"));
    QTest::keyClick(form->Text2, Qt::Key_Backspace);
    EXPECT_TRUE(form->Label9->Caption().endsWith(QStringLiteral("'Ja.bmp'")));
    form->Text1->setText(QStringLiteral("0612345678"));
    genereer(form->GenerateKnop);
    EXPECT_EQ(dialogs.requests.back().prompt, bevestiging(QStringLiteral("Ja")));
    EXPECT_EQ(QrTest::Lees(bestand(QStringLiteral("Ja"))), QStringLiteral("0612345678"));

    // A second code under the same name replaces the file, and the view shows it.
    form->Text1->setText(Url);
    // Same name, new text: the file Ja.bmp is overwritten.
    genereer(form->GenerateKnop);
    EXPECT_EQ(QrTest::Lees(bestand(QStringLiteral("Ja"))), Url);
    EXPECT_EQ(QrTest::Lees(view()), Url);
}

TEST_F(QRCodeFormTest, RefusedInputGetsAMessageAndKeepsPictureAndFile)
{
    form->Text1->setText(Url);
    genereer(form->GenerateKnop);
    const QImage eerder = view();
    const QByteArray bestandEerder = inhoud(bestand(QStringLiteral("Voorbeeld")));

    // Names with a slash, a backslash or two dots anywhere (e.g. a..b), and the empty name, all
    // get this message.
    const QString naamFout = QStringLiteral("Geef het doelbestand een naam zonder '/', '\\' of '..'.");
    struct Geval {
        QString tekst, naam, melding;
    } gevallen[] = {
        {QString(), QStringLiteral("Voorbeeld"), QStringLiteral("Typ eerst de tekst voor de QR-Code.")},
        {Url, QString(), naamFout},
        {Url, QStringLiteral("sub/kaart"), naamFout},
        {Url, QStringLiteral("sub\\kaart"), naamFout},
        {Url, QStringLiteral(".."), naamFout},
        {Url, QStringLiteral("..kaart"), naamFout},
        {Url, QStringLiteral("a..b"), naamFout},
        {QString(1500, QLatin1Char('a')), QStringLiteral("Voorbeeld"),
         QStringLiteral("Deze tekst past niet in een QR-Code van deze afmeting.\r\n"
                        "Kies een kortere tekst of een grotere afmeting.")},
    };
    // Each refused case is tried with both buttons; the 1500-letter text gets the size message
    // from either one.
    for (const Geval &g : gevallen)
        for (VistaButton *knop : {form->GenerateKnop, form->FastKnop}) {
            form->Text1->setText(g.tekst);
            form->Text2->setText(g.naam);
            const std::size_t voor = dialogs.requests.size();
            dialogs.answer(Dialogs::vbOK);
            QTest::mouseClick(knop, Qt::LeftButton);
            // One message per click: the refusal takes the place of the confirmation.
            ASSERT_EQ(dialogs.requests.size(), voor + 1) << g.naam.toStdString();
            EXPECT_EQ(dialogs.requests.back().prompt, g.melding) << g.naam.toStdString();
            EXPECT_EQ(dialogs.requests.back().title, Titel);
            EXPECT_EQ(dialogs.requests.back().buttons, Dialogs::vbOKOnly | Dialogs::vbExclamation);
            // The refusal comes before anything is drawn or written, so view and file keep the
            // first code.
            EXPECT_EQ(view(), eerder) << g.naam.toStdString();
            EXPECT_EQ(inhoud(bestand(QStringLiteral("Voorbeeld"))), bestandEerder);
        }
    // Nothing was written anywhere else.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("QRCode"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Voorbeeld.bmp")});
    // Nothing named like the refused sub/kaart, and no bitmap, appears in the test folder itself.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*kaart*"), QStringLiteral("*.bmp")}), QStringList());
}

TEST_F(QRCodeFormTest, AFileThatCannotBeWrittenGetsAMessageNotTheConfirmation)
{
    form->Text1->setText(Url);
    const QString fout = QStringLiteral("De QR-Code kon niet worden opgeslagen in de map 'QRCode' als 'Voorbeeld.bmp'.");

    // "QRCode" is a file, not a folder.
    {
        // An empty file named QRCode stands where the folder would be made.
        QFile f(folder.file(QStringLiteral("QRCode")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (VistaButton *knop : {form->GenerateKnop, form->FastKnop}) {
        genereer(knop);
        EXPECT_EQ(dialogs.requests.back().prompt, fout);
        // The view stays all white: a failed save keeps the previous picture, here the empty area.
        EXPECT_EQ(TestSupport::CountColour(view(), White), 150 * 150);
    }
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("QRCode"))));

    // The target is a link to a file elsewhere: the link is not followed.
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("QRCode"))));
    const QString elders = folder.file(QStringLiteral("elders.txt"));
    {
        QFile f(elders);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("blijft");
    }
    ASSERT_TRUE(QFile::link(elders, bestand(QStringLiteral("Voorbeeld"))));
    for (VistaButton *knop : {form->GenerateKnop, form->FastKnop}) {
        genereer(knop);
        EXPECT_EQ(dialogs.requests.back().prompt, fout);
    }
    // The linked file keeps its six bytes and the link is still a link: it was neither replaced
    // nor written through.
    EXPECT_EQ(inhoud(elders), QByteArray("blijft"));
    EXPECT_TRUE(QFileInfo(bestand(QStringLiteral("Voorbeeld"))).isSymLink());
    EXPECT_EQ(TestSupport::CountColour(view(), White), 150 * 150);
}

TEST_F(QRCodeFormTest, ExportBeforeAnyCodeHandsTheEmptyAreaAndCloses)
{
    // No code was made yet, so Export hands over the blank drawing area.
    QTest::mouseClick(form->ExportKnop, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->overgave().Object.topLeft(), QPoint(0, 0));
    // The object's rectangle is 152 square, two pixels more than the 150-pixel picture it carries.
    EXPECT_EQ(proefkaart->overgave().Object.size(), QSize(152, 152));
    const QImage object = proefkaart->overgave().Beeld;
    ASSERT_EQ(object.size(), QSize(150, 150));
    EXPECT_EQ(TestSupport::CountColour(object, White), 150 * 150);
    EXPECT_EQ(proefkaart->Info(),
              QStringLiteral("Beweeg de QR-Code met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
    // Export raises no message.
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(QRCodeFormTest, CancelLeavesTheCardAlone)
{
    // A known info text, to prove that Cancel leaves it as it was.
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    form->Text1->setText(Url);
    genereer(form->GenerateKnop);
    QTest::mouseClick(form->CancelKnop, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
    // The code stays on disk.
    EXPECT_TRUE(QFileInfo::exists(bestand(QStringLiteral("Voorbeeld"))));
}

TEST(QRCodeFormRoad, FromTheToolsMenuOntoTheCardAndReadBackFromIt)
{
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    Main main;
    main.show();
    // The main window must be on screen for the drag and the right click below to reach ClipPic.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    QImage getoond;
    Modal::QueueDriver([&](QDialog *d) {
        auto *f = qobject_cast<QRCodeForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Text1->setText(Euro);
        QTest::mouseClick(f->Option1[2], Qt::LeftButton);
        f->Combo1->setCurrentIndex(1);
        f->Text2->setText(QStringLiteral("Visitekaartje"));
        dialogs.answer(Dialogs::vbOK);
        QTest::mouseClick(f->GenerateKnop, Qt::LeftButton);
        // A copy is taken before Export closes the window.
        getoond = f->Pic->surface().image().copy();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    main.ToolsQrcode->trigger();
    // The save confirmation is the only message raised along the whole road.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt, bevestiging(QStringLiteral("Visitekaartje")));
    ASSERT_TRUE(main.ClipPic->isVisibleTo(&main));
    // ClipPic carries exactly what the window showed.
    ASSERT_EQ(main.ClipPic->surface().image(), getoond);

    // Drag the code to (300, 100) and paste it "Normaal".
    QrTest::Sleep(main.ClipPic, QPoint(10, 10), QPoint(310, 110));
    ASSERT_EQ(main.ClipPic->pos(), QPoint(300, 100));
    // The right-click menu is answered in advance by choosing Normaal.
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    QrTest::RechtsKlik(main.ClipPic, QPoint(50, 50));
    EXPECT_FALSE(main.ClipPic->isVisibleTo(&main));
    const QImage kaart = main.Pic->surface().image();
    // The pasted picture lies one pixel right of and below ClipPic's position (300, 100).
    EXPECT_EQ(kaart.copy(301, 101, 150, 150), getoond);
    EXPECT_EQ(QrTest::Lees(kaart), Euro);
}

} // namespace
