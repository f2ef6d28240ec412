// The main window's command layer: the menu bar, the two picture-button bars
// with their hints, the popup menus, new design, undo, the clipboard copy,
// the screen information and the clock.
#include "Main.h"

#include "Vensters.h"
#include "button/VistaButton.h"
#include "modules/Algemeen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using Vb::RGB;

namespace {
// Hover hints for the nine picture buttons, indexed like Knop and Label2. Knop_MouseIn and
// Knop_MouseOut guard the range 0..8.
const char *const KnopHints[9] = {
    "Achtergronden openen, ontwerpen en importeren.",
    "Tekstballonnetjes importeren.",
    "Polygon objecten (3..20 hoeken)",
    "Golvend en Circel tekst",
    "Ontwerp bewerken met een aantal filters.",
    "Cliparts openen en importeren naar het ontwerp.",
    "Pijlen, Pins en Vlaggetjes",
    "Instellingen",
    "Beknopte uitleg bij dit programma",
};
// Hover hints for the six menu buttons, indexed like Menuknop and Menuknop_Click.
const char *const MenuknopHints[6] = {
    "Nieuwe pelmorantje ontwerpen", "Opgeslagen pelmorantje openen", "Pelmorantje opslaan (Saven)",
    "Pelmorantje afdrukken",        "About Me...",                   "Programma stoppen",
};

// Adds items to a popup menu, "-" making a separator; returns the actions by index.
template <std::size_t N>
void fill(QMenu *menu, std::array<QAction *, N> &items, int first, std::initializer_list<const char *> captions)
{
    // Slots are filled from `first` on, one per caption, separators included. The caller's array
    // must have room for first plus the caption count. For example, Plakken's 9 captions from 1
    // fill indices 1..9.
    int i = first;
    for (const char *c : captions) {
        const QString caption = QString::fromUtf8(c);
        // A separator still takes a slot, so the captions after it keep the numbers the click
        // handlers switch on.
        items[std::size_t(i)] = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        ++i;
    }
}
} // namespace

