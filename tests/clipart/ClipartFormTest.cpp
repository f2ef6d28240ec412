// The clipart strip library as a user works it: the strip list and its
// filter, the counter, the pick by cell, the five edits and the hand-over.
#include "ClipartFixture.h"
#include "support/JpegSupport.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "modules/Filters.h"
#include "objectmakers/ClipartForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "support/WegFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ClipartTest;
using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0);

// Four strips in a private program folder, each a pattern of its own, listed
// "1plus.clp", "Alfa.CLP", "beta.clp", "Beuk.clp"; beside them a text file
// and a folder that only look like strips.
class ClipartFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *namen[] = {"beta.clp", "Alfa.CLP", "Beuk.clp", "1plus.clp"};
        for (int i = 0; i < 4; ++i)
            SchrijfBeeld(strip(QString::fromLatin1(namen[i])), Patroon(825, 200, 4 * (i + 1)));
        SchrijfTekst(strip(QStringLiteral("lees mij.txt")), "geen strip");
        QDir().mkpath(strip(QStringLiteral("map.clp")));
    }
    QString strip(const QString &naam) const { return folder.file(QStringLiteral("Cliparts/") + naam); }
    QImage inhoud(const QString &naam) const { return Rgb32(QImage(strip(naam), "BMP")); }
    void open() { form = std::make_unique<ClipartForm>(); }
    void typ(QComboBox *lijst, const QString &tekst) { lijst->lineEdit()->setText(tekst); }
    void kiesStrip(const QString &naam) { form->Combo1->setCurrentIndex(form->Combo1->findText(naam)); }
    // A press in the strip view.
    void kies(int x, int y, Qt::MouseButton knop = Qt::LeftButton) { Klik(form->Pic, QPoint(x, y), knop); }
    QImage big() const { return form->BigPic->surface().image(); }
    QImage view() const { return form->Pic->surface().image(); }
    QStringList lijst() const
    {
        QStringList l;
        for (int i = 0; i < form->Combo1->count(); ++i)
            l << form->Combo1->itemText(i);
        return l;
    }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    std::unique_ptr<ClipartForm> form;
};

TEST_F(ClipartFormTest, OpensWithEveryStripInOrderAndTheFirstInView)
{
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bibliotheek Clipart-strips"));
    // Only files, any case of the extension, sorted without regard to case.
    EXPECT_EQ(lijst(), (QStringList{"1plus.clp", "Alfa.CLP", "beta.clp", "Beuk.clp"}));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("1plus.clp"));
    EXPECT_EQ(form->Combo2->count(), 27);
    EXPECT_EQ(form->Combo2->itemText(0), QStringLiteral("?"));
    EXPECT_EQ(form->Combo2->itemText(1), QStringLiteral("A"));
    EXPECT_EQ(form->Combo2->itemText(26), QStringLiteral("Z"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("?"));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 5 / 20"));
    EXPECT_EQ(form->InfoLabel->Caption(),
              QStringLiteral("Kies met de bovenstaande keuzebalk de soort afbeelding uit de Clipart-strip, klik daarna "
                             "op één van de 5 cliparts om deze te selecteren en te copyeren, klik als laatste op de "
                             "knop 'Export' voor plaatsing op het ontwerp."));
    EXPECT_EQ(form->Label6->Caption(), QStringLiteral("Orginele grootte"));
    EXPECT_EQ(form->ExportKnop->toolTip(), QStringLiteral(" Afbeelding Bewerken "));
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    // Sizes in pixels: the strip view, the clipart and its unedited copy.
    EXPECT_EQ(form->Pic->surface().image().size(), QSize(550, 120));
    EXPECT_EQ(big().size(), QSize(165, 200));
    EXPECT_EQ(form->ExportPic->surface().image().size(), QSize(165, 200));
    EXPECT_FALSE(form->ExportPic->isVisibleTo(form.get()));
    EXPECT_EQ(TestSupport::CountColour(big(), White), 165 * 200);

    // The whole strip stretched over the view: each clipart 110 x 120.
    const QImage s = inhoud(QStringLiteral("1plus.clp"));
    for (QPoint p : {QPoint(0, 0), QPoint(109, 119), QPoint(110, 0), QPoint(549, 119), QPoint(275, 60)}) {
        const int sx = int((2 * p.x() + 1) * 825 / (2 * 550)), sy = int((2 * p.y() + 1) * 200 / (2 * 120));
        EXPECT_EQ(view().pixel(p), s.pixel(sx, sy)) << p.x() << "," << p.y();
    }
}

