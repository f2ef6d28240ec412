#pragma once
// The main window: the card canvas with its frame, the button bars, the
// background library, the panels under the canvas, the clock and the status
// line. One instance lives from program start to program end.
//
// The window's work is split over several files by concern:
//   Main.cpp         start-up (layout of every control), shutdown, opening tool windows
//   MainMenus.cpp    menu bar, button bars and hints, new design, undo, clipboard, clock
//   MainCanvas.cpp   drawing tools, rubber band, floating object and paste modes
//   MainText.cpp     floating text and printing it into the card
//   MainEffects.cpp  filter menu, raster, gradient / transparency / alphablend panels
//   MainLibrary.cpp  background library and the background menu
//
// Only the main window's own room (src/designer), the program's start, the
// tests and the tools see this header: a tool window reaches the card
// through designer/Kaart.h. The build marks the other rooms' files, and this
// header refuses them.

#ifdef CARD_TOOL_ROOM
#error "designer/Main.h is the main window's own header: a tool window reaches the card through designer/Kaart.h"
#endif

#include "Kaart.h"
#include "platform/Form.h"
#include "platform/Surface.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class FrameBox;
class LineShape;
class PictureBox;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class VbScrollBar;
class QTimer;
class Shape;
class VbLabel;
class VistaButton;

class Main : public QMainWindow, public Kaart {
    Q_OBJECT
public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    // Opens a tool window modally; it is created afresh and deleted after it closes.
    int ToonModaal(QDialog *window);
    // ---- the card as the tool windows see it (Kaart) -------------------------
    void ExportNaarClipPic(const QImage &picture, const QString &hint = QString()) override;
    void ExportNaarClipPic(const Vb::Surface &bron, double left, double top, double breedte, double hoogte,
                           const QString &hint = QString()) override;
    bool ObjectWacht() const override;
    TekstStijl ZwevendeTekst() const override;
    void ZetZwevendeTekst(const TekstStijl &stijl) override;
    TekstStijl KaartTekst() const override;
    void ZetKaartTekst(const TekstStijl &stijl) override;
    void PlaatsZwevendeTekst(const QString &tekst, Vb::Color kleur, const QString &hint) override;
    QString Info() const override;
    void ZetInfo(const QString &tekst) override;
    std::uint8_t TekenModus() const override;
    void ZetTekenModus(std::uint8_t modus) override;
    QImage Beeld() const override;
    // Copies the canvas into the undo picture (before every change of the card).
    void BewaarUndo() override;
    bool VervangBeeld(const QImage &beeld) override;
    void TekenOpKaart(const std::function<void(Vb::Surface &)> &werk) override;
    QString OntwerpNaam() const override;
    void OpenOntwerp(const QImage &beeld, const QString &naam) override;

    // Marks the design as changed (every change of the canvas).
    void OntwerpVeranderd();
    // The whole shutdown: save question, settings file, end. Returns false only
    // when the shutdown had already run.
    bool Afsluiten();

    // ---- controls (names as the windows and tests use them) ---------------
    // Top bar
    PictureBox *Menupic = nullptr;
    std::array<VistaButton *, 6> Menuknop{};
    VbLabel *Label11 = nullptr; // hint of the top buttons
    VbLabel *Label12 = nullptr;

    // Background library panel
    FrameBox *Frame1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QListWidget *List1 = nullptr;
    VbLabel *Label3 = nullptr;
    VbLabel *ExamplePic = nullptr;
    VistaButton *DeleteKnop = nullptr;
    VistaButton *PlaatsKnop = nullptr;
    QImage Image1; // the preview's placeholder picture

    // Canvas frame
    FrameBox *Frame3 = nullptr;
    VbLabel *Label1 = nullptr;
    PictureBox *Pic = nullptr;
    VbLabel *CoorLabel = nullptr;
    QCheckBox *Check1 = nullptr;
    VbLabel *Label6 = nullptr;
    // Inside the canvas
    PictureBox *ClipPic = nullptr;
    VbLabel *TextLabel = nullptr;
    Shape *Layer = nullptr;
    Shape *Gom = nullptr;
    LineShape *VerLijn = nullptr;
    LineShape *HorLijn = nullptr;

    // Right-hand button bar
    FrameBox *Frame5 = nullptr;
    std::array<VistaButton *, 9> Knop{};
    std::array<VbLabel *, 9> Label2{};

