#include "simulation/draw_batch.h"

#include <utility>

#include "simulation/hit_masks.h"
#include "simulation/lanes.h"

namespace lotto {
namespace {

constexpr Count kMostBatchDraws = Count{1} << 30;  // within the range of a batch's counters

// The tallies of the same draws played `times` times; the lane-key counters
// hold them, `times` being at most a batch.
DrawCounts repeated(const DrawCounts& counts, Count times) {
  DrawCounts all = counts;
  for (auto& player : all.keys)
    for (auto& draws : player) draws *= static_cast<std::uint32_t>(times);
  for (RowTally& rows : all.rows) rows *= static_cast<std::uint64_t>(times);
  for (auto& drawn : all.frequencies) drawn *= static_cast<std::uint32_t>(times);
  return all;
}

// A partial row adds at most the amount of the best class counted at once.
constexpr std::int32_t kMostRowWin = [] {
  std::int32_t most = 0;
  for (int hits = kFewestWinningHits; hits < kSuperzahlHits; ++hits)
    for (const bool bonus : {false, true}) most = std::max(most, classAmount(bestClass(hits, bonus, false).winClass));
  return most;
}();

// The rows of a class of five hits: counted where the class is, else
// returned, to be booked one by one.
std::uint64_t countedRows(std::uint8_t counted, WinClass winClass, std::uint64_t rows, std::uint64_t& count) {
  if (((counted >> static_cast<int>(winClass)) & 1) == 0) return rows;
  count += static_cast<std::uint64_t>(std::popcount(rows));
  return 0;
}

// A player's rows in his words of nibble lanes from `base` on, for the
// draw in `slots`, the bonus number last: the common classes and the rows of
// five hits of the classes `counted` counted into `rows`. Returns the
// nibbles of the rows to be booked one by one.
template <int Words>
[[gnu::always_inline]] inline std::uint64_t countRows(const std::uint64_t* base, int words, int stride,
                                                      const std::array<int, 7>& slots, std::uint8_t counted,
                                                      RowTally& rows) {
  std::uint64_t rare = 0;
#pragma GCC unroll 4
  for (int w = 0; w < (Words > 0 ? Words : words); ++w) {
    std::uint64_t hits = 0;
#pragma GCC unroll 6
    for (std::size_t k = 0; k < 6; ++k) hits += base[slots[k] * stride + w];
    const std::uint64_t bonusNamings = base[slots[6] * stride + w];
    // Each nibble holds its row's hits 0..6 in three bits: 3 is 011, 4 is
    // 100, 5 and 6 are 101 and 110. The bonus number counts where the row
    // names it at all.
    const std::uint64_t one = hits & kNibbles, two = (hits >> 1) & kNibbles, four = (hits >> 2) & kNibbles;
    const std::uint64_t three = one & two & ~four;
    const std::uint64_t bonus = (bonusNamings | (bonusNamings >> 1) | (bonusNamings >> 2)) & kNibbles;
    rows.threes += static_cast<std::uint64_t>(std::popcount(three));
    rows.threesBonus += static_cast<std::uint64_t>(std::popcount(three & bonus));
    rows.fours += static_cast<std::uint64_t>(std::popcount(four & ~(one | two)));
    if (const std::uint64_t big = four & (one | two); big != 0) [[unlikely]] {
      const std::uint64_t five = big & one;
      rare |= (big & two) | countedRows(counted, WinClass::kFive, five & ~bonus, rows.fives) |
              countedRows(counted, WinClass::kFiveBonus, five & bonus, rows.fivesBonus);
    }
  }
  return rare;
}

}  // namespace

DrawBatch::DrawBatch(const BatchGame& game, CpuLevel level, DrawStream* stream, BookedWin booked,
                     const BigWinWatch* watch)
    : system_(game.system),
      tickets_(game.tickets),
      results_(game.results),
      drawn_(game.drawn),
      run_(game.run),
      stream_(stream),
      booked_(std::move(booked)),
      watch_(watch),
      kernel_(stream ? drawKernel(level) : nullptr),
      silentWins_(game.settings, game.system, game.tickets) {
  const HitMasks masks = makeHitMasks(tickets_, system_);
  players_ = masks.players;
  assert(players_ >= 0 && players_ <= kMaxPlayers);
  full_ = system_.C_VOLL_SYS == 1;
  for (int slot = 0; slot < kNumberSlots; ++slot)
    for (int p = 0; p < players_; ++p)
      tipLanes_[static_cast<std::size_t>(slot)] |= ((masks.tips[static_cast<std::size_t>(p)] >> slot) & 1)
                                                   << (kByteBits * p);

  setFullClasses();
  kernelSystem_.players = players_;
  for (int p = 0; p < players_; ++p) kernelSystem_.tips[p] = masks.tips[static_cast<std::size_t>(p)] >> 1;
  // Without POPCNT the baseline's kernel counts hits in more steps than the
  // byte lanes one by one, from three players on.
  if (full_ && level == CpuLevel::kBaseline && players_ > 2) kernel_ = nullptr;
  if (full_) return;
  setRowLanes(masks);
  // Random draws look a partial system up in its table, the vector kernel
  // too where its fields hold a group; without one they count the rows.
  if (stream) setPartialTable(masks, level);
}

void DrawBatch::setFullClasses() {
  const Prizes prizes(true, system_.L_MENGE_SY_ZAHLEN);
  fullClass_.fill(-1);
  // The classes that may be counted: those the Superzahl decides are booked
  // one by one.
  for (int hits = kFewestWinningHits; hits < kSuperzahlHits; ++hits)
    for (const bool bonus : {false, true}) {
      const Prize prize = prizes.of(hits, bonus, false);
      const auto key = static_cast<std::size_t>(laneKey(hits, bonus));
      fullWin_[key] = prize.amount;
      fullClass_[key] = static_cast<std::int32_t>(prize.winClass);
      mostWin_ = std::max(mostWin_, prize.amount);
      countedKeys_.push_back(static_cast<int>(key));
    }
}

void DrawBatch::setRowLanes(const HitMasks& masks) {
  rows_ = static_cast<int>(masks.rows.size());
  words_ = (rows_ + kRowsPerWord - 1) / kRowsPerWord;
  repeats_ = !masks.repeats.empty();
  mostWin_ = kMostRowWin * rows_;
  const int stride = players_ * words_;
  rowLanes_.assign((kNumberSlots + 1) * static_cast<std::size_t>(stride), 0);
  for (int r = 0; r < rows_; ++r) {
    const RowMasks& row = masks.rows[static_cast<std::size_t>(r)];
    for (int p = 0; p < players_; ++p)
      for (int slot = 0; slot < kNumberSlots; ++slot) {
        // How often the row counts the number: once per naming of its position.
        std::uint64_t namings = (row.named[static_cast<std::size_t>(p)] >> slot) & 1;
        if (row.repeated >= 0)
          for (const auto& layer : masks.repeats[static_cast<std::size_t>(row.repeated)])
            namings += (layer[static_cast<std::size_t>(p)] >> slot) & 1;
        rowLanes_[rowLaneAt(slot, p, r / kRowsPerWord)] += namings << (kNibbleBits * (r % kRowsPerWord));
      }
  }
}

void DrawBatch::setPartialTable(const HitMasks& masks, CpuLevel level) {
  table_ = makePartialTable(masks, level);
  if (!table_ || table_->flushDraws < kDrawLanes) kernel_ = nullptr;
  if (!table_) return;
  for (int p = 0; p < players_; ++p) {
    const PartialTable::Player& player = table_->players[static_cast<std::size_t>(p)];
    for (int number = 1; number <= 49; ++number)
      if (((player.tips >> (number - 1)) & 1) != 0)
        patternLanes_[static_cast<std::size_t>(number)] |= std::uint64_t{1}
                                                           << (kPatternBits * p + player.bonusPosition[number - 1]);
  }
  if (kernel_) kernelSystem_ = partialKernelSystem(*table_);
}

void DrawBatch::play(Count count, bool random) {
  assert(count >= 0 && (!random || stream_ != nullptr));
  DrawLanes unused;
  while (count > 0) {
    DrawPiece piece{unused, exactDraws(count), run_.L_ZIEHUNG, countedBig()};
    if (random) {
      stream_->refill();
      piece = {stream_->current, std::min(piece.count, stream_->left), run_.L_ZIEHUNG, piece.counted};
      playPiece(piece, result_);
    } else {
      // A typed draw is the same every week: unless it wins big, one
      // played stands for all of them.
      result_.rare.clear();
      playDraws(false, unused, 1, piece.firstDraw, piece.counted, result_);
      if (result_.rare.empty()) {
        result_.counts = repeated(result_.counts, piece.count);
        result_.lastDraw += piece.count - 1;
      } else if (piece.count > 1) {
        result_.rare.clear();
        playDraws(false, unused, piece.count, piece.firstDraw, piece.counted, result_);
      }
    }
    const Count booked = merge(result_, piece, random);
    if (random) {
      stream_->current = result_.end;
      stream_->left -= booked;
    }
    if (result_.failure) std::rethrow_exception(std::exchange(result_.failure, nullptr));
    if (booked < piece.count) return;
    count -= booked;
    if (count > 0) ++run_.L_ZIEHUNG;
  }
}

void DrawBatch::playPiece(const DrawPiece& piece, DrawResult& result) const {
  // A piece lies in one chunk of the stream.
  assert(piece.count >= 0 && piece.count <= kChunkDraws);
  DrawLanes lanes = piece.start;
  result.rare.clear();
  result.failure = nullptr;
  try {
    playDraws(true, lanes, piece.count, piece.firstDraw, piece.counted, result);
    if (silentWins_.silent) findWins(result, piece.counted);
  } catch (...) {
    result.failure = std::current_exception();
  }
  result.end = lanes;
}

// So many draws that every player's winnings stay exact when their sum is
// added at once; one at a time beyond that, as when booked draw by draw
// (a partial system then adds the rows of a draw at once, which differs from
// adding them one by one only when the winnings are past 2^53 DM).
Count DrawBatch::exactDraws(Count count) const {
  Count draws = std::min(count, kMostBatchDraws);
  if (mostWin_ == 0) return draws;
  for (int p = 1; p <= players_; ++p) {
    const double room = (kExactWinnings - results_.D_GEWINN(p)) / mostWin_;
    draws = room < static_cast<double>(draws) ? static_cast<Count>(std::max(room, 1.0)) : draws;
  }
  return draws;
}

CountedBig DrawBatch::countedBig() const {
  CountedBig counted{};
  if (!silentWins_.silent) return counted;
  for (int p = 1; p <= players_; ++p)
    for (std::size_t c = 0; c < kWinClassCount; ++c) {
      const auto winClass = static_cast<WinClass>(c);
      if (ClassLedger::keepsHistory(winClass) && kClassRules[c].hits < kSuperzahlHits &&
          !ClassLedger::records(results_, winClass, p))
        counted[static_cast<std::size_t>(p - 1)] |= static_cast<std::uint8_t>(1u << c);
    }
  return counted;
}

// Calls play.operator()<Players>() with the player count as a constant;
// 0 for a count outside 1..4.
template <class Play>
void withPlayers(int players, Play&& play) {
  switch (players) {
    case 1:
      return play.template operator()<1>();
    case 2:
      return play.template operator()<2>();
    case 3:
      return play.template operator()<3>();
    case 4:
      return play.template operator()<4>();
    default:
      return play.template operator()<0>();
  }
}

void DrawBatch::playDraws(bool random, DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                          DrawResult& result) const {
  // The lane-key counters of a batch hold this many draws.
  assert(count >= 0 && count <= kMostBatchDraws);
  if (random)
    dispatch<true>(lanes, count, firstDraw, counted, result);
  else
    dispatch<false>(lanes, count, firstDraw, counted, result);
}

template <bool RandomDraws>
void DrawBatch::dispatch(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                         DrawResult& result) const {
  withPlayers(players_, [&]<int Players>() {
    if (full_)
      playFull<Players, RandomDraws>(lanes, count, firstDraw, counted, result);
    else
      playPartialFor<Players, RandomDraws>(lanes, count, firstDraw, counted, result);
  });
}

template <int Players, bool RandomDraws>
void DrawBatch::playPartialFor(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                               DrawResult& result) const {
  if constexpr (RandomDraws)
    if (table_) return playPartialTable<Players>(lanes, count, firstDraw, counted, result);
  // Small systems unroll over their words.
  switch (words_) {
    case 1:
      return playPartial<Players, 1, RandomDraws>(lanes, count, firstDraw, counted, result);
    case 2:
      return playPartial<Players, 2, RandomDraws>(lanes, count, firstDraw, counted, result);
    case 3:
      return playPartial<Players, 3, RandomDraws>(lanes, count, firstDraw, counted, result);
    case 4:
      return playPartial<Players, 4, RandomDraws>(lanes, count, firstDraw, counted, result);
    default:
      return playPartial<Players, 0, RandomDraws>(lanes, count, firstDraw, counted, result);
  }
}

bool DrawBatch::countsBig(std::uint64_t hits, std::uint64_t keys, const CountedBig& counted) const {
  for (int p = 0; p < players_; ++p) {
    if (((hits >> (kByteBits * p)) & kByteMask) < kFewestBigHits) continue;
    const int winClass = fullClass_[(keys >> (kByteBits * p)) & (kLaneKeys - 1)];
    if (winClass < 0 || ((counted[static_cast<std::size_t>(p)] >> winClass) & 1) == 0) return false;
  }
  return true;
}

std::uint64_t DrawBatch::hitsOf(std::uint64_t six) const {
  std::uint64_t hits = 0;
  for (; six != 0; six &= six - 1) hits += tipLanes_[static_cast<std::size_t>(std::countr_zero(six)) + 1];
  return hits;
}

void DrawBatch::playGroups(DrawLanes& lanes, Count groups, Count firstDraw, const CountedBig& counted,
                           DrawCounts& counts, LastDraw& last, DrawResult& result) const {
  assert(lanes.next == 0 && kernel_ != nullptr && groups > 0);
  KernelSystem system = kernelSystem_;
  for (int p = 0; p < players_; ++p) system.countedBig[p] = counted[static_cast<std::size_t>(p)];
  KernelTally tally;
  for (Count done = 0; done < groups;) {
    const Count played = kernel_(system, lanes.words[0].data(), done, groups - done, tally);
    for (int r = 0; r < tally.rareCount; ++r) {
      const KernelRare& rare = tally.rare[r];
      DrawDigits digits;
      digitsOf(rare.word, digits);
      const DrawMasks masks = masksOf(digits);
      result.rare.push_back({firstDraw + rare.group * kDrawLanes + rare.lane, rare.word, full_ ? hitsOf(masks.six) : 0,
                             masks, static_cast<int>(digits.superzahl) + 1});
    }
    tally.rareCount = 0;
    done += played;
  }
  for (int p = 0; p < players_; ++p) {
    const auto i = static_cast<std::size_t>(p);
    for (int k = 0; k < kCommonKeys; ++k)
      counts.keys[i][kFirstCommonKey + static_cast<std::size_t>(k)] += static_cast<std::uint32_t>(tally.keys[p][k]);
    RowTally& rows = counts.rows[i];
    rows.threes += tally.threes[p];
    rows.threesBonus += tally.threesBonus[p];
    rows.fours += tally.fours[p];
    rows.fives += tally.fives[p];
    rows.fivesBonus += tally.fivesBonus[p];
  }
  for (int number = 1; number <= 49; ++number)
    counts.frequencies[static_cast<std::size_t>(number)] += static_cast<std::uint32_t>(tally.frequencies[number - 1]);
  // The last draw, unless it was a big win, which the booking writes.
  const Count lastDraw = firstDraw + groups * kDrawLanes - 1;
  if (!result.rare.empty() && result.rare.back().draw == lastDraw) {
    last = LastDraw{};
    return;
  }
  DrawDigits digits;
  digitsOf(tally.lastWords[kDrawLanes - 1], digits);
  last = {drawOf(digits), true, true, 0};
  if (full_) last.keys = 2 * hitsOf(masksOf(digits).six) + tipLanes_[last.draw.numbers[6]];
}

void DrawBatch::DrawRun::flushKeys() {
  for (std::size_t p = 0; p < keyFields.size(); ++p) {
    for (int k = 0; k < kCommonKeys; ++k)
      counts.keys[p][kFirstCommonKey + static_cast<std::size_t>(k)] +=
          static_cast<std::uint32_t>((keyFields[p] >> (kKeyFieldBits * k)) & kKeyFieldDraws);
    keyFields[p] = 0;
  }
  untilFlush = kKeyFieldDraws;
}

// A run of draws: one by one through `one` up to the first of a group of
// lanes, the whole groups in the vector kernel where the CPU level has one,
// the rest one by one again; then its result.
template <bool RandomDraws, class One>
void DrawBatch::playRun(DrawLanes& lanes, Count count, const CountedBig& counted, DrawRun& run, DrawResult& result,
                        One&& one) const {
  const bool vectors = RandomDraws && kernel_;
  const Count head = vectors ? std::min<Count>(count, (kDrawLanes - lanes.next) % kDrawLanes) : count;
  for (Count i = 0; i < head; ++i) one();
  if (head < count) {
    const Count groups = (count - head) / kDrawLanes;
    if (groups > 0) {
      playGroups(lanes, groups, run.draw, counted, run.counts, run.last, result);
      run.lastWord = 0;  // the kernel left the last draw
      run.draw += groups * kDrawLanes;
    }
    for (Count i = head + groups * kDrawLanes; i < count; ++i) one();
  }
  if (RandomDraws && run.lastWord != 0 && run.last.drawn) run.last.draw = drawOfWord(run.lastWord);
  run.flushKeys();
  result.counts = run.counts;
  result.last = run.last;
  result.lastDraw = run.draw - 1;
}

template <int Players, bool RandomDraws>
void DrawBatch::playFull(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                         DrawResult& result) const {
  DrawRun run;
  run.draw = firstDraw;
  DrawCounts& counts = run.counts;
  LastDraw& last = run.last;
  Count& draw = run.draw;
  std::uint64_t typedHits = 0, typedKeys = 0;
  if constexpr (!RandomDraws) {
    for (const int slot : typedSlots(run_)) typedHits += tipLanes_[static_cast<std::size_t>(slot)];
    typedKeys = 2 * typedHits + tipLanes_[static_cast<std::size_t>(run_.L_LOTTO_ZAHL(7) & (kNumberSlots - 1))];
  }
  std::uint64_t& lastWord = run.lastWord;
  auto one = [&] {
    std::uint64_t hits = typedHits, keys = typedKeys;
    DrawDigits digits;
    DrawMasks masks;
    if constexpr (RandomDraws) {
      lastWord = nextWord(lanes, digits);
      masks = masksOf(digits);
      hits = 0;
      for (std::uint64_t six = masks.six; six != 0; six &= six - 1) {
        const int number = std::countr_zero(six) + 1;
        ++counts.frequencies[static_cast<std::size_t>(number)];
        hits += tipLanes_[static_cast<std::size_t>(number)];
      }
      ++counts.frequencies[digits.bonus + 1];
      keys = 2 * hits + tipLanes_[digits.bonus + 1];
      last.drawn = true;
    }
    if (bytesAtLeast(hits, kFewestBigHits) != 0 && !countsBig(hits, keys, counted)) [[unlikely]] {
      result.rare.push_back({draw++, RandomDraws ? lastWord : 0, hits, masks, static_cast<int>(digits.superzahl) + 1});
      last = LastDraw{};
      return;
    }
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) run.countKey(p, (keys >> (kByteBits * p)) & (kLaneKeys - 1));
    if (--run.untilFlush == 0) run.flushKeys();
    last.keys = keys;
    last.evaluated = true;
    ++draw;
  };
  playRun<RandomDraws>(lanes, count, counted, run, result, one);
}

