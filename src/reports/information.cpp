#include <algorithm>
#include <string>

#include "game/fitted_text.h"
#include "game/lotto.h"
#include "reports/odds_lines.h"

namespace lotto {
namespace {

constexpr int kEntriesPerPage = 20;
// The right outline of the views' panel, which the name line stops before.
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

// The first line of both views, the player's name after its title.
void drawNameLine(Lotto& game, int p) {
  game.io.DRAW_TEXT(170, 40, fittedText("Information für " + game.X_NAME(p), 170, kPanelRight));
}

// A class of the win history: its counter, its entries and its page.
struct HistoryView {
  Count count;
  const Table2<std::int64_t>& history;
  const char* title;
  int clearTop;  // the page clear leaves the name line of this class standing
};

void showWinHistory(Lotto& game) {
  game.L_W = game.io.ALERT_BOX(1,
                               "  Welche Gewinne möchten Sie sehen ?|  |    5 er mit Zusatzzahl|    die 6 er oder |  "
                               "  6 er mit Superzahl",
                               0, "5 er m.Zz.|6 er| 6 er m.SZ");
  const int p = game.L_INFO;
  const HistoryView views[] = {
      {game.L_FUENFZ(p), game.L_FUENFERZ, "Fünfer mit Zusatzzahl.", 30},
      {game.L_SECHS(p), game.L_SECHSER, "Sechser", 30},
      {game.L_SECHSS(p), game.L_SECHSERS, "Sechser mit Superzahl", 60},
  };
  const HistoryView& view = views[game.L_W - 1];
  game.io.FILL_BOX(150, 30, 440, 420);
  // Wins beyond the capacity of the history were counted, not recorded.
  const Count shown = std::min<Count>(view.count, view.history.columns());
  game.L_D = 0;
  for (game.L_A = 1; game.L_A <= shown; ++game.L_A) {
    ++game.L_D;
    game.io.SET_COLOR(game.C_BLAU);
    drawNameLine(game, p);
    game.io.DRAW_TEXT(170, 60, view.title);
    game.L_JAHRE = view.history(p, game.L_A) / kDrawsPerYear;
    game.io.SET_COLOR(game.C_ROT);
    game.io.DRAW_TEXT(170, 70 + 16 * game.L_D, "Im " + std::to_string(game.L_JAHRE) + " ten Jahr.");
    if (game.L_D == kEntriesPerPage) {
      game.P_MAUS();
      game.io.SET_COLOR(0);
      game.L_D = 0;
      game.io.FILL_BOX(150, view.clearTop, 440, 420);
    }
  }
  game.P_MAUS();
}

void showOdds(Lotto& game) {
  const int p = game.L_INFO;
  game.io.FILL_BOX(150, 30, 440, 390);
  game.io.SET_COLOR(game.C_BLAU);
  drawNameLine(game, p);
  game.io.DRAW_TEXT(170, 60, "bei " + std::to_string(game.L_MENGE_SY_ZAHLEN) + " Zahlen.");
  game.io.DRAW_TEXT(170, 80, "Die Chancen stehen für einen");
  game.io.SET_COLOR(game.C_ROT);
  const ClassCounts wins = classCounts(game, p);
  for (std::size_t c = 0; c < kWinClassCount; ++c)
    game.io.DRAW_TEXT(170, 120 + 20 * static_cast<int>(c), oddsViewLine(static_cast<int>(c), wins[c], game.L_ZIEHUNG));
  game.P_MAUS();
}

}  // namespace

void Lotto::P_INFORMATION() {
  if (C_SPIEL_BEGONNEN != 1) {
    io.ALERT_BOX(1, " Das Spiel hat noch nicht begonnen !", 1, "OK");
  } else {
    io.SET_COLOR(0);
    P_TREFFER_PRINTEN();
    W_BMP1 = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
    L_K = 0;
    L_Y = 0;
    L_X = 0;
    io.SET_COLOR(C_ROT);
    drawMessage(340, "Info: Name anklicken  /  Rechts weiter");
    io.SET_COLOR(0);
    do {
      L_INFO = 0;
      P_MAUS();
      if (L_K == 1) L_INFO = playerAt(L_X, L_Y, L_ANZAHL);
    } while (L_K != 2 && L_INFO == 0);
    if (L_K == 1 && L_X > 10 && L_X < 615 && L_Y > 28 && L_Y < 46) {
      L_K = 0;
      P_IN_FO();
    }
    P_MERK_SCHIRM1();
  }
  L_INFO = 0;
  L_K = 0;
  L_X = 0;
  L_Y = 0;
}

void Lotto::P_IN_FO() {
  P_GR_BOX();
  io.PAUSE(5);
  if (L_I == 0)
    L_I = io.ALERT_BOX(1, "  Was möchten Sie sehen ?|  |    Zeitpunkt der Gewinne oder |    die Chancenauswertung", 0,
                       "Gewinne| Chancen");
  const ClassCounts wins = classCounts(*this, L_INFO);
  const bool bigWins = wins[WinClass::kSixSuper] >= 1 || wins[WinClass::kSix] >= 1 || wins[WinClass::kFiveBonus] >= 1;
  const bool anyWin = std::ranges::any_of(wins, [](Count count) { return count >= 1; });
  if (L_I == 1 && bigWins)
    showWinHistory(*this);
  else if (L_I == 2 && anyWin)  // the odds of every class with a win
    showOdds(*this);
  else
    io.ALERT_BOX(1, " Tut mir Leid, noch keine Gewinne !", 1, "OK");
  L_D = 0;
  L_A = 0;
  L_INFO = 0;
  L_K = 0;
  L_W = 0;
  L_I = 0;
  io.SET_COLOR(0);
}

}  // namespace lotto
