// The urn of the 49 numbers: seven different numbers in drawing order and a
// Superzahl, from one random number per draw (a partial Fisher-Yates shuffle;
// the urn keeps its order between draws, which leaves every draw uniform).
#pragma once

#include <array>
#include <cstdint>

#include "platform/random.h"

namespace lotto {

struct Draw {
  std::array<std::int32_t, 7> numbers{};  // six numbers, then the bonus number
  std::int32_t superzahl = 0;             // 1 to 10
};

class DrawUrn {
 public:
  DrawUrn() {
    for (int i = 0; i < 49; ++i) balls_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
  }

  Draw draw(Random& random) {
    // Two short chains of digits are quicker than one long one.
    const auto first = random.belowEach<49, 48, 47, 46>();
    const auto second = random.belowEach<45, 44, 43, 10>();
    const std::uint32_t picks[7] = {first[0], first[1], first[2], first[3], second[0], second[1], second[2]};
    Draw result;
    for (std::size_t k = 0; k < 7; ++k) {
      const std::size_t chosen = k + picks[k];
      const std::uint8_t ball = balls_[chosen];
      balls_[chosen] = balls_[k];
      balls_[k] = ball;
      result.numbers[k] = ball;
    }
    result.superzahl = static_cast<std::int32_t>(second[3]) + 1;
    return result;
  }

 private:
  std::array<std::uint8_t, 49> balls_{};
};

}  // namespace lotto
