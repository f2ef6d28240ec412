#pragma once
// PNG files made by hand, chunk by chunk: black pictures of hundreds of
// megabytes in some kilobytes, and pictures whose headers say what a test
// needs them to say.

#include <QByteArray>
#include <QtEndian>

namespace ImportTest {

// The CRC-32 of PNG's chunks.
inline quint32 Crc32(const QByteArray &b)
{
    quint32 c = 0xFFFFFFFF;
    for (const char ch : b) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
    }
    return ~c;
}

// A chunk with its length and its check.
inline QByteArray Chunk(const char *soort, const QByteArray &inhoud)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(quint32(inhoud.size()), b.data());
    const QByteArray deel = QByteArray(soort) + inhoud;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(deel), crc.data());
    return b + deel + crc;
}

// The header of a picture of w x h: an RGB one at 8 or 16 bits a channel
// unless the colour type says otherwise, interlaced (Adam7) or not.
inline QByteArray Ihdr(int w, int h, int bits = 8, int kleur = 2, bool interlace = false)
{
    QByteArray kop(13, '\0');
    qToBigEndian<quint32>(quint32(w), kop.data());
    qToBigEndian<quint32>(quint32(h), kop.data() + 4);
    kop[8] = char(bits);
    kop[9] = char(kleur);
    kop[12] = char(interlace ? 1 : 0);
    return Chunk("IHDR", kop);
}

inline QByteArray PngBegin() { return QByteArray("\x89PNG\r\n\x1A\n", 8); }

// A PNG of w x h black RGB pixels at 8 or 16 bits a channel: its pixel data
// is nothing but zero bytes (a filter byte and the pixels of each row), which
// one DEFLATE block of fixed codes writes as a zero and then copies of 258
// bytes from one byte back: some kilobytes for a picture of hundreds of
// megabytes.
inline QByteArray ZwartePng(int w, int h, int bits = 8)
{
    const qint64 rauw = qint64(h) * (1 + qint64(w) * 3 * bits / 8);
    QByteArray z("\x78\x01", 2);
    quint32 buffer = 0;
    int vol = 0;
    auto bit = [&](quint32 b) {
        buffer |= b << vol;
        if (++vol == 8) {
            z += char(buffer);
            buffer = 0;
            vol = 0;
        }
    };
    auto code = [&](quint32 c, int lengte) { // a Huffman code, its highest bit first
        for (int i = lengte - 1; i >= 0; --i)
            bit((c >> i) & 1);
    };
    bit(1); // the last block,
    bit(1); // of fixed codes
    bit(0);
    qint64 rest = rauw - 1;
    code(0x30, 8); // the literal 0
    for (; rest >= 258; rest -= 258) {
        code(0xC5, 8); // length 258
        code(0, 5);    // distance 1
    }
    for (; rest > 0; --rest)
        code(0x30, 8);
    code(0, 7); // end of block
    while (vol)
        bit(0);
    QByteArray adler(4, '\0');
    qToBigEndian<quint32>(quint32(rauw % 65521) << 16 | 1, adler.data()); // the Adler-32 of zero bytes
    return PngBegin() + Ihdr(w, h, bits) + Chunk("IDAT", z + adler) + Chunk("IEND", QByteArray());
}

// An MNG of one picture, as a program writes a still: its header with the
// picture's size, the chunks of the picture's PNG after their signature, and
// its end. Qt's reader of MNG tells no size before it reads.
inline QByteArray EenMng(const QByteArray &png, int w, int h)
{
    QByteArray kop(28, '\0');
    qToBigEndian<quint32>(quint32(w), kop.data());
    qToBigEndian<quint32>(quint32(h), kop.data() + 4);
    qToBigEndian<quint32>(1, kop.data() + 8); // a tick a second; no counts or play time given
    return QByteArray("\x8AMNG\r\n\x1A\n", 8) + Chunk("MHDR", kop) + png.mid(8) + Chunk("MEND", QByteArray());
}

} // namespace ImportTest
