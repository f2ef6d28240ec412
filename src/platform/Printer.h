#pragma once
// The program-wide printer object: the paper of the print layouts on a real
// printer or a PDF file. The chosen printer is the program's for the rest of
// the run.
//
// Without an installed printer the list still offers the PDF file printer.
// Its file is the one given with SetOutputFile (tests); otherwise the program
// may install an asker that chooses the file when the job starts (a file
// dialog), and cancelling it prints nothing and is no failure.

#include "Papier.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

class Printer : public Papier {
public:
    // The one printer object of the program.
    static Printer &Current();

    // The installed printers, by name, followed by the PDF file printer.
    static QStringList PrinterNames();
    static QString PdfPrinterName(); // "PDF-bestand"
    // Tests stand in a list of installed printers (none given: the platform's own).
    static void SetInstalledPrinters(std::optional<QStringList> names);
    void SelectPrinter(const QString &name);
    QString DeviceName() const { return deviceName_; }
    bool IsPdfPrinter() const { return deviceName_ == PdfPrinterName(); }
    // The file the PDF printer writes, fixed for every job to come (tests,
    // benchmarks); the empty text lets the asker choose again.
    void SetOutputFile(const QString &pdfPath);
    QString OutputFile() const { return outputFile_; } // the tests see the file fixed or left free
    // Chooses the PDF file when a job starts and no file was fixed: gets the
    // last file as a suggestion, returns the file or the empty text to cancel.
    using OutputAsker = std::function<QString(const QString &suggestion)>;
    static void SetOutputAsker(OutputAsker asker);

    ~Printer() override;

protected:
    QPaintDevice *openDevice(int orientation, bool &cancelled) override;
    bool newDevicePage() override;
    void closeDevice() override;

private:
    Printer();

    QString deviceName_;
    QString outputFile_;
    std::unique_ptr<QPrinter> printer_;
    bool outputFixed_ = false;
};
