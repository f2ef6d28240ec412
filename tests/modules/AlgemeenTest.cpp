// The general routines of Algemeen: displayed lines of a text box, the clock
// text, the wait, the file test and the special-characters help.
#include "support/TestSupport.h"

#include "modules/Algemeen.h"
#include "platform/Shell.h"
#include "platform/Surface.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>


// ---------------------------------------------------------------- TekstRegels

namespace {

// The lines a real multi-line text box shows, read from its document layout,
// and the width that layout breaks its lines at.
struct Shown {
    QStringList lines;
    int width = 0;
};

// Walks every block of the document and every line of each block's layout, so the lines come out
// in display order. Each line is the block's text cut at that line's start and length: a wrapped
// line keeps its trailing blank, and no line holds a line end.
Shown ShownLines(QPlainTextEdit &edit)
{
    Shown out;
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
        // This call lays the block out when it has not been laid out yet. Without it, b.layout()
        // can report no lines for such a block, and its lines would be missing from the result.
        edit.document()->documentLayout()->blockBoundingRect(b); // lays the block out when it is not yet
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out.lines << b.text().mid(line.textStart(), line.textLength());
            // This is overwritten on each line, so the last line's width is the one kept; the test
            // reads it only for a wrapped layout. It stays 0 when no line was laid out.
            out.width = int(line.width());
        }
    }
    return out;
}

// Cases: CR LF line ends, a line too long for any of the widths, an empty line and a closing line
// end, a word wider than the box, runs of blanks with a tab and trailing blanks, an empty text,
// and characters outside ASCII.
const char *const Texts[] = {
    "Jan de Vries\r\nGrafisch ontwerper",
    ("Een lange regel met veel woorden die zeker niet op een enkele regel van het tekstvak past, ook niet als het "
     "breed is."),
    "Kort\r\n\r\nNa een lege regel\r\n",
    "Woordzonderspatiesdatlangerisdanhetvakbreedis en daarna gewoon verder",
    "Twee  spaties   en\ttab en eindigt op spaties   ",
    "",
    "é ü ñ € © ½ — tekens buiten ASCII in een tekst die ook moet afbreken op de juiste plaats",
};

} // namespace

// Compares TekstRegels with a real QPlainTextEdit over 3 fonts × 3 widths × wrap on and off × 7
// texts, which makes 126 cases.
TEST(TekstRegels, SplitsExactlyWhereATextBoxShowsItsLineBreaks)
{
    for (const Vb::FontSpec &spec : {Vb::FontSpec{QStringLiteral("Arial"), 12}, Vb::FontSpec{QStringLiteral("Times New Roman"), 20, true},
                                     Vb::FontSpec{QStringLiteral("Comic Sans MS"), 9, false, true}})
        for (int boxWidth : {60, 137, 260})
            for (bool wrap : {true, false})
                for (const char *text : Texts) {
                    const QString crlf = QString::fromUtf8(text);
                    QPlainTextEdit edit;
                    edit.setFont(spec.toQFont());
                    edit.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
                    // Both scroll bars stay off, so a bar that shows up for some texts only cannot
                    // narrow the viewport and move the breaks.
                    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                    edit.resize(boxWidth, 200);
                    // The box is shown so that its viewport has its real size before the layout is
                    // read.
                    edit.show();
                    // The edit gets plain LF line ends, while TekstRegels gets the CR LF original,
                    // so TekstRegels must do the CR LF splitting itself.
                    edit.setPlainText(QString(crlf).replace(QLatin1String("\r\n"), QLatin1String("\n")));
                    const Shown shown = ShownLines(edit);
                    ASSERT_FALSE(shown.lines.isEmpty());
                    if (wrap) { // the box lays its lines out inside its margins
                        // With wrapping, the layout breaks at the viewport width minus the
                        // document margin on both sides. For example, a viewport 200 wide with a
                        // margin of 4 breaks at 192.
                        EXPECT_EQ(shown.width, edit.viewport()->width() - 2 * int(edit.document()->documentMargin()));
                    }

                    Algemeen::TekstVak box;
                    box.Text = crlf; // the box's text with its CR LF line ends
                    box.Font = spec.toQFont();
                    // The wrapped width is taken from the real layout, so both sides break at the
                    // same pixel width. Without wrapping the width is 0.
                    box.Width = wrap ? shown.width : 0;
                    box.WordWrap = wrap;
                    // The list starts with a stale entry, so the checks below show that
                    // TekstRegels replaces its contents rather than appending to them.
                    QStringList lines{QStringLiteral("oud")};
                    const int n = Algemeen::TekstRegels(box, lines);
                    const std::string what = spec.Name.toStdString() + " " + std::to_string(boxWidth) +
                                             (wrap ? " wrap: " : " no wrap: ") + text;
                    EXPECT_EQ(n, shown.lines.size()) << what;
                    // The result is the count n, and the list holds those n lines plus one empty
                    // entry after them. For example, two shown lines give a list of three.
                    ASSERT_EQ(lines.size(), n + 1) << what;
                    EXPECT_EQ(lines.mid(0, n), shown.lines) << what;
                    EXPECT_TRUE(lines.back().isEmpty()) << what;
                }
}

