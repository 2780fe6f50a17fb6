#include "simulation/partial_table.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "simulation/lanes.h"

namespace lotto {
namespace {

constexpr std::uint64_t kDrawableNumbers = ((std::uint64_t{1} << 49) - 1) << 1;  // bits 1..49
constexpr std::size_t kMostTableRows = std::size_t{1} << kTableFieldBits;

// Walks one player's patterns of at most six drawn tips, each one tip more
// than the pattern it comes from, so that the rows' hits of a pattern are
// one lane addition per word away from those of the one before.
class PatternWalk {
 public:
  PatternWalk(const HitMasks& masks, int player, PartialTable::Player& table);
  // Mostly popcounts: built with POPCNT as well, as the kernels are, and
  // taken where the CPU level has it.
  void walk(CpuLevel level) {
    if (level == CpuLevel::kBaseline)
      walkFrom(0, 0, 0);
    else
      walkWithPopcnt(0, 0, 0);
  }

 private:
  // The entries of the pattern, then the walk on from each pattern of one
  // more tip through `Next`.
  template <void (PatternWalk::*Next)(std::uint64_t, int, int)>
  void step(std::uint64_t pattern, int from, int drawn);
  void walkFrom(std::uint64_t pattern, int from, int drawn) { step<&PatternWalk::walkFrom>(pattern, from, drawn); }
  [[gnu::target("popcnt")]] void walkWithPopcnt(std::uint64_t pattern, int from, int drawn) {
    step<&PatternWalk::walkWithPopcnt>(pattern, from, drawn);
  }

