#include "DialogForm.h"

#include "kern/Importeren.h"
#include "MapForm.h"
#include "button/VistaButton.h"
#include "designer/BestandsLijst.h"
#include "designer/Kaart.h"
#include "designer/Selectiekader.h"
#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "modules/Bibliotheek.h"
#include "platform/Bouw.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/MappenUi.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalBlocker>

using Layout::Place;
using Vb::RGB;

namespace {
const Vensters::Registreer registratie("DialogForm", [] { return new DialogForm; });

constexpr Vb::Color WindowColour = 220 + 256 * 220 + 65536 * 190;
constexpr Vb::Color ListText = 0 + 256 * 0 + 65536 * 50;

// The viewport's place in its panel, with the scroll bars right of and under it.
constexpr double PicLeft = 315, PicTop = 330, PicWidth = 8400, PicHeight = 5400, BarSize = 270;

const QString Onleesbaar = QStringLiteral("Fout bij het laden van de afbeelding!");
const QString TeGroot = QStringLiteral("Deze afbeelding is te groot om te laden!");
const QString KlembordOnleesbaar = QStringLiteral("Fout bij het laden van de afbeelding van Clipboard!");
const QString TeGrootVoorSchaal = QStringLiteral("Deze afbeelding is te groot voor deze vergroting!");
const QString PastNiet = QStringLiteral("Deze afbeelding past niet in het geheugen!");

// The message for a picture that was not read: from a file, or from the clipboard.
const QString &Melding(Beeldlezer::Reden reden, const QString &onleesbaar = Onleesbaar)
{
    switch (Beeldlezer::Betekent(reden)) {
    case Beeldlezer::Betekenis::TeGroot: return TeGroot;
    case Beeldlezer::Betekenis::PastNiet: return PastNiet;
    default: return onleesbaar;
    }
}

// What the clipboard holds as a picture. Another program offers the bytes of
// a picture file under their types: those of a picture type the door of
// every picture reads come through it as a file does, PNG first (it keeps
// every pixel), then the others in the order offered, until one reads or one
// is refused for more than being unreadable. Each question to the owner
// waits for its answer (on X11 five seconds for an owner that never gives
// one): the owner is asked what it offers once, and for the next type only
// when it answered with bytes that could not be read. A picture this program
// put there itself is one already. False when it holds no picture at all.
bool KlembordBeeld(const QMimeData &inhoud, QImage &beeld, Beeldlezer::Reden &reden)
{
    reden = Beeldlezer::Reden::Onleesbaar;
    beeld = QImage();
    const QStringList aangeboden = inhoud.formats();
    QStringList soorten;
    for (const QString &soort : aangeboden)
        if (Beeldlezer::LeestSoort(soort))
            soorten.insert(soort.compare(QLatin1String("image/png"), Qt::CaseInsensitive) == 0 ? 0 : soorten.size(),
                           soort);
    if (soorten.isEmpty()) {
        if (!aangeboden.contains(QLatin1String("application/x-qt-image")))
            return false;
        const QImage eigen = qvariant_cast<QImage>(inhoud.imageData());
        if (!eigen.isNull())
            reden = Bibliotheek::PastInGeheugen(eigen.size()) ? Beeldlezer::Reden::Geen
                                                              : Beeldlezer::Reden::BuitenGrens;
        if (reden == Beeldlezer::Reden::Geen)
            beeld = eigen;
        return true;
    }
    for (const QString &soort : soorten) {
        const QByteArray bytes = inhoud.data(soort);
        if (bytes.isEmpty())
            break; // no answer
        beeld = Beeldlezer::LeesUitBytes(bytes, Bibliotheek::ImportGrens, &reden);
        if (reden != Beeldlezer::Reden::Onleesbaar)
            break;
    }
    return true;
}

void kleurLijst(QWidget *list)
{
    Layout::SetBackColor(list, WindowColour);
    Layout::SetForeColor(list, ListText);
}

VbScrollBar *schuif(Qt::Orientation richting, QWidget *parent, double left, double top, double width, double height)
{
    auto *bar = new VbScrollBar(richting, parent);
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setEnabled(false);
    Place(bar, left, top, width, height);
    return bar;
}
} // namespace

