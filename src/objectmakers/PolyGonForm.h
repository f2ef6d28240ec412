#pragma once
// "Polygon Maker": regular polygons of 3 to 20 sides drawn into a square the
// user drags, filled with a palette colour by a right click, and handed to
// the card as a floating object.

#include "platform/Form.h"

#include <array>
#include <memory>

class FrameBox;
class PictureBox;
class QComboBox;
class Selectiekader;
class Shape;
class VbLabel;
class VistaButton;

class PolyGonForm : public Form {
    Q_OBJECT
public:
    explicit PolyGonForm(QWidget *parent = nullptr);
    ~PolyGonForm() override;

    // Controls.
    FrameBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    VbLabel *Label6 = nullptr, *Label7 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr;
    std::array<VbLabel *, 27> lblColor{};
    PictureBox *Picture1 = nullptr;
    Shape *Layer = nullptr; // the band: it starts as on any drawing area, and stays square
    VistaButton *ResetKnop = nullptr, *CancelKnop = nullptr, *ExportKnop = nullptr;

    // Handlers.
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);
    void lblColor_Click(int index);
    void ResetKnop_Click();
    void CancelKnop_Click();
    void ExportKnop_Click();

    float SelectieBreedte = 0;
    float SelectieHoogte = 0;

private:
    void BouwBesturing();
    std::unique_ptr<Selectiekader> kader_;
};
