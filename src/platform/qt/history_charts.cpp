/*
 * Draws a game's history as four charts: payouts, balances, win classes and drawn numbers. The
 * constructors build axes and series once; each show() then puts new values into them and makes
 * lines or bar sets anew only when the number of players changes. For the two charts over draws,
 * the spans of a player are thinned by grouped() and the expectation is sampled by curve(), both
 * placed by the same DrawScale. The values found on the way set the range of the value axis,
 * niceTicks labels it, and show() ends by putting the chart's message into words in summary_.
 */
#include "platform/qt/history_charts.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/codepage.h"
#include "platform/history_rows.h"
#include "platform/qt/history_numbers.h"

namespace lotto {
namespace {

// The game screen's dark red, dark blue, dark green and dark magenta,
// stronger or lighter: the darker ones meet each other on a light area.
constexpr QRgb kPlayerColours[] = {0xB00000, 0x0000D0, 0x007800, 0xD050D0};
constexpr QRgb kPlotArea = 0xF4F4F4;
constexpr QRgb kGrid = 0xD4D4D4;
constexpr QRgb kText = 0x000000;
// The expectation dashed in black, the band of the odds a grey veil.
const QColor kExpected(0, 0, 0);
const QColor kBand(96, 96, 96, 64);
// Stretches of a balance line at most: about two to a pixel of the chart as
// the window first opens. Qt lays a line out at a cost that grows with its
// points.
constexpr std::size_t kMostStretches = 100;
// Points of an expected line or a band that curves on its axis.
constexpr int kCurvePoints = 64;
constexpr const char* kClassLabels[kHistoryClasses] = {"3 er",          "3 er<br>m. Zz", "4 er",         "5 er",
                                                       "5 er<br>m. Zz", "6 er",          "6 er<br>m. Sz"};
// The class names again in the same order, without line breaks, for the tooltip and the summary. A
// change to one table needs the same change in the other.
constexpr const char* kClassNames[kHistoryClasses] = {"3 er",       "3 er m. Zz", "4 er",      "5 er",
                                                      "5 er m. Zz", "6 er",       "6 er m. Sz"};
// The classes' bars take this share of a class's width.
constexpr double kGroupWidth = 0.8;

// The chart comes back without a parent. Its helpers below hand axes and series over to it, so
// they live as long as it does.
QChart* newChart(const QString& title) {
  auto* chart = new QChart;
  QFont titleFont = historyFont();
  titleFont.setBold(true);
  chart->setTitle(title);
  chart->setTitleFont(titleFont);
  chart->setTitleBrush(QColor(kText));
  chart->setBackgroundBrush(Qt::white);
  chart->setPlotAreaBackgroundBrush(QColor(kPlotArea));
  chart->setPlotAreaBackgroundVisible(true);
  // Room at the right for half the label of the draw axis's last tick.
  chart->setMargins(QMargins(4, 4, 28, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(historyFont());
  chart->legend()->setLabelColor(QColor(kText));
  return chart;
}

// The axis joins the chart here already, because a series can be attached only to an axis of its
// own chart. Labels stand on their values, not between two of them, so a category works as a tick.
QCategoryAxis* newAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  axis->setTitleFont(historyFont());
  axis->setTitleBrush(QColor(kText));
  axis->setLabelsFont(historyFont());
  axis->setLabelsColor(QColor(kText));
  axis->setGridLineColor(QColor(kGrid));
  chart->addAxis(axis, alignment);
  return axis;
}

template <class Series>
Series* addSeries(QChart* chart, Series* series, const LabelledAxis& x, const LabelledAxis& y) {
  // The series must be in the chart before it is attached to an axis. The chart takes ownership,
  // and a series added later is drawn over the earlier ones, so the order of these calls decides
  // what covers what.
  chart->addSeries(series);
  series->attachAxis(x.axis());
  series->attachAxis(y.axis());
  return series;
}

QLineSeries* expectedLine(const QString& name) {
  auto* line = new QLineSeries;
  line->setName(name);
  line->setPen(QPen(kExpected, 2, Qt::DashLine));
  return line;
}

// A grey band between two lines, made by the chart.
QAreaSeries* band(QChart* chart, const QString& name) {
  // Both border lines are children of the chart and go with it. They are not added as series of
  // their own, so they show neither a line nor a legend entry; show() reaches them through
  // upperSeries() and lowerSeries().
  auto* area = new QAreaSeries(new QLineSeries(chart), new QLineSeries(chart));
  area->setName(name);
  area->setBrush(kBand);
  area->setPen(Qt::NoPen);
  return area;
}

// The dashed expectation in the middle of its band needs no word of its
// own: the legend keeps its room for the band's.
void hideInLegend(QChart* chart, QAbstractSeries* series) {
  // The legend has a marker only for a series that is already in the chart, so this must follow
  // addSeries.
  for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// Like the three setters after it, this passes on only a real change, so a refresh with the same
// values does not make Qt lay out or draw again.
void setName(QAbstractSeries* series, const QString& name) {
  if (series->name() != name) series->setName(name);
}

void setValue(QBarSet* set, int index, double value) {
  if (set->at(index) != value) set->replace(index, value);
}

void setTitle(QChart* chart, const QString& title) {
  if (chart->title() != title) chart->setTitle(title);
}

void setAxisTitle(const LabelledAxis& axis, const QString& title) {
  if (axis.axis()->titleText() != title) axis.axis()->setTitleText(title);
}

// One line of the player's colour for each player, made anew when they change.
void playerLines(QChart* chart, std::vector<QLineSeries*>& lines, std::size_t players, const LabelledAxis& x,
                 const LabelledAxis& y) {
  // Only the number of players is compared. A change of names alone keeps the lines, and show()
  // sets names and points on them every time.
  if (lines.size() == players) return;
  for (QLineSeries* line : lines) {
    // Removing a series gives it back to the caller, so the line has to be deleted here.
    chart->removeSeries(line);
    delete line;
  }
  lines.clear();
  for (std::size_t p = 0; p < players; ++p) {
    auto* line = addSeries(chart, new QLineSeries, x, y);
    line->setPen(QPen(playerColour(p), 2));
    lines.push_back(line);
  }
}

// A series' spans as at most kMostStretches, neighbours joined.
std::vector<BalanceSpan> grouped(const std::vector<BalanceSpan>& spans) {
  // Rounded up, so the limit holds: 250 spans give groups of 3, which makes 84 stretches, the last
  // with a single span.
  const std::size_t group = std::max<std::size_t>(1, (spans.size() + kMostStretches - 1) / kMostStretches);
  std::vector<BalanceSpan> groups;
  for (std::size_t first = 0; first < spans.size(); first += group) {
    const std::size_t last = std::min(first + group, spans.size()) - 1;
    // The copy brings the first draw and first value of the group. The loop widens low and high
    // over all its spans, so a short peak survives the joining, and the end comes from the last
    // span.
    BalanceSpan span = spans[first];
    for (std::size_t i = first + 1; i <= last; ++i) {
      span.low = std::min(span.low, spans[i].low);
      span.high = std::max(span.high, spans[i].high);
    }
    span.lastDraw = spans[last].lastDraw;
    span.last = spans[last].last;
    groups.push_back(span);
  }
  return groups;
}

// Both charts over draws take their spans from here, so the line always belongs to the kind of
// axis it is drawn on.
const std::vector<BalanceSpan>& series(const HistoryPlayer& player, const DrawScale& scale) {
  return scale.logarithmic() ? player.logBalance : player.balance;
}

// A curve over the draw axis from its first draw to its last, at points
// evenly apart on it.
template <class Value>
QList<QPointF> curve(const DrawScale& scale, Value value) {
  QList<QPointF> points;
  // The curve starts at draw 1, as draw 0 has no logarithm and no stakes to divide by. On a
  // logarithmic axis that is x = 0, on one in weeks x = 1.
  const double from = scale.x(1);
  for (int i = 0; i <= kCurvePoints; ++i) {
    const double x = from + (scale.end() - from) * i / kCurvePoints;
    // Converting to x and back may round the first draw to just below 1, so it is held at 1 before
    // the value is computed.
    points << QPointF(x, value(std::max(1.0, scale.draw(x))));
  }
  return points;
}

// A label writer for niceTicks: the step goes on to axisText together with the value.
QString percentText(double value, double step) { return axisText(value, step) + QStringLiteral(" %"); }

QString afterDraws(const HistoryView& view) {
  return QStringLiteral("nach %1 Ziehungen").arg(germanNumber(static_cast<double>(view.draws), 0));
}

}  // namespace

// The colours repeat after the fourth player: index 4 gets the colour of index 0. Lines and bars
// both ask here, so a player looks the same in every chart.
QColor playerColour(std::size_t player) { return QColor(kPlayerColours[player % std::size(kPlayerColours)]); }

QColor plotAreaColour() { return QColor(kPlotArea); }

QFont historyFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 9);
  // The hint makes Qt fall back on another monospaced font where the named one is not installed.
  font.setStyleHint(QFont::Monospace);
  return font;
}

QString playerName(const HistoryPlayer& player) { return QString::fromStdString(cp1252ToUtf8(player.name)); }

// The members use chart_ while they are initialised, so it must be declared before them in the
// class. The band goes in before the dashed line, and the players' lines, made in show(), come on
// top of both.
PayoutChart::PayoutChart()
    : chart_(newChart(QStringLiteral("Auszahlung in % der Einsätze"))),
      draws_(newAxis(chart_, Qt::AlignBottom, QString())),
      percent_(newAxis(chart_, Qt::AlignLeft, QStringLiteral("% der Einsätze"))),
      expected_(expectedLine(QStringLiteral("Erwartung"))),
      band_(band(chart_, QStringLiteral("Erwartung \u00b1 2 Standardfehler"))) {
  addSeries(chart_, band_, draws_, percent_);
  addSeries(chart_, expected_, draws_, percent_);
  hideInLegend(chart_, expected_);
}

void PayoutChart::show(const HistoryView& view, const DrawScale& scale) {
  playerLines(chart_, lines_, view.players.size(), draws_, percent_);
  // Without draws or without a stake there is nothing to divide by. The lines, the expectation and
  // the band then stay empty, and the summary leaves out their numbers.
  const bool paid = view.stake > 0 && view.draws > 0;
  double top = 200;  // twice and more the odds of every system
  QStringList payouts;
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    const HistoryPlayer& player = view.players[p];
    setName(lines_[p], playerName(player));
    QList<QPointF> points;
    // Each stretch from its first draw to its last: the steps of the big
    // wins stand in it.
    auto payout = [&view](std::int64_t draw, double balance) {
      // The balance is what was won less what was staked, so adding the stakes gives the winnings.
      // After 100 draws at a stake of 2, a balance of -120 means 80 won of 200 staked, a payout of
      // 40 %.
      const double stakes = static_cast<double>(draw) * view.stake;
      return 100 * (balance + stakes) / stakes;
    };
    if (paid)
      for (const BalanceSpan& span : grouped(series(player, scale))) {
        // Draw 0 has no stakes and no place on a logarithmic axis. The test comes after the
        // grouping, so a group that begins there is left out as a whole.
        if (span.firstDraw < 1) continue;
        points << QPointF(scale.x(static_cast<double>(span.firstDraw)), payout(span.firstDraw, span.first))
               << QPointF(scale.x(static_cast<double>(span.lastDraw)), payout(span.lastDraw, span.last));
      }
    lines_[p]->replace(points);
    if (!points.isEmpty()) {
      // Only the payout at the end raises the top, with a tenth of headroom. Early peaks, where
      // one win outweighs few stakes, may run past it instead of flattening the rest.
      top = std::max(top, 1.1 * points.back().y());
      payouts << playerName(player) + u' ' + germanNumber(points.back().y(), 2) + QStringLiteral(" %");
    }
  }
  const PayoutRange last = payoutRange(view, static_cast<double>(view.draws));
  if (paid) {
    // The expected share does not depend on the draw, so two points are enough, while the band
    // around it needs a whole curve.
    expected_->replace({QPointF(0, last.expected), QPointF(scale.end(), last.expected)});
    band_->upperSeries()->replace(curve(scale, [&](double draw) { return payoutRange(view, draw).high; }));
    band_->lowerSeries()->replace(curve(scale, [&](double draw) { return payoutRange(view, draw).low; }));
  } else {
    expected_->clear();
    band_->upperSeries()->clear();
    band_->lowerSeries()->clear();
  }
  percent_.show(0, top, niceTicks(0, top, 4, percentText));
  setAxisTitle(draws_, scale.title());
  draws_.show(0, scale.end(), scale.ticks());
  summary_ = QStringLiteral("Auszahlung in % der Einsätze ") + afterDraws(view) +
             (payouts.isEmpty() ? QString() : QStringLiteral(": ") + payouts.join(QStringLiteral(", "))) +
             (paid ? QStringLiteral(". Erwartung %1 %, \u00b1 2 Standardfehler von %2 % bis %3 %.")
                         .arg(germanNumber(last.expected, 2), germanNumber(last.low, 2), germanNumber(last.high, 2))
                   : QStringLiteral("."));
}

BalanceChart::BalanceChart()
    : chart_(newChart(QStringLiteral("Kontostand in DM, die Erwartung gestrichelt"))),
      draws_(newAxis(chart_, Qt::AlignBottom, QString())),
      money_(newAxis(chart_, Qt::AlignLeft, QStringLiteral("DM"))),
      expected_(expectedLine(QStringLiteral("Erwartung"))) {
  addSeries(chart_, expected_, draws_, money_);
  // The players' colours stand in the legend of the payouts above.
  chart_->legend()->hide();
}

void BalanceChart::show(const HistoryView& view, const DrawScale& scale) {
  playerLines(chart_, lines_, view.players.size(), draws_, money_);
  // Both limits start at 0, so the zero line is always inside the range, even when every balance
  // is negative.
  double low = 0;
  double high = 0;
  QStringList balances;
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    const HistoryPlayer& player = view.players[p];
    setName(lines_[p], playerName(player));
    QList<QPointF> points;
    // Four points for each stretch, and grouped() returns at most kMostStretches of them.
    points.reserve(4 * static_cast<qsizetype>(kMostStretches));
    for (const BalanceSpan& span : grouped(series(player, scale))) {
      // Low and high stand in the middle of the stretch, in the order that
      // leads from its first value to its last.
      const double from = scale.x(static_cast<double>(span.firstDraw));
      const double to = scale.x(static_cast<double>(span.lastDraw));
      // A rising stretch with first -10, low -30, high 50 and last 20 is drawn as -10, -30, 50,
      // 20; a falling one visits the high before the low. The middle is taken on the axis, so on a
      // logarithmic one it is not the middle draw.
      const bool rising = span.last >= span.first;
      points << QPointF(from, span.first) << QPointF((from + to) / 2, rising ? span.low : span.high)
             << QPointF((from + to) / 2, rising ? span.high : span.low) << QPointF(to, span.last);
      low = std::min(low, span.low);
      high = std::max(high, span.high);
    }
    lines_[p]->replace(points);
    // The closing balance comes from the plain series on either kind of axis, so the summary does
    // not change with the scale.
    if (!player.balance.empty())
      balances << playerName(player) + u' ' + germanNumber(player.balance.back().last, 2) + QStringLiteral(" DM");
  }
  const QList<QPointF> expected = curve(scale, [&](double draw) { return expectedBalance(view, draw); });
  expected_->replace(expected);
  // The expectation widens the range too, so the dashed line stays in view even where no player's
  // balance comes near it.
  for (const QPointF& point : expected) low = std::min(low, point.y()), high = std::max(high, point.y());
  // With all values at 0 the range would be empty and niceTicks would return no ticks; it becomes
  // 0 to 1.
  if (!(high > low)) high = low + 1;
  money_.show(low, high, niceTicks(low, high, 4, axisText));
  setAxisTitle(draws_, scale.title());
  draws_.show(0, scale.end(), scale.ticks());
  summary_ =
      QStringLiteral("Kontostand ") + afterDraws(view) +
      (balances.isEmpty() ? QString() : QStringLiteral(": ") + balances.join(QStringLiteral(", "))) +
      QStringLiteral(". Erwartung %1 DM.").arg(germanNumber(expectedBalance(view, static_cast<double>(view.draws)), 2));
}

