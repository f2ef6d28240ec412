#pragma once
// "Import Pictures (Jpg, Bmp, Gif)": an outside picture brought onto the card.
// The user browses places and folders for a picture file or takes a bitmap
// from the clipboard, views it at one of eight scales or stretched to card
// size, scrolls over it, may cut a rectangle out of it with a rubber band, and
// presses Export: a picture of exactly card size replaces the card, any other
// becomes the floating object. The window also saves what its viewport shows
// as a new background (MapForm) and carries a help page.

#include "platform/Form.h"

#include <QImage>

#include <array>
#include <memory>

class FrameBox;
class PictureBox;
class QAction;
class QListWidget;
class QMenu;
class Selectiekader;
class Shape;
class VbDirList;
class VbDriveList;
class VbLabel;
class VbScrollBar;
class VistaButton;

class DialogForm : public Form {
    Q_OBJECT
public:
    explicit DialogForm(QWidget *parent = nullptr);
    ~DialogForm() override;

    // Menus.
    QMenu *File = nullptr, *Edit = nullptr, *Size = nullptr, *Help = nullptr;
    QAction *FileSave = nullptr, *FileStreep = nullptr, *FileExit = nullptr;
    QAction *EditClipboard = nullptr;
    std::array<QAction *, 11> SizePic{}; // 1..10; 9 is the separator
    QAction *HelpImporteren = nullptr;

    // Controls.
    FrameBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *HelpFrame = nullptr;
    VbDriveList *Drive1 = nullptr;
    VbDirList *Dir1 = nullptr;
    QListWidget *List1 = nullptr;
    PictureBox *Pic = nullptr;
    Shape *Layer = nullptr;
    VbScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    VistaButton *HoekKnop = nullptr;
    PictureBox *HelpPic = nullptr;
    VbLabel *Label4 = nullptr, *Label5 = nullptr, *CoorLabel = nullptr;
    VistaButton *CancelKnop = nullptr, *ExportKnop = nullptr;

    // The pictures the window holds: as loaded, and at the chosen scale.
    QImage Orgineel;
    QImage BackPic;
    // The folder of the file list.
    QString File1Path;

    // Handlers.
    void Drive1_Change();
    void Dir1_Change();
    void List1_Click();
    void EditClipboard_Click();
    void SizePic_Click(int index);
    void HoekKnop_Click();
    void ScrollPicture();
    void TekenViewport();
    void Pic_MouseDown(int button, int shift, double x, double y);
    void Pic_MouseMove(int button, int shift, double x, double y);
    void Pic_MouseUp(int button, int shift, double x, double y);
    void ExportKnop_Click();
    void FileSave_Click();
    void HelpImporteren_Click();
    void CancelKnop_Click();

    // Loads a picture file as the list's click does (false, after a message, when it cannot).
    bool LaadBestand(const QString &path);
    // The size menu's checked item.
    int GekozenSchaal() const { return schaal_; }

private:
    void BouwBesturing();
    void BouwMenus();
    void BouwBladeren();
    void BouwViewport();
    void BouwHulp();
    // Shows a picture at 100 %, as a load from a file or the clipboard does;
    // false, and nothing changed, when there is no memory for it.
    bool Toon(const QImage &picture);
    void ZetViewportMaat(const QSize &size);
    void ZetSchaal(int index);
    int schaal_ = 0;
    std::unique_ptr<Selectiekader> kader_;
};
