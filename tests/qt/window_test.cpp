/*
 * Drives the real Qt window with synthesised keys, mouse events, menu triggers and window closes,
 * and checks what the game's primitives report back. StartUp and SmallScreen run the whole
 * start-up of Lotto, while the other fixtures open a bare window through io() and call the
 * primitives directly. Calls that wait, such as waitMenuChoice(), waitInput() and ALERT_BOX(), run
 * on the test's own thread, so whatever ends them has to be queued beforehand with a timer or
 * whenShown(). Tests of drawing and the mouse convert between widget and logical coordinates, by
 * the view's own mapping or by an origin worked out separately.
 */
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <thread>

#include "game/lotto.h"
#include "qt_fixture.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

// The program's real start-up: the test program has no data folder, so no title picture.
class StartUp : public QtBackendTest {};

TEST_F(StartUp, OpensTheTitledWindowWithItsSevenMenusAndTheFirstHint) {
  Lotto program(io());
  bool hintShown = false;
  // Registered before startUp(), which stays in the modal box until a button is pressed; the
  // polling timer fires inside the box's own event loop.
  whenShown<QMessageBox>([&](QMessageBox& box) {
    hintShown = true;
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    // Blank lines are shown as a no-break space.
    EXPECT_EQ(box.text().split('\n'), QStringList({"\u00a0", "       Bestimmen Sie bitte als erstes das System,",
                                                   "\u00a0", "   dann Laden Sie Ihre Tipzahlen oder geben Sie ein,",
                                                   "\u00a0", "              und schon kann das Spiel beginnen..."}));
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.buttons()[0]->text(), " OK ");
    EXPECT_EQ(box.defaultButton(), box.buttons()[0]);
    QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
  });
  program.startUp();
  EXPECT_TRUE(hintShown);

  EXPECT_EQ(window().windowTitle(), "Lotto - Simulation - Teilsysteme - Version 3.1");
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(window().menuBar()->isNativeMenuBar());
  // Every title with its entries, blanks kept, its mnemonic marked, and the
  // index each delivers.
  const std::vector<std::pair<QString, std::vector<std::pair<QString, int>>>> expected = {
      {" &Datei ",
       {{"  Tipzahlen &speichern unter", 1}, {"  Tipzahlen &laden ", 2}, {"  &Ton ein/aus ", 3}, {"  &Ende ", 4}}},
      {" &Eingaben  ", {{"  Neue &Spieleranzahl ", 7}, {"  &Zahlen eingeben ", 8}}},
      {" &Los geht's  ", {{"  &Neues Spiel ", 11}, {"  Spiel &fortsetzen ", 12}}},
      {" &Vollsysteme ", {{"  System &wählen ", 15}}},
      {" &Teilsysteme ", {{"  System &eingeben ", 18}, {"  System &laden ", 19}}},
      {" D&rucken ", {{"  &Daten ausdrucken", 22}}},
      {" &Information ",
       {{"  &Gewinne ", 25},
        {"  &Chancenauswertung ", 26},
        {"  Gezogene &Lottozahlen ", 27},
        {"  Lies &mich ", 28},
        {"  &Verlauf ", 29}}},
  };
  const QList<QAction*> titles = window().menuBar()->actions();
  // The loop below indexes the titles by the position in the expected list, so a differing count
  // has to stop the test here.
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    EXPECT_EQ(titles[m]->text(), expected[m].first);
    const QList<QAction*> entries = titles[m]->menu()->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected[m].second.size()));
    for (qsizetype e = 0; e < entries.size(); ++e) {
      EXPECT_EQ(entries[e]->text(), expected[m].second[static_cast<std::size_t>(e)].first);
      // Queued rather than triggered directly, so that the choice arrives while waitMenuChoice()
      // is already waiting.
      QTimer::singleShot(0, entries[e], &QAction::trigger);
      // The number delivered is the place in the text table, where titles and the empty text after
      // each menu count too: after entry 4 come the empty 5 and the title 6, so the next menu
      // starts with entry 7.
      EXPECT_EQ(io().waitMenuChoice(), expected[m].second[static_cast<std::size_t>(e)].second);
    }
  }
}

