#include "PngStroom.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace PngLib {

namespace {

constexpr quint32 LangsteChunk = 0x7FFFFFFF; // PNG's lengths are 31 bits

bool isSoort(const unsigned char *soort, const char *naam) { return std::memcmp(soort, naam, 4) == 0; }

// How long a chunk the picture needs may be; -1 for a chunk it does not need.
qint64 meesteVoorBeeld(const unsigned char *soort)
{
    if (isSoort(soort, "IDAT") || isSoort(soort, "IHDR") || isSoort(soort, "IEND"))
        return LangsteChunk; // libpng judges these at once, or streams them
    if (isSoort(soort, "PLTE"))
        return qint64(LangstePalet);
    if (isSoort(soort, "tRNS"))
        return 256; // an alpha for each colour of the palette
    return -1;
}

} // namespace

Stroom::Stroom(QIODevice *apparaat) : apparaat_(apparaat), lengte_(apparaat ? apparaat->size() : 0) {}

void Stroom::stop(std::size_t bytes) { meeste_ = bytes; }

bool Stroom::leesApparaat(unsigned char *data, std::size_t lengte)
{
    if (lengte > meeste_) {
        gestopt_ = true;
        return false;
    }
    meeste_ -= lengte;
    while (lengte > 0) {
        const qint64 n = apparaat_->read(reinterpret_cast<char *>(data), qint64(lengte));
        if (n <= 0)
            return false;
        data += n;
        lengte -= std::size_t(n);
    }
    return true;
}

// Reads the next chunk's length and type, and seeks past every chunk the
// picture does not need, up to one it does.
bool Stroom::volgendeChunk()
{
    for (;;) {
        if (!leesApparaat(kop_, 8))
            return false;
        const quint32 lengte = qFromBigEndian<quint32>(kop_);
        const unsigned char *soort = kop_ + 4;
        if (lengte > LangsteChunk ||
            !std::all_of(soort, soort + 4, [](unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
            return false;
        const qint64 meeste = meesteVoorBeeld(soort);
        if (meeste >= 0 && lengte <= meeste) {
            kopPlek_ = 0;
            rest_ = qint64(lengte) + 4;
            return true;
        }
        if (meeste < 0 && !(soort[0] & 0x20))
            return false; // a critical chunk not known
        // Its data and its check passed over, unread (skipped in what the
        // device holds read, else sought past); a chunk past the end of the
        // file ends it.
        const qint64 voorbij = qint64(lengte) + 4;
        if (apparaat_->pos() + voorbij > lengte_ || apparaat_->skip(voorbij) != voorbij)
            return false;
    }
}

bool Stroom::lees(unsigned char *data, std::size_t lengte)
{
    while (lengte > 0) {
        if (kopPlek_ < sizeof kop_) {
            const std::size_t n = std::min(lengte, sizeof kop_ - kopPlek_);
            std::memcpy(data, kop_ + kopPlek_, n);
            kopPlek_ += n;
            data += n;
            lengte -= n;
            continue;
        }
        if (rest_ == 0) {
            if (!volgendeChunk())
                return false;
            continue;
        }
        const std::size_t n = std::size_t(std::min<qint64>(qint64(lengte), rest_));
        if (!leesApparaat(data, n))
            return false;
        rest_ -= qint64(n);
        data += n;
        lengte -= n;
    }
    return true;
}

} // namespace PngLib
