/*
 * Implements the single program-wide printer device, which prints either on an installed printer
 * or into a PDF file. Construction picks the platform's default printer when it is in the
 * installed list, and the PDF printer otherwise. Each job goes through openDevice, which builds a
 * fresh QPrinter, then newDevicePage, then closeDevice, which drops that QPrinter. The
 * installed-name override and the output asker are function-local statics, so every caller of the
 * class sees the same ones.
 */
#include "Printer.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// An empty optional means the platform's own list is used; a set one, even an empty list, replaces
// it completely.
std::optional<QStringList> &installedOverride()
{
    static std::optional<QStringList> names;
    return names;
}

Printer::OutputAsker &outputAsker()
{
    static Printer::OutputAsker asker;
    return asker;
}

QStringList installedPrinters()
{
    return installedOverride() ? *installedOverride() : QPrinterInfo::availablePrinterNames();
}

} // namespace

Printer &Printer::Current()
{
    static Printer p;
    return p;
}

Printer::Printer()
{
    const QString def = QPrinterInfo::defaultPrinterName();
    // The default also falls back to the PDF printer when it is missing from an overridden list.
    deviceName_ = def.isEmpty() || !installedPrinters().contains(def) ? PdfPrinterName() : def;
    // The starting PDF path in the home directory, used until a fixed file or the asker gives
    // another.
    outputFile_ = QDir::home().filePath(QStringLiteral("Divudevuvove.pdf"));
}

Printer::~Printer() { endPainter(); }

QString Printer::PdfPrinterName() { return QStringLiteral("PDF-bestand"); }

QStringList Printer::PrinterNames()
{
    QStringList names = installedPrinters();
    names << PdfPrinterName();
    return names;
}

void Printer::SetInstalledPrinters(std::optional<QStringList> names) { installedOverride() = std::move(names); }

void Printer::SetOutputAsker(OutputAsker asker) { outputAsker() = std::move(asker); }

void Printer::SelectPrinter(const QString &name) { deviceName_ = name; }

void Printer::SetOutputFile(const QString &pdfPath)
{
    // An empty path only frees the choice again; the last outputFile_ stays as the asker's next
    // suggestion.
    outputFixed_ = !pdfPath.isEmpty();
    if (outputFixed_)
        outputFile_ = pdfPath;
}

QPaintDevice *Printer::openDevice(int orientation, bool &cancelled)
{
    const bool pdf = IsPdfPrinter();
    // A printer that is no longer installed fails instead of printing elsewhere.
    if (!pdf && (!installedPrinters().contains(deviceName_) || QPrinterInfo::printerInfo(deviceName_).isNull()))
        return nullptr;
    QString file = outputFile_;
    // The asker runs only for the PDF printer, with no fixed file, and when one is installed. The
    // file it picks becomes the suggestion for the next job.
    if (pdf && !outputFixed_ && outputAsker()) {
        file = outputAsker()(outputFile_);
        if (file.isEmpty()) {
            // The caller's flag is only ever set here, never cleared.
            cancelled = true;
            return nullptr;
        }
        outputFile_ = file;
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdf) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(file);
    } else {
        printer_->setPrinterName(deviceName_);
        if (!printer_->isValid()) {
            printer_.reset();
            return nullptr;
        }
    }
    printer_->setPageSize(QPageSize(QPageSize::A4));
    // Any value other than vbPRORLandscape prints in portrait.
    printer_->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setFullPage(false);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return printer_.get();
}

// False when no device is open.
bool Printer::newDevicePage() { return printer_ && printer_->newPage(); }

void Printer::closeDevice() { printer_.reset(); }
