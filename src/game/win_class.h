// The winning classes, from three hits up to six with the Superzahl, and
// what makes each: a row or a full system wins by its hits among the six
// drawn numbers, with some hits also by the bonus number among its numbers
// or by the Superzahl that is the player's; every class has its amount.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lotto {

enum class WinClass { kThree, kThreeBonus, kFour, kFive, kFiveBonus, kSix, kSixSuper };

inline constexpr std::size_t kWinClassCount = 7;

// What a class asks for besides its hits. Of two classes of the same hits,
// the one that asks for nothing takes the wins without it.
enum class Besides { kNothing, kBonusNumber, kSuperzahl };

struct ClassRule {
  int hits = 0;
  Besides besides = Besides::kNothing;
  std::int32_t amount = 0;  // DM of one row
};

// By class.
inline constexpr std::array<ClassRule, kWinClassCount> kClassRules{{
    {3, Besides::kNothing, 10},
    {3, Besides::kBonusNumber, 70},
    {4, Besides::kNothing, 130},
    {5, Besides::kNothing, 7000},
    {5, Besides::kBonusNumber, 90000},
    {6, Besides::kNothing, 1200000},
    {6, Besides::kSuperzahl, 3500000},
}};

constexpr const ClassRule& classRule(WinClass winClass) { return kClassRules[static_cast<std::size_t>(winClass)]; }

}  // namespace lotto