DialogForm::DialogForm(QWidget *parent) : Form(parent)
{
    Opmaak(QStringLiteral("Import Pictures (Jpg, Bmp, Gif)"), 13350, 8100, WindowColour, MenuBalkPx);
    BouwBesturing();

    // The load state: the size menu shows pictures at their own size.
    ZetSchaal(Importeren::Ware);
}

void DialogForm::BouwBesturing()
{
    BouwMenus();
    BouwBladeren();
    BouwViewport();
    BouwHulp();

    // The file and size lines with the band's size, and the buttons.
    QWidget *client = Klant();
    Frame3 = Bouw::Kader(client, WindowColour, 90, 6510, 10575, 750);
    Label4 = Bouw::Bijschrift(Frame3, QString(), 120, 150);
    Label5 = Bouw::Bijschrift(Frame3, QStringLiteral("Size... :"), 120, 420);
    CoorLabel = Bouw::Bijschrift(Frame3, QStringLiteral("0 x 0 Pixels"), 8700, 420);
    Frame4 = Bouw::Kader(client, WindowColour, 10725, 6510, 2340, 750);
    CancelKnop = VistaButton::TextButton(Frame4, QStringLiteral("Annuleren"), 120, 240, 988, 360);
    ExportKnop = VistaButton::TextButton(Frame4, QStringLiteral("Export"), 1230, 240, 988, 360);

    // Handlers.
    connect(FileSave, &QAction::triggered, this, &DialogForm::FileSave_Click);
    connect(FileExit, &QAction::triggered, this, &DialogForm::CancelKnop_Click);
    connect(EditClipboard, &QAction::triggered, this, &DialogForm::EditClipboard_Click);
    for (int i = 1; i <= Importeren::Kaartmaat; ++i)
        if (i != Importeren::Scheiding)
            connect(SizePic[std::size_t(i)], &QAction::triggered, this, [this, i] { SizePic_Click(i); });
    connect(HelpImporteren, &QAction::triggered, this, &DialogForm::HelpImporteren_Click);
    connect(Drive1, &VbDriveList::Change, this, &DialogForm::Drive1_Change);
    connect(Dir1, &VbDirList::Change, this, &DialogForm::Dir1_Change);
    BestandsLijst::BijKlik(List1, this, [this] { List1_Click(); });
    Bouw::Volg(HScroll1, this, [this] { TekenViewport(); });
    Bouw::Volg(VScroll1, this, [this] { TekenViewport(); });
    connect(HoekKnop, &VistaButton::Click, this, &DialogForm::HoekKnop_Click);
    connect(Pic, &PictureBox::MouseDown, this, &DialogForm::Pic_MouseDown);
    connect(Pic, &PictureBox::MouseMove, this, &DialogForm::Pic_MouseMove);
    connect(Pic, &PictureBox::MouseUp, this, &DialogForm::Pic_MouseUp);
    connect(CancelKnop, &VistaButton::Click, this, &DialogForm::CancelKnop_Click);
    connect(ExportKnop, &VistaButton::Click, this, &DialogForm::ExportKnop_Click);
}

// The menus; the size menu holds the scales with a separator before the card size.
void DialogForm::BouwMenus()
{
    QMenuBar *bar = MaakMenuBalk();
    File = bar->addMenu(QStringLiteral("Bestand"));
    FileSave = File->addAction(QStringLiteral("Opslaan als Achtergrond"));
    FileStreep = File->addSeparator();
    FileExit = File->addAction(QStringLiteral("Exit"));
    Edit = bar->addMenu(QStringLiteral("Bewerken"));
    EditClipboard = Edit->addAction(QStringLiteral("Afbeedling van Clipboard"));
    Size = bar->addMenu(QStringLiteral("Grootte"));
    for (int i = 1; i <= Importeren::Kaartmaat; ++i) {
        if (i == Importeren::Scheiding) {
            SizePic[std::size_t(i)] = Size->addSeparator();
            continue;
        }
        QAction *a = Size->addAction(QString::fromLatin1(Importeren::Schalen[std::size_t(i)].Bijschrift));
        a->setCheckable(true);
        SizePic[std::size_t(i)] = a;
    }
    Help = bar->addMenu(QStringLiteral("Help"));
    HelpImporteren = Help->addAction(QStringLiteral("Hulp bij Importeren"));
}

