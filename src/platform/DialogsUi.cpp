#include "DialogsUi.h"

#include "Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Dialogs {

namespace {

// A message box whose question only an answer closes: a Yes/No question has
// no Cancel, so Escape does nothing and the close box leaves it open (as on
// the platform the program was written for). A box with Cancel or only OK
// closes as Qt closes it, on that button.
class Berichtvenster : public QMessageBox {
public:
    Berichtvenster(QWidget *parent, bool alleenEenAntwoord) : QMessageBox(parent), alleenEenAntwoord_(alleenEenAntwoord)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (alleenEenAntwoord_ && e->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override
    {
        if (alleenEenAntwoord_ && !clickedButton()) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool alleenEenAntwoord_;
};

// A message's text with its line ends ("\r\n") as a label takes them ("\n").
QString Regels(const QString &prompt)
{
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

static Answer showMessage(const Request &r)
{
    Berichtvenster box(QApplication::activeWindow(), (r.buttons & 7) == vbYesNo);
    box.setWindowTitle(r.title);
    // Shown as typed: a name in it that looks like markup (a file called
    // "<b>x.jpg") is not rendered.
    box.setTextFormat(Qt::PlainText);
    box.setText(Regels(r.prompt));
    // The text can be selected and copied: a message that gives an address
    // to type over does not make its user type it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    switch (r.buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B {
        const char *text;
        QMessageBox::ButtonRole role;
        int answer;
    };
    std::vector<B> buttons;
    switch (r.buttons & 7) {
    case vbOKCancel: buttons = {{"OK", QMessageBox::AcceptRole, vbOK}, {"Annuleren", QMessageBox::RejectRole, vbCancel}}; break;
    case vbYesNoCancel:
        buttons = {{"Ja", QMessageBox::YesRole, vbYes},
                   {"Nee", QMessageBox::NoRole, vbNo},
                   {"Annuleren", QMessageBox::RejectRole, vbCancel}};
        break;
    case vbYesNo: buttons = {{"Ja", QMessageBox::YesRole, vbYes}, {"Nee", QMessageBox::NoRole, vbNo}}; break;
    default: buttons = {{"OK", QMessageBox::AcceptRole, vbOK}}; break;
    }
    std::vector<std::pair<QAbstractButton *, int>> made;
    for (const B &b : buttons)
        made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.answer);
    box.setDefaultButton(static_cast<QPushButton *>(made.front().first));
    box.exec();
    Answer a;
    // The close box answers as the last button (Cancel) or as OK; a Yes/No
    // question ends on its answer (No, should the box end some other way, as
    // when the application quits).
    a.button = made.back().second;
    if ((r.buttons & 7) == vbOKOnly)
        a.button = vbOK;
    for (const auto &[button, answer] : made)
        if (box.clickedButton() == button)
            a.button = answer;
    return a;
}

static Answer showInput(const Request &r)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(r.title);
    // Shown as typed, as a message is. The prompt names the text field, where
    // an ampersand would mark a mnemonic: doubled, it shows as typed.
    dlg.setLabelText(Regels(r.prompt).replace(QLatin1Char('&'), QLatin1String("&&")));
    if (auto *label = dlg.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dlg.setTextValue(r.defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annuleren"));
    Answer a;
    if (dlg.exec() == QDialog::Accepted) {
        a.button = vbOK;
        a.text = dlg.textValue();
    } else {
        a.button = vbCancel;
    }
    return a;
}

void InstallWindowAnswerer()
{
    SetAnswerer([](const Request &r) { return r.kind == Request::Input ? showInput(r) : showMessage(r); });
}

} // namespace Dialogs
