#include "Printer.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
constexpr double TwipsPerInch = 1440.0;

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
    deviceName_ = def.isEmpty() || !installedPrinters().contains(def) ? PdfPrinterName() : def;
    outputFile_ = QDir::home().filePath(QStringLiteral("Divudevuvove.pdf"));
}

Printer::~Printer()
{
    if (painter_)
        painter_->end();
}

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
    outputFixed_ = !pdfPath.isEmpty();
    if (outputFixed_)
        outputFile_ = pdfPath;
}

void Printer::setOrientation(int o)
{
    if (painter_)
        return; // the paper is already in the printer
    orientation_ = o == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
    record(QStringLiteral("Orientation"), double(orientation_));
}

bool Printer::begin()
{
    if (painter_) {
        if (pagePending_) {
            pagePending_ = false;
            if (!printer_->newPage())
                failed_ = true;
            ++pages_;
        }
        return true;
    }
    if (failed_)
        return false;
    if (!openDevice()) {
        painter_.reset();
        printer_.reset();
        failed_ = true;
        return false;
    }
    pages_ = 1;
    return true;
}

bool Printer::openDevice()
{
    const bool pdf = IsPdfPrinter();
    // A printer that is no longer installed fails instead of printing elsewhere.
    if (!pdf && (!installedPrinters().contains(deviceName_) || QPrinterInfo::printerInfo(deviceName_).isNull()))
        return false;
    QString file = outputFile_;
    if (pdf && !outputFixed_ && outputAsker()) {
        file = outputAsker()(outputFile_);
        if (file.isEmpty()) {
            cancelled_ = true;
            return false;
        }
        outputFile_ = file;
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdf) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(file);
    } else {
        printer_->setPrinterName(deviceName_);
        if (!printer_->isValid())
            return false;
    }
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setFullPage(false);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    painter_ = std::make_unique<QPainter>();
    return painter_->begin(printer_.get());
}

double Printer::toDev(double twips) const
{
    const int res = printer_ ? printer_->resolution() : 1200;
    return twips * res / TwipsPerInch;
}

QFont Printer::makeFont() const
{
    QFont f(Vb::ResolveFamily(FontName));
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    return f;
}

double Printer::ScaleWidth() const
{
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return (orientation_ == vbPRORLandscape ? mm.height() : mm.width()) / 25.4 * TwipsPerInch;
}

double Printer::ScaleHeight() const
{
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return (orientation_ == vbPRORLandscape ? mm.width() : mm.height()) / 25.4 * TwipsPerInch;
}

void Printer::record(const QString &op, double x, double y, double w, double h, const QString &text,
                     const QString &font, Vb::Color c)
{
    Call call;
    call.op = op;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.text = text;
    call.font = font;
    call.colour = c;
    calls.push_back(call);
}

static QString fontText(const QString &name, double size, bool bold)
{
    return name + QLatin1Char(';') + QString::number(size) + (bold ? QStringLiteral(";bold") : QString());
}

void Printer::Print(const QString &text, bool newline)
{
    record(QStringLiteral("Print"), CurrentX, CurrentY, 0, 0, text, fontText(FontName, FontSize, FontBold), ForeColor);
    const double w = TextWidth(text);
    if (begin() && !text.isEmpty()) {
        const QFont f = makeFont();
        painter_->setFont(f);
        painter_->setPen(QColor(Vb::ToQRgb(ForeColor)));
        const QFontMetricsF fm(f, printer_.get());
        painter_->drawText(QPointF(toDev(CurrentX), toDev(CurrentY) + fm.ascent()), text);
    }
    if (newline) {
        CurrentY += TextHeight(text);
        CurrentX = 0;
    } else {
        CurrentX += w;
    }
}

double Printer::TextWidth(const QString &text) const
{
    // Points are 1/72 inch: measure at 1440 dots per inch, which is twips.
    QFont f = makeFont();
    f.setPixelSize(std::max(1, int(f.pointSizeF() * 20 + 0.5)));
    return QFontMetricsF(f).horizontalAdvance(text);
}

double Printer::TextHeight(const QString &) const
{
    QFont f = makeFont();
    f.setPixelSize(std::max(1, int(f.pointSizeF() * 20 + 0.5)));
    return QFontMetricsF(f).height();
}

void Printer::PaintPicture(const QImage &picture, double x, double y, double w, double h)
{
    record(QStringLiteral("PaintPicture"), x, y, w, h);
    if (picture.isNull() || !begin())
        return;
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRectF(toDev(x), toDev(y), toDev(w), toDev(h)), picture);
}

void Printer::Line(double x1, double y1, double x2, double y2, Vb::Color c, Vb::Surface::LineKind kind)
{
    record(kind == Vb::Surface::Plain ? QStringLiteral("Line") : QStringLiteral("Box"), x1, y1, x2, y2, QString(),
           QString(), c);
    if (!begin())
        return;
    QPen pen(QColor(Vb::ToQRgb(c)));
    pen.setWidthF(std::max(1.0, toDev(DrawWidth * 15.0 / 2)));
    painter_->setPen(pen);
    const QPointF a(toDev(x1), toDev(y1)), b(toDev(x2), toDev(y2));
    if (kind == Vb::Surface::Plain) {
        painter_->drawLine(a, b);
    } else if (kind == Vb::Surface::Box) {
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(QRectF(a, b).normalized());
    } else {
        painter_->setBrush(QColor(Vb::ToQRgb(c)));
        painter_->drawRect(QRectF(a, b).normalized());
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::NewPage()
{
    record(QStringLiteral("NewPage"));
    // The sheet is put in the printer with its first drawing: a document that
    // ends here, or a page break before anything was drawn, adds no blank sheet.
    if (painter_)
        pagePending_ = true;
    CurrentX = CurrentY = 0;
}

bool Printer::EndDoc()
{
    record(QStringLiteral("EndDoc"));
    bool ok = !failed_ || cancelled_;
    if (painter_) {
        if (!painter_->end())
            ok = false;
        painter_.reset();
    } else {
        pages_ = 0; // nothing was drawn: no document
    }
    printer_.reset();
    failed_ = false;
    cancelled_ = false;
    pagePending_ = false;
    // The next document starts with the printer's own font and pen again.
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    FontBold = false;
    FontItalic = false;
    ForeColor = 0;
    DrawWidth = 1;
    CurrentX = CurrentY = 0;
    return ok;
}