// Browsing: places, folders and the picture files of the open folder.
void DialogForm::BouwBladeren()
{
    Frame1 = Bouw::Kader(Klant(), WindowColour, 90, 60, 3600, 6390);
    Drive1 = new VbDriveList(Frame1);
    kleurLijst(Drive1);
    Place(Drive1, 150, 240, 3315, 330);
    Dir1 = new VbDirList(Frame1);
    kleurLijst(Dir1);
    Place(Dir1, 150, 660, 3315, 2490);
    List1 = new QListWidget(Frame1);
    kleurLijst(List1);
    Place(List1, 150, 3270, 3315, 3000);
    // The place and folder lists start at the current folder before their
    // handlers are connected: the file list stays empty until the user
    // changes the place or the folder.
    const QString hier = QDir::currentPath();
    Drive1->Vul(Mappen::Plaatsen(), hier);
    Dir1->setPath(hier);
}

// The viewport on its dark panel, the scroll bars right of and under it, and
// the corner button that stretches the picture to card size. The band is red
// and dotted.
void DialogForm::BouwViewport()
{
    Frame2 = Bouw::Kader(Klant(), WindowColour, 3780, 60, 9300, 6390);
    Bouw::Vlak(Frame2, RGB(64, 64, 64), PicLeft, PicTop, PicWidth, PicHeight);
    Bouw::Vlak(Frame2, RGB(128, 128, 128), PicLeft, PicTop + PicHeight, PicWidth, BarSize);
    Bouw::Vlak(Frame2, RGB(128, 128, 128), PicLeft + PicWidth, PicTop, BarSize, PicHeight);
    Bouw::Vlak(Frame2, RGB(0, 0, 0), PicLeft + PicWidth, PicTop + PicHeight, BarSize, BarSize);
    Pic = new PictureBox(Frame2);
    Pic->surface().ScaleMode = Vb::vbTwips;
    Pic->Move(PicLeft, PicTop, PicWidth, PicHeight);
    Pic->surface().Cls();
    kader_ = std::make_unique<Selectiekader>(Pic);
    Layer = kader_->Layer();
    Layer->borderColor = RGB(255, 0, 0);
    HScroll1 = schuif(Qt::Horizontal, Frame2, PicLeft, PicTop + PicHeight, PicWidth, BarSize);
    VScroll1 = schuif(Qt::Vertical, Frame2, PicLeft + PicWidth, PicTop, BarSize, PicHeight);
    HoekKnop = VistaButton::TextButton(Frame2, QStringLiteral("S"), PicLeft + PicWidth, PicTop + PicHeight, BarSize,
                                       BarSize);
    Vb::FontSpec vet = HoekKnop->Font();
    vet.Bold = true;
    HoekKnop->setFont(vet);
    HoekKnop->setToolTip(QStringLiteral(" Stretch Picture "));
}

// The help page, in the viewport's place while it is shown.
void DialogForm::BouwHulp()
{
    HelpFrame = Bouw::Kader(Klant(), WindowColour, 3780, 60, 9300, 6390);
    HelpPic = new PictureBox(HelpFrame);
    HelpPic->surface().BackColor = Importeren::HelpAchtergrond;
    HelpPic->surface().ForeColor = RGB(230, 230, 230);
    HelpPic->surface().Font = Vb::FontSpec{QStringLiteral("Arial"), 9};
    HelpPic->Move(150, 210, 9000, 5970);
    HelpPic->surface().Cls();
    HelpFrame->hide();
}

DialogForm::~DialogForm() = default;

// ---------------------------------------------------------------- browsing

void DialogForm::Drive1_Change()
{
    // A place that cannot be opened leaves the folder list as it was.
    Dir1->setPath(Drive1->Drive());
}

void DialogForm::Dir1_Change()
{
    File1Path = Dir1->Path();
    BestandsLijst::Vul(List1, Files::FilesIn(File1Path, QStringLiteral("*.bmp;*.jpg;*.gif")));
}

