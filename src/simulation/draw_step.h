// The work of one draw in a form that inlines into the run: the random draw,
// the hit evaluation and the booking. P_ZAHLEN_ZIEHEN and
// P_ZAHLEN_VERGLEICHEN are built from it, so a run and a procedure called
// alone do the same. Locals stand in for the work variables while a draw is
// evaluated; they are written back as booking one win after the other would
// leave them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/lotto.h"
#include "simulation/booking.h"
#include "simulation/prize_table.h"

namespace lotto {

// The numbers of one draw as masks, and its Superzahl.
struct DrawnMasks {
  NumberMask six = 0;
  NumberMask bonus = 0;
  std::int32_t superzahl = 0;
};

// A random draw into L_LOTTO_ZAHL, L_SUPERZAHL and the number frequencies.
inline DrawnMasks drawNumbers(Lotto& game) {
  const Draw draw = game.urn.draw(game.io.random());
  DrawnMasks drawn;
  for (int k = 1; k <= 7; ++k) {
    const std::int32_t number = draw.numbers[static_cast<std::size_t>(k - 1)];
    game.L_LOTTO_ZAHL(k) = number;
    ++game.L_GEZ_LOTTO_ZAHLEN(number);
    if (k <= 6) drawn.six |= numberBit(number);
  }
  drawn.bonus = numberBit(draw.numbers[6]);
  drawn.superzahl = draw.superzahl;
  game.L_SUPERZAHL = draw.superzahl;
  game.L_ZAHLEN = 0;
  return drawn;
}

// The masks of the numbers in L_LOTTO_ZAHL, drawn or typed.
inline DrawnMasks drawnMasks(const GameState& state) {
  return {drawnMask(state), numberBit(state.L_LOTTO_ZAHL(7)), state.L_SUPERZAHL};
}

// P_ZAHLEN_VERGLEICHEN on the masks of game.hitMasks as they are when it is
// made. The common full-system classes (3, 3 with bonus number, 4, none) are
// booked without branches from a table; the classes 5 and above, which record
// and sound, take a branch that is hardly ever taken.
class DrawEvaluation {
 public:
  explicit DrawEvaluation(Lotto& game) : game_(game), players_(game.hitMasks.players) {
    const int n = game.L_MENGE_SY_ZAHLEN;
    const bool ruled = n >= kFullSystemMin && n <= kFullSystemMax;
    for (int hits = 0; hits <= 6; ++hits)
      for (int bonus = 0; bonus <= 1; ++bonus)
        for (int super = 0; super <= 1; ++super) {
          Booking& entry = full_[static_cast<std::size_t>(fullIndex(hits, bonus == 1, super == 1))];
          const BestClass best = bestClass(hits, bonus == 1, super == 1);
          if (!best.wins) continue;
          // Outside 6..13 numbers P_GEWINN_BERECHNUNG leaves the class amount.
          const FullSystemRule rule = ruled ? fullSystemRule(n, hits, bonus == 1) : FullSystemRule{1, 0};
          entry.amount = classAmount(best.winClass) * rule.rows + rule.addend;
          entry.win = entry.amount;
          entry.keep = 0;
          entry.winClass = best.winClass;
          entry.rare = best.winClass >= WinClass::kFive;
          entry.three = best.winClass == WinClass::kThree;
          entry.threeBonus = best.winClass == WinClass::kThreeBonus;
          entry.four = best.winClass == WinClass::kFour;
          Booking& one = row_[static_cast<std::size_t>(fullIndex(hits, bonus == 1, super == 1))];
          one = entry;
          one.amount = classAmount(best.winClass);
          one.win = one.amount;
          one.searched = hits == 3 || hits == 5;
          one.zusatz = one.searched && bonus == 1 ? 1 : 0;
        }
  }
  DrawEvaluation(const DrawEvaluation&) = delete;
  DrawEvaluation& operator=(const DrawEvaluation&) = delete;

