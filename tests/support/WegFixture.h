#pragma once
// The window fixture of a test file that also goes the real road: besides the
// stand-in card, a shown main window after metHoofdvenster(), from which a
// window opens as the user opens it. WegFixture is the whole fixture.

#include "MainWindowFixture.h"
#include "Openen.h"
#include "VensterFixture.h"

#include "designer/Main.h"

#include <functional>
#include <memory>

namespace TestSupport {

// MetKaart with the real road: the stand-in goes and a shown main window is the card.
class MetHoofdvenster : public MetKaart {
protected:
    std::unique_ptr<Main> main;

    void metHoofdvenster()
    {
        proefkaart.reset();
        ToonHoofdvenster(main);
    }
    void geenKaart()
    {
        main.reset();
        MetKaart::geenKaart();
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

class WegFixture : public KaartFixture<MetHoofdvenster> {};

} // namespace TestSupport
