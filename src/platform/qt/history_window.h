// The window "Lotto - Verlauf": a run's balances, winning classes and drawn
// numbers as charts and as a table, beside the game screen and not modal.
// Its buttons save the shown chart as a picture and the shown data as CSV.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/history_view.h"
#include "platform/qt/history_charts.h"

class QChartView;
class QPushButton;
class QTabWidget;

namespace lotto {

class HistoryTable;

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that stays with `parent`, the game screen.
  explicit HistoryWindow(QWidget* parent);

  // Shows the view in place: the tab, the table's place and the window stay.
  void setView(const HistoryView& view);
  // Shows the window, on its first time at the right edge of the screen,
  // and raises it.
  void appear();

 private:
  void saveImage();
  void exportData();
  // Writes the bytes that `make` makes safely to `path`; a failure of
  // either shows the stop box.
  void save(const std::string& path, const std::function<std::string()>& make);
  // Shows the view on the shown tab.
  void showTab();
  void showTable();

  HistoryView view_;
  BalanceChart balance_;
  ClassesChart classes_;
  NumbersChart numbers_;
  QTabWidget* tabs_;
  HistoryTable* table_;
  QPushButton* imageButton_;
  bool placed_ = false;
};

}  // namespace lotto
