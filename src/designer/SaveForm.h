#pragma once
// The save window: writes the card as a bitmap named after the design into
// the designs folder, then runs a short progress bar and closes.

#include "platform/Form.h"

class PictureBox;
class QLineEdit;
class VbLabel;
class VistaButton;

class SaveForm : public Form {
    Q_OBJECT
public:
    explicit SaveForm(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;  // the design name
    PictureBox *Bar = nullptr;   // the progress bar, in Text1's place while it runs
    VbLabel *Label1 = nullptr;   // the percentage
    VistaButton *CancelKnop = nullptr;
    VistaButton *SaveKnop = nullptr;

    void SaveKnop_Click();
    void CancelKnop_Click();

    // True while the progress bar runs: the buttons and the close box do
    // nothing then. Read by the tests only.
    bool Bezig() const { return bezig_; }

public slots:
    void reject() override;

private:
    void BouwBesturing();
    void Voortgang();
    bool bezig_ = false;
};
