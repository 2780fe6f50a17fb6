#include "platform/qt/history_window.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files.h"
#include "platform/history_csv.h"
#include "platform/history_rows.h"
#include "platform/platform_error.h"
#include "platform/qt/canvas_view.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/game_window.h"
#include "platform/qt/history_numbers.h"
#include "platform/qt/history_table.h"
#include "platform/qt/program_icon.h"

namespace lotto {
namespace {

enum Tab { kBalanceTab, kClassesTab, kNumbersTab, kTableTab };

// The data of each tab, in the order of the tabs.
constexpr HistoryTab kTabData[] = {HistoryTab::kBalance, HistoryTab::kClasses, HistoryTab::kNumbers,
                                   HistoryTab::kTable};

// The dock at its smallest: charts still to be read.
constexpr QSize kLeastSize(380, 360);

enum class ImageKind { Png, Svg, Pdf };
struct ImageFormat {
  ImageKind kind;
  const char* filter;
  const char* ending;
};
// The save dialog gets its filters in this order and its choice comes back as an index into this
// list, so one row must hold a filter and the ending that belongs to it.
constexpr ImageFormat kImageFormats[] = {
    {ImageKind::Png, "PNG-Bild (*.png)", ".png"},
    {ImageKind::Svg, "SVG-Bild (*.svg)", ".svg"},
    {ImageKind::Pdf, "PDF-Dokument (*.pdf)", ".pdf"},
};

bool endsWith(const std::string& path, const char* ending) {
  return QString::fromStdString(path).endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

std::string bytesOf(const QBuffer& buffer) {
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

// Qt's painting and saving calls used here report only success or failure, so the general EIO
// serves as the error number.
PlatformError writingFailed(const std::string& path) {
  return PlatformError(PlatformError::Operation::Writing, path, EIO);
}

// The charts of a tab as they are shown, in the file format asked for, made in memory.
std::string imageOf(QWidget& charts, ImageKind kind, const QString& title, const std::string& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (kind == ImageKind::Png) {
    if (!charts.grab().toImage().save(&buffer, "PNG")) throw writingFailed(path);
    return bytesOf(buffer);
  }
  QPainter painter;
  if (kind == ImageKind::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(charts.size());
    svg.setViewBox(QRect(QPoint(), charts.size()));
    svg.setTitle(title);
    if (!painter.begin(&svg)) throw writingFailed(path);
    charts.render(&painter);
    if (!painter.end()) throw writingFailed(path);
    return bytesOf(buffer);
  }
  // One page the size of the charts on the screen, at the screen's 96 dpi.
  QPdfWriter pdf(&buffer);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Lotto"));
  pdf.setResolution(96);
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(charts.size()) * 72.0 / 96.0, QPageSize::Point), QPageLayout::Portrait,
                                QMarginsF()));
  if (!painter.begin(&pdf)) throw writingFailed(path);
  charts.render(&painter);
  if (!painter.end()) throw writingFailed(path);
  return bytesOf(buffer);
}

// A chart is a chart to a screen reader, not the scroll area Qt takes its
// view for: it names the chart, and its description tells what it shows.
QAccessibleInterface* chartInterface(const QString& /*className*/, QObject* object) {
  if (auto* view = qobject_cast<QChartView*>(object)) return new QAccessibleWidget(view, QAccessible::Chart);
  return nullptr;
}

QChartView* chartView(QChart* chart, const QString& name) {
  // Before the view, whose interface a screen reader may ask for at once.
  QAccessible::installFactory(chartInterface);  // once; a second time changes nothing
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setAccessibleName(name);
  return view;
}

void describe(QChartView* view, const QString& summary) {
  const QString description = summary + QStringLiteral(" Die Werte stehen im Reiter Tabelle.");
  if (view->accessibleDescription() != description) view->setAccessibleDescription(description);
}

}  // namespace

HistoryWindow::HistoryWindow(GameWindow& game)
    : QDockWidget(QStringLiteral("Lotto - Verlauf"), &game),
      game_(game),
      tabs_(new QTabWidget),
      table_(new HistoryTable(0, static_cast<int>(kHistoryColumns.size()))),
      logarithmicAxis_(new QCheckBox(QStringLiteral("Logarithmische Zeitachse"))),
      imageButton_(new QPushButton(QStringLiteral("Bild speichern\u2026"))),
      payoutView_(chartView(payout_.chart(), QStringLiteral("Auszahlung"))),
      balanceView_(chartView(balance_.chart(), QStringLiteral("Kontostand"))),
      classesView_(chartView(classes_.chart(), QStringLiteral("Gewinnklassen"))),
      numbersView_(chartView(numbers_.chart(), QStringLiteral("Gezogene Zahlen"))) {
  setObjectName(QStringLiteral("history"));
  setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
  setWindowIcon(programIcon());
  createTabs();
  setUpTable();
  auto* dataButton = new QPushButton(QStringLiteral("Daten exportieren\u2026"));
  connectControls(*dataButton);
  layOut(dataButton);
}

