/*
 * Routines shared by all windows, working on the program-wide variables declared in the header.
 * Wacht is the most involved: it either passes the time to a replacement set through ZetWachter,
 * or runs a private event loop that repaints but holds back user input and then sleeps off what is
 * left. TekstRegels repeats the text box's own line breaking with QTextLayout, so callers see the
 * lines as they are displayed.
 */
#include "Algemeen.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Shell.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTextLayout>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <thread>

namespace Algemeen {

QString MeerSoftwareAdres() { return QStringLiteral("https://www.divudevuvove.nl/software"); }

QString StandaardKalenderTekst() { return QStringLiteral("Met vriendelijke groet"); }

void ZetStartwaarden()
{
    // Only these variables are reset; the drag and band coordinates, TekstOmlijnd and
    // AantalAchtergronden keep their values.
    OntwerpGewijzigd = false;
    TekenModus = GeenTekentool;
    RandKleurR = StartRandKleur;
    RandKleurG = StartRandKleur;
    RandKleurB = StartRandKleur;
    KalenderTekst = StandaardKalenderTekst();
    GumGrootte = StartGumGrootte;
    KaartBreedte = StartKaartBreedte;
    KaartHoogte = StartKaartHoogte;
    MargeLinks = StartMargeLinks;
    MargeBoven = StartMargeBoven;
    TussenruimteHor = StartTussenruimteHor;
    TussenruimteVer = StartTussenruimteVer;
}

QString NietGeopendTekst(const QString &path)
{
    // A web address is shown as given; only a file path gets native separators.
    if (Shell::IsWebadres(path))
        return QStringLiteral("De pagina kon niet worden geopend. Typ dit adres in je webbrowser:") + Dialogs::CrLf() +
               path;
    return QStringLiteral("Het document kon niet worden geopend:") + Dialogs::CrLf() + QDir::toNativeSeparators(path);
}

void OpenDocument(const QString &path)
{
    if (!Shell::Open(path))
        Dialogs::MsgBox(NietGeopendTekst(path), Dialogs::vbOKOnly);
}

namespace {
Wachter &vervanger()
{
    // Kept as a function-local static so it exists on first use.
    static Wachter w;
    return w;
}
} // namespace

void ZetWachter(Wachter wachter) { vervanger() = std::move(wachter); }

void Wacht(float seconds)
{
    // Written as a negated comparison so that NaN also returns at once, as 0 and negative values
    // do.
    if (!(seconds > 0))
        return;
    if (vervanger()) {
        vervanger()(seconds);
        return;
    }
    QElapsedTimer clock; // monotonic: midnight or a clock change does not matter
    clock.start();
    const double ns = double(seconds) * 1e9;
    // Example: 0.0015 s gives a limit of 1,500,000 ns. Values from 9e18 up are clamped to the
    // qint64 maximum, so the conversion cannot overflow.
    const qint64 limit = ns < 9e18 ? qint64(std::ceil(ns)) : std::numeric_limits<qint64>::max();
    auto rest = [&] { return limit - clock.nsecsElapsed(); };
    if (QCoreApplication::instance()) {
        // A loop of its own, asleep until its timer or another event is due;
        // clicks and keys are left waiting, so none re-enters the caller.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The timer counts whole milliseconds; what is left below one is slept at the end.
        for (qint64 ms = rest() / 1'000'000; ms > 0; ms = rest() / 1'000'000) {
            timer.start(std::chrono::milliseconds(std::min<qint64>(ms, INT_MAX)));
            if (loop.exec(QEventLoop::ExcludeUserInputEvents) < 0)
                break; // the program is ending: no event loop runs any more
        }
        // Clicks and keys that came meanwhile wait in the window system's
        // queue; the wake-up that announced them was used up above, so the
        // event loop is woken once more to handle them as soon as it runs again.
        if (auto *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
    }
    // Without a QCoreApplication this loop does the whole wait. Because sleep_for may end early,
    // the clock is read again after each sleep.
    for (qint64 r = rest(); r > 0; r = rest())
        std::this_thread::sleep_for(std::chrono::nanoseconds(r));
}

bool FileExists(const QString &path) { return Files::FileExists(path); }

QString DatumTijd(const QDateTime &when)
{
    // The hour has no leading zero; day, month, minutes and seconds do.
    return when.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" / ") + when.toString(QStringLiteral("H:mm:ss"));
}

QString DatumTijd() { return DatumTijd(QDateTime::currentDateTime()); }

QString SpecialeTekensTekst()
{
    const QStringList lines = {
        QStringLiteral("Bijzondere combinaties"),
        QStringLiteral("-------------------------"),
        QStringLiteral("á  = Ctrl-Alt - a / 160"),
        QStringLiteral("é  = Ctrl-Alt - e / 130"),
        QStringLiteral("ó  = Ctrl-Alt - o / 162"),
        QStringLiteral("ä  = Ctrl-Alt - q / 132"),
        QStringLiteral("ü  = Ctrl-Alt - y / 129"),
        QStringLiteral("ö  = Ctrl-Alt - p / 148"),
        QStringLiteral("ú  = Ctrl-Alt - u / 163"),
        QStringLiteral("µ  = Ctrl-Alt - m / 230"),
        QString(),
        QStringLiteral("© = Ctrl-Alt - c"),
        QStringLiteral(" ²  = Ctrl-Alt - 2"),
        QStringLiteral(" ³  = Ctrl-Alt - 3"),
        QStringLiteral("€   = Ctrl-Alt - 5"),
        QStringLiteral("¼ = Ctrl-Alt - 6 / 172"),
        QStringLiteral("½ = Ctrl-Alt - 7 / 171"),
        QStringLiteral("¾ = Ctrl-Alt - 8"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void SpecialeTekensHulp() { Dialogs::MsgBox(SpecialeTekensTekst(), Dialogs::vbOKOnly); }

int TekstRegels(const TekstVak &box, QStringList &lines)
{
    QString text = box.Text;
    // The "\r\n" pairs are replaced first, so such a pair becomes one break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.clear();
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // An empty paragraph still counts as one displayed line, and a box that does not wrap
        // keeps each paragraph whole.
        if (!box.WordWrap || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        // The same layout engine and wrap mode as the text box itself.
        QTextLayout layout(paragraph, box.Font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // Lines are created until the paragraph is used up, each laid out in the box's width.
            line.setLineWidth(qMax(1, box.Width));
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Each displayed line is cut from the paragraph by the character range the layout gave
            // it.
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
    }
    const int n = int(lines.size());
    // The extra empty entry is not counted. Example: "a\r\nb" without wrapping gives "a", "b", ""
    // and returns 2.
    lines << QString();
    return n;
}

qsizetype TekenLengte(const QString &tekst, qsizetype i)
{
    // A high surrogate at the end, or one without a low surrogate after it, counts as 1, so
    // stepping never runs past the text.
    return tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate() ? 2 : 1;
}

QStringList Tekens(const QString &tekst)
{
    QStringList tekens;
    // The size in code units is an upper bound on the number of characters.
    tekens.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); i += TekenLengte(tekst, i))
        tekens << tekst.mid(i, TekenLengte(tekst, i));
    return tekens;
}

} // namespace Algemeen