// A logical screen smaller than the canvas: the offscreen platform's at
// one and a half and twice the scale.
class SmallScreen : public QtBackendTest, public testing::WithParamInterface<const char*> {
 protected:
  // Qt reads the scale factor when the application object is made, so the variable must be set
  // before the base class creates the backend.
  void SetUp() override {
    ::setenv("QT_SCALE_FACTOR", GetParam(), 1);
    QtBackendTest::SetUp();
  }
  // The environment belongs to the whole process: left set, the factor would also scale the
  // windows of tests that run later.
  void TearDown() override {
    QtBackendTest::TearDown();
    ::unsetenv("QT_SCALE_FACTOR");
  }
};

// The window fits the screen, the canvas stands whole inside it at a smaller
// scale, and the titles that the menu bar has no room for are behind its
// extension, each with its entries.
TEST_P(SmallScreen, TheWindowFitsTheCanvasShrinksAndEveryMenuIsReached) {
  Lotto program(io());
  whenShown<QMessageBox>([](QMessageBox& box) { QTest::mouseClick(box.buttons()[0], Qt::LeftButton); });
  program.startUp();
  QApplication::processEvents();
  const QRect screen = window().screen()->availableGeometry();
  // The precondition of the whole test: on a screen as wide as the canvas nothing would have to
  // shrink, and the checks below would prove nothing.
  ASSERT_LT(screen.width(), kCanvasWidth);
  EXPECT_LE(window().width(), screen.width());
  EXPECT_LE(window().height(), screen.height());
  EXPECT_LT(view().scale(), 1);
  const QPoint lastPixel = view().toWidget({kCanvasWidth - 1, kCanvasHeight - 1});
  EXPECT_TRUE(view().rect().contains(view().toWidget({0, 0})));
  EXPECT_TRUE(view().rect().contains(lastPixel));
  // Below a scale of 1 several logical pixels can share one widget pixel, so the way there and
  // back need not return the same one. For the corner it must, or the mouse could not reach the
  // canvas's last pixel.
  EXPECT_EQ(view().toLogical(lastPixel).x, kCanvasWidth - 1);
  EXPECT_EQ(view().toLogical(lastPixel).y, kCanvasHeight - 1);

  QMenuBar* bar = window().menuBar();
  QStringList hidden;
  // A title counts as hidden unless its whole rectangle lies in the bar, so one that is cut off at
  // the edge is expected behind the extension as well.
  for (QAction* title : bar->actions())
    if (!bar->rect().contains(bar->actionGeometry(title))) hidden << title->text();
  ASSERT_FALSE(hidden.isEmpty());
  // The button is Qt's own and has no public accessor; it is found by the object name Qt gives it.
  auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(extension, nullptr);
  ASSERT_TRUE(extension->isVisible());
  EXPECT_LE(extension->mapTo(&window(), extension->rect().bottomRight()).x(), window().width());
  // The click and the look at the popup are both queued, and the wait of 300 ms below runs them.
  // Should the popup run an event loop of its own, the timer at 100 ms still fires in it and
  // closes it, so the test goes on.
  QTimer::singleShot(0, extension, &QToolButton::click);
  QStringList behind;
  QTimer::singleShot(100, [&] {
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      // Titles without entries are left out, so the comparison with the hidden ones also proves
      // that each of them still has its menu filled.
      for (QAction* title : popup->actions())
        if (title->menu() != nullptr && !title->menu()->actions().isEmpty()) behind << title->text();
      popup->close();
    }
  });
  QTest::qWait(300);
  EXPECT_EQ(behind, hidden);
}

INSTANTIATE_TEST_SUITE_P(Scales, SmallScreen, testing::Values("1.5", "2"));

