/*
 * Condenses a stream of balances into two series that are filled side by side. Each point goes
 * through add into a linear bucket and, from draw 1 on, into a logarithmic stretch; both series
 * only ever extend or append at their end, so draws must arrive in order. When the linear series
 * outgrows kBuckets, coarsen halves its resolution in place, whereas the logarithmic stretches are
 * fixed.
 */
#include "game/balance_history.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace lotto {
namespace {

// The first draw of each logarithmic stretch, rising.
const std::vector<std::int64_t>& stretchStarts() {
  static const std::vector<std::int64_t> starts = [] {
    std::vector<std::int64_t> made;
    // Half the 64-bit range ends the loop and keeps the casts from double below from overflowing.
    constexpr double kLast = static_cast<double>(std::numeric_limits<std::int64_t>::max()) / 2;
    for (int k = 0;; ++k) {
      const double start = std::ceil(std::pow(10.0, static_cast<double>(k) / BalanceHistory::kStretchesPerDecade));
      if (start > kLast) break;
      // Rounding up repeats small starts: k = 1 to 6 all give 2, and k = 7 gives 3. Repeats are
      // dropped so that the list rises strictly for the binary searches.
      if (made.empty() || static_cast<std::int64_t>(start) > made.back())
        made.push_back(static_cast<std::int64_t>(start));
    }
    return made;
  }();
  return starts;
}

// The index of the logarithmic stretch of a draw from 1.
std::int64_t stretchOf(std::int64_t draw) {
  const std::vector<std::int64_t>& starts = stretchStarts();
  // The search finds the first start beyond the draw, so the stretch holding it is one before.
  // Draw 1 gives 0; draw 0 would give -1, which is why add keeps it out.
  return std::upper_bound(starts.begin(), starts.end(), draw) - starts.begin() - 1;
}

}  // namespace

void BalanceHistory::join(Values& into, const Values& next) {
  into.low = std::min(into.low, next.low);
  into.high = std::max(into.high, next.high);
  into.last = next.last;
}

void BalanceHistory::Series::add(std::int64_t index, std::int64_t draw, std::span<const double> balances) {
  const std::size_t players = balances.size();
  if (!buckets.empty() && buckets.back().index == index) {
    Bucket& bucket = buckets.back();
    assert(draw >= bucket.lastDraw);
    bucket.lastDraw = draw;
    // The values lie flat, one per player for each bucket, so the last bucket's are the final
    // `players` entries.
    Values* last = &values[values.size() - players];
    for (std::size_t p = 0; p < players; ++p) join(last[p], {balances[p], balances[p], balances[p], balances[p]});
    return;
  }
  assert(buckets.empty() || index > buckets.back().index);
  buckets.push_back({index, draw, draw});
  for (const double balance : balances) values.push_back({balance, balance, balance, balance});
}

void BalanceHistory::add(std::int64_t draw, std::span<const double> balances) {
  assert(balances.size() == players_);
  // With shift_ 2, draws 1 to 4 fall into bucket 0 and 5 to 8 into bucket 1; draw 0 stays at -1
  // under every shift.
  linear_.add((draw - 1) >> shift_, draw, balances);
  if (linear_.buckets.size() > kBuckets) coarsen();
  if (draw >= 1) logarithmic_.add(stretchOf(draw), draw, balances);
}

void BalanceHistory::coarsen() {
  std::vector<Bucket>& buckets = linear_.buckets;
  std::vector<Values>& values = linear_.values;
  // Points far apart leave buckets with no neighbour to merge with: the
  // width doubles until enough of them have met.
  do {
    ++shift_;
    std::size_t kept = 0;
    for (std::size_t from = 0; from < buckets.size(); ++from) {
      // Halving the index gives what add computes with the new shift_, so old buckets and new
      // points agree.
      const std::int64_t index = buckets[from].index >> 1;
      const bool joins = kept > 0 && buckets[kept - 1].index == index;
      if (joins) {
        buckets[kept - 1].lastDraw = buckets[from].lastDraw;
      } else {
        // kept never passes from, so compacting in place overwrites no bucket still to be read.
        buckets[kept] = {index, buckets[from].firstDraw, buckets[from].lastDraw};
        ++kept;
      }
      for (std::size_t p = 0; p < players_; ++p) {
        Values& into = values[(kept - 1) * players_ + p];
        const Values next = values[from * players_ + p];
        if (joins)
          join(into, next);
        else
          into = next;
      }
    }
    buckets.resize(kept);
    values.resize(kept * players_);
  } while (buckets.size() > kBuckets);
}

std::int64_t BalanceHistory::widthFor(std::int64_t draws) {
  // The last draw's index must stay below kBuckets: 1024 draws fit width 1, 1025 need width 2.
  std::int64_t width = 1;
  while ((draws - 1) / width >= static_cast<std::int64_t>(kBuckets)) width *= 2;
  return width;
}

std::int64_t BalanceHistory::stretchEnd(std::int64_t draw) {
  const std::vector<std::int64_t>& starts = stretchStarts();
  const auto next = std::upper_bound(starts.begin(), starts.end(), draw);
  // The last stretch has no successor and is open-ended.
  return next == starts.end() ? std::numeric_limits<std::int64_t>::max() : *next - 1;
}

std::vector<BalanceSpan> BalanceHistory::Series::spans(int player, std::size_t players) const {
  std::vector<BalanceSpan> spans;
  spans.reserve(buckets.size());
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    const Values& value = values[b * players + static_cast<std::size_t>(player)];
    spans.push_back({buckets[b].firstDraw, buckets[b].lastDraw, value.first, value.low, value.high, value.last});
  }
  return spans;
}

}  // namespace lotto
