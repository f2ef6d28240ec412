// The rainbow text without its window: five random draws per character in a
// fixed order, the sixteen standard colours, and the per-character wrap at a
// fixed line pitch.
#include "ShadowPixels.h"

#include "modules/Algemeen.h"
#include "platform/Willekeur.h"
#include "textmakers/kern/RegenboogTekst.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
// alone, each laid out until the lines lie two ems of the largest size and 50
// pixels below the area, where no glyph reaches up into it any more: the
// picture the kept fonts and the characters left out below the area must
// give pixel for pixel. The characters after still take their draws.
// The font system forgets fonts no one holds once it holds many: the tests
// hold every font their surfaces print in, so that it is not made again and again.
void Vasthouden(const Vb::FontSpec &font)
{
    static std::map<QString, QFontMetrics> gehouden;
    const QFont f = font.toQFont();
    if (gehouden.try_emplace(f.key(), f).first->second.height() <= 0)
        ADD_FAILURE() << "no font";
}

void TekenLetterVoorLetter(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak, double tot = -1)
{
    pic.Cls();
    pic.FontTransparent = true;
    pic.CurrentX = RegenboogTekst::Kantlijn;
    pic.CurrentY = RegenboogTekst::Kantlijn;
    if (tot < 0)
        tot = pic.heightPx() + 2 * Vb::PointsToPixels(std::max(opmaak.MinimaleGrootte, opmaak.MaximaleGrootte)) + 50;
    for (const QString &ch : Algemeen::Tekens(tekst)) {
        const Letter l = RegenboogTekst::KiesLetter(opmaak.Lettertypen, opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
        if (pic.CurrentY >= tot)
            continue;
        pic.Font.Name = l.Naam;
        pic.Font.Bold = l.Vet;
        pic.Font.Italic = l.Schuin;
        pic.Font.Size = l.Grootte;
        pic.ForeColor = RegenboogTekst::StandaardKleur(l.Kleur);
        Vasthouden(pic.Font);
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

// A text of n characters, `stukken` over and over.
QString Herhaal(const QString &stukken, qsizetype n)
{
    const QStringList tekens = Algemeen::Tekens(stukken);
    QString tekst;
    for (qsizetype i = 0; i < n; ++i)
        tekst += tekens.at(i % tekens.size());
    return tekst;
}

// A text of n characters: letters, digits, signs, accented capitals, a
// character outside 16 bits and one no face here has.
QString LangeTekst(qsizetype n)
{
    return Herhaal(QString::fromUtf8("Voorbeeld van regenboogtekst, 0123456789! ÅÉÑÖçŷ \xF0\x9F\x98\x80 ж 漢 "), n);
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

// The window's line pitch: the height of "A" in Arial 20.
double VenstersRegel()
{
    Vb::Surface s = WitVlak(10, 10, Vb::vbPixels, Vb::FontSpec{QStringLiteral("Arial"), 20});
    return s.TextHeight(QStringLiteral("A"));
}

TEST_F(RegenboogTest, TheLongestTextsAtTheLargestSizesGiveThePixelsOfAFontPerCharacter)
{
    // 32 767 characters (the text field's limit), the window's pitch, at the
    // smallest and largest sizes the lists offer.
    const QString eigen = Herhaal(QStringLiteral("Voorbeeld van regenboogtekst "), 32767);
    const QString gemengd = LangeTekst(32767);
    struct Geval {
        std::int16_t min, max;
        int reserve;
        const QString &tekst;
    } gevallen[] = {
        {20, 80, 20, eigen}, {80, 80, 20, eigen},   {50, 80, 20, eigen}, {20, 50, 20, eigen},
        {20, 20, 20, eigen}, {20, 80, 20, gemengd}, {80, 80, 250, gemengd}, {20, 30, 20, gemengd},
    };
    RegenboogTekst::Letterkast kast; // one kast for all, as the window keeps its own
    for (const Geval &g : gevallen) {
        const Opmaak opmaak{Vier, g.min, g.max, g.reserve, VenstersRegel()};
        const std::vector<float> reeks = Trekkingen(32767, unsigned(g.min * 100 + g.max + g.reserve));
        Vb::Surface vroeger = tekenvlak(), nu = tekenvlak();
        Willekeur::ZetReeks(reeks);
        TekenLetterVoorLetter(vroeger, g.tekst, opmaak);
        ASSERT_EQ(Willekeur::Resterend(), 1);
        Willekeur::ZetReeks(reeks);
        RegenboogTekst::Teken(nu, g.tekst, opmaak, kast);
        EXPECT_EQ(Willekeur::Resterend(), 1) << g.min << "-" << g.max;
        EXPECT_EQ(nu.image(), vroeger.image()) << g.min << "-" << g.max;
        EXPECT_GT(TestSupport::CountColour(nu.image().copy(0, 150, 544, 48), Wit), 0);
        EXPECT_LT(TestSupport::CountColour(nu.image().copy(0, 150, 544, 48), Wit), 544 * 48);
    }
}

TEST_F(RegenboogTest, AccentsOfCharactersOnLinesBelowTheAreaReachUpIntoIt)
{
    // Tall accented capitals, few to a line and lines a few pixels apart: the
    // lines just below the area hold characters whose accents rise above
    // their cells into it, at the largest size and at every size of the lists.
    const QString tekst = Herhaal(QString::fromUtf8("ǺÅÊÉÑÖÜ"), 1200);
    struct Geval {
        std::int16_t min, max;
        double regel;
    } gevallen[] = {{80, 80, 5}, {20, 80, 1}, {20, 80, 3}};
    for (const Geval &g : gevallen) {
        const Opmaak opmaak{Vier, g.min, g.max, 330, g.regel};
        const std::vector<float> reeks = Trekkingen(1200, unsigned(g.regel));
        Vb::Surface vroeger = tekenvlak(), afgekapt = tekenvlak(), nu = tekenvlak();
        Willekeur::ZetReeks(reeks);
        TekenLetterVoorLetter(vroeger, tekst, opmaak);
        Willekeur::ZetReeks(reeks);
        TekenLetterVoorLetter(afgekapt, tekst, opmaak, 198); // no line below the area
        ASSERT_NE(afgekapt.image(), vroeger.image()) << g.regel;
        Willekeur::ZetReeks(reeks);
        RegenboogTekst::Teken(nu, tekst, opmaak);
        EXPECT_EQ(nu.image(), vroeger.image()) << g.regel;
        EXPECT_EQ(Willekeur::Resterend(), 1);
    }
}

// Every face of the window in every style at these pixel heights, each
// character of a set printed in a kast's font as the surface's own Print
// prints it: glyph, width, ascent and cell height (the cells are filled).
void DrukZoalsPrint(const std::vector<int> &hoogtes)
{
    // Letters, digits, signs, tall accents and a space; at some heights also
    // characters that go through the text layout: one some faces lack, one
    // no face here has, one outside 16 bits, a lone accent, a soft hyphen, a tab.
    const QStringList gewoon = Algemeen::Tekens(QString::fromUtf8("AWgjy0!ÅÉǺçŷ -"));
    const QStringList bijzonder = gewoon + Algemeen::Tekens(QString::fromUtf8("ж漢\xF0\x9F\x98\x80\u0301\u00AD\t"));
    RegenboogTekst::Letterkast kast;
    for (int gezicht = 0; gezicht < 4; ++gezicht)
        for (int stijl = 0; stijl < 4; ++stijl)
            for (int pixels : hoogtes) {
                // The draws: this face, bold and italic as the style says, a size
                // between 1 and 300 points that gives this pixel height, black.
                const double punten = pixels * 0.75;
                const float vet = (stijl & 1) ? 0.25f : 0.75f, schuin = (stijl & 2) ? 0.25f : 0.75f;
                const float grootte = float((punten - 1) / 299);
                const QStringList &tekens = (pixels == 9 || pixels == 40 || pixels == 80) ? bijzonder : gewoon;
                const int breed = int(tekens.size()) * pixels * 3 / 2 + 20, hoog = pixels * 2 + 20;
                Vb::Surface vroeger(breed, hoog, Wit), nu(breed, hoog, Wit);
                for (Vb::Surface *s : {&vroeger, &nu}) {
                    s->FontTransparent = false;
                    s->BackColor = RGB(255, 255, 0);
                    s->CurrentX = 10;
                    s->CurrentY = pixels / 2 + 5;
                }
                vroeger.Font = Vb::FontSpec{Vier[gezicht], punten, (stijl & 1) != 0, (stijl & 2) != 0};
                for (const QString &ch : tekens) {
                    vroeger.Print(ch, false);
                    Willekeur::ZetReeks({(float(gezicht) + 0.5f) / 4, vet, schuin, grootte, 0.0f});
                    RegenboogTekst::PrintRegenboogLetter(nu, ch, {Vier, 1, 300, -100000, 0}, kast);
                    ASSERT_EQ(Vb::PointsToPixels(nu.Font.Size), pixels);
                }
                ASSERT_EQ(nu.image(), vroeger.image()) << Vier[gezicht].toStdString() << " style " << stijl
                                                       << ", " << pixels << " pixels";
            }
}

TEST_F(RegenboogTest, TheKastPrintsAsTheSurfacePrintsAtTheHintedHeights)
{
    // Up to 64 pixels, in steps; the lists' sizes start at 27.
    std::vector<int> hoogtes;
    for (int pixels = 1; pixels < 27; pixels += 4)
        hoogtes.push_back(pixels);
    for (int pixels = 27; pixels <= 64; pixels += 3)
        hoogtes.push_back(pixels);
    hoogtes.push_back(64);
    DrukZoalsPrint(hoogtes);
}

TEST_F(RegenboogTest, TheKastPrintsAsTheSurfacePrintsAtEveryLargerHeightOfTheLists)
{
    // Every height from 65 pixels to the lists' 80 points (107 pixels), and one beyond.
    std::vector<int> hoogtes;
    for (int pixels = 65; pixels <= 107; ++pixels)
        hoogtes.push_back(pixels);
    hoogtes.push_back(150);
    DrukZoalsPrint(hoogtes);
}

TEST_F(RegenboogTest, EveryFacePrintsEachPrintableAsciiCharacterAloneAsTheGlyphOfItsOwnTable)
{
    // What the kast takes for granted for these characters, checked for the
    // window's faces in every style at a hinted height and at an outline height.
    for (const QString &naam : Vier)
        for (int stijl = 0; stijl < 4; ++stijl)
            for (int pixels : {30, 80}) {
                const QFont font = Vb::MakePixelFont(naam, pixels, (stijl & 1) != 0, (stijl & 2) != 0);
                const QRawFont eigen = QRawFont::fromFont(font);
                ASSERT_TRUE(eigen.isValid());
                for (char16_t c = 0x20; c <= 0x7E; ++c) {
                    const QString ch(QChar{c});
                    const QList<quint32> glyph = eigen.glyphIndexesForString(ch);
                    ASSERT_EQ(glyph.size(), 1);
                    EXPECT_NE(glyph.front(), 0u) << naam.toStdString() << " " << char(c);
                    QTextLayout layout(ch, font);
                    layout.beginLayout();
                    const QTextLine regel = layout.createLine();
                    layout.endLayout();
                    const QList<QGlyphRun> runs = layout.glyphRuns();
                    ASSERT_EQ(runs.size(), 1) << naam.toStdString() << " " << char(c);
                    EXPECT_EQ(runs.front().glyphIndexes(), glyph) << naam.toStdString() << " " << char(c);
                    EXPECT_EQ(runs.front().positions().front().x(), 0);
                    EXPECT_EQ(runs.front().rawFont().familyName(), eigen.familyName());
                    EXPECT_EQ(runs.front().rawFont().styleName(), eigen.styleName());
                    EXPECT_EQ(qRound(regel.horizontalAdvance()), qRound(eigen.advancesForGlyphIndexes(glyph).front().x()))
                        << naam.toStdString() << " " << char(c) << " " << pixels;
                }
            }
}

TEST_F(RegenboogTest, OneTextInEveryFontOfTheListsMakesEachOnceAndTheNextTextNone)
{
    // One character in each face, style and pixel height of 20 to 80 points
    // (81 heights, 1 296 fonts), all on the first line (a pitch of 0).
    std::vector<float> reeks;
    for (int gezicht = 0; gezicht < 4; ++gezicht)
        for (int stijl = 0; stijl < 4; ++stijl)
            for (int pixels = 27; pixels <= 107; ++pixels) {
                // Points that round to this height, drawn between 20 and 80.
                const float r = float((pixels * 0.75 - 20) / 60);
                reeks.insert(reeks.end(), {(float(gezicht) + 0.5f) / 4, (stijl & 1) ? 0.25f : 0.75f,
                                           (stijl & 2) ? 0.25f : 0.75f, std::clamp(r + 0.0001f, 0.0f, 0.99999f), 0.0f});
            }
    const QString tekst = Herhaal(QStringLiteral("o"), 1296);
    const Opmaak opmaak{Vier, 20, 80, 20, 0};
    RegenboogTekst::Letterkast kast;
    Vb::Surface s = tekenvlak();
    Willekeur::ZetReeks(reeks);
    RegenboogTekst::Teken(s, tekst, opmaak, kast);
    ASSERT_EQ(Willekeur::Resterend(), 0);
    EXPECT_EQ(kast.AantalGemaakt(), 1296); // every font made once: the kast was not emptied on the way
    Willekeur::ZetReeks(reeks);
    RegenboogTekst::Teken(s, tekst, opmaak, kast);
    EXPECT_EQ(kast.AantalGemaakt(), 1296);
}

TEST_F(RegenboogTest, FontsMadeAheadAreTheOnesATextAsksFor)
{
    RegenboogTekst::Letterkast kast;
    // A few at a time, until every face, style and height of 20 to 80 points is there.
    int keer = 0;
    while (kast.MaakVooruit(Vier, 20, 80, 100) > 0)
        ++keer;
    EXPECT_EQ(keer, 13);
    EXPECT_EQ(kast.AantalGemaakt(), 1296);
    EXPECT_EQ(kast.MaakVooruit(Vier, 20, 80, 100), 0);
    // A long text at those sizes finds them all and prints as with fonts of its own.
    const QString tekst = LangeTekst(3000);
    const std::vector<float> reeks = Trekkingen(3000, 11);
    const Opmaak opmaak{Vier, 20, 80, 20, 27};
    Vb::Surface vooruit = tekenvlak(), eigen = tekenvlak();
    Willekeur::ZetReeks(reeks);
    RegenboogTekst::Teken(vooruit, tekst, opmaak, kast);
    EXPECT_EQ(kast.AantalGemaakt(), 1296);
    Willekeur::ZetReeks(reeks);
    RegenboogTekst::Teken(eigen, tekst, opmaak);
    EXPECT_EQ(vooruit.image(), eigen.image());
    // Sizes whose fonts would not all fit in the kast are not made ahead.
    EXPECT_EQ(kast.MaakVooruit(Vier, 1, 2160, 100), 0);
    EXPECT_EQ(kast.AantalGemaakt(), 1296);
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
