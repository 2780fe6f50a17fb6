// The class counters of the results by win class: the one place that books
// wins into L_DREI to L_SECHSS and the draws of the big ones into their
// histories. Everything else reads the counts here or by their names.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "game/game_state.h"
#include "game/win_class.h"

namespace lotto {

class ClassLedger {
 public:
  using Counter = Array1<Count, kMaxPlayers>;
  // Every class's counter, in class order, as a booking may take them back.
  using Counters = std::array<Counter, kWinClassCount>;

  static const Counter& counter(const Results& results, WinClass winClass) { return results.*books(winClass).counter; }
  static Count count(const Results& results, WinClass winClass, int player) {
    return counter(results, winClass)(player);
  }

  // Whether the class keeps the draws of its wins: the classes of five hits
  // and more, which sound a signal as well.
  static constexpr bool keepsHistory(WinClass winClass) { return books(winClass).history != nullptr; }

  // Whether the player's next win of the class goes into its history.
  // Beyond its capacity a history is not written; the counter goes on.
  static bool records(const Results& results, WinClass winClass, int player) {
    return keepsHistory(winClass) &&
           recorded(results.*books(winClass).history, player, count(results, winClass, player) + 1);
  }

  // One win of the player in the class at the draw: counted, and the draw
  // recorded where the class's history has room.
  static void book(Results& results, WinClass winClass, int player, std::int64_t draw) {
    const Books& books = ClassLedger::books(winClass);
    const Count entry = ++(results.*books.counter)(player);
    if (books.history == nullptr) return;
    Table2<std::int64_t>& history = results.*books.history;
    if (recorded(history, player, entry)) history(player, static_cast<int>(entry)) = draw;
  }

  // Wins counted at once, which none of them records: of a class that keeps
  // no history, or whose history is full.
  static void add(Results& results, WinClass winClass, int player, Count wins) {
    assert(wins == 0 || !records(results, winClass, player));
    (results.*books(winClass).counter)(player) += wins;
  }

  static Counters counters(const Results& results) {
    Counters counters;
    for (std::size_t c = 0; c < kWinClassCount; ++c) counters[c] = counter(results, static_cast<WinClass>(c));
    return counters;
  }

  // The counters back at `before`, and the history entries booked since
  // cleared.
  static void restore(Results& results, const Counters& before) {
    for (std::size_t c = 0; c < kWinClassCount; ++c) {
      const Books& books = ClassLedger::books(static_cast<WinClass>(c));
      Counter& counter = results.*books.counter;
      if (books.history != nullptr) {
        Table2<std::int64_t>& history = results.*books.history;
        for (int p = 1; p <= kMaxPlayers; ++p)
          for (Count k = before[c](p) + 1; k <= std::min<Count>(counter(p), history.columns()); ++k)
            if (history.contains(p, static_cast<int>(k))) history(p, static_cast<int>(k)) = 0;
      }
      counter = before[c];
    }
  }

 private:
  // A class's counter and its history, none for the common classes.
  struct Books {
    Counter Results::*counter;
    Table2<std::int64_t> Results::*history;
  };
  static constexpr std::array<Books, kWinClassCount> kBooks{{
      {&Results::L_DREI, nullptr},
      {&Results::L_DREIZ, nullptr},
      {&Results::L_VIER, nullptr},
      {&Results::L_FUENF, &Results::L_FUENFER},
      {&Results::L_FUENFZ, &Results::L_FUENFERZ},
      {&Results::L_SECHS, &Results::L_SECHSER},
      {&Results::L_SECHSS, &Results::L_SECHSERS},
  }};
  static constexpr const Books& books(WinClass winClass) { return kBooks[static_cast<std::size_t>(winClass)]; }

  static bool recorded(const Table2<std::int64_t>& history, int player, Count entry) {
    return entry <= history.columns() && history.contains(player, static_cast<int>(entry));
  }
};

// A player's wins per class.
inline ClassCounts classCounts(const Results& results, int player) {
  ClassCounts counts;
  for (std::size_t c = 0; c < kWinClassCount; ++c)
    counts[c] = ClassLedger::count(results, static_cast<WinClass>(c), player);
  return counts;
}

}  // namespace lotto
