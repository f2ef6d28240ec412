#pragma once
// The JPEG format as the picture reader meets it (Beeldlezer.h), on libjpeg:
// what a stream's headers declare, read by the decoder itself, and its
// decoding, bounded in the work its scans may cost. The decoder reads from a
// device as it decodes, so a file is never read further than its picture
// goes. Besides the whole picture it gives what the background panel shows:
// the picture at a fraction of its size, and a part of it at full size.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class QIODevice;

namespace JpegLib {

// The bytes begin as a JPEG stream does (0xFF 0xD8).
bool IsJpeg(const QByteArray &begin);

// What a JPEG's headers declare, read by the decoder as it reads them, up to
// the first scan. Comment and application segments are passed over, never
// kept; of the first APP1 segment only the EXIF orientation is read.
struct Kop {
    QSize maat;          // as stored; invalid when the headers cannot be read
    qint64 blokken = 0;  // the blocks of 8 x 8 of all its components together
    int orientatie = 1;  // how a camera noted it is to be shown (EXIF 1 to 8; 1: as stored)
    bool meerdereScans = false; // progressive, or its components in scans of their own
    // The size as shown: width and height change places for orientations 5 to 8.
    QSize getoond() const;
};

// The fewest bytes a JPEG of these headers can hold: its coded data gives at
// least a bit to every block of every component (a block's first code), so a
// file that declares more blocks than it has bits is no picture.
qint64 MinsteBytes(const Kop &kop);

// The memory the decoder itself takes for these headers beside the picture:
// the coefficients of every block (two bytes each, 64 to a block) when it
// has to keep them until its last scan, otherwise nothing worth counting.
qint64 DecoderBytes(const Kop &kop);

// The most bytes one read takes from its device, whatever its file holds:
// room for what comes before the first scan (the tables, and whatever a
// program writes beside them), and the most that the coded data of the
// declared blocks can take. A stream that goes on past it (a tail without an
// end marker, stray bytes before a marker) ends there as a stream cut short.
qint64 MeesteBytes(const Kop &kop);

// What the scans of one read may cost. Each scan is a pass of the decoder
// over the blocks of its components, however few bytes it holds: the dearest
// kind (refining the coefficients of one component with a restart marker at
// every block) costs some 20 to 30 ns a block here, an arithmetically coded
// scan up to ten times that. So the work is counted in blocks passed over,
// those of an arithmetically coded scan ten times, and a read stops past 2^25
// of them (about a second at the dearest), or at its 257th scan whatever the
// picture's size. The ten scans of a common progressive writer take 2^25 for
// a picture of 2^28 pixels with its colour at half resolution (the common
// kind), and for one of 150 megapixels with its colour at full resolution.
// Both are counted by the decoder as it meets the scans, so a scan past
// either stops the read before its data is decoded.
struct Scangrens {
    int scans = 256;
    qint64 werk = qint64(1) << 25;
};

// Why a read gave no picture.
enum class Fout { Geen, Onleesbaar, GeenGeheugen };

// Rows of a picture as they are stored (not turned), each as RGB32 (grey as
// well): the row's number, its pixels and how many there are.
using Rij = std::function<void(int y, const QRgb *pixels, int breedte)>;

// A JPEG stream on a device, its headers read from the device's start when it
// is made. Each read after the first reads the headers again from the start,
// and is not made when they declare another picture than the first time (its
// size, its components and their sampling, its colour space, one scan or
// several): the file was changed in between, and whatever was sized by the
// first headers would not hold what the second declare.
// A stream cut short reads as far as it goes. No read takes more than
// MeesteBytes from the device (the headers alone at most the room before the
// first scan), nor more than a row of blocks and that room while the decoder
// gets no further (a tail without an end marker, a run of stray bytes before
// a marker, is passed over no further than that); a read of the whole picture or of its rows ends with the last
// row, so that of a picture of one scan what follows its coded data is not
// read. Every read stops at a scan past its limit, for components no picture
// is made of, when the decoder cannot read it or when there is no memory for
// it (`fout` tells which).
class Lezer {
public:
    explicit Lezer(QIODevice *bron);
    ~Lezer();
    Lezer(const Lezer &) = delete;
    Lezer &operator=(const Lezer &) = delete;

    const Kop &kop() const;

    // The picture decoded whole as it is stored (the picture reader turns it
    // as its orientation says), as Qt's own JPEG reader decodes it (grey as
    // an 8-bit grey picture, colour and CMYK as RGB32); the null image when it
    // is not read. The header's size is decoded whatever it is: the picture
    // reader judges it before.
    QImage lees(const Scangrens &grens = {}, Fout *fout = nullptr);

    // The picture row by row at 1/`deler` of its size (1, 2, 4 or 8; each
    // pixel then stands for a square of up to `deler` x `deler` pixels),
    // decoded as it goes: no picture of the whole is made. False as lees
    // gives the null image.
    bool leesRijen(const Rij &rij, int deler = 1, const Scangrens &grens = {}, Fout *fout = nullptr);

    // A part of the stored picture at full size, exactly as the whole picture
    // has it: only the columns around it are decoded, and no row below it. The
    // rows above it are still passed over, so it costs least at the top of
    // a picture of one scan. The null image when it is not read.
    QImage leesUitsnede(const QRect &opgeslagen, const Scangrens &grens = {}, Fout *fout = nullptr);

    // In one pass over the coded data: the picture at an eighth of its size
    // row by row, each pixel the average of the block of 8 x 8 it stands for
    // (from the blocks' first coefficients), and a part of the stored picture
    // at full size, exactly as the whole picture has it. It keeps the
    // coefficients of the whole picture while it reads (DecoderBytes, also
    // for a picture of one scan). NietZo for a picture this cannot be done
    // for (not grey, YCbCr or RGB; a progressive picture whose last scans
    // leave coefficients unrefined, which the decoder would smooth):
    // then nothing has been given, and another read can be made.
    enum class Uitkomst { Gelezen, Onleesbaar, NietZo };
    Uitkomst leesAchtsteEnUitsnede(const Rij &achtste, const QRect &opgeslagen, QImage &uitsnede,
                                   const Scangrens &grens = {}, Fout *fout = nullptr);

private:
    struct Decoder;
    std::unique_ptr<Decoder> d_;
};

} // namespace JpegLib
