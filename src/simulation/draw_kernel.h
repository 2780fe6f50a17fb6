// The random draws of a batch in vectors: groups of kDrawLanes draws, one a
// lane, counted for the common classes and the drawn numbers. Big wins go
// back as their words, to be booked one by one in draw order. The kernels
// are built for one CPU level each and touch only what is passed here.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "platform/cpu_level.h"
#include "platform/draw_stream.h"
#include "simulation/lanes.h"

namespace lotto {

inline constexpr int kKernelRareSlots = 256;
// The lane keys 2 T + Z a full system counts in the kernel: from the fewest
// hits that win up to those whose class the Superzahl decides, which are
// booked one by one. 6..11: 3 hits, 3 with bonus number, 4, 4 with bonus
// number, 5, 5 with bonus number.
inline constexpr int kFirstCommonKey = laneKey(kFewestWinningHits, false);
inline constexpr int kCommonKeys = laneKey(kSuperzahlHits, false) - kFirstCommonKey;
// The keys of five hits, without and with bonus number: the last ones
// counted, whose draws leave the kernel unless their class is counted too.
inline constexpr int kFiveKey = laneKey(classRule(WinClass::kFive).hits, false);
inline constexpr int kFiveBonusKey = laneKey(classRule(WinClass::kFiveBonus).hits, true);
static_assert(kFiveBonusKey == kFiveKey + 1 && kFiveBonusKey == kFirstCommonKey + kCommonKeys - 1,
              "the keys of five hits end the counted ones");

// What the kernel evaluates: a full system's tip numbers, or a partial
// system's table of the rows' classes by the drawn tip numbers.
struct KernelSystem {
  int players = 0;
  bool partial = false;
  std::uint64_t tips[kMaxPlayers]{};  // bit number - 1
  // By player, bit c for the WinClass c of five hits, with or without bonus
  // number, that the kernel counts: the draws of the others above four hits
  // leave it.
  std::uint8_t countedBig[kMaxPlayers]{};
  const std::uint64_t* entries[kMaxPlayers]{};
  const std::uint64_t* bigEntries[kMaxPlayers]{};
  int stride[kMaxPlayers]{};
  const std::uint8_t* bonusPosition[kMaxPlayers]{};
  int fewestCounted[kMaxPlayers]{};  // drawn tip numbers from which an entry may count
  int fewestRare[kMaxPlayers]{};     // and from which it may be rare
  std::int64_t flushGroups = 1;      // groups whose table entries fit in their fields
};

struct PartialTable;

// What the kernel looks up of a partial system's table, which it points into.
KernelSystem partialKernelSystem(const PartialTable& table);

// A draw that leaves the kernel: its group, its lane and its word.
struct KernelRare {
  std::int64_t group = 0;
  int lane = 0;
  std::uint64_t word = 0;
};

// What the kernel adds up; the caller empties `rare`.
struct KernelTally {
  std::uint64_t keys[kMaxPlayers][kCommonKeys]{};  // full system: draws by counted key
  std::uint64_t threes[kMaxPlayers]{};             // partial: rows of 3 hits
  std::uint64_t threesBonus[kMaxPlayers]{};
  std::uint64_t fours[kMaxPlayers]{};
  std::uint64_t fives[kMaxPlayers]{};       // partial: counted rows of 5 hits without the bonus number
  std::uint64_t fivesBonus[kMaxPlayers]{};  // and with it
  std::uint64_t frequencies[64]{};          // by number - 1
  KernelRare rare[kKernelRareSlots];
  int rareCount = 0;
  std::uint64_t lastWords[kDrawLanes]{};  // the words of the last group played
};

// Plays up to `groups` groups from the lanes' state words, group numbers
// counted on from `firstGroup`, and stops early before the rare slots may
// run out. Returns the groups played.
using DrawKernel = std::int64_t (*)(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                                    std::int64_t groups, KernelTally& tally);

std::int64_t playGroupsBaseline(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                                std::int64_t groups, KernelTally& tally);
std::int64_t playGroupsAvx2(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                            std::int64_t groups, KernelTally& tally);
std::int64_t playGroupsAvx512(const KernelSystem& system, std::uint64_t* words, std::int64_t firstGroup,
                              std::int64_t groups, KernelTally& tally);

// The kernel of a level.
DrawKernel drawKernel(CpuLevel level);

}  // namespace lotto
