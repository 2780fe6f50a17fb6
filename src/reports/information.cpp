#include <algorithm>
#include <string>

#include "game/fitted_text.h"
#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/font.h"
#include "reports/odds_lines.h"

namespace lotto {
namespace {

constexpr int kEntriesPerPage = 20;
// The right outline of the views' panel, which their lines stop before.
constexpr int kPanelRight = 440;

// The name area of a player on the game screen; both bounds exclusive.
struct NameArea {
  int left;
  int right;
};
constexpr NameArea kNameAreas[kMaxPlayers] = {{10, 150}, {158, 300}, {315, 460}, {464, 615}};

int playerAt(int x, int y, int players) {
  if (y <= 28 || y >= 46) return 0;
  for (int p = 1; p <= players && p <= kMaxPlayers; ++p)
    if (x > kNameAreas[p - 1].left && x < kNameAreas[p - 1].right) return p;
  return 0;
}

// A click on a name, or the player's number typed.
int playerChosen(const Click& click, int players) {
  if (click.buttons == 1) return playerAt(click.position.x, click.position.y, players);
  const int typed = (click.key & 0xFF) - '0';
  return click.buttons == 0 && typed >= 1 && typed <= std::min(players, kMaxPlayers) ? typed : 0;
}

// The first line of both views, the player's name after its title.
void drawNameLine(Primitives& io, const Tickets& tickets, int p) {
  io.DRAW_TEXT(170, 40, fittedText("Information für "_cp1252 + tickets.X_NAME(p), 170, kPanelRight));
}

// A class of the win history: its counter, its entries and its page.
struct WinList {
  Count count;
  const Table2<std::int64_t>& history;
  const char* title;
  int clearTop;  // the page clear leaves the name line of this class standing
};

// Beside the panel, in its style: how many entries the list holds and, past
// its capacity, how many wins it could not keep.
void drawListLength(Primitives& io, const Settings& settings, Count listed, Count wins) {
  constexpr int kLeft = 448, kTextX = 455, kRight = 612;
  io.FILL_BOX(kLeft, 30, kRight, wins > listed ? 100 : 58);
  io.SET_COLOR(settings.C_BLAU);
  io.DRAW_TEXT(kTextX, 40, std::to_string(listed) + (listed == 1 ? " Eintrag" : " Einträge"_cp1252));
  if (wins > listed) {
    io.DRAW_TEXT(kTextX, 60, "nicht gespeichert:");
    io.DRAW_TEXT(kTextX, 80, fittedText(std::to_string(wins - listed) + " Gewinne", kTextX, kRight));
  }
}

}  // namespace

void Lotto::showWinTimes(int p) {
  L_W = io.ALERT_BOX(1,
                     "  Welche Gewinne möchten Sie sehen ?|  |    5 er mit Zusatzzahl|    die 6 er oder |  "_cp1252
                     "  6 er mit Superzahl",
                     0, "5 er m.Zz.|6 er| 6 er m.SZ");
  const WinList views[] = {
      {L_FUENFZ(p), L_FUENFERZ, "Fünfer mit Zusatzzahl."_cp1252, 30},
      {L_SECHS(p), L_SECHSER, "Sechser", 30},
      {L_SECHSS(p), L_SECHSERS, "Sechser mit Superzahl", 60},
  };
  const WinList& view = views[L_W - 1];
  io.FILL_BOX(150, 30, 440, 420);
  // Wins beyond the capacity of the history were counted, not recorded.
  const Count shown = std::min<Count>(view.count, view.history.columns());
  if (shown >= 1) drawListLength(io, *this, shown, view.count);
  io.describeKeys("Jede Taste: nächste Seite, Esc: zurück"_cp1252);
  int line = 0;
  for (int entry = 1; entry <= shown; ++entry) {
    ++line;
    io.SET_COLOR(C_BLAU);
    drawNameLine(io, *this, p);
    io.DRAW_TEXT(170, 60, view.title);
    L_JAHRE = view.history(p, entry) / kDrawsPerYear;
    io.SET_COLOR(C_ROT);
    io.DRAW_TEXT(170, 70 + 16 * line, "Im " + std::to_string(L_JAHRE) + " ten Jahr.");
    if (line == kEntriesPerPage) {
      if (P_MAUS().escaped()) return;  // whatever is left to page
      io.SET_COLOR(0);
      line = 0;
      io.FILL_BOX(150, view.clearTop, 440, 420);
    }
  }
  P_MAUS();
}

void Lotto::showOddsOf(int p) {
  io.FILL_BOX(150, 30, 440, 390);
  io.SET_COLOR(C_BLAU);
  drawNameLine(io, *this, p);
  io.DRAW_TEXT(170, 60, "bei " + std::to_string(L_MENGE_SY_ZAHLEN) + " Zahlen.");
  io.DRAW_TEXT(170, 80, "Die Chancen stehen für einen"_cp1252);
  io.SET_COLOR(C_ROT);
  const ClassCounts wins = classCounts(*this, p);
  constexpr auto kCells = static_cast<std::size_t>((kPanelRight - 170) / kCellWidth);
  for (std::size_t c = 0; c < kWinClassCount; ++c)
    io.DRAW_TEXT(170, 120 + 20 * static_cast<int>(c), oddsViewLine(static_cast<int>(c), wins[c], L_ZIEHUNG, kCells));
  P_MAUS();
}

void Lotto::P_INFORMATION(int view) {
  if (view != 0) pendingView_ = view;
  if (C_SPIEL_BEGONNEN != 1) {
    io.ALERT_BOX(1, " Das Spiel hat noch nicht begonnen !", 1, "OK");
  } else {
    io.SET_COLOR(0);
    P_TREFFER_PRINTEN();
    W_BMP1 = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
    io.SET_COLOR(C_ROT);
    drawMessage(340, "Info: Name anklicken  /  Rechts weiter");
    io.SET_COLOR(0);
    io.describeKeys("1 bis " + std::to_string(std::clamp(L_ANZAHL, 1, kMaxPlayers)) +
                    ": Spieler wählen, Esc: weiter"_cp1252);
    int player = 0;
    Click click;
    do {
      click = P_MAUS();
      player = playerChosen(click, L_ANZAHL);
    } while (!click.leaves() && player == 0);
    if (player != 0) {
      P_IN_FO(player, pendingView_);
      pendingView_ = 0;
    }
    P_MERK_SCHIRM1();
  }
}

void Lotto::P_IN_FO(int player, int view) {
  P_GR_BOX();
  io.PAUSE(5);
  if (view == 0)
    view =
        io.ALERT_BOX(1, "  Was möchten Sie sehen ?|  |    Zeitpunkt der Gewinne oder |    die Chancenauswertung"_cp1252,
                     0, "Gewinne| Chancen");
  const ClassCounts wins = classCounts(*this, player);
  const bool bigWins = wins[WinClass::kSixSuper] >= 1 || wins[WinClass::kSix] >= 1 || wins[WinClass::kFiveBonus] >= 1;
  const bool anyWin = std::ranges::any_of(wins, [](Count count) { return count >= 1; });
  if (view == 1 && bigWins)
    showWinTimes(player);
  else if (view == 2 && anyWin)  // the odds of every class with a win
    showOddsOf(player);
  else
    io.ALERT_BOX(1, " Tut mir Leid, noch keine Gewinne !", 1, "OK");
  // The game run reads the buttons from here, not the choice of the history.
  L_W = 0;
  io.SET_COLOR(0);
}

}  // namespace lotto
