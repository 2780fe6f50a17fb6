// The charts of the window "Lotto - Verlauf", each a game against its odds.
// Each is shown anew from a view in place: its series stay while the
// players stay, so a run's updates only move their points and bars. Each
// tells what it shows in a sentence too, for a screen reader.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "platform/history_view.h"
#include "platform/qt/history_axes.h"

class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QLineSeries;

namespace lotto {

// The colour of the player of this index (from 0): the hue of the game
// screen's colours, dark red, dark blue, dark green and dark magenta, each
// as strong or light as keeps the four apart on the light plot area.
QColor playerColour(std::size_t player);
QColor plotAreaColour();
// The screen's font, for the texts of the charts and the table.
QFont historyFont();
QString playerName(const HistoryPlayer& player);

// Each player's payout in percent of his stakes over the game, against the
// expected payout of the system and the band of two standard errors around
// it, which narrows as the draws grow.
class PayoutChart {
 public:
  PayoutChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view, const DrawScale& scale);
  QString summary() const { return summary_; }

 private:
  QChart* chart_;
  LabelledAxis draws_;
  LabelledAxis percent_;
  QLineSeries* expected_;
  QAreaSeries* band_;
  std::vector<QLineSeries*> lines_;
  QString summary_;
};

// Each player's balance over the game, every stretch of draws drawn through
// its lowest and highest value, so that a big win stays in sight however
// many draws a stretch holds; the expected balance dashed.
class BalanceChart {
 public:
  BalanceChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view, const DrawScale& scale);
  QString summary() const { return summary_; }

 private:
  QChart* chart_;
  LabelledAxis draws_;
  LabelledAxis money_;
  QLineSeries* expected_;
  std::vector<QLineSeries*> lines_;
  QString summary_;
};

// Each player's wins of each class in percent of the expected count, and
// the band that holds 95 % of random games; the counts in a bar's tooltip.
class ClassesChart {
 public:
  ClassesChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view);
  QString summary() const { return summary_; }

 private:
  void tellAbout(bool shown, int index, QBarSet* set) const;

  QChart* chart_;
  LabelledAxis percent_;
  QBarSeries* bars_;
  QAreaSeries* band_;
  std::vector<QBarSet*> sets_;  // player by player
  HistoryView view_;            // for the tooltips
  QString summary_;
};

// How far each number's count lies from the expected, in standard
// deviations, with the band of two of them and the test of all 49 for
// equal chances.
class NumbersChart {
 public:
  NumbersChart();
  QChart* chart() const { return chart_; }
  void show(const HistoryView& view);
  QString summary() const { return summary_; }

 private:
  QChart* chart_;
  LabelledAxis sigmas_;
  QBarSet* deviations_;
  QString summary_;
};

}  // namespace lotto
