#pragma once
// The program-wide printer object: positions and sizes in twips from the
// printable area's top-left corner, fonts in points, text with its cell's top
// at CurrentY. The job starts with the first drawing (nothing drawn, no job)
// and the orientation counts only when set before that. A new page is only
// put in the printer when something is drawn on it, so a document that ends
// right after a page break has no blank last sheet. Every document starts with
// the printer's own font (Arial 10, black); the orientation stays as set. The chosen printer is the
// program's for the rest of the run. Every call is also recorded, so tests can
// check the positions without reading the paper.
//
// Without an installed printer the list still offers the PDF file printer.
// Its file is the one given with SetOutputFile (tests); otherwise the program
// may install an asker that chooses the file when the job starts (a file
// dialog), and cancelling it prints nothing and is no failure.

#include "Surface.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

class Printer {
public:
    enum Orientations { vbPRORPortrait = 1, vbPRORLandscape = 2 };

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
    QString OutputFile() const { return outputFile_; }
    // Chooses the PDF file when a job starts and no file was fixed: gets the
    // last file as a suggestion, returns the file or the empty text to cancel.
    using OutputAsker = std::function<QString(const QString &suggestion)>;
    static void SetOutputAsker(OutputAsker asker);

    // --- properties ----------------------------------------------------
    int ScaleMode = Vb::vbTwips; // only twips are used on paper
    int Orientation() const { return orientation_; }
    void setOrientation(int o); // ignored once the job has started
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    Vb::Color ForeColor = 0;
    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;
    double ScaleWidth() const;  // the printable area in twips
    double ScaleHeight() const;

    // --- drawing (twips) -------------------------------------------------
    void Print(const QString &text, bool newline = true);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    void PaintPicture(const QImage &picture, double x, double y, double w, double h);
    void Line(double x1, double y1, double x2, double y2, Vb::Color c, Vb::Surface::LineKind kind = Vb::Surface::Plain);
    void NewPage();
    // Ends the document; returns false when the printer failed (the printer
    // could not be opened or the document could not be finished). A job whose
    // PDF file choice was cancelled printed nothing and returns true.
    bool EndDoc();
    bool Started() const { return painter_ != nullptr; }
    // Pages of the current (or last ended) document that carry a drawing.
    int PagesPrinted() const { return pages_; }

    // --- recording ------------------------------------------------------
    struct Call {
        QString op;          // "Print", "PaintPicture", "Line", "Box", "NewPage", "EndDoc", "Orientation"
        double x = 0, y = 0; // twips
        double w = 0, h = 0; // PaintPicture size, or Line/Box second corner
        QString text;        // Print: the text; font as "Arial;10;bold"
        QString font;
        Vb::Color colour = 0;
    };
    std::vector<Call> calls;
    void ClearCalls() { calls.clear(); }

    ~Printer();

private:
    Printer();
    bool begin(); // starts the job (or the pending new page) at the first drawing
    bool openDevice();
    void record(const QString &op, double x = 0, double y = 0, double w = 0, double h = 0,
                const QString &text = QString(), const QString &font = QString(), Vb::Color c = 0);
    double toDev(double twips) const;
    QFont makeFont() const;

    QString deviceName_;
    QString outputFile_;
    int orientation_ = vbPRORPortrait;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
    bool pagePending_ = false; // NewPage was called, nothing drawn on the new page yet
    bool failed_ = false;      // this job cannot print
    bool cancelled_ = false;   // the PDF file choice was cancelled
    bool outputFixed_ = false;
};