ClassesChart::ClassesChart()
    : chart_(newChart(QStringLiteral("Gewinnklassen in % der Erwartung"))),
      percent_(newAxis(chart_, Qt::AlignLeft, QStringLiteral("% der Erwartung"))),
      bars_(new QBarSeries),
      band_(band(chart_, QStringLiteral("Zufallsbereich (95 %)"))) {
  // Each class's bars stand at its index, its label under them.
  auto* classes = newAxis(chart_, Qt::AlignBottom, QString());
  // Half a unit is added on both sides, so class 0 fills -0.5 to 0.5 and its bars are not cut at
  // the edge.
  classes->setRange(-0.5, kHistoryClasses - 0.5);
  classes->setStartValue(-0.5);
  classes->setGridLineVisible(false);
  for (int c = 0; c < kHistoryClasses; ++c) classes->append(QString::fromLatin1(kClassLabels[c]), c);
  // A wrapper only for the calls of addSeries below. The axis itself belongs to the chart and
  // outlives it.
  const LabelledAxis x(classes);
  bars_->setBarWidth(kGroupWidth);
  addSeries(chart_, band_, x, percent_);
  addSeries(chart_, bars_, x, percent_);
  auto* expected = addSeries(chart_, expectedLine(QStringLiteral("Erwartung")), x, percent_);
  expected->replace({QPointF(-0.5, 100), QPointF(kHistoryClasses - 0.5, 100)});
  hideInLegend(chart_, expected);
  // The chart is the context, so the connection ends with it. The lambda holds this object's
  // address, so the object must not move while the chart can still send the signal.
  QObject::connect(bars_, &QBarSeries::hovered, chart_,
                   [this](bool shown, int index, QBarSet* set) { tellAbout(shown, index, set); });
}

