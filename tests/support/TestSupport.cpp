/*
 * Implements the test harness: fallbacks that fail the test on any message box, window, menu or
 * window name it did not expect, a listener that gives every test empty queues and clears the quit
 * request, scripted answers, recorded waits, a private program folder, mouse helpers, a forked
 * child under a memory limit, pixel helpers and printers of QImage for gtest. InstallStrictHarness
 * runs once after gtest is initialised; ScriptedDialogs takes over the answerer while it lives and
 * gives it back to the strict one when it ends.
 */
#include "TestSupport.h"

#include "designer/Vensters.h"
#include "modules/Algemeen.h"
#include "platform/Files.h"
#include "platform/Form.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

namespace TestSupport {

Dialogs::Answer SafeAnswer(const Dialogs::Request &r)
{
    Dialogs::Answer a;
    // The low three bits of buttons choose the set: OK only gives OK, yes/no gives No, any other
    // set gives Cancel.
    a.button = (r.buttons & 7) == Dialogs::vbOKOnly ? Dialogs::vbOK
               : (r.buttons & 7) == Dialogs::vbYesNo ? Dialogs::vbNo
                                                     : Dialogs::vbCancel;
    // An input box is always cancelled, so no text is entered.
    if (r.kind == Dialogs::Request::Input)
        a.button = Dialogs::vbCancel;
    return a;
}

void InstallStrictAnswerer()
{
    // The unexpected box fails the test but still gets a harmless answer, so the code under test
    // goes on.
    Dialogs::SetAnswerer([](const Dialogs::Request &r) {
        ADD_FAILURE() << "a message box the test did not expect: \"" << r.prompt.toStdString() << "\" ("
                      << r.title.toStdString() << ")";
        return SafeAnswer(r);
    });
}

namespace {

// The program's shutdown asks the application to quit (there its main loop
// ends), and every event loop begun after that request ends at once: a
// window's or a box's would close before it showed. Each test starts in an
// application that has not been asked to quit.
bool &Stopverzoek() { return QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed()->quitNow; }
void ZonderStopverzoek() { Stopverzoek() = false; }

// Checks at the end of every test that nothing it queued was left unused,
// before the result is printed, and starts the next test with empty queues.
class StrictListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // The quit flag is cleared first; then the queues and both strict watchers are put back,
        // whatever the previous test left installed.
        ZonderStopverzoek();
        Modal::ClearDrivers();
        Popup::ClearChoices();
        InstallStrictAnswerer();
        InstallStrictWindowWatch();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // Counted before the queues are cleared, and reported while the test is still running, so
        // it is the ending test that fails.
        if (const int n = Modal::PendingDrivers())
            ADD_FAILURE() << n << " window driver(s) queued for a window that never opened";
        if (const int n = Popup::PendingChoices())
            ADD_FAILURE() << n << " menu choice(s) queued for a menu that never opened";
        Modal::ClearDrivers();
        Popup::ClearChoices();
    }
};

} // namespace

// Reports the quit flag, so a test can check that the shutdown asked the application to quit.
bool GevraagdTeStoppen() { return Stopverzoek(); }

bool Activeer(QWidget *venster)
{
    venster->activateWindow();
    // Waits with qWaitFor's default time; false when the window never becomes active.
    return QTest::qWaitFor([venster] { return venster->isActiveWindow(); });
}

void InstallStrictWindowWatch()
{
    Vensters::ZetWaarnemer([](const QString &naam) {
        // The watcher only reports an unknown name; it does not stop the request.
        if (!Vensters::Namen().contains(naam))
            ADD_FAILURE() << "a window this build does not have is asked for: \"" << naam.toStdString() << "\"";
    });
}

