#include "platform/qt/qt_primitives.h"

#include <QCursor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QSocketNotifier>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/codepage.h"
#include "platform/font.h"
#include "platform/fresh_seed.h"
#include "platform/qt/backend.h"
#include "platform/qt/canvas_view.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/display_probe.h"
#include "platform/qt/game_window.h"
#include "platform/qt/history_window.h"
#include "platform/qt/picture_file.h"
#include "platform/qt/print_dialog.h"
#include "platform/termination.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

constexpr auto kTick = 55ms;
// Window events during a run: often enough to feel immediate, rare enough to
// leave the run its speed. The canvas reaches the screen at display rate.
constexpr auto kEventInterval = 10ms;
constexpr auto kFrameInterval = 16ms;
// A screen reader asks its next question within this time of its answer.
// It is answered at once for so long; then the run goes on for a round.
constexpr auto kQuestionGap = 5ms;
constexpr auto kLongestAnswering = 100ms;
// The window "Lotto - Verlauf" follows a run ten times a second: its charts
// cost the run little, and an eye sees them move.
constexpr auto kHistoryInterval = 100ms;
// An update of the window "Lotto - Verlauf" and its painting take at most
// one part in so many of the time: a long run of four players draws long
// lines.
constexpr int kHistoryShare = 50;

// A Wayland compositor places the windows, hands out the focus and moves
// the pointer; it refuses a client that asks to do any of these itself.
bool onWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

// While QApplication starts, a platform that cannot start (an unknown name,
// a missing plugin) ends the program with one German line naming the
// platforms there are, and exit code 1, not with Qt's abort and a core
// dump; Qt's own words of that start are dropped.
void platformFailed(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type != QtFatalMsg) return;
  const QString list = QStringLiteral("Available platform plugins are: ");
  const qsizetype at = message.indexOf(list);
  QString plugins = at < 0 ? QString() : message.mid(at + list.size()).trimmed();
  if (plugins.endsWith(u'.')) plugins.chop(1);
  const QString line = QStringLiteral("lotto: die Anzeige lässt sich nicht öffnen: Qt startet keine Plattform") +
                       (plugins.isEmpty() ? QString() : QStringLiteral(" (vorhanden: %1)").arg(plugins));
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

// The QApplication of the program, with Qt's German texts.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(platformFailed);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  // The windows map to the desktop entry: by their class "lotto" on X11
  // (StartupWMClass), by the entry's name on Wayland.
  QApplication::setApplicationName(QStringLiteral("lotto"));
  QApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_DESKTOP_ENTRY));
  auto* german = new QTranslator(application.get());
  if (german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(german);
  // Where fontconfig knows no font, the default font resolves to none and
  // the widgets would show empty boxes: they take the screen's font.
  if (QFontInfo(QApplication::font()).family().isEmpty()) {
    const int added = QFontDatabase::addApplicationFont(QString::fromStdString(Font::standard().path()));
    if (const QStringList families = QFontDatabase::applicationFontFamilies(added); !families.isEmpty())
      QApplication::setFont(QFont(families.front()));
  }
  return application;
}

}  // namespace

QtPrimitives::QtPrimitives(int& argc, char** argv, std::uint64_t seed, const QtBackendOptions& options)
    : Primitives(seed),
      application_(startApplication(argc, argv)),
      printer_(options.printerPorts, options.printerTimeLimit,
               {[this](int fd, std::chrono::milliseconds limit) { return window_->waitWritable(fd, limit); },
                [this](std::chrono::milliseconds duration) { window_->sleepFor(duration); }}) {
  QApplication::setQuitOnLastWindowClosed(false);  // the program decides when it ends
  window_ = std::make_unique<GameWindow>();
  // SIGTERM, SIGINT and SIGHUP end the program as it ends itself, at the
  // next wait for the user; a run stops after its draw.
  if (const int notes = catchTerminationSignals(); notes >= 0) {
    auto* notifier = new QSocketNotifier(notes, QSocketNotifier::Read, window_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, window_.get(), [this, notes] {
      if (terminationSignalled(notes)) window_->terminate();
    });
  }
}

