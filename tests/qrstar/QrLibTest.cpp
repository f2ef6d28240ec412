// The QR library: every code it writes reads back to its exact text with a
// real decoder, the encodings mean what the window's list says, the picture
// keeps whole-pixel modules in the chosen colours, and a failing call leaves
// the file alone.
#include "QrTestSupport.h"

#include "modules/Bibliotheek.h"
#include "platform/Files.h"
#include "platform/QrLib.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using TestSupport::PixelAt;
using Vb::RGB;
using Bibliotheek::PlaatjeGrens;

namespace {

const Vb::Color White = RGB(255, 255, 255), Black = RGB(0, 0, 0);

const QString Url = QStringLiteral("https://www.voorbeeld.nl/kaartjes?maat=85x55&kleur=rood");
const QString Euro = QStringLiteral("Café De Gouden Leeuw, koffie € 2,50");
const QString Cijfers = QStringLiteral("0612345678901234");

class QrLibTest : public ::testing::Test {
protected:
    QString pad(const QString &naam) const { return dir.filePath(naam + QStringLiteral(".bmp")); }
    // A full call as the window makes it, with the given level, encoding and size.
    std::int32_t full(const QString &tekst, int niveau, int codering, int maat, const QString &bestand,
                      Vb::Color achtergrond = RGB(255, 255, 255))
    {
        return QrLib::FullQRCode(-1, 0, achtergrond, 0, tekst, niveau, codering, 0, 5, maat, maat, bestand);
    }
    static int breedte(const QString &tekst, int niveau, int codering)
    {
        const auto s = QrLib::Codeer(tekst, niveau, codering);
        return s ? s->breedte : 0;
    }
    QTemporaryDir dir;
};

TEST_F(QrLibTest, EveryLevelAndSizeReadsBackToTheExactText)
{
    for (const QString &tekst : {Url, Euro, Cijfers})
        for (int niveau = 0; niveau <= 3; ++niveau)
            for (int maat : {100, 125, 150}) {
                const QString bestand = pad(QStringLiteral("code"));
                ASSERT_EQ(full(tekst, niveau, QrLib::Automatisch, maat, bestand), QrLib::Gelukt)
                    << tekst.toStdString() << " level " << niveau << " size " << maat;
                const QImage beeld = Beeldlezer::LeesAfbeelding(bestand, PlaatjeGrens);
                ASSERT_EQ(beeld.size(), QSize(maat, maat));
                EXPECT_EQ(QrTest::Lees(bestand), tekst) << tekst.toStdString() << " level " << niveau << " size " << maat;
            }
}

TEST_F(QrLibTest, EveryEncodingReadsBackAlsoWhenItCannotHoldTheText)
{
    // Letters in the numeric mode, small letters and "é" in the alphanumeric
    // one, Latin text in the Kanji mode: each falls back to 8-bit.
    const QString kanji = QStringLiteral("漢字の名刺");
    for (const QString &tekst : {Url, Euro, Cijfers, kanji, QStringLiteral("KAART 85X55")})
        for (int codering = QrLib::Alfanumeriek; codering <= QrLib::Automatisch; ++codering) {
            const QString bestand = pad(QStringLiteral("code"));
            ASSERT_EQ(full(tekst, 1, codering, 150, bestand), QrLib::Gelukt) << codering;
            EXPECT_EQ(QrTest::Lees(bestand), tekst) << tekst.toStdString() << " encoding " << codering;
        }
}

TEST_F(QrLibTest, TheListsNumbersMapToTheModesByMeaning)
{
    // Forty digits: version 1 in numeric mode (21 modules), version 2 in the
    // alphanumeric mode (25), version 3 as bytes (29).
    const QString veertig = QStringLiteral("1234567890123456789012345678901234567890");
    EXPECT_EQ(breedte(veertig, 0, QrLib::Numeriek), 21);
    EXPECT_EQ(breedte(veertig, 0, QrLib::Alfanumeriek), 25);
    EXPECT_EQ(breedte(veertig, 0, QrLib::Bytes), 29);
    EXPECT_EQ(breedte(veertig, 0, QrLib::Automatisch), 21);
    // Capitals and digits: 25 characters fit version 1 alphanumerically, not as bytes.
    const QString hoofdletters = QStringLiteral("VISITEKAARTJE 85 X 55 MM.");
    EXPECT_EQ(breedte(hoofdletters, 0, QrLib::Alfanumeriek), 21);
    EXPECT_EQ(breedte(hoofdletters, 0, QrLib::Bytes), 25);
    // Eight Kanji: version 1 in the Kanji mode, version 2 as UTF-8 bytes.
    const QString kanji = QStringLiteral("漢字漢字漢字漢字");
    EXPECT_EQ(breedte(kanji, 0, QrLib::Kanji), 21);
    EXPECT_EQ(breedte(kanji, 0, QrLib::Bytes), 25);
    // A text a mode cannot hold takes the size of the 8-bit code.
    EXPECT_EQ(breedte(Url, 0, QrLib::Numeriek), breedte(Url, 0, QrLib::Bytes));
    EXPECT_EQ(breedte(Url, 0, QrLib::Kanji), breedte(Url, 0, QrLib::Bytes));
    // Numbers outside the lists count as the first entry.
    EXPECT_EQ(breedte(veertig, 0, 7), 25);
    EXPECT_EQ(breedte(veertig, 0, -1), 25);
    EXPECT_EQ(breedte(veertig, 9, QrLib::Numeriek), breedte(veertig, 0, QrLib::Numeriek));
    // Higher levels need larger symbols for the same text.
    EXPECT_LT(breedte(Url, 0, QrLib::Bytes), breedte(Url, 3, QrLib::Bytes));
}

TEST_F(QrLibTest, TheBackgroundColourLandsInTheFileAndTheCodeIsBlack)
{
    const Vb::Color rood = RGB(255, 0, 0);
    const QString bestand = pad(QStringLiteral("rood"));
    ASSERT_EQ(full(Url, 0, QrLib::Automatisch, 125, bestand, rood), QrLib::Gelukt);
    const QImage beeld = Beeldlezer::LeesAfbeelding(bestand, PlaatjeGrens);
    ASSERT_EQ(beeld.size(), QSize(125, 125));
    EXPECT_EQ(PixelAt(beeld, 0, 0), rood);
    EXPECT_EQ(PixelAt(beeld, 124, 124), rood);
    const int rode = TestSupport::CountColour(beeld, rood), zwarte = TestSupport::CountColour(beeld, Black);
    EXPECT_GT(zwarte, 0);
    EXPECT_EQ(rode + zwarte, 125 * 125);
    EXPECT_EQ(QrTest::Lees(bestand), Url);
}

TEST(QrLibTeken, ModulesAreWholePixelsCentredInTheirQuietZone)
{
    // A hand-made symbol of 2 x 2 modules, dark on the diagonal.
    QrLib::Symbool s;
    s.breedte = 2;
    s.donker = {true, false, false, true};
    const Vb::Color R = RGB(255, 0, 0);
    // 2 modules + a zone of 1 each side in 9 pixels: modules of 2 pixels, the
    // symbol's 4 pixels centred at (9 - 4) / 2 = 2.
    const QImage beeld = QrLib::Teken(s, 9, 9, R, Black, 1);
    const std::vector<std::string> verwacht = {
        "rrrrrrrrr", //
        "rrrrrrrrr", //
        "rrzzrrrrr", //
        "rrzzrrrrr", //
        "rrrrzzrrr", //
        "rrrrzzrrr", //
        "rrrrrrrrr", //
        "rrrrrrrrr", //
        "rrrrrrrrr", //
    };
    EXPECT_EQ(TestSupport::ToRows(beeld, {{'r', R}, {'z', Black}}), verwacht);
    // A margin of pixels round the zone: 9 - 2 * 2 leaves 5 pixels for 4 modules, one pixel each.
    const QImage klein = QrLib::Teken(s, 9, 9, R, Black, 1, 2);
    EXPECT_EQ(TestSupport::CountColour(klein, Black), 2);
    EXPECT_EQ(PixelAt(klein, 3, 3), Black);
    EXPECT_EQ(PixelAt(klein, 4, 4), Black);
    // Never below one pixel a module, nor below the smallest module asked for.
    EXPECT_TRUE(QrLib::Teken(s, 3, 3, R, Black, 1).isNull());
    EXPECT_FALSE(QrLib::Teken(s, 4, 4, R, Black, 1).isNull());
    EXPECT_TRUE(QrLib::Teken(s, 7, 7, R, Black, 1, 0, 2).isNull());
    EXPECT_TRUE(QrLib::Teken(s, 0, 0, R, Black, 1).isNull());
    EXPECT_TRUE(QrLib::Teken(s, 100000, 100000, R, Black, 1).isNull());
}

// Sixteen digits at level L: version 1, 21 modules. At 150 pixels with the
// standard quiet zone of four modules each side, 150 / (21 + 8) gives modules
// of 5 pixels: a symbol of 105 pixels, and the 45 pixels left over split 22
// left and above, 23 right and below.
TEST_F(QrLibTest, TheCodeFillsItsSquareWithinTheStandardQuietZone)
{
    ASSERT_EQ(breedte(Cijfers, 0, QrLib::Numeriek), 21);
    const QString bestand = pad(QStringLiteral("vijf"));
    ASSERT_EQ(full(Cijfers, 0, QrLib::Numeriek, 150, bestand), QrLib::Gelukt);
    const QImage beeld = Beeldlezer::LeesAfbeelding(bestand, PlaatjeGrens);
    ASSERT_EQ(beeld.size(), QSize(150, 150));
    EXPECT_EQ(QrTest::Lees(bestand), Cijfers);
    // Areas of one colour: the quiet zone, white, 22 pixels above and left and
    // 23 below and right; the top-left finder pattern from its corner at
    // (22, 22): its top edge seven modules of 5 pixels, the light separator
    // after it, the light ring one module in, the dark centre two modules in;
    // the top edges of the other two finder patterns, which end on the
    // symbol's last pixel, 126, each with the separator before it.
    const struct {
        QRect vlak;
        Vb::Color kleur;
    } vlakken[] = {
        {{0, 0, 150, 22}, White},  {{0, 0, 22, 150}, White},   {{0, 127, 150, 23}, White}, {{127, 0, 23, 150}, White},
        {{22, 22, 35, 5}, Black},  {{57, 22, 5, 5}, White},    {{27, 27, 25, 5}, White},   {{32, 32, 15, 15}, Black},
        {{92, 22, 35, 5}, Black},  {{87, 22, 5, 5}, White},    {{22, 92, 5, 35}, Black},   {{22, 87, 5, 5}, White},
    };
    for (const auto &v : vlakken)
        EXPECT_EQ(TestSupport::CountColour(beeld, v.kleur, v.vlak), v.vlak.width() * v.vlak.height())
            << v.vlak.x() << "," << v.vlak.y() << " " << v.vlak.width() << "x" << v.vlak.height();
    // The window's ninth argument is not read: any number gives the same file.
    const QString ander = pad(QStringLiteral("twintig"));
    ASSERT_EQ(QrLib::FullQRCode(-1, 0, White, 0, Cijfers, 0, QrLib::Numeriek, 0, 20, 150, 150, ander), QrLib::Gelukt);
    QFile a(bestand), b(ander);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(QrLibTest, FastCodeIsTwoHundredSquareWithModulesOfTwoPixelsAtLeast)
{
    const QString bestand = pad(QStringLiteral("snel"));
    ASSERT_EQ(QrLib::FastQRCode(Euro, bestand), QrLib::Gelukt);
    const QImage beeld = Beeldlezer::LeesAfbeelding(bestand, PlaatjeGrens);
    ASSERT_EQ(beeld.size(), QSize(200, 200));
    EXPECT_EQ(PixelAt(beeld, 0, 0), White);
    EXPECT_EQ(QrTest::Lees(bestand), Euro);
    // A text whose modules would be narrower than two pixels is refused.
    const QString lang(800, QLatin1Char('x'));
    EXPECT_EQ(QrLib::FastQRCode(lang, pad(QStringLiteral("lang"))), QrLib::TeGroot);
    EXPECT_FALSE(QFileInfo::exists(pad(QStringLiteral("lang"))));
}

TEST_F(QrLibTest, AFailingCallLeavesTheFileAsItWas)
{
    const QString bestand = pad(QStringLiteral("oud"));
    ASSERT_EQ(full(Url, 0, QrLib::Automatisch, 150, bestand), QrLib::Gelukt);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray oud = f.readAll();
    f.close();

    EXPECT_EQ(full(QString(), 0, QrLib::Automatisch, 150, bestand), QrLib::GeenTekst);
    EXPECT_EQ(QrLib::FastQRCode(QString(), bestand), QrLib::GeenTekst);
    // 1000 characters need more than 100 modules: less than a pixel each at 100 pixels.
    EXPECT_EQ(full(QString(1000, QLatin1Char('a')), 3, QrLib::Bytes, 100, bestand), QrLib::TeGroot);
    // More than any symbol holds.
    EXPECT_EQ(full(QString(8000, QLatin1Char('a')), 0, QrLib::Bytes, 150, bestand), QrLib::TeGroot);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oud);
    f.close();

    // A missing folder, a folder in the file's place.
    EXPECT_EQ(full(Url, 0, QrLib::Automatisch, 150, dir.filePath(QStringLiteral("geen/map.bmp"))),
              QrLib::NietGeschreven);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("map.bmp")));
    EXPECT_EQ(full(Url, 0, QrLib::Automatisch, 150, dir.filePath(QStringLiteral("map.bmp"))), QrLib::NietGeschreven);
    // Nothing but the first file and that folder is left behind (no temporary files).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("map.bmp"), QStringLiteral("oud.bmp")}));
}

