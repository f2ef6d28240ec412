#pragma once
// Saving a picture into the background library and keeping its categories:
// the files and folders behind the folder window, without the window.

#include <QImage>
#include <QString>

namespace Achtergrondmap {

// The quality the backgrounds are written at.
constexpr int JpegKwaliteit = 95;

// The file of a background: library + category + name + ".jpg". Empty when
// the category or the name is not a plain name (it would reach outside its
// folder, or be hidden).
QString Bestand(const QString &categorie, const QString &naam);
// The temporary bitmap that is converted: program folder + "mydummy.bmp".
QString TijdelijkeBitmap();

// Something lies at the path already (a file, or a link of that name).
bool BestaatAl(const QString &path);

// Writes the picture as background `naam` of `categorie` (the file Bestand
// names), as a JPEG: first as the temporary bitmap, which the converter turns
// into the JPEG and which is then deleted. An existing background is replaced
// only once the new one is complete. False, with nothing written, when the
// category or the name is not a plain name; false, with nothing left behind
// and an existing file untouched, on any other failure.
bool SlaOp(const QImage &picture, const QString &categorie, const QString &naam);

// Makes a new category folder in the library (which must exist). False when
// the name is not a plain name or the folder cannot be made (it exists already).
bool MaakCategorie(const QString &naam);
// Deletes the backgrounds ("*.jpg") of a category and then its folder. True
// only when the folder is gone. A category that is a link to a folder
// elsewhere, or one below a library that is a link, is left alone: nothing
// is deleted through it.
bool VerwijderCategorie(const QString &naam);

} // namespace Achtergrondmap
