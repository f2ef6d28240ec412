#pragma once
// GIF files made by hand, as a program writes them: codes of LZW that grow
// from 3 to 12 bits, the table begun anew when it is full.

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace ImportTest {

// A GIF of w x h pixels of one colour (black, of a palette of four): its codes
// give ever longer runs of the first colour, thousands of pixels a byte.
inline QByteArray EenKleurGif(int w, int h)
{
    QByteArray gif("GIF89a", 6);
    gif += char(w & 255);
    gif += char(w >> 8);
    gif += char(h & 255);
    gif += char(h >> 8);
    gif += QByteArray("\xF1\x00\x00", 3);                                    // a palette of four colours
    gif += QByteArray("\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00\xFF", 12);
    gif += QByteArray("\x2C\x00\x00\x00\x00", 5);                            // the frame over the whole screen
    gif += char(w & 255);
    gif += char(w >> 8);
    gif += char(h & 255);
    gif += char(h >> 8);
    gif += QByteArray("\x00\x02", 2);                                        // no palette of its own; codes of 2 bits
    constexpr int Wis = 4, Einde = 5;
    QByteArray codes;
    quint32 buffer = 0;
    int vol = 0, breedte = 3;
    auto code = [&](int c) {
        buffer |= quint32(c) << vol;
        for (vol += breedte; vol >= 8; vol -= 8) {
            codes += char(buffer & 255);
            buffer >>= 8;
        }
    };
    // The table: the code of each string of the colour by its length.
    std::vector<int> lengte(4096, 0);
    int hoogste = Einde, langst = 1; // the highest code given, the longest run in the table
    code(Wis);
    qint64 rest = qint64(w) * h;
    while (rest > 0) {
        const int n = int(std::min<qint64>(rest, langst));
        code(n == 1 ? 0 : lengte[std::size_t(n)]);
        rest -= n;
        if (rest == 0)
            break;
        lengte[std::size_t(n + 1)] = ++hoogste; // the run and the next pixel
        langst = std::max(langst, n + 1);
        if (hoogste >= (1 << breedte))
            ++breedte;
        if (hoogste == 4095) { // the table is full: begun anew
            code(Wis);
            breedte = 3;
            hoogste = Einde;
            langst = 1;
        }
    }
    code(Einde);
    if (vol > 0)
        codes += char(buffer & 255);
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray blok = codes.mid(i, 255);
        gif += char(blok.size());
        gif += blok;
    }
    return gif + QByteArray("\x00\x3B", 2);
}

} // namespace ImportTest
