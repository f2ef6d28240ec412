#pragma once
// The one door through which every picture from outside comes in: picture
// files of every window, and the bitmap the JPEG converter reads. Each format
// gives what its own header declares (a bitmap's and a JPEG's read by their
// own readers, BmpKop.h and JpegLib.h, the rest by Qt's, QtLezer.h) and reads
// itself; here, in one place, a reader's bound is applied before anything is
// decoded (the declared size, and whether the file's bytes can carry a picture
// of that size at all) and after (the decoded size), and the reason of a
// refusal is told.

#include "Omgeving.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace Beeldlezer {

// The most pixels of one picture the program holds.
constexpr qint64 MaxPixels = Omgeving::MaxPixels;

// What a reader takes: at most `pixels` pixels, and exactly `maat` when that
// is valid.
struct Grens {
    qint64 pixels;
    QSize maat;
};
// The size falls within the bound.
bool Binnen(const QSize &maat, const Grens &grens);

// Why a picture was not read.
enum class Reden {
    Geen,
    Onleesbaar,   // no regular file, no picture, cut short or broken, more scans than it may have
    BuitenGrens,  // its header declares a size past the reader's bound
    TeKort,       // too few bytes for the picture its header declares
    TeLang,       // longer than any file of a picture within the bound
    AndereMaat,   // decoded to another size than its header declared
    GeenGeheugen, // no memory for it
};

// The longest file a picture within the bound can be: eight bytes a pixel (a
// 16-bit picture with alpha, not compressed), and a mebibyte for headers and
// whatever a program writes beside the picture. A longer file is not read.
qint64 LangsteBestand(const Grens &grens);

// A picture read whole, by its contents, within a reader's bound, as it is to
// be shown (a JPEG turned as its camera noted); the null image when it is not
// read, and then the reason in `reden`. `maat` gets the size the header
// declares, as shown, whenever a header could be read (also when the picture
// is refused for it).
QImage LeesUitBytes(const QByteArray &bytes, const Grens &grens, Reden *reden = nullptr, QSize *maat = nullptr);
// The same for a file; only a regular file of at most LangsteBestand bytes is read.
QImage LeesAfbeelding(const QString &path, const Grens &grens, Reden *reden = nullptr, QSize *maat = nullptr);

// What a reader takes of a picture that it shows small and uses only in part:
// the picture's size as shown, its top-left part of at most the size asked
// for, and the whole picture reduced to the size asked for (each pixel the
// average of the pixels it covers; a smaller picture is enlarged smoothly).
// Both are opaque: transparent parts show white. A JPEG is decoded row by row
// and never held whole.
struct Deel {
    QSize maat;
    QImage linksBoven;
    QImage verkleind;
};
// False when it is not read, with the reason in `reden` (and `uit.maat` the
// declared size whenever a header could be read).
bool LeesDeel(const QString &path, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *reden = nullptr);

} // namespace Beeldlezer
