#pragma once
// Paper as the print layouts draw on it: the printer object's properties and
// drawing methods, in twips from the printable area's top-left corner, fonts
// in points, text with its cell's top at CurrentY. The job starts with the
// first drawing (nothing drawn, no job) and the orientation counts only when
// set before that. A new page is only put in the printer when something is
// drawn on it, so a document that ends right after a page break has no blank
// last sheet. Every document starts with the paper's own font (Arial 10,
// black); the orientation stays as set.
//
// No device here: a printer (or a test's page) supplies the paint device by
// overriding the three device hooks. When asked (tests), every call is also
// recorded, so the positions can be checked without reading the paper.

#include "Surface.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

class Papier {
public:
    enum Orientations { vbPRORPortrait = 1, vbPRORLandscape = 2 };

    virtual ~Papier();

    // --- properties ----------------------------------------------------
    int ScaleMode = Vb::vbTwips; // only twips are used on paper
    // Read by the tests: the orientation a job prints in is fixed once it has begun.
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
    // The printable area of a sheet in an orientation, in twips (A4).
    static QSizeF Vel(int orientation);

    // --- drawing (twips) -------------------------------------------------
    void Print(const QString &text, bool newline = true);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // The text as it fits in `width` twips: whole when it does, else cut at
    // its end and closed with an ellipsis.
    QString ElidedText(const QString &text, double width) const;
    void PaintPicture(const QImage &picture, double x, double y, double w, double h);
    void Line(double x1, double y1, double x2, double y2, Vb::Color c, Vb::Surface::LineKind kind = Vb::Surface::Plain);
    void NewPage();
    // Ends the document; returns false when the device failed (it could not
    // be opened or the document could not be finished). A job whose device
    // choice was cancelled printed nothing and returns true.
    bool EndDoc();
    // Pages of the current (or last ended) document that carry a drawing.
    // Only the tests count them, beside the pages of the file printed.
    int PagesPrinted() const { return pages_; }

    // --- recording ------------------------------------------------------
    // For the tests: what a job drew, in order, in the units it was given.
    struct Call {
        QString op;          // "Print", "PaintPicture", "Line", "Box", "NewPage", "EndDoc", "Orientation"
        double x = 0, y = 0; // twips
        double w = 0, h = 0; // PaintPicture size, or Line/Box second corner
        QString text;        // Print: the text; font as "Arial;10;bold"
        QString font;
        Vb::Color colour = 0;
    };
    std::vector<Call> calls;
    bool Opnemen = false; // record the calls (a running program keeps none)
    void ClearCalls() { calls.clear(); }

protected:
    Papier();
    // The device hooks. openDevice gets the orientation and returns the paint
    // device of a new document, or nullptr when it cannot print (cancelled
    // tells the choice was the user's); newDevicePage starts the next sheet;
    // closeDevice ends the document (called once its painter has ended).
    virtual QPaintDevice *openDevice(int orientation, bool &cancelled) = 0;
    virtual bool newDevicePage() = 0;
    virtual void closeDevice() = 0;
    // Ends a running document's painter without finishing the job (a device
    // that goes away calls this before it is destroyed).
    void endPainter();

private:
    bool begin(); // starts the job (or the pending new page) at the first drawing
    void record(const QString &op, double x = 0, double y = 0, double w = 0, double h = 0,
                const QString &text = QString(), const QString &font = QString(), Vb::Color c = 0);
    double toDev(double twips) const;
    QFont makeFont() const;
    QFont twipsFont() const; // the font measured at 1440 dots an inch

    int orientation_ = vbPRORPortrait;
    QPaintDevice *device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
    bool pagePending_ = false; // NewPage was called, nothing drawn on the new page yet
    bool failed_ = false;      // this job cannot print
    bool cancelled_ = false;   // the device choice was cancelled
};
