// The boundary of the platform layer, checked by the compiler: the build
// reads this header before every source of the logic, and a call there that
// reaches files, time, processes or the terminal fails to compile, naming
// FORBIDDEN_CALL_use_the_platform_layer. The platform, the program's entry
// and the tests do not read it.
#pragma once

// Every standard header that the logic uses or that declares these names is
// read first: a name taken below would break a header read after it.
#include <immintrin.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// The number of a call's arguments, 0 to 6.
#define LOTTO_ARGUMENT_COUNT(...) LOTTO_ARGUMENT_COUNT_(__VA_OPT__(__VA_ARGS__, ) 6, 5, 4, 3, 2, 1, 0, )
#define LOTTO_ARGUMENT_COUNT_(a, b, c, d, e, f, count, ...) count
#define LOTTO_JOIN(a, b) LOTTO_JOIN_(a, b)
#define LOTTO_JOIN_(a, b) a##b

// A name that other functions share is refused only with the C library's
// single argument: std::remove(first, last, value) and a table's
// system(row, column) stay. The name passed on is not replaced again.
#define LOTTO_REFUSED_WITH_ONE(name, ...) \
  LOTTO_JOIN(LOTTO_WITH_ARGUMENTS_, LOTTO_ARGUMENT_COUNT(__VA_ARGS__))(name, __VA_ARGS__)
#define LOTTO_WITH_ARGUMENTS_1(name, ...) FORBIDDEN_CALL_use_the_platform_layer
#define LOTTO_WITH_ARGUMENTS_0(name, ...) name()
#define LOTTO_WITH_ARGUMENTS_2(name, ...) name(__VA_ARGS__)
#define LOTTO_WITH_ARGUMENTS_3 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_4 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_5 LOTTO_WITH_ARGUMENTS_2
#define LOTTO_WITH_ARGUMENTS_6 LOTTO_WITH_ARGUMENTS_2

#define system(...) LOTTO_REFUSED_WITH_ONE(system, __VA_ARGS__)
#define remove(...) LOTTO_REFUSED_WITH_ONE(remove, __VA_ARGS__)

// Files and the terminal.
#define fopen(...) FORBIDDEN_CALL_use_the_platform_layer
#define freopen(...) FORBIDDEN_CALL_use_the_platform_layer
#define popen(...) FORBIDDEN_CALL_use_the_platform_layer
#define pclose(...) FORBIDDEN_CALL_use_the_platform_layer
#define rename(...) FORBIDDEN_CALL_use_the_platform_layer
#define printf(...) FORBIDDEN_CALL_use_the_platform_layer
#define fprintf(...) FORBIDDEN_CALL_use_the_platform_layer
#define puts(...) FORBIDDEN_CALL_use_the_platform_layer
#define perror(...) FORBIDDEN_CALL_use_the_platform_layer

// The end of the program: the logic ends by returning its exit code.
#define exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define _Exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define quick_exit(...) FORBIDDEN_CALL_use_the_platform_layer
#define atexit(...) FORBIDDEN_CALL_use_the_platform_layer
#define abort(...) FORBIDDEN_CALL_use_the_platform_layer

// The environment.
#define getenv(...) FORBIDDEN_CALL_use_the_platform_layer
#define setenv(...) FORBIDDEN_CALL_use_the_platform_layer
#define putenv(...) FORBIDDEN_CALL_use_the_platform_layer

// Time and chance: the seeded draws and the platform's pauses only.
#define time(...) FORBIDDEN_CALL_use_the_platform_layer
#define clock(...) FORBIDDEN_CALL_use_the_platform_layer
#define sleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define usleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define nanosleep(...) FORBIDDEN_CALL_use_the_platform_layer
#define rand(...) FORBIDDEN_CALL_use_the_platform_layer
#define srand(...) FORBIDDEN_CALL_use_the_platform_layer

// Processes and signals.
#define fork(...) FORBIDDEN_CALL_use_the_platform_layer
#define execl(...) FORBIDDEN_CALL_use_the_platform_layer
#define execle(...) FORBIDDEN_CALL_use_the_platform_layer
#define execlp(...) FORBIDDEN_CALL_use_the_platform_layer
#define execv(...) FORBIDDEN_CALL_use_the_platform_layer
#define execve(...) FORBIDDEN_CALL_use_the_platform_layer
#define execvp(...) FORBIDDEN_CALL_use_the_platform_layer
#define execvpe(...) FORBIDDEN_CALL_use_the_platform_layer
#define kill(...) FORBIDDEN_CALL_use_the_platform_layer
#define raise(...) FORBIDDEN_CALL_use_the_platform_layer
#define signal(...) FORBIDDEN_CALL_use_the_platform_layer