// The payout above the balance, both over the same draws.
void HistoryWindow::createTabs() {
  auto* balanceCharts = new QWidget;
  auto* chartsLayout = new QVBoxLayout(balanceCharts);
  chartsLayout->setContentsMargins(QMargins());
  chartsLayout->addWidget(payoutView_, 3);
  chartsLayout->addWidget(balanceView_, 2);
  auto* balancePage = new QWidget;
  auto* pageLayout = new QVBoxLayout(balancePage);
  pageLayout->addWidget(balanceCharts, 1);
  pageLayout->addWidget(logarithmicAxis_);
  pictures_ = {balanceCharts, classesView_, numbersView_};
  tabs_->addTab(balancePage, QStringLiteral("Kontostand"));
  tabs_->addTab(classesView_, QStringLiteral("Gewinnklassen"));
  tabs_->addTab(numbersView_, QStringLiteral("Gezogene Zahlen"));
  tabs_->addTab(table_, QStringLiteral("Tabelle"));
}

void HistoryWindow::setUpTable() {
  QStringList headers;
  for (const std::string_view column : kHistoryColumns) headers << QString::fromLatin1(column.data(), column.size());
  table_->setHorizontalHeaderLabels(headers);
  table_->setFont(historyFont());
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  // Each column as wide as its texts, the last one to the table's edge.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setAccessibleName(QStringLiteral("Verlauf als Tabelle"));
  table_->setAccessibleDescription(
      QStringLiteral("Grenzen: der Bereich, in dem der Wert in 95 % der Zufallsspiele liegt"));
}

void HistoryWindow::connectControls(const QPushButton& dataButton) {
  connect(imageButton_, &QPushButton::clicked, this, &HistoryWindow::saveImage);
  connect(&dataButton, &QPushButton::clicked, this, &HistoryWindow::exportData);
  // The user's choice of the axis holds for this game.
  connect(logarithmicAxis_, &QCheckBox::clicked, this, [this](bool chosen) {
    chosenAxis_ = chosen;
    showTab();
  });
  // Only the shown tab follows the view: the others catch up when they are
  // turned to. The table is no picture.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    showTab();
    imageButton_->setEnabled(tab != kTableTab);
  });
  // Escape gives the keys back to the game.
  auto* back = new QShortcut(QKeySequence::Cancel, this);
  back->setContext(Qt::WidgetWithChildrenShortcut);
  connect(back, &QShortcut::activated, this, [this] {
    game_.activateWindow();
    game_.view().setFocus();
  });
}

void HistoryWindow::layOut(QPushButton* dataButton) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(imageButton_);
  buttons->addWidget(dataButton);
  auto* content = new QWidget;
  content->setMinimumSize(kLeastSize);
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);
  setWidget(content);
}

void HistoryWindow::setView(const HistoryView& view) {
  // A new game chooses its axis afresh.
  if (view.draws < view_.draws) chosenAxis_.reset();
  view_ = view;
  showTab();
}

bool HistoryWindow::logarithmic() const { return chosenAxis_.value_or(view_.draws > kLogarithmicFrom); }

void HistoryWindow::showTab() {
  switch (tabs_->currentIndex()) {
    case kBalanceTab: {
      const DrawScale scale(view_.draws, view_.drawsPerYear, logarithmic());
      logarithmicAxis_->setChecked(scale.logarithmic());
      payout_.show(view_, scale);
      balance_.show(view_, scale);
      describe(payoutView_, payout_.summary());
      describe(balanceView_, balance_.summary());
      break;
    }
    case kClassesTab:
      classes_.show(view_);
      describe(classesView_, classes_.summary());
      break;
    case kNumbersTab:
      numbers_.show(view_);
      describe(numbersView_, numbers_.summary());
      break;
    default:
      showTable();
      break;
  }
}

void HistoryWindow::appear() {
  if (!placed_) {
    place();
    placed_ = true;
  }
  show();
  raise();
  if (isFloating()) activateWindow();
  tabs_->setFocus();
}

void HistoryWindow::place() {
  game_.addDockWidget(Qt::RightDockWidgetArea, this);
  const QRect screen = game_.screen()->availableGeometry();
  const int separator = game_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &game_);
  const int least = minimumSizeHint().width();
  const int frame = game_.frameGeometry().width() - game_.width();
  if (screen.width() - frame - separator - least < game_.view().minimumWidth()) {
    placeFloating();
    return;
  }
  // The largest whole scale at which the canvas leaves the dock its least
  // width, and the rest to the dock.
  const int room = game_.width() - separator - least;
  const int scale = std::max(1, std::min(room / kCanvasWidth, game_.view().height() / kCanvasHeight));
  const int canvas = std::max(game_.view().minimumWidth(), std::min(room, scale * kCanvasWidth));
  game_.resizeDocks({this}, {game_.width() - separator - canvas}, Qt::Horizontal);
}

