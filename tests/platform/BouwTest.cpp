// What the windows build alike: the scroll bar's two notifications, the
// colour-slider group, the spacing of small bold numbers, the random numbers,
// the font list and the number reader of typed whole numbers.
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Lettertypen.h"
#include "platform/Vb.h"
#include "platform/Willekeur.h"

#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a bar reported, with the value it held at that moment.
struct Melding {
    char soort; // 'S' scroll, 'C' change
    int waarde;
    int gelezen; // value() inside the handler
    bool operator==(const Melding &) const = default;
};

struct Luisteraar {
    std::vector<Melding> meldingen;
    explicit Luisteraar(VbScrollBar *s)
    {
        QObject::connect(s, &VbScrollBar::Scroll, s, [this, s](int v) { meldingen.push_back({'S', v, s->value()}); });
        QObject::connect(s, &VbScrollBar::Change, s, [this, s](int v) { meldingen.push_back({'C', v, s->value()}); });
    }
};

QPoint duimMidden(const VbScrollBar &s) { return TestSupport::ScrollBarPart(s, QStyle::SC_ScrollBarSlider).center(); }

} // namespace

TEST(VbScrollBar, ADragScrollsWithTheReachedValueAndChangesOnceAtTheEnd)
{
    VbScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    Luisteraar l(&bar);
    // The steps of a thumb drag as the slider goes through them.
    bar.setSliderDown(true);
    bar.setSliderPosition(30);
    bar.setSliderPosition(45);
    bar.setSliderDown(false);
    EXPECT_EQ(l.meldingen, (std::vector<Melding>{{'S', 30, 30}, {'S', 45, 45}, {'C', 45, 45}}));
}

TEST(VbScrollBar, ADragBackToItsStartChangesNothing)
{
    VbScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setValue(10);
    Luisteraar l(&bar);
    bar.setSliderDown(true);
    bar.setSliderPosition(20);
    bar.setSliderPosition(10);
    bar.setSliderDown(false);
    EXPECT_EQ(l.meldingen, (std::vector<Melding>{{'S', 20, 20}, {'S', 10, 10}}));
}

TEST(VbScrollBar, ArrowsKeysAndCodeOnlyChange)
{
    VbScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    Luisteraar l(&bar);
    bar.setValue(5);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.setValue(16); // the same value: no notification
    EXPECT_EQ(l.meldingen, (std::vector<Melding>{{'C', 5, 5}, {'C', 6, 6}, {'C', 16, 16}}));
}

TEST(VbScrollBar, AMouseDragOnTheThumbScrollsThenChanges)
{
    QWidget venster;
    auto *bar = new VbScrollBar(Qt::Horizontal, &venster);
    bar->setRange(0, 100);
    bar->setGeometry(0, 0, 300, 20);
    venster.resize(300, 20);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    Luisteraar l(bar);
    const QPoint duim = duimMidden(*bar);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, duim);
    QTest::mouseMove(bar, duim + QPoint(60, 0));
    QTest::mouseMove(bar, duim + QPoint(120, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, duim + QPoint(120, 0));
    ASSERT_GE(l.meldingen.size(), 2u);
    for (std::size_t i = 0; i + 1 < l.meldingen.size(); ++i) {
        EXPECT_EQ(l.meldingen[i].soort, 'S');
        EXPECT_EQ(l.meldingen[i].gelezen, l.meldingen[i].waarde); // value() is the reached position
    }
    EXPECT_EQ(l.meldingen.back().soort, 'C');
    EXPECT_EQ(l.meldingen.back().waarde, bar->value());
    EXPECT_GT(bar->value(), 0);
}

