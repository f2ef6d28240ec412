// The program starts into its main window; nothing else is started.
#include "platform/DialogsUi.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Divudevuvove"));
    Dialogs::InstallWindowAnswerer();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Divudevuvove"));
    w.resize(1100, 670);
    w.show();
    return app.exec();
}
