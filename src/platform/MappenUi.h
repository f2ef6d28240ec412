#pragma once
// The drive list and the folder list of the forms run-time. The drive list
// offers the places to browse from (Mappen::Plaatsen); the folder list shows
// the folders from the root down to its open folder and the subfolders of
// that folder. Each raises Change when its choice or path changes, by the
// user or by code, as the platform's lists do.

#include "Mappen.h"

#include <QComboBox>
#include <QListWidget>

#include <vector>

class VbDriveList : public QComboBox {
    Q_OBJECT
public:
    explicit VbDriveList(QWidget *parent = nullptr);
    // Fills the list (without a Change) and chooses the place that holds `folder`.
    void Vul(const std::vector<Mappen::Plaats> &plaatsen, const QString &folder);
    // The path of the chosen place (empty when none).
    QString Drive() const;

signals:
    void Change();
};

class VbDirList : public QListWidget {
    Q_OBJECT
public:
    explicit VbDirList(QWidget *parent = nullptr);
    QString Path() const { return path_; }
    // Opens a folder: the list is rebuilt and Change raised (not for the folder
    // that is open already). A folder that does not exist or cannot be opened
    // leaves the list as it was: false. A double click or Enter on a line opens
    // its folder; on the open folder's line it reads the folder again.
    bool setPath(const QString &folder);
    // The open folder's line (the tests: which line the list marks as open).
    int OpenIndex() const { return open_; }

signals:
    void Change();

private:
    void bouw();
    QString path_;
    int open_ = -1;
};
