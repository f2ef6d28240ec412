#pragma once
// "Rotatie Tekst": one line of text turned about a fixed start point, 15
// degrees further at every press of "Rotate" (24 presses make a full turn).
// The user marks a rectangle of the drawing with the rubber band; "Export"
// hands it to the card as a floating object.

#include "designer/Selectiekader.h"
#include "platform/Form.h"

#include <array>
#include <memory>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class Shape;
class VbLabel;
class VbScrollBar;
class VistaButton;

class RotateTekst : public Form {
    Q_OBJECT
public:
    explicit RotateTekst(QWidget *parent = nullptr);
    ~RotateTekst() override;

    // ---- controls ---------------------------------------------------------
    PictureBox *Pic = nullptr;  // the drawing area, 400 x 360 pixels
    VbLabel *Label6 = nullptr;  // the instruction inside it
    Shape *Layer = nullptr;     // the rubber band, which follows Pic's mouse
    QLineEdit *Text1 = nullptr; // the text
    QComboBox *Combo2 = nullptr; // face (typable)
    QComboBox *Combo1 = nullptr; // size (typable)
    std::array<QRadioButton *, 2> Option1{}; // start point: 0 centre, 1 bottom left
    QCheckBox *Check1 = nullptr; // bold
    QCheckBox *Check2 = nullptr; // italic
    QCheckBox *Check3 = nullptr; // underline
    std::array<VbScrollBar *, 3> HScroll1{}; // red, green, blue
    VbLabel *Label4 = nullptr; // the colour swatch
    VbLabel *Label3 = nullptr; // the black frame behind the sliders
    VbLabel *Label7 = nullptr; // angle of the last drawing
    VbLabel *Label2 = nullptr, *Label1 = nullptr, *Label5 = nullptr;
    VistaButton *StartKnop = nullptr;
    VistaButton *ExportKnop = nullptr;
    VistaButton *CancelKnop = nullptr;

    // ---- handlers ---------------------------------------------------------
    void StartKnop_Click();
    void HScroll1_Change(int index);
    void ExportKnop_Click();
    void CancelKnop_Click();

    // Draws the text into Pic with its unrotated top-left corner at (x, y),
    // turned counter-clockwise by escapement tenths of a degree, in a font made
    // for this call (height > 0 is the cell height in pixels, 0 the default).
    void PrintGedraaideTekst(const QString &text, float x, float y, const QString &face, int height, int weight,
                             int escapement, bool italic, bool underline, bool strikeout);

    // The angle of the next drawing: 0, 15, ..., 345. Read by the tests only,
    // with the band's marked size: neither shows until the next drawing.
    int DraaiHoek() const { return draaiHoek_; }
    const Selectiekader &Kader() const { return *kader_; }

private:
    void BouwBesturing();
    int draaiHoek_ = 0;
    std::unique_ptr<Selectiekader> kader_;
};
