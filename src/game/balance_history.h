// BalanceHistory: each player's balance over the draws of a game, in
// bounded memory, for the window "Lotto - Verlauf".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/history_view.h"

namespace lotto {

// Points of the balances fall into buckets by their draw: bucket k holds
// the draws after k * width up to (k + 1) * width, the width a power of two.
// Past kBuckets buckets, neighbours merge pairwise and the width doubles. A
// bucket keeps each player's first, lowest, highest and last balance of its
// points, so a peak stays in the series however long the game goes on.
class BalanceHistory {
 public:
  static constexpr std::size_t kBuckets = 1024;

  explicit BalanceHistory(int players) : players_(static_cast<std::size_t>(players)) {}

  // The balances after `draw`, one per player; `draw` is no earlier than
  // the last point's.
  void add(std::int64_t draw, std::span<const double> balances);

  std::int64_t width() const { return std::int64_t{1} << shift_; }
  // The narrowest width at which `draws` draws fill no more than kBuckets.
  static std::int64_t widthFor(std::int64_t draws);
  std::size_t size() const { return buckets_.size(); }

  // The buckets of player `player` (0 first) in draw order, each from its
  // first point to its last.
  std::vector<BalanceSpan> spans(int player) const;

 private:
  struct Bucket {
    std::int64_t index;  // draw 0, before any, falls into bucket -1
    std::int64_t firstDraw;
    std::int64_t lastDraw;
  };
  struct Values {
    double first;
    double low;
    double high;
    double last;
  };

  // The stretch of `next` after that of `into`, as one.
  static void join(Values& into, const Values& next);
  void coarsen();

  std::size_t players_;
  int shift_ = 0;  // of the width
  std::vector<Bucket> buckets_;
  std::vector<Values> values_;  // players_ per bucket
};

}  // namespace lotto
