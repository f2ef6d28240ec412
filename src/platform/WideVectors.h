#pragma once
// Pixel loops that the compiler turns into vector code are also compiled for
// the wider vector units; the processor's best form is chosen when the
// program starts. Put the macro before the loop's function (a template too).
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif
