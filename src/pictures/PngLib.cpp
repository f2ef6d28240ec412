#include "PngLib.h"

#include "Beeldgeheugen.h"

#include "PngStroom.h"

#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <vector>

#include <png.h>

namespace PngLib {

bool IsPng(const QByteArray &begin) { return begin.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8)); }

namespace {

// After the picture's last row libpng reads what ends its compressed data
// and the check of the chunk that holds it: some bytes, a few kilobytes as
// libpng reads. What follows past this is not read: the picture is whole.
constexpr std::size_t NaLaatsteRij = std::size_t(1) << 20;

// What libpng reads from: the stream of the picture's chunks, which ends a
// little after the last row once the rows have begun.
struct Invoer {
    explicit Invoer(QIODevice *apparaat) : stroom(apparaat) {}
    Stroom stroom;
    bool rijen = false;
    png_uint_32 hoogte = 0;

    // libpng's own count tells when it is past the last row: the row number
    // at the height (or, interlaced, a pass past the seventh).
    void naLaatsteRij(png_structp png)
    {
        if (rijen && (png_get_current_pass_number(png) >= 7 || png_get_current_row_number(png) >= hoogte)) {
            stroom.stop(NaLaatsteRij);
            rijen = false;
        }
    }
};

extern "C" {
// An error jumps back to the step that set libpng's jump buffer; a warning is
// passed over in silence.
static void pngFout(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void pngWaarschuwing(png_structp, png_const_charp) {}

static void pngLees(png_structp png, png_bytep data, std::size_t lengte)
{
    auto *invoer = static_cast<Invoer *>(png_get_io_ptr(png));
    invoer->naLaatsteRij(png);
    if (!invoer->stroom.lees(data, lengte))
        png_error(png, "cut short");
}
}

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

// The 8-bit form Qt converts a 16-bit form to where it shows it: grey as
// grey, colour as RGB32, with alpha premultiplied as Qt draws it.
QImage::Format achtBitsVan(QImage::Format vorm)
{
    switch (vorm) {
    case QImage::Format_Grayscale16: return QImage::Format_Grayscale8;
    case QImage::Format_RGBX64: return QImage::Format_RGB32;
    case QImage::Format_RGBA64: return QImage::Format_ARGB32_Premultiplied;
    default: return vorm;
    }
}

// What the header declares.
struct Ihdr {
    png_uint_32 w = 0, h = 0;
    int bits = 0, soort = 0;
    bool interlace = false;
    bool palet = false;      // a palette of at most 256 colours
    bool transparant = false; // a tRNS chunk
};

// A pass of an interlaced picture over the whole: the pixels from (x0, y0)
// every dx columns and dy rows. A picture not interlaced is one pass of all.
struct Doorgang {
    int x0 = 0, y0 = 0, dx = 1, dy = 1;
};

} // namespace

struct Lezer::Decoder {
    explicit Decoder(QIODevice *apparaat) : invoer(apparaat) {}
    png_structp png = nullptr;
    png_infop info = nullptr;
    Invoer invoer;
    Kop kop;
    Ihdr ihdr;
    QImage::Format bestandsvorm = QImage::Format_Invalid; // the form libpng makes, at the file's bits
    int doorgangen = 1;
    bool gelezen = false;

    // Sets libpng to make its rows (an interlaced picture put together when
    // `ineen`, see bereid) and makes what they are read into: a picture of
    // `maat` in `vorm` with the colour table, which a row of libpng's fits
    // in. The null image when libpng cannot, or when there is no memory for
    // it (then `geenGeheugen` is set).
    QImage beginRijen(bool ineen, const QSize &maat, QImage::Format vorm, Tabel &tabel, bool *geenGeheugen);

    // The rows at 8 bits (below).
    using Omgezet = std::function<void(const Doorgang &pass, int y, const QImage &rij)>;
    bool leesOmgezet(const Omgezet &rij, bool *geenGeheugen);

    ~Decoder()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

namespace {

// The steps that run inside libpng. An error jumps back into their frames,
// past libpng's own: no object with a destructor may live in them.

// libpng's limits, then the header: at most `breedte` columns and `hoogte`
// rows, no chunk kept longer than a palette and none of the chunks libpng
// would collect (it is shown none).
bool leesKop(png_structp png, png_infop info, Invoer *invoer, png_uint_32 breedte, png_uint_32 hoogte, Ihdr &ihdr)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, invoer, pngLees);
    png_set_user_limits(png, breedte, hoogte);
    png_set_chunk_malloc_max(png, LangstePalet);
    png_set_chunk_cache_max(png, 1);
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_MAXIMUM_INFLATE_WINDOW)
    // Pictures some writers compress with a window the header understates.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    int interlace = 0;
    png_get_IHDR(png, info, &ihdr.w, &ihdr.h, &ihdr.bits, &ihdr.soort, &interlace, nullptr, nullptr);
    ihdr.interlace = interlace != PNG_INTERLACE_NONE;
    png_colorp palet = nullptr;
    int aantal = 0;
    ihdr.palet = png_get_PLTE(png, info, &palet, &aantal) != 0 && aantal <= 256;
    ihdr.transparant = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    return true;
}

// Sets libpng's transformations to make the header's form, as Qt's reader
// does, and gives the colour table; a transparent colour of a 16-bit colour
// picture becomes transparent pixels, where Qt 6.4's reader leaves its rows
// a quarter short. An interlaced picture is put together by libpng when
// `ineen` (`doorgangen` then tells its passes over the whole picture),
// otherwise its passes come as the smaller pictures they are.
bool bereid(png_structp png, png_infop info, bool ineen, Tabel &tabel, int &doorgangen)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_uint_32 w = 0, h = 0;
    int bits = 0, soort = 0;
    png_get_IHDR(png, info, &w, &h, &bits, &soort, nullptr, nullptr, nullptr);
    doorgangen = ineen ? png_set_interlace_handling(png) : 1;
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

// The size of a header libpng took and then refused (libpng stores it once
// its check is right, before it judges it); 0 x 0 when it took none.
bool gekeurdeMaat(png_structp png, png_infop info, png_uint_32 &w, png_uint_32 &h)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    w = png_get_image_width(png, info);
    h = png_get_image_height(png, info);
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
// passes put there). The last row is whole also when the read stops after
// it, before the end of what follows it.
bool leesRij(png_structp png, Invoer &invoer, uchar *rij)
{
    if (setjmp(png_jmpbuf(png)))
        return invoer.stroom.gestopt();
    png_read_row(png, rij, nullptr);
    return true;
}

void zet(bool *vlag, bool waarde)
{
    if (vlag)
        *vlag = waarde;
}

png_uint_32 meeste(int maat, qint64 pixels)
{
    return png_uint_32(maat > 0 ? maat : std::min<qint64>(pixels, PNG_UINT_31_MAX));
}

} // namespace

Lezer::Lezer(QIODevice *bron, const Beeldlezer::Grens &grens) : d_(std::make_unique<Decoder>(bron))
{
    Decoder &d = *d_;
    if (!bron || !bron->seek(0))
        return;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFout, pngWaarschuwing);
    if (!d.png)
        return;
    d.info = png_create_info_struct(d.png);
    const png_uint_32 breedte = meeste(grens.maat.width(), grens.pixels);
    const png_uint_32 hoogte = meeste(grens.maat.height(), grens.pixels);
    if (!d.info)
        return;
    if (!leesKop(d.png, d.info, &d.invoer, breedte, hoogte, d.ihdr)) {
        // A header refused for its size past the limits: that size is told.
        png_uint_32 w = 0, h = 0;
        if (gekeurdeMaat(d.png, d.info, w, h) && (w > breedte || h > hoogte) && w <= PNG_UINT_31_MAX &&
            h <= PNG_UINT_31_MAX)
            d.kop.maat = QSize(int(w), int(h));
        return;
    }
    const Ihdr &k = d.ihdr;
    d.bestandsvorm = vormVan(k.bits, k.soort, k.palet, k.transparant);
    d.kop.vorm = grens.achtBits ? achtBitsVan(d.bestandsvorm) : d.bestandsvorm;
    if (d.kop.vorm != QImage::Format_Invalid && k.w <= 0x7FFFFFFF && k.h <= 0x7FFFFFFF)
        d.kop.maat = QSize(int(k.w), int(k.h));
}

Lezer::~Lezer() = default;

const Kop &Lezer::kop() const { return d_->kop; }

