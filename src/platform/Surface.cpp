/*
 * Draws into one RGB32 QImage that the Surface owns. Coordinates in the surface's scale, pixels or
 * twips, become pixels through toPx and CLng's half-to-even rounding. PSet, Line and Circle first
 * gather their pixels in a Raster::Coverage or RowShape, limited to the image by shapeBox or
 * RowsFor, and paint them once in DrawMode. Text goes through a QPainter set up by preparePainter,
 * and PaintPicture hands its work to Gdi. Each method that alters the image ends with changed(),
 * which runs onChanged when it is set.
 */
#include "Surface.h"

#include "Gdi.h"
#include "Raster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Vb {

// ---------------------------------------------------------------- fonts

QString ResolveFamily(const QString &name)
{
    // The platform's standard faces, by the metric-compatible fonts we ship with.
    static const struct {
        const char *from;
        const char *to;
    } map[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Comic Sans MS", "Comic Neue"},
    };
    // The installed families are read once, on the first call. A family installed later is not
    // seen, and an installed name, in any letter case, wins over the map.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(name, Qt::CaseInsensitive))
        return name;
    for (const auto &m : map)
        if (name.compare(QLatin1String(m.from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.to);
    return name;
}

QFont MakePixelFont(const QString &family, int pixelHeight, bool bold, bool italic, bool underline, bool strikeout,
                    int weight)
{
    QFont f(ResolveFamily(family));
    // A height of zero or less becomes 1 px, so a font of 0 points still gets a valid pixel size.
    f.setPixelSize(std::max(1, pixelHeight));
    // An explicit weight replaces the bold flag and is clamped: 1000 becomes 900 and 50 becomes
    // 100. With a weight of 0 the bold flag decides.
    if (weight > 0)
        f.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    else
        f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeout);
    // Glyphs are drawn as hard pixels: no grey or subpixel edges, full hinting, and no pair
    // kerning, so a character's advance does not depend on its neighbour.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont FontSpec::toQFont() const
{
    // The point size becomes a pixel cell height: 8.25 pt gives floor(11 + 0.5) = 11 px.
    return MakePixelFont(Name, PointsToPixels(Size), Bold, Italic, Underline, Strikethrough);
}

// ---------------------------------------------------------------- surface

Surface::Surface() : Surface(1, 1) {}

Surface::Surface(int widthPx, int heightPx, Color back) : BackColor(back)
{
    // Sizes below 1 become 1, because a QImage with a zero side is null.
    img_ = QImage(std::max(1, widthPx), std::max(1, heightPx), QImage::Format_RGB32);
    img_.fill(ToQRgb(BackColor));
}

void Surface::changed() const
{
    if (onChanged)
        onChanged();
}

void Surface::resize(int widthPx, int heightPx)
{
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    // An unchanged size returns without calling changed(), so no repaint is asked for.
    if (widthPx == img_.width() && heightPx == img_.height())
        return;
    QImage n(widthPx, heightPx, QImage::Format_RGB32);
    n.fill(ToQRgb(BackColor));
    {
        // The old image is copied at the origin. Growing keeps the old top-left part with
        // BackColor around it, and shrinking crops the right and bottom edges. The painter closes
        // at the end of this scope, before img_ is replaced.
        QPainter p(&n);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, img_);
    }
    img_ = n;
    changed();
}

bool Surface::setImage(const QImage &picture)
{
    // A null or empty picture clears to BackColor, keeps the current size and still counts as
    // success.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        clearPicture();
        return true;
    }
    QImage opaque;
    // The picture is drawn over BackColor in the default composition, so a partly transparent
    // pixel blends with the back colour.
    if (picture.hasAlphaChannel()) {
        // Transparent parts of a picture (a GIF's transparent colour) show the back colour.
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        if (!opaque.isNull()) {
            opaque.fill(ToQRgb(BackColor));
            QPainter p(&opaque);
            p.drawImage(0, 0, picture);
        }
    } else {
        opaque = picture.convertToFormat(QImage::Format_RGB32);
    }
    // Either branch yields a null image when allocation failed, and img_ is then left as it was.
    if (opaque.isNull())
        return false; // no memory for it: the picture stays as it was
    img_ = opaque;
    changed();
    return true;
}

void Surface::clearPicture()
{
    img_.fill(ToQRgb(BackColor));
    changed();
}

