// Bitmap files as palette pictures: every pixel becomes the nearest of the
// 16 colours.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace lotto {

// An empty picture when the file is no readable image.
Picture loadPalettePicture(const std::string& path);

}  // namespace lotto
