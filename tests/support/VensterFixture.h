#pragma once
// The card a tool window's tests work on: the stand-in card `proefkaart`, or,
// for a test that goes the real road, a shown main window after
// metHoofdvenster(). VensterFixture is the whole fixture: that card in a
// private program folder with scripted message boxes, with the shared values
// as the program starts them.

#include "MainWindowFixture.h"
#include "Openen.h"
#include "Proefkaart.h"
#include "TestSupport.h"

#include "designer/Main.h"
#include "modules/Algemeen.h"
#include "modules/LoadSaveMod.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TestSupport {

// For a fixture of its own: make the stand-in in SetUp (opProefkaart) and let
// TearDown drop the cards (geenKaart) while the program folder still exists.
class MetKaart {
protected:
    std::unique_ptr<Proefkaart> proefkaart;
    std::unique_ptr<Main> main;

    void opProefkaart() { proefkaart = std::make_unique<Proefkaart>(); }
    // The real road: the stand-in goes and a shown main window is the card.
    void metHoofdvenster()
    {
        proefkaart.reset();
        ToonHoofdvenster(main);
    }
    void geenKaart()
    {
        main.reset();
        proefkaart.reset();
    }
    // Opens the window and hands it to `werk`: on the main window as the user
    // opens it (`viaHoofdvenster`), else on its own over the stand-in.
    template <typename Venster>
    void openVenster(const std::function<void()> &viaHoofdvenster, const std::function<void(Venster *)> &werk)
    {
        if (main)
            Openen<Venster>(viaHoofdvenster, werk);
        else
            OpenenZonderHoofdvenster<Venster>(werk);
    }
};

class VensterFixture : public ::testing::Test, protected MetKaart {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        Algemeen::ZetStartwaarden();
        LoadSaveMod::LaadInstellingen();
        opProefkaart();
    }
    void TearDown() override { geenKaart(); }
};

} // namespace TestSupport
