// The results for a spreadsheet, as the window "Lotto - Verlauf" exports its
// tables: four tables, each with its header line, an empty line between
// them: the run, the players, their big wins, the drawn numbers.
#include "cli/report.h"
#include "platform/history_view.h"

namespace lotto {
namespace {

// List 0 takes the class name at index 3, list 3 the one at index 6.
constexpr std::size_t kFirstBigWinClass = 3;  // of kHistoryClassNames: the classes of the lists

// Collects the CSV text field by field. Calls chain along a line until endLine closes it; numbers
// and decimals become text first and then pass through the same field function, so separators are
// set in one place.
class Table {
 public:
  explicit Table(CsvStyle style) : style_(style) {}
  Table& field(std::string_view text) {
    // The separator goes before a field, not after it, so a line has none at its end. The flag is
    // set even by an empty text, which therefore still counts as a column.
    if (!lineStarted_)
      lineStarted_ = true;
    else
      csv_ += style_.separator;
    csv_ += csvText(text, style_);
    return *this;
  }
  Table& field(std::int64_t value) { return field(std::to_string(value)); }
  Table& decimal(double value) { return field(csvDecimal(value, style_)); }
  // Called with no field since the last line end, it yields an empty line; csvReport parts its
  // tables this way.
  void endLine() {
    csv_ += kCsvLineEnd;
    lineStarted_ = false;
  }
  // Moves the text out, so it is the last call on a table.
  std::string take() { return std::move(csv_); }

 private:
  CsvStyle style_;
  std::string csv_;
  bool lineStarted_ = false;
};

std::string joined(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (const std::int32_t number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
  return text;
}

std::string typedDrawText(const TypedDraw& draw) {
  // joined takes a vector, hence the copy of the array. The result has the form "1 2 3 4 5 6 / 7 /
  // 8".
  const std::vector<std::int32_t> six(draw.numbers.begin(), draw.numbers.end());
  return joined(six) + " / " + std::to_string(draw.bonus) + " / " + std::to_string(draw.superzahl);
}

// One header line and one line of values. The 15 values must follow the order of the 15 names, as
// nothing else ties them together; a fact that is absent is written as an empty field to keep the
// later columns in place.
void runTable(Table& table, const Report& report) {
  for (const char* name :
       {"Programm", "Version", "System", "Zahlen", "Reihen", "Einsatz je Ziehung", "Systemdatei", "Startwert",
        "Eingegebene Ziehung", "Zeitraum", "Ziehungen", "Abgebrochen", "Threads", "Stufe", "Sekunden"})
    table.field(name);
  table.endLine();
  table.field("lotto-sim").field(report.version).field(report.fullSystem ? "Vollsystem" : "Teilsystem");
  table.field(report.numbers).field(report.rows).decimal(report.stakePerDraw).field(report.systemFile);
  // Turned into text here because the seed is unsigned: through the signed overload, values above
  // 2^63 - 1 would come out negative.
  table.field(report.seed ? std::to_string(*report.seed) : "");
  table.field(report.typedDraw ? typedDrawText(*report.typedDraw) : "");
  table.field(report.period ? std::to_string(*report.period) : "").field(report.draws);
  table.field(report.stopped ? "ja" : "nein").field(report.threads).field(report.level).decimal(report.seconds);
  table.endLine();
}

void playersTable(Table& table, const Report& report) {
  table.field("Spieler").field("Name").field("Tipzahlen");
  for (const std::string_view name : kHistoryClassNames) table.field(name);
  table.field("Gewinn").field("Einsatz").field("Saldo").field("Prozent");
  table.endLine();
  for (std::size_t p = 0; p < report.players.size(); ++p) {
    const PlayerReport& player = report.players[p];
    table.field(static_cast<std::int64_t>(p + 1)).field(player.name).field(joined(player.tips));
    // The counts stand under the class names written above, so both must have the same order and
    // length.
    for (const Count count : player.classes) table.field(count);
    table.decimal(player.winnings).decimal(player.stakes).decimal(player.balance).field(player.percent);
    table.endLine();
  }
}

// A line per player and list: its wins, the draws it holds, the first of them.
void bigWinsTable(Table& table, const Report& report) {
  table.field("Spieler").field("Klasse").field("Gewinne").field("Gespeichert");
  for (std::size_t k = 1; k <= kToldHistoryEntries; ++k) table.field(std::to_string(k) + ". Ziehung");
  table.endLine();
  for (std::size_t p = 0; p < report.players.size(); ++p)
    for (std::size_t list = 0; list < kHistoryLists; ++list) {
      const HistoryReport& history = report.players[p].histories[list];
      table.field(static_cast<std::int64_t>(p + 1)).field(kHistoryClassNames[kFirstBigWinClass + list]);
      table.field(history.count).field(history.kept);
      // No fields are added for draws that are not there: with two draws held, the line ends after
      // 6 fields, while the header has 14.
      for (const std::int64_t draw : history.first) table.field(draw);
      table.endLine();
    }
}

void numbersTable(Table& table, const Report& report) {
  table.field("Zahl").field("Anzahl");
  table.endLine();
  for (std::size_t n = 0; n < report.frequencies.size(); ++n) {
    // Index n holds the count of the number n + 1.
    table.field(static_cast<std::int64_t>(n + 1)).field(report.frequencies[n]);
    table.endLine();
  }
}

}  // namespace

std::string csvReport(const Report& report, CsvStyle style) {
  Table table(style);
  runTable(table, report);
  table.endLine();
  playersTable(table, report);
  table.endLine();
  bigWinsTable(table, report);
  table.endLine();
  numbersTable(table, report);
  return table.take();
}

}  // namespace lotto