void InstallStrictHarness()
{
    InstallStrictAnswerer();
    Modal::SetFallback([](QDialog *d) {
        ADD_FAILURE() << "a window the test did not expect: \"" << d->windowTitle().toStdString() << "\" ("
                      << d->metaObject()->className() << ")";
        // Rejecting closes the window, so the call that showed it returns.
        d->reject();
    });
    Popup::SetFallback([](QMenu *m) {
        QStringList items;
        for (const QAction *a : m->actions())
            if (!a->isSeparator())
                items << a->text();
        ADD_FAILURE() << "a menu the test did not expect: " << items.join(QStringLiteral(", ")).toStdString();
        // A null action means no item is chosen.
        return static_cast<QAction *>(nullptr);
    });
    // The listener goes before the result printer, so a test it fails is printed as failed.
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener *printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new StrictListener);
    if (printer)
        listeners.Append(printer);
}

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::SetAnswerer([this](const Dialogs::Request &r) {
        // Every box is recorded, answered or not; answers are used in the order they were queued.
        requests.push_back(r);
        if (answers.empty()) {
            ADD_FAILURE() << "a message box with no answer queued: \"" << r.prompt.toStdString() << "\" ("
                          << r.title.toStdString() << ")";
            return SafeAnswer(r);
        }
        Dialogs::Answer a = answers.front();
        answers.pop_front();
        return a;
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    if (!answers.empty())
        ADD_FAILURE() << answers.size() << " queued answer(s) never asked for";
    // From here on a box fails the test again.
    InstallStrictAnswerer();
}

void ScriptedDialogs::answer(int button, const QString &text) { answers.push_back({button, text}); }

Wachttijden::Wachttijden()
{
    Algemeen::ZetWachter([this](float seconds) {
        gevraagd.push_back(seconds);
        // Instead of sleeping, events other than user input are handled, so timers and painting go
        // on; tijdens then runs after every wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (tijdens)
            tijdens();
    });
}

Wachttijden::~Wachttijden() { Algemeen::ZetWachter(nullptr); }

double Wachttijden::totaal() const
{
    double s = 0;
    for (float w : gevraagd)
        s += double(w);
    return s;
}

// The previous folder is read before the switch and put back by the destructor.
TempProgramFolder::TempProgramFolder() : previous(Files::ProgramFolder()) { Files::SetProgramFolder(dir.path()); }

TempProgramFolder::~TempProgramFolder() { Files::SetProgramFolder(previous); }

QString TempProgramFolder::file(const QString &relative) const { return QDir(dir.path()).filePath(relative); }

void TempProgramFolder::copyShipped(const QString &relative) const
{
    // The relative path is the same on both sides.
    Files::CopyFolder(QDir(ShippedProgramFolder()).filePath(relative), file(relative));
}

void Muis(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF p)
{
    // The global position follows from the widget's own mapping; no modifier keys are held.
    QMouseEvent e(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Sleep(QWidget *w, QPoint van, QPoint naar)
{
    Muis(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, van);
    // One move straight to the end point, with the left button held; there are no steps between.
    Muis(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, naar);
    Muis(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, naar);
}

void Klik(QWidget *w, QPoint p, Qt::MouseButton button)
{
    Muis(w, QEvent::MouseButtonPress, button, button, p);
    Muis(w, QEvent::MouseButtonRelease, button, Qt::NoButton, p);
}

namespace {

// A child forked under a real display would talk to it over its parent's own
// connection, and the two would wait for each other's answers. There the
// whole test runs again in a fresh process of this program, offscreen, where
// its child has no connection to share; what fails there fails here.
int OpnieuwZonderScherm()
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The full name "Suite.Name" makes the child's filter select exactly this test.
    const QString naam =
        QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // The parent's GTEST_ settings would split or redirect the child's run.
    for (const QString &sleutel : omgeving.keys())
        if (sleutel.startsWith(QLatin1String("GTEST_"))) // no shards, no report file of its own
            omgeving.remove(sleutel);
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess proces;
    proces.setProcessEnvironment(omgeving);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + naam});
    proces.waitForFinished(-1);
    const QByteArray uitvoer = proces.readAll();
    // A filter that matches nothing also exits with 0, so the OK line of this very test must be in
    // the output.
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0 ||
        !uitvoer.contains("[       OK ] " + naam.toUtf8() + " ("))
        ADD_FAILURE() << "run again offscreen, where a child shares no display, " << naam.toStdString()
                      << " did not pass:\n"
                      << uitvoer.toStdString();
    // 32 counts as a success in KindGeeindigd; a failed rerun has already failed the test through
    // ADD_FAILURE.
    return 32;
}

} // namespace

int MetGeheugengrens(qint64 ruimte, const std::function<int()> &kind)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return OpnieuwZonderScherm();
    const pid_t pid = ::fork();
    if (pid < 0)
        return -2;
    if (pid == 0) {
        long pages = 0;
        // The first field of statm is the process's size in pages, so the limit is the present
        // size plus ruimte: 25000 pages of 4096 bytes plus 64 MiB gives 169508864 bytes.
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit grens{};
        grens.rlim_cur = grens.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(ruimte);
        // 253 means the limit was not set; the parent turns it into -2.
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &grens) != 0)
            ::_exit(253);
        int uitkomst = 254;
        // An exception ends the child with 254; _exit skips destructors and exit handlers of the
        // copied process.
        try {
            uitkomst = kind();
        } catch (...) {
        }
        ::_exit(uitkomst);
    }
    int status = 0;
    // A child killed by a signal, or one that could not be waited for, gives -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 253 ? -2 : WEXITSTATUS(status);
}