namespace {
// An empty picture in the form and with the colour table, or the null image
// (then `geenGeheugen` is set).
QImage nieuwBeeld(const QSize &maat, QImage::Format vorm, const Tabel &tabel, bool *geenGeheugen = nullptr)
{
    QImage beeld = Beeldgeheugen::Nieuw(maat, vorm, geenGeheugen);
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

// Adam7's seven passes, or the one of a picture not interlaced.
std::vector<Doorgang> doorgangenVan(bool interlace)
{
    if (!interlace)
        return {Doorgang{}};
    std::vector<Doorgang> uit;
    for (int p = 0; p < 7; ++p)
        uit.push_back({PNG_PASS_START_COL(p), PNG_PASS_START_ROW(p), PNG_PASS_COL_OFFSET(p), PNG_PASS_ROW_OFFSET(p)});
    return uit;
}
} // namespace

QImage Lezer::Decoder::beginRijen(bool ineen, const QSize &maat, QImage::Format vorm, Tabel &tabel,
                                  bool *geenGeheugen)
{
    std::size_t bytes = 0;
    if (!bereid(png, info, ineen, tabel, doorgangen) || !rijBytes(png, info, bytes))
        return QImage();
    QImage beeld = nieuwBeeld(maat, vorm, tabel, geenGeheugen);
    // libpng writes no more than a row of the picture holds.
    if (beeld.isNull() || bytes > std::size_t(beeld.bytesPerLine()))
        return QImage();
    invoer.rijen = true;
    invoer.hoogte = ihdr.h;
    return beeld;
}

// Reads the rows of the file as libpng makes them, in the file's form, one
// by one into a row of the width, converted to the header's form (Qt's
// conversion) and handed on with the row's pass: each pass of an interlaced
// picture as the smaller picture it is, `y` counting its rows.
bool Lezer::Decoder::leesOmgezet(const Omgezet &rij, bool *geenGeheugen)
{
    Decoder &d = *this;
    Tabel tabel;
    QImage bestandsrij = beginRijen(false, QSize(d.kop.maat.width(), 1), d.bestandsvorm, tabel, geenGeheugen);
    if (bestandsrij.isNull())
        return false;
    const int w = d.kop.maat.width(), h = d.kop.maat.height();
    for (const Doorgang &p : doorgangenVan(d.ihdr.interlace)) {
        const int kolommen = (w - p.x0 + p.dx - 1) / p.dx, rijen = (h - p.y0 + p.dy - 1) / p.dy;
        if (kolommen <= 0 || rijen <= 0)
            continue; // a pass without pixels has no rows
        const QImage pass(bestandsrij.bits(), kolommen, 1, bestandsrij.bytesPerLine(), d.bestandsvorm);
        for (int y = 0; y < rijen; ++y) {
            if (!leesRij(d.png, d.invoer, bestandsrij.bits()))
                return false;
            const QImage omgezet = pass.convertToFormat(d.kop.vorm);
            if (omgezet.isNull()) {
                zet(geenGeheugen, true);
                return false;
            }
            rij(p, y, omgezet);
        }
    }
    return true;
}

QImage Lezer::lees(bool *geenGeheugen)
{
    zet(geenGeheugen, false);
    Decoder &d = *d_;
    if (!d.kop.maat.isValid() || d.kop.vorm == QImage::Format_Invalid || d.gelezen)
        return QImage();
    d.gelezen = true;
    Tabel tabel;
    if (d.kop.vorm != d.bestandsvorm) {
        // Made at 8 bits row by row, each pass's pixels put in their places.
        QImage beeld = Beeldgeheugen::Nieuw(d.kop.maat, d.kop.vorm, geenGeheugen);
        if (beeld.isNull())
            return QImage();
        const int pixel = beeld.depth() / 8;
        const bool gelezen = d.leesOmgezet([&beeld, pixel](const Doorgang &p, int y, const QImage &rij) {
            uchar *doel = beeld.scanLine(p.y0 + y * p.dy) + p.x0 * pixel;
            const uchar *bron = rij.constScanLine(0);
            if (p.dx == 1) {
                std::memcpy(doel, bron, std::size_t(rij.width() * pixel));
                return;
            }
            for (int x = 0; x < rij.width(); ++x)
                std::memcpy(doel + x * p.dx * pixel, bron + x * pixel, std::size_t(pixel));
        }, geenGeheugen);
        return gelezen ? beeld : QImage();
    }
    QImage beeld = d.beginRijen(true, d.kop.maat, d.kop.vorm, tabel, geenGeheugen);
    if (beeld.isNull())
        return QImage();
    uchar *bits = beeld.bits();
    const qsizetype perRij = beeld.bytesPerLine();
    for (int pass = 0; pass < d.doorgangen; ++pass)
        for (int y = 0; y < beeld.height(); ++y)
            if (!leesRij(d.png, d.invoer, bits + y * perRij))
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
    if (!d.kop.maat.isValid() || d.kop.vorm == QImage::Format_Invalid || d.gelezen)
        return false;
    if (d.ihdr.interlace) {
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
    if (d.kop.vorm != d.bestandsvorm)
        return d.leesOmgezet([&rij](const Doorgang &, int y, const QImage &een) { rij(y, een); }, geenGeheugen);
    Tabel tabel;
    QImage een = d.beginRijen(true, QSize(d.kop.maat.width(), 1), d.kop.vorm, tabel, geenGeheugen);
    if (een.isNull())
        return false;
    for (int y = 0; y < d.kop.maat.height(); ++y) {
        if (!leesRij(d.png, d.invoer, een.bits()))
            return false;
        if (tabel.indexControle)
            controleerIndices(een.bits(), een.width(), een.colorCount());
        rij(y, een);
    }
    return true;
}

} // namespace PngLib
