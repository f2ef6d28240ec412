#pragma once
// The card a tool window's tests work on: the stand-in card `proefkaart`
// (see Proefkaart.h). VensterFixture is the whole fixture: that card in a
// private program folder with scripted message boxes, with the shared values
// as the program starts them. A test file that also goes the real road (a
// shown main window) takes WegFixture.h instead: only that one needs the main
// window's header.

#include "Openen.h"
#include "Proefkaart.h"
#include "TestSupport.h"

#include "modules/Algemeen.h"
#include "modules/LoadSaveMod.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

// For a fixture of its own: make the stand-in in SetUp (opProefkaart) and let
// TearDown drop it (geenKaart) while the program folder still exists.
class MetKaart {
protected:
    std::unique_ptr<Proefkaart> proefkaart;

    void opProefkaart() { proefkaart = std::make_unique<Proefkaart>(); }
    void geenKaart() { proefkaart.reset(); }
};

// A private program folder, scripted message boxes, the start values, and the
// card that `Kaarten` (MetKaart, or MetHoofdvenster of WegFixture.h) makes.
template <typename Kaarten> class KaartFixture : public ::testing::Test, protected Kaarten {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        Algemeen::ZetStartwaarden();
        LoadSaveMod::LaadInstellingen();
        this->opProefkaart();
    }
    void TearDown() override { this->geenKaart(); }
};

class VensterFixture : public KaartFixture<MetKaart> {};

} // namespace TestSupport
