#pragma once
// Internal to src/pictures, for JpegLib.cpp and the files it is made of: how
// libjpeg's errors are met here, in the decoder and in the encoder of a part
// alike. The steps that call into libjpeg each set the jump target first and
// make all their calls inside it (only jpeg_std_error and the destroying
// calls, which raise no error, come before or after one). An error jumps back
// into their frames, past every frame of the library: no object with a
// destructor may live in them.

#include <csetjmp>
#include <cstdio> // jpeglib.h takes FILE and size_t as known
#include <jpeglib.h>

namespace JpegLib {

// The decoder's error handler: an error (never a warning, which is passed over
// in silence) jumps back to the call that set `terug`.
struct Fouten {
    jpeg_error_mgr mgr; // first: the decoder hands back a pointer to it
    std::jmp_buf terug;
};

extern "C" {
inline void springTerug(j_common_ptr info) { std::longjmp(reinterpret_cast<Fouten *>(info->err)->terug, 1); }
inline void zwijg(j_common_ptr) {}
}

} // namespace JpegLib