    // Panels under the canvas
    FrameBox *Frame6 = nullptr; // title panel
    VbLabel *TitelLabel = nullptr;
    FrameBox *Frame6a = nullptr; // transparency and border
    VbScrollBar *HScroll1 = nullptr;
    VbLabel *Label5 = nullptr;
    VbScrollBar *HScroll5 = nullptr;
    VbLabel *Label10 = nullptr;
    VistaButton *TransKnop = nullptr;
    VistaButton *BorderKnop = nullptr;
    FrameBox *Frame6b = nullptr; // gradient
    VbLabel *KleurLinks = nullptr;
    std::array<VbScrollBar *, 3> HScroll2{};
    std::array<VbLabel *, 3> Label17{};
    VbLabel *KleurRechts = nullptr;
    std::array<VbScrollBar *, 3> HScroll3{};
    std::array<VbLabel *, 3> Label19{};
    VistaButton *GradientKnop = nullptr;
    VbLabel *Label15 = nullptr;
    VbScrollBar *HScroll8 = nullptr;
    VbLabel *Label28 = nullptr;
    FrameBox *Frame6c = nullptr; // drawing tools
    VbLabel *Label20 = nullptr;  // drawing colour swatch
    VbLabel *Label7 = nullptr;
    std::array<VistaButton *, 11> TekenKnop{}; // 1..10
    QComboBox *Combo2 = nullptr;
    VbLabel *Label23 = nullptr;
    QComboBox *Combo3 = nullptr;
    VbLabel *Label8 = nullptr;
    std::array<VbScrollBar *, 3> HScroll4{};
    std::array<VbLabel *, 3> Label22{};
    FrameBox *Frame6d = nullptr; // alphablend
    VbLabel *Label24 = nullptr;
    VbScrollBar *HScroll6 = nullptr;
    VistaButton *ResetKnop = nullptr;
    VbLabel *Label25 = nullptr;
    std::array<VbScrollBar *, 3> HScroll7{};
    std::array<VbLabel *, 3> Label27{};

    // Clock and status line
    FrameBox *Frame2 = nullptr;
    VbLabel *KlokLabel = nullptr;
    QTimer *Timer1 = nullptr;
    FrameBox *Frame4 = nullptr;
    VbLabel *InfoLabel = nullptr;

    // Hidden
    PictureBox *UndoPic = nullptr;
    PictureBox *BackPic = nullptr;
    QPlainTextEdit *Text1 = nullptr;

    // ---- menus ------------------------------------------------------------
    QMenu *File = nullptr, *Edit = nullptr, *Tools = nullptr, *Help = nullptr;
    QAction *FileNew = nullptr, *FileOpen = nullptr, *FileSave = nullptr, *FilePrint = nullptr, *FileExit = nullptr;
    QAction *EditUndo = nullptr, *EditKlemboord = nullptr;
    QAction *ToolsMarges = nullptr, *ToolsQrcode = nullptr, *ToolVector = nullptr, *ToolsSterren = nullptr;
    QMenu *ToolsRaster = nullptr;
    std::array<QAction *, 6> Stappen{}; // 2..5
    QAction *ToolsScheidingslijnen = nullptr, *ToolsMedia = nullptr;
    QAction *HelpHelp = nullptr, *HelpMeerSoftware = nullptr, *HelpSpecialeTekens = nullptr;
    QMenu *HelpResolutie = nullptr;
    std::array<QAction *, 3> Helpscreen{}; // 1..2
    QAction *TussenSpatie = nullptr;
    QAction *NaamKaart = nullptr; // its caption is the design's name, "?" when new

    // Popup menus
    QMenu *Teksten = nullptr;
    std::array<QAction *, 7> SoortTekst{}; // 1..6
    QMenu *RotatieMenu = nullptr;
    std::array<QAction *, 3> AantalGraden{}; // 1..2
    QMenu *Backgrounds = nullptr;
    std::array<QAction *, 8> Achtergronds{}; // 1..7
    QMenu *Filteren = nullptr;
    std::array<QAction *, 11> FilterMenu{}; // 1..10
    QMenu *KleurwisselingMenu = nullptr;
    std::array<QAction *, 6> Wisseling{}; // 1..5
    QMenu *Plakken = nullptr;
    std::array<QAction *, 10> Plak{}; // 1..9
    QMenu *Gradientkleur = nullptr;
    std::array<QAction *, 8> GradientRichting{}; // 0..7
    QMenu *Transparantie = nullptr;
    std::array<QAction *, 5> SoortRichting{}; // 1..4

    // The address of the maker's other software, opened by "Meer Software".
    static QString MeerSoftwareAdres();

