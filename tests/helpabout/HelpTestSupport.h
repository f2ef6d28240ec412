#pragma once
// Small helpers of the help and about tests: writing a help file into the
// test's program folder and finding where a colour was drawn.

#include "platform/Surface.h"

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace HelpTest {

// Writes bytes as "Data/Help.lib" of the current program folder.
void WriteHelpFile(const QByteArray &bytes);
// A help file of n lines "Regel k" (k from 0), CR LF after each.
QByteArray NumberedLines(int n, const char *prefix = "Regel ");

// The smallest rectangle holding every pixel of a colour inside an area
// (the whole image by default); empty when there is none.
QRect InkBox(const QImage &img, Vb::Color c, QRect area = QRect());

// Where the ink of a text printed at (0, 0) on a fresh surface lies, relative to the print position.
QRect InkOfText(const QString &text, const Vb::FontSpec &font);

// Sends a real mouse event to a widget, the position in the widget's own pixels.
void SendMouse(QWidget *w, int type, Qt::MouseButton button, Qt::MouseButtons buttons, QPointF pos);

} // namespace HelpTest