  PartialTable::Player& table_;
  int tipCount_ = 0;
  std::size_t words_ = 0;
  std::vector<std::uint64_t> lanes_;  // [position * words + word]: a nibble per row, its namings of the position
  std::vector<std::uint64_t> names_;  // [position * words + word]: a nibble's lowest bit per row naming the position
  // Of the pattern walked: the words with rows of 3 hits, and of 5.
  std::vector<std::pair<std::size_t, std::uint64_t>> threes_, fives_;
  std::vector<std::uint64_t> hits_;  // [drawn tips * words + word]: a nibble per row, its hits of the pattern
};

PatternWalk::PatternWalk(const HitMasks& masks, int player, PartialTable::Player& table)
    : table_(table),
      tipCount_(std::popcount(table.tips)),
      words_((masks.rows.size() + kRowsPerWord - 1) / kRowsPerWord),
      lanes_(static_cast<std::size_t>(tipCount_) * words_),
      names_(lanes_.size()),
      hits_((kMostHits + 1) * words_) {
  const auto p = static_cast<std::size_t>(player);
  // A row's numbers as positions among the tips; those outside 1..49 are no tips.
  auto positions = [&](NumberMask numbers) { return drawnPattern(numbers >> 1, table.tips); };
  for (std::size_t r = 0; r < masks.rows.size(); ++r) {
    const RowMasks& row = masks.rows[r];
    // makeHitMasks names tip numbers only, and at most six times a row.
    assert((row.named[p] & kDrawableNumbers & ~(table.tips << 1)) == 0);
    const std::size_t word = r / kRowsPerWord;
    const std::uint64_t nibble = std::uint64_t{1} << (kNibbleBits * (r % kRowsPerWord));
    [[maybe_unused]] int namings = 0;
    auto count = [&](std::uint64_t named) {
      namings += std::popcount(named);
      for (; named != 0; named &= named - 1)
        lanes_[static_cast<std::size_t>(std::countr_zero(named)) * words_ + word] += nibble;
    };
    const std::uint64_t named = positions(row.named[p]);
    count(named);
    if (row.repeated >= 0)
      for (const auto& layer : masks.repeats[static_cast<std::size_t>(row.repeated)]) count(positions(layer[p]));
    // The repeat layers only name numbers of `named` once more.
    for (std::uint64_t rest = named; rest != 0; rest &= rest - 1)
      names_[static_cast<std::size_t>(std::countr_zero(rest)) * words_ + word] |= nibble;
    assert(namings <= kMostHits);
  }
}

// Inlined into each walk, so that its popcounts are built for that walk's target.
template <void (PatternWalk::*Next)(std::uint64_t, int, int)>
[[gnu::always_inline]] inline void PatternWalk::step(std::uint64_t pattern, int from, int drawn) {
  const std::uint64_t* hits = hits_.data() + static_cast<std::size_t>(drawn) * words_;
  std::uint64_t threes = 0, fours = 0, fives = 0, sixes = 0;
  threes_.clear();
  fives_.clear();
  for (std::size_t w = 0; w < words_; ++w) {
    // A nibble's hits 0..6 in three bits, as the row kernel reads them.
    const std::uint64_t one = hits[w] & kNibbles, two = (hits[w] >> 1) & kNibbles, four = (hits[w] >> 2) & kNibbles;
    const std::uint64_t three = one & two & ~four, five = four & one & ~two;
    if (three != 0) threes_.emplace_back(w, three);
    if (five != 0) fives_.emplace_back(w, five);
    threes += static_cast<std::uint64_t>(std::popcount(three));
    fours += static_cast<std::uint64_t>(std::popcount(four & ~(one | two)));
    fives += static_cast<std::uint64_t>(std::popcount(five));
    sixes += static_cast<std::uint64_t>(std::popcount(four & two & ~one));
  }
  const std::uint64_t common = threes << kThreesShift | fours << kFoursShift | (fives + sixes != 0 ? kRareBit : 0);
  const std::uint64_t big = fives << kFivesShift | sixes << kSixesShift;
  const std::uint64_t at = pattern * static_cast<std::uint64_t>(table_.stride);
  std::uint64_t* entries = table_.entries.data() + at;
  std::uint64_t* bigEntries = table_.bigEntries.data() + at;
  // A bonus number that is no tip is named by no row.
  entries[tipCount_] = common;
  bigEntries[tipCount_] = big;
  for (int b = 0; b < tipCount_; ++b) {
    if (((pattern >> b) & 1) != 0) continue;
    // The rows of three and of five hits count the bonus number, where they name it at all.
    const std::uint64_t* names = names_.data() + static_cast<std::size_t>(b) * words_;
    auto named = [&](const std::vector<std::pair<std::size_t, std::uint64_t>>& words) {
      std::uint64_t rows = 0;
      for (const auto& [w, lanes] : words) rows += static_cast<std::uint64_t>(std::popcount(lanes & names[w]));
      return rows;
    };
    entries[b] = common | named(threes_) << kThreesBonusShift;
    bigEntries[b] = big | named(fives_) << kFivesBonusShift;
  }

  if (drawn == kMostHits) return;
  std::uint64_t* next = hits_.data() + static_cast<std::size_t>(drawn + 1) * words_;
  for (int position = from; position < tipCount_; ++position) {
    const std::uint64_t* lanes = lanes_.data() + static_cast<std::size_t>(position) * words_;
    for (std::size_t w = 0; w < words_; ++w) next[w] = hits[w] + lanes[w];
    (this->*Next)(pattern | std::uint64_t{1} << position, position + 1, drawn + 1);
  }
}

}  // namespace

std::optional<PartialTable> makePartialTable(const HitMasks& masks, CpuLevel level) {
  const std::size_t rows = masks.rows.size();
  if (rows >= kMostTableRows) return std::nullopt;
  PartialTable table;
  table.playerCount = masks.players;
  for (int p = 0; p < masks.players; ++p) {
    const std::uint64_t tips = (masks.tips[static_cast<std::size_t>(p)] & kDrawableNumbers) >> 1;
    if (std::popcount(tips) > kMostTableTips) return std::nullopt;
    auto& player = table.players[static_cast<std::size_t>(p)];
    player.tips = tips;
    player.stride = std::popcount(tips) + 1;
    for (std::size_t number0 = 0; number0 < player.bonusPosition.size(); ++number0)
      player.bonusPosition[number0] = static_cast<std::uint8_t>(
          (tips >> number0) & 1 ? std::popcount(tips & ((std::uint64_t{1} << number0) - 1)) : std::popcount(tips));
  }
  for (int p = 0; p < masks.players; ++p) {
    auto& player = table.players[static_cast<std::size_t>(p)];
    player.entries.assign((std::size_t{1} << std::popcount(player.tips)) * static_cast<std::size_t>(player.stride), 0);
    player.bigEntries.assign(player.entries.size(), 0);
    PatternWalk(masks, p, player).walk(level);
    for (std::size_t i = 0; i < player.entries.size(); ++i) {
      const int drawn = std::popcount(i / static_cast<std::size_t>(player.stride));
      if (player.entries[i] != 0) player.fewestCounted = std::min(player.fewestCounted, drawn);
      if ((player.entries[i] & kRareBit) != 0) player.fewestRare = std::min(player.fewestRare, drawn);
    }
  }
  // A field grows by at most the rows a draw; fewer than 2^21 rows leave room for one draw at least.
  table.flushDraws = static_cast<Count>(kTableFieldMask / std::max<std::size_t>(rows, 1));
  return table;
}

}  // namespace lotto
