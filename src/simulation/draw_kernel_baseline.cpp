// The draw kernel of the amd64 baseline: the kernels' body over lanes of one
// word, a group sixteen of them, with nothing the baseline lacks (no POPCNT,
// no BMI).
#include <algorithm>
#include <cstdint>

#include "simulation/draw_kernel.h"
#include "simulation/lane_draw.h"
#include "simulation/partial_table.h"

namespace lotto {
namespace {

struct Ops {
  using V = std::uint64_t;
  using M = bool;
  static constexpr int kWidth = 1;

  static V zero() { return 0; }
  static V set1(std::uint64_t x) { return x; }
  static V load(const std::uint64_t* p) { return *p; }
  static void store(std::uint64_t* p, V v) { *p = v; }
  static V add(V a, V b) { return a + b; }
  static V sub(V a, V b) { return a - b; }
  static V and_(V a, V b) { return a & b; }
  static V or_(V a, V b) { return a | b; }
  static V xor_(V a, V b) { return a ^ b; }
  static V or3(V a, V b, V c) { return a | b | c; }
  static V majority(V a, V b, V c) { return (a & b) | (c & (a | b)); }
  static V xor3(V a, V b, V c) { return a ^ b ^ c; }
  template <int N>
  static V slli(V a) {
    return a << N;
  }
  template <int N>
  static V srli(V a) {
    return a >> N;
  }
  // As the vector shifts: 0 for a count of 64 and more. Without branches,
  // as below: whether lanes hold three hits or five follows no pattern.
  static V sllv(V a, V count) { return (a << (count & 63)) & all(count < 64); }
  static V popcount(V a) {
    a -= (a >> 1) & 0x5555555555555555ULL;
    a = (a & 0x3333333333333333ULL) + ((a >> 2) & 0x3333333333333333ULL);
    a = (a + (a >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return (a * 0x0101010101010101ULL) >> 56;
  }
  static M noLanes() { return false; }
  static M orM(M a, M b) { return a | b; }
  static bool none(M m) { return !m; }
  static unsigned bits(M m) { return m ? 1 : 0; }
  static M greater(V a, V b) { return a > b; }
  static M anyBits(V a, V b) { return (a & b) != 0; }
  // The lane, if `m`, at `to`; returns how many.
  static int compress(std::uint64_t* to, M m, V v) {
    *to = v;
    return m ? 1 : 0;
  }
  static V all(M m) { return 0 - static_cast<V>(m); }  // all ones where `m`
  static V select(M m, V ifSet, V otherwise) { return otherwise ^ ((ifSet ^ otherwise) & all(m)); }
  static V addUnless(V sum, M skip, V x) { return sum + (x & ~all(skip)); }
  static V addWhereAny(V sum, V a, V b, V x) { return sum + (x & all((a & b) != 0)); }
  // The bits of `bits` at those of `mask`, packed: a step a bit of the mask.
  static std::uint64_t pext(std::uint64_t bits, std::uint64_t mask) {
    std::uint64_t packed = 0;
    for (std::uint64_t bit = 1; mask != 0; mask &= mask - 1, bit <<= 1)
      packed |= (bits & mask & (0 - mask)) != 0 ? bit : 0;
    return packed;
  }

  // xoshiro256**, a lane a stream.
  static V next(V& s0, V& s1, V& s2, V& s3) {
    const V result = rotl(s1 * 5, 7) * 9;
    const V t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = rotl(s3, 45);
    return result;
  }
  static V rotl(V x, int k) { return (x << k) | (x >> (64 - k)); }

  static V mul32(V a, V b) { return (a & 0xFFFFFFFFu) * (b & 0xFFFFFFFFu); }
  // Whether the low half of `a` lies below the low half of `limits`, or
  // that of `b` below the high half.
  static M lanesBelow32(V a, V b, V limits) {
    return (a & 0xFFFFFFFFu) < (limits & 0xFFFFFFFFu) || (b & 0xFFFFFFFFu) < (limits >> 32);
  }
  static bool below32(V a, V b, V limits) { return lanesBelow32(a, b, limits); }
  static V held(std::uint64_t x) { return x; }
};

#include "simulation/draw_kernel_body.h"

}  // namespace

std::int64_t playGroupsBaseline(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                                std::int64_t groups, KernelTally& tally) {
  return Kernel<Ops>::run(system, words, firstGroup, groups, tally);
}

}  // namespace lotto