// An empty text counts as one empty line, so the list then holds two empty entries.
TEST(TekstRegels, TwoShortLinesAndAnEmptyBox)
{
    Algemeen::TekstVak box;
    box.Font = Vb::FontSpec().toQFont();
    box.Width = 500;
    box.WordWrap = true;
    box.Text = QStringLiteral("Eerste\r\nTweede");
    QStringList lines;
    EXPECT_EQ(Algemeen::TekstRegels(box, lines), 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Eerste"), QStringLiteral("Tweede"), QString()}));
    box.Text.clear();
    EXPECT_EQ(Algemeen::TekstRegels(box, lines), 1);
    EXPECT_EQ(lines, (QStringList{QString(), QString()}));
}

TEST(TekstRegels, AWrappedLineKeepsItsBlankAndNoLineEnd)
{
    Algemeen::TekstVak box;
    box.Font = Vb::FontSpec{QStringLiteral("Courier New"), 10}.toQFont();
    const QFontMetrics fm(box.Font);
    // The width is the advance of "aaaa bbbb" plus one pixel, so "cccc" must move to a second
    // line. The blank after "bbbb" stays on the first line even though its advance is not counted
    // in the width. "dd" follows the CR LF as a third line.
    box.Width = fm.horizontalAdvance(QStringLiteral("aaaa bbbb")) + 1;
    box.WordWrap = true;
    box.Text = QStringLiteral("aaaa bbbb cccc\r\ndd");
    QStringList lines;
    EXPECT_EQ(Algemeen::TekstRegels(box, lines), 3);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("aaaa bbbb "), QStringLiteral("cccc"), QStringLiteral("dd"), QString()}));
    // Neither half of a CR LF may be left in any line, whether the line ended by wrapping or by a
    // line end.
    for (const QString &l : lines)
        EXPECT_FALSE(l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n')));
}

// ---------------------------------------------------------------- DatumTijd

TEST(DatumTijd, DayAndMonthPaddedTheHourNot)
{
    // Format: day and month with two digits, a four-digit year, " / ", the hour without a leading
    // zero, then minutes and seconds with two digits. For example, 6 December 2018 at 9:05:07
    // gives "06-12-2018 / 9:05:07".
    const struct {
        QDateTime when;
        const char *text;
    } cases[] = {
        {QDateTime(QDate(2018, 12, 6), QTime(9, 5, 7)), "06-12-2018 / 9:05:07"},
        {QDateTime(QDate(2018, 3, 1), QTime(9, 0, 0)), "01-03-2018 / 9:00:00"},
        {QDateTime(QDate(2018, 12, 31), QTime(23, 59, 59)), "31-12-2018 / 23:59:59"},
        {QDateTime(QDate(2019, 1, 1), QTime(0, 0, 0)), "01-01-2019 / 0:00:00"},
        {QDateTime(QDate(2020, 2, 29), QTime(12, 30, 1)), "29-02-2020 / 12:30:01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Algemeen::DatumTijd(c.when), QString::fromLatin1(c.text));
    // The current time has the same form.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} / \\d{1,2}:\\d\\d:\\d\\d$"))
                    .match(Algemeen::DatumTijd())
                    .hasMatch());
}

// ---------------------------------------------------------------- Wacht

TEST(Wacht, WaitsAtLeastTheGivenTime)
{
    // The lower bound is seconds × 1e9 in nanoseconds. For example, 0.02 needs at least 20,000,000
    // ns and 0.001 at least 1,000,000 ns.
    for (float seconds : {0.02f, 0.05f, 0.001f}) {
        QElapsedTimer clock;
        clock.start();
        Algemeen::Wacht(seconds);
        EXPECT_GE(clock.nsecsElapsed(), qint64(double(seconds) * 1e9)) << seconds;
    }
}

TEST(Wacht, ZeroOrLessReturnsAtOnceWithoutHandlingEvents)
{
    // NaN is checked together with zero and a negative value: none of them may start a wait.
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        bool ran = false;
        // A 0 ms timer is due at once. It stays unrun after Wacht only if Wacht handled no events,
        // and the processEvents below proves it was still pending.
        QTimer::singleShot(0, [&] { ran = true; });
        Algemeen::Wacht(seconds);
        EXPECT_FALSE(ran) << seconds;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << seconds;
    }
}

