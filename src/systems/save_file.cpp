#include "systems/save_file.h"

#include <algorithm>

#include "platform/platform_error.h"
#include "platform/text_rules.h"

namespace lotto {

void saveFile(Lotto& game, std::string& path, std::string_view mask, void (Lotto::*write)()) {
  path = game.io.SELECT_FILE(mask, "", FileUse::Save);
  if (path.empty()) {
    game.io.ALERT_BOX(1, "Datei sichern wurde abgebrochen !", 1, "OK");
    return;
  }
  const std::string_view extension = mask.substr(mask.find('.') + 1);
  const std::string_view end = std::string_view(path).substr(path.size() - std::min(path.size(), extension.size()));
  if (!sameButForCase(end, extension)) path += "." + std::string(extension);
  try {
    (game.*write)();
  } catch (const PlatformError& error) {
    game.showFailure(error);
  }
}

}  // namespace lotto
