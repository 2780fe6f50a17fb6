#include "platform/qt/history_charts.h"

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/codepage.h"

namespace lotto {
namespace {

constexpr Colour kPlayerColours[] = {kDarkRed, kDarkBlue, kDarkGreen, kDarkMagenta};
// Stretches of a balance line at most: about two to a pixel of the window
// as it first opens.
constexpr std::size_t kMostStretches = 100;
constexpr const char* kClassNames[kHistoryClasses] = {"3 er",       "3 er m. Zz", "4 er",      "5 er",
                                                      "5 er m. Zz", "6 er",       "6 er m. Sz"};
// The label under a class's bars: a class with its bonus number on two lines.
QString classLabel(int index) { return className(index).replace(QStringLiteral(" m. "), QStringLiteral("<br>m. ")); }

QColor paletteColour(Colour colour) { return QColor::fromRgb(kPaletteRgb[colour]); }

// The game screen's look: white around, the light grey of its boxes behind
// the plot, and white grid lines on it.
QChart* newChart(const QString& title) {
  auto* chart = new QChart;
  QFont titleFont = historyFont();
  titleFont.setBold(true);
  chart->setTitle(title);
  chart->setTitleFont(titleFont);
  chart->setTitleBrush(paletteColour(kBlack));
  chart->setBackgroundBrush(paletteColour(kWhite));
  chart->setPlotAreaBackgroundBrush(paletteColour(kLightGrey));
  chart->setPlotAreaBackgroundVisible(true);
  chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(historyFont());
  chart->legend()->setLabelColor(paletteColour(kBlack));
  return chart;
}

void addAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment alignment, const QString& title) {
  axis->setTitleText(title);
  axis->setTitleFont(historyFont());
  axis->setTitleBrush(paletteColour(kBlack));
  axis->setLabelsFont(historyFont());
  axis->setLabelsColor(paletteColour(kBlack));
  axis->setGridLineColor(paletteColour(kWhite));
  axis->setMinorGridLineColor(paletteColour(kWhite));
  chart->addAxis(axis, alignment);
}

void setName(QLineSeries* line, const QString& name) {
  if (line->name() != name) line->setName(name);
}

void setValue(QBarSet* set, int index, double value) {
  if (set->at(index) != value) set->replace(index, value);
}

}  // namespace

QColor playerColour(std::size_t player) { return paletteColour(kPlayerColours[player % std::size(kPlayerColours)]); }

QFont historyFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 9);
  font.setStyleHint(QFont::Monospace);
  return font;
}

QString playerName(const HistoryPlayer& player) { return QString::fromStdString(cp1252ToUtf8(player.name)); }

QString className(int index) { return QString::fromLatin1(kClassNames[index]); }

BalanceChart::BalanceChart()
    : chart_(newChart(QStringLiteral("Kontostand"))), years_(new QValueAxis), balance_(new QValueAxis) {
  addAxis(chart_, years_, Qt::AlignBottom, QStringLiteral("Jahre"));
  addAxis(chart_, balance_, Qt::AlignLeft, QStringLiteral("DM"));
  balance_->setLabelFormat(QStringLiteral("%.0f"));
}

