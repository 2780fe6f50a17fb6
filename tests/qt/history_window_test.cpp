// The window "Lotto - Verlauf" of the real backend, offscreen: opened and
// raised, followed in place, drawn in the players' colours, and its charts
// and data saved through Qt's file dialog as a user answers it.
#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/history_csv.h"
#include "qt_fixture.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

constexpr QRgb kAnnasColour = 0x800000;     // dark red
constexpr QRgb kJuergensColour = 0x000080;  // dark blue
constexpr QRgb kExpectedLine = 0xFF0000;    // red

// Two players over ten years. Jürgen's second stretch holds a big win that
// he spends before its end: only the stretch's high shows it.
HistoryView twoPlayers() {
  HistoryView view;
  view.draws = 520;
  view.drawsPerYear = 52;
  HistoryPlayer anna;
  anna.name = "Anna";
  anna.balance = {{1, 260, -4, -1040, -4, -1040}, {261, 520, -1044, -2080, -1044, -2080}};
  anna.classes = {{{12, 9.2}, {1, 0.9}, {0, 0.5}, {0, 0.01}, {0, 0.0009}, {0, 0.00004}, {0, 0.000004}}};
  HistoryPlayer juergen;
  juergen.name = "J\xFCrgen";  // code page 1252, as the game keeps it
  juergen.balance = {{1, 260, -6, -1560, -6, -1560}, {261, 520, -1566, -1600, 998000, 2000}};
  juergen.classes = {{{9, 9.2}, {0, 0.9}, {1, 0.5}, {0, 0.01}, {0, 0.0009}, {1, 0.00004}, {0, 0.000004}}};
  view.players = {anna, juergen};
  for (std::size_t n = 0; n < view.numbers.size(); ++n) view.numbers[n] = 70 + static_cast<std::int64_t>(n % 9);
  view.expectedPerNumber = 520.0 * 7 / 49;
  return view;
}

// Jürgen over a thousand years, a stretch a year, with a win in one of
// them that only its high keeps.
HistoryView thousandYears() {
  HistoryView view = twoPlayers();
  view.draws = 52000;
  std::vector<BalanceSpan>& balance = view.players[1].balance;
  balance.clear();
  double value = 0;
  for (std::int64_t year = 0; year < 1000; ++year) {
    const double next = value - 208;
    balance.push_back({year * 52 + 1, year * 52 + 52, value, next, year == 536 ? 998000 : value, next});
    value = next;
  }
  return view;
}

// What Qt prints while it lives, warnings above all.
class QtMessages {
 public:
  QtMessages() : previous_(qInstallMessageHandler(&collect)) { collected().clear(); }
  ~QtMessages() { qInstallMessageHandler(previous_); }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;
  static QStringList& collected() {
    static QStringList messages;
    return messages;
  }

