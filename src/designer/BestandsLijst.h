#pragma once
// A list box of files: each entry shows a name and keeps the real path of its
// file. The library panel and the open window list their pictures this way.

#include "platform/Files.h"

#include <functional>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QObject;

namespace BestandsLijst {

// Fills the list anew; no click is raised and no entry is chosen or current,
// also once the list takes the focus, until the user chooses one.
void Vul(QListWidget *list, const std::vector<Files::Entry> &entries);
// Raises the handler whenever an entry becomes chosen, by the user or by code
// (not when the list only takes the focus).
void BijKlik(QListWidget *list, QObject *context, std::function<void()> handler);
// The chosen entry, or null.
QListWidgetItem *Gekozen(const QListWidget *list);
// The real path of an entry.
QString Pad(const QListWidgetItem *item);
// Deletes the file of the chosen entry and then the entry itself, leaving no
// entry chosen; true when it is gone. A file that is not deleted keeps its
// entry, and a message says why (`soort`: "Achtergrond" or "Ontwerp").
bool VerwijderGekozen(QListWidget *list, const QString &soort);

} // namespace BestandsLijst
