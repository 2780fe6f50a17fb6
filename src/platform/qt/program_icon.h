// The program's own icon: a lottery ball, painted, so no file is needed.
#pragma once

#include <QIcon>

namespace lotto {

QIcon programIcon();

}  // namespace lotto
