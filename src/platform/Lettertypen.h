#pragma once
// The fonts a window offers in its font list.

#include <QStringList>

#include <optional>

namespace Lettertypen {

// The installed families and the platform's standard names that resolve to
// an installed font here ("Arial", "Times New Roman", "Courier New",
// "Comic Sans MS"), each once, sorted without regard to case.
QStringList Namen();

// The largest font size in points the platform takes.
inline constexpr double GrootsteGrootte = 2160;

// The size in points a typed size text gives: its leading number (as Val
// reads it) in single precision; nothing when that is no font size (0 or
// less, or above GrootsteGrootte), so that the font keeps the size it has.
std::optional<double> Grootte(const QString &tekst);

} // namespace Lettertypen
