#pragma once
// The QR-code library the QR-code window calls: two functions that write a
// QR code as a bitmap file, on libqrencode.
//
// The text is written as UTF-8. Where an 8-bit part of the code holds
// characters beyond ASCII, the code says so (an ECI header for UTF-8), so a
// reader shows "é" and "€" as typed instead of guessing another code page.
//
// Every file is written whole through a temporary file beside it; the
// functions never write through a symbolic link. They return one of the
// results below and leave the file untouched on every failure.

#include "Vb.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace QrLib {

// The results of the two calls.
enum Uitkomst : std::int32_t {
    Gelukt = 0,         // the file holds the code
    GeenTekst = 1,      // the text is empty: nothing to encode
    TeGroot = 2,        // the code does not fit the picture with modules of a whole pixel
    NietGeschreven = 3, // the file could not be written
};

// Error-correction levels: 0 L, 1 M, 2 Q, 3 H; any other value counts as L.
// The encodings as the window's list numbers them; any other value counts as
// the first. Auto lets the library split the text into the most compact parts.
enum Codering : std::int32_t { Alfanumeriek = 0, Bytes = 1, Numeriek = 2, Kanji = 3, Automatisch = 4 };

// A symbol: `breedte` x `breedte` modules, row by row, true for a dark one.
struct Symbool {
    int breedte = 0;
    std::vector<bool> donker;
    bool Donker(int x, int y) const { return donker[std::size_t(y) * std::size_t(breedte) + std::size_t(x)]; }
};

// Encodes the text. A text the chosen encoding cannot hold (letters in the
// numeric mode, small letters in the alphanumeric one, anything but Kanji in
// the Kanji mode) is written in 8-bit mode instead. `versie` 0 takes the
// smallest symbol that holds the text, 1..40 at least that one. Nothing for
// an empty text or one that no symbol holds.
std::optional<Symbool> Codeer(const QString &tekst, int niveau, int codering, int versie = 0);

// The quiet zone every reader expects round a code, in modules.
constexpr int StandaardStilleZone = 4;

// The symbol on a picture of breedte x hoogte pixels in the background colour:
// square modules as large as whole pixels allow with `stilleZone` modules of
// background on every side and `rand` pixels beyond, centred (of an odd number
// of pixels left over, the one more goes right of and below the symbol). The
// null image when the modules would be smaller than `kleinsteModule` pixels.
QImage Teken(const Symbool &symbool, int breedte, int hoogte, Vb::Color achtergrond, Vb::Color voorgrond,
             int stilleZone, int rand = 0, int kleinsteModule = 1);

// The quick call: a code of 200 x 200 pixels, black on white, level M, the
// automatic encoding. Its modules are at least two pixels wide, so that it
// still reads when shown a quarter smaller.
std::int32_t FastQRCode(const QString &tekst, const QString &pad);
constexpr int FastMaat = 200;

// The full call. hoofdlettergevoelig: non-zero keeps the letters as typed
// (the window passes -1); 0 writes them as capitals, which the alphanumeric
// mode can hold. versie: as for Codeer. rand: pixels of background round the
// quiet zone. ongelezen: not read (the window passes 5): the code always has
// the standard quiet zone, so its modules are as large as the picture allows.
// breedte, hoogte: the picture's size in pixels (1..4000).
std::int32_t FullQRCode(std::int32_t hoofdlettergevoelig, std::int32_t versie, Vb::Color achtergrond,
                        Vb::Color voorgrond, const QString &tekst, std::int32_t niveau, std::int32_t codering,
                        std::int32_t rand, std::int32_t ongelezen, std::int32_t breedte, std::int32_t hoogte,
                        const QString &pad);

} // namespace QrLib