void HistoryWindow::placeFloating() {
  setFloating(true);
  // The room of the screen right of the canvas, left of it, below and above
  // it; the dock takes the largest.
  const CanvasView& view = game_.view();
  const QRect shown = view.shown(QRect(0, 0, kCanvasWidth, kCanvasHeight));
  const QRect canvas(view.mapToGlobal(shown.topLeft()), shown.size());
  const QRect screen = game_.screen()->availableGeometry();
  const QRect rooms[] = {
      QRect(QPoint(canvas.right() + 1, screen.top()), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(canvas.left() - 1, screen.bottom())),
      QRect(QPoint(screen.left(), canvas.bottom() + 1), screen.bottomRight()),
      QRect(screen.topLeft(), QPoint(screen.right(), canvas.top() - 1)),
  };
  const QRect* best = std::max_element(std::begin(rooms), std::end(rooms), [](const QRect& a, const QRect& b) {
    return std::min(a.width(), a.height()) < std::min(b.width(), b.height());
  });
  // Where no room takes the dock at its smallest, it stands at the screen's
  // edge beyond the room, over as little of the canvas as it can.
  const QSize size = best->size().expandedTo(minimumSizeHint()).boundedTo(screen.size());
  QRect placed(best->topLeft(), size);
  if (placed.right() > screen.right()) placed.moveRight(screen.right());
  if (placed.bottom() > screen.bottom()) placed.moveBottom(screen.bottom());
  setGeometry(placed);
  // Its frame is known once it is shown, and keeps to the room too.
  show();
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  setGeometry(placed.adjusted(inner.left() - frame.left(), inner.top() - frame.top(), inner.right() - frame.right(),
                              inner.bottom() - frame.bottom()));
}

void HistoryWindow::showTable() {
  const std::vector<HistoryRow> rows = historyRows(view_);
  // The cells change in place, so the current cell and what a screen
  // reader reads stay where they are.
  table_->setRowCount(static_cast<int>(rows.size()));
  bool changed = false;
  {
    // The cells change quietly and the view hears of them once: each change
    // told alone measures every column's texts anew.
    const QSignalBlocker quiet(table_->model());
    for (int r = 0; r < table_->rowCount(); ++r) {
      const auto texts = rowTexts(rows[static_cast<std::size_t>(r)]);
      for (int c = 0; c < table_->columnCount(); ++c) {
        QTableWidgetItem* item = table_->item(r, c);
        if (item == nullptr) {
          item = new QTableWidgetItem;
          item->setTextAlignment(c >= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
          table_->setItem(r, c, item);
        }
        const QString& text = texts[static_cast<std::size_t>(c)];
        if (item->text() == text) continue;
        item->setText(text);
        changed = true;
      }
    }
  }
  QAbstractItemModel& cells = *table_->model();
  if (changed) emit cells.dataChanged(cells.index(0, 0), cells.index(cells.rowCount() - 1, cells.columnCount() - 1));
}

void HistoryWindow::saveImage() {
  const int tab = tabs_->currentIndex();
  if (tab == kTableTab) return;
  QStringList filters;
  for (const ImageFormat& format : kImageFormats) filters << QString::fromLatin1(format.filter);
  const QString name = tabs_->tabText(tab);
  const FileChoice choice = runSaveDialog(this, filters, name + QStringLiteral(".png"));
  if (choice.path.empty()) return;
  // The name's ending says the format; without one of them, the filter does.
  std::string path = choice.path;
  const ImageFormat* format = &kImageFormats[choice.kind];
  for (const ImageFormat& known : kImageFormats)
    if (endsWith(path, known.ending)) format = &known;
  if (!endsWith(path, format->ending)) path += format->ending;
  const QString title = windowTitle() + QStringLiteral(": ") + name;
  QWidget& charts = *pictures_[static_cast<std::size_t>(tab)];
  save(path, [&] { return imageOf(charts, format->kind, title, path); });
}

void HistoryWindow::exportData() {
  const int tab = tabs_->currentIndex();
  const FileChoice choice =
      runSaveDialog(this, {QStringLiteral("CSV-Datei (*.csv)")}, tabs_->tabText(tab) + QStringLiteral(".csv"));
  if (choice.path.empty()) return;
  std::string path = choice.path;
  if (!endsWith(path, ".csv")) path += ".csv";
  save(path, [&] { return historyCsv(view_, kTabData[tab], logarithmic()); });
}

void HistoryWindow::save(const std::string& path, const std::function<std::string()>& make) {
  try {
    // make() runs to its end before writeFileSafely is entered, so a failure while making the
    // bytes leaves the target untouched. Exceptions are caught here because they must not pass
    // through Qt's event loop, which called the slot.
    writeFileSafely(path, make());
  } catch (const std::exception& error) {
    runAlertBox(this, 3, failureMessage(error), 1, "OK");
  }
}

}  // namespace lotto
