#pragma once
// Shared helpers of the tests: scripted message boxes, a private program
// folder, and small images to compare pixel by pixel.

#include "platform/Dialogs.h"
#include "platform/Surface.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <vector>

namespace TestSupport {

// Replaces the message-box answerer for the lifetime of the object: every
// request is recorded, answers are taken from the queue (OK / No when empty).
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    void answer(int button, const QString &text = QString());
    std::vector<Dialogs::Request> requests;
    std::deque<Dialogs::Answer> answers;
    QString lastPrompt() const { return requests.empty() ? QString() : requests.back().prompt; }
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

// Saves the whole screen into $SHOTS_DIR/file once the windows have painted
// (for screenshot runs on a real display).
void SaveScreenshot(const QString &file);

// The built program's folder with its shipped data.
QString ShippedProgramFolder();

// A surface from rows of characters, each character a colour of the legend.
Vb::Surface FromRows(const std::vector<std::string> &rows, const std::vector<std::pair<char, Vb::Color>> &legend);
// The surface as rows of legend characters ('?' for colours not in the legend).
std::vector<std::string> ToRows(const QImage &img, const std::vector<std::pair<char, Vb::Color>> &legend);
Vb::Color PixelAt(const QImage &img, int x, int y);
// Counts the pixels of a colour in a rectangle (the whole image by default).
int CountColour(const QImage &img, Vb::Color c, QRect area = QRect());

} // namespace TestSupport
