#include "reports/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lotto {
namespace {

// Q(a, x) against values of 40 digits; the first two rows are e^-x and
// erfc(sqrt(x)), the others lie on both sides of a + 1, where the series
// gives way to the fraction, and far out in the tails.
TEST(Statistics, TheUpperGammaFunctionHasItsExactValues) {
  struct Row {
    double a, x, q;
  };
  const Row rows[] = {
      {1, 0.5, 0.60653065971263342},    {0.5, 2, 0.045500263896358414},      {24, 21, 0.71602886187722665},
      {24, 24, 0.47284972054774399},    {24, 50, 1.6020383909596242e-5},     {24, 5, 0.9999999991927467},
      {3.5, 0.01, 0.99999999146941953}, {1000, 1100, 0.0010593232539299773}, {100000, 99000, 0.99924258007882523},
  };
  for (const Row& row : rows) EXPECT_NEAR(upperGamma(row.a, row.x), row.q, row.q * 1e-11) << row.a << ", " << row.x;
  EXPECT_EQ(upperGamma(3, 0), 1);
  // 48 degrees of freedom: the statistic at its mean leaves a little less than half above.
  EXPECT_NEAR(chiSquareTail(48, 48), 0.47284972054774399, 1e-12);
}

TEST(Statistics, TheNormalQuantileInvertsTheNormalDistribution) {
  EXPECT_NEAR(normalQuantile(0.975), 1.959963984540054, 1e-12);
  EXPECT_NEAR(normalQuantile(0.5), 0, 1e-14);
  EXPECT_NEAR(normalQuantile(1e-6), -4.753424308822899, 1e-10);
}

// The ranges of Poisson counts as their exact distribution has them, from
// the rare sixes of a year to a million threes, where the approximation
// takes over; a dispersion of 2.5 counts in steps of 2.5.
TEST(Statistics, ACountsRangeHoldsItWithTheChanceAskedFor) {
  struct Row {
    double mean, dispersion, level;
    CountRange range;
  };
  const Row rows[] = {
      {0.0644, 1, 0.95, {0, 1}},
      {0.9, 1, 0.95, {0, 3}},
      {1, 1, 0.95, {0, 3}},
      {10, 1, 0.95, {4, 17}},
      {10, 1, 0.999, {2, 22}},
      {100, 1, 0.95, {81, 120}},
      {10000, 1, 0.95, {9804, 10196}},
      {3.7, 2.5, 0.95, {0, 10}},
      {250000, 1, 0.95, {249020, 250980}},
      {1000000, 1, 0.95, {998041, 1001960}},
      {0, 1, 0.95, {0, 0}},
      {7, 0, 0.95, {7, 7}},  // a count that cannot vary
  };
  for (const Row& row : rows) EXPECT_EQ(countRange(row.mean, row.dispersion, row.level), row.range) << row.mean;
}

}  // namespace
}  // namespace lotto
