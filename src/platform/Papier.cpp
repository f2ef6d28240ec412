/*
 * Draws the printer object's calls on a paint device that subclasses supply through the device
 * hooks, converting twips to device units at the device's logical DPI. begin() is the one way to
 * reach the device: the first drawing opens it, and a pending NewPage becomes a device page at the
 * next drawing. A failed open sets failed_, so drawing is skipped until EndDoc. Text is measured
 * with a font scaled so that one pixel is one twip, so measuring needs no device.
 */
#include "Papier.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double TwipsPerInch = 1440.0;

QString fontText(const QString &name, double size, bool bold)
{
    // The recorded font looks like "Arial;10" or "Arial;10;bold"; italic is left out.
    return name + QLatin1Char(';') + QString::number(size) + (bold ? QStringLiteral(";bold") : QString());
}
} // namespace

Papier::Papier() = default;

Papier::~Papier() { endPainter(); }

void Papier::endPainter()
{
    // Does not call closeDevice, and leaves pages_, failed_ and pagePending_ as they are.
    if (painter_)
        painter_->end();
    painter_.reset();
    device_ = nullptr;
}

void Papier::setOrientation(int o)
{
    if (painter_)
        return; // the paper is already in the printer
    // Any value other than landscape becomes portrait, and only a value that is taken gets
    // recorded.
    orientation_ = o == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
    record(QStringLiteral("Orientation"), double(orientation_));
}

bool Papier::begin()
{
    if (painter_) {
        if (pagePending_) {
            pagePending_ = false;
            // A failing newDevicePage marks the job failed, but the page is still counted and
            // begin still returns true with the running painter.
            if (!newDevicePage())
                failed_ = true;
            ++pages_;
        }
        return true;
    }
    // A job that failed once does not reopen the device; only EndDoc clears failed_.
    if (failed_)
        return false;
    device_ = openDevice(orientation_, cancelled_);
    if (device_) {
        painter_ = std::make_unique<QPainter>();
        if (painter_->begin(device_)) {
            pages_ = 1;
            return true;
        }
    }
    painter_.reset();
    // closeDevice runs only for a device that opened but on which the painter could not begin.
    if (device_)
        closeDevice();
    device_ = nullptr;
    failed_ = true;
    return false;
}

double Papier::toDev(double twips) const
{
    const int res = device_ ? device_->logicalDpiX() : 1200;
    return twips * res / TwipsPerInch;
}

QFont Papier::makeFont() const
{
    QFont f(Vb::ResolveFamily(FontName));
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    return f;
}

QSizeF Papier::Vel(int orientation)
{
    // A4 is 210 x 297 mm, so 210 / 25.4 * 1440 gives about 11906 x 16838 twips; landscape swaps
    // them.
    const QSizeF twips = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) / 25.4 * TwipsPerInch;
    return orientation == vbPRORLandscape ? twips.transposed() : twips;
}

void Papier::record(const QString &op, double x, double y, double w, double h, const QString &text,
                    const QString &font, Vb::Color c)
{
    if (!Opnemen)
        return;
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

void Papier::Print(const QString &text, bool newline)
{
    record(QStringLiteral("Print"), CurrentX, CurrentY, 0, 0, text, fontText(FontName, FontSize, FontBold), ForeColor);
    // The width is measured before drawing, so CurrentX advances even when no job could start.
    const double w = TextWidth(text);
    if (begin() && !text.isEmpty()) {
        const QFont f = makeFont();
        painter_->setFont(f);
        painter_->setPen(QColor(Vb::ToQRgb(ForeColor)));
        const QFontMetricsF fm(f, device_);
        // drawText takes a baseline point; adding the ascent puts the top of the text cell at
        // CurrentY.
        painter_->drawText(QPointF(toDev(CurrentX), toDev(CurrentY) + fm.ascent()), text);
    }
    if (newline) {
        CurrentY += TextHeight(text);
        CurrentX = 0;
    } else {
        CurrentX += w;
    }
}

QFont Papier::twipsFont() const
{
    // Points are 1/72 inch: measure at 1440 dots per inch, which is twips.
    QFont f = makeFont();
    // 10 pt becomes 200 pixels (10 x 20 twips), with a minimum of one.
    f.setPixelSize(std::max(1, int(f.pointSizeF() * 20 + 0.5)));
    return f;
}

double Papier::TextWidth(const QString &text) const { return QFontMetricsF(twipsFont()).horizontalAdvance(text); }

double Papier::TextHeight(const QString &) const { return QFontMetricsF(twipsFont()).height(); }

QString Papier::ElidedText(const QString &text, double width) const
{
    return QFontMetricsF(twipsFont()).elidedText(text, Qt::ElideRight, width);
}

void Papier::PaintPicture(const QImage &picture, double x, double y, double w, double h)
{
    record(QStringLiteral("PaintPicture"), x, y, w, h);
    if (picture.isNull() || !begin())
        return;
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRectF(toDev(x), toDev(y), toDev(w), toDev(h)), picture);
}

void Papier::Line(double x1, double y1, double x2, double y2, Vb::Color c, Vb::Surface::LineKind kind)
{
    record(kind == Vb::Surface::Plain ? QStringLiteral("Line") : QStringLiteral("Box"), x1, y1, x2, y2, QString(),
           QString(), c);
    if (!begin())
        return;
    QPen pen(QColor(Vb::ToQRgb(c)));
    // Each DrawWidth unit is 7.5 twips; width 1 at 600 dpi gives 7.5 * 600 / 1440 = 3.125 device
    // units, and the pen is never thinner than one.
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

void Papier::NewPage()
{
    record(QStringLiteral("NewPage"));
    // The sheet is put in the printer with its first drawing: a document that
    // ends here, or a page break before anything was drawn, adds no blank sheet.
    if (painter_)
        pagePending_ = true;
    CurrentX = CurrentY = 0;
}

bool Papier::EndDoc()
{
    record(QStringLiteral("EndDoc"));
    // A cancelled device choice counts as success even though failed_ is set.
    bool ok = !failed_ || cancelled_;
    if (painter_) {
        if (!painter_->end())
            ok = false;
        painter_.reset();
        closeDevice();
    } else {
        pages_ = 0; // nothing was drawn: no document
    }
    device_ = nullptr;
    // Clearing these lets the next drawing try a fresh device.
    failed_ = false;
    cancelled_ = false;
    pagePending_ = false;
    // The next document starts with the paper's own font and pen again.
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    FontBold = false;
    FontItalic = false;
    ForeColor = 0;
    DrawWidth = 1;
    CurrentX = CurrentY = 0;
    return ok;
}
