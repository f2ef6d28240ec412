// screenshots <outdir> [scene ...]: saves the pictures of every scene (or of
// the named ones) as PNG files into <outdir>. Runs on any platform plugin,
// offscreen included: each picture is what the window draws of itself.
#include "Scenes.h"

#include "designer/Main.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Omgeving.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <deque>
#include <map>
#include <string>

namespace Scenes {

// A function-local static is built on its first use, so Register objects in other files can insert
// into it during static initialisation in any order, and the map keeps the scenes sorted by name.
static std::map<std::string, Scene> &scenes()
{
    static std::map<std::string, Scene> s;
    return s;
}

// A repeated name replaces the earlier scene.
Register::Register(const char *name, Scene scene) { scenes()[name] = std::move(scene); }

} // namespace Scenes


int main(int argc, char **argv)
{
    Omgeving::Inrichten();
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv, so an option such as
    // -platform offscreen is not counted as the output folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <outdir> [scene ...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.absolutePath());
    const QString shipped = QStringLiteral(PROGRAM_DIR);

    std::deque<Dialogs::Answer> answers;
    Dialogs::SetAnswerer([&answers](const Dialogs::Request &r) {
        if (answers.empty()) {
            std::fprintf(stderr, "screenshots: unanswered box \"%s\"\n", qPrintable(r.prompt));
            // With no answer queued, the prompt is logged and a default is picked: buttons 0 gives
            // vbOK and buttons 1 gives vbCancel, since only the low three bits are tested.
            return Dialogs::Answer{(r.buttons & 7) == 0 ? Dialogs::vbOK : Dialogs::vbCancel, QString()};
        }
        Dialogs::Answer a = answers.front();
        answers.pop_front();
        return a;
    });

    int failures = 0;
    for (const auto &[name, scene] : Scenes::scenes()) {
        // Extra arguments pick scenes by exact name, and names that match no scene are ignored.
        if (argc > 2) {
            bool wanted = false;
            for (int i = 2; i < argc; ++i)
                wanted = wanted || name == argv[i];
            if (!wanted)
                continue;
        }
        // Each scene gets a fresh copy, so sheet files it removes never reach later scenes, and
        // Main is declared after folder, so it is destroyed before the folder is deleted.
        QTemporaryDir folder;
        Files::CopyFolder(shipped, folder.path());
        Files::SetProgramFolder(folder.path());
        answers.clear();
        Main main;
        main.move(0, 0);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            std::fprintf(stderr, "screenshots: the main window did not show\n");
        Scenes::Context ctx;
        ctx.main = &main;
        ctx.folder = folder.path();
        ctx.answer = [&answers](int button, const QString &text) { answers.push_back({button, text}); };
        ctx.save = [&out, &failures](QWidget *w, const QString &file) {
            // Pending events are handled first so the grab shows the latest state, and passing a
            // child widget still saves its whole window.
            QCoreApplication::processEvents();
            const QString path = out.filePath(file + QStringLiteral(".png"));
            if (w->window()->grab().save(path)) {
                std::printf("%s\n", qPrintable(path));
            } else {
                std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
                ++failures;
            }
        };
        scene(ctx);
    }
    // The exit code is 1 only when some picture could not be written, and it is 0 even when no
    // scene ran.
    return failures ? 1 : 0;
}
