/*
 * Builds and splits the lines of a tip number file and checks a whole file against the current
 * game. For that check tipFileFault splits each line, has tipLineNumbers turn its fields into
 * numbers and passes these to tipNumbersValid. The functions share no state.
 */
#include "systems/tip_format.h"

#include <bitset>

#include "platform/cp1252_literal.h"
#include "platform/lines.h"
#include "platform/text_rules.h"
#include "systems/fields.h"

namespace lotto {

std::string tipNumberText(std::int32_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string tipFileLine(std::string_view name, const std::vector<std::int32_t>& numbers) {
  std::string line(name);
  for (const std::int32_t number : numbers) line += kFieldSeparator + tipNumberText(number);
  return line;
}

TipLine parseTipLine(std::string_view line) {
  std::vector<std::string> fields = splitFields(line);
  // The name is moved out first, so the numbers start at the second field.
  TipLine parsed{std::move(fields.front()), {}};
  parsed.fields.assign(std::make_move_iterator(fields.begin() + 1), std::make_move_iterator(fields.end()));
  return parsed;
}

std::size_t longestTipFileName(std::size_t count) {
  constexpr std::size_t kNumberWidth = 3;  // the separator and two digits
  const std::size_t numbers = count * kNumberWidth;
  // Compared before subtracting because an unsigned difference below zero would wrap to a huge
  // length. Six numbers leave 261 - 18 = 243 characters, 87 or more leave none.
  return numbers < kMaxLineLength ? kMaxLineLength - numbers : 0;
}

bool tipNumbersValid(const std::vector<std::int32_t>& numbers) {
  // One bit more than the highest number, so that a number is its own index; bit 0 stays unused.
  std::bitset<kHighestTipNumber + 1> seen;
  for (const std::int32_t number : numbers) {
    // The range tests must come first: seen.test throws for an index outside the set, and a
    // negative number would become a huge one.
    if (number < kLowestTipNumber || number > kHighestTipNumber || seen.test(static_cast<std::size_t>(number)))
      return false;
    seen.set(static_cast<std::size_t>(number));
  }
  return true;
}

std::vector<std::int32_t> tipLineNumbers(const TipLine& line, std::size_t count) {
  // A missing field stays 0, which is below kLowestTipNumber, so tipNumbersValid refuses a line
  // that is too short.
  std::vector<std::int32_t> numbers(count, 0);
  for (std::size_t k = 0; k < count && k < line.fields.size(); ++k) numbers[k] = leadingInteger(line.fields[k]);
  return numbers;
}

TipFileFault tipFileFault(const std::vector<std::string>& lines, std::size_t players, std::size_t count) {
  // The test for no lines matters when players is 0 too, as lines.back() below needs a line.
  if (lines.size() != players || lines.empty()) return TipFileFault::kPlayerCount;
  if (parseTipLine(lines.back()).fields.size() != count) return TipFileFault::kNumberCount;
  for (const std::string& line : lines)
    if (!tipNumbersValid(tipLineNumbers(parseTipLine(line), count))) return TipFileFault::kInvalidNumbers;
  return TipFileFault::kNone;
}

std::string tipFileFaultText(TipFileFault fault) {
  switch (fault) {
    case TipFileFault::kNone:
      break;
    case TipFileFault::kPlayerCount:
      // Adjacent literals are joined before the suffix applies, so one _cp1252 covers both pieces.
      return " |   Fehler beim laden !!!|   Menge der Spieler, stimmen nicht überein !!!|   Bitte Tipzahlen für die "_cp1252
             "richtige Anzahl der Spieler laden.";
    case TipFileFault::kNumberCount:
      return " |   Fehler beim laden !!!|   Menge der Tipzahlen, stimmt nicht|   mit der Menge der Systemzahlen "
             "überein !!!|   Bitte neue Tipzahlen laden !!!"_cp1252;
    case TipFileFault::kInvalidNumbers:
      return " |   Fehler beim laden !!!|   Die Datei enthält ungültige Tipzahlen !!!|   Bitte neue Tipzahlen laden "_cp1252
             "!!!";
  }
  return {};
}

}  // namespace lotto
