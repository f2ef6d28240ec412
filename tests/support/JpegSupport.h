#pragma once
// Reading back what a JPEG file was written with: its quantisation tables.
// JPEGs made for the readers: progressive ones, ones of endless scans, and a
// photo of the size today's phones take; and bytes that change while they
// are read.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <array>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "pictures/JpegLib.h"
#include "pictures/Orientatie.h"

namespace ImportTest {

// What the JPEG reader makes of bytes in memory: the headers, and the whole
// picture within a scan budget, turned as the picture reader turns it.
inline JpegLib::Kop JpegKop(const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    return JpegLib::Lezer(&buffer).kop();
}
inline QImage JpegLees(const QByteArray &jpeg, const JpegLib::Scangrens &grens = {})
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    JpegLib::Lezer lezer(&buffer);
    return Orientatie::Gedraaid(lezer.lees(grens), lezer.kop().orientatie);
}

// Bytes that another program replaces while they are read: from the `keer`-th
// time the device is sought back to its start on, it holds `daarna`.
class Wisselbuffer : public QBuffer {
public:
    Wisselbuffer(const QByteArray &eerst, const QByteArray &daarna, int keer) : daarna_(daarna), keer_(keer)
    {
        setData(eerst);
        open(QIODevice::ReadOnly);
    }
    bool seek(qint64 plek) override
    {
        if (plek == 0 && ++terug_ == keer_)
            buffer() = daarna_;
        return QBuffer::seek(plek);
    }

private:
    QByteArray daarna_;
    int keer_;
    int terug_ = 0;
};

// The 8-bit quantisation tables of a JPEG file, in the order of its DQT
// segments, each in the zigzag order the file stores.
inline std::vector<std::array<int, 64>> Kwantisatietabellen(const QString &path)
{
    QFile f(path);
    std::vector<std::array<int, 64>> tables;
    if (!f.open(QIODevice::ReadOnly))
        return tables;
    const QByteArray b = f.readAll();
    auto u8 = [&b](qsizetype i) { return int(static_cast<unsigned char>(b[i])); };
    qsizetype i = 2; // after SOI
    while (i + 4 <= b.size() && u8(i) == 0xFF) {
        const int marker = u8(i + 1);
        const int length = u8(i + 2) * 256 + u8(i + 3);
        if (marker == 0xDA) // start of scan: no tables after this
            break;
        if (marker == 0xDB) {
            qsizetype p = i + 4;
            while (p < i + 2 + length) {
                const int precision = u8(p) >> 4;
                std::array<int, 64> t{};
                for (int k = 0; k < 64; ++k)
                    t[std::size_t(k)] = precision ? u8(p + 1 + 2 * k) * 256 + u8(p + 2 + 2 * k) : u8(p + 1 + k);
                tables.push_back(t);
                p += 1 + 64 * (precision ? 2 : 1);
            }
        }
        i += 2 + length;
    }
    return tables;
}

// The JPEG with its frame header declaring another size: a decoder that
// trusts it needs that many pixels, and finds the coded data of the small
// picture ended long before.
inline QByteArray GrootVerklaard(QByteArray b, int w, int h)
{
    for (qsizetype i = 2; i + 9 < b.size(); ++i)
        if (uchar(b[i]) == 0xFF && (uchar(b[i + 1]) == 0xC0 || uchar(b[i + 1]) == 0xC2 || uchar(b[i + 1]) == 0xCA)) {
            b[i + 5] = char(h >> 8);
            b[i + 6] = char(h & 255);
            b[i + 7] = char(w >> 8);
            b[i + 8] = char(w & 255);
            break;
        }
    return b;
}

// A small JPEG of one block whose frame header declares another size.
inline QByteArray ReuzenJpeg(int w, int h)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.save(&buf, "JPEG");
    return GrootVerklaard(b, w, h);
}

