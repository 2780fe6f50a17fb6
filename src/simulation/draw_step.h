// The work of one draw in a form that inlines into the run: the random draw,
// the hit evaluation and the booking. P_ZAHLEN_ZIEHEN and
// P_ZAHLEN_VERGLEICHEN are built from it, so a run and a procedure called
// alone do the same. Locals stand in for the work variables while a draw is
// evaluated; they are written as the described booking leaves them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "shell/lotto.h"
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
    for (int p = 1; p <= kMaxPlayers; ++p) {
      auto& slots = counters_[static_cast<std::size_t>(p - 1)];
      slots = {&game.L_DREI(p), &game.L_DREIZ(p), &game.L_VIER(p), &game.L_FUENF(p),
               &game.L_FUENFZ(p), &game.L_SECHS(p), &game.L_SECHSS(p), &noWin_[static_cast<std::size_t>(p - 1)]};
    }
    const int n = game.L_MENGE_SY_ZAHLEN;
    const bool ruled = n >= kFullSystemMin && n <= kFullSystemMax;
    for (int hits = 0; hits <= 6; ++hits)
      for (int bonus = 0; bonus <= 1; ++bonus)
        for (int super = 0; super <= 1; ++super) {
          FullEntry& entry = full_[static_cast<std::size_t>(fullIndex(hits, bonus == 1, super == 1))];
          const BestClass best = bestClass(hits, bonus == 1, super == 1);
          if (!best.wins) continue;
          const FullSystemRule rule = ruled ? fullSystemRule(n, hits, bonus == 1) : FullSystemRule{1, 0};
          entry.slot = static_cast<std::uint8_t>(best.winClass);
          entry.rare = best.winClass >= WinClass::kFive;
          entry.win = classAmount(best.winClass) * rule.rows + rule.addend;
        }
  }
  DrawEvaluation(const DrawEvaluation&) = delete;
  DrawEvaluation& operator=(const DrawEvaluation&) = delete;

  // L_TREFFER is zero for a full system, as at every draw of a run.
  void compare(const DrawnMasks& drawn) {
    if (game_.C_VOLL_SYS == 1)
      compareFull(drawn);
    else
      comparePartial(drawn);
  }

 private:
  struct FullEntry {
    std::int32_t win = 0;  // of all rows of the full system
    std::uint8_t slot = kNoWin;
    bool rare = false;  // class 5 and above
  };
  static constexpr std::uint8_t kNoWin = 7;

  static constexpr int fullIndex(int hits, bool bonus, bool super) {
    return hits * 4 + (bonus ? 2 : 0) + (super ? 1 : 0);
  }

  void compareFull(const DrawnMasks& drawn) {
    // With the number of players known, the players' work unrolls.
    switch (players_) {
      case 1:
        return compareFull<1>(drawn);
      case 2:
        return compareFull<2>(drawn);
      case 3:
        return compareFull<3>(drawn);
      case 4:
        return compareFull<4>(drawn);
      default:
        return compareFull<0>(drawn);
    }
  }

  template <int Players>
  void compareFull(const DrawnMasks& drawn) {
    Lotto& game = game_;
    std::int32_t lastWin = game.L_GEWINN_HOEHE;
    for (int p = 1; p <= Players; ++p) {
      const NumberMask tips = game.hitMasks.tips[static_cast<std::size_t>(p - 1)];
      const int hits = game.L_TREFFER(p) + std::popcount(drawn.six & tips);
      game.L_TREFFER(p) = hits;
      const bool bonus = (tips & drawn.bonus) != 0;
      const int index = fullIndex(hits >= 0 && hits <= 6 ? hits : 0, bonus, p == drawn.superzahl);
      const FullEntry entry = full_[static_cast<std::size_t>(index)];
      if (entry.rare) [[unlikely]] {
        game.L_SPIELER = p;
        game.L_ZUSATZZAHL = bonus ? 1 : 0;
        countWin(game, static_cast<WinClass>(entry.slot), p);
      } else {
        // Fixed addresses, so that no load waits for the class of the draw.
        game.L_DREI(p) += entry.slot == static_cast<std::uint8_t>(WinClass::kThree);
        game.L_DREIZ(p) += entry.slot == static_cast<std::uint8_t>(WinClass::kThreeBonus);
        game.L_VIER(p) += entry.slot == static_cast<std::uint8_t>(WinClass::kFour);
      }
      game.D_GEWINN(p) += entry.win;  // 0 without a win
      lastWin = entry.slot != kNoWin ? entry.win : lastWin;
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
    bool lastBooked = false;
    for (int r = 1; r <= rows; ++r) {
      const RowMasks& row = masks.rows[static_cast<std::size_t>(r - 1)];
      for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest) + 1;
        const int hits = rowHits(masks, row, drawn.six, p);
        if (hits < 3) continue;
        bookRow(drawn, row, r, p, hits);
        lastBooked = r == rows && p == players_;
      }
    }
    return lastBooked;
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
  std::array<std::array<Count*, 8>, kMaxPlayers> counters_{};  // per class, then the slot of no win
  std::array<Count, kMaxPlayers> noWin_{};
  std::array<FullEntry, 28> full_{};
};

}  // namespace lotto
