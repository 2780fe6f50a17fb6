// The results for programs: a JSON object whose keys stay as they are from
// version to version (docs/lotto-sim-json.md).
#include <array>
#include <charconv>
#include <utility>

#include "cli/report.h"

namespace lotto {
namespace {

using Members = std::vector<std::pair<std::string_view, std::string>>;

// In the order of ClassCounts, since playerJson pairs keys and counts by index. A key left out
// here would still compile and leave an empty key at the end.
constexpr std::array<std::string_view, kWinClassCount> kClassKeys = {
    "three", "three_bonus", "four", "five", "five_bonus", "six", "six_superzahl"};
// In the order in which gameReport fills the histories.
constexpr std::array<std::string_view, kHistoryLists> kHistoryKeys = {"five", "five_bonus", "six", "six_superzahl"};

std::string text(std::string_view value) {
  std::string json = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') {
      json += '\\';
      // The cast matters where char is signed: bytes of 0x80 and above would be negative, compare
      // as less than 0x20 and be escaped, breaking up UTF-8 characters.
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(c >> 4) & 0xF];
      json += kHex[c & 0xF];
    } else {
      json += c;
    }
  }
  return json + '"';
}

// A template, so that the unsigned 64-bit seed keeps its full range beside the signed counts.
template <class Integer>
std::string integer(Integer value) {
  return std::to_string(value);
}

// The shortest digits that read back as the value.
std::string decimal(double value) {
  // 32 characters suffice, as the shortest form of a double takes at most 24. to_chars ignores the
  // locale, so the decimal sign is a point.
  std::array<char, 32> digits;
  return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

std::string boolean(bool value) { return value ? "true" : "false"; }

template <class Range>
std::string array(const Range& values) {
  std::string json = "[";
  // Once a value has been added, the text is longer than its opening bracket, and a comma is due.
  // An empty range gives "[]".
  for (const auto& value : values) json += (json.size() > 1 ? ", " : "") + integer(value);
  return json + "]";
}

// Writes one member per line. Keys are quoted here, but values must already be JSON, so nested
// objects are built first, from the inside out. depth is the nesting of the object itself: at
// depth 1 its members are indented by 4 blanks and its closing brace by 2. A wrong depth spoils
// only the layout.
std::string object(const Members& members, int depth) {
  const std::string inside(static_cast<std::size_t>(depth + 1) * 2, ' ');
  std::string json = "{";
  for (std::size_t m = 0; m < members.size(); ++m)
    json += (m == 0 ? "\n" : ",\n") + inside + text(members[m].first) + ": " + members[m].second;
  return json + "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ') + "}";
}

std::string systemJson(const Report& report) {
  return object({{"type", text(report.fullSystem ? "full" : "partial")},
                 {"numbers", integer(report.numbers)},
                 {"rows", integer(report.rows)},
                 {"stake_per_draw", decimal(report.stakePerDraw)},
                 {"file", report.fullSystem ? "null" : text(report.systemFile)}},
                1);
}

std::string typedDrawJson(const Report& report) {
  if (!report.typedDraw) return "null";
  return object({{"numbers", array(report.typedDraw->numbers)},
                 {"bonus", integer(report.typedDraw->bonus)},
                 {"superzahl", integer(report.typedDraw->superzahl)}},
                1);
}

std::string playerJson(const PlayerReport& player, std::size_t number) {
  Members classes;
  for (std::size_t c = 0; c < kWinClassCount; ++c) classes.emplace_back(kClassKeys[c], integer(player.classes[c]));
  Members histories;
  for (std::size_t list = 0; list < kHistoryLists; ++list) {
    const HistoryReport& history = player.histories[list];
    // Depth 4, since each list lies in histories at depth 3, which lies in the player at depth 2.
    histories.emplace_back(
        kHistoryKeys[list],
        object({{"count", integer(history.count)}, {"kept", integer(history.kept)}, {"first", array(history.first)}},
               4));
  }
  return object({{"number", integer(number)},
                 {"name", text(player.name)},
                 {"tips", array(player.tips)},
                 {"classes", object(classes, 3)},
                 {"winnings", decimal(player.winnings)},
                 {"stakes", decimal(player.stakes)},
                 {"balance", decimal(player.balance)},
                 {"percent", integer(player.percent)},
                 {"histories", object(histories, 3)}},
                2);
}

}  // namespace

std::string jsonReport(const Report& report) {
  // Put together by hand because array takes only integers. The 4 blanks before a player match the
  // closing brace that object writes at depth 2.
  std::string players = "[";
  for (std::size_t p = 0; p < report.players.size(); ++p)
    players += (p == 0 ? "\n    " : ",\n    ") + playerJson(report.players[p], p + 1);
  players += report.players.empty() ? "]" : "\n  ]";
  return object({{"program", text("lotto-sim")},
                 {"version", text(report.version)},
                 {"system", systemJson(report)},
                 {"seed", report.seed ? integer(*report.seed) : "null"},
                 {"typed_draw", typedDrawJson(report)},
                 {"period", report.period ? integer(*report.period) : "null"},
                 {"draws", integer(report.draws)},
                 {"years", integer(report.draws / kDrawsPerYear)},
                 {"stopped", boolean(report.stopped)},
                 {"threads", integer(report.threads)},
                 {"isa", text(report.level)},
                 {"seconds", decimal(report.seconds)},
                 {"players", players},
                 {"frequencies", array(report.frequencies)}},
                0) +
         "\n";
}

}  // namespace lotto
