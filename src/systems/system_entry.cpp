#include <algorithm>
#include <string>

#include "game/lotto.h"
#include "game/status_line.h"
#include "platform/text_rules.h"
#include "systems/system_format.h"

namespace lotto {
namespace {

constexpr int kQuestionColumn = 17;
constexpr int kPlaceColumn = 23;
constexpr int kPanelEndColumn = 73;  // first cell column past the panel's inside
constexpr std::int32_t kMaxRows = kSystemFileCapacity - 1;

// Writes a prompt, wipes an older answer behind it and leaves the text
// cursor where the answer is typed.
void prompt(Primitives& io, int column, int row, const std::string& text) {
  const int end = column + static_cast<int>(text.size());
  io.PRINT_AT(column, row, text + std::string(static_cast<std::size_t>(std::max(kPanelEndColumn - end, 0)), ' '));
  io.PRINT_AT(end, row, "");
}

// Asks at the same place until the number typed lies in low..high.
std::int32_t askNumber(Primitives& io, int row, const std::string& question, std::int32_t low, std::int32_t high) {
  for (;;) {
    prompt(io, kQuestionColumn, row, question);
    const std::int32_t value = io.INPUT_NUMBER();
    if (value >= low && value <= high) return value;
  }
}

// Asks the six positions of a row of the system until they are confirmed.
void askRow(Primitives& io, SystemChoice& system, int row) {
  io.SET_LINE(0, 3);
  io.FILL_BOX(100, 150, 520, 310);
  io.PRINT_AT(kQuestionColumn, 6, "Bitte geben Sie die 6 Zahlen der " + std::to_string(row) + ".ten System-Reihe ein.");
  io.NEW_LINE();
  bool again = false;
  do {
    int place = 1;
    while (place <= kRowPlaces) {
      prompt(io, kPlaceColumn, place + 9, std::to_string(place) + ". Zahl eingeben ");
      const std::int32_t position = leadingInteger(io.INPUT_TEXT());
      // A position names one of the N tip numbers; others are asked again.
      if (position < 1 || position > system.L_MENGE_SY_ZAHLEN) continue;
      bool twice = false;
      for (int other = 1; other <= kRowPlaces; ++other)
        if (system.L_SYS_ZAHLEN(other, row) == position) twice = true;
      if (twice) {
        io.ALERT_BOX(2, " |  Zahl ist Doppelt |  ", 0, "Nochmal");
        continue;
      }
      system.L_SYS_ZAHLEN(place, row) = position;
      ++place;
    }
    again = io.ALERT_BOX(2, " | |   Zahlen in Ordnung ?", 1, "OK|nochmal") == 2;
    if (again)
      for (int other = 1; other <= kRowPlaces; ++other) system.L_SYS_ZAHLEN(other, row) = 0;
  } while (again);
}

}  // namespace

void Lotto::P_SYSTEM_EINGEBEN() {
  P_GR_BOX();
  X_S_YS_DATEI.discard();
  X_SYS_ZAHLEN.discard();
  L_SYS_ZAHLEN.discard();
  io.SET_FILL(8);
  io.SET_LINE(0, 3);
  io.FILL_BOX(100, 60, 520, 310);
  // A row needs six different positions, and a tip file holds at most 48.
  L_MENGE_SY_ZAHLEN = askNumber(io, 6, "Wieviel Tipzahlen hat das System?", kMinSystemNumbers, kMaxSystemNumbers);
  // The system file holds at most 999 rows.
  L_SYS_REIHEN = askNumber(io, 8, "Wieviel Tipreihen hat das System?", 1, kMaxRows);
  X_S_YS_DATEI.create(L_SYS_REIHEN + 1);
  X_SYS_ZAHLEN.create(kRowPlaces, L_SYS_REIHEN);
  L_SYS_ZAHLEN.create(kRowPlaces, L_SYS_REIHEN);
  for (int row = 1; row <= L_SYS_REIHEN; ++row) askRow(io, *this, row);
  drawStatusLine(io, systemStatus(*this, *this, false) + "  ");  // the entry's own line ends in eight blanks
  P_V_AR_LOESCHEN();
  P_TIPZAHLEN_LOESCHEN();
  flow().systemDefined(false);
  P_SYS_SPEICHERN();
}

}  // namespace lotto
