#pragma once
// Printing to a PDF file in the program: where the file goes is asked with a
// file dialog when the job starts, as the platform's own print dialog does.

#include <QString>

namespace PdfBestand {

// Asks for the PDF file; returns it (".pdf" added when it has no extension)
// or the empty text when the user cancels.
QString Vraag(const QString &voorstel);
// Lets the program's printer ask with it (the program's start-up calls this;
// tests fix the file with Printer::SetOutputFile instead).
void Installeer();

} // namespace PdfBestand