TEST(KleurSchuiven, SwatchTakesTheColourAndTheMovedSliderItsValue)
{
    QWidget venster;
    Bouw::KleurSchuiven groep;
    for (int i = 0; i < 3; ++i) {
        groep.Schuif[std::size_t(i)] = Bouw::Schuif(&venster, 0, 255, 0, 0, 300 * i, 1500);
        groep.Waarde[std::size_t(i)] = Bouw::Bijschrift(&venster, QStringLiteral("0"), 1600, 300 * i);
    }
    groep.Staal = Bouw::Staal(&venster, 0, 2000, 0, 400, 800);
    std::vector<int> aangeroepen;
    groep.Koppel(&venster, [&](int i) {
        groep.Toon(i);
        aangeroepen.push_back(i);
    });
    groep.Schuif[1]->setValue(200);
    groep.Schuif[2]->setSliderDown(true);
    groep.Schuif[2]->setSliderPosition(7);
    EXPECT_EQ(aangeroepen, (std::vector<int>{1, 2}));
    EXPECT_EQ(groep.Kleur(), Vb::RGB(0, 200, 7));
    EXPECT_EQ(groep.Staal->BackColor(), Vb::RGB(0, 200, 7));
    EXPECT_EQ(groep.Waarde[0]->Caption(), QStringLiteral("0"));
    EXPECT_EQ(groep.Waarde[1]->Caption(), QStringLiteral("200"));
    EXPECT_EQ(groep.Waarde[2]->Caption(), QStringLiteral("7"));
}

// A number in a small bold face gets the spacing that keeps its digits
// apart: a caption between its digits only, and it grows with that room, so
// no digit is cut; a box that holds a number spaces all its characters.
TEST(Cijferafstand, ACaptionThatSizesItselfGrowsWithTheRoomBetweenItsDigits)
{
    QWidget venster;
    const Vb::FontSpec vet{QStringLiteral("MS Sans Serif"), 8.25, true};
    VbLabel *label = Bouw::Bijschrift(&venster, QStringLiteral("180"), 0, 0, 0, vet);
    const int ruimte = label->Cijferafstand();
    EXPECT_GT(ruimte, 0);
    EXPECT_EQ(label->font().letterSpacing(), 0);
    const QFontMetrics fm(label->font());
    EXPECT_EQ(label->width(), fm.horizontalAdvance(QStringLiteral("180")) + 2 * ruimte);
    // Given twice, the room does not grow.
    Bouw::Cijferafstand(label);
    EXPECT_EQ(label->Cijferafstand(), ruimte);
    EXPECT_EQ(label->width(), fm.horizontalAdvance(QStringLiteral("180")) + 2 * ruimte);
    // A caption without two digits side by side keeps its own width.
    label->setCaption(QStringLiteral("1 Graden"));
    EXPECT_EQ(label->width(), fm.horizontalAdvance(QStringLiteral("1 Graden")));

    auto *vak = Bouw::Tekstvak(&venster, QStringLiteral("180"), 0, 300, 600, 300);
    vak->setFont(vet.toQFont());
    Bouw::Cijferafstand(vak);
    EXPECT_EQ(vak->font().letterSpacing(), ruimte);
}

// A caption whose font changes after it is made takes the room the new font
// needs between its digits, as a caption made in that font has it, and
// sizes itself to it; whichever way the font is given.
TEST(Cijferafstand, ACaptionWhoseFontChangesTakesTheRoomOfItsNewFont)
{
    const Vb::FontSpec gewoon, vet{QStringLiteral("MS Sans Serif"), 8.25, true},
        groot{QStringLiteral("MS Sans Serif"), 24, true};
    const struct {
        const char *wat;
        Vb::FontSpec van, naar;
        bool alsQFont; // given as a QFont, not as the platform's font record
    } gevallen[] = {
        {"regular to bold", gewoon, vet, false},
        {"bold to regular", vet, gewoon, false},
        {"bold to large", vet, groot, false},
        {"large to bold", groot, vet, false},
        {"regular to bold, as a QFont", gewoon, vet, true},
        {"bold to large, as a QFont", vet, groot, true},
    };
    const QString tekst = QStringLiteral("180 x 100");
    for (const auto &g : gevallen) {
        QWidget venster;
        VbLabel *label = Bouw::Bijschrift(&venster, tekst, 0, 0, 0, g.van);
        const int nodig = Bouw::Bijschrift(&venster, tekst, 0, 300, 0, g.naar)->Cijferafstand();
        ASSERT_NE(label->Cijferafstand(), nodig) << g.wat << ": the two fonts need the same room";
        if (g.alsQFont)
            label->setFont(g.naar.toQFont());
        else
            label->setFontSpec(g.naar);
        EXPECT_EQ(label->Cijferafstand(), nodig) << g.wat;
        // Four digits follow another one: 8 after 1, 0 after 8, 0 after 1, 0 after 0.
        EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance(tekst) + 4 * nodig) << g.wat;
    }
}

