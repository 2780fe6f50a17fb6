// The statistics that tell how far a game lies from its odds: the
// regularized gamma function, the chi-square test, and the range a count
// of random wins falls in.
#pragma once

namespace lotto {

// Q(a, x) = Γ(a, x) / Γ(a) for a > 0 and x >= 0: the chance that a Poisson
// count of mean x is below a, for a whole a.
double upperGamma(double a, double x);

// The chance that a chi-square variable of that many degrees of freedom
// comes to `statistic` or more: the p-value of the test.
double chiSquareTail(double statistic, int degrees);

// The x for which a standard normal variable is below x with chance p, 0 < p < 1.
double normalQuantile(double p);

// The range [low, high] of whole counts that holds a count of random wins
// with at least the chance `level`, each side leaving out at most half the
// rest. A count of independent rare wins is a Poisson count: its range is
// exact up to a mean of kExactMean, and Cornish and Fisher's normal
// approximation above. Wins that come together, as the rows of a partial
// system do, spread wider than a Poisson count by their dispersion (the
// variance over the mean): the count divided by it is taken as a Poisson
// count.
struct CountRange {
  double low = 0;
  double high = 0;
  bool operator==(const CountRange&) const = default;
};
inline constexpr double kExactMean = 100000;
CountRange countRange(double mean, double dispersion, double level);

}  // namespace lotto
