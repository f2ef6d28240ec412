#pragma once
// The open window: lists the designs of the designs folder, previews the one
// clicked, deletes one after a question, and opens one into the canvas.

#include "platform/Form.h"

class PictureBox;
class QListWidget;
class VbLabel;
class VistaButton;

class OpenForm : public Form {
    Q_OBJECT
public:
    explicit OpenForm(QWidget *parent = nullptr);

    QListWidget *List1 = nullptr; // the design names; each entry keeps its file's real path
    VbLabel *Label2 = nullptr;    // "N Ontwerpen"
    VbLabel *Label1 = nullptr;    // grey frame behind the preview
    PictureBox *Pic1 = nullptr;   // the preview
    PictureBox *BackPic = nullptr; // hidden: the clicked picture
    VistaButton *DelKnop = nullptr;
    VbLabel *Label3 = nullptr;
    VistaButton *CancelKnop = nullptr;
    VistaButton *OkKnop = nullptr;

    void List1_Click();
    void DelKnop_Click();
    void OkKnop_Click();
    void CancelKnop_Click();

private:
    void BouwBesturing();
    void ToonAantal();
};