double Surface::ScaleWidth() const { return fromPx(img_.width()); }
double Surface::ScaleHeight() const { return fromPx(img_.height()); }
// In twips, 22.5 becomes 1.5 px and toPx rounds that to 2; 7.5 twips becomes 0.5 px and rounds to
// 0.
double Surface::toPxF(double v) const { return ScaleMode == vbTwips ? v / TwipsPerPixel : v; }
int Surface::toPx(double v) const { return CLng(toPxF(v)); }
double Surface::fromPx(double px) const { return ScaleMode == vbTwips ? px * TwipsPerPixel : px; }

void Surface::Cls()
{
    img_.fill(ToQRgb(BackColor));
    CurrentX = 0;
    CurrentY = 0;
    changed();
}

static QRect shapeBox(const QImage &img, int x1, int y1, int x2, int y2, int w)
{
    // The box of the shape and its pen, cut to the image (in 64 bits: the
    // corners may lie anywhere a 32-bit coordinate reaches).
    const std::int64_t m = std::max(1, w);
    // Each bound is clamped to one pixel beyond the image before it becomes an int. With an image
    // 100 wide, a corner at x = 2,000,000,000 plus the pen margin ends at 100 instead of
    // overflowing. Intersecting with the image then gives an empty box when the shape lies wholly
    // outside.
    auto cut = [](std::int64_t v, int lo, int hi) { return int(std::clamp<std::int64_t>(v, lo - 1, hi + 1)); };
    const QRect whole = img.rect();
    const QRect r(QPoint(cut(std::int64_t(std::min(x1, x2)) - m, whole.left(), whole.right()),
                         cut(std::int64_t(std::min(y1, y2)) - m, whole.top(), whole.bottom())),
                  QPoint(cut(std::int64_t(std::max(x1, x2)) + m, whole.left(), whole.right()),
                         cut(std::int64_t(std::max(y1, y2)) + m, whole.top(), whole.bottom())));
    return r.intersected(whole);
}

void Surface::PSet(double x, double y, Color c)
{
    const int px = toPx(x), py = toPx(y);
    CurrentX = x;
    CurrentY = y;
    Raster::Coverage cov(shapeBox(img_, px, py, px, py, DrawWidth));
    // The pen stamp is limited to the box that shapeBox gives, so the coverage only gathers pixels
    // there.
    cov.pen(px, py, DrawWidth);
    Raster::paint(img_, cov, c, DrawMode);
    changed();
}

Color Surface::Point(double x, double y) const { return Gdi::GetPixel(*this, toPx(x), toPx(y)); }

void Surface::Line(double x1, double y1, double x2, double y2, Color c, LineKind kind)
{
    const int ax = toPx(x1), ay = toPx(y1), bx = toPx(x2), by = toPx(y2);
    const int w = std::max(1, DrawWidth);
    Raster::Coverage cov(shapeBox(img_, ax, ay, bx, by, w));
    // Every visited point stamps the whole pen. The coverage holds each pixel once, so overlapping
    // stamps are painted once, even in an inverting mode.
    auto plot = [&](int x, int y) { cov.pen(x, y, w); };
    switch (kind) {
    case Plain:
        // A one-pixel line leaves out its end point; a wide pen has round ends.
        Raster::walkLine(ax, ay, bx, by, w > 1, plot);
        break;
    case Box:
    case FilledBox: {
        const int l = std::min(ax, bx), r = std::max(ax, bx), t = std::min(ay, by), b = std::max(ay, by);
        // Only the part of each side that a pen stamp can bring into the image.
        const QRect &clip = cov.clip();
        // Only the stretch a stamp could bring into the image is walked. With a clip of 0..99, w =
        // 1 and l = -1000, the walk starts at -2.
        const int vanX = std::max(l, clip.left() - w - 1), totX = std::min(r, clip.right() + w + 1);
        const int vanY = std::max(t, clip.top() - w - 1), totY = std::min(b, clip.bottom() + w + 1);
        // The interior is filled in the line colour c. Fill and edges share one coverage, so no
        // pixel is painted twice.
        if (kind == FilledBox)
            for (int y = vanY; y <= totY; ++y)
                cov.span(y, l, r);
        for (int x = vanX; x <= totX; ++x) {
            plot(x, t);
            plot(x, b);
        }
        for (int y = vanY; y <= totY; ++y) {
            plot(l, y);
            plot(r, y);
        }
        break;
    }
    }
    Raster::paint(img_, cov, c, DrawMode);
    CurrentX = x2;
    CurrentY = y2;
    changed();
}

