// The work of one draw in a form that inlines into the run: the random draw,
// the hit evaluation and the booking. P_ZAHLEN_ZIEHEN and
// P_ZAHLEN_VERGLEICHEN are built from it, so a run and a procedure called
// alone do the same. The common classes (3, 3 with bonus number, 4) are
// booked from tables; the classes 5 and above, which record and sound, are
// booked by P_AUSWERTUNG and P_GEWINN_BERECHNUNG themselves.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "game/lotto.h"
#include "simulation/draw_urn.h"
#include "simulation/hit_masks.h"
#include "simulation/prize_table.h"

namespace lotto {

// The numbers of one draw as masks, and its Superzahl.
struct DrawnMasks {
  NumberMask six = 0;
  NumberMask bonus = 0;
  std::int32_t superzahl = 0;
};

// A random draw into L_LOTTO_ZAHL, L_SUPERZAHL and the number frequencies.
inline DrawnMasks drawNumbers(Lotto& game, DrawUrn& urn) {
  const Draw draw = urn.draw(game.io.random());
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

// The hits of a unit (a full system or a partial row), whether it holds the
// bonus number and whether the Superzahl is the player's, as one key.
inline constexpr int kMostHits = 6;
inline constexpr int kBookingKeys = (kMostHits + 1) * 4;
constexpr int bookingKey(int hits, bool bonus, bool super) { return hits * 4 + (bonus ? 2 : 0) + (super ? 1 : 0); }

// What a full system's common class adds for its key.
struct FullBooking {
  double win = 0.0;         // of all rows of the system
  std::int32_t amount = 0;  // L_GEWINN_HOEHE after it
  std::int32_t keep = -1;   // all bits without a win: L_GEWINN_HOEHE stays
  std::uint8_t three = 0, threeBonus = 0, four = 0;
  bool rare = false;  // class 5 and above: booked by P_AUSWERTUNG
};

// What a partial row's common class adds for its key.
struct RowBooking {
  double win = 0.0;
  std::int32_t amount = 0;  // L_GEWINN_HOEHE after it
  std::uint8_t three = 0, threeBonus = 0, four = 0;
  bool rare = false;        // class 5 and above: booked by P_GEWINN_BERECHNUNG
  bool searched = false;    // P_ZUSATZ_ZAHL was called for it
  std::int32_t zusatz = 0;  // L_ZUSATZZAHL after it
};

// P_ZAHLEN_VERGLEICHEN on the masks of the tips and rows as they are when
// it is made.
class DrawEvaluation {
 public:
  explicit DrawEvaluation(Lotto& game) : game_(game), masks_(makeHitMasks(game)), players_(masks_.players) {
    assert(players_ >= 0 && players_ <= kMaxPlayers);
    const int n = game.L_MENGE_SY_ZAHLEN;
    const bool ruled = n >= kFullSystemMin && n <= kFullSystemMax;
    for (int hits = 0; hits <= kMostHits; ++hits)
      for (const bool bonus : {false, true})
        for (const bool super : {false, true}) {
          const auto key = static_cast<std::size_t>(bookingKey(hits, bonus, super));
          const BestClass best = bestClass(hits, bonus, super);
          if (!best.wins) continue;
          const bool rare = best.winClass >= WinClass::kFive;
          const std::uint8_t three = best.winClass == WinClass::kThree;
          const std::uint8_t threeBonus = best.winClass == WinClass::kThreeBonus;
          const std::uint8_t four = best.winClass == WinClass::kFour;
          const std::int32_t amount = classAmount(best.winClass);
          // Outside 6..13 numbers P_GEWINN_BERECHNUNG leaves the class amount.
          const FullSystemRule rule = ruled ? fullSystemRule(n, hits, bonus) : FullSystemRule{1, 0};
          const std::int32_t systemWin = amount * rule.rows + rule.addend;
          full_[key] = {static_cast<double>(systemWin), systemWin, 0, three, threeBonus, four, rare};
          const bool searched = hits == 3 || hits == 5;
          row_[key] = {static_cast<double>(amount), amount, three, threeBonus, four, rare, searched,
                       searched && bonus ? 1 : 0};
        }
  }
  DrawEvaluation(const DrawEvaluation&) = delete;
  DrawEvaluation& operator=(const DrawEvaluation&) = delete;

  // As P_ZAHLEN_VERGLEICHEN. `hitsCleared`: the caller has just cleared
  // L_TREFFER, so the hits need not be read back.
  void compare(const DrawnMasks& drawn, bool hitsCleared = false) {
    if (game_.C_VOLL_SYS == 1)
      compareFull(drawn, hitsCleared);
    else
      comparePartial(drawn);
  }

 private:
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
    std::array<int, kMaxPlayers> keys{};
    bool rare = false;
    for (int p = 1; p <= Players; ++p) {
      const NumberMask tips = masks_.tips[static_cast<std::size_t>(p - 1)];
      int hits = std::popcount(drawn.six & tips);
      if constexpr (HitsCleared) {
        assert(hits <= kMostHits);
        game.L_TREFFER(p) = hits;
      } else {
        hits += game.L_TREFFER(p);
        game.L_TREFFER(p) = hits;
      }
      // Hits outside 0..6, possible only when called with hits left over,
      // are no class; P_AUSWERTUNG books nothing for them either.
      const bool classed = hits >= 0 && hits <= kMostHits;
      const int key = bookingKey(classed ? hits : 0, (tips & drawn.bonus) != 0, p == drawn.superzahl);
      keys[static_cast<std::size_t>(p - 1)] = key;
      rare |= full_[static_cast<std::size_t>(key)].rare;
    }
    game.L_DURCHGANG = 0;
    game.L_SPIELER = 0;
    if (rare) [[unlikely]] {
      game.P_AUSWERTUNG();
      return;
    }
    std::int32_t lastWin = game.L_GEWINN_HOEHE;
    for (int p = 1; p <= Players; ++p) {
      const FullBooking& entry = full_[static_cast<std::size_t>(keys[static_cast<std::size_t>(p - 1)])];
      // Fixed addresses, so that no load waits for the class of the draw.
      game.L_DREI(p) += entry.three;
      game.L_DREIZ(p) += entry.threeBonus;
      game.L_VIER(p) += entry.four;
      game.D_GEWINN(p) += entry.win;
      lastWin = (lastWin & entry.keep) | entry.amount;  // without a branch
    }
    game.L_GEWINN_HOEHE = lastWin;
    game.L_ZUSATZZAHL = 0;
    game.L_RAUS = 0;
    game.L_MENGE = 0;
  }

  void comparePartial(const DrawnMasks& drawn) {
    Lotto& game = game_;
    const int rows = static_cast<int>(masks_.rows.size());
    // A row's numbers are some of the player's, so a player with fewer than
    // three drawn tip numbers wins in no row, unless a row names one twice.
    unsigned candidates = 0;
    if (masks_.repeats.empty()) {
      for (int p = 1; p <= players_; ++p)
        candidates |= (std::popcount(drawn.six & masks_.tips[static_cast<std::size_t>(p - 1)]) >= 3 ? 1u : 0u)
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
    // The work variables of the last booking; those of the others are
    // overwritten before anybody reads them, but while a signal plays.
    int lastRow = 0, lastPlayer = 0;
    std::int32_t lastZusatz = 0, lastAmount = 0;
    bool searched = false;
    for (int r = 1; r <= rows; ++r) {
      const RowMasks& row = masks_.rows[static_cast<std::size_t>(r - 1)];
      for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
        const int p = std::countr_zero(rest) + 1;
        assert(p <= players_);
        const int hits = rowHits(masks_, row, drawn.six, p);
        assert(hits >= 0 && hits <= kMostHits);
        if (hits < 3) continue;
        const bool bonus = (row.named[static_cast<std::size_t>(p - 1)] & drawn.bonus) != 0;
        const RowBooking& entry = row_[static_cast<std::size_t>(bookingKey(hits, bonus, p == drawn.superzahl))];
        if (entry.rare) [[unlikely]] {
          game.L_Z_R = r;
          game.L_SPIELER = p;
          game.L_TREFFER(p) = hits;
          game.P_GEWINN_BERECHNUNG();
          game.L_TREFFER(p) = 0;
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

  Lotto& game_;
  const HitMasks masks_;
  const int players_;
  std::array<FullBooking, kBookingKeys> full_{};
  std::array<RowBooking, kBookingKeys> row_{};
};

}  // namespace lotto