TEST_F(ClipartFormTest, CounterFollowsTheChosenStrip)
{
    open();
    kiesStrip(QStringLiteral("beta.clp"));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 15 / 20"));
    EXPECT_EQ(view().pixel(0, 0), inhoud(QStringLiteral("beta.clp")).pixel(0, 0));
    kiesStrip(QStringLiteral("Beuk.clp"));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 20 / 20"));
    // A typed name loads that strip, whatever its case; the counter finds its entry.
    typ(form->Combo1, QStringLiteral("ALFA.clp"));
    EXPECT_TRUE(form->StripGeladen());
    EXPECT_EQ(view().pixel(0, 0), inhoud(QStringLiteral("Alfa.CLP")).pixel(0, 0));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 10 / 20"));
}

TEST_F(ClipartFormTest, FilterByFirstLetter)
{
    open();
    kies(120, 60); // a pick that the filter must leave alone
    const QImage gekozen = big();

    typ(form->Combo2, QStringLiteral("b"));
    EXPECT_EQ(lijst(), (QStringList{"beta.clp", "Beuk.clp"}));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("beta.clp"));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 5 / 10"));
    EXPECT_EQ(view().pixel(0, 0), inhoud(QStringLiteral("beta.clp")).pixel(0, 0));
    EXPECT_EQ(big(), gekozen);

    // No name begins with Z: the list empties, nothing else changes.
    const QImage voor = view();
    form->Combo2->setCurrentIndex(26);
    EXPECT_TRUE(lijst().isEmpty());
    EXPECT_EQ(view(), voor);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 5 / 10"));
    EXPECT_EQ(big(), gekozen);

    form->Combo2->setCurrentIndex(1); // "A"
    EXPECT_EQ(lijst(), QStringList{"Alfa.CLP"});
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 5 / 5"));

    // "?" keeps all: the name that begins with a digit is back too.
    form->Combo2->setCurrentIndex(0);
    EXPECT_EQ(lijst(), (QStringList{"1plus.clp", "Alfa.CLP", "beta.clp", "Beuk.clp"}));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 5 / 20"));

    // An empty filter text matches no name.
    typ(form->Combo2, QString());
    EXPECT_TRUE(lijst().isEmpty());
}

TEST_F(ClipartFormTest, PicksByCellAtAndNextToTheBorders)
{
    open();
    kiesStrip(QStringLiteral("beta.clp"));
    const QImage s = inhoud(QStringLiteral("beta.clp"));
    struct Geval {
        int x, y, offset;
    } gevallen[] = {
        {5, 60, 0},     {6, 60, 0},     {104, 60, 0},   {105, 60, 0},   {110, 60, 0},   {115, 60, 0},
        {116, 60, 165}, {120, 60, 165}, {214, 60, 165}, {215, 60, 0},   {226, 60, 330}, {324, 60, 330},
        {336, 60, 495}, {434, 60, 495}, {446, 60, 660}, {544, 60, 660}, {545, 60, 0},   {549, 60, 0},
        {120, 5, 0},    {120, 6, 165},  {120, 114, 165}, {120, 115, 0}, {500, 119, 0},
    };
    for (const Geval &g : gevallen) {
        kies(g.x, g.y);
        ASSERT_EQ(big(), s.copy(g.offset, 0, 165, 200)) << g.x << "," << g.y;
        ASSERT_EQ(form->ExportPic->surface().image(), big());
    }
    // Any button picks.
    kies(230, 60, Qt::RightButton);
    EXPECT_EQ(big(), s.copy(330, 0, 165, 200));
}

TEST_F(ClipartFormTest, StripsOfAnotherSizeAreStretchedAndPaddedWithWhite)
{
    SchrijfBeeld(strip(QStringLiteral("klein.clp")), Patroon(300, 150, 1));
    SchrijfBeeld(strip(QStringLiteral("lang.clp")), Patroon(1000, 260, 2));
    open();
    kiesStrip(QStringLiteral("klein.clp"));
    const QImage klein = inhoud(QStringLiteral("klein.clp"));
    EXPECT_EQ(view().pixel(0, 0), klein.pixel(0, 0));
    EXPECT_EQ(view().pixel(549, 119), klein.pixel(299, 149));
    kies(120, 60); // offset 165: 135 x 150 pixels of the strip, white beyond
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 165; ++x) {
            const QRgb verwacht = x < 135 && y < 150 ? klein.pixel(165 + x, y) : qRgb(255, 255, 255);
            ASSERT_EQ(big().pixel(x, y), verwacht) << x << "," << y;
        }
    kies(500, 60); // offset 660 lies beyond the strip: all white
    EXPECT_EQ(TestSupport::CountColour(big(), White), 165 * 200);

    kiesStrip(QStringLiteral("lang.clp"));
    const QImage lang = inhoud(QStringLiteral("lang.clp"));
    EXPECT_EQ(view().pixel(549, 119), lang.pixel((2 * 549 + 1) * 1000 / 1100, (2 * 119 + 1) * 260 / 240));
    kies(500, 60);
    EXPECT_EQ(big(), lang.copy(660, 0, 165, 200));
}

