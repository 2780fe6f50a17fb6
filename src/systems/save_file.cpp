/*
 * Lets the user choose a file, completes its name and runs the given write; a PlatformError from
 * it is shown here and goes no further.
 */
#include <algorithm>

#include "game/lotto.h"
#include "platform/platform_error.h"
#include "platform/text_rules.h"

namespace lotto {

void Lotto::saveFile(std::string& path, std::string_view mask, void (Lotto::*write)()) {
  path = io.SELECT_FILE(mask, "", FileUse::Save);
  if (path.empty()) {
    io.ALERT_BOX(1, "Datei sichern wurde abgebrochen !", 1, "OK");
    return;
  }
  const std::string_view extension = mask.substr(mask.find('.') + 1);
  // A name shorter than the extension is compared whole: "ab" with "DAT" becomes "ab.DAT".
  const std::string_view end = std::string_view(path).substr(path.size() - std::min(path.size(), extension.size()));
  if (!sameButForCase(end, extension)) path += "." + std::string(extension);
  try {
    (this->*write)();
  } catch (const PlatformError& error) {
    showFailure(error);
  }
}

}  // namespace lotto
