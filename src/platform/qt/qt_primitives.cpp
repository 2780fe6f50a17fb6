#include <stdexcept>

#include "platform/qt/backend.h"

namespace lotto {

std::unique_ptr<Primitives> startQtBackend(int&, char**) { throw std::runtime_error("not built yet"); }

}  // namespace lotto
