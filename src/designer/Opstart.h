#pragma once
// The program's start: the main window, shown, and the event loop until it ends.

class QApplication;

int Opstart(QApplication &app);
