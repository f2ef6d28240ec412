#pragma once
// Compressed bitmaps made by hand: a file header, a 40-byte info header, a
// palette and run-length codes of 4 or 8 bits a pixel.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>

namespace LibraryTest {

// The colour of palette index i in these bitmaps: never black, all different.
inline QRgb RleKleur(int i) { return qRgb(i, 255 - i, 100); }

// A bitmap of `bits` (4 or 8) a pixel and w x h pixels (a negative height: the
// rows run from the top down) whose palette holds `kleuren` entries, with these
// codes as its pixel data.
inline QByteArray RleBmp(int bits, int w, int h, const QByteArray &codes, int kleuren = 16)
{
    const int vanaf = 14 + 40 + 4 * kleuren;
    QByteArray b(vanaf, '\0');
    auto le32 = [&b](int at, qint32 v) { qToLittleEndian(v, b.data() + at); };
    auto le16 = [&b](int at, qint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    le32(2, vanaf + int(codes.size()));
    le32(10, vanaf);
    le32(14, 40);
    le32(18, w);
    le32(22, h);
    le16(26, 1);
    le16(28, qint16(bits));
    le32(30, bits == 8 ? 1 : 2);
    le32(34, int(codes.size()));
    le32(46, kleuren);
    for (int i = 0; i < kleuren; ++i) {
        b[54 + 4 * i] = char(qBlue(RleKleur(i)));
        b[55 + 4 * i] = char(qGreen(RleKleur(i)));
        b[56 + 4 * i] = char(qRed(RleKleur(i)));
    }
    return b + codes;
}

// A card-sized picture of four palette colours in small diagonal steps: many
// short runs, so its compressed bitmap is some tens of kilobytes.
inline QImage RleOntwerp()
{
    QImage img(560, 360, QImage::Format_Indexed8);
    img.setColorTable({RleKleur(0), RleKleur(1), RleKleur(2), RleKleur(3)});
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.scanLine(y)[x] = uchar((x / 7 + y / 5) % 4);
    return img;
}

// An 8-bit indexed picture as a compressed bitmap: each row from the bottom up
// as runs of equal pixels and an end of line, then the end of the bitmap.
inline QByteArray Rle8Bestand(const QImage &indexed)
{
    QByteArray codes;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar *rij = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int n = 1;
            while (x + n < indexed.width() && n < 255 && rij[x + n] == rij[x])
                ++n;
            codes.append(char(n)).append(char(rij[x]));
            x += n;
        }
        codes.append('\0').append('\0');
    }
    codes.append('\0').append('\1');
    return RleBmp(8, indexed.width(), indexed.height(), codes, int(indexed.colorCount()));
}

} // namespace LibraryTest
