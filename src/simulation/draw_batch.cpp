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
  for (auto* tally : {&all.threes, &all.threesBonus, &all.fours})
    for (Count& rows : *tally) rows *= times;
  for (auto& drawn : all.frequencies) drawn *= static_cast<std::uint32_t>(times);
  return all;
}

}  // namespace

DrawBatch::DrawBatch(Lotto& game, DrawStream* stream, const BigWinWatch* watch)
    : game_(game), stream_(stream), watch_(watch) {
  const HitMasks masks = makeHitMasks(game);
  players_ = masks.players;
  assert(players_ >= 0 && players_ <= kMaxPlayers);
  full_ = game.C_VOLL_SYS == 1;
  for (int slot = 0; slot < kNumberSlots; ++slot)
    for (int p = 0; p < players_; ++p)
      tipLanes_[static_cast<std::size_t>(slot)] |= ((masks.tips[static_cast<std::size_t>(p)] >> slot) & 1)
                                                   << (kByteBits * p);

  const int n = game.L_MENGE_SY_ZAHLEN;
  const bool ruled = n >= kFullSystemMin && n <= kFullSystemMax;
  fullClass_.fill(-1);
  // The common classes: the Superzahl counts only with six hits, which
  // are booked one by one.
  for (int hits = 0; hits <= kMostHits; ++hits)
    for (const bool bonus : {false, true}) {
      const BestClass best = bestClass(hits, bonus, false);
      if (!best.wins || best.winClass >= WinClass::kFive) continue;
      const auto key = static_cast<std::size_t>(laneKey(hits, bonus));
      // Outside 6..13 numbers a full system wins the class amount once.
      const FullSystemRule rule = ruled ? fullSystemRule(n, hits, bonus) : FullSystemRule{1, 0};
      fullWin_[key] = classAmount(best.winClass) * rule.rows + rule.addend;
      fullClass_[key] = static_cast<std::int8_t>(best.winClass);
      mostWin_ = std::max(mostWin_, fullWin_[key]);
      commonKeys_.push_back(static_cast<int>(key));
    }

  if (full_) return;
  rows_ = static_cast<int>(masks.rows.size());
  words_ = (rows_ + kRowsPerWord - 1) / kRowsPerWord;
  repeats_ = !masks.repeats.empty();
  mostWin_ = classAmount(WinClass::kFour) * rows_;
  const int stride = players_ * words_;
  rowLanes_.assign(static_cast<std::size_t>((kNumberSlots + 1) * stride), 0);
  for (int r = 0; r < rows_; ++r) {
    const RowMasks& row = masks.rows[static_cast<std::size_t>(r)];
    for (int p = 0; p < players_; ++p)
      for (int slot = 0; slot < kNumberSlots; ++slot) {
        // How often the row counts the number: once per naming of its position.
        std::uint64_t namings = (row.named[static_cast<std::size_t>(p)] >> slot) & 1;
        if (row.repeated >= 0)
          for (const auto& layer : masks.repeats[static_cast<std::size_t>(row.repeated)])
            namings += (layer[static_cast<std::size_t>(p)] >> slot) & 1;
        rowLanes_[static_cast<std::size_t>(slot * stride + p * words_ + r / kRowsPerWord)] +=
            namings << (kNibbleBits * (r % kRowsPerWord));
      }
  }
}

