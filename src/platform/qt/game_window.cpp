#include "platform/qt/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/codepage.h"
#include "platform/qt/canvas_view.h"
#include "platform/qt/program_icon.h"

namespace lotto {
namespace {

// Menu texts are shown as they are, an "&" too; the mnemonic letter is
// marked for Qt. Each byte of code page 1252 is one character.
QString menuText(const std::string& text, int mnemonic) {
  const QString shown = QString::fromStdString(cp1252ToUtf8(text));
  QString marked;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (i == mnemonic) marked += QLatin1Char('&');
    marked += shown[i];
    if (shown[i] == QLatin1Char('&')) marked += QLatin1Char('&');
  }
  return marked;
}

}  // namespace

GameWindow::GameWindow() : view_(new CanvasView([this] { wake(); }, this)) {
  setCentralWidget(view_);
  setWindowIcon(programIcon());
  menuBar()->setNativeMenuBar(false);  // the menu bar stays inside the window
  // F10 opens the first menu with its first entry selected, as on the desktops.
  connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
    const QList<QAction*> titles = menuBar()->actions();
    if (titles.isEmpty()) return;
    menuBar()->setActiveAction(titles[0]);
    if (QMenu* menu = titles[0]->menu(); menu != nullptr && !menu->actions().isEmpty())
      menu->setActiveAction(menu->actions()[0]);
  });
  fitMinimumToScreen();
}

void GameWindow::fitMinimumToScreen() {
  // The canvas at scale 1 below the menu bar, as far as the screen has room:
  // on a smaller one the canvas is shown smaller, and the menu bar, no
  // wider than the screen, shows the titles it has no room for behind its
  // extension.
  const QSize room = screen()->availableGeometry().size() - QSize(0, menuBar()->sizeHint().height());
  view_->setMinimumSize(std::clamp(room.width(), 1, kCanvasWidth), std::clamp(room.height(), 1, kCanvasHeight));
}

void GameWindow::setMenu(const MenuTexts& texts, const MenuMnemonics& mnemonics) {
  menuBar()->clear();
  // A title opens a group, its entries follow up to an empty text, and two
  // empty texts in a row end the menu.
  std::size_t i = 0;
  while (i < texts.size() && !texts[i].empty()) {
    QMenu* menu = menuBar()->addMenu(menuText(texts[i], mnemonics[i]));
    for (++i; i < texts.size() && !texts[i].empty(); ++i) {
      const int index = static_cast<int>(i);
      connect(menu->addAction(menuText(texts[i], mnemonics[i])), &QAction::triggered, this,
              [this, index] { menuChosen(index); });
    }
    ++i;
  }
  fitMinimumToScreen();
}

void GameWindow::menuChosen(int index) {
  // A choice made while an action runs waits for its end; of several, the
  // user's last word counts.
  menuChoice_ = index;
  wake();
}

void GameWindow::wake() {
  if (waiting_ != nullptr) waiting_->quit();
}

void GameWindow::checkOpen() const {
  if (closed_) throw ProgramEnd{};
}

void GameWindow::checkTerminated() const {
  if (terminated_) throw ProgramEnd{};
}

void GameWindow::terminate() {
  terminated_ = true;
  // A dialog over another one is closed first, and then the one below it.
  while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    if (QApplication::activeModalWidget() == dialog) break;
  }
  wake();
}

void GameWindow::waitUntil(const std::function<bool()>& done) {
  while (!closed_ && !done()) {
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  checkOpen();
}

void GameWindow::waitForUser(const std::function<bool()>& done) {
  waitUntil([&] { return terminated_ || done(); });
  checkTerminated();
}

void GameWindow::sleepFor(std::chrono::milliseconds duration) {
  bool elapsed = duration.count() <= 0;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, this, [&] {
    elapsed = true;
    wake();
  });
  if (!elapsed) timer.start(duration);
  waitUntil([&] { return elapsed; });
}

bool GameWindow::waitWritable(int fd, std::chrono::milliseconds limit) {
  QSocketNotifier port(fd, QSocketNotifier::Write);
  bool ready = false;
  bool elapsed = false;
  connect(&port, &QSocketNotifier::activated, this, [&] {
    ready = true;
    port.setEnabled(false);  // it fires as long as the descriptor is writable
    wake();
  });
  // The notifier is the timer's context: the timer dies with this wait.
  QTimer::singleShot(limit, Qt::PreciseTimer, &port, [&] {
    elapsed = true;
    wake();
  });
  waitForUser([&] { return ready || elapsed; });
  return ready;
}

int GameWindow::waitMenuChoice() {
  waitForUser([&] { return menuChoice_.has_value(); });
  view_->dropInput();
  return *std::exchange(menuChoice_, std::nullopt);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // A message box or the file dialog keeps the window modal.
  if (QApplication::activeModalWidget() != nullptr) {
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
  wake();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The minimum, the canvas at scale 1 below the menu bar, is a hint that a
  // window system may ignore; the window then takes its minimum itself. The
  // size is the window's own: the event's may already be an older one.
  const QSize least = size().expandedTo(minimumSize());
  if (least != size()) resize(least);
}

}  // namespace lotto
