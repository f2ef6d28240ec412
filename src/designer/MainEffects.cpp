// Whole-card effects: the filter menu, the raster and the effect panels.
#include "Main.h"

void Main::KoppelEffecten() {}

void Main::FilterMenu_Click(int) {}
void Main::Wisseling_Click(int) {}
void Main::Stappen_Click(int) {}
void Main::GradientKnop_Click() {}
void Main::GradientRichting_Click(int) {}
void Main::HScroll2_Change(int) {}
void Main::HScroll3_Change(int) {}
void Main::HScroll8_Change() {}
void Main::BorderKnop_Click() {}
void Main::HScroll1_Change() {}
void Main::HScroll5_Change() {}
void Main::TransKnop_Click() {}
void Main::SoortRichting_Click(int) {}
void Main::HScroll6_Change() {}
void Main::ResetKnop_Click() {}
void Main::HScroll7_Change(int) {}
