// The work of the draws of a run, many at a time: the random draw, the hit
// evaluation and the booking. P_ZAHLEN_ZIEHEN, P_ZAHLEN_VERGLEICHEN and the
// run are built from it, so a run and the procedures called alone do the
// same.
//
// A batch keeps its work in locals and writes the game state back at its
// end and before every booking of the classes 5 and above, which record and
// sound and are booked by P_AUSWERTUNG and P_GEWINN_BERECHNUNG themselves.
// The common classes (3, 3 with bonus number, 4) are counted per draw in
// SWAR lanes: a byte per player of a full system, a nibble per partial row,
// holding 2 T + Z + 16 S (hits, bonus number in the unit, the player's
// Superzahl) or, for a row, its hits.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "game/lotto.h"
#include "platform/random.h"
#include "simulation/prize_table.h"

#define LOTTO_HOT [[gnu::always_inline]] inline

namespace lotto {

// One draw: six numbers, the bonus number and the Superzahl 1..10, from one
// random word: a partial Fisher-Yates shuffle of a fresh urn, so that no
// draw depends on the one before.
struct Draw {
  std::array<std::uint8_t, 7> numbers{};
  std::uint8_t superzahl = 0;
};

LOTTO_HOT Draw drawFrom(Random& random) {
  const auto picks = random.belowEach<49, 48, 47, 46, 45, 44, 43, 10>();
  std::array<std::uint8_t, 49> urn;
  for (std::size_t i = 0; i < urn.size(); ++i) urn[i] = static_cast<std::uint8_t>(i + 1);
  Draw draw;
#pragma GCC unroll 7
  for (std::size_t k = 0; k < 7; ++k) {
    const std::size_t chosen = k + picks[k];
    draw.numbers[k] = urn[chosen];
    urn[chosen] = urn[k];
  }
  draw.superzahl = static_cast<std::uint8_t>(picks[7] + 1);
  return draw;
}

// The drawn numbers into L_LOTTO_ZAHL and L_SUPERZAHL, as P_ZAHLEN_ZIEHEN
// leaves them.
inline void writeDraw(GameState& state, const Draw& draw) {
  for (int k = 1; k <= 7; ++k) state.L_LOTTO_ZAHL(k) = draw.numbers[static_cast<std::size_t>(k - 1)];
  state.L_SUPERZAHL = draw.superzahl;
  state.L_ZAHLEN = 0;
}

inline constexpr int kMostHits = 6;
inline constexpr int kLaneKeys = 32;     // 2 T + Z + 16 S < 32
inline constexpr int kNumberSlots = 64;  // a number's tables, indexed by number & 63
inline constexpr int kRowsPerWord = 15;  // nibble lanes of a word; the top one stays empty
inline constexpr int kFewestWinningHits = 3;
// Winnings are added to the doubles as integers of a batch while the sum
// stays exact, which it does below 2^53.
inline constexpr double kExactWinnings = 9007199254740992.0;

// P_ZAHLEN_VERGLEICHEN and the draws of a run on the tips and system as
// they are when it is made.
class DrawBatch {
 public:
  explicit DrawBatch(Lotto& game);
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;

  // Plays the draw L_ZIEHUNG, counted already, and the count - 1 after it,
  // random or the numbers in L_LOTTO_ZAHL; L_ZIEHUNG ends at the last one.
  void play(Count count, bool random);

  // At most what one draw can add to a player's winnings.
  double mostWinPerDraw() const;

 private:
  struct Counts;  // the tallies of a batch
  // The last draw of a batch, as far as the state shows it.
  struct Last {
    Draw draw;
    bool drawn = false;          // random draws were made
    bool evaluated = false;      // draws were booked in the batch
    bool won = false;            // full system: a common class was booked
    std::uint64_t keys = 0;      // full system: the lanes of the last draw
    std::uint64_t winKeys = 0;   // full system: those of the last draw with a win
    std::uint64_t rowHits = 0;   // partial system: the last word of the last player
    std::uint64_t rowBonus = 0;  // its bonus namings
  };

  template <int Players, bool RandomDraws>
  void playFull(Count count);
  template <int Players, int Words, bool RandomDraws>
  void playPartial(Count count);
  template <int Players, bool RandomDraws>
  void playPartialFor(Count count);
  template <bool RandomDraws>
  void dispatch(Count count);

  Count exactDraws(Count count) const;
  void writeBack(Counts& counts, Last last, Count draw);
  void bookRareRows();

  Lotto& game_;
  int players_ = 0;
  bool full_ = true;
  int rows_ = 0;
  int words_ = 0;         // nibble words per player of a partial system
  bool repeats_ = false;  // a row names a position twice
  std::int32_t mostWin_ = 0;
  std::array<std::uint64_t, kNumberSlots + 1> tipLanes_{};  // byte lane p: the number is a tip of p
  std::array<std::uint64_t, 16> superLanes_{};              // by Superzahl: 16 in the lane of its player
  std::array<std::int32_t, kLaneKeys> fullWin_{};           // by key: the win of all rows of the system
  std::array<std::int8_t, kLaneKeys> fullClass_{};          // by key: the class, -1 for none
  std::vector<int> commonKeys_;                             // the keys of the classes 3 and 4
  std::vector<std::uint64_t> rowLanes_;                     // [number & 63][player * words + word]
  std::vector<std::int32_t> rareRows_;                      // row * 4 + player - 1 of a draw
};

}  // namespace lotto
