// The main window's start-up (every control laid out in twips, in the order
// of the load handler), its shutdown and the opening of tool windows.
#include "Main.h"

#include "ButtonPictures.h"
#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "modules/LoadSaveMod.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

using Layout::Place;
using Vb::RGB;

namespace {
constexpr Vb::Color WindowColour = 220 + 256 * 220 + 65536 * 190; // RGB(220, 220, 190)

// The window's outer size in twips; its client area holds the controls.
constexpr double OuterWidth = 16500, OuterHeight = 10050;

VbLabel *label(QWidget *parent, const QString &caption, double left, double top, Vb::Color fore = 0)
{
    return Bouw::Bijschrift(parent, caption, left, top, fore);
}

FrameBox *frame(QWidget *parent, double left, double top, double width, double height)
{
    return Bouw::Kader(parent, WindowColour, left, top, width, height);
}

QComboBox *darkCombo(QWidget *parent) { return Bouw::Lijst(parent, RGB(0, 40, 0), RGB(240, 240, 240)); }

// While it lives, every close of the window (its close box, the window
// manager's close) is refused before the window sees it.
class SluitenGeweigerd : public QObject {
public:
    explicit SluitenGeweigerd(QWindow *venster) : venster_(venster)
    {
        if (venster_)
            venster_->installEventFilter(this);
    }
    ~SluitenGeweigerd() override
    {
        if (venster_)
            venster_->removeEventFilter(this);
    }
    SluitenGeweigerd(const SluitenGeweigerd &) = delete;
    SluitenGeweigerd &operator=(const SluitenGeweigerd &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        e->ignore();
        return true;
    }

private:
    QPointer<QWindow> venster_;
};
} // namespace

QString Main::MeerSoftwareAdres() { return Algemeen::MeerSoftwareAdres(); }

