// The rainbow text without its window: five random draws per character in a
// fixed order, the sixteen standard colours, and the per-character wrap at a
// fixed line pitch.
#include "ShadowPixels.h"

#include "modules/Algemeen.h"
#include "platform/Willekeur.h"
#include "textmakers/kern/RegenboogTekst.h"

#include <gtest/gtest.h>

#include <set>

using namespace ShadowTest;
using RegenboogTekst::Letter;
using RegenboogTekst::Opmaak;
using Vb::RGB;

namespace {

const QStringList Vier = {QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                          QStringLiteral("Comic Sans MS"), QStringLiteral("Arial")};

class RegenboogTest : public ::testing::Test {
protected:
    void TearDown() override { Willekeur::ZetReeks({}); }
};

TEST_F(RegenboogTest, FiveDrawsGiveFaceBoldItalicSizeAndColourInThatOrder)
{
    struct Geval {
        std::vector<float> reeks;
        const char *naam;
        bool vet, schuin;
        double grootte;
        int kleur;
    } gevallen[] = {
        {{0.0f, 0.3f, 0.7f, 0.5f, 0.0f}, "Times New Roman", true, false, 25, 0},
        {{0.25f, 0.5f, 0.49f, 0.0f, 0.99999994f}, "Courier New", false, true, 20, 14},
        {{0.5f, 0.0f, 0.0f, 0.99f, 0.5f}, "Comic Sans MS", true, true, 29.9, 7},
        {{0.99999994f, 0.9f, 0.9f, 0.25f, 1.0f}, "Arial", false, false, 22.5, 14}, // 1 is not a draw: just below
        {{0.7499f, 0.4999f, 0.5f, 0.1f, 0.0667f}, "Comic Sans MS", true, false, 21, 1},
        {{0.2499f, 0.5f, 0.5f, 0.75f, 0.9333f}, "Times New Roman", false, false, 27.5, 13},
    };
    for (const Geval &g : gevallen) {
        std::vector<float> reeks = g.reeks;
        reeks.push_back(0.123f); // the next character's first draw
        Willekeur::ZetReeks(reeks);
        const Letter l = RegenboogTekst::KiesLetter(Vier, 20, 30);
        EXPECT_EQ(Willekeur::Resterend(), 1) << g.naam;
        EXPECT_EQ(l.Naam, QString::fromUtf8(g.naam));
        EXPECT_EQ(l.Vet, g.vet) << g.naam;
        EXPECT_EQ(l.Schuin, g.schuin) << g.naam;
        EXPECT_NEAR(l.Grootte, g.grootte, 1e-5) << g.naam;
        EXPECT_EQ(l.Kleur, g.kleur) << g.naam;
    }
}

TEST_F(RegenboogTest, BrightWhiteNeverOccursAndTheOtherFifteenDo)
{
    Willekeur::ZetReeks({});
    std::set<int> kleuren, namen;
    for (int i = 0; i < 3000; ++i) {
        const Letter l = RegenboogTekst::KiesLetter(Vier, 20, 80);
        kleuren.insert(l.Kleur);
        namen.insert(int(Vier.indexOf(l.Naam)));
        ASSERT_GE(l.Grootte, 20);
        ASSERT_LT(l.Grootte, 80);
    }
    EXPECT_EQ(kleuren, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(namen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RegenboogTest, TheSixteenStandardColours)
{
    const Vb::Color kleuren[16] = {RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),     RGB(0, 128, 128),
                                   RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0),   RGB(192, 192, 192),
                                   RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),     RGB(0, 255, 255),
                                   RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0),   RGB(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(RegenboogTekst::StandaardKleur(i), kleuren[i]) << i;
}

TEST_F(RegenboogTest, EqualSmallestAndLargestSizeGiveEveryCharacterThatSize)
{
    for (float r : {0.0f, 0.3f, 0.99999994f}) {
        Willekeur::ZetReeks({0.1f, 0.1f, 0.1f, r, 0.1f});
        EXPECT_EQ(RegenboogTekst::KiesLetter(Vier, 44, 44).Grootte, 44);
    }
}

// A white drawing area of the window's inner size, in pixels.
Vb::Surface tekenvlak() { return WitVlak(544, 198, Vb::vbPixels, Vb::FontSpec{QStringLiteral("Arial"), 20}); }

TEST_F(RegenboogTest, ACharacterIsPrintedWithItsDrawsAtTheCurrentPosition)
{
    Vb::Surface s = tekenvlak();
    s.CurrentX = 10;
    s.CurrentY = 10;
    // Comic Sans MS, bold, not italic, size 25, colour 12 (bright red).
    Willekeur::ZetReeks({0.5f, 0.0f, 0.9f, 0.5f, 0.81f});
    RegenboogTekst::Letterkast kast;
    RegenboogTekst::PrintRegenboogLetter(s, QStringLiteral("W"), {Vier, 20, 30, 20, 27}, kast);
    EXPECT_EQ(Willekeur::Resterend(), 0);
    EXPECT_EQ(s.Font, (Vb::FontSpec{QStringLiteral("Comic Sans MS"), 25, true}));
    EXPECT_EQ(s.ForeColor, RGB(255, 0, 0));
    // No antialiasing: the character's pixels are all of its colour, just where it stands alone.
    const QImage alleen = Alleen(s, QStringLiteral("W"), 10, 10);
    EXPECT_EQ(Omvang(s.image(), [](Vb::Color c) { return c != Wit; }), Omvang(alleen, 0));
    EXPECT_EQ(TestSupport::CountColour(s.image(), RGB(255, 0, 0)), TestSupport::CountColour(alleen, 0));
    EXPECT_EQ(s.CurrentX, 10 + s.TextWidth(QStringLiteral("W")));
    EXPECT_EQ(s.CurrentY, 10);
}

TEST_F(RegenboogTest, TheLineBreaksAfterTheCharacterThatCrossesTheMargin)
{
    // One face of fixed width, every draw 0: Courier New bold italic at the smallest size, black.
    Vb::Surface s = tekenvlak();
    s.Font = Vb::FontSpec{QStringLiteral("Courier New"), 20, true, true};
    const double w = s.TextWidth(QStringLiteral("M"));
    ASSERT_GT(w, 8);
    // The margin (reserve + 10 from the right edge) falls in the middle of the fourth character.
    const int reserve = int(544 - 10 - 10 - 3.5 * w);
    const double pitch = 31;
    const Opmaak opmaak{{QStringLiteral("Courier New")}, 20, 20, reserve, pitch};
    Willekeur::ZetReeks(std::vector<float>(5 * 9, 0.0f));
    s.CurrentX = 10;
    s.CurrentY = 10;
    const QPointF verwacht[9] = {{10 + w, 10},         {10 + 2 * w, 10},     {10 + 3 * w, 10},
                                 {10, 10 + pitch},     {10 + w, 10 + pitch}, {10 + 2 * w, 10 + pitch},
                                 {10 + 3 * w, 10 + pitch}, {10, 10 + 2 * pitch}, {10 + w, 10 + 2 * pitch}};
    RegenboogTekst::Letterkast kast;
    for (int i = 0; i < 9; ++i) {
        RegenboogTekst::PrintRegenboogLetter(s, QStringLiteral("M"), opmaak, kast);
        EXPECT_EQ(QPointF(s.CurrentX, s.CurrentY), verwacht[i]) << "after character " << i + 1;
    }
    // The fourth character stands on the first line, past the margin.
    const QRect eersteRegel = Omvang(s.image().copy(0, 0, 544, 10 + int(pitch)), 0);
    EXPECT_GT(eersteRegel.right(), 544 - reserve - 10);
    EXPECT_LE(eersteRegel.right(), 10 + 4 * w);
    EXPECT_EQ(Willekeur::Resterend(), 0);
}

TEST_F(RegenboogTest, AWideReserveWrapsAfterAlmostEveryCharacter)
{
    Vb::Surface s = tekenvlak();
    Willekeur::ZetReeks(std::vector<float>(5 * 20, 0.0f));
    RegenboogTekst::Teken(s, QStringLiteral("abcdefghijklmnopqrst"), {{QStringLiteral("Arial")}, 30, 30, 500, 20});
    // A reserve of 510 pixels leaves 24 of 544: at most two characters to a line.
    EXPECT_GE(s.CurrentY, 10 + 9 * 20);
}

TEST_F(RegenboogTest, TheTextRunsOnFromCharacterToCharacter)
{
    Vb::Surface s = tekenvlak();
    s.Line(0, 0, 100, 100, 0, Vb::Surface::FilledBox); // an earlier result goes
    // "a": Arial, not bold, italic, 30, blue (9); "b": Times New Roman, bold, not italic, 20, green (2).
    Willekeur::ZetReeks({0.8f, 0.6f, 0.1f, 1.0f, 0.61f, 0.1f, 0.1f, 0.9f, 0.0f, 0.14f});
    RegenboogTekst::Teken(s, QStringLiteral("ab"), {Vier, 20, 30, 20, 27});
    EXPECT_EQ(Willekeur::Resterend(), 0);

    Vb::Surface a = tekenvlak(), b = tekenvlak();
    a.Font = Vb::FontSpec{QStringLiteral("Arial"), 30, false, true};
    b.Font = Vb::FontSpec{QStringLiteral("Times New Roman"), 20, true};
    const QImage alleenA = Alleen(a, QStringLiteral("a"), 10, 10);
    const QImage alleenB = Alleen(b, QStringLiteral("b"), 10 + a.TextWidth(QStringLiteral("a")), 10);
    EXPECT_EQ(TestSupport::CountColour(s.image(), RGB(0, 0, 255)), TestSupport::CountColour(alleenA, 0));
    EXPECT_EQ(Omvang(s.image(), RGB(0, 0, 255)), Omvang(alleenA, 0));
    EXPECT_EQ(Omvang(s.image(), RGB(0, 128, 0)), Omvang(alleenB, 0));
    EXPECT_EQ(TestSupport::CountColour(s.image(), Wit) + TestSupport::CountColour(s.image(), RGB(0, 0, 255)) +
                  TestSupport::CountColour(s.image(), RGB(0, 128, 0)),
              544 * 198);
}

TEST_F(RegenboogTest, AnEmptyTextClearsTheAreaAndDrawsNothing)
{
    Vb::Surface s = tekenvlak();
    s.Line(0, 0, 100, 100, 0, Vb::Surface::FilledBox);
    Willekeur::ZetReeks({0.5f});
    RegenboogTekst::Teken(s, QString(), {Vier, 20, 30, 20, 27});
    EXPECT_EQ(TestSupport::CountColour(s.image(), Wit), 544 * 198);
    EXPECT_EQ(Willekeur::Resterend(), 1);
}

TEST_F(RegenboogTest, CharactersAreWholeCharactersAndSpacesCount)
{
    EXPECT_EQ(Algemeen::Tekens(QString()), QStringList());
    EXPECT_EQ(Algemeen::Tekens(QStringLiteral("a b")),
              (QStringList{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b")}));
    const QString lach = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character outside 16 bits
    EXPECT_EQ(Algemeen::Tekens(QStringLiteral("a") + lach + QStringLiteral("b")),
              (QStringList{QStringLiteral("a"), lach, QStringLiteral("b")}));
}

// Every character printed by the surface's own Print in a font made for it
// alone, each laid out whether it shows or not: the picture the kept fonts
// and the characters left out below the area must give pixel for pixel.
void TekenLetterVoorLetter(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak)
{
    pic.Cls();
    pic.FontTransparent = true;
    pic.CurrentX = RegenboogTekst::Kantlijn;
    pic.CurrentY = RegenboogTekst::Kantlijn;
    for (const QString &ch : Algemeen::Tekens(tekst)) {
        const Letter l = RegenboogTekst::KiesLetter(opmaak.Lettertypen, opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
        pic.Font.Name = l.Naam;
        pic.Font.Bold = l.Vet;
        pic.Font.Italic = l.Schuin;
        pic.Font.Size = l.Grootte;
        pic.ForeColor = RegenboogTekst::StandaardKleur(l.Kleur);
        pic.Print(ch, false);
        if (pic.CurrentX + opmaak.Reserve + 10 > pic.ScaleWidth()) {
            pic.CurrentY = pic.CurrentY + opmaak.RegelHoogte;
            pic.CurrentX = RegenboogTekst::Kantlijn;
        }
    }
}

// Five draws for each of n characters, spread over [0, 1) from a seed, and one more.
std::vector<float> Trekkingen(qsizetype n, unsigned zaad)
{
    std::vector<float> r;
    for (qsizetype i = 0; i < 5 * n + 1; ++i) {
        zaad = zaad * 1103515245u + 12345u;
        r.push_back(float((zaad >> 8) % 100000) / 100000.0f);
    }
    return r;
}

// A text of n characters: letters, digits, signs, accented capitals, a
// character outside 16 bits and one no face here has.
QString LangeTekst(qsizetype n)
{
    const QString stukken = QString::fromUtf8("Voorbeeld van regenboogtekst, 0123456789! ÅÉÑÖçŷ \xF0\x9F\x98\x80 ж 漢 ");
    QString tekst;
    while (Algemeen::Tekens(tekst).size() < n)
        tekst += stukken;
    return Algemeen::Tekens(tekst).mid(0, n).join(QString());
}

TEST_F(RegenboogTest, KeptFontsAndTheCharactersLeftOutBelowGiveThePixelsOfAFontPerCharacter)
{
    struct Geval {
        const char *naam;
        qsizetype tekens;
        std::int16_t min, max;
        int reserve;
        double regel;
    } gevallen[] = {
        {"the window's own text", 28, 20, 30, 20, 31},
        {"far beyond the area", 700, 20, 30, 20, 31},
        {"the whole range of the lists", 500, 20, 80, 100, 31},
        {"one size", 300, 44, 44, 300, 31},
        {"tiny characters, many to a line", 900, 1, 6, 20, 31},
        {"huge characters, one to a line", 40, 150, 400, 20, 31},
        {"lines closer than the characters", 400, 30, 60, 20, 6},
    };
    for (const Geval &g : gevallen) {
        const QString tekst = LangeTekst(g.tekens);
        const Opmaak opmaak{Vier, g.min, g.max, g.reserve, g.regel};
        const std::vector<float> reeks = Trekkingen(g.tekens, unsigned(g.tekens));
        Vb::Surface vroeger = tekenvlak(), nu = tekenvlak();
        Willekeur::ZetReeks(reeks);
        TekenLetterVoorLetter(vroeger, tekst, opmaak);
        ASSERT_EQ(Willekeur::Resterend(), 1) << g.naam;
        Willekeur::ZetReeks(reeks);
        RegenboogTekst::Teken(nu, tekst, opmaak);
        EXPECT_EQ(Willekeur::Resterend(), 1) << g.naam; // every character took its five draws
        EXPECT_EQ(nu.image(), vroeger.image()) << g.naam;
        EXPECT_GT(544 * 198 - TestSupport::CountColour(nu.image(), Wit), 500) << g.naam;
    }
}

TEST_F(RegenboogTest, OneKastServesStartAfterStart)
{
    // The same kast for three layouts, each against a kast of its own.
    RegenboogTekst::Letterkast kast;
    const Opmaak opmaak{Vier, 20, 40, 20, 31};
    for (unsigned zaad : {1u, 2u, 3u}) {
        const QString tekst = LangeTekst(300);
        const std::vector<float> reeks = Trekkingen(300, zaad);
        Vb::Surface gedeeld = tekenvlak(), eigen = tekenvlak();
        Willekeur::ZetReeks(reeks);
        RegenboogTekst::Teken(gedeeld, tekst, opmaak, kast);
        Willekeur::ZetReeks(reeks);
        RegenboogTekst::Teken(eigen, tekst, opmaak);
        EXPECT_EQ(gedeeld.image(), eigen.image()) << zaad;
    }
}

TEST_F(RegenboogTest, UsableSizesAreWholeAfterRoundingAndWithinTheLargestFont)
{
    for (double ja : {1.0, 0.6, 20.0, 80.0, 2160.0})
        EXPECT_TRUE(RegenboogTekst::BruikbareGrootte(ja)) << ja;
    for (double nee : {0.0, 0.4, 0.5, -4.0, 2160.5, 5000.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(RegenboogTekst::BruikbareGrootte(nee)) << nee;
}

} // namespace
