/*
 * Gives the table its own accessibility tree, so that a screen reader meets its cells under one
 * numbering: row times column count plus column, with the headers left out. The constructor
 * installs a factory, through which Qt gets a TableInterface for a HistoryTable; that one makes a
 * CellInterface per place when asked and keeps its id. Events from the view's change handlers
 * carry the same numbers, so child(), indexOfChild() and tell() must go on counting alike. Cells
 * hold no data of their own but read the live table at each call.
 */
#include "platform/qt/history_table.h"

#include <QAccessibleWidget>
#include <QHeaderView>
#include <QPointer>
#include <QWindow>
#include <map>
#include <utility>

namespace lotto {
namespace {

// A cell of the table, or with row -1 the header of its column, which is
// no child of the table.
class CellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellInterface(HistoryTable& table, int row, int column) : table_(&table), row_(row), column_(column) {}

  // A screen reader may hold a cell longer than the table lives or keeps that row, so both are
  // checked at each call. A header's row of -1 passes the row check as long as the table lives.
  bool isValid() const override { return table_ && row_ < table_->rowCount() && column_ < table_->columnCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}  // the table is only read
  QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
  QAccessible::State state() const override;
  QRect rect() const override;
  // A header offers no cell interface, as its row of -1 is no row of the table.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type != QAccessible::TableCellInterface || row_ < 0) return nullptr;
    return static_cast<QAccessibleTableCellInterface*>(this);
  }

  bool isSelected() const override { return table_ && table_->selectionModel()->isSelected(index()); }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // Its index among the cells of `table`, or -1.
  int indexIn(const HistoryTable& table) const {
    // With 9 columns, row 2 and column 3 give 21. A header, or a cell of another table, gives -1.
    return table_ == &table && row_ >= 0 ? row_ * table.columnCount() + column_ : -1;
  }

 private:
  // Needs a live table, which the callers check first. For a header the index is invalid.
  QModelIndex index() const { return table_->model()->index(row_, column_); }

  // Turns null by itself when the table is destroyed.
  QPointer<HistoryTable> table_;
  int row_;
  int column_;
};

class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableInterface(HistoryTable* table) : QAccessibleWidget(table, QAccessible::Table) {}
  // The cells are registered with QAccessible under their ids and would outlive this object there.
  // Only cells_ is used here, so the view is not asked while it is being destroyed.
  ~TableInterface() override {
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }
  // A copy would delete the same ids a second time.
  TableInterface(const TableInterface&) = delete;
  TableInterface& operator=(const TableInterface&) = delete;

  int childCount() const override { return rowCount() * columnCount(); }
  // The reverse of indexIn: with 9 columns, 21 is row 2 and column 3. The range check comes first,
  // so an empty table never gets to the division by its column count.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return cell(index / columnCount(), index % columnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The interface may be of any kind, so the cast is checked; a foreign one gives -1.
    const auto* cell = dynamic_cast<const CellInterface*>(child);
    return cell != nullptr ? cell->indexIn(*view()) : -1;
  }
  // The point comes in screen coordinates, while indexAt counts from the viewport's corner. A
  // point on no cell gives an invalid index and so null.
  QAccessibleInterface* childAt(int x, int y) const override {
    return cellOf(view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y))));
  }
  QAccessibleInterface* focusChild() const override { return cellOf(view()->currentIndex()); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Going through the model's index turns a place outside the table into null, and keeps row -1
  // from reaching the headers.
  QAccessibleInterface* cellAt(int row, int column) const override {
    return cellOf(view()->model()->index(row, column));
  }
  QString columnDescription(int column) const override {
    return view()->model()->headerData(column, Qt::Horizontal).toString();
  }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return view()->columnCount(); }
  int rowCount() const override { return view()->rowCount(); }
  int selectedCellCount() const override { return static_cast<int>(selection().selectedIndexes().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : selection().selectedIndexes()) cells << cellOf(index);
    return cells;
  }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  // Only columns selected in all their rows are listed, so a single selected cell in a longer
  // column adds nothing here, though selectedCells() has it. selectedRows() does the same for
  // rows.
  QList<int> selectedColumns() const override {
    QList<int> columns;
    for (const QModelIndex& index : selection().selectedColumns()) columns << index.column();
    return columns;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (const QModelIndex& index : selection().selectedRows()) rows << index.row();
    return rows;
  }
  bool isColumnSelected(int column) const override { return selection().isColumnSelected(column); }
  bool isRowSelected(int row) const override { return selection().isRowSelected(row); }
  // One cell stands for its row, and the Rows flag widens the selection from it. Without a Clear
  // flag, what was selected before stays selected.
  bool selectRow(int row) override { return select(row, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows); }
  bool selectColumn(int column) override {
    return select(0, column, QItemSelectionModel::Select | QItemSelectionModel::Columns);
  }
  bool unselectRow(int row) override {
    return select(row, 0, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  }
  bool unselectColumn(int column) override {
    return select(0, column, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
  }
  // The cells that left the table go; the others stay for their places.
  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    // Cells read their text from the model when asked, so changed data leaves nothing to renew.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) return;
    // When 10 rows shrink to 4, the cells of rows 4 to 9 go. Headers, at row -1, stay while their
    // column exists.
    for (auto place = cells_.begin(); place != cells_.end();) {
      const auto [row, column] = place->first;
      if (row < rowCount() && column < columnCount()) {
        ++place;
        continue;
      }
      QAccessible::deleteAccessibleInterface(place->second);
      // erase returns the next place, so the loop itself must not step on.
      place = cells_.erase(place);
    }
  }

  // The cell at (row, column), made at the first question; row -1 is the headers'.
  QAccessibleInterface* cell(int row, int column) const {
    // One lookup both finds and reserves the place, so a place keeps the same interface from call
    // to call. The range is not checked here: child() and cellOf() do that before they call.
    const auto [place, made] = cells_.try_emplace({row, column});
    if (made) {
      auto* cell = new CellInterface(*view(), row, column);
      // Registering hands the cell over to QAccessible, which gives it the id kept here; from then
      // on it is deleted through that id only.
      QAccessible::registerAccessibleInterface(cell);
      place->second = QAccessible::uniqueId(cell);
    }
    return QAccessible::accessibleInterface(place->second);
  }

 private:
  // The cast holds because the constructor takes nothing but a HistoryTable.
  HistoryTable* view() const { return static_cast<HistoryTable*>(widget()); }
  QItemSelectionModel& selection() const { return *view()->selectionModel(); }
  QAccessibleInterface* cellOf(const QModelIndex& index) const {
    return index.isValid() ? cell(index.row(), index.column()) : nullptr;
  }
  // Returns false for a place outside the table, as for any row of an empty one, and leaves the
  // selection alone.
  bool select(int row, int column, QItemSelectionModel::SelectionFlags how) {
    const QModelIndex index = view()->model()->index(row, column);
    if (!index.isValid()) return false;
    selection().select(index, how);
    return true;
  }

  // Ids by row and column. Mutable, because the const queries make cells on demand.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

QString CellInterface::text(QAccessible::Text kind) const {
  // Only the name is answered; other kinds of text stay empty.
  if (!table_ || kind != QAccessible::Name) return {};
  return row_ < 0 ? table_->model()->headerData(column_, Qt::Horizontal).toString() : index().data().toString();
}

QAccessible::State CellInterface::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (!table_) return state;
  // A cell scrolled out of sight counts as invisible. The whole table is the measure and not its
  // viewport, since the headers lie outside the viewport.
  state.invisible = !table_->isVisible() || !rect().intersects(QRect(table_->mapToGlobal(QPoint()), table_->size()));
  if (row_ >= 0) {
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Goes by the current cell, as focusChild() does, so the two agree.
    state.focused = table_->currentIndex() == index();
  }
  return state;
}

