/*
 * Feeds typed-in draws to P_ZAHLEN_VERGLEICHEN and checks what it books: wins per class, winnings,
 * tones and the histories of draw numbers. A test first calls setTips, then chooses the system,
 * either with C_VOLL_SYS = 1 or through setRows, and then calls evaluate once per draw. A full
 * system counts only its best class but pays for every row of six contained in the tips, whereas a
 * partial system books each listed row by itself. Class counts run in the order 3, 3 with bonus,
 * 4, 5, 5 with bonus, 6, 6 with Superzahl.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "scenario.h"

namespace lotto {
namespace {

using Numbers = std::vector<int>;

// A game with tips set directly, evaluated for one typed-in draw.
class Evaluation : public Scenario {
 protected:
  // Needs at least one player. The first player's list sets the length for all, so the other lists
  // must not be shorter.
  void setTips(const std::vector<Numbers>& tips) {
    // The table-driven tests call setTips once per case and expect counts, winnings and histories
    // to start at zero again. Without this reset each case would add to the one before.
    lotto.P_V_AR_LOESCHEN();
    lotto.L_ANZAHL = static_cast<int>(tips.size());
    lotto.L_MENGE_SY_ZAHLEN = static_cast<int>(tips[0].size());
    lotto.P_TIPZAHLEN_LOESCHEN();
    for (int p = 1; p <= lotto.L_ANZAHL; ++p)
      for (int m = 1; m <= lotto.L_MENGE_SY_ZAHLEN; ++m)
        lotto.L_TIP_ZAHLEN(p, m) = tips[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(m - 1)];
  }
  // Rows hold positions in a player's tip list, counted from 1, not lottery numbers. With tips 11
  // to 16, position 1 means the number 11. It also switches to the partial system, so it has to
  // come after an assignment of C_VOLL_SYS = 1.
  void setRows(const std::vector<std::array<int, 6>>& rows) {
    lotto.C_VOLL_SYS = 0;
    lotto.L_SYS_REIHEN = static_cast<int>(rows.size());
    lotto.L_SYS_ZAHLEN.create(6, lotto.L_SYS_REIHEN);
    for (int r = 1; r <= lotto.L_SYS_REIHEN; ++r)
      for (int j = 1; j <= 6; ++j) lotto.L_SYS_ZAHLEN(j, r) = rows[static_cast<std::size_t>(r - 1)][j - 1];
  }
  // The drawn list needs seven entries, the bonus number last.
  void evaluate(const Numbers& drawn, int superzahl, int draw = 1) {
    for (int k = 1; k <= 7; ++k) lotto.L_LOTTO_ZAHL(k) = drawn[static_cast<std::size_t>(k - 1)];
    lotto.L_SUPERZAHL = superzahl;
    lotto.L_ZIEHUNG = draw;
    // The hits of a full system are still there after an evaluation, so they are renewed before
    // the next draw is compared.
    lotto.L_TREFFER.renew();
    lotto.P_ZAHLEN_VERGLEICHEN();
  }
};

struct FullCase {
  const char* what;  // the fault the row catches
  Numbers tips;
  Numbers drawn;  // six numbers, then the bonus number
  int superzahl;
  ClassCounts classes;
  double win;
  int tones;
};

// The wins are sums over all rows of six. With 8 numbers, three hits and the bonus, six rows pay
// 70 and four pay 10, which makes 460. With 7 numbers and four hits, three rows pay 130 and four
// pay 70, which makes 670. With 11 numbers and five hits, 6 x 7000 + 75 x 130 + 200 x 10 gives
// 53750.
const FullCase kFullCases[] = {
    {"one row, six hits, own Superzahl",
     {1, 2, 3, 4, 5, 6},
     {6, 5, 4, 3, 2, 1, 7},
     1,
     {0, 0, 0, 0, 0, 0, 1},
     3500000,
     16},
    {"one row, three hits with bonus", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 10, 11, 12, 4}, 2, {0, 1, 0, 0, 0, 0, 0}, 70, 0},
    {"8 numbers: one count for six rows",
     {1, 2, 3, 4, 5, 6, 7, 8},
     {1, 2, 3, 20, 21, 22, 8},
     9,
     {0, 1, 0, 0, 0, 0, 0},
     460,
     0},
    {"7 numbers, four hits, bonus", {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 20, 21, 7}, 9, {0, 0, 1, 0, 0, 0, 0}, 670, 0},
    {"11 numbers, five: exact addend",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     {1, 2, 3, 4, 5, 20, 30},
     9,
     {0, 0, 0, 1, 0, 0, 0},
     53750,
     2},
    {"13 numbers, the largest win",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     {1, 2, 3, 4, 5, 6, 13},
     1,
     {0, 0, 0, 0, 0, 0, 1},
     4357950,
     16},
    {"two hits with bonus win nothing", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 20, 21, 22, 23, 8}, 1, {}, 0, 0},
    {"Superzahl 0 is nobody's", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, 0, {0, 0, 0, 0, 0, 1, 0}, 1200000, 6},
    {"Superzahl 10 is nobody's", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, 10, {0, 0, 0, 0, 0, 1, 0}, 1200000, 6},
};

TEST_F(Evaluation, FullSystemBooksTheBestClassOnceAndPaysEveryRow) {
  for (const FullCase& c : kFullCases) {
    SCOPED_TRACE(c.what);
    setTips({c.tips});
    lotto.C_VOLL_SYS = 1;
    io.clearRecords();
    // Draw number 7 differs from the 0 of an unused history entry, so the checks below can tell a
    // recorded win from none.
    evaluate(c.drawn, c.superzahl, 7);
    EXPECT_EQ(classCounts(lotto, 1), c.classes);
    EXPECT_EQ(lotto.D_GEWINN(1), c.win);
    EXPECT_EQ(static_cast<int>(io.tones().size()), c.tones);
    const bool bigWin = c.classes[4] + c.classes[5] + c.classes[6] > 0;
    if (c.classes[6] == 1) {
      EXPECT_EQ(lotto.L_SECHSERS(1, 1), 7);
    }
    if (c.classes[5] == 1) {
      EXPECT_EQ(lotto.L_SECHSER(1, 1), 7);
    }
    if (c.classes[3] == 1) {
      EXPECT_EQ(lotto.L_FUENFER(1, 1), 7);
    }
    // Class 5 without bonus number falls under this too: it is recorded in its own history and
    // must leave both histories of class 6 empty.
    if (!bigWin) {
      EXPECT_EQ(lotto.L_SECHSERS(1, 1) + lotto.L_SECHSER(1, 1), 0);
    }
  }
}

// Players 2 and 4 hold the same six numbers. Superzahl 4 matches player 4 by his number, so only
// he gets the top class and player 2 stays in plain class 6.
TEST_F(Evaluation, EachPlayerHoldsHisOwnSuperzahl) {
  const Numbers same = {1, 2, 3, 4, 5, 6};
  setTips({{11, 12, 13, 14, 15, 16}, same, {21, 22, 23, 24, 25, 26}, same});
  lotto.C_VOLL_SYS = 1;
  evaluate({1, 2, 3, 4, 5, 6, 7}, 4);
  EXPECT_EQ(classCounts(lotto, 2), (ClassCounts{0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(classCounts(lotto, 4), (ClassCounts{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(classCounts(lotto, 1), ClassCounts{});
  EXPECT_EQ(lotto.L_TREFFER(2), 6);  // the hits of a full system stay until the next draw
  EXPECT_EQ(lotto.L_TREFFER(1), 0);
}

// The same tips and draw as the largest win in the table above, which sounds 16 tones. With the
// tone off the money and the count must not change, and the pauses disappear along with the tones.
TEST_F(Evaluation, WithoutToneEveryBookingIsTheSame) {
  setTips({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
  lotto.C_VOLL_SYS = 1;
  lotto.C_TON = 0;
  evaluate({1, 2, 3, 4, 5, 6, 13}, 1);
  EXPECT_EQ(lotto.D_GEWINN(1), 4357950);
  EXPECT_EQ(lotto.L_SECHSS(1), 1);
  EXPECT_TRUE(io.tones().empty());
  EXPECT_EQ(io.pausedTicks(), 0);
}

// The tips are 1 to 8, so positions and numbers coincide. Equal rows are separate bets and count
// three times. Row 3 also contains the bonus number 7, but four hits with it are still class 4.
TEST_F(Evaluation, PartialRowsAreBookedOneByOne) {
  setTips({{1, 2, 3, 4, 5, 6, 7, 8}});
  setRows({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}, {7, 8, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}});
  evaluate({1, 2, 3, 4, 5, 6, 7}, 7, 40);
  // Rows 1, 2 and 5 six hits; row 3 four; row 4 four.
  EXPECT_EQ(classCounts(lotto, 1), (ClassCounts{0, 0, 2, 0, 0, 3, 0}));
  EXPECT_EQ(lotto.L_SECHSER(1, 1), 40);
  EXPECT_EQ(lotto.L_SECHSER(1, 3), 40);  // several entries of one draw
  EXPECT_EQ(lotto.D_GEWINN(1), 3 * 1200000 + 2 * 130);
  EXPECT_EQ(io.tones().size(), 3u * 6u);
  EXPECT_EQ(lotto.L_TREFFER(1), 0);  // zero again after every row
}

struct PartialCase {
  const char* what;
  std::vector<std::array<int, 6>> rows;
  Numbers drawn;
  ClassCounts classes;
  double win;
};

// In the first case row 1 pays 10, row 2 has no hit and row 3 pays 70 with the bonus number. In
// the doubled case 1 hits twice and 2 once, giving three hits. In the last case the tips number
// 12, so 13, 14 and 48, and also 0, point to no tip and two hits remain.
const PartialCase kPartialCases[] = {
    {"three hits, bonus only in row 3",
     {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 7, 8, 10}},
     {1, 2, 3, 20, 21, 22, 10},
     {1, 1, 0, 0, 0, 0, 0},
     80},
    {"two hits book nothing", {{1, 2, 3, 4, 5, 6}}, {1, 2, 20, 21, 22, 23, 3}, {}, 0},
    {"five hits with the bonus number", {{1, 2, 3, 4, 5, 6}}, {1, 2, 3, 4, 5, 20, 6}, {0, 0, 0, 0, 1, 0, 0}, 90000},
    {"a doubled position counts twice", {{1, 1, 2, 9, 10, 11}}, {1, 2, 20, 21, 22, 23, 24}, {1, 0, 0, 0, 0, 0, 0}, 10},
    {"a position above n never hits", {{1, 2, 13, 14, 48, 0}}, {1, 2, 20, 21, 22, 23, 24}, {}, 0},
};

TEST_F(Evaluation, PartialSystemCases) {
  for (const PartialCase& c : kPartialCases) {
    SCOPED_TRACE(c.what);
    setTips({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    setRows(c.rows);
    evaluate(c.drawn, 1);
    EXPECT_EQ(classCounts(lotto, 1), c.classes);
    EXPECT_EQ(lotto.D_GEWINN(1), c.win);
  }
}

TEST_F(Evaluation, ClassFiveOfAPartialSystemIsRecorded) {
  setTips({{1, 2, 3, 4, 5, 6}});
  setRows({{1, 2, 3, 4, 5, 6}});
  evaluate({1, 2, 3, 4, 5, 20, 21}, 1, 33);
  EXPECT_EQ(lotto.L_FUENF(1), 1);
  EXPECT_EQ(lotto.L_FUENFER(1, 1), 33);
}

TEST_F(Evaluation, HistoriesBeyondTheirCapacityCountButDoNotRecord) {
  setTips({{1, 2, 3, 4, 5, 6}});
  lotto.C_VOLL_SYS = 1;
  lotto.C_TON = 0;
  // Pretends that the 100 entries for class 6 with Superzahl are used up, without playing 100
  // draws.
  lotto.L_SECHSS(1) = 100;
  const auto before = lotto.L_SECHSERS;
  evaluate({1, 2, 3, 4, 5, 6, 7}, 1, 500);
  EXPECT_EQ(lotto.L_SECHSS(1), 101);
  EXPECT_EQ(lotto.D_GEWINN(1), 3500000);
  // Comparing the whole table with its copy shows that win 101 overwrote no entry of any player.
  EXPECT_EQ(lotto.L_SECHSERS, before);
}

// The member pointers let one test body check each counter together with the history that belongs
// to it.
struct HistoryCase {
  const char* what;
  bool partial;   // the one row 1..6 of a partial system, else a full system
  Numbers drawn;  // six numbers, then the bonus number
  int superzahl;
  Array1<Count, kMaxPlayers> GameState::*wins;
  Table2<std::int64_t> GameState::*history;
  int capacity;
};

const HistoryCase kHistoryCases[] = {
    {"class 5", false, {1, 2, 3, 4, 5, 20, 21}, 1, &GameState::L_FUENF, &GameState::L_FUENFER, 10000},
    {"class 5, partial", true, {1, 2, 3, 4, 5, 20, 21}, 1, &GameState::L_FUENF, &GameState::L_FUENFER, 10000},
    {"class 5 with bonus", false, {1, 2, 3, 4, 5, 20, 6}, 1, &GameState::L_FUENFZ, &GameState::L_FUENFERZ, 10000},
    {"class 6", false, {1, 2, 3, 4, 5, 6, 7}, 2, &GameState::L_SECHS, &GameState::L_SECHSER, 1000},
    {"class 6 with Superzahl", false, {1, 2, 3, 4, 5, 6, 7}, 1, &GameState::L_SECHSS, &GameState::L_SECHSERS, 100},
};

// A win in every draw up to one past the capacity: the last entry holds the
// draw that filled the history, and the draw after it is in none of its entries.
TEST_F(Evaluation, HistoriesAreWrittenUpToTheirLastEntry) {
  for (const HistoryCase& c : kHistoryCases) {
    SCOPED_TRACE(c.what);
    setTips({{1, 2, 3, 4, 5, 6}});
    lotto.C_VOLL_SYS = 1;
    if (c.partial) setRows({{1, 2, 3, 4, 5, 6}});
    lotto.C_TON = 0;
    // Every draw wins, so win k falls on draw k and entry k must hold the value k. The one extra
    // draw raises the counter to capacity + 1.
    for (int draw = 1; draw <= c.capacity + 1; ++draw) evaluate(c.drawn, c.superzahl, draw);
    EXPECT_EQ((lotto.*c.wins)(1), c.capacity + 1);
    const Table2<std::int64_t>& history = lotto.*c.history;
    // The table must not grow to take in the extra win.
    EXPECT_EQ(history.columns(), c.capacity);
    // Asking contains first turns a history that is too short into a failed expectation instead of
    // a read outside the table.
    EXPECT_EQ(history.contains(1, c.capacity) ? history(1, c.capacity) : 0, c.capacity);
    int misplaced = 0;  // entries that hold another draw than their own
    for (int k = 1; k <= c.capacity; ++k) misplaced += !history.contains(1, k) || history(1, k) != k;
    EXPECT_EQ(misplaced, 0);
  }
}

}  // namespace
}  // namespace lotto