TEST_F(ClipartFormTest, UnreadableOrUnsafeStripClearsTheViewAndSaysSo)
{
    SchrijfTekst(strip(QStringLiteral("kapot.clp")), "dit is geen plaatje");
    SchrijfBeeld(folder.file(QStringLiteral("geheim.clp")), Patroon(825, 200, 9));
    open();
    kies(120, 60);
    const QImage gekozen = big();

    kiesStrip(QStringLiteral("kapot.clp"));
    EXPECT_FALSE(form->StripGeladen());
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 25 / 25"));
    // The view holds the message in red on white, nothing of the earlier strip.
    EXPECT_GT(TestSupport::CountColour(view(), RGB(180, 0, 0)), 50);
    EXPECT_EQ(TestSupport::CountColour(view(), White) + TestSupport::CountColour(view(), RGB(180, 0, 0)), 550 * 120);
    // A press picks nothing from it.
    kies(120, 60);
    EXPECT_EQ(big(), gekozen);
    EXPECT_TRUE(dialogs.requests.empty());

    // A typed name never leaves the strip folder.
    typ(form->Combo1, QStringLiteral("../geheim.clp"));
    EXPECT_FALSE(form->StripGeladen());
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 0 / 25"));
    // An entry that loads brings the view back.
    kiesStrip(QStringLiteral("Beuk.clp"));
    EXPECT_TRUE(form->StripGeladen());
    EXPECT_EQ(view().pixel(0, 0), inhoud(QStringLiteral("Beuk.clp")).pixel(0, 0));
}

TEST_F(ClipartFormTest, AStripDeclaringMoreThanAStripHoldsIsNotDecoded)
{
    // 629 bytes whose header declares 8193 x 8192 pixels: more than a small
    // file may cost, and more blocks than the file has bits.
    SchrijfTekst(strip(QStringLiteral("reus.clp")), ImportTest::ReuzenJpeg(8193, 8192));
    open();
    kiesStrip(QStringLiteral("reus.clp"));
    EXPECT_FALSE(form->StripGeladen());
    EXPECT_GT(TestSupport::CountColour(view(), RGB(180, 0, 0)), 50);
    EXPECT_EQ(TestSupport::CountColour(view(), White) + TestSupport::CountColour(view(), RGB(180, 0, 0)), 550 * 120);
    EXPECT_TRUE(dialogs.requests.empty());
}

