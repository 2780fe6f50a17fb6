// Where the random draws of a game come from: chunks of kChunkDraws draws,
// chunk k drawn from the game's first random state jumped k times, so any
// chunk can be drawn without the ones before it, on any thread.
#pragma once

#include <cassert>
#include <cstdint>

#include "platform/random.h"

namespace lotto {

inline constexpr std::int64_t kChunkDraws = std::int64_t{1} << 16;

struct DrawStream {
  explicit DrawStream(const Random& first) : current(first), next(first) { next.jump(); }
  // Moves on to the next chunk once this one is used up.
  void refill() {
    assert(left >= 0 && left <= kChunkDraws);
    if (left > 0) return;
    current = next;
    next.jump();
    left = kChunkDraws;
  }
  Random current;                   // where the next draw comes from
  std::int64_t left = kChunkDraws;  // draws left in its chunk
  Random next;                      // the start of the next chunk
};

}  // namespace lotto
