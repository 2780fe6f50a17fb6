/*
 * Picks round tick steps and turns draw numbers into axis positions. A DrawScale fixes its unit
 * and its end when it is built; x() and draw() convert both ways with that unit, and ticks()
 * covers the same range. LabelledAxis puts a range and its ticks on a QCategoryAxis and remembers
 * the ticks, so an unchanged list leaves the labels alone.
 */
#include "platform/qt/history_axes.h"

#include <QCategoryAxis>
#include <algorithm>
#include <cmath>

#include "platform/qt/history_numbers.h"

namespace lotto {
namespace {

constexpr std::int64_t kWeeksUpTo = 104;  // two years

// The powers of ten in German words once they are long.
QString decade(int power) {
  if (power < 6) return germanNumber(std::pow(10.0, power), 0);
  return axisText(std::pow(10.0, power), std::pow(10.0, power));
}

}  // namespace

Ticks niceTicks(double low, double high, int most, const std::function<QString(double, double)>& label) {
  if (!(high > low)) return {};
  const double rough = (high - low) / most;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // A rough step above 5 times the power finds no factor below and keeps this next power of ten:
  // 60 gives 100, while 50 gives 50.
  double step = 10 * power;
  for (const double factor : {1.0, 2.0, 2.5, 5.0})
    if (factor * power >= rough) {
      step = factor * power;
      break;
    }
  Ticks ticks;
  // The tolerance, a billionth of a step, keeps a tick at either end that rounding would push just
  // outside.
  for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k)
    ticks.emplace_back(k * step, label(k * step, step));
  return ticks;
}

DrawScale::DrawScale(std::int64_t draws, int drawsPerYear, bool logarithmic) : logarithmic_(logarithmic) {
  const double last = static_cast<double>(std::max<std::int64_t>(draws, 1));
  if (logarithmic_) {
    end_ = std::max(1.0, std::log10(last));  // at least a decade
    return;
  }
  // At least 1, so x() never divides by zero.
  drawsPerUnit_ = draws <= kWeeksUpTo ? 1 : std::max(drawsPerYear, 1);
  end_ = last / drawsPerUnit_;
}

double DrawScale::x(double draw) const { return logarithmic_ ? std::log10(draw) : draw / drawsPerUnit_; }

double DrawScale::draw(double x) const { return logarithmic_ ? std::pow(10.0, x) : x * drawsPerUnit_; }

QString DrawScale::title() const {
  if (logarithmic_) return QStringLiteral("Ziehungen (logarithmisch)");
  return drawsPerUnit_ == 1 ? QStringLiteral("Wochen") : QStringLiteral("Jahre");
}

Ticks DrawScale::ticks() const {
  if (!logarithmic_) return niceTicks(0, end_, 6, axisText);
  Ticks ticks;
  // On a long axis every second or third decade, so the labels do not meet.
  const int every = end_ > 12 ? 3 : end_ > 7 ? 2 : 1;
  for (int power = 0; power <= static_cast<int>(end_ + 1e-9); power += every) ticks.emplace_back(power, decade(power));
  return ticks;
}

void LabelledAxis::show(double low, double high, const Ticks& ticks) {
  if (axis_->min() != low || axis_->max() != high) axis_->setRange(low, high);
  if (ticks == shown_) return;
  // A category is known by its label, which must be unique on the axis, so the old ones go before
  // new ones are appended.
  for (const QString& label : axis_->categoriesLabels()) axis_->remove(label);
  axis_->setStartValue(low);
  for (const auto& [value, label] : ticks) axis_->append(label, value);
  shown_ = ticks;
}

}  // namespace lotto
