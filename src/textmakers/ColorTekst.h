#pragma once
// "Regenboog Tekst": every character of a text gets its own random face,
// style, size and colour. Start lays the text out in the drawing area, line
// by line at a fixed pitch within the chosen width; the user marks the part to
// keep with the rubber band and "Export" hands it to the card as a floating
// object.

#include "platform/Form.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class LineShape;
class PictureBox;
class QComboBox;
class QLineEdit;
class QTimer;
class Selectiekader;
class Shape;
class VbLabel;
class VbScrollBar;
class VistaButton;
namespace RegenboogTekst {
class Letterkast;
}

class ColorTekst : public Form {
    Q_OBJECT
public:
    explicit ColorTekst(QWidget *parent = nullptr);
    ~ColorTekst() override;

    // ---- controls ---------------------------------------------------------
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr; // smallest size
    QComboBox *Combo2 = nullptr; // largest size
    VbLabel *Label3 = nullptr;
    VistaButton *OkKnop = nullptr; // "Start"
    PictureBox *Pic = nullptr;
    VbScrollBar *HScroll1 = nullptr; // the reserve at the right end of each line
    VbLabel *Label2 = nullptr;
    LineShape *Line1 = nullptr; // where lines end
    VbLabel *Label4 = nullptr;
    VbLabel *Label1 = nullptr;
    Shape *Layer = nullptr; // the rubber band, which follows Pic's mouse
    VistaButton *ExportKnop = nullptr;
    VistaButton *CancelKnop = nullptr;

    // ---- handlers ---------------------------------------------------------
    // Every drag and every change of the width slider.
    void HScroll1_Change();
    void OkKnop_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // ---- state --------------------------------------------------------------
    QStringList Lettertypen;
    std::int16_t MinimaleGrootte = 0;
    std::int16_t MaximaleGrootte = 0;
    float RegelHoogte = 0;
    // Read by the tests only: the band's marked size, and how many fonts the
    // kast has made (that a font is made once shows only in the time it takes).
    const Selectiekader &Kader() const { return *kader_; }
    const RegenboogTekst::Letterkast &Kast() const { return *kast_; }

private:
    void BouwBesturing();
    // While the window waits after a Start, a few more of the fonts the sizes
    // can ask for at every tick, until the next Start has them all.
    void MaakVooruit();
    std::unique_ptr<Selectiekader> kader_;
    // The fonts of the characters, kept from Start to Start while the window is open.
    std::unique_ptr<RegenboogTekst::Letterkast> kast_;
    QTimer *vooruit_ = nullptr;
};
