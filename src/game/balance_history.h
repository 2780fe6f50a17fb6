// BalanceHistory: each player's balance over the draws of a game, in
// bounded memory, for the window "Lotto - Verlauf".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/history_view.h"

namespace lotto {

// The points of the balances fall into stretches of draws twice over: on a
// linear scale, for a chart whose draw axis is linear, and on a logarithmic
// one, for a chart of a long game from its first draw to its last.
//
// Linear: bucket k holds the draws after k * width up to (k + 1) * width,
// the width a power of two. Past kBuckets buckets, neighbours merge pairwise
// and the width doubles.
//
// Logarithmic: a stretch holds the draws from one of the whole numbers
// ceil(10^(k / 20)) up to the next, twenty stretches a decade beyond the
// first draws, which have one each; some 400 in all.
//
// A bucket or stretch keeps each player's first, lowest, highest and last
// balance of its points, so a peak stays in the series however long the
// game goes on.
class BalanceHistory {
 public:
  static constexpr std::size_t kBuckets = 1024;
  static constexpr int kStretchesPerDecade = 20;

  explicit BalanceHistory(int players) : players_(static_cast<std::size_t>(players)) {}

  // The balances after `draw`, one per player; `draw` is no earlier than
  // the last point's.
  void add(std::int64_t draw, std::span<const double> balances);

  std::int64_t width() const { return std::int64_t{1} << shift_; }
  // The narrowest width at which `draws` draws fill no more than kBuckets.
  static std::int64_t widthFor(std::int64_t draws);
  std::size_t size() const { return linear_.buckets.size(); }
  // The last draw of the logarithmic stretch that holds `draw` (from 1).
  static std::int64_t stretchEnd(std::int64_t draw);

  // The buckets of player `player` (0 first) in draw order, each from its
  // first point to its last.
  std::vector<BalanceSpan> spans(int player) const { return linear_.spans(player, players_); }
  // The same of the logarithmic stretches, which have no place for draw 0.
  std::vector<BalanceSpan> logSpans(int player) const { return logarithmic_.spans(player, players_); }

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
  struct Series {
    std::vector<Bucket> buckets;
    std::vector<Values> values;  // players per bucket
    // Into the bucket of this index, which is no earlier than the last one.
    void add(std::int64_t index, std::int64_t draw, std::span<const double> balances);
    std::vector<BalanceSpan> spans(int player, std::size_t players) const;
  };

  // The stretch of `next` after that of `into`, as one.
  static void join(Values& into, const Values& next);
  void coarsen();

  std::size_t players_;
  int shift_ = 0;  // of the width
  Series linear_;
  Series logarithmic_;
};

}  // namespace lotto
