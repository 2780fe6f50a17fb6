// The results of a batch's draws into the game, in draw order: the big wins
// booked one by one as the procedures book them, each win told to the one
// who sounds its signal, or with the sound off only counted; the common
// classes added at once.
#include <algorithm>
#include <utility>

#include "game/class_ledger.h"
#include "simulation/booking.h"
#include "simulation/draw_batch.h"
#include "simulation/lanes.h"

namespace lotto {
namespace {

// Whether a partial row of `hits` for player p + 1 is of a class counted.
bool countsRow(const CountedBig& counted, int p, int hits, bool bonus) {
  const BestClass best = bestClass(hits, bonus, false);
  return best.wins && ((counted[static_cast<std::size_t>(p)] >> static_cast<int>(best.winClass)) & 1) != 0;
}

// What booking a big win changes besides the draw number and the hits, to
// take back a booking that failed half way: the other players' common
// classes of that draw too.
struct BigWinBooking {
  BigWinBooking(const Results& results, const Run& run)
      : counters(ClassLedger::counters(results)),
        winnings(results.D_GEWINN),
        numbers(run.L_LOTTO_ZAHL),
        superzahl(run.L_SUPERZAHL),
        hits(run.L_TREFFER) {}
  void restore(Results& results, Run& run) const {
    ClassLedger::restore(results, counters);
    results.D_GEWINN = winnings;
    run.L_LOTTO_ZAHL = numbers;
    run.L_SUPERZAHL = superzahl;
    run.L_TREFFER = hits;
  }