// A small text table with the cases that matter: 0 is a title with entries 1 and 2, the empty 3
// ends that menu, 4 is the next title with entry 5, and the empty 6 and 7 end the whole table.
class Menu : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    MenuTexts texts{};
    MenuMnemonics mnemonics{};
    // A mnemonic is the zero-based position of its letter in the text, and -1 means none. In the
    // first text position 9 is the "p", with the blanks and the ampersand counted.
    mnemonics.fill(-1);
    for (const auto& [index, text, mnemonic] : std::vector<std::tuple<int, std::string, int>>{{0, "Spiel & Spa\xDF", 9},
                                                                                              {1, "Neu & alt", -1},
                                                                                              {2, "  Ende  ", 2},
                                                                                              {4, "Hilfe", 0},
                                                                                              {5, "Info", 0},
                                                                                              {8, "Nie", -1}}) {
      texts[static_cast<std::size_t>(index)] = text;
      mnemonics[static_cast<std::size_t>(index)] = mnemonic;
    }
    io().openWindow("Test");
    io().MENU_BAR(texts, mnemonics);
  }
  // Both arguments count Qt's actions from 0 and are not table indices: entry(1, 0) is "Info",
  // which delivers 5.
  QAction* entry(int menu, int index) { return window().menuBar()->actions()[menu]->menu()->actions()[index]; }
};

TEST_F(Menu, FollowsTheTextTableRuleAndShowsAmpersandsAndCodePage1252) {
  const QList<QAction*> titles = window().menuBar()->actions();
  // Two empty texts (6 and 7) end the menu: "Nie" at 8 is no title.
  ASSERT_EQ(titles.size(), 2);
  // Qt takes a single ampersand as the mark of a mnemonic, so one that belongs to the text is
  // doubled. The position refers to the text before doubling, and the byte 0xDF has become "ß".
  EXPECT_EQ(titles[0]->text(), "Spiel && S&paß");
  EXPECT_EQ(entry(0, 0)->text(), "Neu && alt");
  EXPECT_EQ(entry(0, 1)->text(), "  &Ende  ");
  EXPECT_EQ(titles[1]->text(), "&Hilfe");
  ASSERT_EQ(titles[1]->menu()->actions().size(), 1);
  QTimer::singleShot(0, entry(1, 0), &QAction::trigger);
  EXPECT_EQ(io().waitMenuChoice(), 5);
}

TEST_F(Menu, OpensFromTheKeyboardByF10AndByItsMnemonicsAndChoosesByKeys) {
  window().activateWindow();
  QApplication::processEvents();
  QMenuBar& bar = *window().menuBar();
  const QList<QAction*> titles = bar.actions();
  QTest::keyClick(&window(), Qt::Key_F10);
  EXPECT_EQ(bar.activeAction(), titles[0]);
  QMenu* first = titles[0]->menu();
  ASSERT_TRUE(first->isVisible());
  EXPECT_EQ(first->activeAction(), first->actions()[0]);
  QTest::keyClick(first, Qt::Key_Escape);
  EXPECT_FALSE(first->isVisible());
  // Takes the highlight off the bar, so that Alt+H below starts from an idle menu bar and not from
  // the title F10 had opened.
  bar.setActiveAction(nullptr);

  QTest::keyClick(&window(), Qt::Key_H, Qt::AltModifier);
  QMenu* help = titles[1]->menu();
  ASSERT_TRUE(help->isVisible());
  QTimer::singleShot(0, help, [help] { QTest::keyClick(help, Qt::Key_I); });
  EXPECT_EQ(io().waitMenuChoice(), 5);
}

