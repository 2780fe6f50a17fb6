#include "game/balance_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "platform/random.h"

namespace lotto {

inline void PrintTo(const BalanceSpan& span, std::ostream* out) {
  *out << "{draws " << span.firstDraw << ".." << span.lastDraw << ": " << span.first << ", " << span.low << ".."
       << span.high << ", " << span.last << "}";
}

namespace {

struct Point {
  std::int64_t draw;
  std::array<double, 2> balances;
};

// A million points of two players, mostly a few draws apart, at times a
// batch of thousands or a second point at the same draw; a walk of stakes
// and small wins, and one big win early on for the first player.
std::vector<Point> walk() {
  Random random(5);
  std::vector<Point> points;
  std::int64_t draw = 0;
  std::array<double, 2> balances{};
  for (int i = 0; i < 1000000; ++i) {
    const std::uint32_t kind = random.below(1000);
    const std::int64_t gap = kind == 0 ? 0 : kind < 5 ? random.below(200000) + 1 : random.below(8) + 1;
    draw += gap;
    for (double& balance : balances) balance += -1.25 * static_cast<double>(gap) + 10.0 * random.below(3);
    if (i == 777) balances[0] += 3500000;
    points.push_back({draw, balances});
  }
  return points;
}

// The spans of player p against the points: each lies in a stretch of its
// own, after the one before, and holds the first, lowest, highest and last
// balance of its points; `stretch` tells the stretch of a draw.
template <class Stretch>
void expectSpans(const std::vector<Point>& points, const std::vector<BalanceSpan>& spans, int p, Stretch stretch) {
  std::size_t next = 0;  // the first point not in a span yet
  while (next < points.size() && stretch(points[next].draw) < 0) ++next;
  std::int64_t window = -1;
  for (const BalanceSpan& span : spans) {
    ASSERT_EQ(stretch(span.firstDraw), stretch(span.lastDraw));
    ASSERT_GT(stretch(span.firstDraw), window);
    window = stretch(span.firstDraw);
    ASSERT_LT(next, points.size());
    ASSERT_EQ(points[next].draw, span.firstDraw);
    const double first = points[next].balances[static_cast<std::size_t>(p)];
    double low = first, high = first, last = first;
    for (; next < points.size() && points[next].draw <= span.lastDraw; ++next) {
      const double balance = points[next].balances[static_cast<std::size_t>(p)];
      low = std::min(low, balance), high = std::max(high, balance), last = balance;
    }
    ASSERT_EQ(points[next - 1].draw, span.lastDraw);
    ASSERT_EQ((BalanceSpan{span.firstDraw, span.lastDraw, first, low, high, last}),
              (BalanceSpan{span.firstDraw, span.lastDraw, span.first, span.low, span.high, span.last}));
  }
  EXPECT_EQ(next, points.size());
}

TEST(BalanceHistory, EachBucketHoldsTheFirstLowestHighestAndLastOfItsPoints) {
  const std::vector<Point> points = walk();
  BalanceHistory history(2);
  for (const Point& point : points) {
    history.add(point.draw, point.balances);
    ASSERT_LE(history.size(), BalanceHistory::kBuckets);
  }
  EXPECT_GT(history.size(), BalanceHistory::kBuckets / 4);

  const std::int64_t width = history.width();
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const std::vector<BalanceSpan> spans = history.spans(p);
    ASSERT_EQ(spans.size(), history.size());
    expectSpans(points, spans, p, [width](std::int64_t draw) { return (draw - 1) / width; });
  }
  // The big win of the first player stays his highest balance.
  double peak = points.front().balances[0];
  for (const Point& point : points) peak = std::max(peak, point.balances[0]);
  double high = 0;
  for (const BalanceSpan& span : history.spans(0)) high = std::max(high, span.high);
  EXPECT_EQ(high, peak);
  EXPECT_GT(peak, 3000000);
}

// The same points in the logarithmic stretches, which begin with a stretch
// for each of the first draws and at every power of ten.
TEST(BalanceHistory, EachLogarithmicStretchHoldsTheFirstLowestHighestAndLastOfItsPoints) {
  for (std::int64_t draw = 1; draw <= 9; ++draw) EXPECT_EQ(BalanceHistory::stretchEnd(draw), draw);
  std::int64_t decade = 10;
  for (int k = 1; k <= 17; ++k, decade *= 10) {
    EXPECT_EQ(BalanceHistory::stretchEnd(decade - 1), decade - 1) << decade;
    if (k < 2) continue;
    int stretches = 0;
    for (std::int64_t draw = decade; draw < 10 * decade; draw = BalanceHistory::stretchEnd(draw) + 1) ++stretches;
    EXPECT_EQ(stretches, BalanceHistory::kStretchesPerDecade) << decade;
  }

  const std::vector<Point> points = walk();
  BalanceHistory history(2);
  history.add(0, std::array<double, 2>{});  // before the first draw: no place on a logarithmic axis
  for (const Point& point : points) history.add(point.draw, point.balances);
  // The stretch of a draw, by counting the stretches up to it.
  std::vector<std::int64_t> ends;
  for (std::int64_t draw = 1; draw <= points.back().draw; draw = ends.back() + 1)
    ends.push_back(BalanceHistory::stretchEnd(draw));
  auto stretch = [&ends](std::int64_t draw) -> std::int64_t {
    return draw < 1 ? -1 : std::lower_bound(ends.begin(), ends.end(), draw) - ends.begin();
  };
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    expectSpans(points, history.logSpans(p), p, stretch);
  }
  EXPECT_LT(history.logSpans(0).size(), 200u);
}

}  // namespace
}  // namespace lotto
