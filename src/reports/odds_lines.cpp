#include "reports/odds_lines.h"

#include <string_view>

#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr std::string_view kNames[] = {
    "3 er", "3 er mit Zusatzzahl", "4 er", "5 er", "5 er mit Zusatzzahl", "6 er", "6 er mit Superzahl",
};
// In the screen's monospace font the odds line up in the column the two
// longest names leave with their five blanks.
constexpr std::size_t kOddsColumn = 24;
constexpr std::string_view kPer = "1 zu ";
constexpr std::string_view kToOne = " zu 1";

}  // namespace

std::string oddsViewLine(int winClass, Count wins, std::int64_t draws, std::size_t cells) {
  if (wins <= 0 || draws <= 0) return "";
  const std::string_view name = kNames[winClass];
  const std::string label = std::string(name) + std::string(kOddsColumn - name.size(), ' ');
  const std::size_t numberCells = cells - kOddsColumn - kPer.size();
  if (wins > draws) return label + countTextWithin(wins / draws, numberCells) + std::string(kToOne);
  return label + std::string(kPer) + countTextWithin(draws / wins, numberCells);
}

}  // namespace lotto
