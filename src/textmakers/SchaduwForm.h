#pragma once
// "Schaduw Tekst": a one-line text with a 3-D shadow. The text is printed once
// per twip along a diagonal, from light grey to mid grey, and last in its own
// colour on the front copy. Text, font, size, styles, depth, one of four
// directions and one of 18 colours; every change redraws at once. "Export"
// hands the whole picture to the card as a floating object.

#include "platform/Form.h"

#include <array>
#include <cstdint>

class FrameBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class VbLabel;
class VistaButton;

class SchaduwForm : public Form {
    Q_OBJECT
public:
    explicit SchaduwForm(QWidget *parent = nullptr);

    // ---- controls ---------------------------------------------------------
    PictureBox *Pic = nullptr;     // the drawing, 590 x 80 pixels, scale in twips
    PictureBox *PicLijn = nullptr; // the dark red rule under it
    QLineEdit *Text2 = nullptr;
    VbLabel *Label5 = nullptr;
    QComboBox *Combo1 = nullptr; // size in points
    VbLabel *Label6 = nullptr;
    QComboBox *Combo2 = nullptr; // shadow depth in twips
    VbLabel *Label4 = nullptr;
    QComboBox *Combo3 = nullptr; // font name
    VbLabel *Label8 = nullptr;
    FrameBox *Frame1 = nullptr;
    std::array<QRadioButton *, 4> Option2{}; // direction
    FrameBox *Frame2 = nullptr;
    std::array<VbLabel *, 18> Label1{}; // the palette
    VbLabel *Label2 = nullptr;          // the text colour
    std::array<QCheckBox *, 3> Check1{}; // bold, italic, underline
    VbLabel *Label7 = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *ExportKnop = nullptr;

    // ---- handlers ---------------------------------------------------------
    void Text2_Change();
    void Combo3_Change();
    void Combo3_Click();
    void Combo1_Change();
    void Combo1_Click();
    void Combo2_Change();
    void Combo2_Click();
    void Option2_Click(int index);
    void Check1_Click(int index);
    void Label1_Click(int index);
    void Pic_MouseDown(int button, int shift, double x, double y);
    void CancelKnop_Click();
    void ExportKnop_Click();

    // Where the first, farthest copy of the last drawing lies (twips).
    std::int16_t StartPositieX = 0;
    std::int16_t StartPositieY = 0;

private:
    void BouwBesturing();
    void BouwTekening();
    void BouwInvoer();
    void BouwRichtingen();
    void BouwKleuren();
    void BouwStijlen();
    // Redraws for the selected direction.
    void Herteken();
    void TekenSchaduwTekst(int dx, int dy);
};