// Builds the menu bar and the popup menus and stores every action in a member. KoppelMenus
// connects those same pointers afterwards, so it needs this to run first.
void Main::BouwMenus()
{
    QMenuBar *bar = menuBar();
    File = bar->addMenu(QStringLiteral("Bestand"));
    FileNew = File->addAction(QStringLiteral("Nieuw Project"));
    FileOpen = File->addAction(QStringLiteral("Open Project"));
    FileSave = File->addAction(QStringLiteral("Project Opslaan"));
    FilePrint = File->addAction(QStringLiteral("Project Afdrukken"));
    File->addSeparator();
    FileExit = File->addAction(QStringLiteral("Exit"));

    Edit = bar->addMenu(QStringLiteral("Bewerken"));
    EditUndo = Edit->addAction(QStringLiteral("Laatste bewerking ongedaan maken"));
    EditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditKlemboord = Edit->addAction(QStringLiteral("Copy Afbeelding naar Clipboard"));

    Tools = bar->addMenu(QStringLiteral("Tools"));
    ToolsMarges = Tools->addAction(QStringLiteral("Marges bij Afdrukken"));
    ToolsQrcode = Tools->addAction(QStringLiteral("QR-Code plaatsen"));
    ToolVector = Tools->addAction(QStringLiteral("Vector Plaatjes"));
    ToolsSterren = Tools->addAction(QStringLiteral("Sterren en Achthoeken"));
    ToolsRaster = Tools->addMenu(QStringLiteral("Raster"));
    // Stappen is filled at indices 2..5 only, matching the step numbers in the captions and in
    // Stappen_Click.
    for (int i = 2; i <= 5; ++i)
        Stappen[std::size_t(i)] = ToolsRaster->addAction(QStringLiteral("Step %1").arg(i));
    ToolsScheidingslijnen = Tools->addAction(QStringLiteral("Scheidingslijnen"));
    ToolsMedia = Tools->addAction(QStringLiteral("Social Media Logo's"));

    Help = bar->addMenu(QStringLiteral("Help"));
    HelpHelp = Help->addAction(QStringLiteral("Hulp bij dit programma"));
    HelpMeerSoftware = Help->addAction(QStringLiteral("Meer Software"));
    HelpSpecialeTekens = Help->addAction(QStringLiteral("Speciale Tekens"));
    Help->addSeparator();
    HelpResolutie = Help->addMenu(QStringLiteral("Beeldscherm"));
    // Helpscreen uses indices 1 and 2, which Helpscreen_Click switches on.
    Helpscreen[1] = HelpResolutie->addAction(QStringLiteral("Schermresolutie"));
    Helpscreen[2] = HelpResolutie->addAction(QStringLiteral("Wijzig Schermresolutie"));

    // Two disabled bar actions serve as text. NaamKaart shows the design's name, and NieuwOntwerp
    // resets it to "?".
    TussenSpatie = bar->addAction(QStringLiteral("|"));
    TussenSpatie->setEnabled(false);
    NaamKaart = bar->addAction(QStringLiteral("?"));
    NaamKaart->setEnabled(false);

    // Popup menus, never shown in the bar.
    Teksten = new QMenu(this);
    // SoortTekst numbers the entries in menu order: 2 is the separator and 5 is the rotation
    // submenu's own action. Only 1, 3, 4 and 6 are connected.
    SoortTekst[1] = Teksten->addAction(QStringLiteral("Normale Tekst"));
    SoortTekst[2] = Teksten->addSeparator();
    SoortTekst[3] = Teksten->addAction(QStringLiteral("Wave Tekst"));
    SoortTekst[4] = Teksten->addAction(QStringLiteral("Regenboog Tekst"));
    RotatieMenu = Teksten->addMenu(QStringLiteral("Rotatie Tekst"));
    SoortTekst[5] = RotatieMenu->menuAction();
    AantalGraden[1] = RotatieMenu->addAction(QStringLiteral("90 Graden"));
    AantalGraden[2] = RotatieMenu->addAction(QStringLiteral("360 Graden"));
    SoortTekst[6] = Teksten->addAction(QStringLiteral("Schaduw Tekst"));

    Backgrounds = new QMenu(this);
    // Seven slots from 1. The separators at 2 and 6 leave 1, 3, 4, 5 and 7 as the choices that
    // Achtergronds_Click handles.
    fill(Backgrounds, Achtergronds, 1,
         {"Achtergronden Openen", "-", "Transparantie", "Gradient (verloopkleuren)", "Zelf Tekenen", "-",
          "Achtergrond Importeren"});

    Filteren = new QMenu(this);
    // Slots 1..3 are filled here, slot 4 gets the colour-swap submenu's action, and slots 5..10
    // are set by hand below.
    fill(Filteren, FilterMenu, 1, {"Grijswaarden", "Spiegelbeeld", "Rotatie 180 Graden"});
    KleurwisselingMenu = Filteren->addMenu(QStringLiteral("Kleurwisseling"));
    FilterMenu[4] = KleurwisselingMenu->menuAction();
    fill(KleurwisselingMenu, Wisseling, 1, {"RGB = RBG", "RGB = GRB", "RGB = GBR", "RGB = BRG", "RGB = BGR"});
    FilterMenu[5] = Filteren->addAction(QStringLiteral("Sepia"));
    FilterMenu[6] = Filteren->addAction(QStringLiteral("Negatief"));
    FilterMenu[7] = Filteren->addAction(QStringLiteral("Pentekening"));
    FilterMenu[8] = Filteren->addSeparator();
    FilterMenu[9] = Filteren->addAction(QStringLiteral("Alphablend"));
    FilterMenu[10] = Filteren->addAction(QStringLiteral("Neoneffect"));

    Plakken = new QMenu(this);
    fill(Plakken, Plak, 1,
         {"Anuleren", "-", "Normaal", "Transparant", "Zonder achtergrond", "-", "Flip Horizontaal", "Flip Vertikaal",
          "Negatief"});

    Gradientkleur = new QMenu(this);
    // The only popup filled from 0: its eight directions occupy GradientRichting[0..7].
    fill(Gradientkleur, GradientRichting, 0,
         {"Top", "Links", "Bodem", "Rechts", "Linksboven", "Circulair", "Rechtsonder", "Rechts 50%"});

    Transparantie = new QMenu(this);
    // Four directions in SoortRichting[1..4].
    fill(Transparantie, SoortRichting, 1, {"West > Oost", "Oost > West", "Noord > Zuid", "Zuid > Noord"});
}

