#pragma once
// The six print settings as the print settings window shows them: one row
// each, in whole millimetres, stored back as millimetres times 57 twips.

#include <QString>

#include <array>

namespace Marges {

constexpr double TwipsPerMm = 57; // both directions of the conversion

struct Rij {
    const char *letter; // the row's letter in the window and its picture
    const char *naam;   // what the picture's legend calls it
    int van, tot;       // the list's items, in millimetres
    bool heel;          // the variable holds a whole number of twips
};

constexpr int Aantal = 6;
// Rows 0..5: A left margin, B top margin, C vertical gap, D horizontal gap,
// Br card width, Ho card height.
extern const std::array<Rij, Aantal> Rijen;

// The row's variable in twips.
double Waarde(int rij);
// The list's text for a value in twips: the largest whole number of
// millimetres not above it, as plain digits.
QString AlsMillimeters(double twips);
// The value a typed or chosen text stores: its leading number ("." decimal,
// whatever the user's locale; 0 when there is none) times 57, rounded half
// to even for whole rows. A value too large for its variable is capped.
double UitTekst(const QString &tekst, bool heel);
// Stores a text into the row's variable.
void Zet(int rij, const QString &tekst);

} // namespace Marges
