#pragma once
// The print settings window: margins, gaps and card size in whole
// millimetres, one row each, stored as twips on "Ok".

#include "platform/Form.h"

#include <array>

class PictureBox;
class QComboBox;
class VbLabel;
class VistaButton;

class MargeForm : public Form {
    Q_OBJECT
public:
    explicit MargeForm(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    std::array<QComboBox *, 6> Combo1{};
    std::array<VbLabel *, 6> Label1{};
    VbLabel *Label2 = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *OkKnop = nullptr;

    void OkKnop_Click();
    void CancelKnop_Click();

private:
    void BouwBesturing();
};
