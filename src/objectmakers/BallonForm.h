#pragma once
// "Tekstballon": one of four text balloons, stretched freely in width and
// height with two scroll bars, mirrored left to right or top to bottom, and
// handed to the card as a floating object.

#include "platform/Form.h"

#include <QImage>

#include <array>

class PictureBox;
class VbLabel;
class VbScrollBar;
class VistaButton;

class BallonForm : public Form {
    Q_OBJECT
public:
    explicit BallonForm(QWidget *parent = nullptr);

    // The four stored balloons (150 x 100).
    std::array<QImage, 4> Img;
    // The chosen balloon at its own size; the mirrors change it in place.
    Vb::Surface BackPic;

    // Controls.
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    PictureBox *Pic = nullptr; // the preview and the object: always BackPic stretched to the bars' size
    VbScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    std::array<VistaButton *, 4> Knop{};
    VistaButton *FlipHorKnop = nullptr, *FlipVerKnop = nullptr, *CancelKnop = nullptr, *ExportKnop = nullptr;

    // Handlers.
    void Knop_Click(int index);
    void HScroll1_Change();
    void VScroll1_Change();
    void FlipHorKnop_Click();
    void FlipVerKnop_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();

private:
    void BouwBesturing();
    // Pic takes the size (pixels), is cleared and shows BackPic stretched.
    void ZetMaat(int breedte, int hoogte);
    void ToonBallon();
    void ToonMaat();
};