TEST_F(Menu, KeysAndButtonsOfTheIdleMenuAreDroppedWhenAnEntryIsChosen) {
  QTest::keyClicks(&view(), "Q");
  QTest::keyClick(&view(), Qt::Key_Return);
  // Pressed and not released: the button still held must be forgotten along with the queued keys.
  QTest::mousePress(&view(), Qt::LeftButton, {}, view().toWidget({50, 35}));
  QTimer::singleShot(0, entry(0, 1), &QAction::trigger);
  ASSERT_EQ(io().waitMenuChoice(), 2);
  EXPECT_EQ(io().KEY_PRESSED(), 0);
  EXPECT_EQ(io().MOUSE_BUTTONS(), 0);
  // What is typed once the entry was chosen goes to its action.
  QTest::keyClicks(&view(), "7");
  EXPECT_EQ(io().KEY_PRESSED(), '7');
}

TEST_F(Menu, AChoiceWhileAnActionRunsIsHandledAfterItTheLastOfSeveral) {
  // Two choices during an action, its events handled between them.
  entry(0, 0)->trigger();
  io().handleEvents();
  entry(0, 1)->trigger();
  io().PAUSE(0);
  // Comes long after the choices already made. A wait that overlooked those would sleep until this
  // one and return 5 instead of 2.
  QTimer::singleShot(200, entry(1, 0), &QAction::trigger);
  ASSERT_EQ(io().waitMenuChoice(), 2);
  // Taken once: the next wait sleeps until the next choice.
  EXPECT_EQ(io().waitMenuChoice(), 5);
}

TEST_F(Menu, TheWindowIsNeverSmallerThanTheCanvasBelowTheMenuBar) {
  // The window opens maximised; only in its normal state does the minimum size decide how small it
  // gets.
  window().showNormal();
  QApplication::processEvents();
  const QSize least(kCanvasWidth, kCanvasHeight + window().menuBar()->height());
  ASSERT_GT(window().menuBar()->height(), 0);
  EXPECT_EQ(window().minimumSize(), least);
  // A window system that ignores the size hints makes it smaller.
  window().windowHandle()->resize(300, 200);
  // The shrinking arrives as an event, and growing back causes further ones, so a single round
  // might not settle the sizes.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(window().size(), least);
  EXPECT_EQ(view().size(), QSize(kCanvasWidth, kCanvasHeight));
  EXPECT_TRUE(window().rect().contains(view().geometry()));
}

// Keys as the user types them, through the focus of the real window.
class Keys : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
    // Keys go to whichever widget has the focus, which requires the window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  // With a null widget QTest itself looks for the one that has the keyboard, so the focus is
  // tested too. The cast picks the overload for widgets.
  void press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, static_cast<QWidget*>(nullptr), key, text, modifiers);
  }
};

struct KeyCase {
  Qt::Key key;
  const char* text;
  int code;
};

TEST_F(Keys, CharactersArriveAsTheirCodePage1252Bytes) {
  const KeyCase cases[] = {
      {Qt::Key_Udiaeresis, "ü", 0xFC},  // an umlaut passed on as UTF-8 or Latin-1 is no 0xFC
      {Qt::Key_A, "a", 'a'},
      {Qt::Key_Space, " ", kKeySpace},     // the space ends the wait for a key
      {Qt::Key_Return, "\r", kKeyReturn},  // ends a typed line
      {Qt::Key_Enter, "\r", kKeyReturn},   // the keypad's Enter ends it too
      {Qt::Key_Backspace, "\b", kKeyBackspace},
      {Qt::Key_Escape, "", kKeyEscape},  // leaves a view, also where the platform gives it no text
      {Qt::Key_unknown, "€", 0x80},      // outside Latin-1, inside code page 1252
  };
  for (const KeyCase& c : cases) {
    press(c.key, QString::fromUtf8(c.text));
    EXPECT_EQ(io().KEY_PRESSED(), c.code) << c.text;
  }
  // Each key was read once above; 0 now shows that none of them had queued a second code.
  EXPECT_EQ(io().KEY_PRESSED(), 0);
}

TEST_F(Keys, KeysWithoutACharacterHaveLowByteZeroButAreStillKeys) {
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_F1}) {
    press(key, "");
    const int code = io().KEY_PRESSED();
    // 0 stands for "no key", so such a key must differ from it in the higher bits alone: 0x0100
    // would pass, 0x0141 would not.
    EXPECT_NE(code, 0) << key;
    EXPECT_EQ(code & 0xFF, 0) << key;
  }
}

