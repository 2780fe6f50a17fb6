#include "reports/data_sheet_lines.h"

#include "game/class_ledger.h"
#include "platform/cp1252_literal.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

const std::string kSeparator = "     " + std::string(73, '=');

constexpr std::string_view kOne = "1 : ";

struct ClassLabels {
  const char* count;  // the line of the count, up to the number
  const char* odds;   // the odds line, up to and including "1 : "
};

// The last odds prefix is two blanks shorter than the others: the sheet prints
// the Superzahl's odds two columns further left.
constexpr ClassLabels kClasses[kWinClassCount] = {
    {"     3 er                 ", "     3 er                  1 : "},
    {"     3 er mit Zusatzzahl  ", "     3 er mit Zusatzzahl   1 : "},
    {"     4 er                 ", "     4 er                  1 : "},
    {"     5 er                 ", "     5 er                  1 : "},
    {"     5 er mit Zusatzzahl  ", "     5 er mit Zusatzzahl   1 : "},
    {"     6 er                 ", "     6 er                  1 : "},
    {"     6 er mit Superzahl   ", "     6 er mit Superzahl  1 : "},
};

// A name loaded from a file may hold control bytes (a form feed, an escape
// sequence); on paper they stand as blanks, so none of them drives the printer.
std::string printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

}  // namespace

DataSheet dataSheetOf(const SystemChoice& system, const Tickets& tickets, const Results& results, const Run& run,
                      const Views& views, int player) {
  const int p = player;
  return {tickets.X_NAME(p),
          run.L_ZIEHUNG,
          run.L_JAHRE,
          system.C_VOLL_SYS == 1,
          system.L_MENGE_SY_ZAHLEN,
          system.L_SYS_REIHEN,
          results.D_GEWINN(p),
          results.D_KOSTEN(p),
          results.D_SALDO(p),
          views.L_PROZENT,
          classCounts(results, p)};
}

std::string sheetOddsLine(std::string_view prefix, Count wins, std::int64_t draws) {
  // Wins come only from draws; without a draw there is no ratio to print.
  if (wins <= 0 || draws <= 0) return {};
  if (wins > draws) {
    std::string_view label = prefix.substr(0, prefix.size() - kOne.size());
    return std::string(label) + std::to_string(wins / draws) + " : 1";
  }
  return std::string(prefix) + std::to_string(draws / wins);
}

std::vector<std::string> dataSheetLines(const DataSheet& sheet) {
  std::vector<std::string> lines;
  lines.emplace_back();
  lines.push_back(kSeparator);
  lines.push_back("     Datenblatt für "_cp1252 + printable(sheet.name));
  lines.push_back(kSeparator);
  std::string period = "     " + std::to_string(sheet.draws) + " Ziehungen / " + std::to_string(sheet.years);
  if (sheet.fullSystem) {
    lines.push_back(period + " Jahre / Vollsystem:  " + std::to_string(sheet.numbers) + " Zahlen");
  } else {
    lines.push_back(period + " Jahre / System:  " + std::to_string(sheet.numbers) + " Zahlen / " +
                    std::to_string(sheet.rows) + " Reihen");
  }
  lines.push_back(kSeparator);
  lines.push_back("     Gewinn: " + floatText(sheet.winnings));
  lines.push_back("     Kosten: " + floatText(sheet.costs));
  lines.push_back("     Saldo : " + floatText(sheet.balance));
  lines.push_back("     Gewinnchance: " + std::to_string(sheet.percent) + "%");
  lines.push_back(kSeparator);
  lines.push_back("     Gewinne");
  for (std::size_t c = 0; c < kWinClassCount; ++c) lines.push_back(kClasses[c].count + std::to_string(sheet.hits[c]));
  lines.push_back(kSeparator);
  lines.push_back("     Die Chancen stehen für einen"_cp1252);
  for (std::size_t c = 0; c < kWinClassCount; ++c) {
    std::string odds = sheetOddsLine(kClasses[c].odds, sheet.hits[c], sheet.draws);
    if (!odds.empty()) lines.push_back(std::move(odds));
  }
  return lines;
}

}  // namespace lotto
