// The draw kernel of the AVX-512 level, of which it uses F, DQ, BW, VL and
// VPOPCNTDQ, and BMI2: a group is two vectors of eight lanes.
#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "simulation/draw_kernel.h"
#include "simulation/lane_draw.h"
#include "simulation/partial_table.h"

// Only the functions below use the instructions of the level: those of the
// headers above stay as every CPU runs them.
#ifdef __clang__
#pragma clang attribute push(                                                                      \
    __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx512vpopcntdq,bmi,bmi2,popcnt"))), \
    apply_to = function)
#else
#pragma GCC push_options
// GCC 12's intrinsics start from a deliberately undefined vector, which it
// then warns of.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC target("avx512f,avx512dq,avx512bw,avx512vl,avx512vpopcntdq,bmi,bmi2,popcnt")
#endif

namespace lotto {
namespace {

struct Ops {
  using V = __m512i;
  using M = __mmask8;
  static constexpr int kWidth = 8;

  static V zero() { return _mm512_setzero_si512(); }
  static V set1(std::uint64_t x) { return _mm512_set1_epi64(static_cast<long long>(x)); }
  static V load(const std::uint64_t* p) { return _mm512_loadu_si512(p); }
  static void store(std::uint64_t* p, V v) { _mm512_storeu_si512(p, v); }
  static V add(V a, V b) { return _mm512_add_epi64(a, b); }
  static V sub(V a, V b) { return _mm512_sub_epi64(a, b); }
  static V and_(V a, V b) { return _mm512_and_si512(a, b); }
  static V or_(V a, V b) { return _mm512_or_si512(a, b); }
  static V xor_(V a, V b) { return _mm512_xor_si512(a, b); }
  static V andnot(V a, V b) { return _mm512_andnot_si512(a, b); }  // ~a & b
  static V or3(V a, V b, V c) { return _mm512_ternarylogic_epi64(a, b, c, 0xFE); }
  static V majority(V a, V b, V c) { return _mm512_ternarylogic_epi64(a, b, c, 0xE8); }
  static V xor3(V a, V b, V c) { return _mm512_ternarylogic_epi64(a, b, c, 0x96); }
  template <int N>
  static V slli(V a) {
    return _mm512_slli_epi64(a, N);
  }
  static V sllv(V a, V count) { return _mm512_sllv_epi64(a, count); }
  static V popcount(V a) { return _mm512_popcnt_epi64(a); }
  static M noLanes() { return 0; }
  static M orM(M a, M b) { return static_cast<M>(a | b); }
  static bool none(M m) { return m == 0; }
  static unsigned bits(M m) { return m; }
  static M greater(V a, V b) { return _mm512_cmpgt_epu64_mask(a, b); }
  // The lanes of `m` one after another from `to` on; returns how many.
  static int compress(std::uint64_t* to, M m, V v) {
    _mm512_storeu_si512(to, _mm512_maskz_compress_epi64(m, v));
    return __builtin_popcount(m);
  }
  static M anyBits(V a, V b) { return _mm512_test_epi64_mask(a, b); }
  static V select(M m, V ifSet, V otherwise) { return _mm512_mask_mov_epi64(otherwise, m, ifSet); }
  static V addUnless(V sum, M skip, V x) { return _mm512_mask_add_epi64(sum, static_cast<M>(~skip), sum, x); }
  static V addWhereAny(V sum, V a, V b, V x) {
    return _mm512_mask_add_epi64(sum, _mm512_test_epi64_mask(a, b), sum, x);
  }
  static std::uint64_t pext(std::uint64_t bits, std::uint64_t mask) { return _pext_u64(bits, mask); }

  // xoshiro256**, a lane a stream.
  static V next(V& s0, V& s1, V& s2, V& s3) {
    const V five = _mm512_add_epi64(_mm512_slli_epi64(s1, 2), s1);
    const V rotated = _mm512_rol_epi64(five, 7);
    const V result = _mm512_add_epi64(_mm512_slli_epi64(rotated, 3), rotated);
    // Has to be taken before s1 is overwritten; the xors below must keep their order, as each uses
    // results of the ones before.
    const V t = _mm512_slli_epi64(s1, 17);
    s2 = _mm512_xor_si512(s2, s0);
    s3 = _mm512_xor_si512(s3, s1);
    s1 = _mm512_xor_si512(s1, s2);
    s0 = _mm512_xor_si512(s0, s3);
    s2 = _mm512_xor_si512(s2, t);
    s3 = _mm512_rol_epi64(s3, 45);
    return result;
  }

  static V mul32(V a, V b) { return _mm512_mul_epu32(a, b); }
  template <int N>
  static V srli(V a) {
    return _mm512_srli_epi64(a, N);
  }
  // Whether the low half of `a` lies below the low half of `limits`, or
  // that of `b` below the high half, in any lane; and in which lanes.
  static bool below32(V a, V b, V limits) {
    // The low halves of a and b side by side in each lane.
    const V lows =
        _mm512_permutex2var_epi32(a, _mm512_set_epi32(30, 14, 28, 12, 26, 10, 24, 8, 22, 6, 20, 4, 18, 2, 16, 0), b);
    return _mm512_cmplt_epu32_mask(lows, limits) != 0;
  }
  static M lanesBelow32(V a, V b, V limits) {
    return static_cast<M>(_mm512_cmplt_epu64_mask(_mm512_slli_epi64(a, 32), _mm512_slli_epi64(limits, 32)) |
                          _mm512_cmplt_epu64_mask(_mm512_slli_epi64(b, 32), andnot(set1(0xFFFFFFFFu), limits)));
  }
  // A constant in a register that the compiler takes as unknown: under the
  // register pressure of the loops it would broadcast it anew at each use.
  static V held(std::uint64_t x) {
    V v = set1(x);
    asm("" : "+v"(v));
    return v;
  }
};

#include "simulation/draw_kernel_body.h"

}  // namespace

std::int64_t playGroupsAvx512(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                              std::int64_t groups, KernelTally& tally) {
  return Kernel<Ops>::run(system, words, firstGroup, groups, tally);
}

}  // namespace lotto

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC diagnostic pop
#pragma GCC pop_options
#endif
