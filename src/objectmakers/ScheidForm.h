#pragma once
// "Scheidingslijnen": separator lines made of small pattern tiles. The 60
// tiles of the sheet "Data\Plaatjes.arr" stand in a grid; a click on one
// builds the preview and two strips, and Export hands the card a horizontal
// strip of 16 tiles or a vertical one of 14, or covers the whole card with
// the tile ("Beeldvullend").

#include "platform/Form.h"

#include <array>

class PictureBox;
class QRadioButton;
class VbLabel;
class VistaButton;

class ScheidForm : public Form {
    Q_OBJECT
public:
    explicit ScheidForm(QWidget *parent = nullptr);

    static constexpr int AantalTegels = 60;
    static constexpr int TegelMaat = 40; // pixels

    // The text in the preview when the sheet cannot be read.
    static QString GeenDatabaseTekst();
    // The message when "Beeldvullend" is asked for before a tile was chosen.
    static QString KiesEerstTekst();

    // Controls.
    std::array<PictureBox *, AantalTegels> Pic{}; // the tiles, measured in twips
    PictureBox *Picture1 = nullptr;               // the preview: the tile 14 times
    Vb::Surface Picture0;                         // the horizontal strip: the tile 16 times (640 x 40)
    Vb::Surface Picture2;                         // the vertical strip: the preview transposed (40 x 560)
    Vb::Surface Picture3;                         // the chosen tile alone
    Vb::Surface BackPic;                          // the whole sheet
    std::array<QRadioButton *, 3> Option1{};      // horizontal, vertical, "Beeldvullend"
    VbLabel *Label1 = nullptr, *Label2 = nullptr;
    VistaButton *ExportKnop = nullptr, *CancelKnop = nullptr;

    // Handlers.
    void Pic_Click(int index);
    void Pic_MouseMove(int index);
    void ExportKnop_Click();
    void CancelKnop_Click();

    // Read by the tests only: the sheet was read and cut, and the tile the
    // strips were last built from (-1 before the first click).
    bool BladGeladen() const { return bladGeladen_; }
    int GekozenTegel() const { return gekozen_; }

    void done(int result) override;

private:
    void BouwBesturing();
    void LaadBlad();
    void BouwStroken(int index);

    bool bladGeladen_ = false;
    int gekozen_ = -1;
    bool bezig_ = false;   // a tile click is being handled
    bool gesloten_ = false; // the window was closed
};
