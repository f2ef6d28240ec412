#include "BestandsLijst.h"

#include "modules/Bibliotheek.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QFile>
#include <QListWidget>
#include <QSignalBlocker>

namespace BestandsLijst {

static constexpr int PadRol = Qt::UserRole;

// Nothing chosen and no entry current. Only the view's own call to clear the
// current entry also keeps the list from making its first entry current when
// it takes the focus, which would show that entry with the bar of a chosen one.
static void geenKeuze(QListWidget *list)
{
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
}

void Vul(QListWidget *list, const std::vector<Files::Entry> &entries)
{
    const QSignalBlocker stil(list);
    list->clear();
    for (const Files::Entry &e : entries) {
        auto *item = new QListWidgetItem(e.name, list);
        item->setData(PadRol, e.path);
    }
    geenKeuze(list);
}

void BijKlik(QListWidget *list, QObject *context, std::function<void()> handler)
{
    // The selection, not the current row: a list taking the focus makes its
    // first row current without choosing it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, [list, handler] {
        if (Gekozen(list))
            handler();
    });
}

QListWidgetItem *Gekozen(const QListWidget *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? nullptr : chosen.front();
}

QString Pad(const QListWidgetItem *item) { return item ? item->data(PadRol).toString() : QString(); }

bool VerwijderGekozen(QListWidget *list, const QString &soort)
{
    QListWidgetItem *item = Gekozen(list);
    if (!item)
        return false;
    const Bibliotheek::Verwijderd gedaan = Bibliotheek::Verwijder(Pad(item));
    if (gedaan != Bibliotheek::Verwijderd::Ja) {
        Dialogs::MsgBox(Bibliotheek::NietVerwijderdBericht(gedaan, soort, item->text(), Pad(item)),
                        Dialogs::vbExclamation);
        return false;
    }
    const QSignalBlocker stil(list);
    delete list->takeItem(list->row(item));
    geenKeuze(list);
    return true;
}

} // namespace BestandsLijst
