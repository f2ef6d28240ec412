#pragma once
// The about window: a picture and three lines with the design month, the
// program's version and the length and date of the program file.

#include "platform/Form.h"

class QLabel;
class VbLabel;
class VistaButton;

class AboutForm : public Form {
    Q_OBJECT
public:
    explicit AboutForm(QWidget *parent = nullptr);

    VbLabel *Label2 = nullptr; // the white frame behind the picture
    QLabel *Image1 = nullptr;  // the picture
    VbLabel *Label1 = nullptr; // the about text
    VistaButton *CancelKnop = nullptr;

    void CancelKnop_Click();

    // The program file: "Divudevuvove" in the program folder.
    static QString ProgramFile();
    // The about text for a program file, its lines joined by CR LF.
    static QString AboutTekst(const QString &programFile);

private:
    void BouwBesturing();
};