 private:
  static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { collected() << text; }
  QtMessageHandler previous_;
};

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class History : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }

  // Every window of that title, shown or not.
  static std::vector<QWidget*> historyWindows() {
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->windowTitle() == QStringLiteral("Lotto - Verlauf")) found.push_back(widget);
    return found;
  }
  static QWidget& history() {
    const auto found = historyWindows();
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
  }
  static QTabWidget& tabs() { return *history().findChild<QTabWidget*>(); }
  static QChartView& chartView(int tab) { return *qobject_cast<QChartView*>(tabs().widget(tab)); }
  static QChart& chart(int tab) { return *chartView(tab).chart(); }
  static QPushButton& button(const QString& text) {
    for (QPushButton* button : history().findChildren<QPushButton*>())
      if (button->text() == text) return *button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return *history().findChild<QPushButton*>();
  }
  static QLineSeries& line(const QString& name) {
    for (QAbstractSeries* series : chart(0).series())
      if (series->name() == name) return *qobject_cast<QLineSeries*>(series);
    ADD_FAILURE() << "no line " << name.toStdString();
    return *qobject_cast<QLineSeries*>(chart(0).series().front());
  }
  static QBarSet& barSet(int tab, const QString& label) {
    for (QAbstractSeries* series : chart(tab).series())
      if (auto* bars = qobject_cast<QBarSeries*>(series))
        for (QBarSet* set : bars->barSets())
          if (set->label() == label) return *set;
    ADD_FAILURE() << "no bars " << label.toStdString();
    return *qobject_cast<QBarSeries*>(chart(tab).series().front())->barSets().front();
  }
  // The charts lay themselves out in posted events.
  static void settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  // The chart of the tab as the user sees it on turning to it.
  static QImage shown(int tab) {
    tabs().setCurrentIndex(tab);
    settle();
    return chartView(tab).grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static bool inked(const QImage& image, QRect area, QRgb colour) {
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
  }

  // Clicks the button, and answers the file dialog with the filter and the
  // name; then `afterwards` may answer what follows.
  void saveWith(const QString& buttonText, const QString& filter, const QString& name,
                std::function<void()> afterwards = {}) {
    whenShown<QFileDialog>([filter, name, afterwards](QFileDialog& dialog) {
      if (!filter.isEmpty()) dialog.selectNameFilter(filter);
      typeFileName(dialog, name);
      if (afterwards) afterwards();
      static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(&button(buttonText), Qt::LeftButton);
  }
};

TEST_F(History, OpensOnceBesideTheGameWithItsFourTabsAndIsRaisedWhenShownAgain) {
  io().showHistory(twoPlayers());
  settle();
  QWidget& window = history();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
  EXPECT_TRUE(io().window().isVisible());
  QStringList names;
  for (int tab = 0; tab < tabs().count(); ++tab) names << tabs().tabText(tab);
  EXPECT_EQ(names, QStringList({"Kontostand", "Gewinnklassen", "Gezogene Zahlen", "Tabelle"}));
  // At the right edge of the screen, where the game's picture leaves room.
  const QRect screen = io().window().screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  EXPECT_EQ(window.frameGeometry().right(), screen.right());
  // The table is no picture.
  tabs().setCurrentIndex(3);
  EXPECT_FALSE(button("Bild speichern\u2026").isEnabled());
  tabs().setCurrentIndex(2);
  EXPECT_TRUE(button("Bild speichern\u2026").isEnabled());

  // The user turns to the game, then asks for the window again; later closes
  // it and asks once more.
  io().window().activateWindow();
  settle();
  ASSERT_EQ(QApplication::activeWindow(), &io().window());
  io().showHistory(twoPlayers());
  settle();
  EXPECT_EQ(&history(), &window);
  EXPECT_EQ(QApplication::activeWindow(), &window);
  EXPECT_EQ(tabs().currentIndex(), 2);
  window.close();
  EXPECT_FALSE(window.isVisible());
  io().showHistory(twoPlayers());
  EXPECT_EQ(&history(), &window);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(History, FollowsTheRunInPlaceWhileOpen) {
  io().showHistory(twoPlayers());
  QLineSeries* annasLine = &line("Anna");
  EXPECT_EQ(annasLine->points().back(), QPointF(10, -2080));
  tabs().setCurrentIndex(1);

  HistoryView later = twoPlayers();
  later.draws = 780;
  later.players[0].balance.push_back({521, 780, -2084, -3120, -2084, -3120});
  later.players[1].classes[0].achieved = 14;
  later.numbers[6] = 99;
  io().updateHistory(later);
  settle();
  EXPECT_EQ(historyWindows().size(), 1u);
  EXPECT_EQ(tabs().currentIndex(), 1);
  EXPECT_EQ(barSet(1, "J\u00fcrgen").at(0), 14);
  // The user turns to the other tabs.
  tabs().setCurrentIndex(0);
  EXPECT_EQ(&line("Anna"), annasLine);
  EXPECT_EQ(annasLine->points().back(), QPointF(15, -3120));
  tabs().setCurrentIndex(2);
  EXPECT_EQ(barSet(2, "gezogen").at(6), 99);
  tabs().setCurrentIndex(3);
  auto* table = qobject_cast<QTableWidget*>(tabs().widget(3));
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
    rows << cells.join('|');
  }
  EXPECT_TRUE(rows.contains("Kontostand|Anna|nach 780 Ziehungen|-3.120,00 DM|")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("Gewinnklasse|J\u00fcrgen|3 er|14|9,20"));
  EXPECT_TRUE(rows.contains("Gewinnklasse|Anna|6 er m. Sz|0|0,00000400"));
  EXPECT_TRUE(rows.contains("Gezogene Zahl||7|99|74,29"));

  // Closed, it is given no view until it is shown again.
  history().close();
  io().updateHistory(twoPlayers());
  EXPECT_FALSE(history().isVisible());
  tabs().setCurrentIndex(0);
  EXPECT_EQ(annasLine->points().back(), QPointF(15, -3120));
}

// Anna has no four and Jürgen no three with Zusatzzahl: their bars stand at
// the bottom of the logarithmic axis, which has no place for 0, also for a
// player who comes later, and Qt has nothing to complain of.
TEST_F(History, ZeroCountsStandAtTheBottomOfTheClassesAxisWithoutAWarning) {
  io().showHistory(twoPlayers());
  settle();
  const QtMessages messages;
  tabs().setCurrentIndex(1);
  settle();
  HistoryView three = twoPlayers();
  three.players.push_back(three.players[0]);
  three.players[2].name = "Carla";
  io().updateHistory(three);
  settle();
  const auto* counts = qobject_cast<QLogValueAxis*>(chart(1).axes(Qt::Vertical).front());
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(barSet(1, "Anna").at(2), counts->min());
  EXPECT_EQ(barSet(1, "J\u00fcrgen").at(1), counts->min());
  EXPECT_EQ(barSet(1, "Carla").at(2), counts->min());
  EXPECT_TRUE(messages.collected().isEmpty())
      << messages.collected().size() << " messages, the first: " << messages.collected().front().toStdString();
}

// A screen reader finds each cell of the table at the index row x columns +
// column, as Qt's AT-SPI bridge takes it, and at its row and column of the
// table, under its column's header.
TEST_F(History, AScreenReaderFindsEachCellOfTheTableAtItsRowAndColumn) {
  io().showHistory(twoPlayers());
  tabs().setCurrentIndex(3);
  settle();
  const QtMessages messages;
  auto* table = qobject_cast<QTableWidget*>(tabs().widget(3));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
  ASSERT_EQ(reader->role(), QAccessible::Table);
  QAccessibleTableInterface* grid = reader->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), table->rowCount());
  EXPECT_EQ(grid->columnCount(), table->columnCount());
  const int columns = table->columnCount();
  EXPECT_EQ(reader->childCount(), table->rowCount() * columns);
  std::string read;
  std::string shown;
  for (int i = 0; i < table->rowCount() * columns; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    shown += std::to_string(i) + ' ' + std::to_string(row) + ' ' + std::to_string(column) + ' ' +
             table->horizontalHeaderItem(column)->text().toStdString() + ": " +
             table->item(row, column)->text().toStdString() + '\n';
    QAccessibleInterface* cell = reader->child(i);
    QAccessibleTableCellInterface* place = cell != nullptr ? cell->tableCellInterface() : nullptr;
    QAccessibleInterface* header = place != nullptr ? place->columnHeaderCells().value(0) : nullptr;
    if (header == nullptr) {
      read += "no cell under a header at " + std::to_string(i) + '\n';
      continue;
    }
    read += std::to_string(reader->indexOfChild(cell)) + ' ' + std::to_string(place->rowIndex()) + ' ' +
            std::to_string(place->columnIndex()) + ' ' + header->text(QAccessible::Name).toStdString() + ": " +
            cell->text(QAccessible::Name).toStdString() + (grid->cellAt(row, column) == cell ? "" : " elsewhere") +
            '\n';
  }
  EXPECT_EQ(read, shown);

  EXPECT_TRUE(messages.collected().isEmpty()) << messages.collected().front().toStdString();
}