Main::Main(QWidget *parent) : QMainWindow(parent)
{
    // The caption, the colour, the menus and the fixed size of the working area.
    setWindowTitle(QStringLiteral("Divudevuvove"));
    central_ = new QWidget(this);
    Layout::SetBackColor(central_, WindowColour);
    central_->setFont(Vb::FontSpec().toQFont());
    setCentralWidget(central_);
    BouwMenus();
    central_->setFixedSize(Layout::Px(OuterWidth) - Layout::FrameWidthPx,
                           Layout::Px(OuterHeight) - Layout::FrameHeightPx - 20);
    // The working surface: the top bar, the library, the canvas, the effect
    // panels, the button bar, the clock and the status line.
    BouwBovenbalk();
    BouwBibliotheek();
    BouwCanvas();
    BouwPanelen();
    BouwKnoppenbalk();
    BouwKlokEnStatus();
    // Each concern wires its controls.
    KoppelMenus();
    KoppelCanvas();
    KoppelTekst();
    KoppelEffecten();
    KoppelBibliotheek();
    // The shared variables take their start values, then the settings file's.
    Algemeen::ZetStartwaarden();
    LoadSaveMod::LaadInstellingen();
    Timer1->start();
    // The layout is fixed in twips: the window keeps its size and is not maximised.
    setFixedSize(sizeHint());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

Main::~Main() = default;

void Main::BouwBovenbalk()
{
    Menupic = new PictureBox(central_);
    Menupic->surface().BackColor = RGB(120, 120, 120);
    Menupic->surface().Cls();
    Menupic->Move(120, 120, OuterWidth - 330, 900);
    double left = 90;
    for (int i = 0; i < 6; ++i) {
        Menuknop[i] = VistaButton::PictureButton(Menupic, ButtonPictures::Menuknop(i));
        Place(Menuknop[i], left, 90, 660, 660);
        left += 750;
        if (i == 3)
            left += 11520; // the last two buttons stand at the right end of the bar
    }
    Label11 = label(Menupic, QStringLiteral("Info..."), 3120, 510, RGB(240, 240, 240));
    Label12 = label(Menupic, QStringLiteral("Afmeting kaart 85 x 55 mm"), 6840, 510, RGB(240, 240, 240));
}

void Main::BouwBibliotheek()
{
    Frame1 = frame(central_, 105, 1050, 3600, 7440);
    Combo1 = Bouw::Lijst(Frame1, RGB(20, 0, 0), RGB(250, 250, 250), false, 165, 300, 3255, 330);
    List1 = new QListWidget(Frame1);
    Layout::SetBackColor(List1, RGB(20, 0, 0));
    Layout::SetForeColor(List1, RGB(220, 220, 220));
    Place(List1, 165, 750, 3255, 3660);
    Label3 = label(Frame1, QStringLiteral("0 Bestanden"), 165, 4530);
    // The preview's placeholder: a card outline with a landscape sketch.
    Image1 = QImage(217, 132, QImage::Format_RGB32);
    {
        Vb::Surface s(217, 132, RGB(250, 250, 245));
        s.Line(0, 0, 216, 131, RGB(160, 160, 150), Vb::Surface::Box);
        s.FillStyle = Vb::vbFSSolid;
        s.FillColor = RGB(235, 225, 170);
        s.Circle(165, 40, 14, RGB(220, 200, 120));
        s.Line(20, 110, 80, 55, RGB(150, 170, 150));
        s.Line(80, 55, 130, 100, RGB(150, 170, 150));
        s.Line(110, 82, 150, 60, RGB(150, 170, 150));
        s.Line(150, 60, 200, 110, RGB(150, 170, 150));
        Image1 = s.image();
    }
    ExamplePic = new VbLabel(Frame1);
    ExamplePic->setScaledContents(true);
    ExamplePic->setPixmap(QPixmap::fromImage(Image1));
    Place(ExamplePic, 165, 4830, 3255, 1980);
    DeleteKnop = VistaButton::TextButton(Frame1, QStringLiteral("Verwijder"), 165, 6930);
    PlaatsKnop = VistaButton::TextButton(Frame1, QStringLiteral("Plaatsen"), 2430, 6930);
    PlaatsKnop->hide();
    BackPic = new PictureBox(this);
    BackPic->hide();
}

void Main::BouwCanvas()
{
    Frame3 = frame(central_, 3825, 1050, 8970, 6255);
    Label1 = new VbLabel(Frame3);
    Label1->setBackColor(RGB(192, 192, 192));
    Place(Label1, 180, 285, 8610, 5610);
    Pic = new PictureBox(Frame3);
    Pic->Move(265, 390, 8400, 5400); // 560 x 360 pixels
    Pic->surface().Cls();
    CoorLabel = label(Frame3, QStringLiteral("0 x 0"), 180, 5955);
    Check1 = new QCheckBox(QStringLiteral("Show Lijnen"), Frame3);
    Place(Check1, 3840, 5955, 2100, 255);
    // Label6 names the previewed background; it is right-aligned so a long
    // name stays inside the frame.
    Label6 = new VbLabel(Frame3, QStringLiteral("Achtergrond"));
    Label6->setVbAlignment(1);
    Place(Label6, 5880, 5955, 8790 - 5880, 255);

    // The working controls inside the canvas, all hidden.
    ClipPic = new PictureBox(Pic);
    ClipPic->setBorderStyle(1);
    ClipPic->surface().BackColor = ObjectAchtergrond;
    ClipPic->setOuterSize(2, 2);
    ClipPic->setCursor(Qt::SizeAllCursor);
    ClipPic->hide();
    TextLabel = new VbLabel(Pic);
    TextLabel->setAutoSizeCaption(true);
    TextLabel->setCursor(Qt::SizeAllCursor);
    TextLabel->move(0, 0);
    TextLabel->hide();
    Layer = Pic->addShape(Shape::Rectangle);
    Layer->borderStyle = Shape::Dot;
    Gom = Pic->addShape(Shape::Circle);
    Gom->borderStyle = Shape::Dot;
    Gom->borderColor = RGB(128, 128, 128);
    VerLijn = Pic->addLine();
    VerLijn->borderColor = RGB(128, 128, 128);
    HorLijn = Pic->addLine();
    HorLijn->borderColor = RGB(128, 128, 128);

    UndoPic = new PictureBox(this);
    UndoPic->setOuterSize(560, 360);
    UndoPic->hide();
    Text1 = Bouw::Tekstvlak(this, false);
    Text1->hide();
}

void Main::BouwPanelen()
{
    // The five panels lie one over the other under the canvas.
    auto panel = [this] { return frame(central_, 3825, 7320, 8970, 1170); };

    Frame6 = panel();
    TitelLabel = label(Frame6, QString(), 270, 195, RGB(200, 200, 170));
    TitelLabel->setFontSpec(Vb::FontSpec{QStringLiteral("Arial"), 36});
    TitelLabel->setCaption(QStringLiteral("Divudevuvove Bewerken"));

    Frame6a = panel();
    Label5 = label(Frame6a, QStringLiteral("Transparantie (50%)"), 240, 210);
    HScroll1 = Bouw::Schuif(Frame6a, 1, 100, 50, 240, 540, 2700);
    Label10 = label(Frame6a, QStringLiteral("Breedte / Hoogte (50%)"), 3240, 210);
    HScroll5 = Bouw::Schuif(Frame6a, 10, 100, 50, 3240, 540, 2700);
    TransKnop = VistaButton::TextButton(Frame6a, QStringLiteral("Ok"), 6240, 480);
    BorderKnop = VistaButton::TextButton(Frame6a, QStringLiteral("Border"), 7440, 480);
    BorderKnop->setToolTip(QStringLiteral(" Buitenrand om het ontwerp "));

    Frame6b = panel();
    KleurLinks = Bouw::Staal(Frame6b, RGB(254, 254, 254), 180, 210, 420, 780);
    KleurRechts = Bouw::Staal(Frame6b, RGB(1, 1, 1), 3000, 210, 420, 780);
    for (int i = 0; i < 3; ++i) {
        HScroll2[i] = Bouw::Schuif(Frame6b, 1, 254, 254, 690, 210 + 270 * i, 1740, 225);
        Label17[i] = label(Frame6b, QStringLiteral("254"), 2490, 210 + 270 * i);
        HScroll3[i] = Bouw::Schuif(Frame6b, 1, 254, 1, 3510, 210 + 270 * i, 1740, 225);
        Label19[i] = label(Frame6b, QStringLiteral("1"), 5310, 210 + 270 * i);
    }
    GradientKnop = VistaButton::PictureButton(Frame6b, ButtonPictures::GradientKnop());
    Place(GradientKnop, 5820, 270, 1020, 390);
    GradientKnop->setToolTip(QStringLiteral(" Meerdere kleuren "));
    Label15 = label(Frame6b, QStringLiteral("Gradient"), 5940, 720);
    Label28 = label(Frame6b, QStringLiteral("Rotatie (0º)"), 7020, 210);
    HScroll8 = Bouw::Schuif(Frame6b, 0, 360, 0, 7020, 540, 1800);

    Frame6c = panel();
    Label20 = Bouw::Staal(Frame6c, RGB(0, 0, 0), 180, 210, 420, 780);
    Label20->setToolTip(QStringLiteral(" Teken en Vulkleur "));
    for (int i = 0; i < 3; ++i) {
        HScroll4[i] = Bouw::Schuif(Frame6c, 0, 255, 0, 690, 210 + 270 * i, 1500, 225);
        Label22[i] = label(Frame6c, QStringLiteral("0"), 2250, 210 + 270 * i);
    }
    Label7 = label(Frame6c, QStringLiteral("Tekenknoppen"), 2760, 180);
    for (int i = 1; i <= 10; ++i) {
        TekenKnop[i] = VistaButton::PictureButton(Frame6c, ButtonPictures::TekenKnop(i), 9.75, true);
        Place(TekenKnop[i], 2760 + 390 * (i - 1), 480, 360, 360);
    }
    Label23 = label(Frame6c, QStringLiteral("Lijndikte"), 6840, 180);
    Combo2 = darkCombo(Frame6c);
    Place(Combo2, 6840, 480, 900, 330);
    for (int i = 1; i <= 9; ++i)
        Combo2->addItem(QString::number(i));
    Combo2->setCurrentIndex(1);
    Label8 = label(Frame6c, QStringLiteral("Hoek"), 7860, 180);
    Combo3 = darkCombo(Frame6c);
    Place(Combo3, 7860, 480, 900, 330);
    for (int i = 10; i <= 90; i += 10)
        Combo3->addItem(QString::number(i));
    Combo3->setCurrentIndex(2);
    Label8->hide();
    Combo3->hide();

    Frame6d = panel();
    Label24 = label(Frame6d, QStringLiteral("Alphablend (lichter en Donker)"), 240, 210);
    HScroll6 = Bouw::Schuif(Frame6d, -255, 255, 0, 240, 540, 3600);
    ResetKnop = VistaButton::TextButton(Frame6d, QStringLiteral("Reset"), 4020, 480);
    Label25 = Bouw::Staal(Frame6d, RGB(0, 0, 0), 5340, 210, 420, 780);
    for (int i = 0; i < 3; ++i) {
        HScroll7[i] = Bouw::Schuif(Frame6d, 0, 255, 0, 5850, 210 + 270 * i, 1800, 225);
        Label27[i] = label(Frame6d, QStringLiteral("0"), 7710, 210 + 270 * i);
    }

    ShowPanel(Frame6);
}

void Main::ShowPanel(FrameBox *panel)
{
    for (FrameBox *f : {Frame6, Frame6a, Frame6b, Frame6c, Frame6d})
        f->setVisible(f == panel);
}

void Main::BouwKnoppenbalk()
{
    static const char *const captions[9] = {"Achtergrond", "Tekstballon",  "Polygons",     "Teksten", "Filters",
                                            "Cliparts",    "Pijlen en Pins", "Instellingen", "Help"};
    Frame5 = frame(central_, 12930, 1050, 3375, 7440);
    for (int i = 0; i < 9; ++i) {
        Knop[i] = VistaButton::PictureButton(Frame5, ButtonPictures::Knop(i));
        Place(Knop[i], 210, 330 + 780 * i, 660, 660);
        Label2[i] = label(Frame5, QString(), 990, 495 + 780 * i, RGB(120, 120, 120));
        Label2[i]->setFontSpec(Vb::FontSpec{QStringLiteral("MS Sans Serif"), 16});
        Label2[i]->setCaption(QString::fromUtf8(captions[i]));
    }
}

void Main::BouwKlokEnStatus()
{
    Frame2 = frame(central_, 105, 8520, 3600, 660);
    KlokLabel = label(Frame2, QString(), 180, 210, RGB(180, 180, 150));
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Frame4 = frame(central_, 3825, 8520, 12480, 660);
    InfoLabel = label(Frame4, QStringLiteral("Informatie..."), 150, 255, RGB(100, 100, 100));
}

// ---------------------------------------------------------------- tool windows and state

int Main::ToonModaal(QDialog *window)
{
    if (!window)
        return QDialog::Rejected;
    window->setParent(this, window->windowFlags() | Qt::Dialog);
    // Tool windows open centred on the screen.
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    return Modal::Show(window);
}

void Main::BewaarUndo()
{
    // Into the undo picture's own image: a click takes no new picture from the system.
    Vb::Surface &undo = UndoPic->surface();
    const Vb::Surface &pic = Pic->surface();
    if (undo.image().size() == pic.image().size())
        Gdi::BitBlt(undo, 0, 0, pic.widthPx(), pic.heightPx(), pic, 0, 0, Gdi::SRCCOPY);
    else
        undo.setImage(pic.image().copy());
}

void Main::OntwerpVeranderd() { Algemeen::OntwerpGewijzigd = true; }

// ---------------------------------------------------------------- the card as the tool windows see it

QString Main::Info() const { return InfoLabel->Caption(); }

void Main::ZetInfo(const QString &tekst) { InfoLabel->setCaption(tekst); }

std::uint8_t Main::TekenModus() const { return Algemeen::TekenModus; }

void Main::ZetTekenModus(std::uint8_t modus) { Algemeen::TekenModus = modus; }

QImage Main::Beeld() const { return Pic->surface().image(); }

bool Main::VervangBeeld(const QImage &beeld)
{
    if (!Bibliotheek::IsOntwerpMaat(beeld.size()))
        return false;
    Pic->surface().setImage(beeld);
    Pic->Refresh();
    OntwerpVeranderd();
    return true;
}

void Main::TekenOpKaart(const std::function<void(Vb::Surface &)> &werk)
{
    werk(Pic->surface());
    Pic->Refresh();
    OntwerpVeranderd();
}

QString Main::OntwerpNaam() const { return NaamKaart->text(); }

void Main::OpenOntwerp(const QImage &beeld, const QString &naam)
{
    Pic->surface().setImage(beeld);
    UndoPic->surface().setImage(beeld);
    NaamKaart->setText(naam);
    Algemeen::OntwerpGewijzigd = false;
}

// ---------------------------------------------------------------- shutdown

bool Main::Afsluiten()
{
    if (afgesloten_)
        return false;
    afgesloten_ = true;
    // The save question comes only when the design changed since it was saved.
    // Only its Ja or Nee, and after Ja the save window itself, decide what
    // becomes of the card. The stop button and Exit ask inside the window's own close,
    // and while that close waits Qt lets a second close of the window through
    // (its close box, the window manager) and takes it at once, without asking
    // the window, which is closing already: the window would go, and the
    // program with it, behind the question. So the window refuses every close
    // until the question and the save window are done.
    {
        const SluitenGeweigerd wachtOpAntwoord(windowHandle());
        if (Algemeen::OntwerpGewijzigd &&
            Dialogs::MsgBox(QStringLiteral("Ontwerp is gewijzigd, wil je deze opslaan?"), Dialogs::vbYesNo,
                            QStringLiteral("Change")) == Dialogs::vbYes)
            ToonModaal(Vensters::Maak(QStringLiteral("SaveForm")));
    }
    // The settings file is written silently (a read-only folder keeps no file).
    LoadSaveMod::BewaarInstellingen();
    // Then the program ends, and no further handler of this window runs.
    Timer1->stop();
    blockSignals(true);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    hide();
    QCoreApplication::exit(0);
    return true;
}

void Main::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // The layout is fixed: a maximised or full-screen window would only show
    // a bare area around it, so the window goes back to its own size.
    constexpr Qt::WindowStates groot = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (e->type() == QEvent::WindowStateChange && (windowState() & groot)) {
        setWindowState(windowState() & ~groot);
        resize(minimumSize());
    }
}

void Main::closeEvent(QCloseEvent *e)
{
    Afsluiten();
    e->accept();
}
