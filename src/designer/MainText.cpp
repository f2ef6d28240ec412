// The floating text: dragging it and printing it into the card.
#include "Main.h"

void Main::KoppelTekst() {}

void Main::TextLabel_MouseDown(int, int, double, double) {}
void Main::TextLabel_MouseMove(int, int, double, double) {}
void Main::TextLabel_MouseUp(int, int, double, double) {}
