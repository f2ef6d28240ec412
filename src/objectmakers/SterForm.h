#pragma once
// "Sterren en Achthoeken": a shaded four-pointed star (a regular octagon when
// its thickness equals its reach) drawn in eight facets of two colours with
// black outline, axes and diagonals; the user marks a rectangle round it and
// hands that to the card as a floating object.

#include "designer/Selectiekader.h"
#include "platform/Bouw.h"
#include "platform/Form.h"

#include <array>
#include <memory>

class PictureBox;
class QComboBox;
class VbLabel;
class VistaButton;

class SterForm : public Form {
    Q_OBJECT
public:
    explicit SterForm(QWidget *parent = nullptr);
    ~SterForm() override;

    // The widest black line a typed width gives (wider ones are drawn this wide).
    static constexpr int GrootsteLijndikte = 100;

    // Controls.
    PictureBox *Pic = nullptr;
    VbScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr;
    std::array<VbScrollBar *, 3> HScroll3{}, HScroll4{};
    std::array<VbLabel *, 3> Label4{}, Label10{};
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    VbLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QComboBox *Combo1 = nullptr;
    VistaButton *CancelKnop = nullptr, *ExportKnop = nullptr;

    // The facet colours, as their sliders set them.
    Vb::Color RechterVlak() const { return rechterSchuiven().Kleur(); }
    Vb::Color LinkerVlak() const { return linkerSchuiven().Kleur(); }
    // The width of the black lines: the last valid width typed or chosen.
    int Lijndikte = 2;

    // Handlers.
    void HScroll3_Change(int index);
    void HScroll4_Change(int index);
    void Combo1_Change();
    void Combo1_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();
    // Clears the drawing area and draws the figure.
    void TekenSter();

    // The rubber band of the drawing area, which follows the area's mouse (the
    // tests read its marked size).
    const Selectiekader &Kader() const { return *kader_; }

private:
    void BouwBesturing();
    Bouw::KleurSchuiven rechterSchuiven() const;
    Bouw::KleurSchuiven linkerSchuiven() const;
    // A facet slider changed: its value label and a redraw.
    void vlakKleur(const Bouw::KleurSchuiven &groep, int index);
    // False while loading gives the controls their start values: their
    // handlers run, but the figure is drawn once, when all are set.
    bool startwaarden_ = false;
    std::unique_ptr<Selectiekader> kader_;
};
