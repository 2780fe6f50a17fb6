// The window "Lotto - Verlauf": a game's balances, winning classes and
// drawn numbers against their odds as charts and as a table, in a dock
// beside the game screen, never over it. The user may float, move and close
// it; nothing of it is kept across starts. Its buttons save the shown chart
// as a picture and the shown data as CSV.
#pragma once

#include <QDockWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/history_view.h"
#include "platform/qt/history_charts.h"

class QChartView;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace lotto {

class GameWindow;
class HistoryTable;

class HistoryWindow : public QDockWidget {
  Q_OBJECT

 public:
  // A dock of the game window, not shown yet.
  explicit HistoryWindow(GameWindow& game);

  // Shows the view in place: the tab, the table's place and the dock stay.
  void setView(const HistoryView& view);
  // Shows the dock, on its first time beside the game screen, raises it and
  // gives it the keys.
  void appear();

 private:
  // The parts of the dock, as the constructor builds them in turn: the tabs
  // with their charts, the table, the buttons and keys, and their layout.
  void createTabs();
  void setUpTable();
  void connectControls(const QPushButton& dataButton);
  void layOut(QPushButton* dataButton);
  // At the right of the game window where the screen has room for the
  // canvas and the dock at their smallest, the canvas scaled into what the
  // dock leaves; floating beside the canvas where it has not.
  void place();
  void placeFloating();
  bool logarithmic() const;
  void saveImage();
  void exportData();
  // Writes the bytes that `make` makes safely to `path`; a failure of
  // either shows the stop box.
  void save(const std::string& path, const std::function<std::string()>& make);
  // Shows the view on the shown tab.
  void showTab();
  void showTable();

  GameWindow& game_;
  HistoryView view_;
  PayoutChart payout_;
  BalanceChart balance_;
  ClassesChart classes_;
  NumbersChart numbers_;
  QTabWidget* tabs_;
  HistoryTable* table_;
  QCheckBox* logarithmicAxis_;
  QPushButton* imageButton_;
  // The charts, each with what it shows in a sentence for a screen reader.
  QChartView* payoutView_;
  QChartView* balanceView_;
  QChartView* classesView_;
  QChartView* numbersView_;
  std::array<QWidget*, 3> pictures_{};  // what each chart tab saves
  // The user's choice of the draw axis for this game, if he made one.
  std::optional<bool> chosenAxis_;
  bool placed_ = false;
};

}  // namespace lotto
