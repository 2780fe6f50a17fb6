// Root may read and write any file, so the tests of what a user may not do
// run as a user. Their suites are named Unprivileged...; CTest starts them
// through as_user.sh, which runs them as the user nobody when it is root.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace lotto {

// Fails the test where no permission would be refused.
inline void requireUnprivileged() {
  ASSERT_NE(::geteuid(), 0u) << "root may do anything: ctest runs this test as a user through as_user.sh";
}

}  // namespace lotto
