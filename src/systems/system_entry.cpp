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

}  // namespace

void Lotto::P_SYSTEM_EINGEBEN() {
  P_GR_BOX();
  X_S_YS_DATEI.discard();
  X_SYS_ZAHLEN.discard();
  L_SYS_ZAHLEN.discard();
  L_Z_R = 0;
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
  do {
    io.SET_LINE(0, 3);
    io.FILL_BOX(100, 150, 520, 310);
    ++L_Z_R;
    io.PRINT_AT(kQuestionColumn, 6,
                "Bitte geben Sie die 6 Zahlen der " + std::to_string(L_Z_R) + ".ten System-Reihe ein.");
    io.NEW_LINE();
    do {
      L_Z_SZ = 1;
      while (L_Z_SZ <= kRowPlaces) {
        prompt(io, kPlaceColumn, L_Z_SZ + 9, std::to_string(L_Z_SZ) + ". Zahl eingeben ");
        X_Z = io.INPUT_TEXT();
        L_Z = leadingInteger(X_Z);
        // A position names one of the N tip numbers; others are asked again.
        if (L_Z < 1 || L_Z > L_MENGE_SY_ZAHLEN) continue;
        L_NOCHMAL = 0;
        for (L_Z1 = 1; L_Z1 <= kRowPlaces; ++L_Z1)
          if (L_SYS_ZAHLEN(L_Z1, L_Z_R) == L_Z) L_NOCHMAL = 1;
        if (L_NOCHMAL == 1) {
          io.ALERT_BOX(2, " |  Zahl ist Doppelt |  ", 0, "Nochmal");
          continue;
        }
        L_SYS_ZAHLEN(L_Z_SZ, L_Z_R) = L_Z;
        ++L_Z_SZ;
      }
      L_NOCHMAL = io.ALERT_BOX(2, " | |   Zahlen in Ordnung ?", 1, "OK|nochmal");
      if (L_NOCHMAL == 2)
        for (L_Z1 = 1; L_Z1 <= kRowPlaces; ++L_Z1) L_SYS_ZAHLEN(L_Z1, L_Z_R) = 0;
    } while (L_NOCHMAL == 2);
  } while (L_Z_R < L_SYS_REIHEN);
  drawStatusLine(io, systemStatus(*this, false) + "  ");  // the entry's own line ends in eight blanks
  P_V_AR_LOESCHEN();
  P_TIPZAHLEN_LOESCHEN();
  C_VOLL_SYS = 0;
  C_TIPZ_GELADEN = 0;
  C_SYS_EINGABE = 1;
  P_SYS_SPEICHERN();
  L_Z_SZ = 0;
  L_NOCHMAL = 0;
  L_Z = 0;
  L_Z_R = 0;
  L_Z1 = 0;
}

}  // namespace lotto
