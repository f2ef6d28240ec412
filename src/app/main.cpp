// The program starts into its main window; there is no other entry point.
#include "designer/Opstart.h"
#include "platform/DialogsUi.h"
#include "platform/Omgeving.h"
#include "printing/PdfBestand.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
    Omgeving::Inrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Divudevuvove"));
    // Qt's own dialogs (the file dialog of the PDF printer) speak Dutch too.
    QTranslator qtDutch;
    if (qtDutch.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDutch);
    Dialogs::InstallWindowAnswerer();
    PdfBestand::Installeer();
    return Opstart(app);
}
