#pragma once
// "QR-Code": a QR code made from a line of text, written as a bitmap into the
// folder "QRCode" beside the program under the name the user types, shown in
// the drawing area and handed to the card as a floating object.

#include "platform/Bouw.h"
#include "platform/Form.h"

#include <array>

class PictureBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class VbLabel;
class VistaButton;

class QRCodeForm : public Form {
    Q_OBJECT
public:
    explicit QRCodeForm(QWidget *parent = nullptr);

    // The picture sizes of the three size options, in their order.
    static constexpr std::array<int, 3> Maten{100, 125, 150};

    // Controls.
    PictureBox *Pic = nullptr;
    PictureBox *BackPic = nullptr;
    VbLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    VbLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    std::array<QRadioButton *, 3> Option1{}; // 100, 125, 150 pixels
    std::array<VbScrollBar *, 3> HScroll1{};
    VistaButton *GenerateKnop = nullptr, *FastKnop = nullptr, *ExportKnop = nullptr, *CancelKnop = nullptr;

    // Handlers. Every drag and every change of a colour slider calls HScroll1_Change.
    void FastKnop_Click();
    void GenerateKnop_Click();
    void HScroll1_Change(int index);
    void Text2_Change();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // The error-correction level and the encoding the lists hold: the position
    // of the chosen entry; a typed text that is no entry counts as the first.
    int Niveau() const;
    int Codering() const;
    // Program folder + "QRCode/" + name + ".bmp".
    static QString Doelbestand(const QString &naam);

private:
    void BouwBesturing();
    // The folder exists and the name stays inside it; otherwise a message.
    bool Voorbereiding(const QString &naam) const;
    // The confirmation after a code was written and read back, or the
    // message that says why there is none.
    static void Meld(int uitkomst, const QString &naam);
    Bouw::KleurSchuiven kleuren() const;
};
