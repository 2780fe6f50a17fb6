#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"
#include "platform/scripted/scripted_primitives.h"
#include "scenario.h"

namespace lotto {
namespace {

// The scripted backend, except that one message box breaks off the action
// that shows it with an exception instead of being answered.
class FailingBox : public ScriptedPrimitives {
 public:
  void failAtBox(int boxesBefore, std::function<void()> failure) {
    boxesBefore_ = boxesBefore;
    failure_ = std::move(failure);
  }
  int ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) override {
    if (failure_ && boxesBefore_-- == 0) std::exchange(failure_, {})();
    return ScriptedPrimitives::ALERT_BOX(icon, text, defaultButton, buttons);
  }

 private:
  int boxesBefore_ = 0;
  std::function<void()> failure_;
};

// Two players with typed numbers and a game played: what a failure must not lose.
class ActionFailures : public testing::Test {
 protected:
  ActionFailures() {
    io.answer(1);  // the first hint
    lotto.startUp();
    io.answer(1);  // a full system of 6
    io.answer(2);  // two players
    lotto.P_AUSWAHL(MenuEntry::kChooseFullSystem);
    for (const char* line : {"Anna", "1", "2", "3", "4", "5", "6", "Bernd", "7", "8", "9", "10", "11", "12"})
      io.type(line);
    lotto.P_AUSWAHL(MenuEntry::kEnterNumbers);
    lotto.L_ZIEHUNG = 52;
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_DREI(1) = 3;
    lotto.D_GEWINN(1) = 30;
    io.clearRecords();
  }

  auto gameState() const {
    return std::make_tuple(lotto.L_ANZAHL, lotto.X_NAME, lotto.L_TIP_ZAHLEN, lotto.C_TIPZ_GELADEN, lotto.L_ZIEHUNG,
                           lotto.C_SPIEL_BEGONNEN, lotto.L_DREI, lotto.D_GEWINN);
  }

  // "Neu" for new players, whose count the second box asks: the results are
  // already cleared when that box breaks the action off.
  void newPlayersFailingWith(std::function<void()> failure) {
    io.answer(1);
    io.failAtBox(1, std::move(failure));
  }

  FailingBox io;
  Lotto lotto{io};
};

struct Failure {
  const char* fault;
  std::function<void()> raise;
  const char* text;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.fault; }

class FailedActions : public ActionFailures, public testing::WithParamInterface<Failure> {};

TEST_P(FailedActions, ShowAStopBoxAndLeaveTheGameAsItWas) {
  SCOPED_TRACE(GetParam().fault);
  const auto before = gameState();
  newPlayersFailingWith(GetParam().raise);
  io.answer(1);  // "OK" to the stop box
  lotto.P_AUSWAHL(MenuEntry::kNewPlayers);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1], (Alert{3, GetParam().text, 1, "OK"}));
  EXPECT_EQ(gameState(), before);
  // The program goes on: the same choice now works.
  io.answer(1);  // "Neu"
  io.answer(3);  // three players
  lotto.P_AUSWAHL(MenuEntry::kNewPlayers);
  EXPECT_EQ(lotto.L_ANZAHL, 3);
  EXPECT_EQ(lotto.L_ZIEHUNG, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedActions,
    testing::Values(
        Failure{"a lack of memory ended the program", [] { throw std::bad_alloc(); },
                " |   Fehler bei der Ausführung|   Nicht genügend Arbeitsspeicher oder zu viele Prozesse"_cp1252},
        Failure{"a failed file operation not shown as such",
                [] { throw PlatformError(PlatformError::Operation::Writing, "SPIEL.DAT", EACCES); },
                " |   Fehler Nr. 13 beim Schreiben von|   SPIEL.DAT: Keine Berechtigung"},
        Failure{"any other failure ended the program", [] { throw std::out_of_range("vector::at"); },
                " |   Fehler bei der Ausführung|   Unerwarteter interner Fehler"_cp1252}));

TEST_F(ActionFailures, ClosingTheWindowStillEndsTheProgram) {
  newPlayersFailingWith([] { throw ProgramEnd{}; });
  EXPECT_THROW(lotto.P_AUSWAHL(MenuEntry::kNewPlayers), ProgramEnd);
  EXPECT_EQ(io.takeAlerts().size(), 1u);  // the question only, no stop box
}

TEST_F(ActionFailures, AScriptThatDoesNotFitIsReportedNotAnsweredByTheStopBox) {
  io.answer(1);                // "Neu"
  io.chooseFile("SPIEL.DAT");  // where the number of players is asked
  io.answer(1);                // meant for a later box
  try {
    lotto.P_AUSWAHL(MenuEntry::kNewPlayers);
    ADD_FAILURE() << "the script error was swallowed";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("Wieviel Spieler"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(io.scriptDone());
}

}  // namespace
}  // namespace lotto
