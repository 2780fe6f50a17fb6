// The charts of the window "Lotto - Verlauf". Each is shown anew from a view
// in place: its series stay while the players stay, so a run's updates only
// move their points and bars.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "platform/history_view.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace lotto {

// The colour of the player of this index (from 0), one of the game screen's
// palette: dark red as the names stand there, dark blue as the tip numbers,
// then dark green and dark magenta.
QColor playerColour(std::size_t player);
// The screen's font, for the texts of the charts and the table.
QFont historyFont();
QString playerName(const HistoryPlayer& player);
// A winning class (0 to 6) as the game screen names it.
QString className(int index);

// Each player's balance over the years, every stretch of draws drawn through
// its lowest and highest value, so that a big win stays in sight however
// many draws a stretch holds.
class BalanceChart {
 public:
  BalanceChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view);

 private:
  QChart* chart_;
  QValueAxis* years_;
  QValueAxis* balance_;
  std::vector<QLineSeries*> lines_;
};

// Each player's winning classes achieved beside those expected, on a
// logarithmic axis. A count of 0 has no logarithm: it stands at the axis's
// bottom, which lies at 0.1 or, below a smaller count such as the expected
// sixes, at the next power of ten under that count.
class ClassesChart {
 public:
  ClassesChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view);

 private:
  QChart* chart_;
  QBarSeries* bars_;
  QBarCategoryAxis* classes_;
  QLogValueAxis* counts_;
  std::vector<QBarSet*> sets_;  // achieved and expected, player by player
};

// How often each number was drawn, and the count expected as a line.
class NumbersChart {
 public:
  NumbersChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view);

 private:
  QChart* chart_;
  QBarSet* counts_;
  QLineSeries* expected_;
  QValueAxis* scale_;
};

}  // namespace lotto
