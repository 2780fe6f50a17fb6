#include <gtest/gtest.h>

#include "platform/scripted/scripted_primitives.h"
#include "shell/lotto.h"

namespace lotto {
namespace {

TEST(StartUp, ShowsTheFirstHintAndEndsWhenTheUserLeaves) {
  ScriptedPrimitives io;
  io.answer(1);
  Lotto lotto(io);
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_EQ(io.title(), "Lotto - Simulation - Teilsysteme - Version 3.1");
  ASSERT_EQ(io.alerts().size(), 1u);
  EXPECT_EQ(io.alerts()[0].buttons, " OK ");
  EXPECT_EQ(lotto.C_TON, 1);
}

}  // namespace
}  // namespace lotto
