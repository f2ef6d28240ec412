#pragma once
// Pixel loops that the compiler turns into vector code are also compiled for
// the wider vector units; the processor's best form is chosen when the
// program starts. Put WIDE_VECTOR_CLONES before the loop's function, and
// WIDE_VECTOR_TEMPLATE_CLONES before a function template: gcc clones both,
// clang only plain functions, so under clang a template's loop keeps the
// base vector units.
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif
#if defined(__clang__)
#define WIDE_VECTOR_TEMPLATE_CLONES
#else
#define WIDE_VECTOR_TEMPLATE_CLONES WIDE_VECTOR_CLONES
#endif
