#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: the
// decoder's input, a device read no further than the budget of a read, and
// the decoder made over it.

#include "JpegFouten.h"

#include <QtGlobal>

class QIODevice;

namespace JpegLib {

struct App1;

// The room for everything before the first scan: the tables, and whatever a
// program writes beside them (a colour profile of some megabytes, a preview
// of 64 KB). A segment the decoder passes over by seeking is not read and
// takes nothing of it.
constexpr qint64 KopRuimte = qint64(16) << 20;

// The decoder's input: the device, read a buffer at a time as the decoder
// asks for more, and no further than the budget of a read: the bytes taken
// from the device since the read began from the start of the stream. Nor
// further than a stretch in which the decoder gets on (decodes a row of
// blocks, begins a scan) can take: the decoder of a picture of several scans
// reads on to the end marker, and passes over any run of stray bytes before
// a marker, which a tail without an end can make as long as its file.
struct Invoer {
    jpeg_source_mgr mgr; // first: the decoder hands back a pointer to it
    QIODevice *apparaat = nullptr;
    qint64 gelezen = 0;
    qint64 budget = KopRuimte; // until the headers tell the picture's blocks
    qint64 stap = 0;           // the most of one stretch; none until the headers tell the rows
    qint64 sindsVoortgang = 0; // taken since the decoder last got on
    int scan = 0;              // where it was then: the scan, and its row of blocks
    JDIMENSION rij = 0;
    JOCTET buffer[1 << 16];
};

// The decoder made over its input, its errors jumping back to `fouten.terug`
// and its messages passed over in silence, the contents of the first APP1
// segment kept in `app1`. False when it could not be made.
bool maak(jpeg_decompress_struct &info, Fouten &fouten, Invoer &invoer, App1 &app1);

} // namespace JpegLib
