/*
 * Sends every message and input box as a request to the one answerer that SetAnswerer installed,
 * using the program title when the title is empty; without an answerer, each box returns a fixed
 * answer.
 */
#include "Dialogs.h"

namespace Dialogs {

static Answerer &answerer()
{
    static Answerer a;
    return a;
}

QString ProgramTitle() { return QStringLiteral("Divudevuvove"); }

void SetAnswerer(Answerer a) { answerer() = std::move(a); }

static QString titleOr(const QString &title) { return title.isEmpty() ? ProgramTitle() : title; }

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    Request r;
    r.kind = Request::Message;
    r.prompt = prompt;
    r.title = titleOr(title);
    r.buttons = buttons;
    if (!answerer()) {
        // The low three bits hold the buttons and the icon lies above them: vbYesNo plus
        // vbQuestion is 36, and 36 & 7 gives 4, so the answer is No.
        switch (buttons & 7) {
        case vbOKOnly: return vbOK;
        case vbYesNo: return vbNo;
        default: return vbCancel;
        }
    }
    return answerer()(r).button;
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    Request r;
    r.kind = Request::Input;
    r.prompt = prompt;
    r.title = titleOr(title);
    r.defaultText = defaultText;
    if (!answerer())
        return QString();
    const Answer a = answerer()(r);
    // Any text typed before Cancel is dropped.
    return a.button == vbOK ? a.text : QString();
}

} // namespace Dialogs
