#pragma once
// "Bibliotheek Clipart-strips": the clipart strips ("*.clp" in "Cliparts"),
// each five cliparts of 165 x 200 pixels side by side. The user chooses a
// strip (optionally only those whose name begins with a letter), picks one of
// its cliparts in the scaled-down strip view, edits it (black and white,
// mirror, upside down, grey, negative) and hands it to the card.

#include "objectmakers/kern/Clipartstrook.h"
#include "platform/Files.h"
#include "platform/Form.h"

#include <QImage>
#include <QString>

#include <vector>

class PictureBox;
class QComboBox;
class VbLabel;
class VistaButton;

class ClipartForm : public Form {
    Q_OBJECT
public:
    explicit ClipartForm(QWidget *parent = nullptr);

    // A strip: five cells of CelBreedte x CelHoogte side by side.
    static constexpr int CelBreedte = Clipartstrook::CelBreedte;
    static constexpr int CelHoogte = Clipartstrook::CelHoogte;
    static constexpr int AantalCellen = Clipartstrook::AantalCellen;
    // The strip view, in pixels.
    static constexpr int ViewBreedte = 550;
    static constexpr int ViewHoogte = 120;

    // Controls.
    VbLabel *Label1 = nullptr, *Label3 = nullptr; // the frames behind the strip view and the clipart
    PictureBox *Pic = nullptr, *BigPic = nullptr, *ExportPic = nullptr, *BackPic = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    VbLabel *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    VbLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *InfoLabel = nullptr;
    VistaButton *BWKnop = nullptr, *HorKnop = nullptr, *VerKnop = nullptr, *GrijsKnop = nullptr;
    VistaButton *NegatiefKnop = nullptr, *CancelKnop = nullptr, *ExportKnop = nullptr;

    // The strip files of the folder, by name (the hidden file list).
    std::vector<Files::Entry> File1;

    // Handlers.
    void Combo1_Change();
    void Combo2_Change();
    void Pic_MouseDown(int button, int shift, double x, double y);
    void BWKnop_Click();
    void HorKnop_Click();
    void VerKnop_Click();
    void GrijsKnop_Click();
    void NegatiefKnop_Click();
    void ExportKnop_Click();
    void CancelKnop_Click();

    // Asks for a threshold and turns the box's picture black and white; an
    // empty, cancelled or non-numeric answer leaves it as it is.
    void ZwartWit(PictureBox *box);
    // The window's public routine that stamps the clipart's non-white pixels
    // straight onto the card at (200, 100), without an undo copy. No window
    // calls it (Export hands the clipart over as a floating object instead);
    // it stays as part of what the window offers.
    void ConvertClipart();

    // A strip is loaded: the view shows it and a press picks from it. Read by
    // the tests only: what a press would pick from shows nowhere on screen.
    bool StripGeladen() const { return stripGeladen_; }

private:
    void BouwBesturing();
    void kiesEersteStrip();
    QString stripPad(const QString &naam) const;
    void toonLaadfout();

    bool stripGeladen_ = false;
};
