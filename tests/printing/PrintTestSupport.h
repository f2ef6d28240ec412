#pragma once
// What the printing tests share: a fixture that prints to a PDF file of its
// own with the start-up settings, the recorded printer calls, and the PDF
// itself read back through poppler's tools.

#include "support/TestSupport.h"
#include "modules/Algemeen.h"
#include "platform/Printer.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace PrintTest {

class Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Printer &printer() { return Printer::Current(); }
    QString pdf() const;
    // The recorded calls of one kind ("PaintPicture", "Print", "Box", ...).
    std::vector<Printer::Call> calls(const QString &op) const;

    QTemporaryDir dir;
};

// Checks one recorded call: a picture or box (x, y and size or second corner)
// and a printed text with its font and colour.
void ExpectPlek(const Printer::Call &c, double x, double y, double w, double h);
void ExpectTekst(const Printer::Call &c, const QString &text, double x, double y, const QString &font,
                 Vb::Color colour);

// A card of one colour.
QImage Kaart(Vb::Color c, int w = 560, int h = 360);

// The PDF read back: its number of pages, a page rendered to an image at the
// given resolution, and its words with their boxes in points.
int PdfPages(const QString &pdf);
QImage PdfPage(const QString &pdf, int page, int dpi);
struct Woord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};
std::vector<Woord> PdfWoorden(const QString &pdf, int page = 1);
// The size of every picture the PDF carries, in its order (their masks left out).
std::vector<QSize> PdfPlaatjes(const QString &pdf);

} // namespace PrintTest
