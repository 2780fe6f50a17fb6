#include "platform/qt/history_window.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cerrno>
#include <cmath>
#include <vector>

#include "platform/files.h"
#include "platform/history_csv.h"
#include "platform/platform_error.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/history_table.h"
#include "platform/qt/program_icon.h"

namespace lotto {
namespace {

enum Tab { kBalanceTab, kClassesTab, kNumbersTab, kTableTab };

// The data of each tab, in the order of the tabs.
constexpr HistoryTab kTabData[] = {HistoryTab::kBalance, HistoryTab::kClasses, HistoryTab::kNumbers,
                                   HistoryTab::kTable};

enum class ImageKind { Png, Svg, Pdf };
struct ImageFormat {
  ImageKind kind;
  const char* filter;
  const char* ending;
};
constexpr ImageFormat kImageFormats[] = {
    {ImageKind::Png, "PNG-Bild (*.png)", ".png"},
    {ImageKind::Svg, "SVG-Bild (*.svg)", ".svg"},
    {ImageKind::Pdf, "PDF-Dokument (*.pdf)", ".pdf"},
};

const QLocale& german() {
  static const QLocale locale(QLocale::German, QLocale::Germany);
  return locale;
}

// Two decimals; an expected count below 1, as of a six with Superzahl,
// keeps three digits that are not zero.
QString expectedText(double count) {
  const int decimals = count > 0 && count < 1 ? 2 - static_cast<int>(std::floor(std::log10(count))) : 2;
  return german().toString(count, 'f', decimals);
}

bool endsWith(const std::string& path, const char* ending) {
  return QString::fromStdString(path).endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

std::string bytesOf(const QBuffer& buffer) {
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

PlatformError writingFailed(const std::string& path) {
  return PlatformError(PlatformError::Operation::Writing, path, EIO);
}

// The chart as it is shown, in the file format asked for, made in memory.
std::string imageOf(QChartView& view, ImageKind kind, const QString& title, const std::string& path) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (kind == ImageKind::Png) {
    if (!view.grab().toImage().save(&buffer, "PNG")) throw writingFailed(path);
    return bytesOf(buffer);
  }
  QPainter painter;
  if (kind == ImageKind::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(), view.size()));
    svg.setTitle(title);
    if (!painter.begin(&svg)) throw writingFailed(path);
    view.render(&painter);
    if (!painter.end()) throw writingFailed(path);
    return bytesOf(buffer);
  }
  // One page the size of the chart on the screen, at the screen's 96 dpi.
  QPdfWriter pdf(&buffer);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Lotto"));
  pdf.setResolution(96);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QSizeF(view.size()) * 72.0 / 96.0, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
  if (!painter.begin(&pdf)) throw writingFailed(path);
  view.render(&painter, QRectF(0, 0, pdf.width(), pdf.height()));
  if (!painter.end()) throw writingFailed(path);
  return bytesOf(buffer);
}

// A chart is a picture to a screen reader: it names the chart and sends
// its reader to the table.
QChartView* chartView(QChart* chart) {
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setAccessibleName(chart->title());
  view->setAccessibleDescription(QStringLiteral("Diagramm; seine Werte stehen im Reiter Tabelle"));
  return view;
}

// Qt gives a plain widget of a window of its own the role of a filler, as it
// gives every plain widget: a screen reader would not take it for a window.
QAccessibleInterface* windowInterface(const QString& /*className*/, QObject* object) {
  if (auto* window = qobject_cast<HistoryWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}

}  // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget),
      table_(new HistoryTable(0, 5)),
      imageButton_(new QPushButton(QStringLiteral("Bild speichern\u2026"))) {
  QAccessible::installFactory(windowInterface);  // once; a second time changes nothing
  setWindowTitle(QStringLiteral("Lotto - Verlauf"));
  setWindowIcon(programIcon());
  tabs_->addTab(chartView(balance_.chart()), QStringLiteral("Kontostand"));
  tabs_->addTab(chartView(classes_.chart()), QStringLiteral("Gewinnklassen"));
  tabs_->addTab(chartView(numbers_.chart()), QStringLiteral("Gezogene Zahlen"));
  tabs_->addTab(table_, QStringLiteral("Tabelle"));

  table_->setHorizontalHeaderLabels({QStringLiteral("Bereich"), QStringLiteral("Spieler"), QStringLiteral("Eintrag"),
                                     QStringLiteral("Wert"), QStringLiteral("Erwartet")});
  table_->setFont(historyFont());
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setAccessibleName(QStringLiteral("Verlauf als Tabelle"));

  auto* dataButton = new QPushButton(QStringLiteral("Daten exportieren\u2026"));
  connect(imageButton_, &QPushButton::clicked, this, &HistoryWindow::saveImage);
  connect(dataButton, &QPushButton::clicked, this, &HistoryWindow::exportData);
  // Only the shown tab follows the view: the others catch up when they are
  // turned to. The table is no picture.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    showTab();
    imageButton_->setEnabled(tab != kTableTab);
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(imageButton_);
  buttons->addWidget(dataButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);
}

void HistoryWindow::setView(const HistoryView& view) {
  view_ = view;
  showTab();
}

void HistoryWindow::showTab() {
  switch (tabs_->currentIndex()) {
    case kBalanceTab:
      balance_.show(view_);
      break;
    case kClassesTab:
      classes_.show(view_);
      break;
    case kNumbersTab:
      numbers_.show(view_);
      break;
    default:
      showTable();
      break;
  }
}

void HistoryWindow::appear() {
  const QRect screen = parentWidget()->screen()->availableGeometry();
  const bool first = !placed_;
  if (first) {
    // The window's least size may exceed the share of a small screen.
    const QSize least = minimumSizeHint();
    resize(std::max(least.width(), std::min(820, screen.width() / 2)),
           std::max(least.height(), std::min(620, screen.height() * 3 / 4)));
    placed_ = true;
  }
  show();
  // Beside the game screen, whose picture stands in the middle of the
  // screen: at its right edge, the frame known once the window is shown.
  if (first) move(screen.right() + 1 - frameGeometry().width(), screen.top());
  raise();
  activateWindow();
}

void HistoryWindow::showTable() {
  std::vector<std::array<QString, 5>> rows;
  for (const HistoryPlayer& player : view_.players)
    rows.push_back(
        {QStringLiteral("Kontostand"), playerName(player),
         QStringLiteral("nach %1 Ziehungen").arg(german().toString(static_cast<qlonglong>(view_.draws))),
         german().toString(player.balance.empty() ? 0.0 : player.balance.back().last, 'f', 2) + QStringLiteral(" DM"),
         QString()});
  for (const HistoryPlayer& player : view_.players)
    for (int c = 0; c < kHistoryClasses; ++c) {
      const ClassWins& wins = player.classes[static_cast<std::size_t>(c)];
      rows.push_back({QStringLiteral("Gewinnklasse"), playerName(player), className(c),
                      german().toString(static_cast<qlonglong>(wins.achieved)), expectedText(wins.expected)});
    }
  for (std::size_t n = 0; n < view_.numbers.size(); ++n)
    rows.push_back({QStringLiteral("Gezogene Zahl"), QString(), QString::number(n + 1),
                    german().toString(static_cast<qlonglong>(view_.numbers[n])),
                    expectedText(view_.expectedPerNumber)});
  // The cells change in place, so the current cell and what a screen
  // reader reads stay where they are.
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r)
    for (int c = 0; c < table_->columnCount(); ++c) {
      QTableWidgetItem* item = table_->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(c >= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        table_->setItem(r, c, item);
      }
      const QString& text = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (item->text() != text) item->setText(text);
    }
}

