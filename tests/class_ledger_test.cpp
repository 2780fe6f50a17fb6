// The ledger at the edge of a history: the last entry it has room for is
// written, the wins past it only counted, and a booking taken back clears
// the entries it wrote and no other.
#include "game/class_ledger.h"

#include <gtest/gtest.h>

namespace lotto {
namespace {

TEST(ClassLedger, TakingBackABookingAtAFullHistoryClearsOnlyWhatItWrote) {
  Results results;
  results.clearForNewGame();
  constexpr int kPlayer = 3;
  const int room = results.L_SECHSERS.columns();
  for (int draw = 1; draw < room; ++draw) ClassLedger::book(results, WinClass::kSixSuper, kPlayer, draw);
  ASSERT_TRUE(ClassLedger::records(results, WinClass::kSixSuper, kPlayer));
  const ClassLedger::Counters before = ClassLedger::counters(results);
  const Results kept = results;

  for (int draw = room; draw < room + 3; ++draw) ClassLedger::book(results, WinClass::kSixSuper, kPlayer, draw);
  EXPECT_EQ(results.L_SECHSS(kPlayer), room + 2);
  EXPECT_EQ(results.L_SECHSERS(kPlayer, room), room);
  EXPECT_FALSE(ClassLedger::records(results, WinClass::kSixSuper, kPlayer));
  ClassLedger::add(results, WinClass::kSixSuper, kPlayer, 5);
  EXPECT_EQ(classCounts(results, kPlayer)[WinClass::kSixSuper], room + 7);

  ClassLedger::restore(results, before);
  EXPECT_EQ(classCounts(results, kPlayer), classCounts(kept, kPlayer));
  EXPECT_EQ(results.L_SECHSERS, kept.L_SECHSERS);
  EXPECT_EQ(results.L_SECHSERS(kPlayer, room - 1), room - 1);
}

}  // namespace
}  // namespace lotto
