#pragma once
// Number, text and colour rules of the language the windows were written in.
// Every window and module uses these instead of the C++ defaults, so that
// rounding, division and colour packing behave the same everywhere.

#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>

class QDateTime;

namespace Vb {

using Color = std::int32_t; // R + 256*G + 65536*B; -1 is the invalid colour

constexpr int TwipsPerPixel = 15;

// Mouse buttons as the mouse handlers receive them; a press with two buttons
// held is neither left nor right.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// Round to the nearest integer, an exact half going to the even neighbour.
double RoundHalfEven(double v);
// CInt / CLng: half-to-even rounding, saturated to the type's range instead of overflowing.
std::int16_t CInt(double v);
std::int32_t CLng(double v);

// The integer division operator "\": operands rounded half-to-even first,
// then the quotient truncated toward zero (saturated). Division by zero gives 0.
std::int32_t IntDiv(double a, double b);
// Mod: operands rounded half-to-even, the result keeps the dividend's sign.
std::int32_t Mod(double a, double b);

// Val: the leading number of a text (blanks, tabs and line feeds skipped
// anywhere in it, "." decimal, optional exponent); 0 when there is none.
double Val(const QString &text);
// CInt of a text as the platform converts one in the user's number format:
// the whole text must be a number ("12", "12.5", or "12,5" as a Dutch user
// writes it), rounded half to even; nothing for any other text (the empty
// text of a cancelled input box included), for "nan" and "inf".
std::optional<std::int16_t> CIntTekst(const QString &text);
// CLng of such a text: the same reading, but nothing when the rounded value
// does not fit 32 bits (the platform's overflow).
std::optional<std::int32_t> CLngTekst(const QString &text);
// The same reading without the rounding: the typed number as it stands
// ("90", "89.5", "89,5"), or nothing.
std::optional<double> CDblTekst(const QString &text);
// Str: a number with a leading blank for positive values (" 12", "-12", " 1.5").
QString Str(double v);
// The plain text of a number, as concatenation with & writes it ("12", "1.5", "-3").
QString NumText(double v);
// A date and time as the platform writes one in its general date format: the
// user's short date and the user's time with seconds, both in the program's
// locale (the system's, unless a test sets another), "06-03-2018 14:05:09"
// under Dutch settings; the time is left out at midnight. An invalid date
// gives the empty text.
QString GeneralDate(const QDateTime &when);

// RGB(): each channel capped to 0..255.
Color RGB(int r, int g, int b);
// Channel split: red = c Mod 256, green = (c \ 256) Mod 256, blue = c \ 65536.
// Valid colours split into 0..255; the invalid colour -1 splits as -1, 0, 0.
inline int Red(Color c) { return c % 256; }
inline int Green(Color c) { return (c / 256) % 256; }
inline int Blue(Color c) { return c / 65536; }

// The one place where the platform's colour order meets Qt's.
inline QRgb ToQRgb(Color c) { return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
inline Color FromQRgb(QRgb q) { return qRed(q) | (qGreen(q) << 8) | (qBlue(q) << 16); }

inline double PixelsToTwips(double px) { return px * TwipsPerPixel; }
inline int TwipsToPixels(double tw) { return CLng(tw / TwipsPerPixel); }

// Chr: the character of a code (0..255) in the Windows-1252 code page; the
// five codes it leaves undefined give the control character of that number.
QChar Chr(int code);

// Font sizes: points become pixels as on a 96-dpi screen (8.25 pt is 11 px, 10 pt is 13 px).
int PointsToPixels(double points);

} // namespace Vb
