// The temporary file of a save: ".lotto-tmp-" and six letters or digits, a
// name no file of the user's has, in the folder of the file saved, so that a
// rename can put it in that file's place.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/descriptor.h"

namespace lotto {

class TemporaryFile {
 public:
  // Creates a new file of a free name in `folder`, with the mode 0666 like
  // any new file, or the mode given, which the umask and the folder's
  // default ACL then narrow. The temporary files that saves killed before
  // their rename left in the folder go first. See created() and error().
  explicit TemporaryFile(const std::filesystem::path& folder, mode_t mode = 0666);
  // Removes the file unless it was renamed.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return file_.get() >= 0; }
  // Why the folder allows no file, where it was not created.
  int error() const { return error_; }
  int fd() const { return file_.get(); }
  int close() { return file_.close(); }
  // Renames the closed file over `target`: true, or false with errno set.
  bool renameOver(const std::filesystem::path& target);

 private:
  // Before file_, which their creation fills.
  std::string path_;
  int error_ = 0;
  FileDescriptor file_;
};

}  // namespace lotto
