#pragma once
// "Tekst Plaatsen": the plain text window. The user types a text and chooses
// its font, size, styles, alignment and colour; every choice shows at once in
// the window's own Text1 (the preview), on the main window's floating label
// TextLabel and in the canvas's font and colour (alignment only on the first
// two). "Export" hands the text to the main window as floating text;
// "Annuleren" (and the close box) put the floating label and the canvas's font
// and colour back as they were when the window opened.

#include "designer/Kaart.h"
#include "platform/Form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class VbScrollBar;
class VbLabel;
class VistaButton;

class TextForm : public Form {
    Q_OBJECT
public:
    explicit TextForm(QWidget *parent = nullptr);

    // ---- controls ---------------------------------------------------------
    QPlainTextEdit *Text1 = nullptr;
    VbLabel *Label3 = nullptr;
    QComboBox *Combo1 = nullptr; // font name
    VbLabel *Label1 = nullptr;
    QComboBox *Combo2 = nullptr; // size in points
    VbLabel *Label2 = nullptr;
    QCheckBox *BoldCheck = nullptr;
    QCheckBox *ItalicCheck = nullptr;
    QCheckBox *UnderlineCheck = nullptr;
    QCheckBox *DoorstreeptCheck = nullptr;
    QCheckBox *OpenCheck = nullptr;
    std::array<QRadioButton *, 3> UitlijnCheck{}; // 0 left, 1 right, 2 centred
    VbLabel *Label6 = nullptr;
    VbLabel *Label5 = nullptr; // the colour swatch
    VbLabel *Label4 = nullptr;
    std::array<VbScrollBar *, 3> HScroll1{}; // red, green, blue
    std::array<VbLabel *, 3> Label10{};
    VbLabel *Label7 = nullptr;
    VistaButton *CharacterKnop = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *PlaatsKnop = nullptr;

    // ---- handlers ---------------------------------------------------------
    void Combo1_Change();
    void Combo1_Click();
    void Combo2_Change();
    void Combo2_Click();
    void HScroll1_Change(int index); // every move of the thumb, not only its release
    void UitlijnCheck_Click(int index);
    void BoldCheck_Click();
    void ItalicCheck_Click();
    void UnderlineCheck_Click();
    void DoorstreeptCheck_Click();
    void CharacterKnop_Click();
    void CancelKnop_Click();
    void PlaatsKnop_Click();

    // The font the three targets get (name, size in points, styles); the tests
    // read it beside what the targets got.
    const Vb::FontSpec &Lettertype() const { return font_; }
    // Appends characters to the end of the text (the special characters window).
    void VoegToe(const QString &tekens);

    void reject() override;

private:
    void BouwBesturing();
    void BouwLettertype();
    void BouwStijlen();
    void BouwUitlijning();
    void BouwKleur();
    // Writes the font, colour and alignment to Text1, the floating label and
    // (font and colour only) the canvas, in that order.
    void Toepassen();

    Vb::FontSpec font_{QStringLiteral("Arial"), 10};
    Vb::Color kleur_ = 0;
    int uitlijning_ = 0;

    // The floating label and the canvas as they were when the window opened.
    struct Vorige {
        Kaart::TekstStijl label;
        Kaart::TekstStijl kaart;
    };
    Vorige vorige_;
    bool heeftVorige_ = false;
};