void ClassesChart::show(const HistoryView& view) {
  // Kept for tellAbout, which runs later, when the mouse meets a bar.
  view_ = view;
  if (sets_.size() != view.players.size()) {
    // The series owns its bar sets and deletes them here, so the pointers in sets_ are dropped
    // along with them.
    bars_->clear();
    sets_.clear();
    for (std::size_t p = 0; p < view.players.size(); ++p) {
      auto* set = new QBarSet(QString());
      set->setColor(playerColour(p));
      set->setBorderColor(playerColour(p));
      // A value can be replaced only where one exists, so each set starts with a zero for every
      // class.
      for (int c = 0; c < kHistoryClasses; ++c) set->append(0);
      bars_->append(set);
      sets_.push_back(set);
    }
  }
  double top = 0;
  QStringList outside;
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    const HistoryPlayer& player = view.players[p];
    const QString name = playerName(player);
    if (sets_[p]->label() != name) sets_[p]->setLabel(name);
    for (int c = 0; c < kHistoryClasses; ++c) {
      const ClassWins& wins = player.classes[static_cast<std::size_t>(c)];
      // 3 wins where 2 were expected give 150. A class without an expectation shows no bar, and
      // the test below never lists it as outside.
      const double ratio = wins.expected > 0 ? 100 * static_cast<double>(wins.achieved) / wins.expected : 0;
      setValue(sets_[p], c, ratio);
      top = std::max(top, ratio);
      // Wins exactly on a limit still count as inside.
      if (wins.expected > 0 && (wins.achieved < wins.low || wins.achieved > wins.high))
        outside << QStringLiteral("%1 %2 mit %3 statt %4")
                       .arg(name, QString::fromLatin1(kClassNames[c]),
                            germanNumber(static_cast<double>(wins.achieved), 0), expectedText(wins.expected));
    }
  }
  // The band is the same for every player: the odds are.
  QList<QPointF> upper{QPointF(-0.5, 100)}, lower{QPointF(-0.5, 100)};
  // The first player stands for all, so there has to be one; without players the band stays a flat
  // line at 100.
  if (!view.players.empty())
    for (int c = 0; c < kHistoryClasses; ++c) {
      const ClassWins& wins = view.players.front().classes[static_cast<std::size_t>(c)];
      // The limits are counts, turned into percent like the bars: 1 to 5 wins where 2.5 are
      // expected make a band from 40 to 200.
      const double high = wins.expected > 0 ? 100 * wins.high / wins.expected : 100;
      const double low = wins.expected > 0 ? 100 * wins.low / wins.expected : 100;
      const double left = c - kGroupWidth / 2, right = c + kGroupWidth / 2;
      // Each class gets a box as wide as its bars: for class 0 the line climbs at -0.4 and comes
      // down at 0.4. Between classes both borders lie at 100, so the band has no height there.
      upper << QPointF(left, 100) << QPointF(left, high) << QPointF(right, high) << QPointF(right, 100);
      lower << QPointF(left, 100) << QPointF(left, low) << QPointF(right, low) << QPointF(right, 100);
      top = std::max(top, high);
    }
  upper << QPointF(kHistoryClasses - 0.5, 100);
  lower << QPointF(kHistoryClasses - 0.5, 100);
  band_->upperSeries()->replace(upper);
  band_->lowerSeries()->replace(lower);
  // Up to four times the expected count: a rare class won once after a
  // short game stands far above it, beyond the top.
  top = std::clamp(1.05 * top, 200.0, 400.0);
  percent_.show(0, top, niceTicks(0, top, 4, percentText));
  summary_ = QStringLiteral("Gewinnklassen in % der Erwartung ") + afterDraws(view) +
             QStringLiteral(". Außerhalb des Zufallsbereichs von 95 %: ") +
             (outside.isEmpty() ? QStringLiteral("keine") : outside.join(QStringLiteral(", "))) + u'.';
}