// The user types a strip name into the list letter by letter. Every name on
// the way that is no strip file (a part of a name, a folder) keeps the strip
// in view and pickable, without a word; the whole name shows its strip. A
// strip file that is there and cannot be read still says so.
TEST_F(ClipartFormTest, TypingANameLetterByLetterKeepsTheStripUntilTheNameIsOne)
{
    SchrijfTekst(strip(QStringLiteral("kapot.clp")), "dit is geen plaatje");
    open();
    const QImage eerste = view();
    QLineEdit *veld = form->Combo1->lineEdit();
    const auto typLetters = [&](const QString &naam, const QImage &verwacht) {
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier); // the whole text, to type over
        for (qsizetype i = 0; i + 1 < naam.size(); ++i) {
            QTest::keyClicks(veld, naam.mid(i, 1));
            ASSERT_EQ(form->Combo1->currentText(), naam.left(i + 1));
            EXPECT_TRUE(form->StripGeladen()) << naam.left(i + 1).toStdString();
            EXPECT_EQ(view(), verwacht) << naam.left(i + 1).toStdString();
        }
        QTest::keyClicks(veld, naam.right(1));
    };

    typLetters(QStringLiteral("Beuk.clp"), eerste);
    EXPECT_TRUE(form->StripGeladen());
    EXPECT_EQ(view().pixel(0, 0), inhoud(QStringLiteral("Beuk.clp")).pixel(0, 0));
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 20 / 25"));
    const QImage beuk = view();

    // A folder named like a strip is no strip either; a press still picks from the strip in view.
    typLetters(QStringLiteral("map.clp"), beuk);
    EXPECT_TRUE(form->StripGeladen());
    EXPECT_EQ(view(), beuk);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Clipart : 0 / 25"));
    kies(120, 60);
    EXPECT_EQ(big(), inhoud(QStringLiteral("Beuk.clp")).copy(165, 0, 165, 200));

    // A strip file that cannot be read: the message, only once the name is whole.
    typLetters(QStringLiteral("kapot.clp"), beuk);
    EXPECT_FALSE(form->StripGeladen());
    EXPECT_GT(TestSupport::CountColour(view(), RGB(180, 0, 0)), 50);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST(ClipartFormZonderMap, MissingFolderGivesAnEmptyList)
{
    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
    ClipartForm form;
    EXPECT_EQ(form.Combo1->count(), 0);
    EXPECT_EQ(form.Label5->Caption(), QStringLiteral("Totaal 0 Cliparts"));
    EXPECT_FALSE(form.StripGeladen());
    Klik(form.Pic, QPoint(120, 60));
    EXPECT_EQ(TestSupport::CountColour(form.BigPic->surface().image(), White), 165 * 200);
    EXPECT_EQ(TestSupport::CountColour(form.Pic->surface().image(), White), 550 * 120);
    EXPECT_TRUE(dialogs.requests.empty());
}

// ---------------------------------------------------------------- the edits

// A strip whose first clipart holds, in its top row, five pixels on either
// side of the rounding of the channel mean; white elsewhere.
class ClipartEditTest : public ClipartFormTest {
protected:
    void SetUp() override
    {
        QImage s = Effen(825, 200, qRgb(255, 255, 255));
        const QRgb rij[] = {qRgb(89, 89, 90), qRgb(89, 90, 90), qRgb(0, 0, 1), qRgb(0, 1, 1), qRgb(255, 255, 254)};
        for (int i = 0; i < 5; ++i)
            s.setPixel(i, 0, rij[i]);
        SchrijfBeeld(strip(QStringLiteral("drempel.clp")), s);
        SchrijfBeeld(strip(QStringLiteral("patroon.clp")), Patroon(825, 200, 3));
        open();
    }
    std::string rij() const
    {
        std::string r;
        for (int x = 0; x < 5; ++x) {
            const Vb::Color c = PixelAt(big(), x, 0);
            r += c == White ? 'W' : c == Black ? 'Z' : '?';
        }
        return r;
    }
};

TEST_F(ClipartEditTest, BlackAndWhiteByTheRoundedChannelMean)
{
    // Channel means 89.33, 89.67, 0.33, 0.67 and 254.67 round to 89, 90, 0, 1 and 255.
    struct Geval {
        const char *antwoord;
        const char *verwacht;
    } gevallen[] = {
        {"90", "ZWZZW"}, {"89", "WWZZW"}, {"90.5", "ZZZZW"}, {"89,5", "ZWZZW"}, {"1", "WWZWW"},
        {"0", "WWWWW"},  {"-3", "WWWWW"}, {"255", "ZZZZW"},  {"256", "ZZZZZ"}, {" 90 ", "ZWZZW"},
    };
    kiesStrip(QStringLiteral("drempel.clp"));
    for (const Geval &g : gevallen) {
        kies(50, 60);
        dialogs.answer(Dialogs::vbOK, QString::fromLatin1(g.antwoord));
        QTest::mouseClick(form->BWKnop, Qt::LeftButton);
        EXPECT_EQ(rij(), g.verwacht) << g.antwoord;
        // The rest of the clipart was white and stays so; nothing but black and white is left.
        EXPECT_EQ(TestSupport::CountColour(big(), White) + TestSupport::CountColour(big(), Black), 165 * 200);
        EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
    }
    ASSERT_EQ(dialogs.requests.size(), std::size(gevallen));
    const Dialogs::Request &vraag = dialogs.requests.front();
    EXPECT_EQ(vraag.kind, Dialogs::Request::Input);
    EXPECT_EQ(vraag.prompt, QStringLiteral("Geef een getal voor zwart-wit balans (0-255, hoge waarde is donkerder)"));
    EXPECT_EQ(vraag.title, Dialogs::ProgramTitle());
    EXPECT_EQ(vraag.defaultText, QStringLiteral("90"));
}

