#include "PngLib.h"

#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

namespace PngLib {

bool IsPng(const QByteArray &begin) { return begin.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8)); }

namespace {

extern "C" {
// An error jumps back to the step that set libpng's jump buffer; a warning is
// passed over in silence.
static void pngFout(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void pngWaarschuwing(png_structp, png_const_charp) {}

static void pngLees(png_structp png, png_bytep data, std::size_t lengte)
{
    auto *apparaat = static_cast<QIODevice *>(png_get_io_ptr(png));
    while (lengte > 0) {
        const qint64 n = apparaat->read(reinterpret_cast<char *>(data), qint64(lengte));
        if (n <= 0)
            png_error(png, "cut short");
        data += n;
        lengte -= std::size_t(n);
    }
}
}

// The chunks passed over unread, each name with its closing zero.
constexpr png_byte Overslaan[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
constexpr int AantalOverslaan = int(sizeof Overslaan / 5);

// The form Qt's reader makes of a header: bits, colour type and whether it
// has a palette or a transparent colour decide it.
QImage::Format vormVan(int bits, int soort, bool palet, bool transparant)
{
    if (soort == PNG_COLOR_TYPE_GRAY) {
        if (bits == 1)
            return QImage::Format_Mono;
        if (bits == 16)
            return transparant ? QImage::Format_RGBA64 : QImage::Format_Grayscale16;
        if (bits == 8 && !transparant)
            return QImage::Format_Grayscale8;
        return QImage::Format_Indexed8;
    }
    if (soort == PNG_COLOR_TYPE_PALETTE)
        return !palet ? QImage::Format_Invalid : bits == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    if (bits == 16)
        return (soort & PNG_COLOR_MASK_ALPHA) || transparant ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return (soort & PNG_COLOR_MASK_ALPHA) || transparant ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// The colour table of a grey or indexed picture: its length, and the entries
// given (the others as Qt leaves them).
struct Tabel {
    int lengte = 0;
    int gegeven = 0;
    QRgb kleur[256] = {};
    bool indexControle = false; // indices past the palette become 0
};

} // namespace

struct Lezer::Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice *apparaat = nullptr;
    Kop kop;
    int doorgangen = 1;
    bool gelezen = false;

    ~Decoder()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

namespace {

// The steps that run inside libpng. An error jumps back into their frames,
// past libpng's own: no object with a destructor may live in them.

bool leesKop(png_structp png, png_infop info, QIODevice *apparaat)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, apparaat, pngLees);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_MAXIMUM_INFLATE_WINDOW)
    // Pictures some writers compress with a window the header understates.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
#endif
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, Overslaan, AantalOverslaan);
    png_read_info(png, info);
    return true;
}

// Sets libpng's transformations to make the header's form, as Qt's reader
// does, and gives the colour table; a transparent colour of a 16-bit colour
// picture becomes transparent pixels, where Qt 6.4's reader leaves its rows
// a quarter short.
bool bereid(png_structp png, png_infop info, Tabel &tabel, int &doorgangen)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_uint_32 w = 0, h = 0;
    int bits = 0, soort = 0;
    png_get_IHDR(png, info, &w, &h, &bits, &soort, nullptr, nullptr, nullptr);
    doorgangen = png_set_interlace_handling(png);
    png_bytep alfa = nullptr;
    int aantalAlfa = 0;
    png_color_16p transparant = nullptr;
    const bool metTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (metTrns)
        png_get_tRNS(png, info, &alfa, &aantalAlfa, &transparant);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (soort == PNG_COLOR_TYPE_GRAY) {
        if (bits == 1) {
            png_set_invert_mono(png);
            tabel.lengte = tabel.gegeven = 2;
            tabel.kleur[0] = qRgb(255, 255, 255);
            tabel.kleur[1] = qRgb(0, 0, 0);
            if (transparant && transparant->gray == 0)
                tabel.kleur[1] = qRgba(0, 0, 0, 0);
            else if (transparant && transparant->gray == 1)
                tabel.kleur[0] = qRgba(255, 255, 255, 0);
        } else if (bits == 16 && !metTrns) {
            if (littleEndian)
                png_set_swap(png);
        } else if (bits == 16) {
            png_set_expand(png);
            png_set_gray_to_rgb(png);
            if (littleEndian)
                png_set_swap(png);
        } else if (bits == 8 && !metTrns) {
            png_set_expand(png);
        } else {
            if (bits < 8)
                png_set_packing(png);
            tabel.lengte = tabel.gegeven = bits < 8 ? 1 << bits : 256;
            for (int i = 0; i < tabel.lengte; ++i) {
                const int c = i * 255 / (tabel.lengte - 1);
                tabel.kleur[i] = qRgb(c, c, c);
            }
            if (transparant && transparant->gray < tabel.lengte)
                tabel.kleur[transparant->gray] = 0;
        }
    } else if (soort == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palet = nullptr;
        int aantal = 0;
        png_get_PLTE(png, info, &palet, &aantal);
        if (bits != 1)
            png_set_packing(png);
        tabel.lengte = bits == 1 ? 2 : aantal;
        tabel.gegeven = std::min(aantal, 256);
        for (int i = 0; i < tabel.gegeven; ++i)
            tabel.kleur[i] = qRgba(palet[i].red, palet[i].green, palet[i].blue,
                                   alfa && i < aantalAlfa ? alfa[i] : 255);
        tabel.indexControle = bits != 1;
        if (littleEndian)
            png_set_bgr(png);
    } else if (bits == 16) {
        if (!(soort & PNG_COLOR_MASK_ALPHA) && !metTrns)
            png_set_filler(png, 0xFFFF, PNG_FILLER_AFTER);
        else if (!(soort & PNG_COLOR_MASK_ALPHA))
            png_set_tRNS_to_alpha(png);
        if (!(soort & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(png);
        if (littleEndian)
            png_set_swap(png);
    } else {
        png_set_expand(png);
        if (soort == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        if (!(soort & PNG_COLOR_MASK_ALPHA) && !metTrns)
            png_set_filler(png, 0xFF, littleEndian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
        if (!littleEndian)
            png_set_swap_alpha(png);
        else
            png_set_bgr(png);
    }
    png_read_update_info(png, info);
    return true;
}

// The bytes libpng writes a row, as it will write them.
bool rijBytes(png_structp png, png_infop info, std::size_t &bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    bytes = png_get_rowbytes(png, info);
    return true;
}

// One row of one pass (of the whole picture, `rij` holding what earlier
// passes put there).
bool leesRij(png_structp png, uchar *rij)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, rij, nullptr);
    return true;
}

void zet(bool *vlag, bool waarde)
{
    if (vlag)
        *vlag = waarde;
}

} // namespace

