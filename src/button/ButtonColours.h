#pragma once
// The colours of the button's face: for each of the five display states the
// eight gradient colours (G0..G7) and twenty-one line colours (L0..L20), and
// the extra shading of the pressed and focused faces.

#include "platform/Vb.h"

namespace ButtonColours {

struct Table {
    // G0/G1 upper face band top/bottom, G2/G3 lower face band, G4/G5 upper
    // side columns, G6/G7 lower side columns.
    Vb::Color G[8];
    // L0 outline, L1 inner top row, L2..L11 top corner pixels, L12..L19 bottom
    // corner pixels, L20 inner bottom row.
    Vb::Color L[21];
};

// The table of a display state (0 normal .. 4 disabled; others read as normal).
const Table &ForState(int state);

// Pressed face: the short inner shadow rows and the two light pixels.
inline const Vb::Color PressedTopDark = Vb::RGB(151, 170, 180);
inline const Vb::Color PressedTopLight = Vb::RGB(220, 237, 246);
inline const Vb::Color PressedTopMid = Vb::RGB(157, 175, 185);
inline const Vb::Color PressedBottomDark = Vb::RGB(99, 172, 211);
inline const Vb::Color PressedBottomLight = Vb::RGB(109, 181, 220);
inline const Vb::Color PressedBottomMid = Vb::RGB(104, 178, 218);
inline const Vb::Color PressedCornerLight = Vb::RGB(220, 237, 245);

// Focused face: the cyan inner rows and the glow down columns 2 and W - 3.
inline const Vb::Color FocusTopRow = Vb::RGB(166, 233, 251);
inline const Vb::Color FocusBottomRow = Vb::RGB(132, 213, 239);
inline const Vb::Color FocusGlowUpperTop = Vb::RGB(165, 232, 251);
inline const Vb::Color FocusGlowUpperBottom = Vb::RGB(161, 230, 249);
inline const Vb::Color FocusGlowLowerTop = Vb::RGB(146, 222, 245);
inline const Vb::Color FocusGlowLowerBottom = Vb::RGB(133, 213, 240);

// The caption of a disabled button.
inline const Vb::Color DisabledText = Vb::RGB(131, 131, 131);

} // namespace ButtonColours
