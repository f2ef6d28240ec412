#pragma once
// The PNG format as the picture reader meets it (Beeldlezer.h), on libpng:
// the header read once, then the picture in the same pass, in the form Qt's
// own PNG reader makes of it, pixel for pixel, from a device as it goes.
// libpng sees only the chunks that make the picture (PngStroom.h): what a
// PNG carries beside its picture (texts, colour profiles, calibrations,
// EXIF data) is passed over unread, whatever length it declares, and a
// read stops a little after the picture's last row, whatever follows it.

#include "Beeldlezer.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

class QIODevice;

namespace PngLib {

// The bytes begin as a PNG file does.
bool IsPng(const QByteArray &begin);

struct Kop {
    // As declared; invalid when the header cannot be read. Also a size past
    // the bound, which is not read: then `vorm` is invalid.
    QSize maat;
    QImage::Format vorm = QImage::Format_Invalid; // the form the picture is made in
};

// A PNG on a device, its header (everything before the picture's data) read
// from the device's start when it is made, within a reader's bound: libpng
// takes no more columns and rows than the bound allows (its exact size, or
// as many as its pixels), whatever its own defaults. The bound's pixels are
// the picture reader's to judge. One read of the picture may follow.
class Lezer {
public:
    explicit Lezer(QIODevice *bron, const Beeldlezer::Grens &grens = {Beeldlezer::MaxPixels, QSize()});
    ~Lezer();
    Lezer(const Lezer &) = delete;
    Lezer &operator=(const Lezer &) = delete;

    const Kop &kop() const;

    // The whole picture as its file holds it, in the form of the header: a
    // grey or indexed picture with its colour table, 8 bits a channel as RGB32
    // or ARGB32, 16 bits a channel as Grayscale16, RGBX64 or RGBA64 (a
    // transparent colour as transparent pixels at 16 bits too). Within a
    // bound of 8 bits a channel, 16 bits as Qt converts them, row by row as
    // they are read: Grayscale8, RGB32, or with alpha ARGB32_Premultiplied
    // (the form Qt draws a 16-bit picture through, so that it shows the
    // same). The null image for a picture cut short or broken, or when there
    // is no memory for it (then `geenGeheugen` is set).
    QImage lees(bool *geenGeheugen = nullptr);

    // The same row by row, each as a picture of one row in that form (it
    // lives only for the call): a picture not interlaced is never held
    // whole. False as lees gives the null image.
    using Rij = std::function<void(int y, const QImage &rij)>;
    bool leesRijen(const Rij &rij, bool *geenGeheugen = nullptr);

private:
    struct Decoder;
    std::unique_ptr<Decoder> d_;
};

} // namespace PngLib
