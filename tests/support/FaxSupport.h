#pragma once
// TIFF files made by hand as a fax program writes a page: one bit a pixel,
// coded by CCITT's Group 4 (T.6), where a row like the one above it costs one
// bit.

#include <QByteArray>
#include <QtEndian>

#include <vector>

namespace ImportTest {

// A white page of w x h pixels at `dpi`: every row is coded as "the same as
// the row above" (a vertical code of one bit, 1), the first against the
// imaginary white row before it; then the end of the facsimile block.
inline QByteArray WitteFaxpagina(int w, int h, int dpi)
{
    QByteArray data;
    quint32 buffer = 0;
    int vol = 0;
    auto bits = [&](quint32 code, int lengte) {
        for (int i = lengte - 1; i >= 0; --i) {
            buffer = buffer << 1 | ((code >> i) & 1);
            if (++vol == 8) {
                data += char(buffer & 255);
                buffer = 0;
                vol = 0;
            }
        }
    };
    for (int y = 0; y < h; ++y)
        bits(1, 1);
    bits(1, 12); // EOFB: twice EOL
    bits(1, 12);
    while (vol)
        bits(0, 1);

    // The header, the strip, its resolution, then one directory.
    struct Veld {
        quint16 tag, soort;
        quint32 aantal, waarde;
    };
    const quint32 strip = 8, resolutie = strip + quint32(data.size());
    const quint32 map = resolutie + 8;
    const std::vector<Veld> velden = {
        {256, 4, 1, quint32(w)},             // width
        {257, 4, 1, quint32(h)},             // length
        {258, 3, 1, 1},                      // one bit a sample
        {259, 3, 1, 4},                      // Group 4
        {262, 3, 1, 0},                      // white is zero
        {273, 4, 1, strip},                  // where the strip lies
        {278, 4, 1, quint32(h)},             // one strip
        {279, 4, 1, quint32(data.size())},   // its bytes
        {282, 5, 1, resolutie},              // dots per inch across
        {283, 5, 1, resolutie},              // and down
        {296, 3, 1, 2},                      // in inches
    };
    QByteArray tiff("II\x2A\x00", 4);
    QByteArray plek(4, '\0');
    qToLittleEndian<quint32>(map, plek.data());
    tiff += plek + data;
    QByteArray dpiBytes(8, '\0');
    qToLittleEndian<quint32>(quint32(dpi), dpiBytes.data());
    qToLittleEndian<quint32>(1, dpiBytes.data() + 4);
    tiff += dpiBytes;
    QByteArray dir(2 + int(velden.size()) * 12 + 4, '\0');
    qToLittleEndian<quint16>(quint16(velden.size()), dir.data());
    for (std::size_t i = 0; i < velden.size(); ++i) {
        char *v = dir.data() + 2 + i * 12;
        qToLittleEndian<quint16>(velden[i].tag, v);
        qToLittleEndian<quint16>(velden[i].soort, v + 2);
        qToLittleEndian<quint32>(velden[i].aantal, v + 4);
        if (velden[i].soort == 3)
            qToLittleEndian<quint16>(quint16(velden[i].waarde), v + 8);
        else
            qToLittleEndian<quint32>(velden[i].waarde, v + 8);
    }
    return tiff + dir;
}

} // namespace ImportTest