template <int Players, int Words, bool RandomDraws>
void DrawBatch::playPartial(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                            DrawResult& result) const {
  const int words = Words > 0 ? Words : words_;
  const int stride = Players * words;
  // Without rows that name a position twice, a player with fewer than three
  // drawn tip numbers wins in no row: his words are skipped, which most
  // draws do for most players.
  const bool skip = !repeats_;
  const std::uint64_t* rowLanes = rowLanes_.data();
  DrawRun run;
  run.draw = firstDraw;
  DrawCounts& counts = run.counts;
  LastDraw& last = run.last;
  Count& draw = run.draw;
  std::array<int, 7> slots{};
  if constexpr (!RandomDraws) {
    const auto six = typedSlots(run_);
    std::copy(six.begin(), six.end(), slots.begin());
    slots[6] = run_.L_LOTTO_ZAHL(7) & (kNumberSlots - 1);
  }
  std::uint64_t& lastWord = run.lastWord;
  auto one = [&] {
    DrawDigits digits;
    DrawMasks masks;
    if constexpr (RandomDraws) {
      lastWord = nextWord(lanes, digits);
      masks = masksOf(digits);
      std::size_t k = 0;
      for (std::uint64_t six = masks.six; six != 0; six &= six - 1) slots[k++] = std::countr_zero(six) + 1;
      slots[6] = static_cast<int>(digits.bonus) + 1;
      for (const int slot : slots) ++counts.frequencies[static_cast<std::size_t>(slot)];
      last.drawn = true;
    }
    std::uint64_t tipHits = 0;
    if (skip)
      for (std::size_t k = 0; k < 6; ++k) tipHits += tipLanes_[static_cast<std::size_t>(slots[k])];
    std::uint64_t rare = 0;
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      if (skip && ((tipHits >> (kByteBits * p)) & kByteMask) < kFewestWinningHits) continue;
      rare |= countRows<Words>(rowLanes + static_cast<std::ptrdiff_t>(p) * words, words, stride, slots,
                               counted[static_cast<std::size_t>(p)], counts.rows[p]);
    }
    last.evaluated = true;
    if (rare != 0) [[unlikely]] {
      result.rare.push_back({draw, RandomDraws ? lastWord : 0, 0, masks, static_cast<int>(digits.superzahl) + 1});
      last = LastDraw{};
    }
    ++draw;
  };
  playRun<RandomDraws>(lanes, count, counted, run, result, one);
}

