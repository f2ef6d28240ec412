#pragma once
// Browsing the disk as the drive and folder lists do: the places a user starts
// from (the root, the home folder, the mounted volumes) and the lines of a
// folder list (the folders from the root down to the open one, then its
// subfolders).

#include <QString>

#include <vector>

namespace Mappen {

struct Plaats {
    QString naam; // as the drive list shows it
    QString pad;
};

struct Volume {
    QString pad;    // where it is mounted
    QString device; // the device it comes from ("/dev/sdb1")
    QString naam;   // its label, may be empty
};

// The places to browse from: the root first, then the home folder, then the
// mounted volumes a user keeps files on (removable media and data disks, not
// the system's own mounts), each place once.
std::vector<Plaats> Plaatsen(const QString &home, const std::vector<Volume> &volumes);
// The same for this computer.
std::vector<Plaats> Plaatsen();
// The place a folder lies on: the place with the longest path that holds it.
int PlaatsVan(const std::vector<Plaats> &plaatsen, const QString &folder);

struct Regel {
    QString naam; // the folder's own name ("/" for the root)
    QString pad;
    int niveau = 0; // the root is 0, each folder one deeper than its parent
};

// The lines of a folder list open at `folder` (an absolute path): the root,
// each folder down to `folder`, then the subfolders of `folder` in name order
// (hidden ones left out). `open` becomes the index of `folder`'s own line.
std::vector<Regel> Boom(const QString &folder, int &open);

} // namespace Mappen
