/*
 * Sorts balance points into buckets and merges neighbouring buckets when one too many appears. The
 * bucket list and the value list run in parallel, players_ values per bucket, so both must change
 * together. Points must arrive in draw order, since add looks only at the last bucket.
 */
#include "game/balance_history.h"

#include <algorithm>
#include <cassert>

namespace lotto {

// first stays untouched because into is the earlier stretch; swapped arguments would give wrong
// end values.
void BalanceHistory::join(Values& into, const Values& next) {
  into.low = std::min(into.low, next.low);
  into.high = std::max(into.high, next.high);
  into.last = next.last;
}

void BalanceHistory::add(std::int64_t draw, std::span<const double> balances) {
  assert(balances.size() == players_);
  // At width 4 (shift 2), draws 1 to 4 give index 0 and draw 5 gives 1.
  const std::int64_t index = (draw - 1) >> shift_;
  if (!buckets_.empty() && buckets_.back().index == index) {
    Bucket& bucket = buckets_.back();
    assert(draw >= bucket.lastDraw);
    bucket.lastDraw = draw;
    Values* values = &values_[values_.size() - players_];
    for (std::size_t p = 0; p < players_; ++p) join(values[p], {balances[p], balances[p], balances[p], balances[p]});
    return;
  }
  assert(buckets_.empty() || index > buckets_.back().index);
  buckets_.push_back({index, draw, draw});
  for (const double balance : balances) values_.push_back({balance, balance, balance, balance});
  if (buckets_.size() > kBuckets) coarsen();
}

void BalanceHistory::coarsen() {
  // Points far apart leave buckets with no neighbour to merge with: the
  // width doubles until enough of them have met.
  do {
    ++shift_;
    std::size_t kept = 0;
    for (std::size_t from = 0; from < buckets_.size(); ++from) {
      // Halving fits the doubled width: 4 and 5 both become 2, while -1 stays -1, so draw 0 never
      // merges with later draws.
      const std::int64_t index = buckets_[from].index >> 1;
      const bool joins = kept > 0 && buckets_[kept - 1].index == index;
      if (joins) {
        buckets_[kept - 1].lastDraw = buckets_[from].lastDraw;
      } else {
        // Compacting in place works because kept never passes from, so no unread bucket is
        // overwritten.
        buckets_[kept] = {index, buckets_[from].firstDraw, buckets_[from].lastDraw};
        ++kept;
      }
      for (std::size_t p = 0; p < players_; ++p) {
        Values& into = values_[(kept - 1) * players_ + p];
        const Values next = values_[from * players_ + p];
        if (joins)
          join(into, next);
        else
          into = next;
      }
    }
    buckets_.resize(kept);
    values_.resize(kept * players_);
  } while (buckets_.size() > kBuckets);
}

std::int64_t BalanceHistory::widthFor(std::int64_t draws) {
  // 1024 draws keep width 1; 1025 need width 2.
  std::int64_t width = 1;
  while ((draws - 1) / width >= static_cast<std::int64_t>(kBuckets)) width *= 2;
  return width;
}

std::vector<BalanceSpan> BalanceHistory::spans(int player) const {
  std::vector<BalanceSpan> spans;
  spans.reserve(buckets_.size());
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    const Values& values = values_[b * players_ + static_cast<std::size_t>(player)];
    spans.push_back({buckets_[b].firstDraw, buckets_[b].lastDraw, values.first, values.low, values.high, values.last});
  }
  return spans;
}

}  // namespace lotto
