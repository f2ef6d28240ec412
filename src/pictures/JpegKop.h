#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: the
// headers as the decoder reads them, up to the first scan. What a reader
// tells of them (Kop, and the bytes and memory they take) is declared in
// JpegLib.h and made in JpegKop.cpp with what is here.

#include "JpegBron.h"

#include <QtGlobal>

#include <array>

namespace JpegLib {

struct Kop;

// The contents of the first APP1 segment, as the decoder met it (a segment
// holds at most 65533 bytes).
struct App1 {
    bool gezien = false;
    int lengte = 0;
    uchar bytes[65536];
};

extern "C" {
// The decoder's reader of an APP1 segment: keeps the first one's contents and
// passes over every other, as the decoder passes over every segment it does
// not keep.
boolean merkApp1(j_decompress_ptr info);
}

// The orientation in the contents of an APP1 segment, read as Qt's JPEG reader
// reads it: "Exif" and two zeros, a TIFF header, then at most ten directories,
// each further on than the last; the first orientation tag found counts, and
// only as one short of 1 to 8. 1 when there is none that counts.
int exifOrientatie(const uchar *d, qsizetype n);

// What headers declare that a read sizes its buffers and chooses its way by:
// the size, the components with their sampling, the colour space and the
// precision, and whether the coefficients come in several scans.
struct Raam {
    JDIMENSION breedte = 0, hoogte = 0;
    int componenten = 0, precisie = 0;
    J_COLOR_SPACE kleuren = JCS_UNKNOWN;
    bool progressief = false, meerdereScans = false;
    std::array<std::array<int, 3>, MAX_COMPONENTS> bemonstering{}; // each component's id, across, down
    bool operator==(const Raam &) const = default;
};

// The most one stretch of a read may take in which the decoder gets no
// further: a row of blocks of every component (of a scan, or of several scans
// that refine it) and the room of the headers, which is also what the markers
// between two scans may take.
qint64 MeesteBytesVanStap(const jpeg_decompress_struct &info, const Kop &kop);

// Back to the start of the stream, whatever the decoder did before, and its
// headers read up to the first scan.
bool leesKop(jpeg_decompress_struct &info, Fouten &fouten, Invoer &invoer, App1 &app1, Raam &raam);

} // namespace JpegLib
