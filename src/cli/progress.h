// The progress bar of a run on stderr, where it is a terminal: the draws
// done, of how many, the draws a second and the time left, in one line
// written over in place.
#pragma once

#include <cstddef>
#include <string>

#include "game/game_state.h"
#include "platform/headless/stopwatch.h"

namespace lotto {

// The line after `seconds` of a period of draws (kEndlessPeriod: none), at
// most `columns` - 1 characters, so that no terminal wraps it.
std::string progressLine(Count draws, Count period, double seconds, int columns);

class ProgressBar {
 public:
  // Shows nothing unless `shown`.
  ProgressBar(Count period, bool shown) : period_(period), shown_(shown) {}
  void show(Count draws);
  // Wipes the line, so that what follows stands alone.
  void clear();

 private:
  Count period_;
  bool shown_;
  Stopwatch clock_;
  std::size_t width_ = 0;  // of the line standing
};

}  // namespace lotto
