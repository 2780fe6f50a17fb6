// Qt's own settings, the file dialog's history among them, in a folder of
// the test's own while it lives, never in the user's: XDG_CONFIG_HOME points
// there and is given back after.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace lotto {

class QtSettingsFolder {
 public:
  explicit QtSettingsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (const char* before = ::getenv("XDG_CONFIG_HOME")) before_ = before;
    std::filesystem::create_directory(folder_);
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  ~QtSettingsFolder() {
    if (before_)
      ::setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  QtSettingsFolder(const QtSettingsFolder&) = delete;
  QtSettingsFolder& operator=(const QtSettingsFolder&) = delete;

 private:
  std::filesystem::path folder_;
  std::optional<std::string> before_;
};

}  // namespace lotto
