/*
 * Turns a text into a QR symbol with libqrencode and writes it as a BMP file. codeer picks the
 * encoding mode and falls back to 8-bit UTF-8 when that mode cannot hold the text. Codeer copies
 * the library's modules into a Symbool, and Teken scales that symbol onto a picture. maak chains
 * the empty-text check, encoding, drawing and writing, and maps each failure to an Uitkomst.
 * FastQRCode and FullQRCode only fix or pass on its parameters.
 */
#include "QrLib.h"

#include "Files.h"

#include <QBuffer>
#include <QImageWriter>
#include <QStringDecoder>
#include <QStringEncoder>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace QrLib {

namespace {

// The largest picture side accepted; it also bounds the quiet zone and margin before they are used
// in sums.
constexpr int GrootsteMaat = 4000;
// The ECI assignment number for UTF-8.
constexpr unsigned EciUtf8 = 26;

// Deleters so the library's input and code objects are freed on every return path.
struct InvoerWeg {
    void operator()(QRinput *p) const { QRinput_free(p); }
};
struct CodeWeg {
    void operator()(QRcode *p) const { QRcode_free(p); }
};
using Invoer = std::unique_ptr<QRinput, InvoerWeg>;
using Code = std::unique_ptr<QRcode, CodeWeg>;

// Only 1, 2 and 3 map to M, Q and H; 0, negatives and larger values give L.
QRecLevel niveauVan(int niveau)
{
    switch (niveau) {
    case 1: return QR_ECLEVEL_M;
    case 2: return QR_ECLEVEL_Q;
    case 3: return QR_ECLEVEL_H;
    default: return QR_ECLEVEL_L;
    }
}

// True for an empty array as well.
bool alleenAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

const unsigned char *gegevens(const QByteArray &bytes) { return reinterpret_cast<const unsigned char *>(bytes.constData()); }

// The text as Shift-JIS when every character survives the way there and back
// and the Kanji mode holds the result; nothing otherwise.
std::optional<QByteArray> alsKanji(const QString &tekst)
{
    // The round trip rejects characters that Shift-JIS cannot hold, because the encoder would
    // otherwise substitute them silently. QRinput_check then confirms that the Kanji mode accepts
    // the bytes.
    QStringEncoder naar("Shift_JIS");
    QStringDecoder terug("Shift_JIS");
    if (!naar.isValid() || !terug.isValid())
        return std::nullopt;
    const QByteArray sjis = naar.encode(tekst);
    if (naar.hasError() || QString(terug.decode(sjis)) != tekst || terug.hasError())
        return std::nullopt;
    if (QRinput_check(QR_MODE_KANJI, int(sjis.size()), gegevens(sjis)) != 0)
        return std::nullopt;
    return sjis;
}

// One part in one mode; an 8-bit part beyond ASCII says it is UTF-8.
Code codeerDeel(QRencodeMode modus, const QByteArray &bytes, int versie, QRecLevel niveau)
{
    // Any failure while building the input returns null, and Codeer turns that into an empty
    // result.
    Invoer invoer(QRinput_new2(versie, niveau));
    if (!invoer)
        return nullptr;
    if (modus == QR_MODE_8 && !alleenAscii(bytes) && QRinput_appendECIheader(invoer.get(), EciUtf8) != 0)
        return nullptr;
    if (QRinput_append(invoer.get(), modus, int(bytes.size()), gegevens(bytes)) != 0)
        return nullptr;
    return Code(QRcode_encodeInput(invoer.get()));
}

// Alfanumeriek and any unknown value fall to the default case, which selects the alphanumeric
// mode. A Kanji request that alsKanji refuses keeps the 8-bit mode with the UTF-8 bytes.
Code codeer(const QString &tekst, int niveau, int codering, int versie)
{
    const QRecLevel level = niveauVan(niveau);
    const QByteArray utf8 = tekst.toUtf8();
    QRencodeMode modus = QR_MODE_8;
    QByteArray bytes = utf8;
    switch (codering) {
    case Bytes: break;
    case Numeriek: modus = QR_MODE_NUM; break;
    case Kanji:
        if (const auto sjis = alsKanji(tekst)) {
            modus = QR_MODE_KANJI;
            bytes = *sjis;
        }
        break;
    case Automatisch:
        // Plain ASCII: the library splits it into numeric, alphanumeric and
        // 8-bit parts itself. Beyond ASCII the whole text is one UTF-8 part.
        if (alleenAscii(utf8))
            return Code(QRcode_encodeString(utf8.constData(), versie, level, QR_MODE_8, 1));
        break;
    default: modus = QR_MODE_AN; break;
    }
    // For example, "12a" in Numeriek fails the check, and so does "abc" in Alfanumeriek; both are
    // then written in 8-bit mode.
    if (modus != QR_MODE_8 && QRinput_check(modus, int(bytes.size()), gegevens(bytes)) != 0) {
        modus = QR_MODE_8;
        bytes = utf8;
    }
    return codeerDeel(modus, bytes, versie, level);
}

QByteArray bmp(const QImage &beeld)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(beeld))
        return QByteArray();
    return bytes;
}

