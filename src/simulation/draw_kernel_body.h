// The body of the vector kernels, written once over the operations of a
// CPU level (`Ops`: vectors of Ops::kWidth 64-bit lanes). Each level's file
// includes it inside its target region, in a namespace of its own, so that
// nothing built for one level is linked into another. It draws exactly as
// lane_draw.h does for one lane.
//
// Included with: Ops, and <cstdint>, "simulation/draw_kernel.h",
// "simulation/lane_draw.h" and "simulation/partial_table.h" before the region.

template <class Ops>
struct Kernel {
  using V = typename Ops::V;
  using M = typename Ops::M;
  // Four vectors with AVX2, two with AVX-512; a group has the same lanes either way.
  static constexpr int kVectors = lotto::kDrawLanes / Ops::kWidth;  // vectors a group
  static constexpr int kSlicePlanes = 12;                           // bit planes of sixteens

  // Counts of the drawn numbers in bit planes, 16 vectors at a time
  // (Harley and Seal's carry-save adders).
  struct NumberCounts {
    // Together these hold a count of 0 to 15 for every bit position of every lane, carried over
    // from block to block.
    V ones = Ops::zero(), twos = Ops::zero(), fours = Ops::zero(), eights = Ops::zero();
    V sixteens[kSlicePlanes];
    V pending[16];
    int waiting = 0;
    int blocks = 0;

    NumberCounts() {
      for (V& plane : sixteens) plane = Ops::zero();
    }
    // A full adder on each bit position: a + b + c = 2 * high + low, so three set bits give high 1
    // and low 1. The inputs are copies, so `low` may be the same variable as one of them, as it is
    // for the running planes.
    static void add3(V& high, V& low, V a, V b, V c) {
      high = Ops::majority(a, b, c);
      low = Ops::xor3(a, b, c);
    }
    void add(V drawn, std::uint64_t* totals) {
      pending[waiting++] = drawn;
      if (waiting == 16) addBlock(totals);
    }
    void addBlock(std::uint64_t* totals) {
      // Only a flush comes here with fewer than 16 vectors; zero vectors fill the block without
      // changing a count.
      for (; waiting < 16; ++waiting) pending[waiting] = Ops::zero();
      // Must be reset before the flush at the end of this function, which would otherwise add the
      // same block again.
      waiting = 0;
      const V* d = pending;
      V twosA, twosB, foursA, foursB, eightsA, eightsB, sixteen;
      // The tree adds 16 new bits to a running count of at most 15. The sum is at most 31, so one
      // carry of weight 16 is enough and the remainder fits in the four running planes.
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
      // Adds the carry to a binary counter standing upright in the planes: with the lowest two
      // planes set, a carry clears both and sets the third, 3 + 1 = 4.
      for (V& plane : sixteens) {
        const V carry = Ops::and_(plane, sixteen);
        plane = Ops::xor_(plane, sixteen);
        sixteen = carry;
      }
      // Each block adds at most one to a counter of sixteens, and 12 planes hold up to 4095.
      // Flushing after 4095 blocks empties them before a carry could be lost off the top.
      if (++blocks == (1 << kSlicePlanes) - 1) flush(totals);
    }
    // Adds `weight` to the total of every set bit, all lanes into the same totals. Bit i belongs
    // to number i + 1 and goes to totals[i].
    static void addPlane(V plane, std::uint64_t weight, std::uint64_t* totals) {
      alignas(64) std::uint64_t lanes[Ops::kWidth];
      Ops::store(lanes, plane);
      for (std::uint64_t bits : lanes)
        for (; bits != 0; bits &= bits - 1) totals[__builtin_ctzll(bits)] += weight;
    }
    void flush(std::uint64_t* totals) {
      // If this block happens to be the 4095th, addBlock flushes by itself and leaves zero planes,
      // so the lines below add nothing a second time.
      if (waiting > 0) addBlock(totals);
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

  // Turns one word a lane into six different numbers and a bonus number. The digits are taken from
  // the two halves in a fixed order, each call replacing the half by its rest, so reordering the
  // calls changes the draws.
  [[gnu::always_inline]] static void drawGroup(V (&state)[4][kVectors], Group& group) {
    nextWords(state, group.word);
    const V one = Ops::set1(1);
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      V picks[6], bonus;
      // Repeats until no lane of this vector is rejected. Lanes already accepted keep their word
      // and come out with the same digits on each pass.
      for (;;) {
        V a = Ops::halfA(group.word[v]), b = Ops::halfB(group.word[v]);
        bonus = Ops::digit(a, lotto::kBonusBound);
        picks[0] = Ops::digit(a, lotto::kPickBounds[0]);
        picks[1] = Ops::digit(a, lotto::kPickBounds[1]);
        picks[2] = Ops::digit(a, lotto::kPickBounds[2]);
        picks[3] = Ops::digit(b, lotto::kPickBounds[3]);
        picks[4] = Ops::digit(b, lotto::kPickBounds[4]);
        picks[5] = Ops::digit(b, lotto::kPickBounds[5]);
        Ops::digit(b, lotto::kSuperzahlBound);  // its rest decides, the Superzahl counts only in big wins
        const M rejected = Ops::rejected(a, b);
        if (Ops::none(rejected)) [[likely]]
          break;
        // The step is made on copies for all lanes, but only rejected lanes take over the new
        // state and word. Every stream thus advances exactly as if its lane were drawn alone.
        V s0 = state[0][v], s1 = state[1][v], s2 = state[2][v], s3 = state[3][v];
        const V again = Ops::next(s0, s1, s2, s3);
        state[0][v] = Ops::select(rejected, s0, state[0][v]);
        state[1][v] = Ops::select(rejected, s1, state[1][v]);
        state[2][v] = Ops::select(rejected, s2, state[2][v]);
        state[3][v] = Ops::select(rejected, s3, state[3][v]);
        group.word[v] = Ops::select(rejected, again, group.word[v]);
      }
      V taken = Ops::sllv(one, picks[0]);
#pragma GCC unroll 5
      for (int k = 1; k < 6; ++k) {
        const V bit = Ops::sllv(one, picks[k]);
        // If the pick's bit is already taken, the shift carries it up to index 42 + k; otherwise
        // zero is shifted and nothing is added. With 10 drawn for both k = 0 and k = 1, bit 10
        // moves by 33 and index 43 is taken instead.
        const V instead = Ops::sllv(Ops::and_(taken, bit), Ops::sub(Ops::set1(42 + k), picks[k]));
        taken = Ops::or3(taken, bit, instead);
      }
      const V bonusBit = Ops::sllv(one, bonus);
      // Moves the numbers at or above the bonus index up by one, since adding those bits to
      // themselves doubles them. This leaves the bonus bit free: with bonus index 5, bits 3 and 5
      // (40) become 40 + 32 = 72, bits 3 and 6.
      group.six[v] = Ops::add(taken, Ops::andnot(Ops::sub(bonusBit, one), taken));
      group.bonus[v] = bonus;
      group.bonusBit[v] = bonusBit;
    }
  }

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