void Surface::Circle(double x, double y, double radius, Color c, double aspect)
{
    // A negative, NaN or infinite radius, or a non-finite aspect, draws nothing and leaves
    // CurrentX and CurrentY unchanged.
    if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(aspect))
        return;
    aspect = std::fabs(aspect);
    double rx = toPxF(radius), ry = rx;
    // The larger radius always stays the given radius. With radius 10 and aspect 2 the result is
    // rx = 5 and ry = 10. A negative aspect acts as its absolute value.
    if (aspect < 1)
        ry = rx * aspect;
    else if (aspect > 1)
        rx = rx / aspect;
    const double cx = toPxF(x), cy = toPxF(y);
    // Each edge is rounded on its own. A centre of 10 with radius 3 gives columns 7..13 inclusive,
    // 7 pixels wide.
    const int l = CLng(cx - rx), r = CLng(cx + rx), t = CLng(cy - ry), b = CLng(cy + ry);
    const Color fill = FillColor;
    // RowsFor keeps only the rows near the image, so a circle far larger than the image stays
    // cheap to build. Fill points to a local copy only when FillStyle is solid.
    Raster::paintShape(img_, Raster::ellipseShape(l, t, r, b, Raster::RowsFor(img_.rect(), DrawWidth)), DrawWidth, c,
                       FillStyle == vbFSSolid ? &fill : nullptr, DrawMode);
    CurrentX = x;
    CurrentY = y;
    changed();
}

void Surface::preparePainter(QPainter &p, Color penColor) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(QColor(ToQRgb(penColor)));
    p.setFont(Font.toQFont());
}

void Surface::Print(const QString &text, bool newline)
{
    const QFont f = Font.toQFont();
    const QFontMetrics fm(f);
    const int x = toPx(CurrentX), y = toPx(CurrentY);
    const int w = fm.horizontalAdvance(text);
    // Empty text draws nothing, but a newline still moves CurrentY down one line and changed()
    // still runs.
    if (!text.isEmpty()) {
        QPainter p(&img_);
        preparePainter(p, ForeColor);
        if (!FontTransparent)
            p.fillRect(QRect(x, y, w, fm.height()), QColor(ToQRgb(BackColor)));
        p.drawText(x, y + fm.ascent(), text);
    }
    if (newline) {
        CurrentX = 0;
        // The advance is measured in pixels and then turned back into scale units: in twips a 13
        // px line adds 195.
        CurrentY = CurrentY + fromPx(fm.height());
    } else {
        CurrentX = CurrentX + fromPx(w);
    }
    changed();
}

double Surface::TextWidth(const QString &text) const
{
    const QFontMetrics fm(Font.toQFont());
    return fromPx(fm.horizontalAdvance(text));
}

double Surface::TextHeight(const QString &text) const
{
    const QFontMetrics fm(Font.toQFont());
    // Lines are counted by line feeds, so "a\nb" is twice the font height, and empty text counts
    // as one line.
    const int lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return fromPx(fm.height() * lines);
}

void Surface::PaintPicture(const QImage &src, double x, double y, double w, double h, double sx, double sy, double sw,
                           double sh, unsigned rop)
{
    if (src.isNull())
        return;
    const int dx = toPx(x), dy = toPx(y);
    // A negative width or height takes the source's size in pixels, without scale conversion. The
    // source rectangle is given in source pixels, rounded by CLng. With a source 100 wide, sx = 30
    // and sw = -1, the width becomes 70.
    const int dw = w < 0 ? src.width() : toPx(w);
    const int dh = h < 0 ? src.height() : toPx(h);
    const int ssx = CLng(sx), ssy = CLng(sy);
    const int ssw = sw < 0 ? src.width() - ssx : CLng(sw);
    const int ssh = sh < 0 ? src.height() - ssy : CLng(sh);
    Gdi::StretchBltImage(img_, dx, dy, dw, dh, src, ssx, ssy, ssw, ssh, rop);
    changed();
}

} // namespace Vb
