#pragma once
// "Social Media Logo's": one of the 45 logos of the logo sheet, chosen with a
// slider, shown outlined in white and handed to the card.

#include "platform/Form.h"

class PictureBox;
class VbLabel;
class VbScrollBar;
class VistaButton;

class MediaForm : public Form {
    Q_OBJECT
public:
    explicit MediaForm(QWidget *parent = nullptr);

    // The sheet below the program folder: 45 logos of 50 x 50, nine to a row, 60 pixels apart.
    static constexpr const char *VelBestand = "\\Data\\logo.arr";
    static constexpr int Aantal = 45;
    static constexpr int PerRij = 9;
    static constexpr int Stap = 60;
    static constexpr int Maat = 50;

    // Controls.
    PictureBox *Pic = nullptr; // the chosen logo, the source of the export
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *InfoLabel = nullptr;
    VbScrollBar *HScroll1 = nullptr;
    VistaButton *CancelKnop = nullptr, *ExportKnop = nullptr;
    // The whole sheet (hidden).
    Vb::Surface BackPic;

    // Handlers.
    void HScroll1_Change();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // The sheet was read; without it the slider is idle and Export is refused.
    bool VelGeladen = false;

private:
    void BouwBesturing();
    void ToonLogo(int n);
};
