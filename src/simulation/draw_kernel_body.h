// The body of the vector kernels, written once over the operations of a
// CPU level (`Ops`: vectors of Ops::kWidth 64-bit lanes). Each level's file
// includes it inside its target region, in a namespace of its own, so that
// nothing built for one level is linked into another. It draws exactly as
// lane_draw.h does for one lane.
//
// Included with: Ops, and <algorithm>, <cstdint>, "simulation/draw_kernel.h",
// "simulation/lane_draw.h" and "simulation/partial_table.h" before the region.

template <class Ops>
struct Kernel {
  using V = typename Ops::V;
  using M = typename Ops::M;
  static constexpr int kVectors = lotto::kDrawLanes / Ops::kWidth;  // vectors a group
  static constexpr int kSlicePlanes = 12;                           // bit planes of sixteens
  static constexpr int kFirstKey = lotto::kFirstCommonKey;
  static constexpr int kCounterBits = 8;  // of a full system's key counters

  // Counts of the drawn numbers in bit planes, a block of 16 vectors at a
  // time (Harley and Seal's carry-save adders): the block's vectors are put
  // into `pending` by the caller, who knows their places.
  static constexpr int kBlock = 16;
  static constexpr int kBlockGroups = kBlock / kVectors;
  struct NumberCounts {
    V ones = Ops::zero(), twos = Ops::zero(), fours = Ops::zero(), eights = Ops::zero();
    V sixteens[kSlicePlanes];
    V pending[kBlock];
    int blocks = 0;

    NumberCounts() {
      for (V& plane : sixteens) plane = Ops::zero();
    }
    static void add3(V& high, V& low, V a, V b, V c) {
      high = Ops::majority(a, b, c);
      low = Ops::xor3(a, b, c);
    }
    void addBlock(std::uint64_t* totals) {
      const V* d = pending;
      V twosA, twosB, foursA, foursB, eightsA, eightsB, sixteen;
      add3(twosA, ones, ones, d[0], d[1]);
      add3(twosB, ones, ones, d[2], d[3]);
      add3(foursA, twos, twos, twosA, twosB);
      add3(twosA, ones, ones, d[4], d[5]);
      add3(twosB, ones, ones, d[6], d[7]);
      add3(foursB, twos, twos, twosA, twosB);
      add3(eightsA, fours, fours, foursA, foursB);
      add3(twosA, ones, ones, d[8], d[9]);
      add3(twosB, ones, ones, d[10], d[11]);
      add3(foursA, twos, twos, twosA, twosB);
      add3(twosA, ones, ones, d[12], d[13]);
      add3(twosB, ones, ones, d[14], d[15]);
      add3(foursB, twos, twos, twosA, twosB);
      add3(eightsB, fours, fours, foursA, foursB);
      add3(sixteen, eights, eights, eightsA, eightsB);
      for (V& plane : sixteens) {
        const V carry = Ops::and_(plane, sixteen);
        plane = Ops::xor_(plane, sixteen);
        sixteen = carry;
      }
      if (++blocks == (1 << kSlicePlanes) - 1) flush(0, totals);
    }
    static void addPlane(V plane, std::uint64_t weight, std::uint64_t* totals) {
      alignas(64) std::uint64_t lanes[Ops::kWidth];
      Ops::store(lanes, plane);
      for (std::uint64_t bits : lanes)
        for (; bits != 0; bits &= bits - 1) totals[__builtin_ctzll(bits)] += weight;
    }
    // `waiting`: the vectors pending of a block begun.
    void flush(int waiting, std::uint64_t* totals) {
      if (waiting > 0) {
        for (int i = waiting; i < kBlock; ++i) pending[i] = Ops::zero();
        addBlock(totals);
      }
      addPlane(ones, 1, totals);
      addPlane(twos, 2, totals);
      addPlane(fours, 4, totals);
      addPlane(eights, 8, totals);
      for (int i = 0; i < kSlicePlanes; ++i) addPlane(sixteens[i], std::uint64_t{16} << i, totals);
      *this = NumberCounts();
    }
  };

  struct Group {
    V word[kVectors]{};
    V six[kVectors]{};    // the six numbers' bits
    V bonus[kVectors]{};  // the bonus number's index
    V bonusBit[kVectors]{};
  };