QtPrimitives::~QtPrimitives() = default;

CanvasView& QtPrimitives::view() { return window_->view(); }

void QtPrimitives::showCanvas() {
  showFrame();
  view().accessibleTexts().tellNow(canvas());
}

void QtPrimitives::showFrame() {
  view().present(canvas());
  nextFrame_ = std::chrono::steady_clock::now() + kFrameInterval;
}

void QtPrimitives::drawAttentionTo(int x, int y) { view().accessibleTexts().drawAttentionTo(x, y); }

void QtPrimitives::describeKeys(std::string_view text) {
  const QString keys = QString::fromStdString(cp1252ToUtf8(text));
  view().setToolTip(keys);
  view().setAccessibleDescription(keys);
}

void QtPrimitives::openWindow(std::string_view title) {
  window_->setWindowTitle(QString::fromStdString(cp1252ToUtf8(title)));
  // Without a window manager nobody maximises: the window covers the screen
  // itself. A Wayland compositor maximises it and gives the new window the
  // focus.
  const bool wayland = onWayland();
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !wayland)
    window_->setGeometry(screen->availableGeometry());
  window_->showMaximized();
  if (!wayland) window_->activateWindow();
  view().setFocus();
  showCanvas();
  QApplication::processEvents();
}

void QtPrimitives::MENU_BAR(const MenuTexts& texts, const MenuMnemonics& mnemonics) {
  window_->setMenu(texts, mnemonics);
}

int QtPrimitives::waitMenuChoice() {
  showCanvas();
  return window_->waitMenuChoice();
}

void QtPrimitives::handleEvents() {
  const auto now = std::chrono::steady_clock::now();
  nextEvents_ = now + kEventInterval;
  if (now >= nextFrame_) showFrame();
  answerQuestions();
  // The window "Lotto - Verlauf" paints an update here: its share of the
  // time counts this too.
  if (std::exchange(historyPainting_, false)) nextHistory_ += (std::chrono::steady_clock::now() - now) * kHistoryShare;
  window_->checkOpen();
}

void QtPrimitives::answerQuestions() {
  // Each question would otherwise wait for the next round of events: a
  // screen reader reading the canvas asks hundreds.
  const auto until = std::chrono::steady_clock::now() + kLongestAnswering;
  std::uint64_t answered = calls_.count();
  QApplication::processEvents();
  while (calls_.count() != answered && std::chrono::steady_clock::now() < until) {
    answered = calls_.count();
    window_->sleepFor(kQuestionGap);
  }
}

void QtPrimitives::closeWindow() { window_->close(); }

bool QtPrimitives::terminationRequested() { return window_->terminated(); }

void QtPrimitives::dialogClosed() {
  view().forgetButtons();
  // The keys go to the game again, also where no window manager hands the
  // focus back: the menu's shortcuts need an active window. On Wayland the
  // compositor does it.
  if (!onWayland()) window_->activateWindow();
}

void QtPrimitives::showHistory(const HistoryView& view) {
  if (history_ == nullptr) history_ = new HistoryWindow(window_.get());
  history_->setView(view);
  history_->appear();
  nextHistory_ = std::chrono::steady_clock::now() + kHistoryInterval;
}

bool QtPrimitives::historyDue() {
  return history_ != nullptr && history_->isVisible() && std::chrono::steady_clock::now() >= nextHistory_;
}

void QtPrimitives::updateHistory(const HistoryView& view) {
  if (history_ == nullptr || !history_->isVisible()) return;
  const auto start = std::chrono::steady_clock::now();
  history_->setView(view);
  historyPainting_ = true;
  const auto now = std::chrono::steady_clock::now();
  nextHistory_ = now + std::max<std::chrono::steady_clock::duration>(kHistoryInterval, (now - start) * kHistoryShare);
}