void DialogForm::List1_Click()
{
    if (const QListWidgetItem *item = BestandsLijst::Gekozen(List1))
        LaadBestand(BestandsLijst::Pad(item));
}

// ---------------------------------------------------------------- loading

bool DialogForm::LaadBestand(const QString &path)
{
    // A picture that cannot be held, or read, changes nothing of what is shown.
    Screen::SetMousePointer(Screen::vbHourglass);
    Beeldlezer::Reden reden = Beeldlezer::Reden::Geen;
    const QImage picture = Beeldlezer::LeesAfbeelding(path, Bibliotheek::ImportGrens, &reden);
    if (picture.isNull() || !Toon(picture)) {
        Screen::SetMousePointer(Screen::vbCustom);
        Dialogs::MsgBox(Melding(picture.isNull() ? reden : Beeldlezer::Reden::GeenGeheugen), Dialogs::vbExclamation);
        return false;
    }
    Label4->setCaption(Importeren::BestandRegel(path));
    Label5->setCaption(Importeren::MaatRegel(picture.size(), Files::FileDateTime(path), Files::FileLen(path),
                                             QLocale().groupSeparator()));
    Screen::SetMousePointer(Screen::vbCustom);
    return true;
}

void DialogForm::EditClipboard_Click()
{
    const QMimeData *inhoud = QGuiApplication::clipboard()->mimeData();
    QImage picture;
    Beeldlezer::Reden reden = Beeldlezer::Reden::Geen;
    Screen::SetMousePointer(Screen::vbHourglass);
    if (!inhoud || !KlembordBeeld(*inhoud, picture, reden)) {
        Screen::SetMousePointer(Screen::vbCustom);
        return;
    }
    const bool getoond = !picture.isNull() && Toon(picture);
    Screen::SetMousePointer(Screen::vbCustom);
    if (!getoond) {
        Dialogs::MsgBox(Melding(picture.isNull() ? reden : Beeldlezer::Reden::GeenGeheugen, KlembordOnleesbaar),
                        Dialogs::vbExclamation);
        return;
    }
    Label5->setCaption(Importeren::KlembordRegel(picture.size()));
    Dialogs::MsgBox(QStringLiteral("Afbeelding gecopyeerd van Clipboard..."), Dialogs::vbOKOnly);
}

bool DialogForm::Toon(const QImage &picture)
{
    // Transparent parts of a picture show white, as in the picture box it is
    // loaded into. Without the memory for that copy nothing changes.
    Vb::Surface opaque;
    if (!opaque.setImage(picture))
        return false;
    ZetSchaal(Importeren::Ware);
    Orgineel = opaque.image();
    BackPic = Orgineel;
    ZetViewportMaat(Importeren::Viewport(BackPic.size()));
    ScrollPicture();
    return true;
}

// ---------------------------------------------------------------- scale and viewport

void DialogForm::ZetSchaal(int index)
{
    schaal_ = index;
    for (int i = 1; i <= Importeren::Kaartmaat; ++i)
        SizePic[std::size_t(i)]->setChecked(i == index);
}

void DialogForm::SizePic_Click(int index)
{
    if (index < 1 || index > Importeren::Kaartmaat || index == Importeren::Scheiding)
        return;
    if (Orgineel.isNull()) {
        ZetSchaal(index); // nothing to scale yet: only the choice is kept
        return;
    }
    const QSize target = Importeren::DoelMaat(Orgineel.size(), index);
    if (!Bibliotheek::PastInGeheugen(target)) {
        ZetSchaal(schaal_); // the menu keeps the scale that is shown
        Dialogs::MsgBox(TeGrootVoorSchaal, Dialogs::vbExclamation);
        return;
    }
    Screen::SetMousePointer(Screen::vbHourglass);
    const QImage scaled =
        Orgineel.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    if (scaled.isNull()) {
        ZetSchaal(schaal_);
        Screen::SetMousePointer(Screen::vbCustom);
        Dialogs::MsgBox(TeGrootVoorSchaal, Dialogs::vbExclamation);
        return;
    }
    ZetSchaal(index);
    BackPic = scaled;
    ZetViewportMaat(Importeren::Viewport(BackPic.size()));
    ScrollPicture();
    Screen::SetMousePointer(Screen::vbCustom);
}

