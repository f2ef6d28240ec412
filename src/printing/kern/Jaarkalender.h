#pragma once
// The one-page year calendar: the year as a title, the card enlarged under it
// (with a border when asked), the caption line, and the twelve months as
// framed grids of seven weekday columns (Sunday first), four to a row, on a
// portrait sheet. Gregorian calendar for every year.

#include <QImage>
#include <QString>

class Papier;

namespace Jaarkalender {

bool IsSchrikkeljaar(int jaar);
// The weekday of 1 January: 0 Sunday ... 6 Saturday.
int EersteWeekdag(int jaar);
// Days of month 1..12 of the year.
int DagenInMaand(int maand, int jaar);
// The month's name as printed, padded with leading blanks to nine characters.
QString MaandNaam(int maand);
// "Zo", "Ma", ... "Za" for columns 1..7.
QString DagNaam(int kolom);

// Prints and ends one document; returns what the printer's EndDoc returns.
bool PrintJaarkalender(Papier &printer, const QImage &kaart, int jaar, bool rand, const QString &tekst);

} // namespace Jaarkalender