int QtPrimitives::ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) {
  window_->checkOpen();
  window_->checkTerminated();
  showCanvas();
  const int button = runAlertBox(window_.get(), icon, text, defaultButton, buttons);
  window_->checkTerminated();
  dialogClosed();
  return button;
}

std::string QtPrimitives::SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) {
  window_->checkOpen();
  window_->checkTerminated();
  showCanvas();
  std::string path = runFileDialog(window_.get(), mask, defaultName, use);
  window_->checkTerminated();
  dialogClosed();
  return path;
}

void QtPrimitives::PRINTER_LINE(std::string_view text) {
  if (!heldLines_ && !printer_.isOpen() && !printer_.open()) heldLines_.emplace();
  if (heldLines_) {
    heldLines_->emplace_back(text);
  } else {
    printer_.writeLine(text);
  }
}

void QtPrimitives::endPrinting() {
  printer_.close();
  if (!heldLines_) return;
  const std::vector<std::string> lines = std::move(*heldLines_);
  heldLines_.reset();
  window_->checkOpen();
  window_->checkTerminated();
  showCanvas();
  printThroughDialog(window_.get(), lines);
  window_->checkTerminated();
  dialogClosed();
}

void QtPrimitives::SHOW_PICTURE(const std::string& path, int x, int y) {
  Picture picture = loadPalettePicture(path);
  if (!picture.empty()) RESTORE_AREA(x, y, picture);
}

void QtPrimitives::SET_MOUSE_SHAPE(int shape) { window_->setCursor(shape == 2 ? Qt::WaitCursor : Qt::ArrowCursor); }

void QtPrimitives::SET_MOUSE_POSITION(int x, int y) {
  const QPoint target = view().toWidget({x, y});
  view().setPosition(view().toLogical(target));
  if (!onWayland()) QCursor::setPos(view().mapToGlobal(target));
}

int QtPrimitives::MOUSE_BUTTONS() { return view().takeButtons(); }

Point QtPrimitives::MOUSE_POSITION() { return view().position(); }

int QtPrimitives::KEY_PRESSED() {
  if (eventsDue()) handleEvents();
  window_->checkOpen();
  return view().takeKey();
}

void QtPrimitives::waitInput() {
  showCanvas();
  const std::uint64_t serial = view().inputSerial();
  window_->waitForUser([&] { return view().hasKey() || view().inputSerial() != serial; });
}

void QtPrimitives::PAUSE(int ticks) {
  showFrame();
  window_->sleepFor(ticks * kTick);
}

void QtPrimitives::SOUND(int frequencyHz, int durationTicks) {
  if (frequencyHz == 0) return;
  const auto duration = (durationTicks + 1) * kTick;
  if (frequencyHz >= 20 && duration.count() > 0) tones_.start(frequencyHz, duration);
  showFrame();
  window_->sleepFor(duration);
}

std::unique_ptr<Primitives> startQtBackend(int& argc, char** argv, const QtBackendOptions& options) {
  const DisplayProbe display = probeDisplay(argc, argv);
  if (display.outcome == DisplayProbe::Outcome::kMissing)
    throw std::runtime_error("keine Anzeige gefunden: " + display.missing);
  return std::make_unique<QtPrimitives>(argc, argv, freshSeed(), options);
}

void refuseStart(int& argc, char** argv, const std::string& reason) {
  std::fprintf(stderr, "lotto: %s\n", reason.c_str());
  if (probeDisplay(argc, argv).outcome != DisplayProbe::Outcome::kSeen) return;
  const std::unique_ptr<QApplication> application = startApplication(argc, argv);
  runAlertBox(nullptr, 3, utf8ToCp1252("Lotto startet nicht:|" + reason), 1, "OK");
}

}  // namespace lotto
