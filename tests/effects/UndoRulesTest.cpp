// Which effect controls copy the card into the undo picture before they act,
// which take no copy, and which mark the design as changed.
#include "EffectsFixture.h"

using namespace EffectsTest;

namespace {

// One row of the table below: a name for the failure trace, an optional setup run before the card
// is snapshotted, the action under test, and the two expectations checked after it.
struct Regel {
    const char *naam;
    std::function<void()> voorbereiding; // may be empty
    std::function<void()> actie;
    // True means the undo picture must end up equal to the card as it stood after the setup; false
    // means it must still hold the plain colour planted just before the action.
    bool undoKopie;
    // This one flag is checked against both the card's pixels and the design-changed mark, so a
    // row cannot expect one without the other.
    bool verandert; // the card changes (it starts as random pixels)
};

} // namespace

// Each row starts from the same noisy card, runs its setup, plants a known undo picture and clears
// the changed mark, then runs the action and compares all three.
TEST_F(MetKaart, EveryControlTakesOrSkipsTheUndoCopyAsItShould)
{
    // Each factory returns a fresh callable that keeps the item text as a pointer; the string
    // literals passed in have static storage, so the pointers outlive the callables.
    auto filterItem = [this](const char *item) { return [this, item] { filter(QString::fromUtf8(item)); }; };
    auto gradientItem = [this](const char *item) { return [this, item] { gradient(QString::fromUtf8(item)); }; };
    auto vervaagItem = [this](const char *item) { return [this, item] { vervaag(QString::fromUtf8(item)); }; };
    // The answer text, the cancel flag and the message flag go straight to the fixture's rand; the
    // message flag defaults to false and only "Border 21" sets it.
    auto randAntwoord = [this](const char *tekst, bool annuleer, bool melding = false) {
        return [this, tekst, annuleer, melding] { rand(QString::fromUtf8(tekst), annuleer, melding); };
    };
    // Used as the setup of the alphablend-panel rows, so their sliders are moved only after the
    // panel has been opened through the filter menu.
    const std::function<void()> alphablendOpen = filterItem("Alphablend");
    // Queues one menu choice that returns a null action, so the gradient and fade buttons pop up a
    // menu in which nothing is chosen; the pending-choice check below proves the menu was really
    // shown.
    const std::function<void()> geenMenu = [] {
        Popup::QueueChoice([](QMenu *) { return static_cast<QAction *>(nullptr); });
    };

    const Regel regels[] = {
        // the filter menu: a copy for every item
        {"Grijswaarden", {}, filterItem("Grijswaarden"), true, true},
        {"Spiegelbeeld", {}, filterItem("Spiegelbeeld"), true, true},
        {"Rotatie 180 Graden", {}, filterItem("Rotatie 180 Graden"), true, true},
        {"Kleurwisseling opened", {}, filterItem("Kleurwisseling"), true, false},
        {"RGB = GBR", {}, filterItem("RGB = GBR"), true, true},
        {"Sepia", {}, filterItem("Sepia"), true, true},
        {"Negatief", {}, filterItem("Negatief"), true, true},
        {"Pentekening", {}, filterItem("Pentekening"), true, true},
        {"Alphablend", {}, filterItem("Alphablend"), true, false},
        {"Neoneffect", {}, filterItem("Neoneffect"), true, true},
        // a swap on its own takes none
        {"Wisseling alone", {}, [this] { main->Wisseling[1]->trigger(); }, false, true},
        // raster steps
        {"Step 2", {}, [this] { main->Stappen[2]->trigger(); }, true, true},
        {"Step 5", {}, [this] { main->Stappen[5]->trigger(); }, true, true},
        // gradient panel
        {"GradientKnop, no choice", geenMenu, [this] { emit main->GradientKnop->Click(); }, false,
         false},
        {"Top", {}, gradientItem("Top"), true, true},
        {"Links", {}, gradientItem("Links"), true, true},
        {"Bodem", {}, gradientItem("Bodem"), true, true},
        {"Rechts", {}, gradientItem("Rechts"), true, true},
        {"Linksboven", {}, gradientItem("Linksboven"), true, true},
        {"Circulair", {}, gradientItem("Circulair"), true, true},
        {"Rechtsonder", {}, gradientItem("Rechtsonder"), true, true},
        {"Rechts 50%", {}, gradientItem("Rechts 50%"), true, true},
        {"HScroll2", {}, [this] { main->HScroll2[1]->setValue(9); }, false, false},
        {"HScroll3", {}, [this] { main->HScroll3[2]->setValue(9); }, false, false},
        {"HScroll8", {}, [this] { main->HScroll8->setValue(45); }, false, true},
        // fade and border panel
        {"HScroll1", {}, [this] { main->HScroll1->setValue(20); }, false, false},
        {"HScroll5", {}, [this] { main->HScroll5->setValue(20); }, false, false},
        {"TransKnop, no choice", geenMenu, [this] { emit main->TransKnop->Click(); }, false, false},
        {"West > Oost", {}, vervaagItem("West > Oost"), true, true},
        {"Oost > West", {}, vervaagItem("Oost > West"), true, true},
        {"Noord > Zuid", {}, vervaagItem("Noord > Zuid"), true, true},
        {"Zuid > Noord", {}, vervaagItem("Zuid > Noord"), true, true},
        {"Border 10", {}, randAntwoord("10", false), true, true},
        {"Border 21", {}, randAntwoord("21", false, true), false, false},
        {"Border cancelled", {}, randAntwoord("10", true), false, false},
        // alphablend panel, once it is open
        {"HScroll6", alphablendOpen, [this] { main->HScroll6->setValue(-40); }, false, true},
        {"Reset",
         [this, alphablendOpen] {
             // The slider is moved during setup, before the snapshot, so the reset click has
             // something to put back and the row expects the card to change.
             alphablendOpen();
             main->HScroll6->setValue(-40);
         },
         [this] { emit main->ResetKnop->Click(); }, false, true},
        {"HScroll7", alphablendOpen, [this] { main->HScroll7[0]->setValue(40); }, false, false},
    };

    // A plain colour that the noisy card never equals: if the undo picture still matches it
    // afterwards, the action took no copy.
    const QImage oud = Effen(RGB(1, 2, 3));
    for (const Regel &r : regels) {
        SCOPED_TRACE(r.naam);
        // Reset to seed 11 on every row, so no row sees what the one before it left on the card.
        zetKaart(Ruis(11));
        if (r.voorbereiding)
            r.voorbereiding();
        // Taken after the setup and as a deep copy, so whatever the setup painted counts as the
        // starting point and later painting cannot change the snapshot.
        const QImage kaartVoor = beeld().copy();
        // Planted after the setup, so any undo copy the setup itself took is overwritten and only
        // the action's copy can show up.
        main->UndoPic->surface().setImage(oud);
        Algemeen::OntwerpGewijzigd = false;
        r.actie();
        // Every queued menu choice must have been used by the action; one still pending would mean
        // the expected menu never appeared.
        EXPECT_EQ(Popup::PendingChoices(), 0);
        if (r.undoKopie)
            EXPECT_EQ(undoBeeld(), kaartVoor) << "takes the undo copy";
        else
            EXPECT_EQ(undoBeeld(), oud) << "takes no undo copy";
        // The card counts as changed when any pixel differs from the snapshot, and that must agree
        // with the row's flag.
        EXPECT_EQ(beeld() != kaartVoor, r.verandert);
        EXPECT_EQ(Algemeen::OntwerpGewijzigd, r.verandert);
    }
}
