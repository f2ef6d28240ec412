#pragma once
// screenshots: pictures of the program's windows in the states a user meets
// them in, to look at. Each scene registers itself in its own file and saves
// one or more pictures; the runner gives every scene a fresh main window in a
// private copy of the program folder, and answers message boxes from a queue.

#include <QString>

#include <functional>

class Main;
class QWidget;

namespace Scenes {

struct Context {
    Main *main = nullptr;
    // Saves what the window of `w` shows as <outdir>/<name>.png.
    std::function<void(QWidget *w, const QString &name)> save;
    // The next message box gets this answer (and the typed text, for an input box).
    std::function<void(int button, const QString &text)> answer;
    // The program folder of this scene (a copy of the shipped one).
    QString folder;
};

using Scene = std::function<void(Context &)>;

struct Register {
    Register(const char *name, Scene scene);
};

} // namespace Scenes