void BalanceChart::show(const HistoryView& view) {
  if (lines_.size() != view.players.size()) {
    for (QLineSeries* line : lines_) {
      chart_->removeSeries(line);
      delete line;
    }
    lines_.clear();
    for (std::size_t p = 0; p < view.players.size(); ++p) {
      auto* line = new QLineSeries;
      line->setPen(QPen(playerColour(p), 2));
      chart_->addSeries(line);
      line->attachAxis(years_);
      line->attachAxis(balance_);
      lines_.push_back(line);
    }
  }
  const double perYear = std::max(view.drawsPerYear, 1);
  double low = 0;
  double high = 0;
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    const HistoryPlayer& player = view.players[p];
    setName(lines_[p], playerName(player));
    // Qt lays a line out at a cost that grows with its points: neighbouring
    // stretches are drawn as one where a player has many.
    const std::size_t group = std::max<std::size_t>(1, (player.balance.size() + kMostStretches - 1) / kMostStretches);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(4 * kMostStretches));
    for (std::size_t first = 0; first < player.balance.size(); first += group) {
      const std::size_t last = std::min(first + group, player.balance.size()) - 1;
      BalanceSpan span = player.balance[first];
      for (std::size_t i = first + 1; i <= last; ++i) {
        span.low = std::min(span.low, player.balance[i].low);
        span.high = std::max(span.high, player.balance[i].high);
      }
      span.lastDraw = player.balance[last].lastDraw;
      span.last = player.balance[last].last;
      // Low and high stand in the middle of the stretch, in the order that
      // leads from its first value to its last.
      const double from = static_cast<double>(span.firstDraw) / perYear;
      const double to = static_cast<double>(span.lastDraw) / perYear;
      const bool rising = span.last >= span.first;
      points << QPointF(from, span.first) << QPointF((from + to) / 2, rising ? span.low : span.high)
             << QPointF((from + to) / 2, rising ? span.high : span.low) << QPointF(to, span.last);
      low = std::min(low, span.low);
      high = std::max(high, span.high);
    }
    lines_[p]->replace(points);
  }
  years_->setRange(0, static_cast<double>(std::max<std::int64_t>(view.draws, 1)) / perYear);
  years_->applyNiceNumbers();
  // A short run counts in parts of a year: as many decimals as its ticks need.
  const double step = (years_->max() - years_->min()) / std::max(years_->tickCount() - 1, 1);
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 3);
  years_->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  balance_->setRange(low, high > low ? high : low + 1);
  balance_->applyNiceNumbers();
}

ClassesChart::ClassesChart()
    : chart_(newChart(QStringLiteral("Gewinnklassen: erreicht (voll) und erwartet (schraffiert)"))),
      bars_(new QBarSeries),
      classes_(new QBarCategoryAxis),
      counts_(new QLogValueAxis) {
  addAxis(chart_, classes_, Qt::AlignBottom, QString());
  addAxis(chart_, counts_, Qt::AlignLeft, QStringLiteral("Anzahl, logarithmisch (0 am unteren Rand)"));
  for (int c = 0; c < kHistoryClasses; ++c) classes_->append(classLabel(c));
  // Localized labels need a precision: ten digits show every power of ten
  // in full, down to a millionth.
  counts_->setLabelFormat(QStringLiteral("%.10g"));
  chart_->addSeries(bars_);
  bars_->attachAxis(classes_);
  bars_->attachAxis(counts_);
}

void ClassesChart::show(const HistoryView& view) {
  if (sets_.size() != 2 * view.players.size()) {
    bars_->clear();
    sets_.clear();
    for (std::size_t p = 0; p < view.players.size(); ++p) {
      // Achieved solid, expected hatched, both in the player's colour.
      auto* achieved = new QBarSet(QString());
      achieved->setColor(playerColour(p));
      auto* expected = new QBarSet(QString());
      expected->setBrush(QBrush(playerColour(p), Qt::BDiagPattern));
      for (QBarSet* set : {achieved, expected}) {
        set->setBorderColor(playerColour(p));
        // A bar stands at the axis's bottom until its count comes: a
        // logarithmic axis has no place for 0.
        for (int c = 0; c < kHistoryClasses; ++c) set->append(counts_->min());
        bars_->append(set);
        sets_.push_back(set);
      }
      // The legend names each player once; the title tells the hatching.
      for (QLegendMarker* marker : chart_->legend()->markers(bars_))
        if (static_cast<QBarLegendMarker*>(marker)->barset() == expected) marker->setVisible(false);
    }
  }
  double smallest = 1;
  double largest = 1;
  for (const HistoryPlayer& player : view.players)
    for (const ClassWins& wins : player.classes)
      for (const double count : {static_cast<double>(wins.achieved), wins.expected}) {
        if (count > 0) smallest = std::min(smallest, count);
        largest = std::max(largest, count);
      }
  const double bottom = std::min(0.1, std::pow(10.0, std::ceil(std::log10(smallest)) - 1));
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    const HistoryPlayer& player = view.players[p];
    QBarSet* achieved = sets_[2 * p];
    QBarSet* expected = sets_[2 * p + 1];
    const QString name = playerName(player);
    if (achieved->label() != name) {
      achieved->setLabel(name);
      expected->setLabel(name + QStringLiteral(" erwartet"));
    }
    for (int c = 0; c < kHistoryClasses; ++c) {
      const ClassWins& wins = player.classes[static_cast<std::size_t>(c)];
      setValue(achieved, c, std::max(bottom, static_cast<double>(wins.achieved)));
      setValue(expected, c, std::max(bottom, wins.expected));
    }
  }
  counts_->setRange(bottom, std::pow(10.0, std::floor(std::log10(largest)) + 1));
}

