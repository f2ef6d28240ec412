#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: the
// scans of a read counted against its budget (Scangrens, in JpegLib.h) as the
// decoder meets them.

#include "JpegFouten.h"
#include "JpegLib.h"

#include <QtGlobal>

namespace JpegLib {

// The count of one read: the decoder's progress monitor, and where it stands.
struct Bewaking {
    jpeg_progress_mgr mgr; // first: the decoder hands back a pointer to it
    Scangrens grens;
    int scan = 0;     // the last scan counted
    qint64 werk = 0;  // the blocks the scans counted so far pass over
};

extern "C" {
// Called by the decoder before each step through its input: a scan is counted
// once the decoder has read its header, before any of its data.
void bewaakScans(j_common_ptr algemeen);
}

} // namespace JpegLib
