// The work of the draws of a run, many at a time: the random draw, the hit
// evaluation and the booking. P_ZAHLEN_ZIEHEN, P_ZAHLEN_VERGLEICHEN and the
// run are built from it, so a run and the procedures called alone do the
// same.
//
// Draws are played into a result of their own, touching no game state, and
// the result is then merged into the game: the counts of the common classes
// (3, 3 with bonus number, 4, and 5 once its history is full and no signal
// sounds) added at once, each other draw of the classes 5 and above, which
// record and sound, booked in its turn as P_AUSWERTUNG and
// P_GEWINN_BERECHNUNG book it, each win told to the caller, who sounds its
// signal (with the sound off its wins are found with the draws and only
// counted in its turn), and the last draw and hits written as booking every
// draw one by one leaves them. Random draws go
// through the kernel of the CPU level (draw_kernel.h) in whole groups of the
// stream's lanes; the draws before and after them, typed draws and, at the
// baseline, a full system of more than two players are counted one by one
// in SWAR lanes: a byte per player of a full system holding 2 T + Z (hits,
// bonus number among the numbers), a partial system's rows by its table or
// else a nibble per row holding its hits.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "platform/cpu_level.h"
#include "platform/draw_stream.h"
#include "simulation/booking.h"
#include "simulation/draw_kernel.h"
#include "simulation/lane_draw.h"
#include "simulation/lanes.h"
#include "simulation/partial_table.h"
#include "simulation/prize_table.h"

namespace lotto {

// The drawn numbers into L_LOTTO_ZAHL and L_SUPERZAHL, as P_ZAHLEN_ZIEHEN
// leaves them.
inline void writeDraw(Run& run, const Draw& draw) {
  for (int k = 1; k <= 7; ++k) run.L_LOTTO_ZAHL(k) = draw.numbers[static_cast<std::size_t>(k - 1)];
  run.L_SUPERZAHL = draw.superzahl;
}

inline constexpr int kPatternBits = 16;  // a lane of a partial table's patterns
inline constexpr std::uint64_t kPatternMask = 0xFFFF;
static_assert(kMostTableTips <= kPatternBits && kMaxPlayers * kPatternBits <= 64, "a lane of pattern bits per player");
// Winnings are added to the doubles as integers of a batch while the sum
// stays exact, which it does below 2^53.
inline constexpr double kExactWinnings = 9007199254740992.0;

// By player - 1, bit c for each WinClass c of five hits and more that draws
// count with the common classes instead of being booked one by one: where
// no signal sounds and the class's history is full, booking it in its turn
// would only count it.
using CountedBig = std::array<std::uint8_t, kMaxPlayers>;

// Some draws in a row of one chunk.
struct DrawPiece {
  DrawLanes start;
  Count count = 0;
  Count firstDraw = 0;  // the number of the first one
  CountedBig counted{};
};

// The tallies of draws; lane-key counters wrap harmlessly, a batch being
// shorter than their range.
struct DrawCounts {
  std::array<std::array<std::uint32_t, kLaneKeys>, kMaxPlayers> keys{};  // full system: draws per lane key
  std::array<RowTally, kMaxPlayers> rows{};                              // partial: counted rows
  std::array<std::uint32_t, kNumberSlots> frequencies{};
};

// The last draw of some, as far as the state shows it.
struct LastDraw {
  Draw draw;
  bool drawn = false;      // a random draw
  bool evaluated = false;  // booked among the common classes
  std::uint64_t keys = 0;  // full system: the lanes of the last draw
};

// A draw of the classes 5 and above, booked by the procedures.
struct RareDraw {
  Count draw = 0;
  std::uint64_t word = 0;  // of a random draw, made into numbers when they are shown; 0 for typed numbers
  std::uint64_t hits = 0;  // full system: a byte of hits per player
  // A random draw's numbers as the booking on the workers reads them.
  DrawMasks masks;
  int superzahl = 0;  // 1..10
};

// A win of a draw of the classes 5 and above, as P_GEWINN_BERECHNUNG books
// it.
struct RareWin {
  Count draw = 0;
  std::int32_t amount = 0;  // DM
  std::int32_t player = 0;
  WinClass winClass = WinClass::kThree;
  std::int32_t times = 1;  // the same win of rows in a row of the player's wins
};

// The fields a full system's draws are counted in one by one: by lane key,
// the field's lowest bit, 0 for keys not counted.
inline constexpr int kKeyFieldBits = 10;
inline constexpr int kKeyFieldDraws = (1 << kKeyFieldBits) - 1;
inline constexpr auto kKeyField = [] {
  std::array<std::uint64_t, kLaneKeys> fields{};
  for (int k = 0; k < kCommonKeys; ++k) fields[kFirstCommonKey + k] = std::uint64_t{1} << (kKeyFieldBits * k);
  return fields;
}();
static_assert(kKeyFieldBits * kCommonKeys <= 64, "a field a counted key in a word");

// What some draws leave, to be written into the game in draw order.
struct DrawResult {
  DrawCounts counts;
  std::vector<RareDraw> rare;
  std::vector<RareWin> wins;  // of `rare` in booking order, where a silent batch played them
  LastDraw last;
  Count lastDraw = 0;
  DrawLanes end;               // the random state after the draws
  std::exception_ptr failure;  // of playing or booking them
};

// What a run does around each draw of the classes 5 and above, whose
// signal holds the run up: before it is booked, with L_ZIEHUNG at it, and
// after, when true stops the booking there. Where the run goes on and
// `wholeDue` is true, the common classes of the draws up to it are added
// as well, so that the game stands whole at that draw, and `whole` looks at
// it.
struct BigWinWatch {
  std::function<void()> before;
  std::function<bool()> after;
  std::function<bool()> wholeDue;
  std::function<void()> whole;
};

// The groups of the game a batch plays on: the sound, the system and the
// tips as they are when it is made, and what it books into.
struct BatchGame {
  const Settings& settings;
  const SystemChoice& system;
  const Tickets& tickets;
  Results& results;
  DrawnNumbers& drawn;
  Run& run;
};

// P_ZAHLEN_VERGLEICHEN and the draws of a run on the tips and system as
// they are when it is made.
class DrawBatch {
 public:
  // `level`: the CPU level the draws are played at. `stream`: where random
  // draws come from; none for typed ones only. `booked`: told each win of
  // the big wins' draws as it is booked, to sound its signal. `watch`: the
  // run's, if any.
  DrawBatch(const BatchGame& game, CpuLevel level, DrawStream* stream, BookedWin booked,
            const BigWinWatch* watch = nullptr);
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;