// The JPEG with an EXIF segment after its start that holds one directory with
// the orientation tag (0x0112) as `soort` (3: a short) and `aantal` values
// (1), in Intel's byte order or Motorola's: how a camera notes that it was
// held otherwise than upright.
inline QByteArray MetOrientatie(const QByteArray &jpeg, int orientatie, bool motorola = false, int soort = 3,
                                int aantal = 1)
{
    auto u16 = [motorola](int v) {
        return motorola ? QByteArray(1, char(v >> 8)) + char(v & 255) : QByteArray(1, char(v & 255)) + char(v >> 8);
    };
    auto u32 = [&u16, motorola](int v) { return motorola ? u16(v >> 16) + u16(v & 0xFFFF) : u16(v & 0xFFFF) + u16(v >> 16); };
    QByteArray exif("Exif\0\0", 6);
    exif += motorola ? QByteArray("MM") : QByteArray("II");
    exif += u16(0x2A) + u32(8);                                       // the first directory right after
    exif += u16(1);                                                   // of one entry
    exif += u16(0x0112) + u16(soort) + u32(aantal) + u16(orientatie) + u16(0);
    exif += u32(0);                                                   // no next directory
    const int lengte = int(exif.size()) + 2;
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(lengte >> 8) + char(lengte & 255) + exif + jpeg.mid(2);
}

// A picture as JPEG bytes, progressive (ten scans for colour, six for grey) or not.
inline QByteArray JpegBytes(const QImage &img, bool progressief)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpeg");
    writer.setProgressiveScanWrite(progressief);
    writer.setQuality(90);
    writer.write(img);
    return b;
}

