// The real Qt backend on the offscreen platform, or the one given, started
// afresh per test in a folder of its own, with helpers that act as the user
// on modal dialogs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/canvas_view.h"
#include "platform/qt/game_window.h"
#include "platform/qt/qt_primitives.h"
#include "qt_settings_folder.h"

namespace lotto {

class QtBackendTest : public testing::Test {
 protected:
  explicit QtBackendTest(const char* platform = "offscreen") : platform_(platform) {}

  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", platform_, 1);
    std::string pattern = (std::filesystem::temp_directory_path() / "lotto_qt_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    settings_.emplace(folder_.string() + "-settings");
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    io_ = std::make_unique<QtPrimitives>(argc_, argv_, 1);
  }
  void TearDown() override {
    io_.reset();
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
    settings_.reset();
  }

  QtPrimitives& io() { return *io_; }
  GameWindow& window() { return io_->window(); }
  CanvasView& view() { return window().view(); }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  // Types a name into the file dialog as the user does, into its focused
  // name field: a name selected otherwise gives way to the dialog's default
  // name once the dialog has read its folder, which it does in the background.
  static void typeFileName(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->setText(name);
  }

  // Runs `act` on the modal dialog of type T as soon as it is shown.
  template <typename T>
  void whenShown(std::function<void(T&)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
        poll->deleteLater();
        poll->stop();
        act(*dialog);
      }
    });
    poll->start(5);
  }

  std::filesystem::path folder_;

 private:
  const char* platform_;
  std::optional<QtSettingsFolder> settings_;
  std::filesystem::path previousFolder_;
  int argc_ = 1;
  char name_[16] = "lotto_qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QtPrimitives> io_;
};

}  // namespace lotto