::testing::AssertionResult KindGeeindigd(int uitkomst)
{
    switch (uitkomst) {
    case -1: return ::testing::AssertionFailure() << "the child was ended: the program stopped on what did not fit";
    case -2: return ::testing::AssertionFailure() << "the limit on the address space could not be set";
    case 254: return ::testing::AssertionFailure() << "the child threw";
    default: break;
    }
    // Every code below 32 is a failure, so kind returns 32 or more on success.
    if (uitkomst < 32)
        return ::testing::AssertionFailure() << "the child ended with " << uitkomst;
    return ::testing::AssertionSuccess();
}

bool MetAdresSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

QString ShippedProgramFolder() { return QStringLiteral(PROGRAM_DIR); }

Vb::Surface FromRows(const std::vector<std::string> &rows, const std::vector<std::pair<char, Vb::Color>> &legend)
{
    const int h = int(rows.size());
    // The width comes from the first row, so every row must be at least that long; a character the
    // legend lacks leaves the surface's pixel as it was made, and of two entries with the same
    // character the later wins.
    const int w = h ? int(rows.front().size()) : 0;
    Vb::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const auto &[ch, c] : legend)
                if (rows[std::size_t(y)][std::size_t(x)] == ch)
                    s.image().setPixel(x, y, Vb::ToQRgb(c));
    return s;
}

std::vector<std::string> ToRows(const QImage &img, const std::vector<std::pair<char, Vb::Color>> &legend)
{
    std::vector<std::string> out;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            const Vb::Color c = PixelAt(img, x, y);
            // A colour the legend lacks shows as '?'; when several entries share a colour the last
            // one wins.
            char ch = '?';
            for (const auto &[k, v] : legend)
                if (v == c)
                    ch = k;
            row.push_back(ch);
        }
        out.push_back(row);
    }
    return out;
}

Vb::Color PixelAt(const QImage &img, int x, int y) { return Vb::FromQRgb(img.pixel(x, y)); }

QImage OpWit(const QImage &beeld)
{
    QImage wit(beeld.size(), QImage::Format_RGB32);
    wit.fill(qRgb(255, 255, 255));
    QPainter p(&wit);
    // Drawn over white, so transparent parts become white in an opaque picture.
    p.drawImage(0, 0, beeld);
    return wit;
}

int CountColour(const QImage &img, Vb::Color c, QRect area)
{
    // A null area means the whole picture; any other area must lie inside it.
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(img, x, y) == c)
                ++n;
    return n;
}

QRect ScrollBarPart(const QScrollBar &bar, QStyle::SubControl part)
{
    // The option is filled from the bar's present range, position and steps, so the style places
    // the part as the bar stands now.
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}

} // namespace TestSupport

namespace {

std::string Vorm(QImage::Format vorm)
{
    const char *naam = QMetaEnum::fromType<QImage::Format>().valueToKey(vorm);
    // A value without a name is printed as its number.
    return naam ? std::string(naam) : "Format " + std::to_string(int(vorm));
}

std::string Kleur(QRgb p)
{
    char tekst[12];
    // Eight hex digits of ARGB after '#', and the terminator, fit the twelve bytes.
    std::snprintf(tekst, sizeof tekst, "#%08x", unsigned(p));
    return tekst;
}

std::string Beschrijving(const QImage &beeld)
{
    if (beeld.isNull())
        return "null picture";
    // A picture that is not null has at least one pixel, so (0,0) can be read.
    return std::to_string(beeld.width()) + " x " + std::to_string(beeld.height()) + " " + Vorm(beeld.format()) +
           ", (0,0) " + Kleur(beeld.pixel(0, 0));
}

} // namespace

void PrintTo(const QImage &beeld, std::ostream *os) { *os << Beschrijving(beeld); }

// gtest uses this text when two pictures differ in a comparison; only pictures of equal size are
// searched, row by row, for the first differing pixel.
std::string FormatForComparisonFailureMessage(const QImage &beeld, const QImage &ander)
{
    std::string uit = Beschrijving(beeld);
    if (beeld.isNull() || ander.isNull() || beeld.size() != ander.size())
        return uit;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) != ander.pixel(x, y))
                return uit + ", first differs at (" + std::to_string(x) + "," + std::to_string(y) + "): " +
                       Kleur(beeld.pixel(x, y));
    // pixel() compares ARGB values, so pictures in different formats can still have the same
    // pixels.
    return uit + (beeld.format() == ander.format() ? ", same pixels" : ", same pixels in another form");
}
