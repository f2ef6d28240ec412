#pragma once
// Opens a text window as a user does: "Teksten" on the main window's button
// bar, then the item; the driver works the window while it is open.

#include "designer/Main.h"
#include "platform/Form.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace ShadowTest {

template <class Venster>
void OpenUitTekstMenu(Main *main, const QString &item, const std::function<void(Venster *)> &driver)
{
    bool gezien = false;
    Modal::QueueDriver([&](QDialog *d) {
        auto *venster = qobject_cast<Venster *>(d);
        ASSERT_NE(venster, nullptr);
        gezien = true;
        driver(venster);
        if (venster->isVisible())
            venster->reject();
    });
    Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
    main->Knop_Click(3);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(Popup::PendingChoices(), 0);
    EXPECT_EQ(Modal::PendingDrivers(), 0);
}

} // namespace ShadowTest
