// Hot loops are also built for processors with AVX2 and the build is chosen
// at run time. Wider vectors change no result: every operation is still the
// same IEEE single- or double-precision one, and fused multiply-adds stay
// off (no -mfma, -ffp-contract=off).
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(KORVANE_NO_VECTOR_CLONES)
#define KORVANE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KORVANE_VECTOR_CLONES
#endif
