#pragma once
// The program's two picture folders as the windows use them: the background
// library "Achtergronden" (one subfolder per category, "*.jpg" files) and the
// designs folder "Ontwerpen" (one bitmap per design). Listings, the bounds
// within which the picture reader (pictures/Beeldlezer.h) reads for each use,
// the writing of designs, and the texts shown about the pictures.

#include "platform/Files.h"
#include "pictures/Beeldlezer.h"
#include "platform/Vb.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace Bibliotheek {

// A design is the whole card: exactly this many pixels.
constexpr int OntwerpBreedte = 560;
constexpr int OntwerpHoogte = 360;

QString AchtergrondMap(); // program folder + "Achtergronden"
QString OntwerpMap();     // program folder + "Ontwerpen"

// The categories: the subfolders of the library (none when it is missing).
std::vector<Files::Entry> Categorieen();
// The backgrounds ("*.jpg") of a folder, each named without its extension
// and keeping its real path ("Foto.JPG" is listed as "Foto").
std::vector<Files::Entry> Achtergronden(const QString &folder);
// The designs ("*.bmp") of the designs folder, named and kept the same way.
std::vector<Files::Entry> Ontwerpen();

// The folder through which a path of the program's folders reaches elsewhere:
// the first folder on its way below the program folder that is a symbolic
// link (a category linked to a folder elsewhere); empty when the path lies in
// the program's own folders.
QString GekoppeldeMap(const QString &path);

enum class Verwijderd { Ja, Gekoppeld, Koppeling, Nee };
// Deletes a background or a design. The program deletes nothing outside its
// own folders: below a linked folder the file stays (Gekoppeld); a file that
// is itself a link stays, and so does the file it points to (Koppeling); a
// file that cannot be deleted (gone, or in a folder the user may not change)
// stays too (Nee).
Verwijderd Verwijder(const QString &path);
// The message for a picture that stays, saying why (`waarom` is not Ja);
// `soort` is "Achtergrond" or "Ontwerp".
QString NietVerwijderdBericht(Verwijderd waarom, const QString &soort, const QString &naam, const QString &path);

// A picture of at most the most pixels the program holds
// (Beeldlezer::MaxPixels). The import window holds two such pictures at once,
// as read and as scaled.
bool PastInGeheugen(const QSize &size);

// What the readers of pictures take (Beeldlezer.h). A design is the whole card
// and nothing else.
inline constexpr Beeldlezer::Grens OntwerpGrens{qint64(OntwerpBreedte) * OntwerpHoogte,
                                                QSize(OntwerpBreedte, OntwerpHoogte)};
// Every other picture, of any size the program can hold: backgrounds, clipart
// strips, line-art pictures, picture sheets, QR codes and imported pictures.
inline constexpr Beeldlezer::Grens PlaatjeGrens{Beeldlezer::MaxPixels, QSize()};
// The import window's: as PlaatjeGrens, at 8 bits a channel, all that the
// window holds and shows.
inline constexpr Beeldlezer::Grens ImportGrens{Beeldlezer::MaxPixels, QSize(), true};

// Exactly the size of the card.
bool IsOntwerpMaat(const QSize &size);

// The status line about a background past the reader's bound:
// "Deze achtergrond is te groot om te laden: 20000 x 15000 Pixels".
QString TeGrootRegel(const QSize &size);

// The status line about a background:
// "560 x 360 Pixels  /  48213 Bytes  /  Date : 06-12-2018 09:05:07" (the date
// in the user's general date format, here Dutch).
QString InfoRegel(const QSize &size, qint64 bytes, const QDateTime &when);

// The card after a background is put on it: the background from the top-left
// corner at its own size, cut off at the card's edges; where it does not
// reach, the card's back colour.
QImage OpKaart(const QImage &background, const QSize &card, Vb::Color backColor);

// The file of a design name: the design of that name already in the designs
// folder (its extension in any case), or designs folder + name + ".bmp".
QString OntwerpBestand(const QString &naam);
// The picture as a 24-bit Windows bitmap.
QByteArray BmpBytes(const QImage &picture);
// Writes the card as the design of that name. The name must stay inside the
// designs folder, which must exist; an existing design of the name is replaced
// only once the new file is complete. False on any failure.
bool SchrijfOntwerp(const QImage &card, const QString &naam);

} // namespace Bibliotheek