TEST_F(Keys, ModifiersAndCharactersOutsideTheCodePageQueueNothing) {
  press(Qt::Key_Shift, "", Qt::ShiftModifier);
  press(Qt::Key_unknown, "ł");  // no code page 1252 form
  EXPECT_EQ(io().KEY_PRESSED(), 0);
}

TEST_F(Keys, AKeyEndsTheWaitForInput) {
  QTimer::singleShot(20, &window(), [this] { press(Qt::Key_X, "x"); });
  // The wait only notices the key and leaves it in the queue, where KEY_PRESSED() finds it
  // afterwards.
  io().waitInput();
  EXPECT_EQ(io().KEY_PRESSED(), 'x');
}

// The canvas on a window large enough for a factor of two.
class Screen : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
    window().showNormal();
    window().resize(1400, 1000);
    QApplication::processEvents();
    // The tests below use coordinates worked out for a factor of exactly two, so any other factor
    // stops them here.
    ASSERT_EQ(view().width() / kCanvasWidth, 2);
    ASSERT_GE(view().height() / kCanvasHeight, 2);
    // Centred in the view, worked out here independently of the view's own sums.
    origin_ = QPoint((view().width() - 2 * kCanvasWidth) / 2, (view().height() - 2 * kCanvasHeight) / 2);
  }
  QPoint origin_;
};

TEST_F(Screen, ALogicalPixelIsShownAsATwoByTwoBlockAtItsScaledPlace) {
  io().SET_COLOR(kRed);
  io().FILL_BOX(100, 60, 100, 60);
  io().PAUSE(0);
  const QImage shown = view().grab().toImage();
  // Logical (100, 60) times two, counted from the canvas's corner. The box's corners are
  // inclusive, so equal corners fill one logical pixel.
  const QPoint block = origin_ + QPoint(200, 120);
  for (const QPoint inside : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
    EXPECT_EQ(shown.pixel(block + inside), 0xFFFF0000u) << inside.x() << "," << inside.y();
  for (const QPoint outside : {QPoint(-1, 0), QPoint(2, 0), QPoint(0, -1), QPoint(0, 2)})
    EXPECT_EQ(shown.pixel(block + outside), 0xFFFFFFFFu) << outside.x() << "," << outside.y();
  // Around the canvas the view is black.
  if (origin_.x() > 0) {
    EXPECT_EQ(shown.pixel(origin_.x() - 1, origin_.y() + 10), 0xFF000000u);
  }
  EXPECT_EQ(shown.pixel(origin_.x() + 10, origin_.y() + 2 * kCanvasHeight), 0xFF000000u);
}

TEST_F(Screen, ALaterChangeReachesTheScreenAtTheNextWait) {
  // Shows the canvas before the change, so the green pixel can only have come with the second
  // pause.
  io().PAUSE(0);
  io().SET_COLOR(kDarkGreen);
  io().FILL_BOX(639, 439, 639, 439);
  io().PAUSE(0);
  EXPECT_EQ(view().grab().toImage().pixel(origin_ + QPoint(1278, 878)), 0xFF008000u);
}

TEST_F(Screen, MousePositionsMapBackToLogicalPixelsClampedToTheCanvas) {
  // The odd offsets hit the lower right pixel of a block: 201 / 2 and 121 / 2 round down to 100
  // and 60.
  QTest::mousePress(&view(), Qt::LeftButton, {}, origin_ + QPoint(201, 121));
  EXPECT_EQ(io().MOUSE_POSITION().x, 100);
  EXPECT_EQ(io().MOUSE_POSITION().y, 60);
  EXPECT_EQ(io().MOUSE_BUTTONS(), 1);
  QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(io().MOUSE_BUTTONS(), 0);
  // Left of and above the canvas is its first pixel.
  EXPECT_EQ(io().MOUSE_POSITION().x, 0);
  EXPECT_EQ(io().MOUSE_POSITION().y, 0);
}

TEST_F(Screen, ButtonsHeldAreReportedAndAQuickClickIsNotLost) {
  QTest::mousePress(&view(), Qt::RightButton, {}, origin_);
  QTest::mousePress(&view(), Qt::LeftButton, {}, origin_);
  // The left button counts 1 and the right one 2, so both together give 3.
  EXPECT_EQ(io().MOUSE_BUTTONS(), 3);
  QTest::mouseRelease(&view(), Qt::RightButton, {}, origin_);
  QTest::mouseRelease(&view(), Qt::LeftButton, {}, origin_);
  EXPECT_EQ(io().MOUSE_BUTTONS(), 0);
  // Pressed and released between two looks: seen once, then gone.
  QTest::mouseClick(&view(), Qt::RightButton, {}, origin_);
  EXPECT_EQ(io().MOUSE_BUTTONS(), 2);
  EXPECT_EQ(io().MOUSE_BUTTONS(), 0);
}

TEST_F(Screen, AClickEndsTheWaitForInput) {
  QTimer::singleShot(20, &view(), [this] { QTest::mousePress(&view(), Qt::LeftButton, {}, origin_ + QPoint(20, 20)); });
  io().waitInput();
  EXPECT_EQ(io().MOUSE_BUTTONS(), 1);
  EXPECT_EQ(io().MOUSE_POSITION().x, 10);
}

TEST_F(Screen, EventsFallDueAgainOnlyAfterAFewMilliseconds) {
  const auto start = std::chrono::steady_clock::now();
  io().handleEvents();
  // Read before the clock is looked at again: if less than 5 ms have passed by then, this reading
  // surely fell within them.
  const bool dueAtOnce = io().eventsDue();
  // A test held up by a busy machine cannot tell "at once".
  if (std::chrono::steady_clock::now() - start < 5ms) {
    EXPECT_FALSE(dueAtOnce);
  }
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(io().eventsDue());
}

// The user closes the window through the window system.
class Closing : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }
  // Closes through the window's platform handle, as the window system would, and 20 ms later, when
  // the call under test is already waiting.
  void closeByUserSoon() {
    QTimer::singleShot(20, &window(), [this] { window().windowHandle()->close(); });
  }
};

