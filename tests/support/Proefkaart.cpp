/*
 * Implements the recording card: each call through the door first appends its name to aanroepen,
 * and the calls that change something also keep a copy of what they left (hand-overs, undo copies,
 * card pictures, texts) for the test to inspect. Both ExportNaarClipPic overloads end in
 * overgegeven, which records the hand-over, marks an object as waiting and puts the hint on the
 * status line.
 */
#include "Proefkaart.h"

#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"

#include <gtest/gtest.h>

namespace TestSupport {

// kaart_ is declared before undo_, so it is built first and undo_ copies the fresh white card:
// undoBeeld gives that card before any BewaarUndo.
Proefkaart::Proefkaart()
    : kaart_(Bibliotheek::OntwerpBreedte, Bibliotheek::OntwerpHoogte), undo_(kaart_.image().copy())
{
}

// Delegating first gives undo_ the white card; only the card surface takes the picture.
Proefkaart::Proefkaart(const QImage &beeld) : Proefkaart() { kaart_.setImage(beeld); }

Proefkaart::~Proefkaart() = default;

Proefkaart::Overgave Proefkaart::overgave() const
{
    // The failure does not stop the test; it gets an Overgave with a null picture.
    if (overgaven.empty()) {
        ADD_FAILURE() << "the window handed no object over";
        return {};
    }
    return overgaven.back();
}

Proefkaart::ZwevendeTekstRegel Proefkaart::tekst() const
{
    if (teksten.empty()) {
        ADD_FAILURE() << "the window handed no text over";
        return {};
    }
    return teksten.back();
}

void Proefkaart::overgegeven(const QImage &beeld, QSize buitenmaat, const QString &hint)
{
    aanroepen << QStringLiteral("ExportNaarClipPic");
    // Only the outer size is known here, so the object's rectangle starts at the origin; info_
    // takes the status line as HintVoor made it.
    overgaven.push_back({beeld, QRect(QPoint(0, 0), buitenmaat), HintVoor(hint)});
    objectWacht_ = true;
    info_ = overgaven.back().Hint;
}

void Proefkaart::ExportNaarClipPic(const QImage &picture, const QString &hint)
{
    // The object takes the picture as a picture box does: transparent parts show its back colour.
    Vb::Surface object(1, 1, ObjectAchtergrond);
    // A picture w pixels wide gives an outer width of w + 2 * ObjectRand, the frame counted on
    // both sides.
    object.setImage(picture);
    overgegeven(object.image(), object.image().size() + QSize(2 * ObjectRand, 2 * ObjectRand), hint);
}

void Proefkaart::ExportNaarClipPic(const Vb::Surface &bron, double left, double top, double breedte, double hoogte,
                                   const QString &hint)
{
    // The size comes through bron.toPx; expandedTo clamps a negative width or height to zero.
    overgegeven(ObjectBeeld(bron, left, top, breedte, hoogte),
                QSize(bron.toPx(breedte), bron.toPx(hoogte)).expandedTo(QSize(0, 0)), hint);
}

void Proefkaart::ZetZwevendeTekst(const TekstStijl &stijl)
{
    aanroepen << QStringLiteral("ZetZwevendeTekst");
    zwevend_ = stijl;
}

void Proefkaart::ZetKaartTekst(const TekstStijl &stijl)
{
    aanroepen << QStringLiteral("ZetKaartTekst");
    // KaartTekst reads these two fields back, with 0 as its third value.
    kaart_.Font = stijl.Font;
    kaart_.ForeColor = stijl.Kleur;
}

void Proefkaart::PlaatsZwevendeTekst(const QString &tekst, Vb::Color kleur, const QString &hint)
{
    aanroepen << QStringLiteral("PlaatsZwevendeTekst");
    teksten.push_back({tekst, kleur, hint});
    // The colour goes to both the floating style and the card's fore colour.
    zwevend_.Kleur = kleur;
    kaart_.ForeColor = kleur;
    info_ = hint;
}

void Proefkaart::ZetInfo(const QString &tekst)
{
    aanroepen << QStringLiteral("ZetInfo");
    info_ = tekst;
}

void Proefkaart::ZetTekenModus(std::uint8_t modus)
{
    aanroepen << QStringLiteral("ZetTekenModus");
    tekenModus_ = modus;
}

void Proefkaart::BewaarUndo()
{
    aanroepen << QStringLiteral("BewaarUndo");
    // copy() gives a picture of its own, so later painting on kaart_ leaves the undo picture as it
    // was.
    undo_ = kaart_.image().copy();
    undoKopieen.push_back(undo_);
}

bool Proefkaart::VervangBeeld(const QImage &beeld)
{
    aanroepen << QStringLiteral("VervangBeeld");
    // A picture of another size is refused: only the call's name is recorded, and the changed flag
    // is left as it was.
    if (!Bibliotheek::IsOntwerpMaat(beeld.size()))
        return false;
    kaart_.setImage(beeld);
    kaartBeelden.push_back(kaart_.image().copy());
    Algemeen::OntwerpGewijzigd = true;
    return true;
}

void Proefkaart::TekenOpKaart(const std::function<void(Vb::Surface &)> &werk)
{
    aanroepen << QStringLiteral("TekenOpKaart");
    werk(kaart_);
    // The card is copied after werk has painted, so kaartBeelden holds the result.
    kaartBeelden.push_back(kaart_.image().copy());
    Algemeen::OntwerpGewijzigd = true;
}

void Proefkaart::OpenOntwerp(const QImage &beeld, const QString &naam)
{
    aanroepen << QStringLiteral("OpenOntwerp");
    kaart_.setImage(beeld);
    // Opening resets the undo picture to the design itself without adding to undoKopieen, and
    // marks the design unchanged.
    undo_ = kaart_.image().copy();
    naam_ = naam;
    Algemeen::OntwerpGewijzigd = false;
}

} // namespace TestSupport
