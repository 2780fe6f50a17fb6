// Printing the data sheet where no printer port exists: the real backend,
// offscreen, with the Qt print dialog answered as a user would, a CUPS
// scheduler of the test's own, and the documents read back with poppler.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "../file_folder.h"
#include "cups_scheduler.h"
#include "game/lotto.h"
#include "platform/codepage.h"
#include "platform/qt/qt_primitives.h"
#include "qt_settings_folder.h"
#include "reports/data_sheet_lines.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

QString output(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  EXPECT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The rows of text on the pages, blanks run together, empty rows left out:
// what a reader of the paper sees, whatever spacing the extraction guesses.
QStringList textRows(const fs::path& pdf) {
  const QString text = output(QStringLiteral(LOTTO_PDFTOTEXT),
                              {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                               QString::fromStdString(pdf.string()), QStringLiteral("-")});
  QStringList rows;
  for (const QString& row : text.split(QLatin1Char('\n'))) {
    if (const QString simple = row.simplified().remove(QLatin1Char('\f')); !simple.isEmpty()) rows.push_back(simple);
  }
  return rows;
}

class PrintingWithoutAPort : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string pattern = (fs::temp_directory_path() / "lotto_print_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    settings_.emplace(folder_.string() + "-settings");
    QtBackendOptions options;
    options.printerPorts = {path("lp0"), path("usb_lp0")};  // neither exists
    io_ = std::make_unique<QtPrimitives>(argc_, argv_, 1, options);
    cups_ = std::make_unique<CupsScheduler>();
    ASSERT_NO_FATAL_FAILURE(cups_->start());
    program_ = std::make_unique<Lotto>(*io_);
    io_->openWindow("Lotto");
    // One player of a full system of 6 numbers after 100 draws.
    Lotto& p = *program_;
    p.C_SPIEL_BEGONNEN = 1;
    p.C_VOLL_SYS = 1;
    p.L_MENGE_SY_ZAHLEN = 6;
    p.L_ANZAHL = 1;
    p.X_NAME(1) = "J\xFCrgen";  // code page 1252
    p.L_ZIEHUNG = 100;
    p.D_GEWINN(1) = 12.5;
    p.D_KOSTEN(1) = 100;
    p.D_SALDO(1) = -87.5;
    p.L_DREI(1) = 40;
    // Every box gets its first button: "Danke", player 1, "OK".
    poll_ = std::make_unique<QTimer>();
    QObject::connect(poll_.get(), &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown_.push_back(box->text());
        icons_.push_back(box->icon());
        QAbstractButton* answer = box->button(replacing_);
        (answer != nullptr ? answer : box->buttons()[0])->click();
      } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !inDialog_.empty()) {
        // The sheet as the logic built it, just before it went to the dialog.
        const Lotto& game = *program_;
        if (sheet_.isEmpty())
          for (const std::string& line : dataSheetLines(dataSheetOf(game, game, game, game, game, 1)))
            if (const QString row = QString::fromStdString(cp1252ToUtf8(line)).simplified(); !row.isEmpty())
              sheet_.push_back(row);
        std::function<void(QPrintDialog&)> act = std::move(inDialog_.front());
        inDialog_.pop_front();
        act(*dialog);
      }
    });
    poll_->start(5);
  }
  void TearDown() override {
    poll_.reset();
    program_.reset();
    cups_.reset();
    io_.reset();
    fs::remove_all(folder_);
    settings_.reset();
  }

  std::string path(const char* name) const { return (folder_ / name).string(); }

  static void press(QPrintDialog& dialog, QDialogButtonBox::StandardButton button) {
    dialog.findChild<QDialogButtonBox*>()->button(button)->click();
  }
  // Chooses "Print to File (PDF)", the last printer of the list, and the file.
  static void chooseFile(QPrintDialog& dialog, const std::string& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->count() - 1);
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(file));
  }
  // Prints the sheet of player 1, with the dialog answered by `act`, and by
  // the further acts each time it comes back.
  void print(std::function<void(QPrintDialog&)> act, std::function<void(QPrintDialog&)> again = {}) {
    inDialog_.push_back(std::move(act));
    if (again) inDialog_.push_back(std::move(again));
    program_->P_DRUCKEN();
    EXPECT_TRUE(inDialog_.empty()) << "a print dialog did not come";
  }
  void expectA4InAMonospacedFont(const fs::path& pdf) {
    EXPECT_TRUE(output(QStringLiteral(LOTTO_PDFINFO), {QString::fromStdString(pdf.string())}).contains("(A4)"));
    EXPECT_TRUE(output(QStringLiteral(LOTTO_PDFFONTS), {QString::fromStdString(pdf.string())}).contains("Mono"));
  }
  void expectOnlyThePrompts() {
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(shown_[0].contains("Bitte den Drucker anschalten"));
    EXPECT_TRUE(shown_[1].contains("Von welchem Spieler"));
  }

  fs::path folder_;
  std::unique_ptr<QtPrimitives> io_;
  std::unique_ptr<CupsScheduler> cups_;
  std::unique_ptr<Lotto> program_;
  QStringList sheet_;
  QStringList shown_;
  std::vector<QMessageBox::Icon> icons_;
  // The answer to a question of Yes or No; other boxes get their first button.
  QMessageBox::StandardButton replacing_ = QMessageBox::Yes;

 private:
  std::optional<QtSettingsFolder> settings_;
  std::unique_ptr<QTimer> poll_;
  std::deque<std::function<void(QPrintDialog&)>> inDialog_;
  int argc_ = 1;
  char name_[16] = "lotto_print";
  char* argv_[2] = {name_, nullptr};
};

