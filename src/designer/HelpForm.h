#pragma once
// The help window: the lines of "\Data\Help.lib" drawn under a title into a
// tall picture that the user slides up and down in a fixed viewport with the
// left mouse button, and printed on the current printer on request.

#include "platform/Form.h"

#include <QDateTime>
#include <QStringList>

class Papier;
class PictureBox;
class QListWidget;
class VbLabel;
class VistaButton;

class HelpForm : public Form {
    Q_OBJECT
public:
    explicit HelpForm(QWidget *parent = nullptr);

    // ---- controls --------------------------------------------------------
    PictureBox *PicCont4 = nullptr;  // the viewport, bordered
    PictureBox *SlidePic4 = nullptr; // the sliding text picture inside it
    PictureBox *HelpPic = nullptr;   // hidden: the text is drawn here first
    QListWidget *HelpList = nullptr; // hidden: the lines of the help file
    VbLabel *Label1 = nullptr;
    VistaButton *PrintKnop = nullptr;
    VistaButton *OkKnop = nullptr;

    // ---- window-level state (pixels) -------------------------------------
    int GrijpY = 0;       // where a mouse button last went down on the text picture
    int NieuweTop = 0;    // the text picture's new top while dragging
    int SchuifBereik = 0; // how far the text picture can be slid up

    // ---- routines and handlers ------------------------------------------
    void HelpTextLaden();   // fills HelpList from the help file
    void LoadHelpTekst();   // draws the text picture from HelpList
    void SlidePic4_MouseDown(int button, int shift, double x, double y);
    void SlidePic4_MouseMove(int button, int shift, double x, double y);
    void PrintKnop_Click();
    void OkKnop_Click();

    // The text picture's top in the viewport, in pixels (0 at the top, down to
    // -SchuifBereik). Read by the tests only, to see where a drag has put it.
    int SlideTop() const;
    // The inner height of the viewport in pixels.
    int ViewportHeight() const;
    QStringList Regels() const; // the lines in HelpList

    // Layout of the text picture (pixels).
    static constexpr int PixelsPerRegel = 17; // the picture grows by this per line
    static constexpr int RegelAfstand = 15;   // the lines advance by this
    static constexpr int EersteRegelY = 35;
    static constexpr int VoetAfstand = 30;    // the footer's top above the bottom edge
    // The tallest text picture the window makes; the lines that would run
    // into the footer of such a picture are left out.
    static constexpr int MaxHoogte = 32767;
    // The most lines the help picture can show (and the most that are read).
    static int MaxRegels();
    // The height of the text picture for a number of lines, at least `minimum`.
    static int PictureHeight(qint64 lines, int minimum);

    // Texts.
    static QString TitelTekst();
    static QString VoetTekst();
    static QString KopTekst(const QDateTime &when); // header of the printed help
    static QString PrintVoetTekst();
    static QString PrintFoutTekst();

    // Prints the lines on one portrait page; false when the printer failed.
    static bool DrukAf(Papier &printer, const QStringList &lines, const QDateTime &when);

private:
    void BouwBesturing();
    QWidget *viewport_ = nullptr; // the inner area of PicCont4, clipping SlidePic4
};
