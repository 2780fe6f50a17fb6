#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace lotto {
namespace {

// The flags of the state table and the draw counter; none: left as it was.
struct Flags {
  std::optional<std::uint8_t> systemDefined, fullSystem, tipNumbers, begun;
  std::optional<std::int64_t> draws;
};

struct Transition {
  const char* name;
  std::function<void(GameFlow&)> step;
  Flags after;
};

// Each row from every flag 0 and from every flag 1 with draws played: a
// transition that writes a flag it should leave, or leaves one it should
// write, shows in one of the two.
TEST(GameFlow, EachTransitionWritesItsFlagsAndLeavesTheRest) {
  const Transition transitions[] = {
      {"fullSystemChosen", &GameFlow::fullSystemChosen, {{}, 1, {}, {}, {}}},
      {"systemDefined full", [](GameFlow& flow) { flow.systemDefined(true); }, {1, 1, 0, {}, {}}},
      {"systemDefined partial", [](GameFlow& flow) { flow.systemDefined(false); }, {1, 0, 0, {}, {}}},
      {"playersChosen", &GameFlow::playersChosen, {{}, {}, 0, 0, 0}},
      {"tipsEntered", &GameFlow::tipsEntered, {{}, {}, 1, {}, {}}},
      {"tipsRefused", &GameFlow::tipsRefused, {{}, {}, 0, {}, {}}},
      {"gameStarted", &GameFlow::gameStarted, {{}, {}, {}, 1, {}}},
      {"resultsCleared", &GameFlow::resultsCleared, {{}, {}, {}, 0, 0}},
  };
  for (const Transition& transition : transitions) {
    for (const std::uint8_t before : {0, 1}) {
      SCOPED_TRACE(testing::Message() << transition.name << " from " << int{before});
      const std::int64_t drawsBefore = before * 52;
      SystemChoice system;
      Tickets tickets;
      lotto::Run run;
      system.C_SYS_EINGABE = system.C_VOLL_SYS = tickets.C_TIPZ_GELADEN = run.C_SPIEL_BEGONNEN = before;
      run.L_ZIEHUNG = drawsBefore;
      GameFlow flow(system, tickets, run);
      transition.step(flow);
      const Flags& after = transition.after;
      EXPECT_EQ(system.C_SYS_EINGABE, after.systemDefined.value_or(before));
      EXPECT_EQ(system.C_VOLL_SYS, after.fullSystem.value_or(before));
      EXPECT_EQ(tickets.C_TIPZ_GELADEN, after.tipNumbers.value_or(before));
      EXPECT_EQ(run.C_SPIEL_BEGONNEN, after.begun.value_or(before));
      EXPECT_EQ(run.L_ZIEHUNG, after.draws.value_or(drawsBefore));
    }
  }
}

}  // namespace
}  // namespace lotto
