#pragma once
// The 3-D shadow text of "Schaduw Tekst" without its window: the text printed
// once per twip along a diagonal, from light grey far from the text to mid grey
// under it, and the text itself last, in its own colour, on the front copy.

#include "platform/Surface.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace SchaduwTekst {

// The farthest copy is this light, the copy under the text this dark.
inline constexpr Vb::Color Licht = 250 + 256 * 250 + 65536 * 250; // RGB(250, 250, 250)
inline constexpr Vb::Color Donker = 160 + 256 * 160 + 65536 * 160; // RGB(160, 160, 160)

// The deepest shadow the window draws: the start position 50 + depth must
// stay a 16-bit number.
inline constexpr int GrootsteDiepte = 32767 - 50;

// The colour `stap` of `aantal` steps from kleur1 towards kleur2: per channel
// a - (a - b) * stap / aantal in floating point, rounded half to even.
// With no steps (aantal 0) the colour is kleur2.
Vb::Color MengKleur(Vb::Color kleur1, Vb::Color kleur2, int stap, int aantal);

// Where the first, farthest copy lies (twips): 50 + depth to the right when
// the copies run to the left (dx * depth < 0), depth down when they run up
// (dy * depth < 0), else 0.
struct Positie {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    bool operator==(const Positie &) const = default;
};
Positie BerekenStartPositie(int dx, int dy, std::int16_t diepte);

// The depth a typed text gives: a whole number (rounded half to even) other
// than 0 and no deeper than GrootsteDiepte either way; nothing otherwise.
std::optional<std::int16_t> Diepte(const QString &tekst);

// Draws the whole picture on `pic` (scale in twips): cleared to its back
// colour, depth + 1 grey copies from the start position one twip apart
// along (dx, dy), then the text in `tekstKleur` on the last copy. The
// surface's font is used; only the glyphs are painted. Returns the start
// position. A negative depth draws no copies, only the text.
Positie Teken(Vb::Surface &pic, const QString &tekst, int dx, int dy, std::int16_t diepte, Vb::Color tekstKleur);

} // namespace SchaduwTekst
