#pragma once
// Small bitmaps of 3 x 2 pixels made by hand, with every info header the
// format defines.

#include "support/RleBmp.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace PlatformTest {

using LibraryTest::RleKleur;

// The six colours of the small pictures below, top row first: each channel
// full or empty, so that 5 or 6 bits of a 16-bit pixel hold it exactly.
inline const QRgb Zes[6] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                     qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// A bitmap of 3 x 2 pixels whose info header is `info` bytes long, with its
// fields where a header of that length has them: the sizes (16 bits in the
// oldest header of 12 bytes, 32 in the others), planes and depth; from 40 bytes
// on the compression and the palette's size (0: all 16); from 52 on the red,
// green and blue masks, from 56 on the alpha mask. `bits`:
//   24: the six colours as they are;
//    4: palette indices 0 .. 5 into 16 entries RleKleur(i), of three bytes
//       after the oldest header, of four after the others;
//   16: bit fields 5-6-5, their masks after a header of 40 bytes, else in it;
//   32: bit fields with alpha 0x80, the masks in the header.
// `zet` changes the finished file (its size field follows the change).
inline QByteArray kleineBitmap(quint32 info, int bits, const std::function<void(QByteArray &)> &zet = {})
{
    const int w = 3, h = 2;
    const int kop = 14 + int(std::min<quint32>(info, 124));
    QByteArray b(kop, '\0');
    auto le32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto le16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    le32(14, info);
    if (info == 12) {
        le16(18, w);
        le16(20, h);
        le16(22, 1);
        le16(24, quint16(bits));
    } else {
        le32(18, w);
        le32(22, h);
        le16(26, 1);
        le16(28, quint16(bits));
        if (info >= 40)
            le32(30, bits == 16 || bits == 32 ? 3 : 0);
    }
    if (bits == 16 || bits == 32) {
        if (info == 40)
            b.resize(b.size() + 12, '\0');
        const quint32 maskers[4] = {bits == 16 ? 0xF800u : 0xFF0000u, bits == 16 ? 0x07E0u : 0xFF00u,
                                    bits == 16 ? 0x001Fu : 0xFFu, bits == 16 ? 0u : 0xFF000000u};
        for (int i = 0; i < 4; ++i)
            if (54 + 4 * i + 4 <= b.size())
                le32(54 + 4 * i, maskers[i]);
    }
    if (bits == 4)
        for (int i = 0; i < 16; ++i) {
            const QRgb c = RleKleur(i);
            b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            if (info != 12)
                b.append('\0');
        }
    le32(10, quint32(b.size()));
    for (int y = h - 1; y >= 0; --y) {
        QByteArray rij;
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            const QRgb c = Zes[i];
            if (bits == 24)
                rij.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            else if (bits == 32)
                rij.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0x80));
            else if (bits == 16) {
                const quint16 v = quint16((qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
                rij.append(char(v & 0xFF)).append(char(v >> 8));
            } else if (x % 2 == 0)
                rij.append(char(i << 4));
            else
                rij.back() = char(rij.back() | i);
        }
        while (rij.size() % 4)
            rij.append('\0');
        b += rij;
    }
    if (zet)
        zet(b);
    le32(2, quint32(b.size()));
    return b;
}

} // namespace PlatformTest
