#pragma once
// The settings file "Divudevuvove.ini" in the program folder: six lines, a
// header text, two separator texts, then the six print settings two to a line
// (top margin, left margin / horizontal gap, vertical gap / card width, card height).

#include <QString>

namespace LoadSaveMod {

QString InstellingenPad(); // program folder + "Divudevuvove.ini"

// Reads the six print settings into Algemeen. Returns false when the file is
// missing or ends before the sixth value; the values read before that stay.
// Only the first 64 KB of a file are read: a value that ends past them is
// read as missing.
bool LeesInstellingen(const QString &path);
// Writes the file with the values Algemeen holds. Returns false when it
// cannot be written (nothing is shown; an old file stays as it was).
bool SchrijfInstellingen(const QString &path);
// Start-up: read, and on any failure write the file anew from what is held.
void LaadInstellingen();
// Shutdown: write the file with the values held. Returns false when it cannot
// be written; nothing is shown and the program ends as if it had been.
bool BewaarInstellingen();
// The text of the file for the values held (CR LF line ends).
QByteArray InstellingenTekst();

} // namespace LoadSaveMod