TEST(Wacht, TimersAndRepaintsRunMeanwhile)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    Algemeen::Wacht(0.02f);
    EXPECT_TRUE(ran);
}

// Each of awake and aboutToBlock adds one round.
TEST(Wacht, TheEventLoopSleepsWhileItWaits)
{
    // Each round of the event loop that found nothing to do is counted: a
    // loop that sleeps until its timer takes a few (on a display with a
    // window manager some dozens more, woken by the window system's own
    // events), one that spins thousands.
    auto *dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    // Events left pending from earlier code are handled first, so they do not count as rounds of
    // the wait.
    QCoreApplication::processEvents();
    int rounds = 0;
    const auto a = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++rounds; });
    const auto b = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++rounds; });
    Algemeen::Wacht(0.1f);
    QObject::disconnect(a);
    QObject::disconnect(b);
    EXPECT_GE(rounds, 1);
    // 200 rounds is the bound between a loop that sleeps and one that spins.
    EXPECT_LE(rounds, 200);
}

// The timer fires during the outer wait of 20 ms and starts a wait of 50 ms inside it. The inner
// wait must last its full 50 ms, and the outer call cannot return before the inner one has,
// because the inner call runs on its stack.
TEST(Wacht, AWaitInAHandlerDuringAWaitWaitsItsOwnTime)
{
    QElapsedTimer clock;
    clock.start();
    qint64 inner = -1, innerEnd = -1;
    QTimer::singleShot(0, [&] {
        QElapsedTimer own;
        own.start();
        Algemeen::Wacht(0.05f);
        inner = own.nsecsElapsed();
        innerEnd = clock.nsecsElapsed();
    });
    Algemeen::Wacht(0.02f);
    const qint64 outer = clock.nsecsElapsed();
    EXPECT_GE(inner, qint64(50'000'000));
    EXPECT_GE(outer, qint64(20'000'000));
    EXPECT_GE(outer, innerEnd); // the handler's wait ended inside the first
}

TEST(Wacht, AReplacedWaiterIsHandedEveryWaitAndTheEventLoopWaitsAgainAfterwards)
{
    {
        // Wachttijden replaces the waiter for this block only. It records every wait handed to it
        // and calls tijdens for each one.
        TestSupport::Wachttijden wachttijden;
        int handled = 0;
        wachttijden.tijdens = [&] { ++handled; };
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        for (float seconds : {0.02f, 0.0f, -1.0f, 3600.0f, 0.5f})
            Algemeen::Wacht(seconds);
        // Five calls yield three recorded waits, because 0 and -1 are not handed on. 3600 s is
        // recorded but not actually spent waiting.
        EXPECT_EQ(wachttijden.gevraagd, (std::vector<float>{0.02f, 3600.0f, 0.5f})); // an hour passes at once
        EXPECT_DOUBLE_EQ(wachttijden.totaal(), double(0.02f) + 3600.0 + double(0.5f));
        EXPECT_EQ(handled, 3);
        EXPECT_TRUE(ran); // events that are due are handled in a replaced wait too
    }
    // After the block the real wait is back, so 20 ms must pass again.
    QElapsedTimer clock;
    clock.start();
    Algemeen::Wacht(0.02f);
    EXPECT_GE(clock.nsecsElapsed(), qint64(20'000'000));
}

