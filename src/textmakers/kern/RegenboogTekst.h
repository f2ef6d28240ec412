#pragma once
// The rainbow text of "Regenboog Tekst" without its window: every character
// gets its own random face, bold, italic, size and colour, and the text runs
// on from line to line at a fixed pitch, wrapping per character.

#include "platform/Surface.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace RegenboogTekst {

// The platform's sixteen standard colours (0 black ... 15 bright white).
Vb::Color StandaardKleur(int index);

// A smallest or largest size (points, as typed) that a character can get:
// at least 1 once rounded to a whole number, at most the platform's largest font.
bool BruikbareGrootte(double punten);

// What one character is printed with.
struct Letter {
    QString Naam;
    bool Vet = false;
    bool Schuin = false;
    double Grootte = 0;
    int Kleur = 0; // index of the standard colours, 0 to 14
};

// The five random draws of one character, in this order: face (one of
// `lettertypen`, equally likely), bold (r < 0.5), italic (r < 0.5), size
// (max - min) * r + min, colour Int(r * 15) (bright white never occurs).
Letter KiesLetter(const QStringList &lettertypen, std::int16_t minimaal, std::int16_t maximaal);

// How the text is laid out.
struct Opmaak {
    QStringList Lettertypen;
    std::int16_t MinimaleGrootte = 20;
    std::int16_t MaximaleGrootte = 30;
    // The reserve kept free at the right end of each line (the width slider).
    int Reserve = 20;
    // The distance from line to line, in pixels, whatever sizes the characters get.
    double RegelHoogte = 0;
};

// Where lines start.
inline constexpr double Kantlijn = 10;

// The fonts the characters are printed in, kept from text to text. A
// character's font differs from the others only in face, bold, italic and
// pixel height. The font system makes each face in each style once; the
// heights above 64 pixels the kast makes as copies of that one, a small part
// of the cost of a font made anew (the lower heights, whose glyphs the font
// system hints, it must make itself). Each font keeps what it learnt of the
// characters printed in it (glyph and width).
class Letterkast {
public:
    Letterkast();
    ~Letterkast();
    Letterkast(const Letterkast &) = delete;
    Letterkast &operator=(const Letterkast &) = delete;

    // The most fonts kept: the lists' sizes of 20 to 80 points are 81 pixel
    // heights, 1 296 fonts in four faces and four styles. The kast is emptied
    // when it holds more, before a text and never while it prints one.
    static constexpr std::size_t GrootsteAantal = 4096;

    // How many fonts the kast has made since it was made (a font found again
    // is not made again). Only the tests ask: it is how they see that a font
    // is made once, whatever the texts and the fonts made ahead.
    int AantalGemaakt() const;

    // Makes, ahead of the texts to come, at most `hoeveel` of the fonts that
    // these faces in every style at every pixel height of `klein` to `groot`
    // points can ask for and the kast does not have yet, and says how many it
    // made: 0 once it has them all (or when they would not all fit in the kast).
    int MaakVooruit(const QStringList &namen, double klein, double groot, int hoeveel);

    // What the kast holds, and how the printing reaches it (RegenboogTekst.cpp).
    struct Binnen;

private:
    std::unique_ptr<Binnen> binnen_;
};

// Prints one character at the surface's current position (its cell's top at
// CurrentY), exactly as the surface's Print does but in a font of the kast,
// and moves on by its width; when the position then lies within the
// reserve + 10 of the right edge, the next character starts a new line.
// The window prints whole texts with Teken; the tests print with this one
// character after character, the plain way that Teken, which leaves out
// what cannot show, must give the same picture as.
void PrintRegenboogLetter(Vb::Surface &pic, const QString &ch, const Opmaak &opmaak, Letterkast &kast);

// Clears the surface and prints the whole text from (10, 10). Every character
// takes its five draws, but once the lines have run so far below the surface
// that nothing of them can show, the characters are no longer laid out.
void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak, Letterkast &kast);
// The same in a kast of its own that keeps nothing from earlier texts: the
// tests' picture of a text to which the window's kast, kept from text to
// text, must make no difference.
void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak);

} // namespace RegenboogTekst
