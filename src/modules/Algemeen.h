#pragma once
// Program-wide variables through which the windows share settings and
// interaction state, and the general routines every window may call.
// All of it runs on the one user-interface thread.

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace Algemeen {

// --- print settings (twips), kept in the settings file ---------------------
inline double MargeLinks = 0;      // left margin of the ten-card sheet; may hold a fraction
inline std::int32_t MargeBoven = 0; // top margin of that sheet
inline double TussenruimteHor = 0; // horizontal gap between cards; may hold a fraction
inline std::int32_t TussenruimteVer = 0;
inline double KaartBreedte = 0;    // printed card width; may hold a fraction
inline std::int32_t KaartHoogte = 0;

// --- per-run settings ------------------------------------------------------
inline int RandKleurR = 0;          // print border colour
inline int RandKleurG = 0;
inline std::int16_t RandKleurB = 0;
inline QString KalenderTekst;       // caption under the year calendar's picture
inline std::int32_t GumGrootte = 0; // eraser size in pixels

// --- design and interaction state -----------------------------------------
inline bool OntwerpGewijzigd = false; // the design changed since it was last saved
inline std::uint8_t TekenModus = 0;   // 1..10 drawing tool; 0, 50, 99 none
// The values of TekenModus besides the drawing tools 1..10.
constexpr std::uint8_t GeenTekentool = 0;     // at start, and after a background is chosen
constexpr std::uint8_t PijlGeexporteerd = 50; // after the arrow window's Export
constexpr std::uint8_t ToolvensterOpen = 99;  // after any click on the button bar
inline bool TekstOmlijnd = false;     // print the floating text outlined
inline float StartX = 0, StartY = 0;  // start corner of the last rubber band
inline float LijnEindX = 0, LijnEindY = 0;
inline double SleepStartX = 0;        // grab point of a dragged object or text
inline std::int32_t SleepStartY = 0;
inline double SleepLinks = 0;         // new Left and Top of the dragged object or text
inline std::int32_t SleepBoven = 0;
inline std::int32_t AantalAchtergronden = 0;

// Start values of the main window's load handler, before the settings file is read.
constexpr double StartMargeLinks = 300, StartTussenruimteHor = 30, StartKaartBreedte = 4860;
constexpr std::int32_t StartMargeBoven = 300, StartTussenruimteVer = 30, StartKaartHoogte = 3150;
constexpr int StartRandKleur = 180;
constexpr std::int32_t StartGumGrootte = 20;
QString StandaardKalenderTekst();
void ZetStartwaarden();

// The address of the maker's other software (the Help menu, the printed help).
QString MeerSoftwareAdres();

// --- general routines ------------------------------------------------------
// Open a file or web address with its default program. Where that cannot be
// done (no such file, no program for it) a message says so and gives the
// address or path, for the user to type or find.
void OpenDocument(const QString &path);
// That message: the web address, or the document's path, on a line of its own.
QString NietGeopendTekst(const QString &path);
// Wait at least `seconds` on a clock that never jumps back, the event loop
// asleep until a timer or an event is due: windows repaint meanwhile, user
// input waits until the wait is over. Returns at once for 0 or less.
void Wacht(float seconds);
// Who does Wacht's waiting: a replacement is handed every wait asked for
// (seconds above 0) instead of the event loop; an empty one puts the event
// loop back. Tests replace it to see the waits without spending the time.
using Wachter = std::function<void(float seconds)>;
void ZetWachter(Wachter wachter);
// True exactly when a file (not a folder) exists at the path. The picture
// import asks it before it writes a background (Achtergrondmap::BestaatAl).
bool FileExists(const QString &path);
// The clock text: "06-12-2018 / 9:05:07".
QString DatumTijd();
QString DatumTijd(const QDateTime &when);
// The text of the special-characters help box.
QString SpecialeTekensTekst();
void SpecialeTekensHulp();

// A multi-line text box as the lines it displays: its text, its font, the
// width its lines are laid out in (pixels; for a QPlainTextEdit its viewport's
// width less twice its document margin) and whether it wraps words.
struct TekstVak {
    QString Text;
    QFont Font;
    int Width = 0;
    bool WordWrap = false;
};
// Splits the box's text into its displayed lines: lines(0..n-1) hold them
// without line ends, lines(n) is empty; returns n (an empty box counts 1).
int TekstRegels(const TekstVak &box, QStringList &lines);

// How many code units the character at i of a text takes: a pair of
// surrogates (a character beyond 16 bits, an emoji) is one character.
qsizetype TekenLengte(const QString &tekst, qsizetype i);
// The characters of a text, each pair of surrogates as one.
QStringList Tekens(const QString &tekst);

} // namespace Algemeen
