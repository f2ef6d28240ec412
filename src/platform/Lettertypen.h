#pragma once
// The fonts a window offers in its font list.

#include <QStringList>

namespace Lettertypen {

// The installed families and the platform's standard names that resolve to
// an installed font here ("Arial", "Times New Roman", "Courier New",
// "Comic Sans MS"), each once, sorted without regard to case.
QStringList Namen();

} // namespace Lettertypen
