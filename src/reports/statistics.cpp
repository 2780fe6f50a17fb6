#include "reports/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lotto {
namespace {

constexpr double kPrecision = 1e-15;
constexpr int kMostTerms = 1000000;  // a mean of 10^5 needs a few thousand

// x^a e^-x / Γ(a), the factor of both the series and the fraction.
double gammaFactor(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

// P(a, x) by its series, for x < a + 1.
double lowerSeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  for (int n = 1; n < kMostTerms && term > sum * kPrecision; ++n) {
    term *= x / (a + n);
    sum += term;
  }
  return sum * gammaFactor(a, x);
}

// Q(a, x) by its continued fraction, for x >= a + 1, in Lentz's way.
double upperFraction(double a, double x) {
  constexpr double kTiny = std::numeric_limits<double>::min() / kPrecision;
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double fraction = d;
  for (int i = 1; i < kMostTerms; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    fraction *= step;
    if (std::abs(step - 1) < kPrecision) break;
  }
  return fraction * gammaFactor(a, x);
}

// The chance that a Poisson count of that mean is at most k.
double poissonAtMost(double k, double mean) { return upperGamma(k + 1, mean); }

// The least whole k at which a Poisson count of that mean is at most k
// with the chance p.
double poissonQuantile(double mean, double p) {
  const double z = normalQuantile(p);
  double k = std::max(0.0, std::ceil(mean + z * std::sqrt(mean) + (z * z - 1) / 6 - 0.5));
  if (mean > kExactMean) return k;
  while (k > 0 && poissonAtMost(k - 1, mean) >= p) --k;
  while (poissonAtMost(k, mean) < p) ++k;
  return k;
}

}  // namespace

double upperGamma(double a, double x) {
  if (x <= 0) return 1;
  return x < a + 1 ? 1 - lowerSeries(a, x) : upperFraction(a, x);
}

double chiSquareTail(double statistic, int degrees) { return upperGamma(degrees / 2.0, statistic / 2); }

double normalQuantile(double p) {
  // Halving the interval until it is as narrow as a double tells.
  double low = -40;
  double high = 40;
  for (int step = 0; step < 200 && high - low > 1e-15 * std::max(1.0, std::abs(low)); ++step) {
    const double middle = (low + high) / 2;
    (0.5 * std::erfc(-middle / std::sqrt(2.0)) < p ? low : high) = middle;
  }
  return (low + high) / 2;
}

CountRange countRange(double mean, double dispersion, double level) {
  if (mean <= 0) return {};
  if (dispersion <= 0) return {mean, mean};  // the count cannot vary
  const double tail = (1 - level) / 2;
  const double poissonMean = mean / dispersion;
  return {std::floor(dispersion * poissonQuantile(poissonMean, tail)),
          std::ceil(dispersion * poissonQuantile(poissonMean, 1 - tail))};
}

}  // namespace lotto