TEST_F(PrintingWithoutAPort, TheDefaultPrinterOfThePrintServiceGetsTheSheetInOneJob) {
  print([](QPrintDialog& dialog) { press(dialog, QDialogButtonBox::Ok); });
  expectOnlyThePrompts();
  const std::vector<fs::path> jobs = cups_->documents();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(sheet_.size(), 21);
  EXPECT_EQ(sheet_[1], QString::fromUtf8("Datenblatt für Jürgen"));
  EXPECT_EQ(textRows(jobs[0]), sheet_);
  expectA4InAMonospacedFont(jobs[0]);
}

TEST_F(PrintingWithoutAPort, APdfFileChosenInTheDialogHoldsTheSheetLineByLine) {
  const std::string file = path("Datenblatt.pdf");
  print([&](QPrintDialog& dialog) {
    chooseFile(dialog, file);
    press(dialog, QDialogButtonBox::Ok);
  });
  expectOnlyThePrompts();
  ASSERT_TRUE(fs::exists(file));
  const QStringList rows = textRows(file);
  EXPECT_EQ(rows, sheet_);
  EXPECT_TRUE(rows.contains(QString::fromUtf8("Die Chancen stehen für einen")));
  expectA4InAMonospacedFont(file);
  EXPECT_TRUE(cups_->documents().empty());
}

TEST_F(PrintingWithoutAPort, CancellingTheDialogPrintsNothingAndShowsNothing) {
  print([](QPrintDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); });
  expectOnlyThePrompts();
  EXPECT_TRUE(cups_->documents().empty());
}

TEST_F(PrintingWithoutAPort, AQueueThatRefusesJobsGivesTheStopMessage) {
  cups_->administer(QStringLiteral(LOTTO_CUPSREJECT), {QStringLiteral("raw")});
  print([](QPrintDialog& dialog) { press(dialog, QDialogButtonBox::Ok); });
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[2], QString::fromUtf8(
                           "\u00a0\n   Fehler Nr. 1286 beim Drucken auf\n   raw: Der Drucker nimmt keine Aufträge an"));
  EXPECT_EQ(icons_[2], QMessageBox::Critical);
  EXPECT_TRUE(cups_->documents().empty());
  EXPECT_EQ(program_->D_GEWINN(1), 12.5);
}