  // Plays the draw L_ZIEHUNG, counted already, and the count - 1 after it,
  // random or the numbers in L_LOTTO_ZAHL; L_ZIEHUNG ends at the last one,
  // or at a big win after which the watch stopped.
  void play(Count count, bool random);

  // Random draws on any thread, touching nothing but `result`; a failure
  // is kept in it. A batch made with the sound off also finds the wins of
  // the big wins there, which leaves the merge only to count them.
  void playPiece(const DrawPiece& piece, DrawResult& result) const;
  // The result of the piece into the game, in draw order. Where the watch
  // stops after a big win, or a failure of the piece or of a booking ends
  // it before a draw, the game is as if the piece had ended there, with
  // `result.end` the random state after it and the failure kept in
  // `result`. Returns the draws booked.
  Count merge(DrawResult& result, const DrawPiece& piece, bool random);

  // How many of `count` draws can be booked at once with exact winnings.
  Count exactDraws(Count count) const;
  // What draws played from now on may count of the big wins.
  CountedBig countedBig() const;

 private:
  template <int Players, bool RandomDraws>
  void playFull(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted, DrawResult& result) const;
  template <int Players, int Words, bool RandomDraws>
  void playPartial(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted, DrawResult& result) const;
  template <int Players>
  void playPartialTable(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                        DrawResult& result) const;
  template <int Players, bool RandomDraws>
  void playPartialFor(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                      DrawResult& result) const;
  template <bool RandomDraws>
  void dispatch(DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted, DrawResult& result) const;
  void playDraws(bool random, DrawLanes& lanes, Count count, Count firstDraw, const CountedBig& counted,
                 DrawResult& result) const;
  // What a run of draws adds up. A random draw's numbers are taken from its
  // masks; its order is made only for the draws that the state shows. An
  // accepted word is never 0.
  struct DrawRun {
    DrawCounts counts;
    LastDraw last;
    Count draw = 0;  // the next one
    std::uint64_t lastWord = 0;
    // Full system: a player's draws by counted key since the last flush, a
    // field of kKeyFieldBits a key from kFirstCommonKey on, so that a key
    // counted draw after draw waits for no counter in memory.
    std::array<std::uint64_t, kMaxPlayers> keyFields{};
    int untilFlush = kKeyFieldDraws;
    void countKey(int player, std::uint64_t key) { keyFields[static_cast<std::size_t>(player)] += kKeyField[key]; }
    void flushKeys();
  };
  template <bool RandomDraws, class One>
  void playRun(DrawLanes& lanes, Count count, const CountedBig& counted, DrawRun& run, DrawResult& result,
               One&& one) const;
  // Whole groups of lanes standing at lane 0 in the vector kernel.
  void playGroups(DrawLanes& lanes, Count groups, Count firstDraw, const CountedBig& counted, DrawCounts& counts,
                  LastDraw& last, DrawResult& result) const;
  // A full system's byte of hits a player, of the six numbers' bits 0..48.
  std::uint64_t hitsOf(std::uint64_t six) const;
  // Whether a full system's draw of five hits or more for some player, of
  // these bytes of hits and lane keys, is counted.
  bool countsBig(std::uint64_t hits, std::uint64_t keys, const CountedBig& counted) const;

