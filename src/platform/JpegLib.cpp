#include "JpegLib.h"

#include "BmpKop.h"
#include "Files.h"
#include "Omgeving.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace JpegLib {

bool BmpToJpeg(const QString &bmpPath, const QString &jpgPath, int quality)
{
    // No longer than a bitmap of the most pixels the program holds, at four bytes a pixel.
    QByteArray bmp;
    if (Files::IsSymLink(bmpPath) || !Files::ReadWhole(bmpPath, bmp, Omgeving::MaxPixels * 4 + (1 << 20)))
        return false;
    const QImage picture = BmpKop::Lees(bmp);
    if (picture.isNull())
        return false;

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qBound(0, quality, 100));
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return false;
    return Files::WriteWhole(jpgPath, jpeg);
}

bool IsJpeg(const QByteArray &begin)
{
    return begin.size() >= 2 && uchar(begin[0]) == 0xFF && uchar(begin[1]) == 0xD8;
}

int MaxScans(qint64 pixels)
{
    constexpr qint64 Budget = qint64(1) << 35;
    if (pixels <= 0)
        return 256;
    return int(std::clamp<qint64>(Budget / pixels, 32, 256));
}

namespace {

// The decoder's error handler: an error (never a warning, which is passed over
// in silence) jumps back to the call that set `terug`.
struct Fout {
    jpeg_error_mgr mgr; // first: the decoder hands back a pointer to it
    std::jmp_buf terug;
};

struct Bewaking {
    jpeg_progress_mgr mgr; // first, as above
    int maxScans;
};

extern "C" {
static void springTerug(j_common_ptr info) { std::longjmp(reinterpret_cast<Fout *>(info->err)->terug, 1); }
static void zwijg(j_common_ptr) {}
// Called by the decoder before each step through its input; a scan counts from
// the moment the decoder has read its header, so a scan past the limit stops
// the read before any of its data is decoded.
static void bewaakScans(j_common_ptr info)
{
    const auto *bewaking = reinterpret_cast<const Bewaking *>(info->progress);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > bewaking->maxScans)
        springTerug(info);
}
}

// The two steps that run inside the decoder. An error jumps back into their
// frames, past every frame of the decoder: no object with a destructor may
// live in them.

// Starts the decoder and reads the header up to the first scan; false, with
// the decoder ended, when that fails.
bool leesKop(jpeg_decompress_struct &info, Fout &fout, const QByteArray &jpeg)
{
    info.err = jpeg_std_error(&fout.mgr);
    fout.mgr.error_exit = springTerug;
    fout.mgr.output_message = zwijg;
    if (setjmp(fout.terug)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Comment and application segments are skipped, not kept: the decoder
    // keeps kept segments in a list it walks for each new one.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_calc_output_dimensions(&info);
    return true;
}

// Reads on to the first row of the picture: all of its scans when it has
// several, whose coefficients the decoder keeps until the end.
bool begin(jpeg_decompress_struct &info, Fout &fout)
{
    if (setjmp(fout.terug))
        return false;
    jpeg_start_decompress(&info);
    return true;
}

// Decodes the rows into `bits` (rows `perRij` bytes apart, sized for the
// header's size): grey as it comes, colour as RGB32, CMYK as Qt takes Adobe's
// inverted CMYK.
bool decodeer(jpeg_decompress_struct &info, Fout &fout, uchar *bits, qsizetype perRij)
{
    if (setjmp(fout.terug))
        return false;
    JSAMPARRAY rij = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height) {
        auto *doel = bits + qsizetype(info.output_scanline) * perRij;
        if (info.output_components == 1) {
            jpeg_read_scanlines(&info, &doel, 1);
            continue;
        }
        jpeg_read_scanlines(&info, rij, 1);
        const uchar *in = rij[0];
        auto *uit = reinterpret_cast<QRgb *>(doel);
        if (info.output_components == 3) {
            for (JDIMENSION x = 0; x < info.output_width; ++x, in += 3)
                uit[x] = qRgb(in[0], in[1], in[2]);
        } else {
            for (JDIMENSION x = 0; x < info.output_width; ++x, in += 4) {
                const int k = in[3];
                uit[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

QImage::Format formaat(const jpeg_decompress_struct &info)
{
    if (info.output_components == 1)
        return QImage::Format_Grayscale8;
    if (info.output_components == 3 || (info.output_components == 4 && info.out_color_space == JCS_CMYK))
        return QImage::Format_RGB32;
    return QImage::Format_Invalid;
}

// What the decoder may take besides the picture: its coefficients (two bytes
// each, 64 to a block of 8 x 8 pixels) for at most four components at full
// resolution over the picture padded to whole blocks of 16 x 16, and room for
// its tables and rows.
long geheugen(const QSize &maat)
{
    const qint64 breedte = (maat.width() + 15) / 16 * 16, hoogte = (maat.height() + 15) / 16 * 16;
    return long(breedte * hoogte * 8 + (qint64(32) << 20));
}

// The decoder over a stream with its header read, for as long as it lives;
// `open` is false when the header could not be read.
struct Decoder {
    jpeg_decompress_struct info{};
    Fout fout{};
    bool open;

    explicit Decoder(const QByteArray &jpeg) : open(IsJpeg(jpeg) && leesKop(info, fout, jpeg)) {}
    ~Decoder()
    {
        if (open)
            jpeg_destroy_decompress(&info);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
    QSize maat() const { return QSize(int(info.output_width), int(info.output_height)); }
};

// maxScans 0: the limit for the declared size.
QImage lees(const QByteArray &jpeg, qint64 maxPixels, int maxScans)
{
    Decoder d(jpeg);
    if (!d.open)
        return QImage();
    const QSize maat = d.maat();
    const QImage::Format vorm = formaat(d.info);
    if (maat.isEmpty() || qint64(maat.width()) * maat.height() > maxPixels || vorm == QImage::Format_Invalid)
        return QImage();
    d.info.mem->max_memory_to_use = geheugen(maat);
    Bewaking bewaking{};
    bewaking.mgr.progress_monitor = bewaakScans;
    bewaking.maxScans = maxScans > 0 ? maxScans : MaxScans(qint64(maat.width()) * maat.height());
    d.info.progress = &bewaking.mgr;
    // The picture is made once its scans are in: a file refused on the way
    // never takes its room.
    if (!begin(d.info, d.fout))
        return QImage();
    QImage beeld(maat, vorm);
    if (beeld.isNull() || !decodeer(d.info, d.fout, beeld.bits(), beeld.bytesPerLine()))
        return QImage();
    return beeld;
}

} // namespace

QSize Maat(const QByteArray &jpeg)
{
    const Decoder d(jpeg);
    return d.open ? d.maat() : QSize();
}

QImage Lees(const QByteArray &jpeg, qint64 maxPixels) { return lees(jpeg, maxPixels, 0); }

QImage Lees(const QByteArray &jpeg, qint64 maxPixels, int maxScans)
{
    return lees(jpeg, maxPixels, std::max(1, maxScans));
}

} // namespace JpegLib
