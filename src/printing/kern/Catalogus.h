#pragma once
// The catalogue of the background library: every "*.jpg" of every category
// folder below <program folder>/Achtergronden as a thumbnail captioned
// "category / file", 56 to a landscape sheet (8 columns, 7 rows), in one
// running grid over all categories.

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

// Asks with the count; on Yes prints every background (a picture that cannot
// be read is left out, without a gap) and ends the document. Returns false
// only when the printer failed; No prints nothing and returns true.
bool PrintAlleAchtergronden(Papier &printer, const QString &bibliotheek, const QStringList &categorieen,
                            const QString &patroon, int aantal);

} // namespace Catalogus
