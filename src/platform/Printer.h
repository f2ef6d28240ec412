#pragma once
// The program-wide printer object: positions and sizes in twips from the
// printable area's top-left corner, fonts in points, text with its cell's top
// at CurrentY. The job starts with the first drawing (nothing drawn, no job)
// and the orientation counts only when set before that. The chosen printer
// is the program's for the rest of the run. Every call is also recorded, so
// tests can check the positions without reading the paper.

#include "Surface.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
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
    void SelectPrinter(const QString &name);
    QString DeviceName() const { return deviceName_; }
    // Where the PDF printer writes (also used by tests for any printer).
    void SetOutputFile(const QString &pdfPath);
    QString OutputFile() const { return outputFile_; }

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
    // Ends the document; returns false when the printer failed (nothing was printed).
    bool EndDoc();
    bool Started() const { return painter_ != nullptr; }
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
    bool begin(); // starts the job at the first drawing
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
    bool failed_ = false;
};