  template <int Players>
  static std::int64_t playFull(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                               std::int64_t groups, lotto::KernelTally& tally) {
    V state[4][kVectors];
    // State word w of lane n lies at words[w * kDrawLanes + n], and finish writes it back the same
    // way.
    for (int w = 0; w < 4; ++w)
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) state[w][v] = Ops::load(words + w * lotto::kDrawLanes + v * Ops::kWidth);
    V tips[Players > 0 ? Players : 1], keys[Players > 0 ? Players : 1];
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      tips[p] = Ops::set1(system.tips[p]);
      keys[p] = Ops::zero();
    }
    // Four 16-bit counters a lane and player, one per common key; a group
    // adds at most kVectors to each.
    constexpr std::int64_t kFlushGroups = 0xFFFF / kVectors;
    // Empties the packed counters into the tally. With four vectors a group the limit is 16383
    // groups, at most 65532 a counter, so no counter can carry into its neighbour.
    auto flushKeys = [&] {
#pragma GCC unroll 4
      for (int p = 0; p < Players; ++p) {
        alignas(64) std::uint64_t lanes[Ops::kWidth];
        Ops::store(lanes, keys[p]);
        for (const std::uint64_t counters : lanes)
          for (int k = 0; k < lotto::kCommonKeys; ++k) tally.keys[p][k] += (counters >> (16 * k)) & 0xFFFF;
        keys[p] = Ops::zero();
      }
    };
    NumberCounts numbers;
    Group group;
    const V one = Ops::set1(1), four = Ops::set1(4), bonusKey = Ops::set1(16), firstKey = Ops::set1(16 * 6);
    std::int64_t g = 0;
    // Any lane of a group may be rare, so a group starts only while a whole group's slots are
    // free.
    for (; g < groups && tally.rareCount <= lotto::kKernelRareSlots - lotto::kDrawLanes; ++g) {
      drawGroup(state, group);
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        numbers.add(Ops::or_(group.six[v], group.bonusBit[v]), tally.frequencies);
        V oneHot[Players > 0 ? Players : 1];
        M rare = Ops::noLanes();
#pragma GCC unroll 4
        for (int p = 0; p < Players; ++p) {
          const V hits = Ops::popcount(Ops::and_(group.six[v], tips[p]));
          rare = Ops::orM(rare, Ops::greater(hits, four));
          // 16 (2 T + Z) - 96: the counter of key 6..9, beyond the lane for any other key.
          const V shift = Ops::addWhereAny(Ops::sub(Ops::slli5(hits), firstKey), group.bonusBit[v], tips[p], bonusKey);
          // Three hits with the bonus number shift by 96 - 96 + 16 = 16, the second counter. Two
          // hits give a negative shift, which counts as a huge one, and five give 64; both move
          // the bit out and leave zero.
          oneHot[p] = Ops::sllv(one, shift);
        }
#pragma GCC unroll 4
        // A loop of its own, because `rare` is complete only after all players. A lane that is
        // rare for one player is left out for every player: if one has five hits and another
        // three, the three is not counted here either.
        for (int p = 0; p < Players; ++p) keys[p] = Ops::addUnless(keys[p], rare, oneHot[p]);
        if (!Ops::none(rare)) [[unlikely]]
          keepRare(Ops::bits(rare), v, group.word[v], firstGroup + g, tally);
      }
      if ((g + 1) % kFlushGroups == 0) flushKeys();
    }
    // Brings in what has gathered since the last regular flush, also after an early stop.
    flushKeys();
    numbers.flush(tally.frequencies);
    finish(state, group, words, g, tally);
    // May be less than `groups`; the words then already stand at the next group, so a further call
    // can go on from firstGroup + g.
    return g;
  }

  template <int Players>
  static std::int64_t playPartial(const lotto::KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                                  std::int64_t groups, lotto::KernelTally& tally) {
    V state[4][kVectors];
    for (int w = 0; w < 4; ++w)
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) state[w][v] = Ops::load(words + w * lotto::kDrawLanes + v * Ops::kWidth);
    std::uint64_t sums[Players > 0 ? Players : 1]{};
    // The three counts of a player share one 64-bit sum. It has to be emptied at least every
    // flushGroups groups, before a field could spill into the next.
    auto flushSums = [&] {
#pragma GCC unroll 4
      for (int p = 0; p < Players; ++p) {
        tally.threes[p] += (sums[p] >> lotto::kThreesShift) & lotto::kTableFieldMask;
        tally.threesBonus[p] += (sums[p] >> lotto::kThreesBonusShift) & lotto::kTableFieldMask;
        tally.fours[p] += (sums[p] >> lotto::kFoursShift) & lotto::kTableFieldMask;
        sums[p] = 0;
      }
    };
    NumberCounts numbers;
    Group group;
    std::int64_t g = 0, sinceFlush = 0;
    for (; g < groups && tally.rareCount <= lotto::kKernelRareSlots - lotto::kDrawLanes; ++g) {
      drawGroup(state, group);
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) {
        numbers.add(Ops::or_(group.six[v], group.bonusBit[v]), tally.frequencies);
        // The table lookups go lane by lane in scalar code, so the vectors are stored first.
        alignas(64) std::uint64_t six[Ops::kWidth], bonus[Ops::kWidth];
        Ops::store(six, group.six[v]);
        Ops::store(bonus, group.bonus[v]);
        unsigned rare = 0;
#pragma GCC unroll 8
        for (int lane = 0; lane < Ops::kWidth; ++lane) {
          std::uint64_t any = 0;
#pragma GCC unroll 4
          for (int p = 0; p < Players; ++p) {
            // Gathers the drawn bits at the player's tip positions into a dense row number. Tips
            // on bits 2, 3 and 5 with bits 2 and 5 drawn give binary 101, row 5, and the bonus
            // position then picks the entry within that row.
            const std::uint64_t pattern = Ops::pext(six[lane], system.tips[p]);
            const std::uint64_t entry = system.entries[p][pattern * static_cast<std::uint64_t>(system.stride[p]) +
                                                          system.bonusPosition[p][bonus[lane]]];
            // The rare bit stays out of the sum and is collected in `any`. The fields of a rare
            // draw are added here all the same, unlike in playFull, which leaves such a lane out.
            sums[p] += entry & ~lotto::kRareBit;
            any |= entry;
          }
          // One player's rare entry is enough to mark the lane, and the draw is kept once however
          // many players have one.
          rare |= static_cast<unsigned>(any >> 63) << lane;
        }
        if (rare != 0) [[unlikely]]
          keepRare(rare, v, group.word[v], firstGroup + g, tally);
      }
      if (++sinceFlush == system.flushGroups) {
        flushSums();
        sinceFlush = 0;
      }
    }
    flushSums();
    numbers.flush(tally.frequencies);
    finish(state, group, words, g, tally);
    return g;
  }

  static void finish(V (&state)[4][kVectors], const Group& group, std::uint64_t* words, std::int64_t played,
                     lotto::KernelTally& tally) {
    for (int w = 0; w < 4; ++w)
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) Ops::store(words + w * lotto::kDrawLanes + v * Ops::kWidth, state[w][v]);
    // Without a played group the group's words are only zeros, so the tally's last words are left
    // as they are.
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
