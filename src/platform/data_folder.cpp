#include "platform/data_folder.h"

#include <filesystem>

namespace lotto {

std::string programDataFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // LOTTO_DATA_FROM_PROGRAM is the data folder as seen from the program's folder, set by the build.
  std::string folder = (program.parent_path() / LOTTO_DATA_FROM_PROGRAM).lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace lotto