namespace {

// Queues a key press the way the window system delivers one, to be handled
// by the event loop later (not sent at once as QTest sends it).
void QueueKey(QWindow *w, QEvent::Type type)
{
    // AsynchronousDelivery puts the event in the window system queue. It reaches the widget only
    // when the event loop takes it from there.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        w, type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, 1);
}

// Counts the key presses that reach the widget.
class KeyCounter : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++presses; }
};

} // namespace

TEST(Wacht, UserInputWaitsUntilTheWaitIsOver)
{
    KeyCounter w;
    w.setFocusPolicy(Qt::StrongFocus);
    w.show();
    w.activateWindow();
    // The window must be active and hold the focus, or the queued key would not reach the widget
    // at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus();
    ASSERT_TRUE(w.windowHandle());
    QueueKey(w.windowHandle(), QEvent::KeyPress);
    QueueKey(w.windowHandle(), QEvent::KeyRelease);
    Algemeen::Wacht(0.03f);
    // The key press was queued before the wait, yet it must not be delivered while the wait lasts.
    EXPECT_EQ(w.presses, 0); // a click or key cannot re-enter the waiting handler
    QCoreApplication::processEvents();
    EXPECT_EQ(w.presses, 1); // and is handled as soon as the event loop runs again
}

// ---------------------------------------------------------------- the rest

