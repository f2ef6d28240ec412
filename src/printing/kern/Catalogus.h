#pragma once
// The catalogue of the background library: every "*.jpg" of every category
// folder below <program folder>/Achtergronden as a thumbnail captioned
// "category / file", 56 to a landscape sheet (8 columns, 7 rows), in one
// running grid over all categories.

#include <QImage>
#include <QString>
#include <QStringList>

class Papier;

namespace Catalogus {

// The background library's folder.
QString Bibliotheek();
// The category names, in the folder list's order (a missing library: none).
QStringList LaadMappen(const QString &bibliotheek);
// The number of files matching the pattern in all categories (a category
// that has vanished counts as empty).
int TelAchtergronden(const QString &bibliotheek, const QStringList &categorieen, const QString &patroon);
// The question asked before printing.
QString Vraag(int aantal);
// A background as its thumbnail is sent to the printer: no larger than the
// thumbnail needs at 600 dots an inch (750 x 488 pixels, each way by itself),
// a smaller picture (a card's background) as it is. The null image when the
// file cannot be read.
QImage Duimnagel(const QString &bestand);

// Asks with the count; on Yes prints every background (a picture that cannot
// be read is left out, without a gap) and ends the document. Returns false
// only when the printer failed; No prints nothing and returns true.
bool PrintAlleAchtergronden(Papier &printer, const QString &bibliotheek, const QStringList &categorieen,
                            const QString &patroon, int aantal);

} // namespace Catalogus
