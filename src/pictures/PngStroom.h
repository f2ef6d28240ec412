#pragma once
// The bytes libpng reads of a PNG file (PngLib.h): its signature and the
// chunks that make its picture (header, palette, transparency, data, end),
// every other chunk passed over by seeking past it, whatever length it
// declares. libpng allocates what some chunks it knows declare (a pCAL or
// sCAL of gigabytes costs gigabytes) and reads through the rest; a chunk it
// never sees costs neither. The chunks given are whole, with their checks,
// so libpng checks them as it would in the file.

#include <QtGlobal>

#include <cstddef>

class QIODevice;

namespace PngLib {

// The longest palette (256 colours of three bytes): the largest chunk libpng
// is given that it keeps. A palette or transparency longer than it can be is
// passed over too: libpng would read it through and then pass it over, or
// refuse the file for its palette missing.
constexpr std::size_t LangstePalet = 768;

class Stroom {
public:
    explicit Stroom(QIODevice *apparaat);

    // The next `lengte` bytes of the stream into `data`. False when the file
    // has no more (cut short), at a critical chunk no reader may pass over
    // (libpng refuses one it does not know), at a chunk whose type or length
    // is no PNG's, and past the end set by `stop`.
    bool lees(unsigned char *data, std::size_t lengte);

    // From now on at most `bytes` more are read from the file.
    void stop(std::size_t bytes);
    // Reading stopped at the end set by `stop`.
    bool gestopt() const { return gestopt_; }

private:
    bool volgendeChunk();
    bool leesApparaat(unsigned char *data, std::size_t lengte);

    QIODevice *apparaat_;
    qint64 lengte_;           // the file's, as it was when the read began
    qint64 rest_ = 8;         // bytes of the current chunk (its data and check) still to give; first the signature
    unsigned char kop_[8] = {}; // the current chunk's length and type,
    std::size_t kopPlek_ = 8;   // of which libpng has been given this many
    std::size_t meeste_ = std::size_t(-1); // what may still be read from the file
    bool gestopt_ = false;
};

} // namespace PngLib
