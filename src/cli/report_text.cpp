// The results for a reader on the terminal, in German.
#include <algorithm>

#include "cli/number_texts.h"
#include "cli/report.h"
#include "platform/history_view.h"

namespace lotto {
namespace {

constexpr std::size_t kRunLabelWidth = 16;
// Counts the indent of 2 and the colon: "Sechser mit Superzahl" comes to 24 characters and leaves
// 2 blanks before the value.
constexpr std::size_t kPlayerLabelWidth = 26;
constexpr int kNumbersPerLine = 7;

constexpr const char* kHistoryNames[kHistoryLists] = {"Fünfer", "Fünfer mit Zusatzzahl", "Sechser",
                                                      "Sechser mit Superzahl"};

// The characters of a UTF-8 text, as the terminal lines them up.
std::size_t characters(std::string_view text) {
  // Counts the bytes that do not continue a UTF-8 character: "Fünfer" has 7 bytes but 6
  // characters. Padding by bytes would shift the values after labels with umlauts.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string padded(std::string_view text, std::size_t width) {
  const std::size_t length = characters(text);
  // A text as wide as the column or wider is returned whole, without a blank after it; the test
  // also keeps the unsigned subtraction from wrapping round.
  return std::string(text) + std::string(width > length ? width - length : 0, ' ');
}

std::string line(std::string_view label, std::size_t width, const std::string& value) {
  return padded(std::string(label) + ":", width) + value + "\n";
}

std::string money(double amount) { return groupedDecimal(amount, 2) + " DM"; }

std::string years(Count draws) {
  // Only full years count, so a run shorter than one year reads "0 Jahre".
  const Count count = draws / kDrawsPerYear;
  return groupedNumber(count) + (count == 1 ? " Jahr" : " Jahre");
}

std::string joinedNumbers(const std::vector<std::int32_t>& numbers, const char* separator) {
  std::string text;
  for (const std::int32_t number : numbers) text += (text.empty() ? "" : separator) + std::to_string(number);
  return text;
}

// The rows are those that a draw's stake pays for, in both kinds of system; the file is named only
// for a partial one.
std::string systemLine(const Report& report) {
  const std::string rows = groupedNumber(report.rows) + (report.rows == 1 ? " Reihe" : " Reihen");
  const std::string stake = money(report.stakePerDraw) + " je Ziehung";
  if (report.fullSystem) return "Vollsystem mit " + std::to_string(report.numbers) + " Zahlen, " + rows + ", " + stake;
  return "Teilsystem " + report.systemFile + " mit " + rows + " über " + std::to_string(report.numbers) + " Zahlen, " +
         stake;
}

std::string drawsLine(const Report& report) {
  std::string text = groupedNumber(report.draws);
  if (report.period) text += " von " + groupedNumber(*report.period);
  // The years are those of the draws played, not of the period asked for, so a stopped run shows
  // what it reached.
  text += ", " + years(report.draws);
  if (!report.period) text += ", ohne Ende";
  if (report.stopped) text += ", abgebrochen";
  return text;
}

std::string numbersLine(const Report& report) {
  // A typed draw takes precedence: the seed is told only where there is none.
  if (const auto& draw = report.typedDraw) {
    const std::vector<std::int32_t> six(draw->numbers.begin(), draw->numbers.end());
    return "jede Woche " + joinedNumbers(six, " ") + ", Zusatzzahl " + std::to_string(draw->bonus) + ", Superzahl " +
           std::to_string(draw->superzahl);
  }
  return "Zufallszahlen aus dem Startwert " + std::to_string(report.seed.value_or(0));
}

std::string historyText(const HistoryReport& history) {
  if (history.count == 0) return "0";
  std::string draws;
  for (const std::int64_t draw : history.first) draws += (draws.empty() ? "" : ", ") + groupedNumber(draw);
  // The list may be cut by kToldHistoryEntries or by what the game kept; comparing with the count
  // covers both. 12 wins with 10 draws told end in "…", 3 wins with 3 draws do not.
  const bool more = static_cast<Count>(history.first.size()) < history.count;
  return groupedNumber(history.count) + ", in den Ziehungen " + draws + (more ? ", …" : "");
}

// Starts with a line break, which sets an empty line before each player. All values go through
// add, which puts the indent into the label so that it counts towards the column width.
std::string playerText(const PlayerReport& player, std::size_t number) {
  std::string text = "\nSpieler " + std::to_string(number) + ": " + player.name + "\n";
  auto add = [&](std::string_view label, const std::string& value) {
    text += line("  " + std::string(label), kPlayerLabelWidth, value);
  };
  add("Tipzahlen", joinedNumbers(player.tips, " "));
  // Names and counts are paired by index, so both must keep the same order of classes.
  for (std::size_t c = 0; c < kHistoryClasses; ++c) add(kHistoryClassNames[c], groupedNumber(player.classes[c]));
  add("Gewinn", money(player.winnings));
  add("Einsatz", money(player.stakes));
  add("Saldo", money(player.balance));
  add("Gewinn in Prozent", std::to_string(player.percent) + " %");
  for (std::size_t list = 0; list < kHistoryLists; ++list)
    add(kHistoryNames[list], historyText(player.histories[list]));
  return text;
}

std::string frequenciesText(const Report& report) {
  std::size_t width = 1;
  // A first pass finds the widest count, so that the columns line up and the padding below cannot
  // go negative.
  for (const Count count : report.frequencies) width = std::max(width, groupedNumber(count).size());
  std::string text = "\nGezogene Zahlen:\n";
  for (std::size_t n = 0; n < report.frequencies.size(); ++n) {
    const std::string count = groupedNumber(report.frequencies[n]);
    const std::string number = std::to_string(n + 1);
    // Two blanks indent the first number of a line, three part the others. The next padding, 2 -
    // number.size(), is unsigned and relies on numbers of at most two digits.
    text.append(n % kNumbersPerLine == 0 ? 2 : 3, ' ')
        .append(2 - number.size(), ' ')
        .append(number)
        .append(": ")
        .append(width - count.size(), ' ')
        .append(count);
    // The 49 numbers fill 7 lines of 7, so the last one also ends its line and the report closes
    // with a line break.
    if (n % kNumbersPerLine == kNumbersPerLine - 1) text += "\n";
  }
  return text;
}

}  // namespace

// Joins the blocks in reading order: title, run, players, drawn numbers. The player and frequency
// blocks bring their own leading empty line, so none is added between them here.
std::string textReport(const Report& report) {
  std::string text = "Lotto 6 aus 49 – Simulation, lotto-sim " + report.version + "\n\n";
  text += line("System", kRunLabelWidth, systemLine(report));
  text += line("Ziehungen", kRunLabelWidth, drawsLine(report));
  text += line("Zahlen", kRunLabelWidth, numbersLine(report));
  text += line("Rechenzeit", kRunLabelWidth,
               groupedDecimal(report.seconds, 3) + " s auf " + std::to_string(report.threads) +
                   (report.threads == 1 ? " Thread" : " Threads") + ", Stufe " + report.level);
  for (std::size_t p = 0; p < report.players.size(); ++p) text += playerText(report.players[p], p + 1);
  return text + frequenciesText(report);
}

}  // namespace lotto
