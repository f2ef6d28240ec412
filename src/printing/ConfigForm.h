#pragma once
// The settings window: the calendar caption, the print border colour and the
// eraser size, for this run only.

#include "platform/Form.h"

#include <array>

class QComboBox;
class QLineEdit;
class VbScrollBar;
class VbLabel;
class VistaButton;

class ConfigForm : public Form {
    Q_OBJECT
public:
    explicit ConfigForm(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;
    VbLabel *Label8 = nullptr;
    VbLabel *Label2 = nullptr; // the border colour's swatch
    VbLabel *Label1 = nullptr; // the panel behind the sliders
    std::array<VbScrollBar *, 3> HScroll1{};
    std::array<VbLabel *, 3> Label4{};
    VbLabel *Label3 = nullptr;
    QComboBox *Combo1 = nullptr;
    VbLabel *Label6 = nullptr;
    VistaButton *ResetKnop = nullptr;
    VbLabel *Label5 = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *OkKnop = nullptr;

    // Every drag and every change of a colour slider.
    void HScroll1_Change(int index);
    void Combo1_Change();
    void Combo1_Click();
    void OkKnop_Click();
    void ResetKnop_Click();
    void CancelKnop_Click();

private:
    void BouwBesturing();
};
