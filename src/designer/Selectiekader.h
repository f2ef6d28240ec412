#pragma once
// The rubber band of a drawing area: the user presses the left mouse button
// at one corner and drags; a dotted rectangle (the box's windowless shape
// `Layer`) follows the pointer. The band never lies left of or above its
// start corner, which the shared StartX / StartY hold: a drag up or to the
// left gives a band one unit wide or high at the start, not a mirrored one.
//
// Every window with a drawing area uses it the same way: the band follows the
// box's mouse, and Export hands over what it marks:
//
//     kader_ = std::make_unique<Selectiekader>(Pic); // makes the hidden band `Layer`
//     kader_->VolgMuis(Pic);                         // press, move and release drive the band
//     ExportKnop_Click():  if (kader_->ExportNaarClipPic(Pic->surface())) accept();
//
// A window that does more at a release connects its own handler after
// VolgMuis: the band has noted its size by the time that handler runs.
// Windows whose band differs call the protocol's steps they share and do the
// rest themselves: the main canvas starts it only for some tools and hides it
// after every release, the import window starts it with any button and cuts
// at the release, the polygon window keeps it square.
// All positions and sizes are in the box's own scale (pixels, or twips).

#include <QMetaObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

class PictureBox;
class Shape;
namespace Vb {
class Surface;
}

class Selectiekader {
public:
    // Makes the band in the box: a hidden rectangle shape, dotted, not filled.
    explicit Selectiekader(PictureBox *box);
    // Uses a band shape the window already has.
    explicit Selectiekader(Shape *layer);
    ~Selectiekader();
    Selectiekader(const Selectiekader &) = delete;
    Selectiekader &operator=(const Selectiekader &) = delete;

    // The box's mouse drives the band: its press, move and release call
    // MouseDown, MouseMove and MouseUp, until this band goes.
    void VolgMuis(PictureBox *box);

    // --- the whole protocol (button values: 1 left, 2 right; 3 is neither) ---
    // Every press sets the start corner; a left press shows the band there at 0 x 0.
    void MouseDown(int button, double x, double y);
    // A move with the left button held grows the band.
    void MouseMove(int button, double x, double y);
    // The left release notes the band's size; the band stays visible.
    void MouseUp(int button);

    // --- the single steps ---------------------------------------------------
    // StartX = x, StartY = y.
    static void ZetStartpunt(double x, double y);
    // Shows the band at (x, y) with width and height 0.
    void Begin(double x, double y);
    // A band has been begun since the window opened (it may be hidden again).
    bool Begonnen() const { return begonnen_; }
    // Grows the band to the pointer: x and y are raised to the start corner,
    // width = x - StartX + 1, height = y - StartY + 1.
    void Groei(double x, double y);
    // Notes the band's width and height (the height rounded half to even).
    void BewaarMaat();
    void Verberg();

    Shape *Layer() const { return layer_; }
    // The size noted at the last left release (0 before any).
    double SelectieBreedte() const { return breedte_; }
    std::int16_t SelectieHoogte() const { return hoogte_; }

    // The message when Export finds nothing marked.
    static QString GeenSelectieTekst();
    // Hands the marked part of `bron` to the card's floating object (the
    // region form of the hand-over); a band reaching past the picture is cut
    // at its edges. False, after the message `geenSelectie`, when nothing is
    // marked or the band holds no pixel of the picture; the window then stays open.
    bool ExportNaarClipPic(const Vb::Surface &bron, const QString &hint = QString(),
                           const QString &geenSelectie = GeenSelectieTekst()) const;
    // The same for a band whose size the window keeps itself.
    static bool ExportNaarClipPic(const Vb::Surface &bron, const Shape *band, int breedte, int hoogte,
                                  const QString &hint = QString(), const QString &geenSelectie = GeenSelectieTekst());

private:
    void LaatMuisLos();

    Shape *layer_;
    double breedte_ = 0;
    std::int16_t hoogte_ = 0;
    bool begonnen_ = false;
    std::array<QMetaObject::Connection, 3> muis_;
};
