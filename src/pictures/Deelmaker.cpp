/*
 * Gives a decoded picture to a Deelmaker one row at a time, each row made opaque on white first. A
 * row already in Format_RGB32 goes straight through. Any other form is converted one row at a time
 * into the caller's buffer, so the whole picture is never converted at once.
 */
#include "Deelmaker.h"

namespace Beeldlezer {

void voerRij(const QImage &een, int y, Deelmaker &maker, std::vector<QRgb> &rij)
{
    if (een.format() == QImage::Format_RGB32) {
        maker.rij(y, reinterpret_cast<const QRgb *>(een.constScanLine(0)), een.width());
        return;
    }
    // Premultiplied channels make adding 255 minus alpha lay the pixel on white: red at alpha 128,
    // stored as (128,0,0), becomes (255,127,127).
    const QImage voorvermenigvuldigd = een.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (voorvermenigvuldigd.isNull())
        throw std::bad_alloc();
    const auto *in = reinterpret_cast<const QRgb *>(voorvermenigvuldigd.constScanLine(0));
    rij.resize(std::size_t(een.width()));
    for (std::size_t x = 0; x < rij.size(); ++x) {
        const int wit = 255 - qAlpha(in[x]);
        rij[x] = qRgb(qRed(in[x]) + wit, qGreen(in[x]) + wit, qBlue(in[x]) + wit);
    }
    maker.rij(y, rij.data(), een.width());
}

void voerRijen(const QImage &beeld, Deelmaker &maker)
{
    std::vector<QRgb> rij;
    for (int y = 0; y < beeld.height(); ++y) {
        // Wraps row y's bytes without copying them, so each conversion in voerRij costs only one
        // row.
        QImage een(beeld.constScanLine(y), beeld.width(), 1, beeld.bytesPerLine(), beeld.format());
        een.setColorTable(beeld.colorTable());
        voerRij(een, y, maker, rij);
    }
}

} // namespace Beeldlezer