void DrawBatch::play(Count count, bool random) {
  assert(count >= 0 && (!random || stream_ != nullptr));
  Random unused(0);
  while (count > 0) {
    DrawPiece piece{unused, exactDraws(count), game_.L_ZIEHUNG};
    if (random) {
      stream_->refill();
      piece = {stream_->current, std::min(piece.count, stream_->left), game_.L_ZIEHUNG};
      playPiece(piece, result_);
    } else {
      // A typed draw is the same every week: unless it wins big, one
      // played stands for all of them.
      result_.rare.clear();
      playDraws(false, unused, 1, piece.firstDraw, result_);
      if (result_.rare.empty()) {
        result_.counts = repeated(result_.counts, piece.count);
        result_.lastDraw += piece.count - 1;
      } else if (piece.count > 1) {
        result_.rare.clear();
        playDraws(false, unused, piece.count, piece.firstDraw, result_);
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
    if (count > 0) ++game_.L_ZIEHUNG;
  }
}

void DrawBatch::playPiece(const DrawPiece& piece, DrawResult& result) const {
  // A piece lies in one chunk of the stream.
  assert(piece.count >= 0 && piece.count <= kChunkDraws);
  Random random = piece.start;
  result.rare.clear();
  result.failure = nullptr;
  try {
    playDraws(true, random, piece.count, piece.firstDraw, result);
    if (silentWins_.silent) findWins(result);
  } catch (...) {
    result.failure = std::current_exception();
  }
  result.end = random;
}

// So many draws that every player's winnings stay exact when their sum is
// added at once; one at a time beyond that, as when booked draw by draw
// (a partial system then adds the rows of a draw at once, which differs from
// adding them one by one only when the winnings are past 2^53 DM).
Count DrawBatch::exactDraws(Count count) const {
  Count draws = std::min(count, kMostBatchDraws);
  if (mostWin_ == 0) return draws;
  for (int p = 1; p <= players_; ++p) {
    const double room = (kExactWinnings - game_.D_GEWINN(p)) / mostWin_;
    draws = room < static_cast<double>(draws) ? static_cast<Count>(std::max(room, 1.0)) : draws;
  }
  return draws;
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

void DrawBatch::playDraws(bool random, Random& stream, Count count, Count firstDraw, DrawResult& result) const {
  // The lane-key counters of a batch hold this many draws.
  assert(count >= 0 && count <= kMostBatchDraws);
  if (random)
    dispatch<true>(stream, count, firstDraw, result);
  else
    dispatch<false>(stream, count, firstDraw, result);
}

template <bool RandomDraws>
void DrawBatch::dispatch(Random& random, Count count, Count firstDraw, DrawResult& result) const {
  withPlayers(players_, [&]<int Players>() {
    if (full_)
      playFull<Players, RandomDraws>(random, count, firstDraw, result);
    else
      playPartialFor<Players, RandomDraws>(random, count, firstDraw, result);
  });
}

template <int Players, bool RandomDraws>
void DrawBatch::playPartialFor(Random& random, Count count, Count firstDraw, DrawResult& result) const {
  // Small systems unroll over their words.
  switch (words_) {
    case 1:
      return playPartial<Players, 1, RandomDraws>(random, count, firstDraw, result);
    case 2:
      return playPartial<Players, 2, RandomDraws>(random, count, firstDraw, result);
    case 3:
      return playPartial<Players, 3, RandomDraws>(random, count, firstDraw, result);
    case 4:
      return playPartial<Players, 4, RandomDraws>(random, count, firstDraw, result);
    default:
      return playPartial<Players, 0, RandomDraws>(random, count, firstDraw, result);
  }
}

// Each kernel is built twice: with POPCNT, and for the amd64 CPUs without
// it; the loader picks the one the CPU runs.
template <int Players, bool RandomDraws>
[[gnu::target_clones("popcnt", "default")]] void DrawBatch::playFull(Random& stream, Count count, Count firstDraw,
                                                                     DrawResult& result) const {
  Random random = stream;  // in registers while the draws last
  DrawCounts counts;
  LastDraw last;
  Count draw = firstDraw;
  std::uint64_t typedHits = 0, typedKeys = 0;
  if constexpr (!RandomDraws) {
    for (const int slot : typedSlots(game_)) typedHits += tipLanes_[static_cast<std::size_t>(slot)];
    typedKeys = 2 * typedHits + tipLanes_[static_cast<std::size_t>(game_.L_LOTTO_ZAHL(7) & (kNumberSlots - 1))];
  }
  for (Count i = 0; i < count; ++i, ++draw) {
    std::uint64_t hits = typedHits, keys = typedKeys;
    if constexpr (RandomDraws) {
      last.draw = drawFrom(random);
      const auto& numbers = last.draw.numbers;
      hits = 0;
#pragma GCC unroll 6
      for (std::size_t k = 0; k < 6; ++k) {
        ++counts.frequencies[numbers[k]];
        hits += tipLanes_[numbers[k]];
      }
      ++counts.frequencies[numbers[6]];
      keys = 2 * hits + tipLanes_[numbers[6]];
      last.drawn = true;
    }
    if (bytesAtLeast(hits, 5) != 0) [[unlikely]] {
      result.rare.push_back({draw, last, hits});
      last = LastDraw{};
      continue;
    }
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) ++counts.keys[p][(keys >> (kByteBits * p)) & (kLaneKeys - 1)];
    last.keys = keys;
    last.evaluated = true;
  }
  result.counts = counts;
  result.last = last;
  result.lastDraw = draw - 1;
  stream = random;
}

template <int Players, int Words, bool RandomDraws>
[[gnu::target_clones("popcnt", "default")]] void DrawBatch::playPartial(Random& stream, Count count, Count firstDraw,
                                                                        DrawResult& result) const {
  Random random = stream;  // in registers while the draws last
  const int words = Words > 0 ? Words : words_;
  const int stride = Players * words;
  // Without rows that name a position twice, a player with fewer than three
  // drawn tip numbers wins in no row: his words are skipped, which most
  // draws do for most players.
  const bool skip = !repeats_;
  const std::uint64_t* lanes = rowLanes_.data();
  DrawCounts counts;
  // Kept apart from the counts, so that they stay in registers.
  std::array<Count, kMaxPlayers> threes{}, threesBonus{}, fours{};
  LastDraw last;
  Count draw = firstDraw;
  std::array<int, 7> slots{};
  if constexpr (!RandomDraws) {
    const auto six = typedSlots(game_);
    std::copy(six.begin(), six.end(), slots.begin());
    slots[6] = game_.L_LOTTO_ZAHL(7) & (kNumberSlots - 1);
  }
  for (Count i = 0; i < count; ++i, ++draw) {
    if constexpr (RandomDraws) {
      last.draw = drawFrom(random);
#pragma GCC unroll 7
      for (std::size_t k = 0; k < 7; ++k) {
        slots[k] = last.draw.numbers[k];
        ++counts.frequencies[last.draw.numbers[k]];
      }
      last.drawn = true;
    }
    std::uint64_t tipHits = 0;
    if (skip)
      for (std::size_t k = 0; k < 6; ++k) tipHits += tipLanes_[static_cast<std::size_t>(slots[k])];
    std::uint64_t rare = 0;
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      if (skip && ((tipHits >> (kByteBits * p)) & kByteMask) < kFewestWinningHits) continue;
      const std::uint64_t* base = lanes + p * words;
#pragma GCC unroll 4
      for (int w = 0; w < words; ++w) {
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
        threes[p] += std::popcount(three);
        threesBonus[p] += std::popcount(three & bonus);
        fours[p] += std::popcount(four & ~(one | two));
        rare |= four & (one | two);
      }
    }
    last.evaluated = true;
    if (rare != 0) [[unlikely]] {
      result.rare.push_back({draw, last, 0});
      last = LastDraw{};
    }
  }
  counts.threes = threes;
  counts.threesBonus = threesBonus;
  counts.fours = fours;
  result.counts = counts;
  result.last = last;
  result.lastDraw = draw - 1;
  stream = random;
}

}  // namespace lotto
