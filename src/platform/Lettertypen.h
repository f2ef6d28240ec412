#pragma once
// The fonts a window offers in its font list, and how they are hinted.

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

// The program draws its texts in two colours, without smoothing. The hints
// that the installed fonts carry are made for smoothed text: in two colours
// they thin small bold stems to one pixel and leave one-pixel stubs beside
// round digits (a bold "0" reads as "-0-", "90" and "180" run together).
// FreeType's own autohinter fits every stem to whole pixels, so the program
// has every font hinted by it. Call once, before the application object is
// made; nothing changes when the font configuration cannot be read.
void HintMetAutohinter();

} // namespace Lettertypen