// A JPEG written by libjpeg: w x h pixels of `componenten` components in
// `invoer`, its settings as `zet` makes them after the defaults at quality
// 90, each row as `rij` fills it.
inline QByteArray Comprimeer(int w, int h, int componenten, J_COLOR_SPACE invoer,
                      const std::function<void(jpeg_compress_struct &)> &zet,
                      const std::function<void(int y, JSAMPLE *rij)> &rij)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr fout{};
    c.err = jpeg_std_error(&fout);
    jpeg_create_compress(&c);
    unsigned char *uit = nullptr;
    unsigned long lengte = 0;
    jpeg_mem_dest(&c, &uit, &lengte);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = componenten;
    c.in_color_space = invoer;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    zet(c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> buffer(std::size_t(w) * std::size_t(componenten));
    while (c.next_scanline < c.image_height) {
        rij(int(c.next_scanline), buffer.data());
        JSAMPROW r = buffer.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray bytes(reinterpret_cast<const char *>(uit), qsizetype(lengte));
    std::free(uit);
    return bytes;
}

// A picture as a JPEG written by libjpeg at quality 90 from its RGB, with the
// settings `zet` makes after the defaults (its colour at half resolution).
inline QByteArray JpegVan(const QImage &beeld, const std::function<void(jpeg_compress_struct &)> &zet)
{
    const QImage rgb = beeld.convertToFormat(QImage::Format_RGB888);
    return Comprimeer(beeld.width(), beeld.height(), 3, JCS_RGB, zet, [&rgb](int y, JSAMPLE *rij) {
        std::memcpy(rij, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    });
}

// The settings of a JPEG with its colour at full resolution.
inline void VolleKleur(jpeg_compress_struct &c)
{
    c.comp_info[0].h_samp_factor = 1;
    c.comp_info[0].v_samp_factor = 1;
}

// A CMYK JPEG as Photoshop writes them (an Adobe segment, the inks inverted),
// plain or transformed to YCCK, progressive or not.
inline QByteArray CmykJpeg(int w, int h, J_COLOR_SPACE opslag, bool progressief = false)
{
    return Comprimeer(
        w, h, 4, JCS_CMYK,
        [opslag, progressief](jpeg_compress_struct &c) {
            jpeg_set_colorspace(&c, opslag);
            if (progressief)
                jpeg_simple_progression(&c);
        },
        [w, h](int y, JSAMPLE *rij) {
            for (int x = 0; x < w; ++x) {
                rij[x * 4 + 0] = JSAMPLE(255 - x * 200 / w);
                rij[x * 4 + 1] = JSAMPLE(255 - y * 200 / h);
                rij[x * 4 + 2] = JSAMPLE(128 + (x ^ y) % 100);
                rij[x * 4 + 3] = JSAMPLE(255 - (x + y) % 60);
            }
        });
}

// A JPEG of w x h pixels of one colour, written by libjpeg at quality 90 with
// its colour at half resolution, its blocks coded arithmetically or by
// Huffman codes: arithmetic coding gives a block that repeats the one before
// in a fraction of a bit, so a photo of one colour takes some hundreds of
// bytes.
inline QByteArray EenKleurJpeg(int w, int h, QRgb kleur, bool arithmetisch)
{
    return Comprimeer(
        w, h, 3, JCS_RGB, [arithmetisch](jpeg_compress_struct &c) { c.arith_code = arithmetisch ? TRUE : FALSE; },
        [w, kleur](int, JSAMPLE *rij) {
            for (int x = 0; x < w; ++x) {
                rij[x * 3] = JSAMPLE(qRed(kleur));
                rij[x * 3 + 1] = JSAMPLE(qGreen(kleur));
                rij[x * 3 + 2] = JSAMPLE(qBlue(kleur));
            }
        });
}

// 4 KB declaring a grey JPEG of 8000 x 8000, coded arithmetically and
// progressively, whose scans refine every coefficient over and over.
inline QByteArray VerfijndeJpeg()
{
    QByteArray jpeg("\xFF\xD8", 2);
    auto segment = [&jpeg](uchar soort, const QByteArray &inhoud) {
        jpeg += char(0xFF);
        jpeg += char(soort);
        jpeg += char((inhoud.size() + 2) >> 8);
        jpeg += char((inhoud.size() + 2) & 255);
        jpeg += inhoud;
    };
    segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    segment(0xCA, QByteArray("\x08\x1F\x40\x1F\x40\x01\x01\x11\x00", 9));
    segment(0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6));
    jpeg += QByteArray(4, '\0');
    while (jpeg.size() < 4000) {
        segment(0xDA, QByteArray("\x01\x01\x00\x01\x3F\x10", 6));
        jpeg += QByteArray(4, '\0');
    }
    return jpeg + QByteArray("\xFF\xD9", 2);
}

// A progressive JPEG of an 8 x 8 grey picture whose last scan is repeated
// `extra` times before the end of the image: ten scans and `extra` more.
inline QByteArray ScanRijkeJpeg(int extra)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    const QByteArray b = JpegBytes(img, true);
    // Coded data never holds 0xFF 0xDA: the last one starts the last scan.
    const qsizetype laatste = b.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const QByteArray scan = b.mid(laatste, b.size() - 2 - laatste);
    QByteArray uit = b.left(b.size() - 2);
    uit.reserve(uit.size() + scan.size() * extra + 2);
    for (int i = 0; i < extra; ++i)
        uit += scan;
    return uit + QByteArray("\xFF\xD9", 2);
}

// A photo of 12000 x 9000 pixels (108 megapixels) in flat grey (128, 128, 128),
// which JPEG keeps exactly: made once per test program.
inline const QByteArray &Telefoonfoto()
{
    static const QByteArray foto = [] {
        QImage img(12000, 9000, QImage::Format_RGB32);
        img.fill(qRgb(128, 128, 128));
        return JpegBytes(img, false);
    }();
    return foto;
}

// The luminance table the JPEG standard gives as an example (Annex K), in
// natural order, scaled to a quality as the IJG library scales it.
inline std::array<int, 64> LuminantieTabel(int quality)
{
    static const int basis[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                  14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                  18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                  49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
    std::array<int, 64> out{};
    for (int k = 0; k < 64; ++k) {
        const int q = (basis[zigzag[k]] * scale + 50) / 100;
        out[std::size_t(k)] = q < 1 ? 1 : q > 255 ? 255 : q;
    }
    return out;
}

} // namespace ImportTest