  // The next words of all lanes; a rejected lane alone draws again.
  [[gnu::always_inline]] static void nextWords(V (&state)[4][kVectors], V (&word)[kVectors]) {
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) word[v] = Ops::next(state[0][v], state[1][v], state[2][v], state[3][v]);
  }

  // The next digit below `bound` of a 32-bit rest in the low half of each
  // lane, which the next product reads alone; the rest stays there.
  [[gnu::always_inline]] static V digit(V& rest, V bound) {
    rest = Ops::mul32(rest, bound);
    return Ops::template srli<32>(rest);
  }

  // The constants of the draw, held in registers: the bounds of the
  // digits, and the rejection's limits of the rests.
  struct Constants {
    V bounds[8], one, limits;
    Constants() {
      bounds[0] = Ops::held(lotto::kBonusBound);
      for (int k = 0; k < 6; ++k) bounds[k + 1] = Ops::held(lotto::kPickBounds[k]);
      bounds[7] = Ops::held(lotto::kSuperzahlBound);
      one = Ops::held(1);
      limits = Ops::held(lotto::kRejectA | lotto::kRejectB << 32);
    }
  };

  struct Digits {
    V bonus, picks[6], restA, restB;
  };
  [[gnu::always_inline]] static Digits digitsOf(V word, const Constants& c) {
    Digits d;
    d.restA = Ops::template srli<32>(word);
    d.restB = word;
    d.bonus = digit(d.restA, c.bounds[0]);
    for (int k = 0; k < 3; ++k) d.picks[k] = digit(d.restA, c.bounds[k + 1]);
    for (int k = 3; k < 6; ++k) d.picks[k] = digit(d.restB, c.bounds[k + 1]);
    digit(d.restB, c.bounds[7]);  // its rest decides, the Superzahl counts only in big wins
    return d;
  }

  [[gnu::always_inline]] static void drawGroup(V (&state)[4][kVectors], Group& group, const Constants& c) {
    nextWords(state, group.word);
    const V one = c.one;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      Digits d = digitsOf(group.word[v], c);
      if (Ops::below32(d.restA, d.restB, c.limits)) [[unlikely]]
        do {
          const M rejected = Ops::lanesBelow32(d.restA, d.restB, c.limits);
          V s0 = state[0][v], s1 = state[1][v], s2 = state[2][v], s3 = state[3][v];
          const V again = Ops::next(s0, s1, s2, s3);
          state[0][v] = Ops::select(rejected, s0, state[0][v]);
          state[1][v] = Ops::select(rejected, s1, state[1][v]);
          state[2][v] = Ops::select(rejected, s2, state[2][v]);
          state[3][v] = Ops::select(rejected, s3, state[3][v]);
          group.word[v] = Ops::select(rejected, again, group.word[v]);
          d = digitsOf(group.word[v], c);
        } while (Ops::below32(d.restA, d.restB, c.limits));
      const V(&picks)[6] = d.picks;
      const V bonus = d.bonus;
      // Floyd: pick k already taken takes 42 + k instead, which no pick
      // before it can be; 42 + k is the bound of pick k - 1.
      V taken = Ops::sllv(one, picks[0]);
#pragma GCC unroll 5
      for (int k = 1; k < 6; ++k) {
        const V bit = Ops::sllv(one, picks[k]);
        taken = Ops::or3(taken, bit, Ops::sllv(Ops::and_(taken, bit), Ops::sub(c.bounds[k], picks[k])));
      }
      // Values from the bonus number's index up move one on, past it: the
      // bits from its bit up are its negative.
      const V bonusBit = Ops::sllv(one, bonus);
      group.six[v] = Ops::add(taken, Ops::and_(taken, Ops::sub(Ops::zero(), bonusBit)));
      group.bonus[v] = bonus;
      group.bonusBit[v] = bonusBit;
    }
  }

  static bool counts(const lotto::KernelSystem& system, int p, lotto::WinClass winClass) {
    return ((system.countedBig[p] >> static_cast<int>(winClass)) & 1) != 0;
  }
  static constexpr std::uint64_t counterBit(int key) { return std::uint64_t{1} << (kCounterBits * (key - kFirstKey)); }

  // Needs a free slot for each set lane; the group loops ensure this by starting a group only with
  // kDrawLanes slots left. Lanes are numbered across the group: with AVX2, lane 1 of vector 2 is
  // lane 9.
  static void keepRare(unsigned lanes, int v, V word, std::int64_t group, lotto::KernelTally& tally) {
    alignas(64) std::uint64_t words[Ops::kWidth];
    Ops::store(words, word);
    for (; lanes != 0; lanes &= lanes - 1) {
      const int lane = __builtin_ctz(lanes);
      tally.rare[tally.rareCount++] = {group, v * Ops::kWidth + lane, words[lane]};
    }
  }

  // The lanes' state words into vectors; finish stores them back.
  [[gnu::always_inline]] static void loadState(V (&state)[4][kVectors], const std::uint64_t* words) {
    for (std::size_t w = 0; w < 4; ++w)
#pragma GCC unroll 8
      for (std::size_t v = 0; v < kVectors; ++v)
        state[w][v] = Ops::load(words + w * lotto::kDrawLanes + v * Ops::kWidth);
  }

  // The counters' bits of the keys whose draws leave: five hits and up, but
  // those counted.
  static std::uint64_t leavingKeys(const lotto::KernelSystem& system, int p) {
    std::uint64_t bits = 0;
    for (int key = lotto::kFiveKey; key < kFirstKey + 64 / kCounterBits; ++key) bits |= counterBit(key);
    if (counts(system, p, lotto::WinClass::kFive)) bits &= ~counterBit(lotto::kFiveKey);
    if (counts(system, p, lotto::WinClass::kFiveBonus)) bits &= ~counterBit(lotto::kFiveBonusKey);
    return bits;
  }

  // The players' byte counters of the keys into the tally, emptied.
  template <int Players, int N>
  [[gnu::always_inline]] static void flushKeys(V (&keys)[N], lotto::KernelTally& tally) {
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      alignas(64) std::uint64_t lanes[Ops::kWidth];
      Ops::store(lanes, keys[p]);
      for (const std::uint64_t counters : lanes)
        for (int k = 0; k < lotto::kCommonKeys; ++k) tally.keys[p][k] += (counters >> (kCounterBits * k)) & 0xFF;
      keys[p] = Ops::zero();
    }
  }

  template <int Players>
  static std::int64_t playFull(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                               std::int64_t groups, lotto::KernelTally& tally) {
    V state[4][kVectors];
    loadState(state, words);
    constexpr int kPlayers = std::max(Players, 1);
    V tips[kPlayers], keys[kPlayers], leaving[kPlayers];
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      tips[p] = Ops::set1(system.tips[p]);
      keys[p] = Ops::zero();
      leaving[p] = Ops::set1(leavingKeys(system, p));
    }
    // A byte counter a lane and player for each key from the first counted
    // on; a group adds at most kVectors to each.
    constexpr std::int64_t kFlushGroups = 0xFF / kVectors;
    NumberCounts numbers;
    Group group;
    const Constants constants;
    const V one = Ops::held(1), bonusKey = Ops::held(kCounterBits), firstKey = Ops::held(kCounterBits * kFirstKey);
    std::int64_t g = 0, untilFlush = kFlushGroups;
    for (; g < groups && tally.rareCount <= lotto::kKernelRareSlots - lotto::kDrawLanes; ++g) {
      drawGroup(state, group, constants);
      V* pending = numbers.pending + g % kBlockGroups * kVectors;
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        pending[v] = Ops::or_(group.six[v], group.bonusBit[v]);
        V oneHot[std::max(Players, 1)];
        M rare = Ops::noLanes();
#pragma GCC unroll 4
        for (int p = 0; p < Players; ++p) {
          const V hits = Ops::popcount(Ops::and_(group.six[v], tips[p]));
          // 8 (2 T + Z - 6): the counter of the key, beyond the lane below key 6.
          const V shift =
              Ops::addWhereAny(Ops::sub(Ops::template slli<4>(hits), firstKey), group.bonusBit[v], tips[p], bonusKey);
          oneHot[p] = Ops::sllv(one, shift);
          rare = Ops::orM(rare, Ops::anyBits(oneHot[p], leaving[p]));
        }
#pragma GCC unroll 4
        for (int p = 0; p < Players; ++p) keys[p] = Ops::addUnless(keys[p], rare, oneHot[p]);
        if (!Ops::none(rare)) [[unlikely]]
          keepRare(Ops::bits(rare), v, group.word[v], firstGroup + g, tally);
      }
      if (g % kBlockGroups == kBlockGroups - 1) numbers.addBlock(tally.frequencies);
      if (--untilFlush == 0) {
        flushKeys<Players>(keys, tally);
        untilFlush = kFlushGroups;
      }
    }
    flushKeys<Players>(keys, tally);
    numbers.flush(static_cast<int>(g % kBlockGroups) * kVectors, tally.frequencies);
    finish(state, group, words, g, tally);
    return g;
  }

  // The lanes of a vector among the candidates `lanes` whose draw leaves the
  // kernel: where a partial system's table holds a row of six hits for a
  // player, or of five in a class not counted. The rows of five counted
  // go into the tally, also of a draw that leaves.
  template <int Players>
  static unsigned leavingInTable(const lotto::KernelSystem& system, unsigned lanes, V sixes, V bonuses,
                                 lotto::KernelTally& tally) {
    alignas(64) std::uint64_t six[Ops::kWidth], bonus[Ops::kWidth];
    Ops::store(six, sixes);
    Ops::store(bonus, bonuses);
    unsigned leaving = 0;
    for (; lanes != 0; lanes &= lanes - 1) {
      const int lane = __builtin_ctz(lanes);
      for (int p = 0; p < Players; ++p) {
        const std::uint64_t at = Ops::pext(six[lane], system.tips[p]) * static_cast<std::uint64_t>(system.stride[p]) +
                                 system.bonusPosition[p][bonus[lane]];
        if ((system.entries[p][at] & lotto::kRareBit) == 0) continue;
        const lotto::BigRows rows = lotto::bigRows(system.bigEntries[p][at], system.countedBig[p]);
        tally.fives[p] += rows.fives;
        tally.fivesBonus[p] += rows.fivesBonus;
        if (rows.booked) leaving |= 1u << lane;
      }
    }
    return leaving;
  }

  // A listed lane of a partial system: its six numbers' bits, and above
  // them its bonus number's index. Each list has room for a vector past its
  // groups.
  static constexpr int kBonusShift = 58;
  static constexpr int kListGroups = 16;
  static constexpr int kListLength = kListGroups * lotto::kDrawLanes + Ops::kWidth;

  // The players' listed lanes looked up in the table into the tally, the
  // lists emptied.
  template <int Players, int N>
  [[gnu::always_inline]] static void lookUp(const lotto::KernelSystem& system,
                                            const std::uint64_t (&lists)[N][kListLength], int (&listed)[N],
                                            lotto::KernelTally& tally) {
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      const std::uint64_t* entries = system.entries[p];
      const std::uint8_t* bonusPosition = system.bonusPosition[p];
      const auto stride = static_cast<std::uint64_t>(system.stride[p]);
      std::uint64_t sum = 0;
      for (int i = 0; i < listed[p]; ++i) {
        const std::uint64_t lane = lists[p][i];
        sum += entries[Ops::pext(lane, system.tips[p]) * stride + bonusPosition[lane >> kBonusShift]];
      }
      tally.threes[p] += (sum >> lotto::kThreesShift) & lotto::kTableFieldMask;
      tally.threesBonus[p] += (sum >> lotto::kThreesBonusShift) & lotto::kTableFieldMask;
      tally.fours[p] += (sum >> lotto::kFoursShift) & lotto::kTableFieldMask;
      listed[p] = 0;
    }
  }

  // A partial system: a lane goes to a player's list where he has drawn
  // enough of his tip numbers for a row to count, and the lists are looked
  // up in the table every few groups; most draws hold too few for any, and
  // the lookups run without a branch that depends on the draws.
  template <int Players>
  static std::int64_t playPartial(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                                  std::int64_t groups, lotto::KernelTally& tally) {
    V state[4][kVectors];
    loadState(state, words);
    constexpr int kPlayers = std::max(Players, 1);
    V tips[kPlayers], countedBelow[kPlayers], rareBelow[kPlayers];
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      tips[p] = Ops::set1(system.tips[p]);
      countedBelow[p] = Ops::set1(static_cast<std::uint64_t>(system.fewestCounted[p] - 1));
      rareBelow[p] = Ops::set1(static_cast<std::uint64_t>(system.fewestRare[p] - 1));
    }
    alignas(64) std::uint64_t lists[kPlayers][kListLength];
    int listed[kPlayers]{};
    // The sum of so many groups' entries fits in its fields; a rare bit
    // added to the top one carries out of the word.
    const std::int64_t lookUpGroups = std::min<std::int64_t>(kListGroups, system.flushGroups);
    NumberCounts numbers;
    Group group;
    const Constants constants;
    std::int64_t g = 0, sinceLookUp = 0;
    for (; g < groups && tally.rareCount <= lotto::kKernelRareSlots - lotto::kDrawLanes; ++g) {
      drawGroup(state, group, constants);
      V* pending = numbers.pending + g % kBlockGroups * kVectors;
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        pending[v] = Ops::or_(group.six[v], group.bonusBit[v]);
        const V lane = Ops::or_(group.six[v], Ops::template slli<kBonusShift>(group.bonus[v]));
        M candidates = Ops::noLanes();
#pragma GCC unroll 4
        for (int p = 0; p < Players; ++p) {
          const V hits = Ops::popcount(Ops::and_(group.six[v], tips[p]));
          candidates = Ops::orM(candidates, Ops::greater(hits, rareBelow[p]));
          listed[p] += Ops::compress(lists[p] + listed[p], Ops::greater(hits, countedBelow[p]), lane);
        }
        if (!Ops::none(candidates)) [[unlikely]] {
          const unsigned leaving =
              leavingInTable<Players>(system, Ops::bits(candidates), group.six[v], group.bonus[v], tally);
          if (leaving != 0) keepRare(leaving, v, group.word[v], firstGroup + g, tally);
        }
      }
      if (g % kBlockGroups == kBlockGroups - 1) numbers.addBlock(tally.frequencies);
      if (++sinceLookUp == lookUpGroups) {
        lookUp<Players>(system, lists, listed, tally);
        sinceLookUp = 0;
      }
    }
    lookUp<Players>(system, lists, listed, tally);
    numbers.flush(static_cast<int>(g % kBlockGroups) * kVectors, tally.frequencies);
    finish(state, group, words, g, tally);
    return g;
  }

  static void finish(V (&state)[4][kVectors], const Group& group, std::uint64_t* words, std::int64_t played,
                     lotto::KernelTally& tally) {
    for (std::size_t w = 0; w < 4; ++w)
#pragma GCC unroll 8
      for (std::size_t v = 0; v < kVectors; ++v)
        Ops::store(words + w * lotto::kDrawLanes + v * Ops::kWidth, state[w][v]);
    if (played > 0)
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) Ops::store(tally.lastWords + v * Ops::kWidth, group.word[v]);
  }

  template <int Players>
  static std::int64_t play(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                           std::int64_t groups, lotto::KernelTally& tally) {
    return system.partial ? playPartial<Players>(system, words, firstGroup, groups, tally)
                          : playFull<Players>(system, words, firstGroup, groups, tally);
  }

  // Turns the number of players into a template argument, so that the loops over players have a
  // fixed length. Any count outside 1..4 plays without players: the numbers are still drawn and
  // their frequencies counted, but no hits.
  static std::int64_t run(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                          std::int64_t groups, lotto::KernelTally& tally) {
    switch (system.players) {
      case 1:
        return play<1>(system, words, firstGroup, groups, tally);
      case 2:
        return play<2>(system, words, firstGroup, groups, tally);
      case 3:
        return play<3>(system, words, firstGroup, groups, tally);
      case 4:
        return play<4>(system, words, firstGroup, groups, tally);
      default:
        return play<0>(system, words, firstGroup, groups, tally);
    }
  }
};
