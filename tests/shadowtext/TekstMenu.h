#pragma once
// Opens a text window as a user does: "Teksten" on the main window's button
// bar, then the item; the driver works the window while it is open.

#include "designer/Main.h"
#include "platform/Form.h"
#include "support/Openen.h"

#include <QMenu>

#include <functional>

namespace ShadowTest {

template <class Venster>
void OpenUitTekstMenu(Main *main, const QString &item, const std::function<void(Venster *)> &driver)
{
    Openen<Venster>(
        [&] {
            Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
            main->Knop_Click(3);
        },
        driver);
    EXPECT_EQ(Popup::PendingChoices(), 0);
}

} // namespace ShadowTest
