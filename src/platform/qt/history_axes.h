// The axes of the charts of the window "Lotto - Verlauf": ticks that a
// reader counts in, labelled in German, and the draw axis of the balance
// charts, linear in weeks or years or logarithmic in draws.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QCategoryAxis;

namespace lotto {

using Ticks = std::vector<std::pair<double, QString>>;

// Ticks from `low` to `high` in steps of 1, 2, 2.5 or 5 times a power of ten,
// about `most` of them, none beyond the two; `label` writes a tick's value,
// given the step.
Ticks niceTicks(double low, double high, int most, const std::function<QString(double, double)>& label);

// A game of more draws has a logarithmic draw axis unless the user
// chose otherwise: a year reads in weeks and a life in years, a longer game
// in powers of ten of draws.
inline constexpr std::int64_t kLogarithmicFrom = 100000;

// Where a draw stands on the draw axis.
class DrawScale {
 public:
  DrawScale(std::int64_t draws, int drawsPerYear, bool logarithmic);
  bool logarithmic() const { return logarithmic_; }
  double x(double draw) const;
  double draw(double x) const;
  double end() const { return end_; }  // where the last draw stands
  QString title() const;
  Ticks ticks() const;

 private:
  bool logarithmic_;
  double drawsPerUnit_ = 1;  // linear: of a week or a year
  double end_ = 1;
};

// A QCategoryAxis that shows the ticks it is given, anew only when they change.
class LabelledAxis {
 public:
  explicit LabelledAxis(QCategoryAxis* axis) : axis_(axis) {}
  QCategoryAxis* axis() const { return axis_; }
  void show(double low, double high, const Ticks& ticks);

 private:
  QCategoryAxis* axis_;
  Ticks shown_;
};

}  // namespace lotto