  // As P_ZAHLEN_VERGLEICHEN, called with L_TREFFER zero. `hitsCleared`: the
  // caller has just cleared it, so the hits need not be read back.
  void compare(const DrawnMasks& drawn, bool hitsCleared = false) {
    if (game_.C_VOLL_SYS == 1)
      compareFull(drawn, hitsCleared);
    else
      comparePartial(drawn);
  }

 private:
  // The booking of a full system or of one partial row for its hits, the
  // bonus number in it and the player's Superzahl.
  struct Booking {
    double win = 0.0;  // of all rows of the full system; 0 without a win
    std::int32_t amount = 0;
    std::int32_t keep = -1;  // all bits without a win: L_GEWINN_HOEHE stays
    WinClass winClass = WinClass::kThree;
    bool rare = false;                                 // class 5 and above: history and signal
    std::uint8_t three = 0, threeBonus = 0, four = 0;  // what the common counters grow by
    bool searched = false;                             // a partial row: P_ZUSATZ_ZAHL is called
    std::int32_t zusatz = 0;                           // a partial row: L_ZUSATZZAHL after it
  };

  static constexpr int fullIndex(int hits, bool bonus, bool super) {
    return hits * 4 + (bonus ? 2 : 0) + (super ? 1 : 0);
  }

  void compareFull(const DrawnMasks& drawn, bool hitsCleared) {
    // With the number of players known, the players' work unrolls.
    switch (players_) {
      case 1:
        return hitsCleared ? compareFull<1, true>(drawn) : compareFull<1, false>(drawn);
      case 2:
        return hitsCleared ? compareFull<2, true>(drawn) : compareFull<2, false>(drawn);
      case 3:
        return hitsCleared ? compareFull<3, true>(drawn) : compareFull<3, false>(drawn);
      case 4:
        return hitsCleared ? compareFull<4, true>(drawn) : compareFull<4, false>(drawn);
      default:
        return compareFull<0, false>(drawn);
    }
  }

  template <int Players, bool HitsCleared>
  void compareFull(const DrawnMasks& drawn) {
    Lotto& game = game_;
    std::int32_t lastWin = game.L_GEWINN_HOEHE;
    for (int p = 1; p <= Players; ++p) {
      const NumberMask tips = game.hitMasks.tips[static_cast<std::size_t>(p - 1)];
      int hits = std::popcount(drawn.six & tips);  // at most six
      if constexpr (!HitsCleared) {
        hits += game.L_TREFFER(p);
        game.L_TREFFER(p) = hits;
        if (hits < 0 || hits > 6) hits = 0;  // no class
      } else {
        game.L_TREFFER(p) = hits;
      }
      const bool bonus = (tips & drawn.bonus) != 0;
      const int index = fullIndex(hits, bonus, p == drawn.superzahl);
      const Booking& entry = full_[static_cast<std::size_t>(index)];
      if (entry.rare) [[unlikely]] {
        game.L_SPIELER = p;
        game.L_ZUSATZZAHL = bonus ? 1 : 0;
        countWin(game, entry.winClass, p);
        game.L_GEWINN_HOEHE = entry.amount;
      } else {
        // Fixed addresses, so that no load waits for the class of the draw.
        game.L_DREI(p) += entry.three;
        game.L_DREIZ(p) += entry.threeBonus;
        game.L_VIER(p) += entry.four;
      }
      game.D_GEWINN(p) += entry.win;
      lastWin = (lastWin & entry.keep) | entry.amount;  // without a branch
    }
    game.L_GEWINN_HOEHE = lastWin;
    game.L_DURCHGANG = 0;
    game.L_ZUSATZZAHL = 0;
    game.L_RAUS = 0;
    game.L_SPIELER = 0;
    game.L_MENGE = 0;
  }

