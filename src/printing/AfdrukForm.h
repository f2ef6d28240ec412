#pragma once
// The print window: the printer choice, the five print jobs with a preview
// of each, the border switch and the print button. The jobs themselves are
// in Kaartvellen, Catalogus and Jaarkalender; this window only chooses and
// hands them the canvas image and the settings.

#include "kern/Kaartvellen.h"
#include "platform/Form.h"

#include <QImage>

#include <array>

class FrameBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QRadioButton;
class VbLabel;
class VistaButton;

class AfdrukForm : public Form {
    Q_OBJECT
public:
    explicit AfdrukForm(QWidget *parent = nullptr);

    VbLabel *Label1 = nullptr;
    QComboBox *Combo2 = nullptr;
    FrameBox *Frame1 = nullptr;
    std::array<QRadioButton *, 5> Option1{};
    QCheckBox *Check1 = nullptr;
    VbLabel *Label2 = nullptr;
    PictureBox *Picture1 = nullptr;
    VbLabel *Label3 = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *PrintKnop = nullptr;
    QImage Image1; // the catalogue's preview
    QImage Image2; // the calendar page's preview
    QComboBox *Combo1 = nullptr; // hidden: the background categories
    QString File1Pattern;        // the file list's pattern for the catalogue

    void Combo2_Change();
    void Combo2_Click();
    void Option1_Click(int index);
    void PrintKnop_Click();
    void CancelKnop_Click();
    void LaadMappen();
    void PrintJaarkalender(int jaar);

    static QString PapierHint();

private:
    void BouwBesturing();
    void PrintVergroting();
    void Print9PerA4();
    void Print10Staand();
    int TelAchtergronden();
    void PrintAlleAchtergronden();
    // The caption: "Afdrukken (" and the chosen printer's name and ")".
    static QString Titel();
    void ZetTitel();
    void Staand(bool staand);
    void TekenKaart(double x, double y, double w, double h);
    QImage KaartBeeld() const;
    void Gelukt(bool ok);
    // Cards that would run off the paper are printed only when the user says so.
    bool OpHetVel(Kaartvellen::Vel vel);

    int aantalAchtergronden_ = 0;
};