void HistoryWindow::saveImage() {
  auto* chart = qobject_cast<QChartView*>(tabs_->currentWidget());
  if (chart == nullptr) return;
  QStringList filters;
  for (const ImageFormat& format : kImageFormats) filters << QString::fromLatin1(format.filter);
  const QString name = tabs_->tabText(tabs_->currentIndex());
  const FileChoice choice = runSaveDialog(this, filters, name + QStringLiteral(".png"));
  if (choice.path.empty()) return;
  // The name's ending says the format; without one of them, the filter does.
  std::string path = choice.path;
  const ImageFormat* format = &kImageFormats[choice.kind];
  for (const ImageFormat& known : kImageFormats)
    if (endsWith(path, known.ending)) format = &known;
  if (!endsWith(path, format->ending)) path += format->ending;
  const QString title = windowTitle() + QStringLiteral(": ") + name;
  save(path, [&] { return imageOf(*chart, format->kind, title, path); });
}

void HistoryWindow::exportData() {
  const int tab = tabs_->currentIndex();
  const FileChoice choice =
      runSaveDialog(this, {QStringLiteral("CSV-Datei (*.csv)")}, tabs_->tabText(tab) + QStringLiteral(".csv"));
  if (choice.path.empty()) return;
  std::string path = choice.path;
  if (!endsWith(path, ".csv")) path += ".csv";
  save(path, [&] { return historyCsv(view_, kTabData[tab]); });
}

void HistoryWindow::save(const std::string& path, const std::function<std::string()>& make) {
  try {
    writeFileSafely(path, make());
  } catch (const std::exception& error) {
    runAlertBox(this, 3, failureMessage(error), 1, "OK");
  }
}

}  // namespace lotto
