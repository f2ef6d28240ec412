#pragma once
// "Vector Plaatjes": line-art pictures ("*.vec" in "Vectors"), larger than
// the view, shown in a viewport that scrolls with two sliders. The user draws
// a rectangle round the wanted part; that part, at 1:1, replaces the viewport
// as the cut-out, where an eraser removes stray lines; Export hands the
// cut-out to the card.

#include "objectmakers/kern/Vectorbeeld.h"
#include "platform/Files.h"
#include "platform/Form.h"

#include <QCursor>
#include <QRect>

#include <memory>
#include <vector>

class PictureBox;
class QListWidget;
class Selectiekader;
class Shape;
class VbLabel;
class VbScrollBar;
class VistaButton;

class BlackForm : public Form {
    Q_OBJECT
public:
    explicit BlackForm(QWidget *parent = nullptr);
    ~BlackForm() override;

    // The viewport's picture area, in pixels.
    static constexpr int ViewBreedte = Vectorbeeld::ViewBreedte;
    static constexpr int ViewHoogte = Vectorbeeld::ViewHoogte;
    // The eraser's fixed size: a disc of radius 20 / 2 - 2 centred 20 / 2 up
    // and to the left of the pointer.
    static constexpr int GumGrootte = 20;

    // The states of one opening (read by the tests).
    enum class Staat { Leeg, Bekijken, Uitsnede };
    Staat Toestand() const { return staat_; }

    // Controls.
    VbLabel *Label1 = nullptr; // the frame behind the viewport
    PictureBox *Pic = nullptr, *CopyPic = nullptr, *BackPic = nullptr;
    Shape *Layer = nullptr, *Gum = nullptr;
    VbScrollBar *HScroll = nullptr, *VScroll = nullptr;
    QListWidget *List1 = nullptr;
    VbLabel *Label2 = nullptr, *Label5 = nullptr;
    VistaButton *CancelKnop = nullptr, *ExportKnop = nullptr;
    // The eraser pointer over the cut-out (hot spot (7, 7)).
    QCursor GumCursor;

    // Handlers.
    void List1_Click();
    void HScroll_Change();
    void VScroll_Change();
    // The band follows the viewport's mouse; this handler cuts out what it
    // holds at a left release.
    void Pic_MouseUp(int button, int shift, double x, double y);
    void CopyPic_MouseDown(int button, int shift, double x, double y);
    void CopyPic_MouseMove(int button, int shift, double x, double y);
    void CopyPic_MouseUp(int button, int shift, double x, double y);
    void ExportKnop_Click();
    void CancelKnop_Click();

    // Sliders back to 0, the new picture in the viewport, the sliders' ranges.
    void ScrollPicture();

private:
    void BouwBesturing();
    void BouwViewport();
    void BouwUitsnede();
    void BouwSchuiven();
    void TekenViewport();
    void Instructie();
    void Meld(const QString &tekst);
    void Gom(double x, double y);

    std::unique_ptr<Selectiekader> kader_;
    bool geladen_ = false;
    Staat staat_ = Staat::Leeg;
};
