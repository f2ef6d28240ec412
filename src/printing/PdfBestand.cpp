/*
 * Builds a save dialog with Dutch captions that asks where a PDF print job should go, and
 * registers that question with the program's printer so it is asked when a job starts.
 */
#include "PdfBestand.h"

#include "platform/Printer.h"

#include <QApplication>
#include <QFileDialog>

namespace PdfBestand {

QString Vraag(const QString &voorstel)
{
    QFileDialog dialoog(QApplication::activeWindow(), QStringLiteral("Afdrukken naar PDF-bestand"), voorstel,
                        QStringLiteral("PDF-bestanden (*.pdf)"));
    dialoog.setOption(QFileDialog::DontUseNativeDialog); // so that every caption is Dutch
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    // The default suffix appends ".pdf" only when the typed name has no extension of its own.
    dialoog.setDefaultSuffix(QStringLiteral("pdf"));
    dialoog.setLabelText(QFileDialog::LookIn, QStringLiteral("Opslaan in:"));
    dialoog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialoog.setLabelText(QFileDialog::FileType, QStringLiteral("Opslaan als:"));
    dialoog.setLabelText(QFileDialog::Accept, QStringLiteral("Opslaan"));
    dialoog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    dialoog.selectFile(voorstel);
    // Cancelling, or accepting with no file selected, gives the empty text; otherwise the first
    // selected path is returned.
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return QString();
    return dialoog.selectedFiles().constFirst();
}

void Installeer() { Printer::SetOutputAsker(&Vraag); }

} // namespace PdfBestand
