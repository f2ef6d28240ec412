#pragma once
// One format behind the picture reader's door (Beeldlezer.h): a reader that
// owns its format's header, what reading a picture of that header costs, and
// its decoding. The door chooses the reader by a file's first bytes, judges
// what the header declares against the bound of whoever asked before anything
// is decoded, and the decoded picture after.

#include "Beeldlezer.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

class QIODevice;

namespace Beeldlezer {

class Deelmaker;

// What a picture is read from: a device (a file, or the bytes of a paste),
// its length, and its first bytes, which tell its format.
struct Bron {
    QIODevice *apparaat = nullptr;
    qint64 lengte = 0;
    QByteArray begin;
};

// What a format's header declares, and what reading the picture costs.
struct Kop {
    QSize opgeslagen;        // as stored; invalid when no header could be read
    int orientatie = 1;      // how it is to be shown (Orientatie.h)
    qint64 minsteBytes = 0;  // the fewest bytes that can carry the picture
    qint64 kosten = 0;       // what reading it holds: the picture and what its decoder keeps
    bool zonderMaat = false; // its reader tells no size before it reads
    bool leestHeel = false;  // its reader may read all of `lengte` whatever its picture
    qint64 lengte = 0;       // the bytes its reader may take: the file's, or fewer
    QSize getoond() const;
};

class Formaat {
public:
    virtual ~Formaat() = default;
    const Kop &kop() const { return kop_; }
    // The whole picture as stored (not turned); the null image when it is
    // not read, and then `geenGeheugen` when it did not fit in memory.
    virtual QImage lees(const Grens &grens, bool &geenGeheugen) = 0;
    // The panel's rows to the maker (made on the stored size) as they are
    // decoded, the whole picture never held. False with the reason when they
    // are not read. Only a format that `leestInRijen` does so; the door
    // decodes the others whole and gives the maker their rows.
    virtual bool leestInRijen() const { return false; }
    virtual bool rijen(Deelmaker &maker, Reden &reden);

protected:
    Kop kop_;
};

// The reader of the format the source's first bytes tell, its header read:
// a JPEG, a bitmap, a PNG, or else whatever Qt's readers know.
std::unique_ptr<Formaat> Kies(const Bron &bron, const Grens &grens);

// Each format's reader, its header read from the source.
std::unique_ptr<Formaat> JpegFormaat(const Bron &bron);
std::unique_ptr<Formaat> BmpFormaat(const Bron &bron);
std::unique_ptr<Formaat> PngFormaat(const Bron &bron, const Grens &grens);
std::unique_ptr<Formaat> QtFormaat(const Bron &bron);

// What a picture costs, in sums and products that stop at the largest
// number rather than overflow: a header may declare any size.
namespace Kosten {
// The most that deflate (the compression of PNG and of most TIFFs) makes of
// one byte, and no format here does better on a real picture.
constexpr qint64 BesteVerdichting = 1032;
qint64 Pixels(const QSize &maat);
qint64 Maal(qint64 a, qint64 b);
qint64 Plus(qint64 a, qint64 b);
// The memory of a picture at `bits` a pixel, or four bytes when it takes
// fewer: every window holds what it shows at four.
qint64 BeeldBytes(const QSize &maat, int bits);
// The fewest bytes deflate makes of the picture at the fewest bits a pixel
// its file can have: a quarter of those its reader makes (which makes 32 of
// 24, 8 of 2 and 64 of 48), at least one.
qint64 DeflateMinste(const QSize &maat, int bits);
int Bits(QImage::Format vorm);
} // namespace Kosten

} // namespace Beeldlezer
