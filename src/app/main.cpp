// The program starts into its main window; there is no other entry point.
#include "designer/Main.h"
#include "platform/DialogsUi.h"
#include "printing/PdfBestand.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Divudevuvove"));
    Dialogs::InstallWindowAnswerer();
    PdfBestand::Installeer();
    Main w;
    w.show();
    return app.exec();
}