QRect CellInterface::rect() const {
  if (!table_) return {};
  if (row_ < 0) {
    const QHeaderView& header = *table_->horizontalHeader();
    // The section's position already allows for sideways scrolling. It counts from the header's
    // own viewport, so that one must do the mapping.
    return {header.viewport()->mapToGlobal(QPoint(header.sectionViewportPosition(column_), 0)),
            QSize(header.sectionSize(column_), header.viewport()->height())};
  }
  // visualRect counts from the viewport; mapped through the table itself, the cell would be off by
  // the headers.
  const QRect cell = table_->visualRect(index());
  return {table_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const {
  if (!table_) return {};
  // The parent is the TableInterface made by the factory below, which the cast relies on. Row -1
  // is asked of cell() directly, as child() and cellAt() do not reach it.
  return {static_cast<TableInterface*>(parent())->cell(-1, column_)};
}

QAccessibleInterface* tableInterface(const QString& /*className*/, QObject* object) {
  // Null for other objects lets Qt turn to its other factories.
  if (auto* table = qobject_cast<HistoryTable*>(object)) return new TableInterface(table);
  return nullptr;
}

// Tells of the cell at `index` by its index among the cells.
void tell(HistoryTable& table, QAccessible::Event change, const QModelIndex& index) {
  // Spares the work when no assistive tool listens. An invalid index comes when nothing is current
  // or nothing was added to the selection.
  if (!QAccessible::isActive() || !index.isValid()) return;
  QAccessibleEvent event(&table, change);
  event.setChild(index.row() * table.columnCount() + index.column());
  QAccessible::updateAccessibility(&event);
}

}  // namespace

HistoryTable::HistoryTable(int rows, int columns) : QTableWidget(rows, columns) {
  QAccessible::installFactory(tableInterface);  // once; a second time changes nothing
}

// Both pass over QTableView's own, which tells a cell by its place among
// cells and headers.
void HistoryTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  tell(*this, QAccessible::Focus, current);
  // Naming the base's base skips only QTableView's step; the view's general handling still runs.
  QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

void HistoryTable::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  // Only the first cell of a change is told, so a whole row makes one event. For an empty list
  // value(0) gives an invalid index, which tell() drops.
  tell(*this, QAccessible::SelectionAdd, selected.indexes().value(0));
  tell(*this, QAccessible::SelectionRemove, deselected.indexes().value(0));
  QAbstractItemView::selectionChanged(selected, deselected);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace lotto
