#pragma once
// The user's way to a text window: "Teksten" on the main window's button
// bar, then the item.

#include "designer/Main.h"
#include "platform/Form.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace ShadowTest {

inline void KiesUitTekstMenu(Main &main, const QString &item)
{
    Popup::QueueChoice([item](QMenu *m) { return Popup::Find(m, item); });
    main.Knop_Click(3);
    EXPECT_EQ(Popup::PendingChoices(), 0);
}

} // namespace ShadowTest
