#include <vector>

#include "game/lotto.h"
#include "systems/system_format.h"

namespace lotto {
namespace {

constexpr const char* kMask = "*.TSY";

}  // namespace

// A typed system that was not saved stays in memory and can be played.
void Lotto::P_SYS_SPEICHERN() { saveFile(X_DATS, kMask, &Lotto::P_S_YS_STRING); }

void Lotto::P_S_YS_STRING() {
  PartialSystem system{L_MENGE_SY_ZAHLEN, {}};
  for (int row = 1; row <= L_SYS_REIHEN; ++row) {
    RowPlaces& places = system.rows.emplace_back();
    for (int place = 1; place <= kRowPlaces; ++place) places[place - 1] = L_SYS_ZAHLEN(place, row);
  }
  const std::vector<std::string> lines = systemFileLines(system);
  io.WRITE_LINES(X_DATS, lines);
  // The text copies follow only a file that was written.
  X_S_YS_DATEI.create(L_SYS_REIHEN + 1);
  X_S_YS_DATEI(1) = lines.front();
  X_SYS_ZAHLEN.create(kRowPlaces, L_SYS_REIHEN);
  for (int row = 1; row <= L_SYS_REIHEN; ++row) {
    for (int place = 1; place <= kRowPlaces; ++place)
      X_SYS_ZAHLEN(place, row) = std::to_string(L_SYS_ZAHLEN(place, row));
    X_S_YS_DATEI(row + 1) = lines[static_cast<std::size_t>(row)];
  }
  io.SET_COLOR(C_ROT);
  drawMessage(370, "   Systemdatei ist abgespeichert !     ");
  io.SET_COLOR(0);
}

void Lotto::P_SYSTEM_LADEN() {
  X_DATS = io.SELECT_FILE(kMask, "", FileUse::Load);
  // Read and check before anything changes: a file that cannot be read or
  // holds no playable system leaves the current one in force.
  if (const auto read = io.READ_LINES(X_DATS, kSystemFileCapacity)) {
    const std::vector<std::string>& lines = *read;
    if (!systemPlayable(parseSystemFile(lines))) {
      io.ALERT_BOX(2, unplayableSystemText(), 1, " OK");
      return;
    }
    X_S_YS_DATEI.create(kSystemFileCapacity);
    for (std::size_t i = 0; i < lines.size(); ++i) X_S_YS_DATEI(static_cast<int>(i) + 1) = lines[i];
    L_SYS_REIHEN = static_cast<std::int32_t>(lines.size()) - 1;
    P_S_YS_STRING_AUFTEILEN();
    P_EINGABE();
    P_B_OXEN();
    P_V_AR_LOESCHEN();
    // Last, so that the redrawn game screen does not wipe it at once.
    drawMessage(370, "         System ist geladen !           ");
  } else if (X_DATS.empty()) {
    io.ALERT_BOX(1, "            System laden wurde abgebrochen !", 1, "OK");
  }
}

void Lotto::P_S_YS_STRING_AUFTEILEN() {
  std::vector<std::string> lines;
  for (int line = 1; line <= L_SYS_REIHEN + 1; ++line) lines.push_back(X_S_YS_DATEI(line));
  const PartialSystem system = parseSystemFile(lines);
  L_SYS_ZAHLEN.create(kRowPlaces, L_SYS_REIHEN);
  X_SYS_ZAHLEN.create(kRowPlaces, L_SYS_REIHEN);
  L_MENGE_SY_ZAHLEN = system.numberCount;
  for (int row = 1; row <= L_SYS_REIHEN; ++row) {
    const RowFields fields = systemRowFields(X_S_YS_DATEI(row + 1));
    for (int place = 1; place <= kRowPlaces; ++place) {
      X_SYS_ZAHLEN(place, row) = fields[static_cast<std::size_t>(place - 1)];
      L_SYS_ZAHLEN(place, row) = system.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(place - 1)];
    }
  }
  flow().systemDefined(false);
}

}  // namespace lotto
