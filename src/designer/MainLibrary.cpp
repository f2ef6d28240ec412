// The background library and the background menu.
#include "Main.h"

void Main::KoppelBibliotheek() {}

void Main::Achtergronds_Click(int) {}
void Main::LoadAchtergrondMappen() {}
void Main::LoadAchtergronden() {}
void Main::Combo1_Click() {}
void Main::List1_Click() {}
void Main::DeleteKnop_Click() {}
void Main::PlaatsKnop_Click() {}