TEST(Willekeur, ASequenceComesFirstThenTheGeneratorGoesOn)
{
    Willekeur::ZetReeks({0.0f, 0.5f, 0.99f, 1.0f, -3.0f});
    EXPECT_EQ(Willekeur::Resterend(), 5);
    EXPECT_EQ(Willekeur::Rnd(), 0.0f);
    EXPECT_EQ(Willekeur::Kies(15), 7);  // Int(0.5 * 15)
    EXPECT_EQ(Willekeur::Kies(15), 14); // Int(0.99 * 15)
    EXPECT_LT(Willekeur::Rnd(), 1.0f);  // 1 is never drawn
    EXPECT_EQ(Willekeur::Rnd(), 0.0f);
    EXPECT_EQ(Willekeur::Resterend(), 0);
    for (int i = 0; i < 1000; ++i) {
        const float r = Willekeur::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    EXPECT_EQ(Willekeur::Kies(0), 0);
}

TEST(Willekeur, PassingOverNumbersTakesThemFromTheSequenceFirst)
{
    Willekeur::ZetReeks({0.1f, 0.2f, 0.3f, 0.4f});
    Willekeur::Sla(0);
    Willekeur::Sla(-2);
    EXPECT_EQ(Willekeur::Resterend(), 4);
    Willekeur::Sla(3);
    EXPECT_EQ(Willekeur::Resterend(), 1);
    EXPECT_EQ(Willekeur::Rnd(), 0.4f);
    Willekeur::ZetReeks({0.5f});
    Willekeur::Sla(1000);
    EXPECT_EQ(Willekeur::Resterend(), 0);
    Willekeur::ZetReeks({0.25f});
    EXPECT_EQ(Willekeur::Rnd(), 0.25f);
}

TEST(Lettertypen, OffersThePlatformNamesThatResolveHereOnceAndSorted)
{
    const QStringList namen = Lettertypen::Namen();
    for (const char *naam : {"Arial", "Times New Roman", "Courier New", "Comic Sans MS"})
        EXPECT_EQ(namen.count(QString::fromLatin1(naam)), 1) << naam;
    EXPECT_TRUE(namen.contains(QStringLiteral("Liberation Sans")));
    for (int i = 1; i < namen.size(); ++i)
        EXPECT_LT(namen[i - 1].compare(namen[i], Qt::CaseInsensitive), 0) << namen[i].toStdString();
}

TEST(Vb, CIntTekstReadsAWholeTypedNumberOrNothing)
{
    const struct {
        const char *tekst;
        std::optional<int> waarde;
    } gevallen[] = {
        {"10", 10},     {" 12 ", 12},    {"12.5", 12},          {"13.5", 14},          {"12,5", 12},
        {"-3", -3},     {"1e2", 100},    {"", std::nullopt},    {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"99999", 32767},
    };
    for (const auto &g : gevallen) {
        const auto v = Vb::CIntTekst(QString::fromUtf8(g.tekst));
        EXPECT_EQ(v.has_value(), g.waarde.has_value()) << g.tekst;
        if (v && g.waarde) {
            EXPECT_EQ(int(*v), *g.waarde) << g.tekst;
        }
    }
}
