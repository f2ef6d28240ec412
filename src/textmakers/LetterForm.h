#pragma once
// "Speciale Characters": a grid of the characters with codes 123 to 255 of
// the Windows-1252 code page. A left click on a character shows it enlarged at
// the pointer and appends it to the text of the plain text window that opened
// this window; it stays open for any number of clicks until "Annuleren".

#include "platform/Form.h"

class PictureBox;
class VbLabel;
class VistaButton;

class LetterForm : public Form {
    Q_OBJECT
public:
    explicit LetterForm(QWidget *parent = nullptr);

    PictureBox *Pic = nullptr;  // the character grid
    VbLabel *Label2 = nullptr;  // the enlarged character at the pointer
    VbLabel *Label1 = nullptr;  // the instruction
    VistaButton *CancelKnop = nullptr;

    void Pic_MouseDown(int button, int shift, double x, double y);
    void Pic_MouseUp(int button, int shift, double x, double y);
    void CancelKnop_Click();

    // The grid: cell k (0..132) holds code 123 + k, 23 cells to a row.
    static constexpr int EersteCode = 123, LaatsteCode = 255;
    static constexpr int CelBreedte = 23, CelHoogte = 30, PerRij = 23;
    static QPoint CelHoek(int k); // top-left corner of cell k in Pic's pixels
    // The cell whose inside (borders excluded) holds the point, or -1.
    static int CelOp(double x, double y);

private:
    void BouwBesturing();
    bool geraakt_ = false; // the last press was a left press on a character
};