std::int32_t schrijf(const QImage &beeld, const QString &pad)
{
    const QByteArray bytes = bmp(beeld);
    if (bytes.isEmpty() || !Files::WriteWhole(pad, bytes))
        return NietGeschreven;
    return Gelukt;
}

std::int32_t maak(const QString &tekst, int niveau, int codering, int versie, int breedte, int hoogte,
                  Vb::Color achtergrond, Vb::Color voorgrond, int stilleZone, int rand, int kleinsteModule,
                  const QString &pad)
{
    // The empty text is checked first so that it is reported as GeenTekst. Every other failure up
    // to the picture is reported as TeGroot.
    if (tekst.isEmpty())
        return GeenTekst;
    const std::optional<Symbool> symbool = Codeer(tekst, niveau, codering, versie);
    if (!symbool)
        return TeGroot;
    const QImage beeld = Teken(*symbool, breedte, hoogte, achtergrond, voorgrond, stilleZone, rand, kleinsteModule);
    if (beeld.isNull())
        return TeGroot;
    return schrijf(beeld, pad);
}

} // namespace

std::optional<Symbool> Codeer(const QString &tekst, int niveau, int codering, int versie)
{
    if (tekst.isEmpty())
        return std::nullopt;
    // A version outside 0..40 becomes 0, so the library chooses the size.
    if (versie < 0 || versie > 40)
        versie = 0;
    const Code code = codeer(tekst, niveau, codering, versie);
    if (!code || code->width < 1)
        return std::nullopt;
    Symbool s;
    s.breedte = code->width;
    const std::size_t n = std::size_t(code->width) * std::size_t(code->width);
    s.donker.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        s.donker[i] = (code->data[i] & 1) != 0;
    return s;
}

QImage Teken(const Symbool &symbool, int breedte, int hoogte, Vb::Color achtergrond, Vb::Color voorgrond,
             int stilleZone, int rand, int kleinsteModule)
{
    if (symbool.breedte < 1 || breedte < 1 || hoogte < 1 || breedte > GrootsteMaat || hoogte > GrootsteMaat)
        return QImage();
    stilleZone = std::clamp(stilleZone, 0, GrootsteMaat);
    rand = std::clamp(rand, 0, GrootsteMaat);
    const int modules = symbool.breedte + 2 * stilleZone;
    const int ruimte = std::min(breedte, hoogte) - 2 * rand;
    // For example, FastQRCode with a 21-module symbol gives modules = 21 + 8 = 29 and ruimte =
    // 200, so module = 6, which passes the minimum of 2.
    const int module = ruimte > 0 ? ruimte / modules : 0;
    if (module < std::max(1, kleinsteModule))
        return QImage();

    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(Vb::ToQRgb(achtergrond));
    const QRgb inkt = Vb::ToQRgb(voorgrond);
    // Centring uses only the symbol's own width, so the quiet zone and margin are simply
    // background. With module 6 and width 21, links = (200 - 126) / 2 = 37.
    const int links = (breedte - module * symbool.breedte) / 2;
    const int boven = (hoogte - module * symbool.breedte) / 2;
    for (int y = 0; y < symbool.breedte; ++y)
        for (int x = 0; x < symbool.breedte; ++x) {
            if (!symbool.Donker(x, y))
                continue;
            for (int py = 0; py < module; ++py) {
                // The rows and columns stay inside the picture because module times the symbol
                // width never exceeds the shorter side.
                QRgb *regel = reinterpret_cast<QRgb *>(beeld.scanLine(boven + y * module + py));
                std::fill(regel + links + x * module, regel + links + (x + 1) * module, inkt);
            }
        }
    return beeld;
}

std::int32_t FastQRCode(const QString &tekst, const QString &pad)
{
    // Level 1 means M, version 0 chooses the size automatically, and 2 is the smallest module size
    // in pixels.
    return maak(tekst, 1, Automatisch, 0, FastMaat, FastMaat, Vb::RGB(255, 255, 255), Vb::RGB(0, 0, 0),
                StandaardStilleZone, 0, 2, pad);
}

std::int32_t FullQRCode(std::int32_t hoofdlettergevoelig, std::int32_t versie, Vb::Color achtergrond,
                        Vb::Color voorgrond, const QString &tekst, std::int32_t niveau, std::int32_t codering,
                        std::int32_t rand, std::int32_t /*ongelezen*/, std::int32_t breedte, std::int32_t hoogte,
                        const QString &pad)
{
    // Zero converts the text to capitals, and any other value keeps it as typed. The quiet zone is
    // always the standard one, and modules may be as small as one pixel.
    const QString text = hoofdlettergevoelig ? tekst : tekst.toUpper();
    return maak(text, niveau, codering, versie, breedte, hoogte, achtergrond, voorgrond, StandaardStilleZone, rand, 1,
                pad);
}

} // namespace QrLib