TEST_F(ClipartEditTest, ThresholdThatIsNoNumberLeavesThePicture)
{
    kiesStrip(QStringLiteral("patroon.clp"));
    kies(230, 60);
    const QImage gekozen = big();
    dialogs.answer(Dialogs::vbOK, QString());               // empty
    dialogs.answer(Dialogs::vbCancel, QStringLiteral("90")); // cancelled: the box gives the empty text
    dialogs.answer(Dialogs::vbOK, QStringLiteral("donker"));
    dialogs.answer(Dialogs::vbOK, QStringLiteral("9O"));
    for (int i = 0; i < 4; ++i) {
        form->BWKnop_Click();
        EXPECT_EQ(big(), gekozen) << i;
    }
    EXPECT_EQ(dialogs.requests.size(), 4u);
    EXPECT_TRUE(dialogs.answers.empty());
}

TEST_F(ClipartEditTest, MirrorAndFlipAreExact)
{
    kiesStrip(QStringLiteral("patroon.clp"));
    kies(340, 60);
    const QImage origineel = big();
    QTest::mouseClick(form->HorKnop, Qt::LeftButton);
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 165; ++x)
            ASSERT_EQ(big().pixel(x, y), origineel.pixel(164 - x, y)) << x << "," << y;
    QTest::mouseClick(form->HorKnop, Qt::LeftButton);
    EXPECT_EQ(big(), origineel);

    QTest::mouseClick(form->VerKnop, Qt::LeftButton);
    EXPECT_EQ(big(), origineel.mirrored(false, true));
    for (int x = 0; x < 165; x += 11)
        EXPECT_EQ(big().pixel(x, 0), origineel.pixel(x, 199));
    QTest::mouseClick(form->VerKnop, Qt::LeftButton);
    EXPECT_EQ(big(), origineel);
    // The unedited copy is untouched by the edits.
    EXPECT_EQ(form->ExportPic->surface().image(), origineel);
}

TEST_F(ClipartEditTest, GreyIsComputedFromTheUneditedPick)
{
    kiesStrip(QStringLiteral("patroon.clp"));
    kies(450, 60);
    const QImage origineel = big();
    QTest::mouseClick(form->HorKnop, Qt::LeftButton);
    QTest::mouseClick(form->NegatiefKnop, Qt::LeftButton);
    QTest::mouseClick(form->GrijsKnop, Qt::LeftButton);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 165; ++x) {
            const QRgb q = origineel.pixel(x, y);
            const int g = Vb::CLng((qRed(q) + qGreen(q) + qBlue(q)) / 3.0);
            ASSERT_EQ(big().pixel(x, y), qRgb(g, g, g)) << x << "," << y;
        }
    // (0, 0) of the fifth clipart is RGB(148, 0, 35): a mean of 61.
    EXPECT_EQ(PixelAt(big(), 0, 0), RGB(61, 61, 61));
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
}

TEST_F(ClipartEditTest, NegativeTwiceGivesTheOriginal)
{
    kiesStrip(QStringLiteral("patroon.clp"));
    kies(10, 10);
    const QImage origineel = big();
    QTest::mouseClick(form->NegatiefKnop, Qt::LeftButton);
    for (QPoint p : {QPoint(0, 0), QPoint(164, 199), QPoint(80, 37)}) {
        const QRgb q = origineel.pixel(p);
        EXPECT_EQ(big().pixel(p), qRgb(255 - qRed(q), 255 - qGreen(q), 255 - qBlue(q)));
    }
    QTest::mouseClick(form->NegatiefKnop, Qt::LeftButton);
    EXPECT_EQ(big(), origineel);
    // A new pick replaces every edit.
    QTest::mouseClick(form->NegatiefKnop, Qt::LeftButton);
    kies(10, 10);
    EXPECT_EQ(big(), origineel);
}

// ---------------------------------------------------------------- hand-over

class ClipartExportTest : public TestSupport::WegFixture {
protected:
    void SetUp() override
    {
        WegFixture::SetUp();
        SchrijfBeeld(folder.file(QStringLiteral("Cliparts/Een.clp")), Patroon(825, 200, 1));
        SchrijfBeeld(folder.file(QStringLiteral("Cliparts/Twee.clp")), Patroon(825, 200, 2));
    }
};

