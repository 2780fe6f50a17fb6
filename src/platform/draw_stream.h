// Where the random draws of a game come from: chunks of kChunkDraws draws,
// chunk k drawn from the game's first random state long-jumped k times, so
// any chunk can be drawn without the ones before it, on any thread. A chunk
// plays kDrawLanes streams side by side, lane j jumped j times from its
// start: draw i of the chunk comes from lane i mod kDrawLanes, so that a
// vector of lanes draws several at once and every CPU draws the same.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "platform/random.h"

namespace lotto {

inline constexpr std::int64_t kChunkDraws = std::int64_t{1} << 20;
inline constexpr int kDrawLanes = 16;
static_assert(kChunkDraws % kDrawLanes == 0, "a chunk ends with its last lane");

// The random states of a chunk's lanes, word by word, so that a vector
// loads one word of several lanes at once.
struct DrawLanes {
  DrawLanes() = default;  // all lanes empty, for typed draws
  explicit DrawLanes(Random start) {
    for (int lane = 0; lane < kDrawLanes; ++lane) {
      set(lane, start);
      start.jump();
    }
  }
  Random get(int lane) const {
    Random::State state{};
    for (std::size_t w = 0; w < state.size(); ++w) state[w] = words[w][static_cast<std::size_t>(lane)];
    return Random::fromState(state);
  }
  void set(int lane, const Random& random) {
    for (std::size_t w = 0; w < words.size(); ++w) words[w][static_cast<std::size_t>(lane)] = random.state()[w];
  }

  alignas(64) std::array<std::array<std::uint64_t, kDrawLanes>, 4> words{};  // [state word][lane]
  int next = 0;                                                              // the lane of the next draw
};

struct DrawStream {
  DrawStream() = default;  // to be assigned
  explicit DrawStream(const Random& first) : current(first), next(first) { next.longJump(); }
  // Moves on to the next chunk once this one is used up.
  void refill() {
    assert(left >= 0 && left <= kChunkDraws);
    if (left > 0) return;
    current = DrawLanes(next);
    next.longJump();
    left = kChunkDraws;
  }
  DrawLanes current;                // where the next draw comes from
  std::int64_t left = kChunkDraws;  // draws left in its chunk
  Random next{0};                   // the start of the next chunk
};

}  // namespace lotto
