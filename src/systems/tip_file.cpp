#include <vector>

#include "game/lotto.h"
#include "platform/text_rules.h"
#include "systems/tip_format.h"

namespace lotto {
namespace {

constexpr const char* kMask = "*.DAT";

// The names and the numbers as texts of the lines read into X_DA_TEI, for
// every player; the numbers in as many positions as a file may hold.
void takeTipTexts(Tickets& tickets, const SystemChoice& system) {
  tickets.L_TIP_ZAHLEN.create(tickets.L_ANZAHL, kLoadedTipPositions);
  tickets.X_TIP_ZAHLEN.create(tickets.L_ANZAHL, kLoadedTipPositions);
  for (int player = 1; player <= tickets.L_ANZAHL; ++player) {
    const TipLine line = parseTipLine(tickets.X_DA_TEI(player));
    // A name only a file can hold is cut where a save could not read it back.
    tickets.X_NAME(player) =
        line.name.substr(0, longestTipFileName(static_cast<std::size_t>(system.L_MENGE_SY_ZAHLEN)));
    const auto numberCount = static_cast<std::int32_t>(line.fields.size());
    // Numbers beyond the table's positions are counted, not kept.
    for (int position = 1; position <= numberCount && position <= kLoadedTipPositions; ++position)
      tickets.X_TIP_ZAHLEN(player, position) = line.fields[static_cast<std::size_t>(position - 1)];
  }
}

// The tip numbers of the texts of a file that fits.
void takeTipNumbers(Tickets& tickets, const SystemChoice& system) {
  for (int player = 1; player <= tickets.L_ANZAHL; ++player)
    for (int position = 1; position <= system.L_MENGE_SY_ZAHLEN; ++position)
      tickets.L_TIP_ZAHLEN(player, position) = leadingInteger(tickets.X_TIP_ZAHLEN(player, position));
}

}  // namespace

void Lotto::P_DAT_SICHERN() { saveFile(X_DAT, kMask, &Lotto::P_ST_RING); }

void Lotto::P_ST_RING() {
  std::vector<std::string> lines;
  for (int player = 1; player <= L_ANZAHL; ++player) {
    std::vector<std::int32_t> numbers;
    for (int position = 1; position <= L_MENGE_SY_ZAHLEN; ++position) numbers.push_back(L_TIP_ZAHLEN(player, position));
    lines.push_back(tipFileLine(X_NAME(player), numbers));
  }
  io.WRITE_LINES(X_DAT, lines);
  // The text copies follow only a file that was written.
  for (int player = 1; player <= L_ANZAHL; ++player) {
    for (int position = 1; position <= L_MENGE_SY_ZAHLEN; ++position)
      X_TIP_ZAHLEN(player, position) = tipNumberText(L_TIP_ZAHLEN(player, position));
    X_DA_TEI(player) = lines[static_cast<std::size_t>(player - 1)];
  }
  io.SET_COLOR(C_ROT);
  drawMessage(370, "   Datei ist abgespeichert !       ");
  io.SET_COLOR(0);
}

void Lotto::P_TIPZAHLEN_LADEN() {
  X_DAT = io.SELECT_FILE(kMask, "", FileUse::Load);
  // Read before anything changes: a file that cannot be read loses nothing.
  if (const auto read = io.READ_LINES(X_DAT, kMaxPlayers)) {
    const std::vector<std::string>& lines = *read;
    P_V_AR_LOESCHEN();
    const auto lineCount = static_cast<std::int32_t>(lines.size());
    for (int line = 1; line <= lineCount; ++line) X_DA_TEI(line) = lines[static_cast<std::size_t>(line - 1)];
    auto refuse = [&](TipFileFault fault) {
      io.ALERT_BOX(2, tipFileFaultText(fault), 1, " OK");
      P_B_OXEN();
      flow().tipsRefused();
    };
    const TipFileFault fault =
        tipFileFault(lines, static_cast<std::size_t>(L_ANZAHL), static_cast<std::size_t>(L_MENGE_SY_ZAHLEN));
    if (fault == TipFileFault::kPlayerCount) {
      refuse(fault);  // names and tip numbers stay as they were
    } else {
      takeTipTexts(*this, *this);
      if (fault != TipFileFault::kNone) {
        refuse(fault);
      } else {
        takeTipNumbers(*this, *this);
        // The columns drawn afresh, so that nothing of the numbers and names
        // before stands beside the loaded ones.
        P_B_OXEN();
        drawMessage(370, "      Tipzahlen sind geladen !         ");
        P_BILDSCHIRM();
        D_GEWINN.renew();
        D_KOSTEN.renew();
        D_SALDO.renew();
        flow().tipsEntered();
      }
    }
  } else if (X_DAT.empty()) {
    io.ALERT_BOX(1, "Tipzahlen laden wurde abgebrochen !", 1, "OK");
  }
}

}  // namespace lotto