TEST_F(QrLibTest, NeverWritesThroughASymbolicLink)
{
    const QString doel = pad(QStringLiteral("elders"));
    {
        QFile f(doel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("niet overschrijven");
    }
    const QString link = pad(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(doel, link));
    EXPECT_EQ(full(Url, 0, QrLib::Automatisch, 150, link), QrLib::NietGeschreven);
    EXPECT_EQ(QrLib::FastQRCode(Url, link), QrLib::NietGeschreven);
    EXPECT_FALSE(Files::WriteWhole(link, "x"));
    QFile f(doel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("niet overschrijven"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(QrLibTest, FixedArgumentsKeepTheirMeaning)
{
    // Not case-sensitive: the text is written in capitals.
    const QString bestand = pad(QStringLiteral("hoofdletters"));
    ASSERT_EQ(QrLib::FullQRCode(0, 0, White, 0, QStringLiteral("kaart"), 0, QrLib::Alfanumeriek, 0, 5, 150, 150,
                                bestand),
              QrLib::Gelukt);
    EXPECT_EQ(QrTest::Lees(bestand), QStringLiteral("KAART"));
    // A version asked for is the smallest one used.
    const auto v5 = QrLib::Codeer(QStringLiteral("1"), 0, QrLib::Numeriek, 5);
    ASSERT_TRUE(v5);
    EXPECT_EQ(v5->breedte, 17 + 4 * 5);
    // A larger quiet zone leaves more background round the code.
    const auto s = QrLib::Codeer(Cijfers, 0, QrLib::Numeriek);
    ASSERT_TRUE(s);
    const QImage smal = QrLib::Teken(*s, 150, 150, White, Black, 1);
    const QImage breed = QrLib::Teken(*s, 150, 150, White, Black, 20);
    auto eersteZwarteRij = [](const QImage &img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (PixelAt(img, x, y) == Black)
                    return y;
        return -1;
    };
    EXPECT_LT(eersteZwarteRij(smal), eersteZwarteRij(breed));
    EXPECT_EQ(QrTest::Lees(breed), Cijfers);
}

} // namespace
