#pragma once
// Message and input boxes. Every box goes through one answerer: the program
// installs the one that shows real boxes with Dutch buttons, tests install one
// that reads the texts and gives scripted answers.

#include <QString>

#include <functional>

namespace Dialogs {

// Buttons and icons of a message box (added together).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The title of a box that has none of its own.
QString ProgramTitle();

struct Request {
    enum Kind { Message, Input } kind = Message;
    QString prompt;
    QString title;       // never empty: the program title when none is given
    int buttons = 0;     // Message: buttons + icon
    QString defaultText; // Input
};

struct Answer {
    int button = vbOK; // Message: the button chosen; Input: vbOK or vbCancel
    QString text;      // Input: the text typed
};

using Answerer = std::function<Answer(const Request &)>;
void SetAnswerer(Answerer answerer);

// Returns the button chosen. Without an answerer: the safe choice (OK for an
// OK-only box, otherwise Cancel or No).
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = QString());
// Returns the text typed, or the empty text when cancelled.
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());

// The text of the two line-end characters that join the lines of a message.
inline QString CrLf() { return QStringLiteral("\r\n"); }

} // namespace Dialogs