    // ---- handlers: menus and button bars ------------------------------------
    void Knop_Click(int index);
    void Knop_MouseIn(int index);
    void Knop_MouseOut(int index);
    void Menuknop_Click(int index);
    void Menuknop_MouseIn(int index);
    void Menuknop_MouseOut(int index);
    void SoortTekst_Click(int index);
    void AantalGraden_Click(int index);
    void EditUndo_Click();
    void EditKlemboord_Click();
    void Pic2Klemboard();
    void Helpscreen_Click(int index);
    QString SchermInfoTekst() const;
    void Timer1_Timer();
    void NieuwOntwerp();

    // ---- handlers: canvas, drawing tools, floating object -------------------
    void TekenKnop_Click(int index);
    void TekenKnop_MouseIn(int index);
    void TekenKnop_MouseOut(int index);
    void HScroll4_Change(int index);
    void Pic_MouseDown(int button, int shift, double x, double y);
    void Pic_MouseMove(int button, int shift, double x, double y);
    void Pic_MouseUp(int button, int shift, double x, double y);
    void ClipPic_MouseDown(int button, int shift, double x, double y);
    void ClipPic_MouseMove(int button, int shift, double x, double y);
    void ClipPic_MouseUp(int button, int shift, double x, double y);
    void Plak_Click(int index);

    // ---- handlers: floating text ----------------------------------------
    void TextLabel_MouseDown(int button, int shift, double x, double y);
    void TextLabel_MouseMove(int button, int shift, double x, double y);
    void TextLabel_MouseUp(int button, int shift, double x, double y);

    // ---- handlers: whole-card effects -------------------------------------
    void FilterMenu_Click(int index);
    void Wisseling_Click(int index);
    void Stappen_Click(int index);
    void GradientKnop_Click();
    void GradientRichting_Click(int index);
    void HScroll2_Change(int index);
    void HScroll3_Change(int index);
    void HScroll8_Change();
    void BorderKnop_Click();
    void HScroll1_Change();
    void HScroll5_Change();
    void TransKnop_Click();
    void SoortRichting_Click(int index);
    void HScroll6_Change();
    void ResetKnop_Click();
    void HScroll7_Change(int index);

    // ---- handlers: background library -------------------------------------
    void Achtergronds_Click(int index);
    void LoadAchtergrondMappen();
    void LoadAchtergronden();
    void Combo1_Click();
    void List1_Click();
    void DeleteKnop_Click();
    void PlaatsKnop_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // Start-up, in the order of the load handler.
    void BouwBovenbalk();
    void BouwBibliotheek();
    void BouwCanvas();
    void BouwPanelen();
    void BouwKnoppenbalk();
    void BouwKlokEnStatus();
    void BouwMenus();
    // Each concern connects its own controls to its handlers.
    void KoppelMenus();
    void KoppelCanvas();
    void KoppelTekst();
    void KoppelEffecten();
    void KoppelBibliotheek();
    void ShowPanel(FrameBox *panel); // one of the five panels under the canvas, the rest hidden

    bool afgesloten_ = false;
    QWidget *central_ = nullptr;

    // State of the concerns that is not in a control.
    int selectieBreedte_ = 0, selectieHoogte_ = 0;          // the rubber band's last size
    QImage alphaBron_;                                       // the card the alphablend panel blends from
    QString achtergrondPad_;                                 // the library's category folder being listed
    bool achtergrondGeladen_ = false;                        // a background is in BackPic

    // dragging the floating object or text
    // The press takes hold at (x, y); each move with the left button then
    // shifts the control by the pointer's way since, in pixels of the canvas:
    // `perPixel` is how many of the control's mouse units make one (the
    // object reports pixels, the text twips).
    static void PakVast(double x, double y);
    static void Sleep(QWidget &wie, int button, double x, double y, double perPixel);

    // floating text
    // Prints the lines of Text1 into the target as TextLabel shows them: the
    // first line's cell top at (x, y), aligned within the label's width, plain
    // in the target's font and colour or outlined; y ends below the last line.
    void PrintTekstRegels(Vb::Surface &target, double &x, std::int32_t &y);

    // canvas
    // The floating object's picture area: its outer size less the one-pixel frame.
    int ClipPicBinnenBreedte() const;
    int ClipPicBinnenHoogte() const;
    // Shows or removes the line tool's inverted preview from the start to LijnEindX/Y.
    void KeerLijnVoorbeeld();
    void GumSchijf(double x, double y);   // one eraser disc for the pointer at (x, y)
    void KiesKleur(double x, double y);   // the right-click colour pick
    bool lijnVoorbeeld_ = false;          // the line tool's preview is on the canvas

    // whole-card effects
    // The filter menu's "Alphablend": keeps a copy of the card to blend from,
    // shows the alphablend panel and blends at 0.
    void StartAlphablend();
};