  ClassLedger::Counters counters;
  decltype(Results::D_GEWINN) winnings;
  decltype(Run::L_LOTTO_ZAHL) numbers;
  decltype(Run::L_SUPERZAHL) superzahl;
  decltype(Run::L_TREFFER) hits;
};

}  // namespace

Count DrawBatch::merge(DrawResult& result, const DrawPiece& piece, bool random) {
  if (result.failure) {
    result.end = piece.start;
    return 0;
  }
  Added added{0, piece.start};
  if (silentWins_.silent && random) {
    bookWins(result);
  } else {
    for (const RareDraw& rare : result.rare) {
      const Count booked = rare.draw - piece.firstDraw;  // before it
      const BigWinBooking before(results_, run_);
      try {
        run_.L_ZIEHUNG = rare.draw;
        if (watch_) watch_->before();
        bookRare(rare, piece.counted);
      } catch (...) {
        before.restore(results_, run_);
        result.failure = std::current_exception();
        return endAfter(result, piece, random, booked, added);
      }
      try {
        if (watch_ && watch_->after()) return endAfter(result, piece, random, booked + 1, added);
        if (watch_ && watch_->wholeDue && watch_->wholeDue()) {
          addUpTo(piece, random, booked + 1, added);
          watch_->whole();
        }
      } catch (...) {
        result.failure = std::current_exception();
        return endAfter(result, piece, random, booked + 1, added);
      }
    }
  }
  if (added.draws == 0) {
    addCounts(result.counts);
  } else {
    addUpTo(piece, random, piece.count, added);
  }
  writeLast(result.last, result.lastDraw);
  return piece.count;
}

// The piece ends after `booked` draws, whose big wins are booked: the common
// classes of those draws not added yet, played once more from where the
// added ones end into `result`, whose big wins are known to fit in it.
Count DrawBatch::endAfter(DrawResult& result, const DrawPiece& piece, bool random, Count booked, const Added& added) {
  DrawLanes replay = added.end;
  result.rare.clear();
  playDraws(random, replay, booked - added.draws, piece.firstDraw + added.draws, piece.counted, result);
  addCounts(result.counts);
  // Numbers of the last draw if it was not a big win, which left its own.
  writeLast(result.last, piece.firstDraw + booked - 1);
  result.end = replay;
  return booked;
}

// The common classes of the piece's draws up to `booked` into the game,
// those after the added ones played once more.
void DrawBatch::addUpTo(const DrawPiece& piece, bool random, Count booked, Added& added) {
  replayed_.rare.clear();
  playDraws(random, added.end, booked - added.draws, piece.firstDraw + added.draws, piece.counted, replayed_);
  addCounts(replayed_.counts);
  added.draws = booked;
}

void DrawBatch::bookRare(const RareDraw& rare, const CountedBig& counted) {
  if (full_) {
    leaveRare(rare);
    bookHits(booking(), booked_);
    return;
  }
  if (rare.word != 0) writeDraw(run_, drawOfWord(rare.word));
  bookRareRows(counted);
  leaveRows(rare.draw);
}

// The numbers and hits a big win leaves once booked; a partial system's
// rows leave no hits.
void DrawBatch::leaveRare(const RareDraw& rare) {
  if (rare.word != 0) writeDraw(run_, drawOfWord(rare.word));
  if (full_) {
    run_.L_TREFFER.renew();
    for (int p = 1; p <= players_; ++p)
      run_.L_TREFFER(p) = static_cast<std::int32_t>((rare.hits >> (kByteBits * (p - 1))) & kByteMask);
    return;
  }
  leaveRows(rare.draw);
}

void DrawBatch::leaveRows(Count draw) {
  LastDraw rows;
  rows.evaluated = true;
  writeLast(rows, draw);
}

void DrawBatch::addCounts(const DrawCounts& counts) {
  for (int number = 1; number <= 49; ++number)
    drawn_.L_GEZ_LOTTO_ZAHLEN(number) += counts.frequencies[static_cast<std::size_t>(number)];
  for (int p = 1; p <= players_; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    std::int64_t winnings = 0;
    if (full_) {
      for (const int key : countedKeys_) {
        const Count draws = counts.keys[i][static_cast<std::size_t>(key)];
        ClassLedger::add(results_, static_cast<WinClass>(fullClass_[static_cast<std::size_t>(key)]), p, draws);
        winnings += draws * fullWin_[static_cast<std::size_t>(key)];
      }
    } else {
      ClassCounts rows{};
      counts.rows[i].addTo(rows);
      for (std::size_t c = 0; c < kWinClassCount; ++c) {
        ClassLedger::add(results_, static_cast<WinClass>(c), p, rows[c]);
        winnings += rows[c] * classAmount(static_cast<WinClass>(c));
      }
    }
    if (winnings != 0) results_.D_GEWINN(p) += static_cast<double>(winnings);
  }
}

// The draw number, the numbers and the hits as booking the last draw leaves
// them: a full system's stay until the next draw, a partial one's are zero
// again after every row.
void DrawBatch::writeLast(const LastDraw& last, Count draw) {
  run_.L_ZIEHUNG = draw;
  if (last.drawn) writeDraw(run_, last.draw);
  if (!last.evaluated) return;
  if (full_) {
    run_.L_TREFFER.renew();
    for (int p = 1; p <= players_; ++p) {
      const auto key = static_cast<std::size_t>((last.keys >> (kByteBits * (p - 1))) & (kLaneKeys - 1));
      run_.L_TREFFER(p) = static_cast<std::int32_t>((key >> 1) & 7);
    }
    return;
  }
  if (rows_ > 0 && players_ > 0) run_.L_TREFFER.renew();
}

// The rows of five and six hits of the draw in L_LOTTO_ZAHL, rows first, as
// P_GEWINN_BERECHNUNG books them, but those of a class counted.
void DrawBatch::bookRareRows(const CountedBig& counted) {
  const auto slots = typedSlots(run_);
  rareRows_.clear();
  for (int p = 0; p < players_; ++p)
    for (int w = 0; w < words_; ++w) {
      std::uint64_t hits = 0;
      for (const int slot : slots) hits += rowLanes_[rowLaneAt(slot, p, w)];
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
    for (const int slot : slots) hits += rowLanes_[rowLaneAt(slot, p, row / kRowsPerWord)];
    const auto rowHits = static_cast<int>((hits >> (kNibbleBits * (row % kRowsPerWord))) & kNibbleMask);
    const bool bonus = rowHoldsBonus(system_, tickets_, run_, p + 1, row + 1);
    if (countsRow(counted, p, rowHits, bonus)) continue;
    booked_(bookWin(booking(), p + 1, rowHits, bonus).winClass);
  }
}

namespace {

// The bit of the player's tip number at a position of n; none outside 1..n
// and for a tip number that no draw holds.
std::uint64_t tipBit(const Tickets& tickets, int n, int player, int position) {
  if (position > n || !tickets.L_TIP_ZAHLEN.contains(player, position)) return 0;
  const std::int32_t tip = tickets.L_TIP_ZAHLEN(player, position);
  return tip >= 0 && tip < kNumberSlots ? std::uint64_t{1} << tip : 0;
}

// By row * kMaxPlayers + player - 1: the bits of the tip numbers the row
// names for the player.
std::vector<std::uint64_t> rowTipBits(const SystemChoice& system, const Tickets& tickets) {
  const auto& places = system.L_SYS_ZAHLEN;
  std::vector<std::uint64_t> bits(static_cast<std::size_t>(places.columns() * kMaxPlayers), 0);
  for (int row = 1; row <= places.columns(); ++row)
    for (int place = 1; place <= std::min(6, places.rows()); ++place)
      for (int p = 1; p <= kMaxPlayers; ++p)
        bits[static_cast<std::size_t>((row - 1) * kMaxPlayers + p - 1)] |=
            tipBit(tickets, system.L_MENGE_SY_ZAHLEN, p, places(place, row));
  return bits;
}

}  // namespace

DrawBatch::SilentWins::SilentWins(const Settings& settings, const SystemChoice& system, const Tickets& tickets)
    : silent(settings.C_TON != 1) {
  if (!silent) return;
  const int n = system.L_MENGE_SY_ZAHLEN;
  const Prizes prizes(system.C_VOLL_SYS == 1, n);
  for (int hits = 0; hits <= kMostHits; ++hits)
    for (const bool bonus : {false, true})
      for (const bool superzahl : {false, true})
        wins[static_cast<std::size_t>(laneKey(hits, bonus))][superzahl ? 1 : 0] = prizes.of(hits, bonus, superzahl);
  if (system.C_VOLL_SYS != 1) {
    rowTips = rowTipBits(system, tickets);
    return;
  }
  for (int p = 1; p <= kMaxPlayers; ++p)
    for (int position = 1; position <= n; ++position)
      playerTips[static_cast<std::size_t>(p - 1)] |= tipBit(tickets, n, p, position);
}

// The wins of one big win's draw into the list. A player's wins are booked
// apart from the others': the same win as the player's last one of the draw
// counts once more there, so that a draw of many rows keeps its list short.
class DrawBatch::DrawWins {
 public:
  // `counted`: the classes counted of a partial system's rows, none for a
  // full system.
  DrawWins(const SilentWins& silent, const RareDraw& rare, const CountedBig* counted, std::vector<RareWin>& wins)
      : silent_(silent), rare_(rare), counted_(counted), wins_(wins) {
    lastWin_.fill(kNone);
  }