TEST_F(PrintingWithoutAPort, APrintServiceGoneAfterTheDialogGivesTheStopMessage) {
  print([this](QPrintDialog& dialog) {
    cups_->stop();
    press(dialog, QDialogButtonBox::Ok);
  });
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(
      shown_[2],
      QString::fromUtf8("\u00a0\n   Fehler Nr. 1282 beim Drucken auf\n   raw: Der Druckdienst ist nicht erreichbar"));
  EXPECT_EQ(icons_[2], QMessageBox::Critical);
}

// Names typed in the dialog that cannot take a PDF file: each gives the stop
// message as soon as the dialog closes, and nothing is written.
TEST_F(PrintingWithoutAPort, ANameThatCannotTakeThePdfFileGivesTheStopMessage) {
  const std::string unread = path("ungelesen.pdf");
  ASSERT_EQ(::mkfifo(unread.c_str(), 0600), 0);
  const std::string held = path("gehalten.pdf");
  ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
  const int reader = ::open(held.c_str(), O_RDONLY | O_NONBLOCK);  // holds it open, never reads
  ASSERT_GE(reader, 0);
  struct Refused {
    std::string file;
    int errorNumber;
    const char* reason;
  };
  const Refused refused[] = {
      {unread, EINVAL, "Ist keine reguläre Datei"},  // opening it by its name waits for a reader
      {held, EINVAL, "Ist keine reguläre Datei"},    // the document would go into the pipe
      {"/dev/full", EINVAL, "Ist keine reguläre Datei"},
      {path("Müll/Datenblatt.pdf"), ENOENT, "Das Verzeichnis existiert nicht"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.file);
    shown_.clear();
    icons_.clear();
    print([&](QPrintDialog& dialog) {
      chooseFile(dialog, r.file);
      press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(shown_.size(), 3u);
    EXPECT_EQ(shown_[2].toStdString(), "\u00a0\n   Fehler Nr. " + std::to_string(r.errorNumber) +
                                           " beim Drucken auf\n   " + r.file + ": " + r.reason);
    EXPECT_EQ(icons_[2], QMessageBox::Critical);
  }
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO got a byte";
  ::close(reader);
}

TEST_F(PrintingWithoutAPort, APdfFileThatCannotBeWrittenGivesTheStopMessage) {
  const std::string file = path("Datenblatt.pdf");
  {
    // Below the document's size, as a full disk would be.
    const FileSizeLimit limit(4096);
    print([&](QPrintDialog& dialog) {
      chooseFile(dialog, file);
      press(dialog, QDialogButtonBox::Ok);
    });
  }
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[2].toStdString(), "\u00a0\n   Fehler Nr. " + std::to_string(EFBIG) + " beim Drucken auf\n   " +
                                         file + ": Die Datei ist zu groß");
  EXPECT_EQ(icons_[2], QMessageBox::Critical);
}

// Qt asked before it replaced a file that holds something; the question
// stays, asked once the file is open.
TEST_F(PrintingWithoutAPort, AFileThatHoldsSomethingIsReplacedOnlyWhenTheUserAgrees) {
  const std::string file = path("Datenblatt.pdf");
  std::ofstream(file) << "alt";
  replacing_ = QMessageBox::No;
  print(
      [&](QPrintDialog& dialog) {
        chooseFile(dialog, file);
        press(dialog, QDialogButtonBox::Ok);
      },
      [](QPrintDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); });  // the dialog came back
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[2].toStdString(), "Die Datei " + file + " existiert bereits.\nSoll sie überschrieben werden?");
  EXPECT_EQ(icons_[2], QMessageBox::Question);
  EXPECT_EQ(contentOf(file), "alt");

  replacing_ = QMessageBox::Yes;
  shown_.clear();
  print([&](QPrintDialog& dialog) {
    chooseFile(dialog, file);
    press(dialog, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(shown_.size(), 3u);
  EXPECT_EQ(textRows(file), sheet_);
}

}  // namespace
}  // namespace lotto
