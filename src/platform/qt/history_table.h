// The table of the window "Lotto - Verlauf" as a screen reader reads it:
// its children are its cells alone, row by row, each at the index row x
// columns + column, and a cell names its column's header. Qt's own table
// counts a header row and a header column among its children, a hidden one
// too, while its AT-SPI bridge takes a child's index as row x columns +
// column: questions asked in one count and answered in the other ran past
// the table's end, printed warnings and could bring the program down.
#pragma once

#include <QTableWidget>

namespace lotto {

class HistoryTable : public QTableWidget {
  Q_OBJECT

 public:
  HistoryTable(int rows, int columns);

 protected:
  // The current and the selected cell are told by their index among the cells.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

}  // namespace lotto