TEST_F(ClipartExportTest, FromTheButtonBarToTheFloatingObject)
{
    metHoofdvenster();
    QImage verwacht;
    Modal::QueueDriver([&verwacht](QDialog *d) {
        auto *f = qobject_cast<ClipartForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Combo1->setCurrentIndex(1); // "Twee.clp"
        Klik(f->Pic, QPoint(120, 60));
        QTest::mouseClick(f->HorKnop, Qt::LeftButton);
        verwacht = f->BigPic->surface().image();
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    emit main->Knop[5]->Click();
    EXPECT_EQ(Modal::PendingDrivers(), 0);
    ASSERT_TRUE(main->ClipPic->isVisibleTo(main.get()));
    EXPECT_EQ(main->ClipPic->pos(), QPoint(0, 0));
    const QImage object = main->ClipPic->surface().image();
    EXPECT_EQ(object.size(), QSize(165, 200));
    EXPECT_EQ(object, verwacht);
    const QImage twee = Rgb32(QImage(folder.file(QStringLiteral("Cliparts/Twee.clp")), "BMP"));
    EXPECT_EQ(object, twee.copy(165, 0, 165, 200).mirrored(true, false));
    EXPECT_EQ(main->InfoLabel->Caption(),
              QStringLiteral("Beweeg de clipart met ingedrukte linkermuisknop, rechts klikken is plaatsen."));
}

TEST_F(ClipartExportTest, ExportBeforeAPickHandsOverTheEmptyClipart)
{
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ClipartForm *>(d);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    Modal::Show(new ClipartForm);
    ASSERT_TRUE(proefkaart->ObjectWacht());
    EXPECT_EQ(TestSupport::CountColour(proefkaart->overgave().Beeld, White), 165 * 200);
}

TEST_F(ClipartExportTest, CancelChangesNothing)
{
    proefkaart->ZetInfo(QStringLiteral("Informatie..."));
    const QImage kaart = proefkaart->Beeld();
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<ClipartForm *>(d);
        ASSERT_NE(f, nullptr);
        Klik(f->Pic, QPoint(120, 60));
        QTest::mouseClick(f->CancelKnop, Qt::LeftButton);
    });
    Modal::Show(new ClipartForm);
    EXPECT_FALSE(proefkaart->ObjectWacht());
    EXPECT_EQ(proefkaart->Info(), QStringLiteral("Informatie..."));
    EXPECT_EQ(proefkaart->Beeld(), kaart);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
}

TEST_F(ClipartExportTest, ConvertClipartStampsTheColouredPixelsOnTheCard)
{
    // A clipart of white with one red and one blue pixel, stamped at (200, 100).
    SchrijfBeeld(folder.file(QStringLiteral("Cliparts/Stip.clp")), [] {
        QImage s = Effen(825, 200, qRgb(255, 255, 255));
        s.setPixel(3, 4, qRgb(255, 0, 0));
        s.setPixel(164, 199, qRgb(0, 0, 255));
        return s;
    }());
    proefkaart->kaart().BackColor = RGB(0, 128, 0);
    proefkaart->kaart().Cls();
    ClipartForm form;
    form.Combo1->setCurrentIndex(form.Combo1->findText(QStringLiteral("Stip.clp")));
    Klik(form.Pic, QPoint(50, 60));
    form.ConvertClipart();
    const QImage kaart = proefkaart->Beeld();
    EXPECT_EQ(PixelAt(kaart, 203, 104), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(kaart, 364, 299), RGB(0, 0, 255));
    EXPECT_EQ(TestSupport::CountColour(kaart, RGB(0, 128, 0)), 560 * 360 - 2);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
}

} // namespace

namespace {

// Every channel sum against thresholds whole, fractional, negative and beyond 255.
TEST(Drempel, WhiteExactlyWhenTheRoundedMeanReachesTheThreshold)
{
    Vb::Surface s(766, 1);
    for (int som = 0; som <= 765; ++som)
        s.image().setPixel(som, 0, qRgb(std::min(som, 255), std::clamp(som - 255, 0, 255), std::max(som - 510, 0)));
    const Vb::Surface origineel = s;
    for (double drempel : {-1e9, -1.0, 0.0, 0.25, 0.5, 1.0, 89.5, 90.0, 90.5, 170.2, 254.9, 255.0, 255.5, 256.0, 1e9}) {
        s = origineel;
        Filters::Drempel(s, drempel);
        for (int som = 0; som <= 765; ++som) {
            const Vb::Color verwacht = Vb::CLng(som / 3.0) >= drempel ? White : Black;
            ASSERT_EQ(PixelAt(s.image(), som, 0), verwacht) << drempel << " " << som;
        }
    }
}

} // namespace
