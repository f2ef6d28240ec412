#pragma once
// The one door through which every picture from outside comes in: picture
// files of every window, a picture pasted from the clipboard, and the bitmap
// the JPEG converter reads. Each format gives what its own header declares
// and reads itself (a bitmap by BmpKop.h, a JPEG by JpegLib.h, a PNG by
// PngLib.h, the rest by Qt's readers, QtLezer.h); here, in one place, a
// reader's bound is applied before anything is decoded (the declared size,
// and what a picture of that size costs against the bytes the file has) and
// after (the decoded size), and the reason of a refusal is told.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace Beeldlezer {

// The most pixels of one picture the program holds: 2^28 (16384 x 16384), a
// gibibyte at four bytes a pixel. The largest photos of today's phones (200
// megapixels) fit, and so does a 108-megapixel photo at 150 %.
constexpr qint64 MaxPixels = qint64(1) << 28;

// What a reader takes: at most `pixels` pixels, and exactly `maat` when that
// is valid; at most 8 bits a channel when `achtBits` (a reader that holds no
// more: a picture of 16 bits a channel is made at 8 as it is read, at half
// its memory, and shows as it would have).
struct Grens {
    qint64 pixels;
    QSize maat;
    bool achtBits = false;
};
// The size falls within the bound.
bool Binnen(const QSize &maat, const Grens &grens);

// Why a picture was not read.
enum class Reden {
    Geen,
    Onleesbaar,   // no regular file, no picture, cut short or broken, more scans than it may have
    BuitenGrens,  // its header declares a size past the reader's bound
    TeKort,       // too few bytes for the picture its header declares, which would cost more than a small file may
    TeLang,       // longer than any file of a picture within the bound, in a format read whole
    AndereMaat,   // decoded to another size than its header declared
    GeenGeheugen, // no memory for it
};

// What a refusal means to whoever asked for the picture: it could not be
// read, it is too large for the reader (for the design window: not a card),
// or it does not fit in memory. Every window turns this into its own words.
// Only a picture whose size is past the bound is too large: a file refused
// for its length alone may hold a small picture (or one of no size known
// before it is read), and counts as unreadable.
enum class Betekenis { Gelezen, Onleesbaar, TeGroot, PastNiet };
Betekenis Betekent(Reden reden);

// A picture type, as a clipboard names it (a MIME type, or one of its
// aliases), whose bytes this door reads: a format of Qt's readers or of its
// own (JPEG, PNG, bitmap). A drawing (SVG) is none.
bool LeestSoort(const QString &soort);

// What reading a picture may cost, whatever bytes its file has: the memory
// of the picture at four bytes a pixel or more, and what its decoder keeps
// beside it. A small file can declare any size, so a picture that costs more
// is read only from a file with the bytes to carry it: a JPEG a bit for each
// of its blocks, a compressed bitmap two bytes for every 255 pixels, the
// other formats deflate's best ratio. Within the budget a picture reads
// whatever its compression: a white A4 page at 600 dpi as a fax TIFF of a
// kilobyte (139 MB), a photo of one colour. The import window holds such a
// picture twice, within 300 MB.
constexpr qint64 KleinBudget = qint64(144) << 20;

// The longest file a picture within the bound can be, in a format whose
// reader reads its file whole: eight bytes a pixel (a 16-bit picture with
// alpha, not compressed), and a mebibyte for headers and whatever a program
// writes beside the picture. A longer file of such a format is not read; a
// JPEG, a PNG or a bitmap is read only as far as its picture goes, whatever
// follows it, a WebP as far as its RIFF chunk goes and a GIF as far as its
// blocks go.
qint64 LangsteBestand(const Grens &grens);

// A picture read whole, by its contents, within a reader's bound, as it is to
// be shown (a JPEG turned as its camera noted); the null image when it is not
// read, and then the reason in `reden`. `maat` gets the size the header
// declares, as shown, whenever a header could be read (also when the picture
// is refused for it).
QImage LeesUitBytes(const QByteArray &bytes, const Grens &grens, Reden *reden = nullptr, QSize *maat = nullptr);
// The same for a file; only a regular file is read.
QImage LeesAfbeelding(const QString &path, const Grens &grens, Reden *reden = nullptr, QSize *maat = nullptr);

// What a reader takes of a picture that it shows small and uses only in part:
// the picture's size as shown, its top-left part of at most the size asked
// for, and the whole picture reduced to the size asked for (each pixel the
// average of the pixels it covers; a smaller picture is enlarged smoothly).
// Both are opaque: transparent parts show white. A JPEG or a PNG is decoded
// row by row and never held whole; a large JPEG is decoded at a fraction of
// its size for the reduction (each pixel then the average of a block of
// pixels), its part at full size.
struct Deel {
    QSize maat;
    QImage linksBoven;
    QImage verkleind;
};
// False when it is not read, with the reason in `reden` (and `uit.maat` the
// declared size whenever a header could be read); an empty size asked for is
// not read.
bool LeesDeel(const QString &path, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *reden = nullptr);
// The same from a device open for reading, read from its start as a file is
// (tests stand in a device for a file whose bytes change while it is read).
bool LeesDeel(QIODevice *apparaat, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *reden = nullptr);

} // namespace Beeldlezer
