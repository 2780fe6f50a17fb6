// The window "Lotto - Verlauf" of the real backend, offscreen: a dock beside
// the game screen, never over it, followed in place, its charts against the
// odds in German numbers and in colours that stay apart, and its charts
// and data saved through Qt's file dialog as a user answers it.
#include <QAccessible>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineSeries>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/history_csv.h"
#include "platform/history_rows.h"
#include "platform/qt/history_charts.h"
#include "qt_fixture.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

const QString kTitle = QStringLiteral("Lotto - Verlauf");
const QRgb kAnnasColour = playerColour(0).rgb() & 0xFFFFFF;
const QRgb kJuergensColour = playerColour(1).rgb() & 0xFFFFFF;

// Two players over ten years of a system that stakes 5 DM and wins 2.50 DM
// a draw on average. Jürgen's second stretch holds a big win that he spends
// before its end: only the stretch's high shows it. He won a six, which 95 %
// of games of these draws do not.
HistoryView twoPlayers() {
  HistoryView view;
  view.draws = 520;
  view.drawsPerYear = 52;
  view.stake = 5;
  view.meanWin = 2.5;
  view.winDeviation = 800;
  HistoryPlayer anna;
  anna.name = "Anna";
  anna.balance = {{1, 260, -4, -1040, -4, -1040}, {261, 520, -1044, -2080, -1044, -2080}};
  anna.logBalance = {{1, 1, -4, -4, -4, -4}, {2, 520, -8, -2080, -8, -2080}};
  anna.classes = {{{12, 9.2, 3, 4, 16},
                   {1, 0.9, 0.95, 0, 3},
                   {0, 0.5, 0.7, 0, 2},
                   {0, 0.01, 0.1, 0, 0},
                   {0, 0.0009, 0.03, 0, 0},
                   {0, 0.00004, 0.006, 0, 0},
                   {0, 0.000004, 0.002, 0, 0}}};
  HistoryPlayer juergen = anna;
  juergen.name = "J\xFCrgen";  // code page 1252, as the game keeps it
  juergen.balance = {{1, 260, -4.5, -1170, -4.5, -1170}, {261, 520, -1174.5, -1600, 998000, 2000}};
  juergen.logBalance = {{1, 1, -4.5, -4.5, -4.5, -4.5}, {2, 520, -9, -1600, 998000, 2000}};
  juergen.classes[0].achieved = 9;
  juergen.classes[1].achieved = 0;
  juergen.classes[2].achieved = 1;
  juergen.classes[5].achieved = 1;
  view.players = {anna, juergen};
  for (std::size_t n = 0; n < view.numbers.size(); ++n) view.numbers[n] = 70 + static_cast<std::int64_t>(n % 9);
  view.numbers[19] = 95;  // far above the expected 74,29
  view.expectedPerNumber = 520.0 * 7 / 49;
  view.numberDeviation = std::sqrt(520.0 * 6 / 49);
  view.chiSquare = 40;
  view.uniformity = 0.7838;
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

// The same players after ten thousand million draws, their payouts close to
// the odds.
HistoryView tenThousandMillion() {
  HistoryView view = twoPlayers();
  view.draws = 10000000000;
  for (HistoryPlayer& player : view.players) {
    player.balance = {{1, 9765625, -4, -4e7, 1e6, -2.5e7}, {9765626, 10000000000, -2.5e7, -2.51e10, -2.5e7, -2.5e10}};
    player.logBalance.clear();
    for (std::int64_t draw = 1; draw < view.draws; draw *= 10)
      player.logBalance.push_back({draw, draw * 10 - 1, -2.5 * draw, -2.5 * draw, -2.5 * draw, -2.5 * draw * 10});
    player.logBalance.back().lastDraw = view.draws;
  }
  view.players[1].logBalance.back().last = -2.4999e10;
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

// CIE76: the distance of two colours in CIE L*a*b*, 2.3 the least an eye tells.
double distance(QColor a, QColor b) {
  auto lab = [](QColor colour) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double r = linear(colour.redF()), g = linear(colour.greenF()), b = linear(colour.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const auto p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The offscreen platform with the screen of the file.
#define LOTTO_SCREEN(name) "offscreen:configfile=" LOTTO_SCREENS "/" name ".json"

class History : public QtBackendTest {
 protected:
  explicit History(const char* platform = LOTTO_SCREEN("wide")) : QtBackendTest(platform) {}
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
    settle();
  }

  static QDockWidget& history() {
    QDockWidget* dock = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* found = qobject_cast<QDockWidget*>(widget); found && found->windowTitle() == kTitle) dock = found;
    EXPECT_NE(dock, nullptr);
    return *dock;
  }
  static QTabWidget& tabs() { return *history().findChild<QTabWidget*>(); }
  static QChartView& chartView(const QString& name) {
    for (QChartView* view : history().findChildren<QChartView*>())
      if (view->accessibleName() == name) return *view;
    ADD_FAILURE() << "no chart " << name.toStdString();
    return *history().findChild<QChartView*>();
  }
  static QChart& chart(const QString& name) { return *chartView(name).chart(); }
  static QPushButton& button(const QString& text) {
    for (QPushButton* button : history().findChildren<QPushButton*>())
      if (button->text() == text) return *button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return *history().findChild<QPushButton*>();
  }
  static QCheckBox& logarithmic() { return *history().findChild<QCheckBox*>(); }
  template <class Series>
  static Series& series(const QString& chartName, const QString& name) {
    for (QAbstractSeries* series : chart(chartName).series())
      if (auto* found = qobject_cast<Series*>(series); found && series->name() == name) return *found;
    ADD_FAILURE() << "no series " << name.toStdString() << " in " << chartName.toStdString();
    return *qobject_cast<Series*>(chart(chartName).series().front());
  }
  static QLineSeries& line(const QString& chartName, const QString& name) {
    return series<QLineSeries>(chartName, name);
  }
  static QBarSet& barSet(const QString& chartName, const QString& label) {
    for (QAbstractSeries* series : chart(chartName).series())
      if (auto* bars = qobject_cast<QBarSeries*>(series))
        for (QBarSet* set : bars->barSets())
          if (set->label() == label) return *set;
    ADD_FAILURE() << "no bars " << label.toStdString();
    return *qobject_cast<QBarSeries*>(chart(chartName).series().front())->barSets().front();
  }
  static QCategoryAxis& axis(const QString& chartName, Qt::Orientation orientation) {
    return *qobject_cast<QCategoryAxis*>(chart(chartName).axes(orientation).front());
  }
  static QStringList labels(const QString& chartName, Qt::Orientation orientation) {
    return axis(chartName, orientation).categoriesLabels();
  }
  static QTableWidget& table() { return *qobject_cast<QTableWidget*>(tabs().widget(3)); }
  static QStringList tableRows() {
    QStringList rows;
    for (int r = 0; r < table().rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < table().columnCount(); ++c) cells << table().item(r, c)->text();
      rows << cells.join('|');
    }
    return rows;
  }
  // The charts lay themselves out in posted events.
  static void settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  static QImage shown(const QString& chartName) {
    settle();
    return chartView(chartName).grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static bool inked(const QImage& image, QRect area, QRgb colour) {
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
  }
  // Where the game's canvas stands on the screen.
  QRect canvasOnScreen() {
    const QRect shown = view().shown(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    return QRect(view().mapToGlobal(shown.topLeft()), shown.size());
  }
  static QRect onScreen(QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); }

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

// A screen of 1920 x 1080: the canvas keeps twice its size beside the dock,
// which takes the rest at the right of the game window.
TEST_F(History, OpensBesideTheGameWithItsFourTabsAndIsRaisedWithTheKeysWhenShownAgain) {
  io().showHistory(twoPlayers());
  settle();
  QDockWidget& dock = history();
  EXPECT_TRUE(dock.isVisible());
  EXPECT_FALSE(dock.isFloating());
  EXPECT_EQ(window().dockWidgetArea(&dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(dock.features(),
            QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  EXPECT_EQ(view().scale(), 2);
  EXPECT_FALSE(onScreen(dock).intersects(canvasOnScreen()));
  EXPECT_GE(dock.width(), 600);
  EXPECT_LE(onScreen(dock).right(), window().screen()->availableGeometry().right());
  QStringList names;
  for (int tab = 0; tab < tabs().count(); ++tab) names << tabs().tabText(tab);
  EXPECT_EQ(names, QStringList({"Kontostand", "Gewinnklassen", "Gezogene Zahlen", "Tabelle"}));
  EXPECT_TRUE(dock.isAncestorOf(QApplication::focusWidget()));
  // The table is no picture.
  tabs().setCurrentIndex(3);
  EXPECT_FALSE(button("Bild speichern\u2026").isEnabled());
  tabs().setCurrentIndex(2);
  EXPECT_TRUE(button("Bild speichern\u2026").isEnabled());

  // The user turns to the game, then asks for the dock again; later closes
  // it and asks once more.
  view().setFocus();
  io().showHistory(twoPlayers());
  settle();
  EXPECT_EQ(&history(), &dock);
  EXPECT_TRUE(dock.isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(tabs().currentIndex(), 2);
  dock.close();
  EXPECT_FALSE(dock.isVisible());
  EXPECT_GE(view().scale(), 2);
  io().showHistory(twoPlayers());
  settle();
  EXPECT_EQ(&history(), &dock);
  EXPECT_TRUE(dock.isVisible());
  EXPECT_FALSE(onScreen(dock).intersects(canvasOnScreen()));
}

// Ctrl+Tab turns the tabs, as Qt gives it, and Escape gives the keys back
// to the game.
TEST_F(History, TheKeysTurnTheTabsAndEscapeLeadsBackToTheGame) {
  io().showHistory(twoPlayers());
  settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs().currentIndex(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), &view());
}

// A screen of 1000 x 1300, too narrow for the canvas and the dock side by
// side: the dock floats in the room above the canvas.
class TallScreen : public History {
 protected:
  TallScreen() : History(LOTTO_SCREEN("tall")) {}
};

TEST_F(TallScreen, TheDockFloatsBesideTheCanvasWhereTheScreenHasNoRoomForBoth) {
  io().showHistory(twoPlayers());
  settle();
  QDockWidget& dock = history();
  EXPECT_TRUE(dock.isVisible());
  EXPECT_TRUE(dock.isFloating());
  EXPECT_EQ(view().scale(), 1);
  EXPECT_FALSE(dock.frameGeometry().intersects(canvasOnScreen()));
  EXPECT_TRUE(window().screen()->availableGeometry().contains(dock.frameGeometry()));
}

TEST_F(History, FollowsTheRunInPlaceWhileOpen) {
  io().showHistory(twoPlayers());
  settle();
  QLineSeries* annasPayout = &line("Auszahlung", "Anna");
  QLineSeries* annasBalance = &line("Kontostand", "Anna");
  // Ten years of 5 DM a draw: 1 DM back of each, a fifth.
  EXPECT_EQ(annasPayout->points().back(), QPointF(10, 20));
  EXPECT_EQ(annasBalance->points().back(), QPointF(10, -2080));
  tabs().setCurrentIndex(1);

  HistoryView later = twoPlayers();
  later.draws = 780;
  later.players[0].balance.push_back({521, 780, -2084, -3120, -2084, -3120});
  later.players[1].classes[0].achieved = 14;
  later.numbers[6] = 99;
  io().updateHistory(later);
  settle();
  EXPECT_EQ(tabs().currentIndex(), 1);
  EXPECT_NEAR(barSet("Gewinnklassen", "J\u00fcrgen").at(0), 100 * 14 / 9.2, 1e-9);
  // The user turns to the other tabs.
  tabs().setCurrentIndex(0);
  EXPECT_EQ(&line("Kontostand", "Anna"), annasBalance);
  EXPECT_EQ(annasBalance->points().back(), QPointF(15, -3120));
  EXPECT_EQ(annasPayout->points().back(), QPointF(15, 20));
  tabs().setCurrentIndex(2);
  EXPECT_NEAR(barSet("Gezogene Zahlen", "Abweichung von der Erwartung").at(6),
              (99 - later.expectedPerNumber) / later.numberDeviation, 1e-9);
  tabs().setCurrentIndex(3);
  const QStringList rows = tableRows();
  const auto starts = [&rows](const QString& start) {
    return std::any_of(rows.begin(), rows.end(), [&](const QString& row) { return row.startsWith(start); });
  };
  // Anna's expected balance: 780 draws of 2,50 DM less than their stakes.
  EXPECT_TRUE(starts("Kontostand in DM|Anna|nach 780 Ziehungen|-3.120,00|-1.950,00|-1.170,00|-0,05|-3.900,00|"))
      << rows.join('\n').toStdString();
  EXPECT_TRUE(starts("Auszahlung in %|Anna|nach 780 Ziehungen|20,00|50,00|-30,00|-0,05|0,00|"));
  EXPECT_TRUE(starts("Gewinnklasse|J\u00fcrgen|3 er|14|9,20|4,80|1,60|4|16"));
  EXPECT_TRUE(starts("Gewinnklasse|Anna|6 er mit Superzahl|0|0,00000400|0,00|0,00|0|0"));
  EXPECT_TRUE(starts("Gezogene Zahl||7|99|74,29|24,71|3,10|58|90"));
  EXPECT_TRUE(starts("Gleichverteilung||p-Wert|0,78|||||"));
  // Its columns as wide as their texts, the last one to the table's edge.
  EXPECT_GE(table().horizontalHeader()->length(), table().viewport()->width());

  // Closed, it is given no view until it is shown again.
  history().close();
  io().updateHistory(twoPlayers());
  EXPECT_FALSE(history().isVisible());
  tabs().setCurrentIndex(0);
  EXPECT_EQ(annasBalance->points().back(), QPointF(15, -3120));
}

// A year reads in weeks, a life in years, a long game in powers of ten of
// draws, all in German; the user may choose either axis for a game.
TEST_F(History, ShowsAYearInWeeksALifeInYearsAndALongGameInPowersOfTen) {
  HistoryView year = twoPlayers();
  year.draws = 52;
  HistoryView life = twoPlayers();
  life.draws = 4160;
  struct Case {
    HistoryView view;
    const char* title;
    QStringList ticks;
    bool logarithmic;
  };
  const Case cases[] = {
      {year, "Wochen", {"0", "10", "20", "30", "40", "50"}, false},
      {life, "Jahre", {"0", "20", "40", "60", "80"}, false},
      {thousandYears(), "Jahre", {"0", "200", "400", "600", "800", "1.000"}, false},
      {tenThousandMillion(),
       "Ziehungen (logarithmisch)",
       {"1", "100", "10.000", "1 Mio.", "100 Mio.", "10 Mrd."},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    io().showHistory(c.view);
    settle();
    for (const QString name : {"Auszahlung", "Kontostand"}) {
      EXPECT_EQ(axis(name, Qt::Horizontal).titleText(), c.title);
      EXPECT_EQ(labels(name, Qt::Horizontal), c.ticks);
    }
    EXPECT_EQ(logarithmic().isChecked(), c.logarithmic);
  }
  // The user asks for powers of ten after a year: they stay for the game,
  // and a new game chooses afresh.
  io().showHistory(year);
  logarithmic().click();
  EXPECT_EQ(labels("Auszahlung", Qt::Horizontal), QStringList({"1", "10"}));
  year.draws = 53;
  io().updateHistory(year);
  EXPECT_TRUE(logarithmic().isChecked());
  year.draws = 1;
  io().updateHistory(year);
  EXPECT_FALSE(logarithmic().isChecked());
}

// The payouts after ten thousand million draws lie close to the expected
// line, inside the band, which narrows to a few hundredths of a percent.
TEST_F(History, PaysOutInPercentOfTheStakesAgainstTheOdds) {
  const HistoryView view = tenThousandMillion();
  io().showHistory(view);
  settle();
  const PayoutRange range = payoutRange(view, 1e10);
  ASSERT_EQ(range.expected, 50);
  EXPECT_EQ(line("Auszahlung", "Erwartung").points().back(), QPointF(10, 50));
  QAreaSeries& band = series<QAreaSeries>("Auszahlung", "Erwartung \u00b1 2 Standardfehler");
  EXPECT_EQ(band.upperSeries()->points().back(), QPointF(10, range.high));
  EXPECT_EQ(band.lowerSeries()->points().back(), QPointF(10, range.low));
  EXPECT_NEAR(range.high - range.expected, 0.32, 1e-12);
  const QPointF juergen = line("Auszahlung", "J\u00fcrgen").points().back();
  EXPECT_EQ(juergen.x(), 10);
  EXPECT_GT(juergen.y(), range.expected);
  EXPECT_LT(juergen.y(), range.high);
  // The band runs from the first draw, where one win means everything.
  EXPECT_EQ(band.upperSeries()->points().front().x(), 0);
  EXPECT_GT(band.upperSeries()->points().front().y(), 10000);
  EXPECT_TRUE(chartView("Auszahlung")
                  .accessibleDescription()
                  .contains("Erwartung 50,00 %, \u00b1 2 Standardfehler von 49,68 % bis 50,32 %"))
      << chartView("Auszahlung").accessibleDescription().toStdString();
  // Percentages and amounts in German, with no exponent.
  for (const QString name : {"Auszahlung", "Kontostand"})
    for (const QString& label : labels(name, Qt::Vertical)) EXPECT_FALSE(label.contains('E')) << label.toStdString();
  EXPECT_TRUE(labels("Auszahlung", Qt::Vertical).contains("100 %"));
  EXPECT_TRUE(labels("Kontostand", Qt::Vertical).contains("-20 Mrd."))
      << labels("Kontostand", Qt::Vertical).join(' ').toStdString();
}

// Each class in percent of its expected count, with the band of 95 % of
// random games from the same odds for all; the counts in the tooltip.
TEST_F(History, ShowsTheClassesInPercentOfTheirExpectationWithTheirBand) {
  const HistoryView view = twoPlayers();
  io().showHistory(view);
  tabs().setCurrentIndex(1);
  settle();
  QBarSet& juergen = barSet("Gewinnklassen", "J\u00fcrgen");
  for (int c = 0; c < kHistoryClasses; ++c) {
    const ClassWins& wins = view.players[1].classes[static_cast<std::size_t>(c)];
    EXPECT_NEAR(juergen.at(c), 100 * static_cast<double>(wins.achieved) / wins.expected, 1e-9) << c;
  }
  QAreaSeries& band = series<QAreaSeries>("Gewinnklassen", "Zufallsbereich (95 %)");
  // The band of the threes: 4 to 16 of 9,2 expected.
  QList<QPointF> upper = band.upperSeries()->points(), lower = band.lowerSeries()->points();
  EXPECT_TRUE(upper.contains(QPointF(0.4, 100 * 16 / 9.2)));
  EXPECT_TRUE(lower.contains(QPointF(0.4, 100 * 4 / 9.2)));
  EXPECT_EQ(labels("Gewinnklassen", Qt::Vertical), QStringList({"0 %", "100 %", "200 %", "300 %", "400 %"}));
  EXPECT_TRUE(chartView("Gewinnklassen")
                  .accessibleDescription()
                  .contains("Au\u00dferhalb des Zufallsbereichs von 95 %: J\u00fcrgen 6 er mit 1 statt 0,0000400."))
      << chartView("Gewinnklassen").accessibleDescription().toStdString();

  auto* bars = qobject_cast<QBarSeries*>(juergen.parent());
  ASSERT_NE(bars, nullptr);
  emit bars->hovered(true, 2, &juergen);
  EXPECT_EQ(QToolTip::text(), "J\u00fcrgen, 4 er: 1 erreicht, 0,500 erwartet, Zufallsbereich 0 bis 2");
}

// Each number's deviation in standard deviations, with the band and the
// test of all 49 on the chart.
TEST_F(History, ShowsTheNumbersInStandardDeviationsAndTheirTestForEqualChances) {
  const HistoryView view = twoPlayers();
  io().showHistory(view);
  tabs().setCurrentIndex(2);
  settle();
  QBarSet& deviations = barSet("Gezogene Zahlen", "Abweichung von der Erwartung");
  for (int n = 0; n < 49; ++n)
    EXPECT_NEAR(deviations.at(n),
                (static_cast<double>(view.numbers[static_cast<std::size_t>(n)]) - view.expectedPerNumber) /
                    view.numberDeviation,
                1e-9);
  EXPECT_EQ(chart("Gezogene Zahlen").title(), "Gezogene Zahlen \u2013 Gleichverteilung: p = 0,78");
  EXPECT_TRUE(
      chartView("Gezogene Zahlen").accessibleDescription().contains("Mehr als 2 Standardabweichungen: 20 (2,60)."))
      << chartView("Gezogene Zahlen").accessibleDescription().toStdString();
}

// The players' colours lie far apart from each other and from the plot
// area, and from the grey band over it; every line is 2 pixels wide at the
// least.
TEST_F(History, ColoursStandApartOnThePlotArea) {
  io().showHistory(twoPlayers());
  settle();
  const QColor area = plotAreaColour();
  EXPECT_EQ(chart("Auszahlung").plotAreaBackgroundBrush().color(), area);
  const QColor veil = series<QAreaSeries>("Auszahlung", "Erwartung \u00b1 2 Standardfehler").brush().color();
  const double alpha = veil.alphaF();
  const QColor band = QColor::fromRgbF(static_cast<float>(alpha * veil.redF() + (1 - alpha) * area.redF()),
                                       static_cast<float>(alpha * veil.greenF() + (1 - alpha) * area.greenF()),
                                       static_cast<float>(alpha * veil.blueF() + (1 - alpha) * area.blueF()));
  for (std::size_t p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_GE(distance(playerColour(p), area), 70);
    EXPECT_GE(distance(playerColour(p), band), 50);
    for (std::size_t q = p + 1; q < 4; ++q) EXPECT_GE(distance(playerColour(p), playerColour(q)), 50) << q;
  }
  for (const QString name : {"Auszahlung", "Kontostand"})
    for (QAbstractSeries* series : chart(name).series())
      if (auto* line = qobject_cast<QLineSeries*>(series)) {
        EXPECT_GE(line->pen().widthF(), 2) << line->name().toStdString();
      }
}

TEST_F(History, DrawsEachPlayerInTheirColourAndKeepsTheBigWinInSight) {
  io().showHistory(twoPlayers());
  for (const QString name : {"Auszahlung", "Kontostand"}) {
    const QImage image = shown(name);
    const QRect plot = chart(name).plotArea().toRect();
    for (const QRgb colour : {kAnnasColour, kJuergensColour})
      EXPECT_TRUE(inked(image, plot, colour)) << name.toStdString() << ": " << std::hex << colour;
  }
  tabs().setCurrentIndex(1);
  const QImage classes = shown("Gewinnklassen");
  for (const QRgb colour : {kAnnasColour, kJuergensColour})
    EXPECT_TRUE(inked(classes, chart("Gewinnklassen").plotArea().toRect(), colour)) << std::hex << colour;
  tabs().setCurrentIndex(0);
  // Jürgen's balance climbs to the win's height, also among a thousand stretches.
  for (const HistoryView& view : {twoPlayers(), thousandYears()}) {
    io().showHistory(view);
    const QImage image = shown("Kontostand");
    const QRect plot = chart("Kontostand").plotArea().toRect();
    const int peak =
        qRound(chart("Kontostand").mapToPosition(QPointF(0, 998000), &line("Kontostand", "J\u00fcrgen")).y());
    EXPECT_TRUE(inked(image, QRect(plot.left(), peak - 1, plot.width(), 4), kJuergensColour)) << view.draws;
  }
}

// Before the first draw, with counts of 0, with a third player and on a
// logarithmic axis: Qt has nothing to complain of.
TEST_F(History, EveryTabShowsEveryGameWithoutAWarning) {
  io().showHistory(twoPlayers());
  settle();
  const QtMessages messages;
  HistoryView none = twoPlayers();
  none.draws = 0;
  for (HistoryPlayer& player : none.players) {
    player.balance = {{0, 0, 0, 0, 0, 0}};
    player.logBalance.clear();
    for (ClassWins& wins : player.classes) wins = {};
  }
  none.numbers.fill(0);
  none.expectedPerNumber = 0;
  none.numberDeviation = 0;
  none.chiSquare = 0;
  none.uniformity = 1;
  HistoryView three = twoPlayers();
  three.players.push_back(three.players[0]);
  three.players[2].name = "Carla";
  for (const HistoryView& view : {none, twoPlayers(), three, tenThousandMillion(), none}) {
    io().showHistory(view);
    for (int tab = 0; tab < tabs().count(); ++tab) {
      tabs().setCurrentIndex(tab);
      settle();
      tabs().currentWidget()->grab();
    }
  }
  EXPECT_EQ(chart("Gezogene Zahlen").title(), "Gezogene Zahlen \u2013 Gleichverteilung: noch keine Zufallsziehung");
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
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&table());
  ASSERT_EQ(reader->role(), QAccessible::Table);
  QAccessibleTableInterface* grid = reader->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), table().rowCount());
  EXPECT_EQ(grid->columnCount(), table().columnCount());
  const int columns = table().columnCount();
  EXPECT_EQ(reader->childCount(), table().rowCount() * columns);
  std::string read;
  std::string shown;
  for (int i = 0; i < table().rowCount() * columns; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    shown += std::to_string(i) + ' ' + std::to_string(row) + ' ' + std::to_string(column) + ' ' +
             table().horizontalHeaderItem(column)->text().toStdString() + ": " +
             table().item(row, column)->text().toStdString() + '\n';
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

TEST_F(History, ExportsTheDataOfTheShownTabAsCsv) {
  const HistoryView view = twoPlayers();
  io().showHistory(view);
  struct Case {
    int tab;
    HistoryTab data;
    bool logarithmic;
  };
  const Case cases[] = {{0, HistoryTab::kBalance, false},
                        {0, HistoryTab::kBalance, true},
                        {1, HistoryTab::kClasses, false},
                        {2, HistoryTab::kNumbers, false},
                        {3, HistoryTab::kTable, false}};
  for (const Case& c : cases) {
    tabs().setCurrentIndex(c.tab);
    if (logarithmic().isChecked() != c.logarithmic) logarithmic().click();
    const std::string name = "daten" + std::to_string(c.tab) + (c.logarithmic ? "log" : "");
    saveWith("Daten exportieren\u2026", {}, QString::fromStdString(name));  // ".csv" is added
    EXPECT_EQ(contentOf(folder_ / (name + ".csv")), historyCsv(view, c.data, c.logarithmic)) << name;
  }
}

TEST_F(History, SavesTheShownChartsInTheFormatOfTheirEndingOrElseOfTheFilter) {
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

  // Both charts of the tab, the payouts above the balances, without the
  // tab's check box.
  QWidget& charts = *chartView("Auszahlung").parentWidget();
  ASSERT_TRUE(charts.isAncestorOf(&chartView("Kontostand")));
  const std::string png = contentOf(folder_ / "bild.png");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png)).size(), charts.size() * charts.devicePixelRatio());
  // The vector formats keep the charts' texts as text.
  const std::string svg = contentOf(folder_ / "bild.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("J\u00fcrgen"), std::string::npos);
  EXPECT_EQ(contentOf(folder_ / "vektor.PDF").substr(0, 5), "%PDF-");
  QProcess text;
  text.start(QStringLiteral(LOTTO_PDFTOTEXT),
             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path("vektor.PDF").c_str(), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains("Auszahlung") && words.contains("Kontostand") && words.contains("J\u00fcrgen"))
      << words.toStdString();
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
