#pragma once
// "Keuze Map": saves the picture import's picture as a new background. The
// user picks a category of the background library, types a name and presses
// "Ok"; from the menu new categories are made and categories removed.

#include "platform/Form.h"

#include <QImage>

#include <array>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class VbLabel;
class VistaButton;

class MapForm : public Form {
    Q_OBJECT
public:
    explicit MapForm(QWidget *parent = nullptr);

    // The picture to save: what the import window's viewport shows.
    QImage Afbeelding;

    QMenu *Nieuwemap = nullptr;
    std::array<QAction *, 3> Folderkeuze{}; // 1 new category, 2 remove category
    QListWidget *List1 = nullptr, *List2 = nullptr;
    QLineEdit *Text1 = nullptr;
    VbLabel *Label1 = nullptr;
    VistaButton *CancelKnop = nullptr, *OkKnop = nullptr;
    QString GekozenMap;

    void LoadMappen();
    void List1_Click();
    void OkKnop_Click();
    void CancelKnop_Click();
    void Folderkeuze_Click(int index);

private:
    void BouwBesturing();
    void OpslaanAlsJpg();
    QString gekozenCategorie() const;
};