void DialogForm::HoekKnop_Click() { SizePic_Click(Importeren::Kaartmaat); }

void DialogForm::ZetViewportMaat(const QSize &size) { Pic->setOuterSize(size.width(), size.height()); }

void DialogForm::ScrollPicture()
{
    {
        const QSignalBlocker h(HScroll1), v(VScroll1);
        HScroll1->setValue(0);
        VScroll1->setValue(0);
        const QSize view = Pic->surface().image().size();
        const int breedte = Importeren::ScrollBereik(BackPic.width(), view.width());
        const int hoogte = Importeren::ScrollBereik(BackPic.height(), view.height());
        HScroll1->setMaximum(breedte);
        HScroll1->setEnabled(breedte > 0);
        VScroll1->setMaximum(hoogte);
        VScroll1->setEnabled(hoogte > 0);
    }
    TekenViewport();
}

void DialogForm::TekenViewport()
{
    if (BackPic.isNull())
        return;
    QImage &view = Pic->surface().image();
    Gdi::StretchBltImage(view, 0, 0, view.width(), view.height(), BackPic, Importeren::ScrollPixels(HScroll1->value()),
                         Importeren::ScrollPixels(VScroll1->value()), view.width(), view.height(), Gdi::SRCCOPY);
    Pic->Refresh();
}

// ---------------------------------------------------------------- rubber band and cut-out

// The band starts at a press of any button and follows the pointer whether or
// not a button is held; a release cuts out what it holds and hides it.
void DialogForm::Pic_MouseDown(int, int, double x, double y)
{
    Selectiekader::ZetStartpunt(x, y);
    kader_->Begin(x, y);
}

void DialogForm::Pic_MouseMove(int, int, double x, double y)
{
    // The label shows the band's size as it was before this move.
    if (!kader_->Begonnen())
        return;
    const double w0 = Layer->Width(), h0 = Layer->Height();
    kader_->Groei(x, y);
    CoorLabel->setCaption(Importeren::BandRegel(w0, h0));
}

void DialogForm::Pic_MouseUp(int, int, double, double)
{
    if (!kader_->Begonnen())
        return;
    const QRect cut = Importeren::Uitsnede(Algemeen::StartX, Algemeen::StartY, Layer->Width(), Layer->Height(),
                                           Pic->surface().image().size());
    kader_->Verberg();
    if (cut.isEmpty())
        return; // a click without a drag cuts nothing
    Pic->setPicture(Pic->surface().image().copy(cut));
    CoorLabel->setCaption(Importeren::BandRegel(Vb::PixelsToTwips(cut.width()), Vb::PixelsToTwips(cut.height())));
}

// ---------------------------------------------------------------- the hand-over and the other menus

void DialogForm::ExportKnop_Click()
{
    if (Orgineel.isNull())
        return; // nothing loaded: there is nothing to hand over
    Kaart &kaart = Kaart::Bestemming();
    const QImage beeld = Pic->surface().image();
    if (Bibliotheek::IsOntwerpMaat(beeld.size())) {
        kaart.BewaarUndo();
        kaart.VervangBeeld(beeld);
    } else {
        kaart.ExportNaarClipPic(beeld);
    }
    accept();
}

void DialogForm::FileSave_Click()
{
    QDialog *venster = Vensters::Maak(QStringLiteral("MapForm"));
    if (!venster)
        return;
    if (auto *map = qobject_cast<MapForm *>(venster))
        map->Afbeelding = Pic->surface().image();
    venster->setParent(this, venster->windowFlags() | Qt::Dialog);
    venster->move(geometry().center() - QPoint(venster->width() / 2, venster->height() / 2));
    Modal::Show(venster);
}

void DialogForm::HelpImporteren_Click()
{
    if (!Frame2->isHidden()) {
        Frame2->hide();
        Importeren::ImportHelpTekenen(HelpPic->surface());
        HelpPic->Refresh();
        HelpFrame->show();
    } else {
        HelpFrame->hide();
        Frame2->show();
    }
}

void DialogForm::CancelKnop_Click() { reject(); }