void ClassesChart::tellAbout(bool shown, int index, QBarSet* set) const {
  const auto found = std::find(sets_.begin(), sets_.end(), set);
  // The signal also comes when the mouse leaves a bar, with shown false, and the tooltip then
  // goes.
  if (!shown || found == sets_.end() || index < 0 || index >= kHistoryClasses) {
    QToolTip::hideText();
    return;
  }
  // The place of the set in sets_ is the player's place in view_, as show() fills both from the
  // same view in the same order.
  const HistoryPlayer& player = view_.players[static_cast<std::size_t>(found - sets_.begin())];
  const ClassWins& wins = player.classes[static_cast<std::size_t>(index)];
  QToolTip::showText(QCursor::pos(),
                     QStringLiteral("%1, %2: %3 erreicht, %4 erwartet, Zufallsbereich %5 bis %6")
                         .arg(playerName(player), QString::fromLatin1(kClassNames[index]),
                              germanNumber(static_cast<double>(wins.achieved), 0), expectedText(wins.expected),
                              germanNumber(wins.low, 0), germanNumber(wins.high, 0)));
}

namespace {

// Every number under its bar where the bars are wide enough for it, else
// 1, 5, 10, ..., 45 and 49.
void labelNumbers(QCategoryAxis* numbers, qreal barWidth) {
  // A label as wide as "49" with 2 pixels to spare must fit; all labels are then short enough.
  const bool all = barWidth >= QFontMetricsF(numbers->labelsFont()).horizontalAdvance(QStringLiteral("49")) + 2;
  // The shorter choice has 11 labels: 1, the nine from 5 to 45, and 49. The count thus tells which
  // choice is shown, and resizing the chart rebuilds the labels only when the choice changes.
  if (numbers->count() == (all ? 49 : 11)) return;
  for (const QString& label : numbers->categoriesLabels()) numbers->remove(label);
  for (int n = 1; n <= 49; ++n)
    if (all || n == 1 || n % 5 == 0 || n == 49) numbers->append(QString::number(n), n - 1);
}

}  // namespace

