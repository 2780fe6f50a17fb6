// The winning classes, from three hits up to six with the Superzahl.
#pragma once

#include <cstddef>

namespace lotto {

enum class WinClass { kThree, kThreeBonus, kFour, kFive, kFiveBonus, kSix, kSixSuper };

inline constexpr std::size_t kWinClassCount = 7;

}  // namespace lotto