TEST_F(History, IsDueOnlyWhileOpenAndAtMostTenTimesASecond) {
  EXPECT_FALSE(io().historyDue());
  const auto start = std::chrono::steady_clock::now();
  io().showHistory(twoPlayers());
  const bool dueAtOnce = io().historyDue();
  // A test held up by a busy machine cannot tell "at once".
  if (std::chrono::steady_clock::now() - start < 50ms) {
    EXPECT_FALSE(dueAtOnce);
  }
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(io().historyDue());
  history().close();
  EXPECT_FALSE(io().historyDue());
}

TEST_F(History, DrawsEachPlayerInTheirColourAndKeepsTheBigWinInSight) {
  io().showHistory(twoPlayers());
  const std::vector<std::pair<int, std::vector<QRgb>>> cases = {
      {0, {kAnnasColour, kJuergensColour}},
      {1, {kAnnasColour, kJuergensColour}},
      {2, {kJuergensColour, kExpectedLine}},  // the numbers' bars stand in the tip numbers' blue
  };
  for (const auto& [tab, colours] : cases) {
    const QImage image = shown(tab);
    const QRect plot = chart(tab).plotArea().toRect();
    for (const QRgb colour : colours) EXPECT_TRUE(inked(image, plot, colour)) << tab << ": " << std::hex << colour;
  }
  // Jürgen's line climbs to the win's height, also among a thousand stretches.
  for (const HistoryView& view : {twoPlayers(), thousandYears()}) {
    io().showHistory(view);
    const QImage image = shown(0);
    const QRect plot = chart(0).plotArea().toRect();
    const int peak = qRound(chart(0).mapToPosition(QPointF(0, 998000), &line("J\u00fcrgen")).y());
    EXPECT_TRUE(inked(image, QRect(plot.left(), peak - 1, plot.width(), 4), kJuergensColour)) << view.draws;
  }
}

