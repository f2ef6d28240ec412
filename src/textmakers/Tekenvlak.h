#pragma once
// The drawing area of the text windows that hand a marked rectangle to the
// card: a white picture box with a one-pixel frame, the grey instruction in
// its top-left corner and the rubber band. The instruction and the band lie
// over the drawing and never in its image; a press on the instruction starts
// a band like a press anywhere else in the area.

#include <QString>

class PictureBox;
class QWidget;
class VbLabel;

namespace Tekenvlak {

// "Selecteer met ingedrukte linkermuisknop een rechthoek om de tekst heen."
// CR LF "Druk dan op de 'Export' button."
QString Instructie();

// A white drawing area whose picture is breedte x hoogte pixels, at (left,
// top) twips of its container, in pixel scale.
PictureBox *Maak(QWidget *parent, double left, double top, int breedte, int hoogte);
// The instruction label inside the area, at (10, 10) pixels of its picture.
VbLabel *Instructielabel(PictureBox *vlak);

} // namespace Tekenvlak
