#pragma once
// The rainbow text of "Regenboog Tekst" without its window: every character
// gets its own random face, bold, italic, size and colour, and the text runs
// on from line to line at a fixed pitch, wrapping per character.

#include "platform/Surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <tuple>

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

// The fonts the characters are printed in, each made once: a character's font
// differs from the others only in face, bold, italic and pixel height, so a
// long text uses few fonts many times, and making a font with its metrics
// costs many times more than printing a character in it.
class Letterkast {
public:
    struct Lettertype {
        QFont Font;
        QFontMetrics Maten;
    };
    // The font of this description, as the surface's Print would make it.
    const Lettertype &Neem(const Vb::FontSpec &spec);

    // The most fonts kept at once (the four faces in four styles at 64 heights).
    static constexpr std::size_t GrootsteAantal = 1024;

private:
    struct Sleutel {
        QString Naam;
        int Pixels;
        bool Vet, Schuin, Onderstreept, Doorgestreept;
        bool operator<(const Sleutel &o) const
        {
            return std::tie(Naam, Pixels, Vet, Schuin, Onderstreept, Doorgestreept) <
                   std::tie(o.Naam, o.Pixels, o.Vet, o.Schuin, o.Onderstreept, o.Doorgestreept);
        }
    };
    std::map<Sleutel, Lettertype> soorten_;
};

// Prints one character at the surface's current position (its cell's top at
// CurrentY), exactly as the surface's Print does but in a font of the kast,
// and moves on by its width; when the position then lies within the
// reserve + 10 of the right edge, the next character starts a new line.
void PrintRegenboogLetter(Vb::Surface &pic, const QString &ch, const Opmaak &opmaak, Letterkast &kast);

// Clears the surface and prints the whole text from (10, 10). Every character
// takes its five draws, but once the lines have run so far below the surface
// that nothing of them can show, the characters are no longer laid out.
void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak, Letterkast &kast);
void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak);

} // namespace RegenboogTekst