  // The tables of the system, made once: a full system's classes and wins
  // by lane key, a partial system's rows in nibble lanes and its table.
  void setFullClasses();
  void setRowLanes(const HitMasks& masks);
  void setPartialTable(const HitMasks& masks, CpuLevel level);

  void bookRare(const RareDraw& rare, const CountedBig& counted);
  void leaveRare(const RareDraw& rare);
  void leaveRows(Count draw);
  class DrawWins;
  void findWins(DrawResult& result, const CountedBig& counted) const;
  void findRowWins(const RareDraw& rare, DrawWins& wins) const;
  void bookWins(const DrawResult& result);
  // The draws of a piece whose common classes the game holds, and the
  // random state after them.
  struct Added {
    Count draws = 0;
    DrawLanes end;
  };
  Count endAfter(DrawResult& result, const DrawPiece& piece, bool random, Count booked, const Added& added);
  void addUpTo(const DrawPiece& piece, bool random, Count booked, Added& added);
  void addCounts(const DrawCounts& counts);
  void writeLast(const LastDraw& last, Count draw);
  void bookRareRows(const CountedBig& counted);
  Booking booking() const { return {system_, tickets_, run_, results_}; }

  const SystemChoice& system_;
  const Tickets& tickets_;
  Results& results_;
  DrawnNumbers& drawn_;
  Run& run_;
  DrawStream* stream_;
  const BookedWin booked_;
  const BigWinWatch* watch_;
  int players_ = 0;
  bool full_ = true;
  int rows_ = 0;
  int words_ = 0;         // nibble words per player of a partial system
  bool repeats_ = false;  // a row names a position twice
  std::int32_t mostWin_ = 0;
  std::array<std::uint64_t, kNumberSlots + 1> tipLanes_{};  // byte lane p: the number is a tip of p
  // Of a partial table, lane p of kPatternBits: the number's bit in the
  // pattern of p's drawn tips.
  std::array<std::uint64_t, kNumberSlots + 1> patternLanes_{};
  std::array<std::int32_t, kLaneKeys> fullWin_{};    // by counted key: the win of all rows of the system
  std::array<std::int32_t, kLaneKeys> fullClass_{};  // by key: the counted class, -1 for none
  std::vector<int> countedKeys_;                     // the keys of the classes 3 to 5 with bonus number
  std::vector<std::uint64_t> rowLanes_;              // [number & 63][player * words + word]
  // Where the word of a slot's row lanes for a player stands in rowLanes_.
  std::size_t rowLaneAt(int slot, int player, int word) const {
    return (static_cast<std::size_t>(slot) * static_cast<std::size_t>(players_) + static_cast<std::size_t>(player)) *
               static_cast<std::size_t>(words_) +
           static_cast<std::size_t>(word);
  }
  std::vector<std::int32_t> rareRows_;  // row * 4 + player - 1 of a draw
  std::optional<PartialTable> table_;   // of a partial system, where it fits
  KernelSystem kernelSystem_;
  DrawKernel kernel_ = nullptr;  // none: one draw at a time
  DrawResult result_;            // of the draws played here
  DrawResult replayed_;          // of draws played once more for their common classes

  // What the wins of big wins are found with away from the game, made from
  // it here: with the sound off no signal plays and the watch does nothing,
  // so of a big win's booking only the counting has to wait for its turn.
  struct SilentWins {
    SilentWins(const Settings& settings, const SystemChoice& system, const Tickets& tickets);
    bool silent = false;
    // By lane key 2 T + Z and whether the Superzahl is the player's.
    std::array<std::array<Prize, 2>, kLaneKeys> wins{};
    // Bit k: k is a tip number of the player (full system) or one that the
    // row names for him ([row * kMaxPlayers + player - 1], partial), as
    // P_AUSWERTUNG and P_ZUSATZ_ZAHL compare them with the bonus number.
    std::array<std::uint64_t, kMaxPlayers> playerTips{};
    std::vector<std::uint64_t> rowTips;
  };
  const SilentWins silentWins_;
};

}  // namespace lotto