NumbersChart::NumbersChart()
    : chart_(newChart(QStringLiteral("Gezogene Zahlen"))),
      sigmas_(newAxis(chart_, Qt::AlignLeft, QStringLiteral("Standardabweichungen"))),
      deviations_(new QBarSet(QStringLiteral("Abweichung von der Erwartung"))) {
  // The bars stand at 0 to 48, each number's label on its bar.
  auto* numbers = newAxis(chart_, Qt::AlignBottom, QString());
  numbers->setRange(-0.5, 48.5);
  numbers->setStartValue(-0.5);
  numbers->setGridLineVisible(false);
  QFont small = historyFont();
  small.setPointSize(7);
  numbers->setLabelsFont(small);
  // Qt would cut the labels to less room than the bars give them.
  numbers->setTruncateLabels(false);
  // The width is not known before the first layout, so the axis starts with the few labels.
  labelNumbers(numbers, 0);
  // A forty-ninth of the plot is the room for one number. The axis is the context, so the
  // connection cannot outlive the pointer that the lambda holds.
  QObject::connect(chart_, &QChart::plotAreaChanged, numbers,
                   [numbers](const QRectF& plot) { labelNumbers(numbers, plot.width() / 49); });
  const LabelledAxis x(numbers);
  QAreaSeries* spread = band(chart_, QStringLiteral("Zufallsbereich (\u00b1 2 Standardabweichungen)"));
  // The bars are measured in standard deviations, so the band is the same for every game and is
  // set only once, here.
  spread->upperSeries()->replace({QPointF(-0.5, kHistorySpread), QPointF(48.5, kHistorySpread)});
  spread->lowerSeries()->replace({QPointF(-0.5, -kHistorySpread), QPointF(48.5, -kHistorySpread)});
  addSeries(chart_, spread, x, sigmas_);
  // Zeros for all 49 numbers, which show() then replaces by index; a view must not bring more
  // numbers than that.
  for (int n = 1; n <= 49; ++n) deviations_->append(0);
  deviations_->setColor(playerColour(1));
  deviations_->setBorderColor(playerColour(1));
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.8);
  bars->append(deviations_);
  addSeries(chart_, bars, x, sigmas_);
}

