/*
 * Turns a win count and a draw count into one labelled line with a whole-number ratio.
 */
#include "reports/odds_lines.h"

namespace lotto {

std::string oddsViewLine(int winClass, Count wins, std::int64_t draws) {
  static const std::string kLabels[] = {
      "3 er" + std::string(30, ' '),
      "3 er mit Zusatzzahl" + std::string(5, ' '),
      "4 er" + std::string(30, ' '),
      "5 er" + std::string(30, ' '),
      "5 er mit Zusatzzahl" + std::string(5, ' '),
      "6 er" + std::string(30, ' '),
      "6 er mit Superzahl" + std::string(8, ' '),
  };
  if (wins <= 0 || draws <= 0) return "";
  const std::string& label = kLabels[winClass];
  // Division drops the remainder: 7 wins in 3 draws give "2 zu 1", 3 wins in 100 draws "1 zu 33".
  if (wins > draws) return label + std::to_string(wins / draws) + " zu 1";
  return label + "1 zu " + std::to_string(draws / wins);
}

}  // namespace lotto
