#include "simulation/draw_batch.h"

#include <utility>

#include "simulation/hit_masks.h"

namespace lotto {
namespace {

// The lanes: a byte per player, a nibble per partial row.
constexpr int kByteBits = 8;
constexpr int kNibbleBits = 4;
constexpr std::uint64_t kByteMask = 0xFF;
constexpr std::uint64_t kNibbleMask = 0xF;
constexpr std::uint64_t kBytes = 0x0101010101010101ULL;    // the lowest bit of every byte
constexpr std::uint64_t kNibbles = 0x1111111111111111ULL;  // the lowest bit of every nibble
static_assert(kMaxPlayers * kByteBits <= 64, "a byte lane per player in a word");
static_assert(kRowsPerWord * kNibbleBits < 64, "a nibble lane per row in a word, the top one empty");
static_assert(2 * kMostHits + 1 < kLaneKeys, "a lane key 2 T + Z for every count of hits");
static_assert(kMostHits < (1 << kNibbleBits), "a row's hits in its nibble");
constexpr int kNoNumber = kNumberSlots;            // a slot whose lanes are all empty
constexpr Count kMostBatchDraws = Count{1} << 30;  // within the range of a batch's counters

// Lanes of a byte per player holding hits 0..6: those with at least `hits`.
constexpr std::uint64_t bytesAtLeast(std::uint64_t lanes, int hits) {
  // Adding 8 - hits carries into bit 3 of each byte exactly when it holds hits or more.
  return (lanes + (8 - hits) * kBytes) & (8 * kBytes);
}

constexpr int laneKey(int hits, bool bonus) { return 2 * hits + (bonus ? 1 : 0); }

// The slots of the six numbers in L_LOTTO_ZAHL, each number once.
std::array<int, 6> typedSlots(const GameState& state) {
  std::array<int, 6> slots{};
  std::uint64_t seen = 0;
  for (int k = 1; k <= 6; ++k) {
    const int slot = state.L_LOTTO_ZAHL(k) & (kNumberSlots - 1);
    slots[static_cast<std::size_t>(k - 1)] = (seen >> slot) & 1 ? kNoNumber : slot;
    seen |= std::uint64_t{1} << slot;
  }
  return slots;
}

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
      // Outside 6..13 numbers P_GEWINN_BERECHNUNG leaves the class amount.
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
      dispatch<false>(unused, 1, piece.firstDraw, result_);
      if (result_.rare.empty()) {
        result_.counts = repeated(result_.counts, piece.count);
        result_.lastDraw += piece.count - 1;
      } else if (piece.count > 1) {
        result_.rare.clear();
        dispatch<false>(unused, piece.count, piece.firstDraw, result_);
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
  Random random = piece.start;
  result.rare.clear();
  result.failure = nullptr;
  try {
    dispatch<true>(random, piece.count, piece.firstDraw, result);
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
    const bool won = bytesAtLeast(hits, kFewestWinningHits) != 0;
    last.winKeys = won ? keys : last.winKeys;
    last.won |= won;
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
    std::uint64_t rare = 0, lastHits = 0, lastBonus = 0;
#pragma GCC unroll 4
    for (int p = 0; p < Players; ++p) {
      if (skip && ((tipHits >> (kByteBits * p)) & kByteMask) < kFewestWinningHits) {
        lastHits = lastBonus = 0;
        continue;
      }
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
        lastHits = hits;
        lastBonus = bonusNamings;
      }
    }
    last.rowHits = lastHits;
    last.rowBonus = lastBonus;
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

namespace {

Count& classCounter(GameState& state, WinClass winClass, int player) {
  switch (winClass) {
    case WinClass::kThree:
      return state.L_DREI(player);
    case WinClass::kThreeBonus:
      return state.L_DREIZ(player);
    case WinClass::kFour:
      return state.L_VIER(player);
    case WinClass::kFive:
      return state.L_FUENF(player);
    case WinClass::kFiveBonus:
      return state.L_FUENFZ(player);
    case WinClass::kSix:
      return state.L_SECHS(player);
    case WinClass::kSixSuper:
      break;
  }
  return state.L_SECHSS(player);
}

}  // namespace

namespace {

// The entries a booking wrote into a history after the counter `before`.
void clearEntries(Table2<std::int64_t>& history, const Array1<Count, kMaxPlayers>& before,
                  const Array1<Count, kMaxPlayers>& after) {
  for (int p = 1; p <= kMaxPlayers; ++p)
    for (Count k = before(p) + 1; k <= std::min<Count>(after(p), history.columns()); ++k)
      if (history.contains(p, static_cast<int>(k))) history(p, static_cast<int>(k)) = 0;
}

// What booking a big win changes but its work variables, to take back a
// booking that failed half way.
struct BigWinBooking {
  explicit BigWinBooking(const GameState& state)
      : fives(state.L_FUENF),
        fivesBonus(state.L_FUENFZ),
        sixes(state.L_SECHS),
        sixesSuper(state.L_SECHSS),
        winnings(state.D_GEWINN),
        numbers(state.L_LOTTO_ZAHL),
        superzahl(state.L_SUPERZAHL) {}
  void restore(GameState& state) const {
    clearEntries(state.L_FUENFER, fives, state.L_FUENF);
    clearEntries(state.L_FUENFERZ, fivesBonus, state.L_FUENFZ);
    clearEntries(state.L_SECHSER, sixes, state.L_SECHS);
    clearEntries(state.L_SECHSERS, sixesSuper, state.L_SECHSS);
    state.L_FUENF = fives;
    state.L_FUENFZ = fivesBonus;
    state.L_SECHS = sixes;
    state.L_SECHSS = sixesSuper;
    state.D_GEWINN = winnings;
    state.L_LOTTO_ZAHL = numbers;
    state.L_SUPERZAHL = superzahl;
  }

  Array1<Count, kMaxPlayers> fives;
  Array1<Count, kMaxPlayers> fivesBonus;
  Array1<Count, kMaxPlayers> sixes;
  Array1<Count, kMaxPlayers> sixesSuper;
  decltype(GameState::D_GEWINN) winnings;
  decltype(GameState::L_LOTTO_ZAHL) numbers;
  decltype(GameState::L_SUPERZAHL) superzahl;
};

}  // namespace

Count DrawBatch::merge(DrawResult& result, const DrawPiece& piece, bool random) {
  if (result.failure) {
    result.end = piece.start;
    return 0;
  }
  for (const RareDraw& rare : result.rare) {
    const Count booked = rare.draw - piece.firstDraw;  // before it
    const BigWinBooking before(game_);
    try {
      game_.L_ZIEHUNG = rare.draw;
      if (watch_) watch_->before();
      bookRare(rare);
    } catch (...) {
      before.restore(game_);
      result.failure = std::current_exception();
      return endAfter(result, piece, random, booked);
    }
    try {
      if (watch_ && watch_->after()) return endAfter(result, piece, random, booked + 1);
    } catch (...) {
      result.failure = std::current_exception();
      return endAfter(result, piece, random, booked + 1);
    }
  }
  addCounts(result.counts);
  writeLast(result.last, result.lastDraw);
  return piece.count;
}

// The piece ends after `booked` draws, whose big wins are booked: the common
// classes of those draws, played once more into `result`, whose big wins
// are known to fit in it.
Count DrawBatch::endAfter(DrawResult& result, const DrawPiece& piece, bool random, Count booked) {
  Random replay = piece.start;
  result.rare.clear();
  if (random)
    dispatch<true>(replay, booked, piece.firstDraw, result);
  else
    dispatch<false>(replay, booked, piece.firstDraw, result);
  addCounts(result.counts);
  // Numbers of the last draw if it was not a big win, which left its own.
  writeLast(result.last, piece.firstDraw + booked - 1);
  result.end = replay;
  return booked;
}

void DrawBatch::bookRare(const RareDraw& rare) {
  Lotto& game = game_;
  if (rare.last.drawn) writeDraw(game, rare.last.draw);
  if (full_) {
    game.L_TREFFER.renew();
    for (int p = 1; p <= players_; ++p)
      game.L_TREFFER(p) = static_cast<std::int32_t>((rare.hits >> (kByteBits * (p - 1))) & kByteMask);
    game.L_DURCHGANG = 0;
    game.L_SPIELER = 0;
    game.P_AUSWERTUNG();
    return;
  }
  bookRareRows();
  // The work variables as the last row of the draw leaves them.
  LastDraw rows = rare.last;
  rows.drawn = false;
  writeLast(rows, rare.draw);
}

void DrawBatch::addCounts(const DrawCounts& counts) {
  Lotto& game = game_;
  for (int number = 1; number <= 49; ++number)
    game.L_GEZ_LOTTO_ZAHLEN(number) += counts.frequencies[static_cast<std::size_t>(number)];
  bool searched = false;
  for (int p = 1; p <= players_; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    std::int64_t winnings = 0;
    if (full_) {
      for (const int key : commonKeys_) {
        const Count draws = counts.keys[i][static_cast<std::size_t>(key)];
        classCounter(game, static_cast<WinClass>(fullClass_[static_cast<std::size_t>(key)]), p) += draws;
        winnings += draws * fullWin_[static_cast<std::size_t>(key)];
      }
    } else {
      const Count plain = counts.threes[i] - counts.threesBonus[i];
      game.L_DREI(p) += plain;
      game.L_DREIZ(p) += counts.threesBonus[i];
      game.L_VIER(p) += counts.fours[i];
      winnings = plain * classAmount(WinClass::kThree) + counts.threesBonus[i] * classAmount(WinClass::kThreeBonus) +
                 counts.fours[i] * classAmount(WinClass::kFour);
      searched |= counts.threes[i] != 0;
    }
    if (winnings != 0) game.D_GEWINN(p) += static_cast<double>(winnings);
  }
  if (searched) {  // as P_ZUSATZ_ZAHL leaves them
    game.L_Z_T_Z = 0;
    game.L_Z = 0;
  }
}

// The draw number, the numbers and the work variables as booking the last
// draw leaves them.
void DrawBatch::writeLast(const LastDraw& last, Count draw) {
  Lotto& game = game_;
  game.L_ZIEHUNG = draw;
  if (last.drawn) writeDraw(game, last.draw);
  if (!last.evaluated) return;
  if (full_) {
    game.L_TREFFER.renew();
    for (int p = 1; p <= players_; ++p) {
      const auto key = static_cast<std::size_t>((last.keys >> (kByteBits * (p - 1))) & (kLaneKeys - 1));
      game.L_TREFFER(p) = static_cast<std::int32_t>((key >> 1) & 7);
      const auto winKey = static_cast<std::size_t>((last.winKeys >> (kByteBits * (p - 1))) & (kLaneKeys - 1));
      if (last.won && fullClass_[winKey] >= 0) game.L_GEWINN_HOEHE = fullWin_[winKey];
    }
    game.L_DURCHGANG = 0;
    game.L_ZUSATZZAHL = 0;
    game.L_RAUS = 0;
    game.L_SPIELER = 0;
    game.L_MENGE = 0;
    return;
  }
  if (rows_ > 0 && players_ > 0) {
    // What P_GEWINN_BERECHNUNG leaves for the last row of the last player.
    const int lane = kNibbleBits * ((rows_ - 1) % kRowsPerWord);
    const int hits = static_cast<int>((last.rowHits >> lane) & kNibbleMask);
    const bool bonus = ((last.rowBonus >> lane) & kNibbleMask) != 0;
    assert(hits <= kMostHits);
    const BestClass best = bestClass(hits, bonus, players_ == game.L_SUPERZAHL);
    game.L_GEWINN_HOEHE = best.wins ? classAmount(best.winClass) : 0;
    game.L_ZUSATZZAHL = (hits == 3 || hits == 5) && bonus ? 1 : 0;
    game.L_TREFFER.renew();
  }
  game.L_Z_R = rows_;
  game.L_DURCHGANG = 0;
  game.L_SPIELER = 0;
}

// The rows of five and six hits of the draw in L_LOTTO_ZAHL, rows first, as
// P_GEWINN_BERECHNUNG books them.
void DrawBatch::bookRareRows() {
  Lotto& game = game_;
  const auto slots = typedSlots(game);
  const int stride = players_ * words_;
  rareRows_.clear();
  for (int p = 0; p < players_; ++p)
    for (int w = 0; w < words_; ++w) {
      std::uint64_t hits = 0;
      for (const int slot : slots) hits += rowLanes_[static_cast<std::size_t>(slot * stride + p * words_ + w)];
      // Five hits and more: 101 and 110.
      std::uint64_t rare = (hits >> 2) & ((hits >> 1) | hits) & kNibbles;
      for (; rare != 0; rare &= rare - 1) {
        const int lane = std::countr_zero(rare) / kNibbleBits;
        rareRows_.push_back((w * kRowsPerWord + lane) * kMaxPlayers + p);
      }
    }
  std::sort(rareRows_.begin(), rareRows_.end());
  for (const std::int32_t entry : rareRows_) {
    const int row = entry / kMaxPlayers, p = entry % kMaxPlayers;
    std::uint64_t hits = 0;
    for (const int slot : slots)
      hits += rowLanes_[static_cast<std::size_t>(slot * stride + p * words_ + row / kRowsPerWord)];
    game.L_Z_R = row + 1;
    game.L_SPIELER = p + 1;
    game.L_TREFFER(p + 1) = static_cast<std::int32_t>((hits >> (kNibbleBits * (row % kRowsPerWord))) & kNibbleMask);
    game.P_GEWINN_BERECHNUNG();
    game.L_TREFFER(p + 1) = 0;
  }
}

}  // namespace lotto