Lezer::Lezer(QIODevice *bron) : d_(std::make_unique<Decoder>())
{
    Decoder &d = *d_;
    d.apparaat = bron;
    if (!bron || !bron->seek(0))
        return;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFout, pngWaarschuwing);
    if (!d.png)
        return;
    d.info = png_create_info_struct(d.png);
    if (!d.info || !leesKop(d.png, d.info, bron))
        return;
    png_uint_32 w = 0, h = 0;
    int bits = 0, soort = 0;
    png_get_IHDR(d.png, d.info, &w, &h, &bits, &soort, nullptr, nullptr, nullptr);
    png_colorp palet = nullptr;
    int aantal = 0;
    const bool metPalet = png_get_PLTE(d.png, d.info, &palet, &aantal) != 0 && aantal <= 256;
    d.kop.vorm = vormVan(bits, soort, metPalet, png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0);
    if (d.kop.vorm != QImage::Format_Invalid && w <= 0x7FFFFFFF && h <= 0x7FFFFFFF)
        d.kop.maat = QSize(int(w), int(h));
}

Lezer::~Lezer() = default;

const Kop &Lezer::kop() const { return d_->kop; }

namespace {
// An empty picture in the form and with the colour table, or the null image.
QImage nieuwBeeld(const QSize &maat, QImage::Format vorm, const Tabel &tabel)
{
    QImage beeld(maat, vorm);
    if (beeld.isNull() || tabel.lengte == 0)
        return beeld;
    beeld.setColorCount(tabel.lengte);
    for (int i = 0; i < tabel.gegeven && i < tabel.lengte; ++i)
        beeld.setColor(i, tabel.kleur[i]);
    return beeld;
}

// Indices past the palette show its first colour, as in Qt's reader.
void controleerIndices(uchar *rij, int breedte, int kleuren)
{
    for (int x = 0; x < breedte; ++x)
        if (rij[x] >= kleuren)
            rij[x] = 0;
}
} // namespace

QImage Lezer::lees(bool *geenGeheugen)
{
    zet(geenGeheugen, false);
    Decoder &d = *d_;
    if (!d.kop.maat.isValid() || d.gelezen)
        return QImage();
    d.gelezen = true;
    Tabel tabel;
    std::size_t bytes = 0;
    if (!bereid(d.png, d.info, tabel, d.doorgangen) || !rijBytes(d.png, d.info, bytes))
        return QImage();
    QImage beeld = nieuwBeeld(d.kop.maat, d.kop.vorm, tabel);
    if (beeld.isNull()) {
        zet(geenGeheugen, true);
        return QImage();
    }
    // libpng writes no more than a row of the picture holds.
    if (bytes > std::size_t(beeld.bytesPerLine()))
        return QImage();
    uchar *bits = beeld.bits();
    const qsizetype perRij = beeld.bytesPerLine();
    for (int pass = 0; pass < d.doorgangen; ++pass)
        for (int y = 0; y < beeld.height(); ++y)
            if (!leesRij(d.png, bits + y * perRij))
                return QImage();
    if (tabel.indexControle)
        for (int y = 0; y < beeld.height(); ++y)
            controleerIndices(bits + y * perRij, beeld.width(), beeld.colorCount());
    return beeld;
}

bool Lezer::leesRijen(const Rij &rij, bool *geenGeheugen)
{
    zet(geenGeheugen, false);
    Decoder &d = *d_;
    if (!d.kop.maat.isValid() || d.gelezen)
        return false;
    if (png_get_interlace_type(d.png, d.info) != PNG_INTERLACE_NONE) {
        // Each pass fills in pixels all over the picture: it is made whole.
        const QImage beeld = lees(geenGeheugen);
        if (beeld.isNull())
            return false;
        for (int y = 0; y < beeld.height(); ++y) {
            QImage een(beeld.constScanLine(y), beeld.width(), 1, beeld.bytesPerLine(), beeld.format());
            een.setColorTable(beeld.colorTable());
            rij(y, een);
        }
        return true;
    }
    d.gelezen = true;
    Tabel tabel;
    std::size_t bytes = 0;
    if (!bereid(d.png, d.info, tabel, d.doorgangen) || !rijBytes(d.png, d.info, bytes))
        return false;
    QImage een = nieuwBeeld(QSize(d.kop.maat.width(), 1), d.kop.vorm, tabel);
    if (een.isNull()) {
        zet(geenGeheugen, true);
        return false;
    }
    if (bytes > std::size_t(een.bytesPerLine()))
        return false;
    for (int y = 0; y < d.kop.maat.height(); ++y) {
        if (!leesRij(d.png, een.bits()))
            return false;
        if (tabel.indexControle)
            controleerIndices(een.bits(), een.width(), een.colorCount());
        rij(y, een);
    }
    return true;
}

} // namespace PngLib