  void comparePartial(const DrawnMasks& drawn) {
    Lotto& game = game_;
    const HitMasks& masks = game.hitMasks;
    const int rows = static_cast<int>(masks.rows.size());
    // A row's numbers are some of the player's, so a player with fewer than
    // three drawn tip numbers wins in no row, unless a row names one twice.
    unsigned candidates = 0;
    if (masks.repeats.empty()) {
      for (int p = 1; p <= players_; ++p)
        candidates |= (std::popcount(drawn.six & masks.tips[static_cast<std::size_t>(p - 1)]) >= 3 ? 1u : 0u)
                      << (p - 1);
    } else {
      candidates = (1u << players_) - 1;
    }
    bool lastBooked = false;  // by the evaluation of the last row for the last player
    if (candidates != 0) [[unlikely]]
      lastBooked = bookRows(drawn, candidates, rows);
    if (rows > 0 && players_ > 0) {
      if (!lastBooked) {
        game.L_ZUSATZZAHL = 0;
        game.L_GEWINN_HOEHE = 0;
      }
      game.L_TREFFER.renew();
    }
    game.L_Z_R = rows;
    game.L_DURCHGANG = 0;
    game.L_SPIELER = 0;
  }

  // The rows of the candidates, rows first; true if the last row of the last
  // player was booked.
  bool bookRows(const DrawnMasks& drawn, unsigned candidates, int rows) {
    Lotto& game = game_;
    const HitMasks& masks = game.hitMasks;
    // The work variables of the last booking; those of the others are
    // overwritten before anybody reads them, but while a signal plays.
    int lastRow = 0, lastPlayer = 0;
    std::int32_t lastZusatz = 0, lastAmount = 0;
    bool searched = false;
    for (int r = 1; r <= rows; ++r) {
      const RowMasks& row = masks.rows[static_cast<std::size_t>(r - 1)];
      for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest) + 1;
        const int hits = rowHits(masks, row, drawn.six, p);
        if (hits < 3) continue;
        const bool bonus = (row.named[static_cast<std::size_t>(p - 1)] & drawn.bonus) != 0;
        const Booking& entry = row_[static_cast<std::size_t>(fullIndex(hits, bonus, p == drawn.superzahl))];
        if (entry.rare) [[unlikely]] {
          bookRow(drawn, row, r, p, hits);
        } else {
          game.L_DREI(p) += entry.three;
          game.L_DREIZ(p) += entry.threeBonus;
          game.L_VIER(p) += entry.four;
          game.D_GEWINN(p) += entry.win;
        }
        searched |= entry.searched;
        lastZusatz = entry.zusatz;
        lastAmount = entry.amount;
        lastRow = r;
        lastPlayer = p;
      }
    }
    if (searched) {  // as P_ZUSATZ_ZAHL leaves them
      game.L_Z_T_Z = 0;
      game.L_Z = 0;
    }
    if (lastRow != rows || lastPlayer != players_) return false;
    game.L_ZUSATZZAHL = lastZusatz;
    game.L_GEWINN_HOEHE = lastAmount;
    return true;
  }

  // One winning row, as P_GEWINN_BERECHNUNG books it.
  void bookRow(const DrawnMasks& drawn, const RowMasks& row, int r, int p, int hits) {
    Lotto& game = game_;
    game.L_Z_R = r;
    game.L_SPIELER = p;
    game.L_TREFFER(p) = hits;
    game.L_ZUSATZZAHL = 0;
    if (hits == 3 || hits == 5) {
      // What P_ZUSATZ_ZAHL finds and leaves.
      game.L_ZUSATZZAHL = (row.named[static_cast<std::size_t>(p - 1)] & drawn.bonus) != 0 ? 1 : 0;
      game.L_Z_T_Z = 0;
      game.L_Z = 0;
    }
    const BestClass best = bestClass(hits, game.L_ZUSATZZAHL == 1, p == drawn.superzahl);
    game.L_GEWINN_HOEHE = best.wins ? classAmount(best.winClass) : 0;
    if (best.wins) countWin(game, best.winClass, p);
    game.D_GEWINN(p) += game.L_GEWINN_HOEHE;
    game.L_TREFFER(p) = 0;
  }

  Lotto& game_;
  const int players_;
  std::array<Booking, 28> full_{};
  std::array<Booking, 28> row_{};
};

}  // namespace lotto
