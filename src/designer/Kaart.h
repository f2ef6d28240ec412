#pragma once
// The card as the tool windows see it: the one door from a tool window into
// the main window. A tool window reads and changes the card, the floating
// object, the floating text, the status line, the drawing mode and the
// design's name only through this interface; it never touches the main
// window's controls. The main window implements it; there is one card per run.

#include "platform/Surface.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class Kaart {
public:
    // The card of this run, or nullptr before the main window exists and after it is gone.
    static Kaart *Huidige();
    // Where a window hands its work over: the card of this run, or, while
    // there is none (a window opened on its own), a card that takes every
    // hand-over and keeps nothing. The one rule for Export without a card:
    // the window does what it does with a card (its own checks and messages,
    // then it closes), and the object goes nowhere.
    static Kaart &Bestemming();

    // ---- the floating object ------------------------------------------------
    // The hint the status line shows for a hand-over with `hint`: the hint
    // itself, or for the empty one the common placing hint "Beweeg het object
    // met ingedrukte linkermuisknop, rechts klikken is plaatsen." A window
    // whose object is placed the common way passes no hint of its own.
    static QString HintVoor(const QString &hint);
    // The whole-picture form of the hand-over: the object takes the picture
    // and its size, lies at the card's top-left corner and is shown; the hint
    // goes into the status line (the empty hint: the common placing hint).
    virtual void ExportNaarClipPic(const QImage &picture, const QString &hint = QString()) = 0;
    // The region form: the object is emptied, sized to breedte x hoogte and
    // gets that part of `bron` from (left, top), all in bron's scale; then it
    // is shown at the top-left corner with the hint.
    virtual void ExportNaarClipPic(const Vb::Surface &bron, double left, double top, double breedte, double hoogte,
                                   const QString &hint = QString()) = 0;
    // An object waits to be placed.
    virtual bool ObjectWacht() const = 0;

    // What a hand-over leaves, the same on every card. The floating object
    // has a frame of ObjectRand pixels round its picture area, and its back
    // colour shows where the region form finds no source.
    static constexpr int ObjectRand = 1;
    static constexpr Vb::Color ObjectAchtergrond = 0xE0E0E0; // RGB(224, 224, 224)
    // The picture of the object after the region form: its outer size is
    // breedte x hoogte, so its picture area (the frame off each side) holds
    // the top left part of the region.
    static QImage ObjectBeeld(const Vb::Surface &bron, double left, double top, double breedte, double hoogte);

    // ---- the floating text --------------------------------------------------
    struct TekstStijl {
        Vb::FontSpec Font;
        Vb::Color Kleur = 0;
        int Uitlijning = 0; // 0 left, 1 right, 2 centred (the card prints left-aligned lines itself)
        bool operator==(const TekstStijl &) const = default;
    };
    // The floating label's font, colour and alignment.
    virtual TekstStijl ZwevendeTekst() const = 0;
    virtual void ZetZwevendeTekst(const TekstStijl &stijl) = 0;
    // The font and colour the card prints text with (the alignment is not used).
    virtual TekstStijl KaartTekst() const = 0;
    virtual void ZetKaartTekst(const TekstStijl &stijl) = 0;
    // Hands a text over: the floating label and its hidden lines take it, the
    // label and the card take the colour, the label is shown at the card's
    // top-left corner and the hint goes into the status line.
    virtual void PlaatsZwevendeTekst(const QString &tekst, Vb::Color kleur, const QString &hint) = 0;

    // ---- status line and drawing mode ----------------------------------------
    virtual QString Info() const = 0;
    virtual void ZetInfo(const QString &tekst) = 0;
    virtual std::uint8_t TekenModus() const = 0;
    virtual void ZetTekenModus(std::uint8_t modus) = 0;

    // ---- the card itself -----------------------------------------------------
    // The card's pixels (560 x 360), as a shared copy.
    virtual QImage Beeld() const = 0;
    // Copies the card into the undo picture (before a window changes the card).
    virtual void BewaarUndo() = 0;
    // Replaces the whole card by a picture of exactly its size (false, and
    // nothing changed, for any other size); the design counts as changed.
    virtual bool VervangBeeld(const QImage &beeld) = 0;
    // Lets `werk` paint on the card's surface; the card is repainted and the
    // design counts as changed.
    virtual void TekenOpKaart(const std::function<void(Vb::Surface &)> &werk) = 0;

    // ---- the design ------------------------------------------------------------
    // The design's name ("?" for a new one).
    virtual QString OntwerpNaam() const = 0;
    // An opened design: the card and the undo picture take it, the name
    // becomes the design's and the design counts as unchanged.
    virtual void OpenOntwerp(const QImage &beeld, const QString &naam) = 0;

protected:
    // The card of this run from now on (Huidige) until it goes.
    Kaart();
    // A card beside the card of the run (the card that keeps nothing).
    struct Los {};
    explicit Kaart(Los) {}
    virtual ~Kaart();
    Kaart(const Kaart &) = delete;
    Kaart &operator=(const Kaart &) = delete;
};