// Random draws one by one looked up in the table: a player's entry only
// where he has drawn enough of his tip numbers for a row to count.
template <int Players>
void DrawBatch::playPartialTable(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                                 DrawResult& result) const {
  DrawRun run;
  run.draw = firstDraw;
  DrawCounts& counts = run.counts;
  LastDraw& last = run.last;
  const PartialTable& table = *table_;
  auto one = [&] {
    DrawDigits digits;
    run.lastWord = nextWord(lanes, digits);
    const DrawMasks masks = masksOf(digits);
    std::uint64_t tipHits = 0, patterns = 0;
    for (std::uint64_t six = masks.six; six != 0; six &= six - 1) {
      const auto number = static_cast<std::size_t>(std::countr_zero(six)) + 1;
      ++counts.frequencies[number];
      tipHits += tipLanes_[number];
      patterns |= patternLanes_[number];
    }
    ++counts.frequencies[digits.bonus + 1];
    last.drawn = true;
    bool booked = false;
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      const PartialTable::Player& player = table.players[static_cast<std::size_t>(p)];
      if (static_cast<int>((tipHits >> (kByteBits * p)) & kByteMask) < player.fewestCounted) continue;
      const std::size_t at =
          ((patterns >> (kPatternBits * p)) & kPatternMask) * static_cast<std::size_t>(player.stride) +
          player.bonusPosition[digits.bonus];
      const std::uint64_t entry = player.entries[at];
      RowTally& rows = counts.rows[p];
      rows.threes += (entry >> kThreesShift) & kTableFieldMask;
      rows.threesBonus += (entry >> kThreesBonusShift) & kTableFieldMask;
      rows.fours += (entry >> kFoursShift) & kTableFieldMask;
      if ((entry & kRareBit) != 0) [[unlikely]] {
        const BigRows big = bigRows(player.bigEntries[at], counted[static_cast<std::size_t>(p)]);
        rows.fives += big.fives;
        rows.fivesBonus += big.fivesBonus;
        booked |= big.booked;
      }
    }
    last.evaluated = true;
    if (booked) [[unlikely]] {
      result.rare.push_back({run.draw, run.lastWord, 0, masks, static_cast<int>(digits.superzahl) + 1});
      last = LastDraw{};
    }
    ++run.draw;
  };
  playRun<true>(lanes, count, counted, run, result, one);
}

}  // namespace lotto
