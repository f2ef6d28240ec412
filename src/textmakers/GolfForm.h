#pragma once
// "Wave Tekst": a short text printed character by character along a wave, a
// circle arc, a ray from the centre or an ellipse arc, optionally recoloured
// with random colour bands; the user drags a rectangle round the result and
// hands it to the card as a floating object.
//
// Only a thumb drag of a scroll bar redraws: it draws its group's effect with
// the group's values, the text and the font as they are at that moment. Arrow
// and track clicks, a new text, font, size or bold setting only take effect at
// the next drag.

#include "designer/Selectiekader.h"
#include "platform/Form.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <memory>

class FrameBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class Shape;
class VbLabel;
class VbScrollBar;
class VistaButton;

class GolfForm : public Form {
    Q_OBJECT
public:
    explicit GolfForm(QWidget *parent = nullptr);
    ~GolfForm() override;

    // Text, font and size.
    QLineEdit *Text1 = nullptr;
    VbLabel *Label13 = nullptr, *Label19 = nullptr, *Label20 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox *BoldCheck = nullptr;

    // The four groups of bars, each on a dark backdrop.
    FrameBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    VbLabel *Label12 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label18 = nullptr;
    // Circle: radius, arc, start angle.
    VbScrollBar *HScroll2 = nullptr, *HScroll3 = nullptr, *HScroll7 = nullptr;
    // Rotation: direction, step.
    VbScrollBar *HScroll4 = nullptr, *HScroll5 = nullptr;
    // Wave: amplitude, curves, step.
    VbScrollBar *HScroll13 = nullptr, *HScroll6 = nullptr, *HScroll1 = nullptr;
    // Ellipse: radius, arc, start angle, horizontal and vertical factor.
    VbScrollBar *HScroll9 = nullptr, *HScroll10 = nullptr, *HScroll8 = nullptr, *HScroll11 = nullptr,
                *HScroll12 = nullptr;

    VbLabel *Label21 = nullptr, *Label22 = nullptr;
    VistaButton *KleurenKnop = nullptr, *ExportKnop = nullptr, *CancelKnop = nullptr;

    // The drawing area, its rubber band (which follows the area's mouse) and
    // the hidden picture of colour bands (of the drawing area's size).
    PictureBox *Pic = nullptr;
    Shape *Layer = nullptr;
    Vb::Surface BackPic;

    // How many times an effect has been drawn since the window opened.
    int Hertekend = 0;

    // Handlers.
    void Combo1_Click();
    void Combo1_Change();
    void Combo2_Click();
    void Combo2_Change();
    void BoldCheck_Click();
    // The thumb-drag notification of bar HScroll<nummer> (1..13): redraws its group.
    void HScroll_Scroll(int nummer);
    void KleurenKnop_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // The band's size at the last left release (read by the tests).
    double SelectieBreedte() const { return kader_->SelectieBreedte(); }
    std::int16_t SelectieHoogte() const { return kader_->SelectieHoogte(); }

    // The message when Export finds nothing marked.
    static QString GeenSelectieTekst();

private:
    enum class Groep { Circel, Rotatie, Wave, Ellips };
    void BouwBesturing();
    // A group frame with its dark backdrop and its bars, one under the other,
    // each with its caption to its right.
    struct BalkVorm {
        VbScrollBar **balk;
        int min, max, start;
        const char *caption;
    };
    FrameBox *BouwGroep(double left, double top, double hoogte, const QString &caption, VbLabel *&achtergrond,
                    double balkBreedte, std::initializer_list<BalkVorm> balken);
    VbScrollBar *Balk(int nummer) const;
    static Groep GroepVan(int nummer);
    void Teken(Groep groep);

    QFrame *PicRand = nullptr;
    std::unique_ptr<Selectiekader> kader_;
};
