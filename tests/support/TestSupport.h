#pragma once
// Shared helpers of the tests: scripted message boxes, a private program
// folder, and small images to compare pixel by pixel.

#include "platform/Dialogs.h"
#include "platform/Surface.h"
#include "support/BeeldPrinter.h"

#include <QEvent>
#include <QImage>
#include <QLocale>
#include <QStyle>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

class QScrollBar;
class QWidget;

namespace TestSupport {

// The harness is strict: a message box, window or menu that a test did not
// script fails it, and so does an answer, window driver or menu choice that
// it queued and that was never asked for, and a window asked for that this
// build does not have.
//
// The answerer every test runs with when it scripts no boxes: each box fails
// the test (and gets the safe answer: OK, No or Cancel).
void InstallStrictAnswerer();
// The safe answer to a box: OK for an OK-only box, No for Yes/No, otherwise Cancel.
Dialogs::Answer SafeAnswer(const Dialogs::Request &r);
// The watch every test runs with when it watches no windows itself: a window
// asked for by a name that no window of this build registered fails the test.
void InstallStrictWindowWatch();
// Installs the strict fallbacks of windows and menus and the checks at the
// end of every test (TestMain calls it once).
void InstallStrictHarness();

// Whether the application has been asked to quit: the program's shutdown
// asks it, and so does Qt when the program's last window has closed. Each
// test starts in an application that has not been asked.
bool GevraagdTeStoppen();

// Makes the window the active one, as a window manager makes a window that
// opens, and waits until it is: true when it became active within five
// seconds. Only then is the focus in one of its controls. (Qt's own wait
// takes a dialog for active while the window it belongs to is.)
bool Activeer(QWidget *venster);

// Replaces the message-box answerer for the lifetime of the object: every
// request is recorded and answered from the queue. A box with no answer
// queued fails the test; answers left in the queue fail it when the object
// goes. The strict answerer is back afterwards.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    void answer(int button, const QString &text = QString());
    std::vector<Dialogs::Request> requests;
    std::deque<Dialogs::Answer> answers;
    QString lastPrompt() const { return requests.empty() ? QString() : requests.back().prompt; }
};

// Replaces the waiting of Algemeen::Wacht while it lives: every wait asked for
// is noted in `gevraagd` and passes at once, after the events that are due
// have been handled (a repaint, a timer); `tijdens`, when set, runs in each
// wait as a handler that the event loop runs meanwhile would. The event loop
// does the waiting again afterwards.
class Wachttijden {
public:
    Wachttijden();
    ~Wachttijden();
    Wachttijden(const Wachttijden &) = delete;
    Wachttijden &operator=(const Wachttijden &) = delete;
    std::vector<float> gevraagd;
    std::function<void()> tijdens;
    // The seconds of all waits together.
    double totaal() const;
};

// A fresh, empty program folder for one test; the program folder points back
// to the previous one afterwards.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir.path(); }
    QString file(const QString &relative) const;
    // Copy a folder of the built program's data (e.g. "Achtergronden") into it.
    void copyShipped(const QString &relative) const;

private:
    QTemporaryDir dir;
    QString previous;
};

// The user's regional settings while it lives: the program formats and reads
// numbers and dates in this locale.
class Landinstelling {
public:
    explicit Landinstelling(const QLocale &locale) { QLocale::setDefault(locale); }
    ~Landinstelling() { QLocale::setDefault(previous_); }
    Landinstelling(const Landinstelling &) = delete;
    Landinstelling &operator=(const Landinstelling &) = delete;

private:
    QLocale previous_;
};
inline QLocale Nederlands() { return QLocale(QLocale::Dutch, QLocale::Netherlands); }

// A full disk while it lives: a limit on the size of the files this process may write.
class VolleSchijf {
public:
    explicit VolleSchijf(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~VolleSchijf()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    VolleSchijf(const VolleSchijf &) = delete;
    VolleSchijf &operator=(const VolleSchijf &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs `kind` in a child process whose address space may grow by `ruimte`
// bytes past what it holds when it starts, and gives what the child ended
// with: what `kind` returned (0 to 255), 254 when it threw, -1 when it was
// ended (the program stopped on what did not fit), -2 when the limit could
// not be set. The child never returns into the test. Under a real display,
// which a forked child would share, the whole test runs again in a fresh
// process of this program offscreen instead: its failures become this test's,
// and this gives 32, as a child that found nothing wrong.
int MetGeheugengrens(qint64 ruimte, const std::function<int()> &kind);
// Whether such a child ended as its test expects, with 32 and a bit for each
// thing it found wrong: not ended, not without its limit, not by a throw.
::testing::AssertionResult KindGeeindigd(int uitkomst);
// AddressSanitizer reserves terabytes of address space: under it no limit on
// the address space can be set.
bool MetAdresSanitizer();

// The built program's folder with its shipped data.
QString ShippedProgramFolder();

// A surface from rows of characters, each character a colour of the legend.
Vb::Surface FromRows(const std::vector<std::string> &rows, const std::vector<std::pair<char, Vb::Color>> &legend);
// The surface as rows of legend characters ('?' for colours not in the legend).
std::vector<std::string> ToRows(const QImage &img, const std::vector<std::pair<char, Vb::Color>> &legend);
Vb::Color PixelAt(const QImage &img, int x, int y);
// Counts the pixels of a colour in a rectangle (the whole image by default).
int CountColour(const QImage &img, Vb::Color c, QRect area = QRect());
// The picture laid on white, as a window shows what is transparent in it.
QImage OpWit(const QImage &beeld);

// A mouse event sent straight to a widget at a point of its own (pixels).
void Muis(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF p);
// A drag with the left button between two points of the widget: press, one move, release.
void Sleep(QWidget *w, QPoint van, QPoint naar);
// A press and release of the button at a point of the widget.
void Klik(QWidget *w, QPoint p, Qt::MouseButton button = Qt::LeftButton);

// Where a part of a scroll bar lies (its thumb, an arrow), in its own pixels.
QRect ScrollBarPart(const QScrollBar &bar, QStyle::SubControl part);

} // namespace TestSupport