TEST(FileExists, TrueOnlyForAFile)
{
    // FileExists is true only for the file that was created. It is false for a folder, an empty
    // path, a missing file and a name with characters that are not valid in a path.
    TestSupport::TempProgramFolder folder;
    QFile f(folder.file(QStringLiteral("a.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(Algemeen::FileExists(folder.file(QStringLiteral("a.jpg"))));
    EXPECT_FALSE(Algemeen::FileExists(folder.path()));
    EXPECT_FALSE(Algemeen::FileExists(QString()));
    EXPECT_FALSE(Algemeen::FileExists(folder.file(QStringLiteral("b.jpg"))));
    EXPECT_FALSE(Algemeen::FileExists(QStringLiteral("\x01:/<>|")));
}

TEST(OpenDocument, SaysWhereToFindWhatCouldNotBeOpened)
{
    TestSupport::TempProgramFolder folder;
    const QString pdf = folder.file(QStringLiteral("Data/Schermresolutie.pdf"));
    QDir().mkpath(folder.file(QStringLiteral("Data")));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();
    const QString adres = QStringLiteral("https://www.divudevuvove.nl/software");
    const QString pagina = QStringLiteral("De pagina kon niet worden geopend. Typ dit adres in je webbrowser:\r\n");
    const QString document = QStringLiteral("Het document kon niet worden geopend:\r\n");
    const QString weg = folder.file(QStringLiteral("Data/Weg.pdf")), map = folder.file(QStringLiteral("Data"));
    // Each case pairs a path and the opener's answer with whether the opener is called and which
    // message is expected. A web address that fails gets the address text, and a file that fails
    // gets the document text.
    struct Case {
        QString path;
        bool opens;      // what the desktop's opener answers
        bool handedOver; // whether the opener is asked at all
        QString message; // empty: none
    } cases[] = {
        {adres, true, true, QString()},
        {adres, false, true, pagina + adres},
        {pdf, true, true, QString()},
        {pdf, false, true, document + pdf},
        {weg, true, false, document + weg}, // a missing file starts no viewer
        {map, true, false, document + map}, // nor does a folder
    };
    for (const Case &c : cases) {
        QStringList opened;
        // The opener records each path it is handed and answers with the case's result.
        Shell::SetOpener([&](const QString &p) {
            opened << p;
            return c.opens;
        });
        TestSupport::ScriptedDialogs dialogs;
        // An answer is scripted only when a message is expected; a case without a message must
        // leave the request list empty.
        if (!c.message.isEmpty())
            dialogs.answer(Dialogs::vbOK);
        Algemeen::OpenDocument(c.path);
        // The opener is cleared right away, because its lambda holds references to this loop
        // pass's locals.
        Shell::SetOpener(nullptr);
        EXPECT_EQ(opened, c.handedOver ? QStringList{c.path} : QStringList()) << c.path.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.requests.empty()) << c.path.toStdString();
            continue;
        }
        ASSERT_EQ(dialogs.requests.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(dialogs.requests[0].prompt, c.message);
        EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbOKOnly);
        EXPECT_EQ(dialogs.requests[0].title, Dialogs::ProgramTitle());
    }
}

// The help is a single message box with OK only, with a fixed text and the program's name as its
// title.
TEST(SpecialeTekensHulp, ShowsTheKeyCombinationsWithTheProgramNameAsTitle)
{
    TestSupport::ScriptedDialogs dialogs;
    dialogs.answer(Dialogs::vbOK);
    Algemeen::SpecialeTekensHulp();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const Dialogs::Request &r = dialogs.requests.front();
    EXPECT_EQ(r.kind, Dialogs::Request::Message);
    EXPECT_EQ(r.buttons, Dialogs::vbOKOnly);
    EXPECT_EQ(r.title, QStringLiteral("Divudevuvove"));
    const QString want = QString::fromUtf8("Bijzondere combinaties\r\n"
                                           "-------------------------\r\n"
                                           "á  = Ctrl-Alt - a / 160\r\n"
                                           "é  = Ctrl-Alt - e / 130\r\n"
                                           "ó  = Ctrl-Alt - o / 162\r\n"
                                           "ä  = Ctrl-Alt - q / 132\r\n"
                                           "ü  = Ctrl-Alt - y / 129\r\n"
                                           "ö  = Ctrl-Alt - p / 148\r\n"
                                           "ú  = Ctrl-Alt - u / 163\r\n"
                                           "µ  = Ctrl-Alt - m / 230\r\n"
                                           "\r\n"
                                           "© = Ctrl-Alt - c\r\n"
                                           " ²  = Ctrl-Alt - 2\r\n"
                                           " ³  = Ctrl-Alt - 3\r\n"
                                           "€   = Ctrl-Alt - 5\r\n"
                                           "¼ = Ctrl-Alt - 6 / 172\r\n"
                                           "½ = Ctrl-Alt - 7 / 171\r\n"
                                           "¾ = Ctrl-Alt - 8");
    EXPECT_EQ(r.prompt, want);
    // 18 parts means 17 CR LF separators, with no line end after the last line.
    EXPECT_EQ(r.prompt.split(QStringLiteral("\r\n")).size(), 18);
    EXPECT_EQ(QStringLiteral("-------------------------").size(), 25);
}

// The first values are set to something else before ZetStartwaarden, so the checks below show that
// the call itself restores them. The margins, gaps and card size are not preset here, so their
// checks show only the values left after the call.
TEST(Startwaarden, EveryStartGivesTheSameValues)
{
    Algemeen::RandKleurR = 1;
    Algemeen::RandKleurG = 2;
    Algemeen::RandKleurB = 3;
    Algemeen::GumGrootte = 90;
    Algemeen::KalenderTekst = QStringLiteral("anders");
    Algemeen::TekenModus = 99;
    Algemeen::OntwerpGewijzigd = true;
    Algemeen::ZetStartwaarden();
    EXPECT_EQ(Algemeen::RandKleurR, 180);
    EXPECT_EQ(Algemeen::RandKleurG, 180);
    EXPECT_EQ(Algemeen::RandKleurB, 180);
    EXPECT_EQ(Algemeen::GumGrootte, 20);
    EXPECT_EQ(Algemeen::KalenderTekst, Algemeen::StandaardKalenderTekst());
    EXPECT_FALSE(Algemeen::KalenderTekst.isEmpty());
    EXPECT_EQ(Algemeen::TekenModus, 0);
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    EXPECT_EQ(Algemeen::MargeLinks, 300);
    EXPECT_EQ(Algemeen::MargeBoven, 300);
    EXPECT_EQ(Algemeen::TussenruimteHor, 30);
    EXPECT_EQ(Algemeen::TussenruimteVer, 30);
    EXPECT_EQ(Algemeen::KaartBreedte, 4860);
    EXPECT_EQ(Algemeen::KaartHoogte, 3150);
}