TEST_F(Closing, EndsTheWaitForInput) {
  closeByUserSoon();
  EXPECT_THROW(io().waitInput(), ProgramEnd);
}

TEST_F(Closing, EndsTheWaitForAMenuChoice) {
  closeByUserSoon();
  EXPECT_THROW(io().waitMenuChoice(), ProgramEnd);
}

TEST_F(Closing, EndsAPauseAndARunningActionAtItsNextEvents) {
  closeByUserSoon();
  // Longer than the 20 ms until the close, which therefore falls inside the pause. The end then
  // stays in force: every call after it throws again, though the window was closed only once.
  EXPECT_THROW(io().PAUSE(100), ProgramEnd);
  EXPECT_THROW(io().handleEvents(), ProgramEnd);
  EXPECT_THROW(io().KEY_PRESSED(), ProgramEnd);
  EXPECT_THROW(io().ALERT_BOX(1, "Hallo", 1, "OK"), ProgramEnd);
}

TEST_F(Closing, DoesNothingWhileAMessageBoxIsOpen) {
  whenShown<QMessageBox>([this](QMessageBox& box) {
    window().windowHandle()->close();
    QApplication::processEvents();
    EXPECT_TRUE(window().isVisible());
    QTest::mouseClick(box.buttons()[0], Qt::LeftButton);
  });
  EXPECT_EQ(io().ALERT_BOX(1, "Hallo", 1, "OK"), 1);
  // Shows that the close was dropped and not merely put off until the box was gone.
  EXPECT_NO_THROW(io().PAUSE(1));
}

}  // namespace
}  // namespace lotto