void NumbersChart::show(const HistoryView& view) {
  double largest = 3;
  QStringList far;
  for (std::size_t n = 0; n < view.numbers.size(); ++n) {
    // The distance from the expected count in units of the deviation: 135 drawn, 120 expected and
    // a deviation of 10 give 1.5. Before any draw the deviation can be 0, and the bar is then 0 as
    // well.
    const double sigmas = view.numberDeviation > 0
                              ? (static_cast<double>(view.numbers[n]) - view.expectedPerNumber) / view.numberDeviation
                              : 0;
    setValue(deviations_, static_cast<int>(n), sigmas);
    largest = std::max(largest, std::abs(sigmas));
    if (std::abs(sigmas) > kHistorySpread)
      far << QStringLiteral("%1 (%2)").arg(QString::number(n + 1), germanNumber(sigmas, 2));
  }
  // Without an expected count there is no random draw to test, so the title says so instead of
  // giving a chance.
  const bool drawn = view.expectedPerNumber > 0;
  const QString test = drawn ? QStringLiteral("Gleichverteilung: p = ") + chanceText(view.uniformity)
                             : QStringLiteral("Gleichverteilung: noch keine Zufallsziehung");
  setTitle(chart_, QStringLiteral("Gezogene Zahlen \u2013 ") + test);
  // Rounded up to whole deviations and used on both sides, so zero stays in the middle: a largest
  // value of 3.2 gives an axis from -4 to 4 with a tick at every second one.
  const double reach = std::ceil(largest);
  sigmas_.show(-reach, reach, niceTicks(-reach, reach, 6, axisText));
  summary_ = QStringLiteral("Gezogene Zahlen, Abweichung von der Erwartung in Standardabweichungen. ") + test +
             QStringLiteral(". Mehr als 2 Standardabweichungen: ") +
             (far.isEmpty() ? QStringLiteral("keine") : far.join(QStringLiteral(", "))) + u'.';
}

}  // namespace lotto
