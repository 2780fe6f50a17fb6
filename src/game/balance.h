// The money of a player's results that follows from the rest: the stakes,
// the balance and the winnings in percent of the stakes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lotto {

// Winnings below this have no percentage worked out: they show as 0 %.
inline constexpr double kPercentFrom = 10.0;

struct Balance {
  double stakes = 0.0;
  double balance = 0.0;
};

// The stakes are every draw of the game at the stake of one, never added up
// draw by draw; the balance is the winnings less them.
inline Balance balanceOf(double winnings, std::int64_t draws, double stake) {
  const double stakes = draws * stake;
  return {stakes, winnings - stakes};
}

// The winnings in whole percent of the stakes, cut toward zero and held to
// 32 bits. Divides in this order on purpose: 33 DM against 13.75 DM gives 239.
inline std::int32_t returnPercent(double winnings, double stakes) {
  const double percent = winnings / (stakes / 100.0);
  if (std::isnan(percent)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(std::trunc(percent), kMin, kMax));
}

// The percentage of one player as the data sheet prints it.
inline std::int32_t percentOf(double winnings, double stakes) {
  return winnings >= kPercentFrom ? returnPercent(winnings, stakes) : 0;
}

}  // namespace lotto
