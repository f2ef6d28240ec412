#pragma once
// "Pijlen, Vlaggen en Pins": one ready-made picture (an arrow, a flag or a
// pin) taken from the arrow sheet, turned in quarter turns, mirrored, handed
// to the card at full or half size.

#include "platform/Form.h"

#include <array>

class PictureBox;
class QRadioButton;
class VbLabel;
class VbScrollBar;
class VistaButton;

class ArrowForm : public Form {
    Q_OBJECT
public:
    explicit ArrowForm(QWidget *parent = nullptr);

    // The sheet below the program folder: four cells of 100 x 100 to a row, rows 0 to 19.
    static constexpr const char *VelBestand = "\\Data\\Arrows.arr";
    static constexpr int Cel = 100;
    static constexpr int CellenPerRij = 4;
    static constexpr int LaatsteRij = 19;

    // Controls.
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    PictureBox *Pic = nullptr;      // the view: one row of the sheet
    PictureBox *Picture1 = nullptr; // the chosen picture at full size, the one that is edited
    PictureBox *MiniPic = nullptr;  // the same at half size
    VbScrollBar *HScroll1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    VistaButton *RotatieKnop = nullptr, *MirrowKnop = nullptr, *ExportKnop = nullptr, *CancelKnop = nullptr;
    // The source of the next quarter turn, and the whole sheet (both hidden).
    Vb::Surface RotatiePic{100, 100};
    Vb::Surface BackPic;

    // Handlers.
    void HScroll1_Change();
    void Pic_MouseDown(int button, int shift, double x, double y);
    void RotatieKnop_Click();
    void MirrowKnop_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // A cell has been picked since the window opened.
    bool AfbeeldingGekozen = false;
    // The sheet was read; without it picks are ignored and Export is refused.
    bool VelGeladen = false;

private:
    void BouwBesturing();
    void ToonRij(int rij);
};
