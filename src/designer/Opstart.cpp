/*
 * Runs the main window on the stack until the event loop returns.
 */
#include "Opstart.h"

#include "Main.h"

#include <QApplication>

int Opstart(QApplication &app)
{
    Main w;
    w.show();
    return app.exec();
}
