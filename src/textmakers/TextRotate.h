#pragma once
// "Roterende Teksten": one line of text rising at an angle of 0 to 90
// degrees out of the lower left corner of the drawing area, with an
// unrotated sample of the same font beside it. Every change of a control
// redraws at once. The user marks a rectangle of the drawing with the rubber
// band; "Export" hands it to the card as a floating object.

#include "designer/Selectiekader.h"
#include "platform/Form.h"
#include "platform/Gdi.h"

#include <array>
#include <memory>

class FrameBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Shape;
class VbLabel;
class VbScrollBar;
class VistaButton;

class TextRotate : public Form {
    Q_OBJECT
public:
    explicit TextRotate(QWidget *parent = nullptr);
    ~TextRotate() override;

    // ---- controls ---------------------------------------------------------
    FrameBox *Frame1 = nullptr, *Frame2 = nullptr;
    PictureBox *Pic = nullptr;          // the rotated text, 380 x 340 pixels
    VbLabel *Label7 = nullptr;          // the instruction inside it
    Shape *Layer = nullptr;             // the rubber band, which follows Pic's mouse
    VbScrollBar *HScroll1 = nullptr;    // angle in tenths of a degree, 0..900
    VbLabel *Label1 = nullptr;          // the black frame behind it
    QLineEdit *txtAngle = nullptr;      // angle in whole degrees
    VbLabel *Label2 = nullptr;          // "Graden"
    QComboBox *Combo1 = nullptr;        // face (sorted, typable)
    QComboBox *Combo2 = nullptr;        // size (typable)
    VbLabel *Label3 = nullptr;          // "Grootte Tekst"
    std::array<QCheckBox *, 4> Check1{}; // Bold, Underline, Strikeout, Italic
    QCheckBox *Check3 = nullptr;        // Anti-Aliasing
    QCheckBox *Check2 = nullptr;        // Specific Weight
    QLineEdit *Text1 = nullptr;         // character width
    std::array<VbScrollBar *, 3> HScroll2{}; // red, green, blue
    std::array<VbLabel *, 3> Label6{};  // their values
    VbLabel *Label5 = nullptr;          // the colour swatch
    VbLabel *Label4 = nullptr;          // the panel behind the colour sliders
    PictureBox *picSampleFont = nullptr; // the unrotated sample, 217 x 50 pixels
    QLineEdit *Text2 = nullptr;         // the text
    VistaButton *ExportKnop = nullptr;
    VistaButton *CancelKnop = nullptr;

    // ---- routines -----------------------------------------------------------
    // The font record of the controls; the escapement only when metHoek.
    // A field whose text cannot be read (or does not fit 32 bits) stays 0.
    Gdi::LogFont MaakLogFont(bool metHoek) const;
    // Draws the rotated text into Pic at (10, 280).
    void TekenRoteerTekst();
    // Draws the unrotated sample, then the rotated text.
    void TekenVoorbeeld();

    // ---- handlers ---------------------------------------------------------
    void HScroll1_Change();
    void txtAngle_Change();
    void HScroll2_Change(int index);
    void Check1_Click(int index);
    void Check2_Click();
    void Check3_Click();
    void Combo1_Click();
    void Combo2_Change();
    void Combo2_Click();
    void Text1_Change();
    void Text2_Change();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // The rubber band, whose marked size the tests read.
    const Selectiekader &Kader() const { return *kader_; }

private:
    void BouwBesturing();
    std::unique_ptr<Selectiekader> kader_;
};
