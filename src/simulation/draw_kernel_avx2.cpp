// The draw kernel for CPUs with AVX2 and BMI2: a group is four vectors of
// four lanes.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "simulation/draw_kernel.h"
#include "simulation/lane_draw.h"
#include "simulation/partial_table.h"

// Only the functions below use the instructions of the level: those of the
// headers above stay as every CPU runs them.
#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,popcnt")
#endif

namespace lotto {
namespace {

// By the lanes taken, bit i for lane i: the 32-bit halves of those lanes first.
constexpr auto kCompressOrder = [] {
  std::array<std::array<std::int32_t, 8>, 16> order{};
  for (unsigned lanes = 0; lanes < 16; ++lanes) {
    int at = 0;
    for (int lane = 0; lane < 4; ++lane)
      if ((lanes >> lane) & 1) {
        order[lanes][at++] = 2 * lane;
        order[lanes][at++] = 2 * lane + 1;
      }
  }
  return order;
}();

struct Ops {
  using V = __m256i;
  using M = __m256i;  // all ones in a lane that is set
  static constexpr int kWidth = 4;

  static V zero() { return _mm256_setzero_si256(); }
  static V set1(std::uint64_t x) { return _mm256_set1_epi64x(static_cast<long long>(x)); }
  static V load(const std::uint64_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void store(std::uint64_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static V add(V a, V b) { return _mm256_add_epi64(a, b); }
  static V sub(V a, V b) { return _mm256_sub_epi64(a, b); }
  static V and_(V a, V b) { return _mm256_and_si256(a, b); }
  static V or_(V a, V b) { return _mm256_or_si256(a, b); }
  static V xor_(V a, V b) { return _mm256_xor_si256(a, b); }
  static V andnot(V a, V b) { return _mm256_andnot_si256(a, b); }  // ~a & b
  static V or3(V a, V b, V c) { return or_(or_(a, b), c); }
  static V majority(V a, V b, V c) { return or_(and_(a, b), and_(c, or_(a, b))); }
  static V xor3(V a, V b, V c) { return xor_(xor_(a, b), c); }
  template <int N>
  static V slli(V a) {
    return _mm256_slli_epi64(a, N);
  }
  static V sllv(V a, V count) { return _mm256_sllv_epi64(a, count); }
  static V popcount(V a) {
    // A table of the nibbles' counts, summed over each lane's bytes.
    const V table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3,
                                     2, 3, 3, 4);
    const V nibbles = _mm256_set1_epi8(0x0F);
    const V low = _mm256_shuffle_epi8(table, _mm256_and_si256(a, nibbles));
    const V high = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(a, 4), nibbles));
    return _mm256_sad_epu8(_mm256_add_epi8(low, high), zero());
  }
  static M noLanes() { return zero(); }
  static M orM(M a, M b) { return or_(a, b); }
  static bool none(M m) { return _mm256_testz_si256(m, m) != 0; }
  static unsigned bits(M m) { return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(m))); }
  // Lanes below 2^63 compare as signed.
  static M greater(V a, V b) { return _mm256_cmpgt_epi64(a, b); }
  static M anyBits(V a, V b) { return _mm256_cmpgt_epi64(and_(a, b), zero()); }
  // The lanes of `m` one after another from `to` on; returns how many.
  static int compress(std::uint64_t* to, M m, V v) {
    const unsigned lanes = bits(m);
    const V order = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kCompressOrder[lanes].data()));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_permutevar8x32_epi32(v, order));
    return __builtin_popcount(lanes);
  }
  static V select(M m, V ifSet, V otherwise) { return _mm256_blendv_epi8(otherwise, ifSet, m); }
  static V addUnless(V sum, M skip, V x) { return add(sum, andnot(skip, x)); }
  static V addWhereAny(V sum, V a, V b, V x) { return add(sum, andnot(_mm256_cmpeq_epi64(and_(a, b), zero()), x)); }
  static std::uint64_t pext(std::uint64_t bits, std::uint64_t mask) { return _pext_u64(bits, mask); }

  // xoshiro256**, a lane a stream.
  static V next(V& s0, V& s1, V& s2, V& s3) {
    const V five = add(_mm256_slli_epi64(s1, 2), s1);
    const V rotated = or_(_mm256_slli_epi64(five, 7), _mm256_srli_epi64(five, 57));
    const V result = add(_mm256_slli_epi64(rotated, 3), rotated);
    // Needs s1 as it was before the steps below. Those build on each other's new values, so their
    // order is part of the generator.
    const V t = _mm256_slli_epi64(s1, 17);
    s2 = xor_(s2, s0);
    s3 = xor_(s3, s1);
    s1 = xor_(s1, s2);
    s0 = xor_(s0, s3);
    s2 = xor_(s2, t);
    s3 = or_(_mm256_slli_epi64(s3, 45), _mm256_srli_epi64(s3, 19));
    return result;
  }

  static V mul32(V a, V b) { return _mm256_mul_epu32(a, b); }
  template <int N>
  static V srli(V a) {
    return _mm256_srli_epi64(a, N);
  }
  // The lanes whose low half of `a` lies below the low half of `limits`,
  // or that of `b` below the high half; whether there are any.
  static M lanesBelow32(V a, V b, V limits) {
    const V low = set1(0xFFFFFFFFu);
    return or_(_mm256_cmpgt_epi64(and_(limits, low), and_(a, low)),
               _mm256_cmpgt_epi64(_mm256_srli_epi64(limits, 32), and_(b, low)));
  }
  static bool below32(V a, V b, V limits) { return !none(lanesBelow32(a, b, limits)); }
  // A constant in a register that the compiler takes as unknown: under the
  // register pressure of the loops it would broadcast it anew at each use.
  static V held(std::uint64_t x) {
    V v = set1(x);
    asm("" : "+x"(v));
    return v;
  }
};

#include "simulation/draw_kernel_body.h"

}  // namespace

std::int64_t playGroupsAvx2(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                            std::int64_t groups, KernelTally& tally) {
  return Kernel<Ops>::run(system, words, firstGroup, groups, tally);
}

}  // namespace lotto

#ifdef __clang__
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