// Every number under its bar where the bars are wide enough for it, else
// 1, 5, 10, ..., 45 and 49.
void labelNumbers(QCategoryAxis* numbers, qreal barWidth) {
  const bool all = barWidth >= QFontMetricsF(numbers->labelsFont()).horizontalAdvance(QStringLiteral("49")) + 2;
  if (numbers->count() == (all ? 49 : 11)) return;
  for (const QString& label : numbers->categoriesLabels()) numbers->remove(label);
  for (int n = 1; n <= 49; ++n)
    if (all || n == 1 || n % 5 == 0 || n == 49) numbers->append(QString::number(n), n - 1);
}

NumbersChart::NumbersChart()
    : chart_(newChart(QStringLiteral("Gezogene Zahlen"))),
      counts_(new QBarSet(QStringLiteral("gezogen"))),
      expected_(new QLineSeries),
      scale_(new QValueAxis) {
  // The bars stand at 0 to 48, each number's label on its bar.
  auto* numbers = new QCategoryAxis;
  addAxis(chart_, numbers, Qt::AlignBottom, QString());
  addAxis(chart_, scale_, Qt::AlignLeft, QStringLiteral("Anzahl"));
  numbers->setRange(-0.5, 48.5);
  numbers->setStartValue(-0.5);
  numbers->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  numbers->setGridLineVisible(false);
  QFont small = historyFont();
  small.setPointSize(7);
  numbers->setLabelsFont(small);
  // Qt would cut the labels to less room than the bars give them.
  numbers->setTruncateLabels(false);
  labelNumbers(numbers, 0);
  QObject::connect(chart_, &QChart::plotAreaChanged, numbers,
                   [numbers](const QRectF& plot) { labelNumbers(numbers, plot.width() / 49); });
  scale_->setLabelFormat(QStringLiteral("%.0f"));
  for (int n = 1; n <= 49; ++n) counts_->append(0);
  counts_->setColor(paletteColour(kDarkBlue));
  counts_->setBorderColor(paletteColour(kDarkBlue));
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.8);
  bars->append(counts_);
  chart_->addSeries(bars);
  bars->attachAxis(numbers);
  bars->attachAxis(scale_);
  expected_->setName(QStringLiteral("erwartet"));
  expected_->setPen(QPen(paletteColour(kRed), 2));
  chart_->addSeries(expected_);
  expected_->attachAxis(numbers);
  expected_->attachAxis(scale_);
}

void NumbersChart::show(const HistoryView& view) {
  double largest = view.expectedPerNumber;
  for (std::size_t n = 0; n < view.numbers.size(); ++n) {
    setValue(counts_, static_cast<int>(n), static_cast<double>(view.numbers[n]));
    largest = std::max(largest, static_cast<double>(view.numbers[n]));
  }
  // The line runs across all 49 bars, from the first one's left edge to the
  // last one's right edge.
  expected_->replace({QPointF(-0.5, view.expectedPerNumber), QPointF(48.5, view.expectedPerNumber)});
  scale_->setRange(0, largest > 0 ? largest * 1.05 : 1);
  scale_->applyNiceNumbers();
}

}  // namespace lotto
