/*
 * Numeric and text conversions for the forms run-time. Integer conversions round half to even and
 * saturate. IntDiv and Mod work on rounded operands, Val parses leniently, and Str and NumText
 * format numbers. It also packs colours as r + 256·g + 65536·b, turns points into pixel heights,
 * maps character codes through the code-page table and formats a locale date. The text-to-number
 * conversions return an empty optional when they fail.
 */
#include "Vb.h"

#include "TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cctype>
#include <cmath>
#include <string>
#include <limits>

namespace Vb {

double RoundHalfEven(double v)
{
    // NaN and infinity become 0. Otherwise 2.5 gives 2, 3.5 gives 4 and -0.5 gives -0.
    if (!std::isfinite(v))
        return 0;
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

template <typename T> static T saturate(double v)
{
    const double r = RoundHalfEven(v);
    // Out-of-range values clamp: CInt(40000) gives 32767 and CLng(1e20) gives 2147483647.
    if (r <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(r);
}

std::int16_t CInt(double v) { return saturate<std::int16_t>(v); }
std::int32_t CLng(double v) { return saturate<std::int32_t>(v); }

std::int32_t IntDiv(double a, double b)
{
    // Operands are rounded first, so IntDiv(7.5, 2) is 8 / 2 = 4. The 64-bit division lets
    // -2147483648 / -1 be computed before it saturates.
    const std::int64_t x = CLng(a);
    const std::int64_t y = CLng(b);
    if (y == 0)
        return 0;
    return saturate<std::int32_t>(double(x / y)); // -2147483648 \ -1 does not fit
}

std::int32_t Mod(double a, double b)
{
    const std::int64_t x = CLng(a);
    const std::int64_t y = CLng(b);
    if (y == 0)
        return 0;
    // The sign follows the dividend, as C++ % does: Mod(-7, 3) is -1. A zero divisor gives 0.
    return std::int32_t(x % y);
}

double Val(const QString &text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand ("1 2" reads 12).
    std::string s;
    for (QChar ch : text) {
        if (ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r')
            continue;
        // Non-ASCII characters become 0x7f, which is neither a digit, a sign, a point nor an
        // exponent letter, so the number ends there.
        s.push_back(ch.unicode() < 128 ? char(ch.unicode()) : '\x7f');
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // D marks an exponent just as E does: "1.5D2" reads 150. An exponent without digits is
    // ignored, so "3e+" reads 3.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    // Always "." as the decimal sign, whatever the user's locale says (strtod
    // would read "12.5" as 12 on a Dutch system).
    const double v = QByteArray::fromStdString(num).toDouble();
    return std::isfinite(v) ? v : 0;
}

QString NumText(double v)
{
    // Whole numbers below 1e15 print without a point. Others get 15 significant digits: 1e20
    // prints as "1e+20".
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15);
}

QString Str(double v)
{
    QString t = NumText(v);
    // Str drops the zero before the point: " .5", "-.5"
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    // A non-negative value gets a leading space where a minus sign would stand: Str(3) is " 3".
    return v < 0 ? t : QLatin1Char(' ') + t;
}

Color RGB(int r, int g, int b)
{
    auto cap = [](int c) { return c < 0 ? 0 : (c > 255 ? 255 : c); };
    // Each channel is clamped to 0..255: RGB(300, 0, 0) is 255, and RGB(0, 1, 0) is 256.
    return cap(r) + 256 * cap(g) + 65536 * cap(b);
}

int PointsToPixels(double points)
{
    // -MulDiv(points, 96, 72) as the font mapper computes a cell height
    return int(std::floor(points * 96.0 / 72.0 + 0.5));
}

QChar Chr(int code)
{
    // The code page's one table lives with the text files.
    return TextFile::FromAnsi(QByteArray(1, char(code & 255))).at(0);
}

QString GeneralDate(const QDateTime &when)
{
    if (!when.isValid())
        return QString();
    const QLocale locale;
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    // A time of exactly 00:00:00 shows the date alone.
    if (when.time() == QTime(0, 0))
        return date;
    // The long time format without its time zone ("HH:mm:ss t" becomes "HH:mm:ss").
    QString time = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    time.remove(zone);
    return date + QLatin1Char(' ') + locale.toString(when.time(), time.trimmed());
}

std::optional<double> CDblTekst(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Text the C locale rejects gets a second try with the Dutch locale's number format.
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale(QLocale::Dutch).toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int16_t> CIntTekst(const QString &text)
{
    const std::optional<double> v = CDblTekst(text);
    if (!v)
        return std::nullopt;
    // Out-of-range values saturate here, so "70000" gives 32767, while CLngTekst returns nothing
    // instead.
    return CInt(*v);
}

std::optional<std::int32_t> CLngTekst(const QString &text)
{
    const std::optional<double> v = CDblTekst(text);
    if (!v)
        return std::nullopt;
    const double r = RoundHalfEven(*v);
    // An out-of-range value gives an empty result rather than a clamped one: "3e9" yields nothing.
    if (r < double(std::numeric_limits<std::int32_t>::min()) || r > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(r);
}

} // namespace Vb
