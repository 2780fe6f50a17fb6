#include <algorithm>
#include <string>
#include <string_view>

#include "game/balance.h"
#include "game/lotto.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

// Where each player's values stand: counter text column, money x,
// percentage x, the blanks that erase the percentage, and the last pixel
// inside the player's result box. Each counter column leaves at least a pixel
// between the counter and its class label, which ends at x 89, 244, 399 or 554.
struct PanelColumn {
  int counterColumn;
  int moneyX;
  int percentX;
  int percentBlanks;
  int boxInsideRight;
};
constexpr PanelColumn kColumns[kMaxPlayers] = {
    {14, 20, 80, 19, 155}, {36, 178, 235, 19, 311}, {58, 334, 390, 18, 463}, {80, 484, 545, 17, 615}};
constexpr int kMoneyBlanks = 21;

constexpr int kFirstCounterRow = 11;

// Erasing blanks stop at the edge of the player's box: left longer, they
// would wipe the outline and the labels of the next player's column.
std::string blanks(int count, int x, const PanelColumn& column) {
  const int fitting = (column.boxInsideRight - x + 1) / kCellWidth;
  return std::string(static_cast<std::size_t>(std::min(count, fitting)), ' ');
}

// The cells of a money line: its 21 blanks, as far as every player's box
// holds them.
constexpr int moneyCells() {
  int cells = kMoneyBlanks;
  for (const PanelColumn& column : kColumns)
    cells = std::min(cells, (column.boxInsideRight - column.moneyX + 1) / kCellWidth);
  return cells;
}

// Money of billions of draws would run into the next player's column. A
// value too long for the line is written d.ddd...E+ddd to fill it exactly,
// so the winnings line, which is never erased, keeps nothing of the value
// before; the same in every column, so a value reads alike for every player.
std::string moneyText(double value) {
  constexpr std::string_view kUnit = " DM";
  return floatTextWithin(value, static_cast<std::size_t>(moneyCells()) - kUnit.size()) + std::string(kUnit);
}

}  // namespace

void Lotto::drawPanel() const {
  for (int p = 1; p <= kMaxPlayers && p <= L_ANZAHL; ++p) {
    const PanelColumn& column = kColumns[p - 1];
    int row = kFirstCounterRow;
    for (const Count count : classCounts(*this, p)) {
      io.PRINT_AT(column.counterColumn, row++, "");
      io.PRINT_USING("###,###", count);
      io.NEW_LINE();
    }
    io.DRAW_TEXT(column.moneyX, 308, moneyText(D_GEWINN(p)));
    io.DRAW_TEXT(column.moneyX, 340, blanks(kMoneyBlanks, column.moneyX, column));
    io.DRAW_TEXT(column.moneyX, 340, moneyText(D_KOSTEN(p)));
    io.DRAW_TEXT(column.moneyX, 373, blanks(kMoneyBlanks, column.moneyX, column));
    io.DRAW_TEXT(column.moneyX, 373, moneyText(D_SALDO(p)));
    if (D_GEWINN(p) >= kPercentFrom) {
      io.DRAW_TEXT(column.percentX, 292, blanks(column.percentBlanks, column.percentX, column));
      io.DRAW_TEXT(column.percentX, 292, std::to_string(returnPercent(D_GEWINN(p), D_KOSTEN(p))) + "%");
    } else {
      io.DRAW_TEXT(column.percentX, 292, "0%");
    }
  }
}

}  // namespace lotto