TEST_F(History, ExportsTheDataOfTheShownTabAsCsv) {
  const HistoryView view = twoPlayers();
  io().showHistory(view);
  const std::vector<std::pair<int, HistoryTab>> cases = {
      {0, HistoryTab::kBalance}, {1, HistoryTab::kClasses}, {2, HistoryTab::kNumbers}, {3, HistoryTab::kTable}};
  for (const auto& [tab, data] : cases) {
    tabs().setCurrentIndex(tab);
    const std::string name = "daten" + std::to_string(tab);
    saveWith("Daten exportieren\u2026", {}, QString::fromStdString(name));  // ".csv" is added
    EXPECT_EQ(contentOf(folder_ / (name + ".csv")), historyCsv(view, data)) << tab;
  }
}

TEST_F(History, SavesTheShownChartInTheFormatOfItsEndingOrElseOfTheFilter) {
  io().showHistory(twoPlayers());
  tabs().setCurrentIndex(0);
  settle();
  struct Case {
    QString filter;
    QString name;
    const char* file;
  };
  const Case cases[] = {
      {"PNG-Bild (*.png)", "bild.png", "bild.png"},
      {"SVG-Bild (*.svg)", "bild", "bild.svg"},
      {"PNG-Bild (*.png)", "vektor.PDF", "vektor.PDF"},
  };
  for (const Case& c : cases) saveWith("Bild speichern\u2026", c.filter, c.name);

  const std::string png = contentOf(folder_ / "bild.png");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png)).size(),
            chartView(0).size() * chartView(0).devicePixelRatio());
  // The vector formats keep the chart's texts as text.
  const std::string svg = contentOf(folder_ / "bild.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("J\u00fcrgen"), std::string::npos);
  EXPECT_EQ(contentOf(folder_ / "vektor.PDF").substr(0, 5), "%PDF-");
  QProcess text;
  text.start(QStringLiteral(LOTTO_PDFTOTEXT),
             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path("vektor.PDF").c_str(), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains("Kontostand") && words.contains("J\u00fcrgen")) << words.toStdString();
}

TEST_F(History, ASaveIntoAMissingFolderShowsTheStopBoxAndWritesNothing) {
  io().showHistory(twoPlayers());
  tabs().setCurrentIndex(2);
  for (const QString buttonText : {"Bild speichern\u2026", "Daten exportieren\u2026"}) {
    const std::string target = path("fehlt/verlauf.png");
    bool stopped = false;
    saveWith(buttonText, {}, QString::fromStdString(target), [&] {
      whenShown<QMessageBox>([&](QMessageBox& box) {
        stopped = true;
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_TRUE(box.text().contains("beim Schreiben von")) << box.text().toStdString();
        EXPECT_TRUE(box.text().contains("verlauf.png")) << box.text().toStdString();  // named as every file
        QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
      });
    });
    EXPECT_TRUE(stopped) << buttonText.toStdString();
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "fehlt"));
}

}  // namespace
}  // namespace lotto
