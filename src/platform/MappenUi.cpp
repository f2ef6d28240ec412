/*
 * Fills a drive combo box and a folder list and reports their changes as Change. VbDriveList keeps
 * each place's path as item data and picks the place that Mappen::PlaatsVan gives for a folder.
 * VbDirList keeps the open folder in path_, rebuilds its lines from Mappen::Boom, and marks the
 * line at open_. Both block their own signals while they refill, so only the explicit emits report
 * a change.
 */
#include "MappenUi.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStyle>

VbDriveList::VbDriveList(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
}

void VbDriveList::Vul(const std::vector<Mappen::Plaats> &plaatsen, const QString &folder)
{
    const QSignalBlocker stil(this);
    clear();
    for (const Mappen::Plaats &p : plaatsen)
        addItem(p.naam, p.pad);
    setCurrentIndex(Mappen::PlaatsVan(plaatsen, folder));
}

QString VbDriveList::Drive() const { return currentData().toString(); }

VbDirList::VbDirList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click or Enter opens the folder of a line; on the open folder's
    // own line it reads that folder again.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (!item)
            return;
        const QString pad = item->data(Qt::UserRole).toString();
        if (pad == path_) {
            bouw();
            emit Change();
        } else {
            setPath(pad);
        }
    });
}

bool VbDirList::setPath(const QString &folder)
{
    const QFileInfo fi(folder);
    if (folder.isEmpty() || !fi.isDir() || !fi.isExecutable())
        return false;
    // cleanPath makes "/a/b/../b" equal to "/a/b", so reopening the open folder by another
    // spelling rebuilds nothing and raises no Change.
    const QString pad = QDir::cleanPath(fi.absoluteFilePath());
    if (pad == path_)
        return true;
    path_ = pad;
    bouw();
    emit Change();
    return true;
}

void VbDirList::bouw()
{
    const QSignalBlocker stil(this);
    clear();
    const std::vector<Mappen::Regel> regels = Mappen::Boom(path_, open_);
    const QIcon dicht = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (int i = 0; i < int(regels.size()); ++i) {
        const Mappen::Regel &r = regels[std::size_t(i)];
        // Lines at index open_ and before get the open icon and later lines get the closed one;
        // each niveau step indents two spaces.
        auto *item = new QListWidgetItem(i <= open_ ? open : dicht, QString(r.niveau * 2, QLatin1Char(' ')) + r.naam, this);
        item->setData(Qt::UserRole, r.pad);
    }
    setCurrentRow(open_);
    scrollToItem(item(open_));
}