void Main::KoppelMenus()
{
    // Each lambda captures i by value, so every button reports its own index to the shared
    // handler.
    for (int i = 0; i < 9; ++i) {
        connect(Knop[i], &VistaButton::Click, this, [this, i] { Knop_Click(i); });
        connect(Knop[i], &VistaButton::MouseIn, this, [this, i] { Knop_MouseIn(i); });
        connect(Knop[i], &VistaButton::MouseOut, this, [this, i] { Knop_MouseOut(i); });
    }
    for (int i = 0; i < 6; ++i) {
        connect(Menuknop[i], &VistaButton::Click, this, [this, i] { Menuknop_Click(i); });
        connect(Menuknop[i], &VistaButton::MouseIn, this, [this, i] { Menuknop_MouseIn(i); });
        connect(Menuknop[i], &VistaButton::MouseOut, this, [this, i] { Menuknop_MouseOut(i); });
    }
    // The first four File items reuse Menuknop_Click's indices, so the menu and the button bar do
    // the same thing.
    connect(FileNew, &QAction::triggered, this, [this] { Menuknop_Click(0); });
    connect(FileOpen, &QAction::triggered, this, [this] { Menuknop_Click(1); });
    connect(FileSave, &QAction::triggered, this, [this] { Menuknop_Click(2); });
    connect(FilePrint, &QAction::triggered, this, [this] { Menuknop_Click(3); });
    connect(FileExit, &QAction::triggered, this, [this] { close(); });
    connect(EditUndo, &QAction::triggered, this, [this] { EditUndo_Click(); });
    connect(EditKlemboord, &QAction::triggered, this, [this] { EditKlemboord_Click(); });

    // Tools menu: each item only shows its window.
    const std::pair<QAction *, const char *> tools[] = {
        {ToolsMarges, "MargeForm"},  {ToolsQrcode, "QRCodeForm"},          {ToolVector, "BlackForm"},
        {ToolsSterren, "SterForm"},  {ToolsScheidingslijnen, "ScheidForm"}, {ToolsMedia, "MediaForm"},
    };
    for (const auto &[action, name] : tools) {
        const QString window = QString::fromLatin1(name);
        // The name is converted once and copied into the lambda, so it outlives this loop.
        connect(action, &QAction::triggered, this, [this, window] { ToonModaal(Vensters::Maak(window)); });
    }
    for (int i = 2; i <= 5; ++i)
        connect(Stappen[std::size_t(i)], &QAction::triggered, this, [this, i] { Stappen_Click(i); });

    // Help goes through Knop_Click(8), which also shows Frame6 and sets the drawing mode before
    // opening HelpForm.
    connect(HelpHelp, &QAction::triggered, this, [this] { Knop_Click(8); });
    connect(HelpMeerSoftware, &QAction::triggered, this, [] { Algemeen::OpenDocument(MeerSoftwareAdres()); });
    connect(HelpSpecialeTekens, &QAction::triggered, this, [] { Algemeen::SpecialeTekensHulp(); });
    for (int i = 1; i <= 2; ++i)
        connect(Helpscreen[std::size_t(i)], &QAction::triggered, this, [this, i] { Helpscreen_Click(i); });

    // These index lists skip the separator and submenu slots, which have no handler of their own.
    for (int i : {1, 3, 4, 6})
        connect(SoortTekst[std::size_t(i)], &QAction::triggered, this, [this, i] { SoortTekst_Click(i); });
    for (int i = 1; i <= 2; ++i)
        connect(AantalGraden[std::size_t(i)], &QAction::triggered, this, [this, i] { AantalGraden_Click(i); });
    for (int i : {1, 3, 4, 5, 7})
        connect(Achtergronds[std::size_t(i)], &QAction::triggered, this, [this, i] { Achtergronds_Click(i); });

    // The clock label is updated on every timer tick.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// ---------------------------------------------------------------- button bars

void Main::Knop_Click(int index)
{
    // Every button first shows Frame6 and sets ToolvensterOpen. Buttons 0, 3 and 4 open a popup at
    // the cursor, and the others open a modal window.
    ShowPanel(Frame6);
    Algemeen::TekenModus = Algemeen::ToolvensterOpen;
    const QPoint at = Screen::CursorPos();
    switch (index) {
    case 0: Popup::Show(Backgrounds, at); break;
    case 1: ToonModaal(Vensters::Maak(QStringLiteral("BallonForm"))); break;
    case 2: ToonModaal(Vensters::Maak(QStringLiteral("PolyGonForm"))); break;
    case 3: Popup::Show(Teksten, at); break;
    case 4: Popup::Show(Filteren, at); break;
    case 5: ToonModaal(Vensters::Maak(QStringLiteral("ClipartForm"))); break;
    case 6: ToonModaal(Vensters::Maak(QStringLiteral("ArrowForm"))); break;
    case 7: ToonModaal(Vensters::Maak(QStringLiteral("ConfigForm"))); break;
    case 8: ToonModaal(Vensters::Maak(QStringLiteral("HelpForm"))); break;
    default: break;
    }
}

void Main::Knop_MouseIn(int index)
{
    // Out-of-range indices are ignored, since KnopHints and Label2 have nine entries.
    if (index < 0 || index > 8)
        return;
    // The hovered button's caption turns black, and leaving restores grey (120, 120, 120).
    Label2[std::size_t(index)]->setForeColor(RGB(0, 0, 0));
    InfoLabel->setCaption(QString::fromUtf8(KnopHints[index]));
}

void Main::Knop_MouseOut(int index)
{
    if (index < 0 || index > 8)
        return;
    Label2[std::size_t(index)]->setForeColor(RGB(120, 120, 120));
    InfoLabel->setCaption(QStringLiteral("Informatie..."));
}

void Main::Menuknop_Click(int index)
{
    switch (index) {
    case 0: NieuwOntwerp(); break;
    case 1: ToonModaal(Vensters::Maak(QStringLiteral("OpenForm"))); break;
    case 2: ToonModaal(Vensters::Maak(QStringLiteral("SaveForm"))); break;
    case 3: ToonModaal(Vensters::Maak(QStringLiteral("AfdrukForm"))); break;
    case 4: ToonModaal(Vensters::Maak(QStringLiteral("AboutForm"))); break;
    case 5: close(); break;
    default: break;
    }
}

void Main::Menuknop_MouseIn(int index)
{
    // Only indices 0..5 have a hint, and any other index leaves the label unchanged.
    if (index >= 0 && index < 6)
        Label11->setCaption(QString::fromUtf8(MenuknopHints[index]));
}

// Any index resets the hint line.
void Main::Menuknop_MouseOut(int) { Label11->setCaption(QStringLiteral("Info...")); }

void Main::SoortTekst_Click(int index)
{
    switch (index) {
    case 1: ToonModaal(Vensters::Maak(QStringLiteral("TextForm"))); break;
    case 3: ToonModaal(Vensters::Maak(QStringLiteral("GolfForm"))); break;
    case 4: ToonModaal(Vensters::Maak(QStringLiteral("ColorTekst"))); break;
    case 6: ToonModaal(Vensters::Maak(QStringLiteral("SchaduwForm"))); break;
    default: break; // 5 only opens its submenu
    }
}

void Main::AantalGraden_Click(int index)
{
    if (index == 1)
        ToonModaal(Vensters::Maak(QStringLiteral("TextRotate")));
    else if (index == 2)
        ToonModaal(Vensters::Maak(QStringLiteral("RotateTekst")));
}

// ---------------------------------------------------------------- design, undo, clipboard

void Main::NieuwOntwerp()
{
    // Nothing changes unless the user answers yes.
    if (Dialogs::MsgBox(QStringLiteral("Wil je een nieuw pelmorantje ontwerpen?"), Dialogs::vbYesNo,
                        QStringLiteral("Nieuw")) != Dialogs::vbYes)
        return;
    // The canvas loses its picture and shows only its background colour.
    Pic->surface().BackColor = RGB(255, 255, 255);
    Pic->surface().Cls();
    // "?" marks an unnamed design. SaveForm refuses "?" as a name.
    NaamKaart->setText(QStringLiteral("?"));
    // Clearing the changed flag treats the blank card as unmodified.
    Algemeen::OntwerpGewijzigd = false;
}

void Main::EditUndo_Click()
{
    // The canvas gets a copy of UndoPic's picture. UndoPic itself is not changed here, so a
    // repeated undo restores the same picture.
    Pic->surface().setImage(UndoPic->surface().image().copy());
    OntwerpVeranderd();
}

void Main::Pic2Klemboard()
{
    // A copy of the bitmap: later drawing on the canvas does not change it.
    if (QClipboard *cb = QGuiApplication::clipboard())
        cb->setImage(Pic->surface().image().copy());
}

void Main::EditKlemboord_Click()
{
    Pic2Klemboard();
    Dialogs::MsgBox(QStringLiteral("Afbeelding is gecopyeerd naar Clipboard en...") + Dialogs::CrLf() +
                        QStringLiteral("beschikbaar in diverse tekenprogramma's."),
                    Dialogs::vbOKOnly);
}

// ---------------------------------------------------------------- help menu, clock

QString Main::SchermInfoTekst() const
{
    // Twips per pixel converted to dots per inch. For example, 15 twips per pixel gives 1440 / 15
    // = 96 dpi.
    const int dpi = Vb::CLng(1440.0 / Screen::TwipsPerPixelX());
    const QStringList lines = {
        QStringLiteral("Schermresolutie... : %1 Dpi (Dots / Inch)").arg(dpi),
        QStringLiteral("Schermgrootte..... : %1 x %2 Pixels").arg(Screen::WidthPixels()).arg(Screen::HeightPixels()),
        QStringLiteral("------------------------------------------"),
        QStringLiteral("Is de Schermresolutie ongelijk dan 96 Dpi"),
        QStringLiteral("kijk dan onder Help/Wijzig Resolutie voor"),
        QStringLiteral("het wijzigen van de Schermresolutie voor"),
        QStringLiteral("Windows XP en Windows 7, 8 en 10."),
    };
    // The lines are joined with CrLf for the message box.
    return lines.join(Dialogs::CrLf());
}

void Main::Helpscreen_Click(int index)
{
    // Index 1 shows the screen information, and index 2 opens the bundled PDF from the program
    // folder.
    if (index == 1)
        Dialogs::MsgBox(SchermInfoTekst(), Dialogs::vbOKOnly, QStringLiteral(" Scherminfo"));
    else if (index == 2)
        Algemeen::OpenDocument(Files::InProgramFolder(QStringLiteral("Data/Schermresolutie.pdf")));
}

void Main::Timer1_Timer() { KlokLabel->setCaption(Algemeen::DatumTijd()); }
