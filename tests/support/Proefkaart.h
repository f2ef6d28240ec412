#pragma once
// A stand-in of the card for the tests of a tool window: a 560 x 360 card
// behind the card's door, without the main window. It starts as the main
// window's card starts (white, "Informatie...", no drawing tool, the name
// "?") and records what a window does through the door: each hand-over of
// the floating object as the card would show it, each undo copy, each new
// card picture, the drawing mode, the status line and the floating text.
// While it lives it is the card of the run (Kaart::Huidige()).

#include "designer/Kaart.h"

#include "platform/Surface.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace TestSupport {

class Proefkaart : public Kaart {
public:
    // One hand-over of the floating object, as the card shows the object afterwards.
    struct Overgave {
        QImage Beeld; // the picture the object shows (its picture area, inside the frame)
        QRect Object; // where the object lies on the card and its outer size, frame included
        QString Hint; // the status line after the hand-over
    };
    // The floating text as PlaatsZwevendeTekst left it.
    struct ZwevendeTekstRegel {
        QString Tekst;
        Vb::Color Kleur = 0;
        QString Hint;
    };

    // A white card, or a card with this picture.
    Proefkaart();
    explicit Proefkaart(const QImage &beeld);
    ~Proefkaart() override;

    // ---- what the window did through the door -------------------------------
    // The name of each call that changes something, in order ("BewaarUndo", "ExportNaarClipPic", ...).
    QStringList aanroepen;
    std::vector<Overgave> overgaven;
    // The card as it was at each undo copy.
    std::vector<QImage> undoKopieen;
    // The card after each replacement (VervangBeeld) or painting (TekenOpKaart).
    std::vector<QImage> kaartBeelden;
    // Each text handed over with PlaatsZwevendeTekst.
    std::vector<ZwevendeTekstRegel> teksten;

    // The last hand-over; the test fails when there was none (and gets an empty one).
    Overgave overgave() const;
    // The last text handed over; the test fails when there was none (and gets an empty one).
    ZwevendeTekstRegel tekst() const;
    // The undo picture: the last undo copy, or the opened design.
    QImage undoBeeld() const { return undo_; }
    // The card's surface and the design's name, for a test that prepares them.
    Vb::Surface &kaart() { return kaart_; }
    void zetNaam(const QString &naam) { naam_ = naam; }
    // The object is placed or dropped: no object waits any more.
    void objectWeg() { objectWacht_ = false; }

    // ---- the door ----------------------------------------------------------
    void ExportNaarClipPic(const QImage &picture, const QString &hint = QString()) override;
    void ExportNaarClipPic(const Vb::Surface &bron, double left, double top, double breedte, double hoogte,
                           const QString &hint = QString()) override;
    bool ObjectWacht() const override { return objectWacht_; }
    TekstStijl ZwevendeTekst() const override { return zwevend_; }
    void ZetZwevendeTekst(const TekstStijl &stijl) override;
    TekstStijl KaartTekst() const override { return {kaart_.Font, kaart_.ForeColor, 0}; }
    void ZetKaartTekst(const TekstStijl &stijl) override;
    void PlaatsZwevendeTekst(const QString &tekst, Vb::Color kleur, const QString &hint) override;
    QString Info() const override { return info_; }
    void ZetInfo(const QString &tekst) override;
    std::uint8_t TekenModus() const override { return tekenModus_; }
    void ZetTekenModus(std::uint8_t modus) override;
    QImage Beeld() const override { return kaart_.image(); }
    void BewaarUndo() override;
    bool VervangBeeld(const QImage &beeld) override;
    void TekenOpKaart(const std::function<void(Vb::Surface &)> &werk) override;
    QString OntwerpNaam() const override { return naam_; }
    void OpenOntwerp(const QImage &beeld, const QString &naam) override;

private:
    void overgegeven(const QImage &beeld, QSize buitenmaat, const QString &hint);

    Vb::Surface kaart_;
    QImage undo_;
    QString info_ = QStringLiteral("Informatie...");
    QString naam_ = QStringLiteral("?");
    std::uint8_t tekenModus_ = 0;
    TekstStijl zwevend_;
    bool objectWacht_ = false;
};

} // namespace TestSupport