  // The win of the player's hits, of those among his tip numbers `tips` (bit
  // k for the number k), unless it is counted.
  void add(int player, std::uint64_t hits, std::uint64_t tips) {
    assert(hits <= kMostHits);
    const bool bonus = ((tips >> bonusNumber_) & 1) != 0;
    if (counted_ && countsRow(*counted_, player - 1, static_cast<int>(hits), bonus)) return;
    const auto& byKey = silent_.wins[static_cast<std::size_t>(laneKey(static_cast<int>(hits), bonus))];
    const Prize& win = byKey[player == rare_.superzahl ? 1 : 0];
    if (!win.wins) return;
    std::size_t& last = lastWin_[static_cast<std::size_t>(player - 1)];
    if (last != kNone && wins_[last].winClass == win.winClass) {
      ++wins_[last].times;
      return;
    }
    last = wins_.size();
    wins_.push_back({rare_.draw, win.amount, player, win.winClass});
  }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  const SilentWins& silent_;
  const RareDraw& rare_;
  const CountedBig* counted_;
  std::vector<RareWin>& wins_;
  const int bonusNumber_ = std::countr_zero(rare_.masks.bonus) + 1;
  std::array<std::size_t, kMaxPlayers> lastWin_;  // a player's last win in `wins_`
};

// The wins of the big wins of a piece of random draws, in the order in which
// P_AUSWERTUNG and bookRareRows book them, from the draws alone.
void DrawBatch::findWins(DrawResult& result, const CountedBig& counted) const {
  result.wins.clear();
  for (const RareDraw& rare : result.rare) {
    assert(rare.word != 0);
    if (!full_) {
      DrawWins wins(silentWins_, rare, &counted, result.wins);
      findRowWins(rare, wins);
      continue;
    }
    DrawWins wins(silentWins_, rare, nullptr, result.wins);
    for (int p = 1; p <= players_; ++p)
      wins.add(p, (rare.hits >> (kByteBits * (p - 1))) & kByteMask,
               silentWins_.playerTips[static_cast<std::size_t>(p - 1)]);
  }
}

// A partial system's rows of five hits and more, row by row, and in a row
// player by player.
void DrawBatch::findRowWins(const RareDraw& rare, DrawWins& wins) const {
  std::array<int, 6> numbers{};
  std::size_t k = 0;
  for (std::uint64_t six = rare.masks.six; six != 0; six &= six - 1) numbers[k++] = std::countr_zero(six) + 1;
  for (int w = 0; w < words_; ++w) {
    std::array<std::uint64_t, kMaxPlayers> hits{}, fives{};
    std::uint64_t any = 0;
    for (int p = 0; p < players_; ++p) {
      const auto i = static_cast<std::size_t>(p);
      for (const int number : numbers) hits[i] += rowLanes_[rowLaneAt(number, p, w)];
      fives[i] = (hits[i] >> 2) & ((hits[i] >> 1) | hits[i]) & kNibbles;
      any |= fives[i];
    }
    for (; any != 0; any &= any - 1) {
      const int shift = std::countr_zero(any);
      const int row = w * kRowsPerWord + shift / kNibbleBits;
      for (int p = 0; p < players_; ++p)
        if (((fives[static_cast<std::size_t>(p)] >> shift) & 1) != 0)
          wins.add(p + 1, (hits[static_cast<std::size_t>(p)] >> shift) & kNibbleMask,
                   silentWins_.rowTips[static_cast<std::size_t>(row) * kMaxPlayers + static_cast<std::size_t>(p)]);
    }
  }
}

// The wins found by findWins, booked as P_GEWINN_BERECHNUNG books them
// without a signal, then the numbers and hits the last big win leaves.
void DrawBatch::bookWins(const DrawResult& result) {
  // Every big win holds a win of five hits or more.
  assert(result.wins.empty() == result.rare.empty());
  for (const RareWin& win : result.wins)
    for (int time = 0; time < win.times; ++time) {
      ClassLedger::book(results_, win.winClass, win.player, win.draw);
      results_.D_GEWINN(win.player) += win.amount;
    }
  if (!result.rare.empty()) leaveRare(result.rare.back());
}

}  // namespace lotto
